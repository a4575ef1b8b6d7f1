#include "input/getwel.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/common.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/idfind.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "frame/openout.h"
#include "frame/outtop.h"
#include "frame/textutil.h"
#include "input/getris.h"
#include "input/getrtn.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

using Id = io::Text<12>;
using Name = io::Text<24>;

constexpr std::string_view routine = "GetWel";
constexpr std::int32_t nf = 55;  // unit of the station file

// Record 1: ID, name, river node ID, on/off switch, capacity, 1 column not
// read, daily ID, 1 column not read, the administration-number adjustment
// (five implied decimals), 1 column not read, plan ID.
constexpr std::string_view wellRecord = "(a12,a24,a12,i8,f8.0,1x,a12,1x,f12.5,1x,a12)";
// Record 2: 36 columns not read, diversion ID, demand code, return and
// depletion counts, average efficiency, area, use type, the last value.
constexpr std::string_view supplyRecord = "(36x,a12,i8,i8,i8,f8.0,f8.0,i8,f8.0)";

// The conversion records.  Texts go in as free-format values (see
// listValue), so their descriptors take the item's own length.
//   station:    ID "name" location on/off capacity daily admnw plan
//               diversion demand-code -1 -1 efficiency area use-type last
//   efficiency: ID and the twelve months, January first
//   return:     well ID, node ID, percent, delay table, "Rtn" or "Dep" and
//               the entry's number within the well
constexpr std::string_view stationOut = "(a,1x,'\"',a,'\"',1x,a,i8,f8.0,1x,a,1x,f12.5,1x,a,1x,a,3i8,2f8.0,i8,f8.0)";
constexpr std::string_view efficiencyOut = "(a,12f8.0)";
constexpr std::string_view returnOut = "(a,1x,a,f8.4,1x,i8,1x,a3,i2)";
constexpr std::string_view returnOutText = "(a,1x,a,f8.4,1x,a,1x,a3,i2)";

constexpr std::string_view tieLine = "(2x,a12,1x,a24,1x,a12)";
constexpr std::string_view countLine = "(a,i5)";

// Title number of the conversion files' header.
constexpr std::int32_t conversionTitle = 48;

[[noreturn]] void stop() { stopin(routine); }

// How the reader reports the problems with its files.
const Reader reader{routine, nullptr, false};

[[noreturn]] void endOfFile(const io::Text<256>& filena) { tav::endOfFile(reader, nf, filena); }
[[noreturn]] void readError(const io::Text<256>& filena) { tav::readError(reader, nf, filena); }

// A read inside a well's record group: the end of the file (or the end
// mark) or a bad record stops the run.
void need(const io::ReadResult& r, const io::Text<256>& filena) {
    if (r.end() || endsData(io::lastRecord(nf))) endOfFile(filena);
    if (r.error()) readError(filena);
}

// A message block that opens with an empty line.
void logLines(std::initializer_list<std::string_view> lines) {
    logLine("");
    for (std::string_view l : lines) logLine(l);
}
void bothLines(std::initializer_list<std::string_view> lines) {
    bothLine("");
    for (std::string_view l : lines) bothLine(l);
}

// ---- free-format values ----------------------------------------------------------------

// Whether a text written as it stands reads back as itself in a free-format
// read: not blank, no separator inside, and not beginning with what the
// read takes for something else (a quote, "/", a repeat count "3*", or the
// "#" of a comment record).
bool readsAsItself(std::string_view t) {
    if (t.empty()) return false;
    if (t.find_first_of(" ,\t") != std::string_view::npos) return false;
    const char c = t.front();
    if (c == '\'' || c == '"' || c == '/' || c == '#') return false;
    const std::size_t d = t.find_first_not_of("0123456789");
    return !(d != std::string_view::npos && d > 0 && t[d] == '*');
}

// The text with each double quote doubled, as a quoted value holds it.
std::string doubledQuotes(std::string_view t) {
    std::string s;
    for (char c : t) {
        if (c == '"') s += '"';
        s += c;
    }
    return s;
}
std::string quoted(std::string_view t) { return '"' + doubledQuotes(t) + '"'; }

