/*
 * Loads the wells of the free-format family into the same well tables that getwel fills from the
 * fixed-format file. The station file comes first, because the monthly efficiencies and the return
 * and depletion entries belong to wells already numbered from it. Each accepted entry takes the
 * next well number, and that number indexes the tables of block wel and the daily codes. Missing
 * efficiency records fall back on the station's average, and a missing return or depletion file
 * gives empty ranges. Per-well entry counts become start positions only at the end, before the
 * return nodes are registered. The network, the diversions and the control values must be in place
 * beforehand.
 */
#include "input/getwel2.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/calendar.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/idfind.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "input/getdiv2.h"
#include "input/getwel.h"
#include "input/getris.h"
#include "input/getrtn.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::string_view routine = "GetWel2";
// Units 57 to 59 also serve the conversion files getwel writes. It closes them before it returns,
// so the two readers must run one after the other and not overlap.
constexpr std::int32_t unitWst = 57;  // station file
constexpr std::int32_t unitWef = 58;  // monthly efficiency file
constexpr std::int32_t unitWrf = 59;  // return file
constexpr std::int32_t unitWde = 60;  // depletion file

// Station type of the wells in stafind.
constexpr std::int32_t typeWell = 6;
// Kinds of getrtnw2.
constexpr std::int32_t kindReturn = 0;
constexpr std::int32_t kindDepletion = 1;

constexpr std::string_view openingLine = "('  GetWel2; Well Station ',a24)";
constexpr std::string_view countLine = "(a,i5)";
constexpr std::string_view untiedLine = "('GetWel2; ',2x,a12,1x,a24,1x,a12)";

// Does not return, and the checks below rely on that: after a failed test the code simply runs on
// into the stores.
[[noreturn]] void stop() { stopin(routine); }

// The file messages of the well family stand in the log without a block.
const Reader reader{routine, nullptr, false};

// A false result is treated by getwel2 as "no data of this kind", not as an error. The file name
// left in filena is used later in the messages, so it must live as long as the reading does.
bool openNamed(std::int32_t unit, std::int32_t slot, std::string_view label, io::Text<256>& filena) {
    return openSlot(reader, unit, slot, io::formatf(openingLine, {io::Text<24>(label)}), filena);
}

// Reads numdivw at the time of the call, so the count has to be final before this runs.
void countWells() {
    logLine(rule72());
    io::writef(ind.nlog, countLine, {"  GetWel2; Number of Wells        = ", wel.numdivw});
}

// One entry of the station file, as read.
struct Station {
    io::Text<12> id, cgoto, daily, plan, divId;
    io::Text<24> name;
    std::int32_t onoff = 0, idvcom = 0, returns = 0, depletions = 0, irturn = 0;
    float cap = 0, effa = 0, area = 0, aux = 0;
    double admn = 0;
};

// Turns station entries into rows of the well tables. The ID indexes are built on construction
// from the node and diversion lists, so both lists must be complete by then.
class WstReader {
public:
    explicit WstReader(const io::Text<256>& filena)
        : filena_(filena), nodes_(cid.cstaid, ind.numsta), diversions_(cid.cdivid, ind.numdiv) {}

    // Reads the wells; returns how many.
    std::int32_t wells() {
        // The number that fails is one past the last well stored: if the fourth call finds the
        // end, 3 is returned.
        for (std::int32_t nw = 1;; ++nw)
            if (!well(nw)) return nw - 1;
    }

private:
    // One entry; false when the wells have ended.
    bool well(std::int32_t nw) {
        // A new Station for each entry, so no value is carried over from the well before.
        Station s;
        // The order of this list is the order of the values in the entry. It matches the station
        // record getwel writes, so a change to one needs the same change in the other.
        const io::FreeEntry e =
            io::readFreeEntry(unitWst, {s.id, s.name, s.cgoto, s.onoff, s.cap, s.daily, s.admn, s.plan, s.divId,
                                    s.idvcom, s.returns, s.depletions, s.effa, s.area, s.irturn, s.aux});
        if (e == io::FreeEntry::end) return false;
        if (e == io::FreeEntry::bad) readError(reader, unitWst, filena_);
        s.id = io::adjustl(s.id);
        // Comes before the stores, which would otherwise run past the tables. A blank ID is let
        // through, so a full table followed by a blank entry still ends normally.
        if (nw > maxdivw && !s.id.blank()) {
            logBlock({" GetWel2; Problem. Too MANY Well Stations,     MAXIMUM = " + i5(maxdivw)});
            stop();
        }
        // Nothing of an entry with a blank ID is kept.
        if (s.id.blank()) return false;

        const std::int32_t code = dailyCode(s.daily, s.id);
        if (s.plan.at(1) == ' ') s.plan = "N/A";  // read, not used
        wel.cdividw(nw) = s.id;
        wel.divnmw(nw) = s.name;
        setWords(wel.divnamw, nw, s.name.view());
        wel.idvonw(nw) = s.onoff;
        wel.divcapw(nw) = s.cap;
        daycomc.cdividyw(nw) = s.daily;
        daycom.idayw(nw) = code;
        wel.admnw(nw) = s.admn;
        // One well is enough to set the flag, and later wells do not clear it. Truncation means
        // 0.5 leaves it alone while 1.0 sets it.
        if (std::trunc(s.admn) > 0) wel.iadmnw = 1;
        // Kept apart from the monthly table diveffw, which getwel2 fills from it for wells without
        // monthly values.
        wel.diveffwa(nw) = s.effa;
        wel.areaw(nw) = s.area;
        wel.irturnw(nw) = s.irturn;
        wel.dvauxw(nw) = s.aux;

        wel.idvstaw(nw) = location(s);
        wel.idvcomw(nw) = demandCode(s);
        // The counts are only tested against 0, since the entries themselves come from their own
        // files. The records getwel writes hold -1 in both places, which passes, so this must not
        // become a test for positive counts.
        if (s.returns == 0 || s.depletions == 0) {
            bothLine("");
            bothLine("  GetWel2; Warning, Wells must have a return & depletion location");
            bothLine("          Check ID " + text(s.id.view()));
            stop();
        }
        // Follows the stores above because the list of untied wells takes the ID and name from the
        // tables.
        tie(nw, s);
        return true;
    }