// A text as a free-format value of at least N columns: the field as it
// stands when it reads back as itself, else quoted (a blank text as "").
// With `spaced`, a value that fills its field gets a blank after it, so
// that a number written right after it cannot run into it.
template <std::size_t N>
std::string listValue(const io::Text<N>& t, bool spaced = false) {
    const std::string_view v = t.trimmed();
    std::string s = readsAsItself(v) ? std::string(t.view()) : quoted(v);
    if (s.size() < N) s.resize(N, ' ');
    if (spaced && s.size() == N && s.back() != ' ') s += ' ';
    return s;
}

// ---- the conversion files -----------------------------------------------------------------

// What a well's station record needs beyond the well tables.
struct AsRead {
    Id daily;        // the daily ID as read (left-justified): "3" and "4" are kept as codes
    Id divId;        // the diversion ID as adjusted ("N/A" made "NA")
    float effa = 0;  // the average efficiency as read
};

// The four files of the free-format family, named after the run's base
// name.  A file whose name is an input of the data set is left alone.
class Conversion {
public:
    Conversion() {
        for (File& f : files_) {
            namext(maxfn, charx.filbas, f.ext, f.name);
            const std::string name(f.name.trimmed());
            // A copy only: one that would overwrite an input is left out.
            const std::string where = inputEntry(name);
            if (!where.empty()) {
                logLines({"  GetWel; Warning conversion file " + name + " is an input of this data set; not written",
                          "          " + where});
                continue;
            }
            if (!openout(reader, f.unit, name, io::Open::unknown)) {
                logLines({"  GetWel; Warning conversion file " + name + " cannot be opened; not written"});
                continue;
            }
            f.open = true;
            outtop(f.unit, 1, conversionTitle);
        }
    }

    // The records of wells 1..numdivw.
    void write(const std::vector<AsRead>& wells) {
        // Calendar month c is month calendar[c-1] of the simulation year.
        std::array<std::int32_t, 12> calendar{};
        for (std::int32_t m = 1; m <= 12; ++m) calendar[std::size_t(m - 1)] = m;
        for (std::int32_t m = 1; m <= 12; ++m) {
            const std::int32_t c = sy1.imomo(m);
            if (c >= 1 && c <= 12) calendar[std::size_t(c - 1)] = m;
        }

        const Id plan("NA");
        for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
            const AsRead& w = wells[std::size_t(nw - 1)];
            if (files_[0].open)
                io::writef(files_[0].unit, stationOut,
                           {listValue(wel.cdividw(nw)), doubledQuotes(wel.divnmw(nw).view()),
                            listValue(cid.cstaid(wel.idvstaw(nw))), wel.idvonw(nw), wel.divcapw(nw), listValue(w.daily),
                            wel.admnw(nw), listValue(plan), listValue(w.divId), wel.idvcomw(nw), -1, -1, w.effa,
                            wel.areaw(nw), wel.irturnw(nw), wel.dvauxw(nw)});
            if (files_[1].open) {
                std::array<float, 12> months{};
                for (std::size_t c = 0; c < 12; ++c) months[c] = wel.diveffw(calendar[c], nw);
                io::writef(files_[1].unit, efficiencyOut, {listValue(wel.cdividw(nw)), io::seq(months.data(), 12)});
            }
            if (files_[2].open)
                entries(files_[2].unit, nw, "Rtn", wel.nrtnw, wel.irnstaw, wel.pcttotw, wel.idlytbw, wel.crtndlw);
            if (files_[3].open)
                entries(files_[3].unit, nw, "Dep", wel.nrtnw2, wel.irnstaw2, wel.pcttotw2, wel.idlytbw2, wel.crtndlw2);
        }
        for (File& f : files_)
            if (f.open) io::close(f.unit);
    }

private:
    struct File {
        std::int32_t unit;
        std::string_view ext;
        io::Text<256> name;
        bool open = false;
    };

    // A "#" line, then the entries of well nw, with the text delay IDs in
    // place of the numbers when the control file asks for them.
    static void entries(std::int32_t unit, std::int32_t nw, std::string_view label, const Arr1<std::int32_t>& pointer,
                        const Arr1<std::int32_t>& node, const Arr1<float>& pct, const Arr1<std::int32_t>& dly,
                        const Arr1<Id>& cdly) {
        io::writeLine(unit, "#");
        const bool textIds = ind.interv == -999;
        const Id& well = wel.cdividw(nw);
        for (std::int32_t k = pointer(nw); k < pointer(nw + 1); ++k) {
            const std::int32_t n = k - pointer(nw) + 1;
            const std::string at = listValue(cid.cstaid(node(k)), true);
            if (textIds)
                io::writef(unit, returnOutText,
                           {listValue(well), at, pct(k), listValue(io::adjustl(cdly(k))), label, n});
            else
                io::writef(unit, returnOut, {listValue(well), at, pct(k), dly(k), label, n});
        }
    }

    std::array<File, 4> files_{
        {{56, "wst", {}, false}, {57, "wef", {}, false}, {58, "wrf", {}, false}, {59, "wde", {}, false}}};
};

// ---- the station file -----------------------------------------------------------------------

class WesReader {
public:
    explicit WesReader(const io::Text<256>& filena)
        : filena_(filena),
          nodes_(cid.cstaid, ind.numsta),
          returnNodes_(cid.cstaid, ind.numsta - 1),
          diversions_(cid.cdivid, ind.numdiv) {}

    // Reads the wells; returns how many.
    std::int32_t wells() {
        for (std::int32_t nw = 1;; ++nw)
            if (!well(nw)) return nw - 1;
    }

    const std::vector<AsRead>& asRead() const { return asRead_; }

private:
    // One record group; false when the wells have ended.
    bool well(std::int32_t nw) {
        std::int32_t iocode = 0;
        comment(nf, ind.nlog, iocode);
        if (iocode == 2) return false;
        if (iocode == 3) readError(filena_);

        Id id, cgoto, daily, plan;
        Name name;
        std::int32_t onoff = 0;
        float cap = 0;
        double admn = 0;
        const io::ReadResult r = io::readf(nf, wellRecord, {id, name, cgoto, onoff, cap, daily, admn, plan});
        if (r.end() || endsData(io::lastRecord(nf))) return false;
        if (r.error()) readError(filena_);
        if (nw > maxdivw && !id.blank()) {
            logLines({" GetWel; Problem. Too MANY Well Stations,     MAXIMUM = " + i5(maxdivw)});
            stop();
        }
        id = io::adjustl(id);
        const Id dailyRead = io::adjustl(daily);
        const std::int32_t code = dailyCode(daily, id);
        if (std::trunc(admn) > 0) wel.iadmnw = 1;
        // A blank ID ends the wells; nothing of its record is kept.
        if (id.blank()) return false;

        wel.cdividw(nw) = id;
        wel.divnmw(nw) = name;
        setWords(wel.divnamw, nw, name.view());
        daycomc.cdividyw(nw) = daily;
        daycom.idayw(nw) = code;
        wel.idvonw(nw) = onoff;
        wel.divcapw(nw) = cap;
        wel.admnw(nw) = admn;

        const std::int32_t is = cgoto.blank() ? 0 : nodes_.last(cgoto);
        if (is == 0) {
            bothLine("  GetWel; Problem for well id = " + text(id.view()));
            bothLine("          in the well station file (*.wes) ");
            bothLine("          the river location (cgoto) = " + text(cgoto.view()));
            bothLine("          cannot be found in the network file (*.rin)");
            bothLine("          (If the id looks ok, Check to be sure it");
            bothLine("          does not contain a tab character");
            stop();
        }
        wel.idvstaw(nw) = is;

        Id divId;
        std::int32_t idvcom = 0, nret = 0, ndep = 0, irturn = 0;
        float effa = 0, area = 0, aux = 0;
        need(io::readf(nf, supplyRecord, {divId, idvcom, nret, ndep, effa, area, irturn, aux}), filena_);
        divId = io::adjustl(divId);
        if (divId.sub(1, 3) == "N/A") divId = "NA " + text(divId.sub(4, 12));
        wel.areaw(nw) = area;
        wel.irturnw(nw) = irturn;
        wel.dvauxw(nw) = aux;

        efficiency(nw, id, effa, irturn);
        demand(id, idvcom);
        wel.idvcomw(nw) = idvcom;

        // Counts of 0 (or below) leave the well without a place for its
        // returns or depletions.
        if (nret <= 0 || ndep <= 0) {
            bothLines({"  GetWel; Warning, Wells must have a return & depletion location",
                       "          Check ID " + text(id.view())});
            stop();
        }

        tie(nw, id, name, divId);

        entries(nw, cgoto, 0, nret, wel.numrtnw, wel.nrtnw);
        entries(nw, cgoto, 1, ndep, wel.numrtnw2, wel.nrtnw2);

        asRead_.push_back({dailyRead, divId, effa});
        return true;
    }