    // The river node of the well: the last node with its ID.
    std::int32_t location(const Station& s) const {
        // Index 0 stands for "not found", and a blank location is sent the same way without a
        // lookup.
        const std::int32_t is = s.cgoto.blank() ? 0 : nodes_.last(s.cgoto);
        if (is == 0) {
            bothBlock({"  GetWel2; Problem for well id = " + text(s.id.view()),
                       "          in the well station file (*.wes) ",
                       "          the river location (cgoto) = " + text(s.cgoto.view()),
                       "          cannot be found in the network file (*.rin)",
                       "          (If the id looks ok, Check to be sure it",
                       "          does not contain a tab character"});
            stop();
        }
        return is;
    }

    // The demand code the run can use: a simulation refuses annual data and
    // IWR data without the demand type that needs them; base-flow runs read
    // historic pumping alone.
    static std::int32_t demandCode(const Station& s) {
        // Works on a copy, so the caller stores the adjusted code. In a base-flow run 2 and 4
        // become 5, which the next test leaves alone, and 3 and 6 become 1. Under options other
        // than 1, 2, 8 and 9 the code passes unchanged.
        std::int32_t c = s.idvcom;
        if (ind.ioptio == 2 || ind.ioptio == 8) {
            if (c == 2 || c == 4) {
                logBlock({"  GetWel2; Problem well id " + text(s.id.view()) + " has idvcomw = " + i5(c) +
                          " which is not supported."});
                stop();
            }
            // With code 6, an idemtyp of 2 stops the run and 3 is accepted.
            if (c == 6 && wel.idemtyp < 3) {
                logBlock({"  GetWel2; Problem in *.wes well id " + text(s.id.view()) + " has idvcomw = " + i5(c),
                          "          But in *.ctl the variable icondem (idemtyp) = " + i5(wel.idemtyp) +
                              " which is inconsitant."});
                stop();
            }
        }
        if (ind.ioptio == 1 || ind.ioptio == 9) {
            if (c == 2 || c == 4) {
                c = 5;
                logLine(rule72());
                logLine("  DetWel2; Warning, Annual diversions not used in base flow calcs");
            }
            if (c == 3 || c == 6) {
                c = 1;
                logLine(rule72());
                logLine("  DetWel2; Warning, in baseflow therefore ID " + text(s.id.view()) +
                        "has had          its demand type (idvcomw) reset to 1.  Recall");
                logLine("          the baseflow mode reads *.weh in lie of *.wem");
            }
            // This changes the setting for the whole run, not just for this well. Once it is 1 the
            // test fails, so the message is not repeated for later wells.
            if (wel.idemtyp != 1) {
                wel.idemtyp = 1;
                logLine(rule72());
                logLine("  DetWel2; Warning, for baseflow calculations reset control");
                logLine("          variable icondem (idemtyp) = 1 to insure no ");
                logLine("          adjustments to historic diversion and well");
                logLine("          pumping data");
            }
        }
        return c;
    }

    // The diversion the well supplements (the last with the ID), or a
    // well-only structure.
    void tie(std::int32_t nw, const Station& s) {
        const io::Text<12> divId = io::adjustl(s.divId);
        // The lookup runs before the NA test, so a well marked NA is still counted as well-only by
        // tieWell; the test below only keeps it out of the list.
        if (tieWell(nw, diversions_.last(divId))) return;
        const std::string_view v = divId.view();
        if (v.starts_with("N/A") || v.starts_with("NA")) return;

        // The heading is written once, ahead of the first well listed.
        if (listed_++ == 0) {
            logLine(rule72());
            logLine("  GetWel2; Warning Well structure not tied to a SW structure");
            logLine("          and not specified as N/A or a SW structure cannot");
            logLine("          be found in the diversion station file (*.dds).");
            logLine("          Treating these as well only structures");
            logLine("");
            logLine("  Well ID      Well Name                SW ID");
            logLine("  ____________ ________________________ ____________");
        }
        logLine("");
        logLine(rule72());
        io::writef(ind.nlog, untiedLine, {wel.cdividw(nw), words(wel.divnamw, nw), divId});
    }