    void efficiency(std::int32_t nw, const Id& id, float effa, std::int32_t irturn) {
        if (effa >= -0.001f) {
            for (std::int32_t m = 1; m <= 12; ++m) wel.diveffw(m, nw) = effa;
        } else {
            const io::ReadResult r = io::readl(nf, {wel.diveffw.seq1(1, 12, nw)});
            if (r.end()) endOfFile(filena_);
            if (r.error()) readError(filena_);
        }
        if (irturn != 4) return;
        for (std::int32_t m = 1; m <= 12; ++m) {
            if (wel.diveffw(m, nw) - 100.0f > 0.001f) {
                logLines({"  GetWel; Problem for Div or Well station = " + text(id.view()) +
                              " type = 4 which indicates transmountain, but",
                          "          efficiency is not 100%.          To do; Change type or efficiency data to 100%"});
                stop();
            }
        }
    }

    // The demand code against the run option: a simulation cannot use
    // annual demands, and IWR demands need a demand type that takes them; a
    // base-flow run reads historic pumping as it is.
    static void demand(const Id& id, std::int32_t& idvcom) {
        const std::int32_t opt = ind.ioptio;
        if (opt == 2 || opt == 8) {
            if (idvcom == 2 || idvcom == 4) {
                logLines({"  GetWel; Problem well id " + text(id.view()) + " has idvcomw = " + i5(idvcom) +
                          " which is not supported."});
                stop();
            }
            if (idvcom == 6 && wel.idemtyp < 3) {
                logLines({"  GetWel; Problem in *.wes well id " + text(id.view()) + " has idvcomw = " + i5(idvcom),
                          "          But in *.ctl the variable icondem (idemtyp) = " + i5(wel.idemtyp) +
                              " which is inconsitant."});
                stop();
            }
        }
        if (opt != 1 && opt != 9) return;
        if (idvcom == 2 || idvcom == 4) {
            idvcom = 5;
            logLines({"  GetWel; Warning, Annual diversions not used in base flow calcs"});
        }
        if (idvcom == 3 || idvcom == 6) {
            idvcom = 1;
            logLines({"  GetWel; Warning, in baseflow therefore ID " + text(id.view()) + "has had",
                      "          its demand type (idvcomw) reset to 1.  Recall",
                      "          the baseflow mode reads *.weh in lie of *.wem"});
        }
        if (wel.idemtyp != 1) {
            wel.idemtyp = 1;
            logLines({"  GetWel; Warning, for baseflow calculations reset control",
                      "          variable icondem (idemtyp) = 1 to insure no ",
                      "          adjustments to historic diversion and well", "          pumping data"});
        }
    }

    // The diversion the well supplements, or a well-only structure.
    void tie(std::int32_t nw, const Id& id, const Name& name, const Id& divId) {
        if (tieWell(nw, diversions_.last(divId))) return;
        if (divId.sub(1, 3) == "NA ") return;
        if (++listed_ == 1) {
            logLine(rule72());
            logLine("  GetWel; Warning See *.chk for details.");
            chkLine("");
            chkLine("  GetWel; Warning Well structure not tied to a SW structure");
            chkLine("          and not specified as NA or a SW structure cannot");
            chkLine("          be found in the diversion station file (*.dds).");
            chkLine("          Treating these as well only structures");
            chkLine("");
            chkLine("  Well ID      Well Name                SW ID");
            chkLine("  ____________ ________________________ ____________");
        }
        io::writef(ind.nchk, tieLine, {id, name, divId});
    }

    // The n return (kind 0) or depletion (kind 1) lines of well nw: entries
    // count+1 .. count+n of the table.
    void entries(std::int32_t nw, const Id& cgoto, std::int32_t kind, std::int32_t n, std::int32_t& count,
                 Arr1<std::int32_t>& pointer) {
        if (n > maxrtnw - count) {
            bothLines({" GetWel; Problem. Too MANY RETURN FLOW STATIONS, MAX = " + i5(maxrtnw)});
            stop();
        }
        getrtnw(nf, kind, nw, cgoto, count + 1, count + n, iwarn_, filena_, returnNodes_);
        pointer(nw + 1) = n;
        count += n;
    }

    const io::Text<256>& filena_;
    // The last entry of an ID counts: the well's node, a return's node
    // (never the network's last), the diversion a well supplements.
    const IdIndex nodes_;
    const IdIndex returnNodes_;
    const IdIndex diversions_;
    std::int32_t iwarn_ = 0;      // upstream returns and depletions listed
    std::int32_t listed_ = 0;     // wells listed as not tied
    std::vector<AsRead> asRead_;  // per well, for the conversion
};

// Every well stands once: its rights, demands and results are found by
// its ID.
void oneWellPerId(const io::Text<256>& filena) {
    std::int32_t first = 0;
    const std::int32_t again = firstRepeat(wel.cdividw, wel.numdivw, first);
    if (again == 0) return;
    logLines({" GetWel; Problem two wells have the same ID = " + wel.cdividw(again).str(),
              "         wells " + std::to_string(first) + " and " + std::to_string(again) + " of " + filena.str()});
    stop();
}

}  // namespace

bool tieWell(std::int32_t nw, std::int32_t nd) {
    wel.idvdivw(nw) = nd;
    if (nd != 0) {
        wel.idvwel(nd) = nw;
        ++wel.nsupw;
        return true;
    }
    ++wel.numdxw;
    ++wel.nsolew;
    return false;
}

void getwel(std::int32_t nin, std::int32_t /*ionly*/, std::int32_t /*nwork*/) {
    wel.numdivw = 0;
    wel.nsupw = 0;
    wel.nsolew = 0;
    if (wel.iwell == 0) return;

    logLine(rule72());
    logLine("  GetWel; Well Station File (*.wes) ");
    io::Text<256>& filena = charx.filena;
    getfile(reader, nin, slotWellStation, filena);
    if (nofile(filena)) {
        logLine(" GetWel; FYI no well data provided");
        return;
    }
    if (wel.iwell == -1) return;

    putpath(maxfn, filena, charx.fpath1);
    if (!io::open(nf, filena.trimmed(), io::Open::old)) {
        logLine("  GetWel; Problem opening file: " + filena.str());
        stop();
    }
    Conversion conversion;
    wel.numrtnw = 0;
    wel.numrtnw2 = 0;
    wel.iadmnw = 0;
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) wel.idvwel(nd) = 0;

    WesReader wes(filena);
    const std::int32_t numdivw = wes.wells();
    io::close(nf);
    wel.numdivw = numdivw;
    oneWellPerId(filena);
    io::writef(ind.nlog, countLine, {" GetWel; Number of Supplemental Wells = ", wel.nsupw});
    io::writef(ind.nlog, countLine, {"         Number of Sole Source Wells  = ", wel.nsolew});
    io::writef(ind.nlog, countLine, {"         Number of Wells Total        = ", wel.numdivw});

    cumulative(wel.nrtnw, wel.numdivw);
    cumulative(wel.nrtnw2, wel.numdivw);
    if (!addReturnNodes(wel.irnstaw, wel.numrtnw, wel.irnstaw2, wel.numrtnw2)) {
        logLines({" GetWel; Problem. Too many return stations, max = " + i5(maxrtnst)});
        stop();
    }

    conversion.write(wes.asRead());
}

}  // namespace tav