    // A reference to the caller's name, which must outlive the reader.
    const io::Text<256>& filena_;
    const IdIndex nodes_;       // the last node of an ID counts
    const IdIndex diversions_;  // and the last diversion
    std::int32_t listed_ = 0;   // unknown diversion IDs listed
};

// No entries of a kind: every well's range is empty.
void noEntries(std::int32_t& count, Arr1<std::int32_t>& pointer) {
    // A well's count stands one place after its own number, hence the loop to numdivw + 1. After
    // cumulative all places hold the same start, so each range is empty.
    count = 0;
    for (std::int32_t nw = 1; nw <= wel.numdivw + 1; ++nw) pointer(nw) = 0;
}

}  // namespace

void getwel2(std::int32_t /*nin*/, std::int32_t /*ionly*/, std::int32_t /*nwork*/) {
    logLine(rule72());
    logLine("  Subroutine GetWel2");
    if (wel.iwell == 0) {
        countWells();
        return;
    }

    io::Text<256> wst, wef, wrf, wde;
    const bool haveWst = openNamed(unitWst, slotWellStructure, "New (*.wst)", wst);
    const bool haveWef = openNamed(unitWef, slotWellEfficiency, "Efficiency (*.wef)", wef);
    const bool haveWrf = openNamed(unitWrf, slotWellReturn, "Return Flow (*.wrf)", wrf);
    const bool haveWde = openNamed(unitWde, slotWellDepletion, "Depletion (*.wde)", wde);
    const auto close = [] { closeUnits({unitWst, unitWef, unitWrf, unitWde}); };

    // tieWell adds to nsupw and nsolew, so they must be 0 before the first entry is read. It also
    // adds to numdxw, which is not reset here.
    wel.numrtnw = 0;
    wel.numrtnw2 = 0;
    wel.iadmnw = 0;
    wel.nsupw = 0;
    wel.nsolew = 0;
    if (!haveWst) {
        logLine(" GetWel2; FYI no well data provided");
        wel.numdivw = 0;
        // With no wells the first place is the whole pointer table; 1 is where a first entry would
        // stand.
        wel.nrtnw(1) = wel.nrtnw2(1) = 1;
        // The other three files may have been opened even though the station file was not.
        close();
        countWells();
        return;
    }

    // Must precede the reading, which sets idvwel for supplemented diversions; 0 then means no
    // well. If two wells name one diversion, the later well stands.
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) wel.idvwel(nd) = 0;
    WstReader stations(wst);
    wel.numdivw = stations.wells();
    std::int32_t first = 0;
    if (const std::int32_t again = firstRepeat(wel.cdividw, wel.numdivw, first); again != 0) {
        // Every well stands once: its efficiencies, returns, rights and
        // results are found by its ID.
        logBlock({" GetWel2; Problem two wells have the same ID = " + wel.cdividw(again).str(),
                  "          wells " + std::to_string(first) + " and " + std::to_string(again) + " of " + wst.str()});
        stop();
    }
    // Cleared before the efficiency file is read, because a well still at 0 afterwards takes its
    // average: with 60 in the station entry and no monthly record, all twelve months become 60.
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) sy4.ieffdef(nw) = 0;

    if (haveWef)
        readEfficiencies(unitWef, reader, wef, maxdivw + 1,
                         " GetWel2; Problem. Too MANY Well Efficiency Records, MAXIMUM = ", false, typeWell,
                         wel.cdividw, wel.numdivw, wel.diveffw);
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw)
        if (sy4.ieffdef(nw) == 0)
            for (std::int32_t m = 1; m <= 12; ++m) wel.diveffw(m, nw) = wel.diveffwa(nw);

    // The return and depletion tables; without a file no well has entries
    // of its kind.
    std::int32_t iwarn = 0;
    // One iwarn serves both kinds, so the two calls are not independent of each other.
    if (haveWrf) getrtnw2(unitWrf, kindReturn, iwarn, wrf);
    else noEntries(wel.numrtnw, wel.nrtnw);
    if (haveWde) getrtnw2(unitWde, kindDepletion, iwarn, wde);
    else noEntries(wel.numrtnw2, wel.nrtnw2);
    // Turns counts into 1-based starts, well nw owning pointer(nw) up to pointer(nw + 1) - 1.
    // Counts of 2, 0 and 3 give 1, 3, 3, 6, so the second well's range is empty. Running it twice
    // on a table would spoil the starts.
    cumulative(wel.nrtnw, wel.numdivw);
    cumulative(wel.nrtnw2, wel.numdivw);

    // Needs the final entry counts of both kinds, so it follows both reads; false means the node
    // list is full.
    if (!addReturnNodes(wel.irnstaw, wel.numrtnw, wel.irnstaw2, wel.numrtnw2)) {
        logBlock({" GetWel2; Problem. Too many return stations, max = " + i5(maxrtnst)});
        stop();
    }
    close();
    countWells();
}

}  // namespace tav
