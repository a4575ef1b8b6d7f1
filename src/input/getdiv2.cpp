#include "input/getdiv2.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "input/getdiv.h"
#include "input/getris.h"
#include "input/getrtn.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

// ---- the free-format entries ---------------------------------------------------------------

namespace {

// A comment ("#" the first non-blank character) or a record with nothing
// on it: neither holds values.
bool holdsNoValues(std::string_view rec) {
    const std::size_t i = rec.find_first_not_of(" \t\r");
    return i == std::string_view::npos || rec[i] == '#';
}

}  // namespace

FreeEntry readFreeEntry(std::int32_t unit, io::InList items) {
    // The entry's records so far, parsed again as each one joins: a read
    // that runs out of records asks for the next one.
    std::string entry;
    int skipped = 0;  // records without values read since the entry's last one
    for (;;) {
        std::string rec;
        const io::Status st = io::readRecord(unit, rec);
        if (st == io::Status::error) return FreeEntry::bad;
        const bool ended = st == io::Status::end || endsData(rec);
        if (ended) {
            if (entry.empty()) return FreeEntry::end;
            // Cut short: step back so the entry's last record is the last read.
            const long back = skipped + (st == io::Status::ok ? 1 : 0);
            io::backspace(unit, int(std::min(back, io::recordsKept(unit))));
            return FreeEntry::bad;
        }
        if (holdsNoValues(rec)) {
            ++skipped;
            continue;
        }
        skipped = 0;
        (entry += rec) += '\n';
        const io::ReadResult r = io::parsel(entry, items);
        if (r.ok()) return FreeEntry::read;
        if (r.error()) return FreeEntry::bad;
    }
}

// ---- the diversion family ----------------------------------------------------------------

namespace {

constexpr std::string_view routine = "GetDiv2";
constexpr std::int32_t unitDst = 54;  // station file
constexpr std::int32_t unitDef = 55;  // monthly efficiency file
constexpr std::int32_t unitDrf = 59;  // return file

// Station types of stafind.
constexpr std::int32_t typeNode = 0;
constexpr std::int32_t typeDiversion = 3;

constexpr std::string_view openingLine = "('  GetDiv2; Diversion Station ',a24)";
constexpr std::string_view countLine = "(a,i5)";
constexpr std::string_view ownerLine = "(i5,' Owner Name = ',a24,' Percent = ',f10.0)";

// Owner shares must add to 100 within this many percent, as in getdiv.
constexpr long double ownerTolerance = 0.001L;

std::string text(std::string_view s) { return std::string(s); }
std::string i5(std::int32_t v) { return io::formatf("(i5)", {v}); }

[[noreturn]] void stop() { stopin(routine); }

// A file that cannot be opened is said in the log as it stands; a record
// that cannot be read is reported in a message block.
const Reader opener{routine, nullptr, false};
const Reader reader{routine, nullptr, true};

// The file of a registry slot, opened on unit past its top comments when
// the registry names one.
bool openNamed(std::int32_t unit, std::int32_t slot, std::string_view label, io::Text<256>& filena) {
    filena = charx.filreg(slot);
    if (nofile(filena)) return false;
    logLine(rule72());
    io::writef(ind.nlog, openingLine, {io::Text<24>(label)});
    openfile(opener, unit, filena);
    skipn(unit);
    return true;
}

// Counts at i+1 into first elements: p(1) = 1, p(i+1) = p(i) + count.
void cumulative(Arr1<std::int32_t>& p, std::int32_t n) {
    p(1) = 1;
    for (std::int32_t i = 1; i <= n; ++i) p(i + 1) += p(i);
}

// The calendar month of month m of the study year.
std::int32_t calendarMonth(std::int32_t m) {
    const std::int32_t cm = sy1.imomo(m);
    if (cm < 1 || cm > 12) throw std::logic_error("getdiv2: the calendar (imomo) is not set");
    return cm;
}

// One entry of the station file, as read.
struct Station {
    io::Text<12> id, cgoto, daily;
    io::Text<24> name, name2;  // the second name is the one kept
    std::int32_t onoff = 0, nowner = 0, reptyp = 0, idvcom = 0, nret = 0, irturn = 0, aux = 0;
    float cap = 0, effa = 0, area = 0;
};

class DstReader {
public:
    explicit DstReader(const io::Text<256>& filena) : filena_(filena) {}

    // Reads the structures; returns how many.
    std::int32_t structures() {
        for (std::int32_t nd = 1;; ++nd)
            if (!structure(nd)) return nd - 1;
    }

    bool monthlyDemand() const { return monthly_; }
    bool anyDemand() const { return anyData_; }

private:
    // One entry; false when the structures have ended.
    bool structure(std::int32_t nd) {
        Station s;
        const FreeEntry e = readFreeEntry(unitDst, {s.id, s.name, s.cgoto, s.onoff, s.cap, s.nowner, s.reptyp,
                                                    s.daily, s.name2, s.idvcom, s.nret, s.effa, s.area, s.irturn,
                                                    s.aux});
        if (e == FreeEntry::end) return false;
        if (e == FreeEntry::bad) readError(reader, unitDst, filena_);
        s.id = io::adjustl(s.id);
        if (nd > maxdiv && !s.id.blank()) {
            bothBlock({" GetDiv2; Problem. Too MANY DIVERSION PROJECTS,     MAXIMUM = " + i5(maxdiv)});
            stop();
        }
        if (s.id.blank()) return false;
        if (s.cgoto.blank()) {
            locationMessage(s.id, s.cgoto);
            stop();
        }

        const std::int32_t code = dailyCode(s.daily, s.id);
        cid.cdivid(nd) = s.id;
        name1.divnm(nd) = s.name2;
        setWords(sy1.divnam, nd, s.name2.view());
        daycomc.cdividy(nd) = s.daily;
        daycom.idayd(nd) = code;
        dv1.idvon(nd) = s.onoff;
        dv1.divcap(nd) = s.cap;
        repx.ireptyp(nd) = s.reptyp;
        dv1.idvcod(nd) = 20100;
        dv1.iusbeg(nd + 1) = 1;
        owners(nd, s);

        std::int32_t is = 0;
        stafind(ind.nlog, 0, typeNode, ind.numsta, is, s.cgoto, cid.cstaid);
        dv1.idvsta(nd) = is;
        callcom.icalst(is) = nd;

        user(s);
        return true;
    }

    // A blank river location, to the log and the screen.
    static void locationMessage(const io::Text<12>& id, const io::Text<12>& cgoto) {
        bothLine("  GetDiv2; Problem for diversion id = " + text(id.view()));
        bothLine("          in the diversion station file (*.dds) ");
        bothLine("          the river location (cgoto) = " + text(cgoto.view()));
        bothLine("          cannot be found in the network file (*.rin)");
        bothLine("          (If the id looks ok, Check to be sure it");
        bothLine("          does not contain a tab character");
    }

    // The owner entries of structure nd: numdown+1 .. numdown+nowner.  The
    // family gives no owner names or shares: a single owner is the
    // structure itself (100), and a structure of several owners cannot be
    // split among them.
    void owners(std::int32_t nd, const Station& s) {
        const std::int32_t n = s.nowner;
        if (n < 0) {
            bothBlock({"  GetDiv2; Problem. Negative number of owners = " + i5(n),
                       "          for diversion ID: " + text(s.id.view())});
            stop();
        }
        if (divownc.numdown + n > maxdown) {
            bothBlock({" GetDiv2; Problem. Too MANY DIVERSION OWNERS,       MAXIMUM = " + i5(maxdown)});
            stop();
        }
        const std::int32_t k0 = divownc.numdown;
        if (n == 1) {
            divownc.cdivown(k0 + 1) = s.name2;
            divownc.pctown(k0 + 1) = 100.0f;
        } else if (n >= 2) {
            long double sum = 0;
            for (std::int32_t k = 1; k <= n; ++k) {
                divownc.cdivown(k0 + k) = "";
                divownc.pctown(k0 + k) = 0.0f;
                sum += divownc.pctown(k0 + k) * 100.0L;
            }
            if (std::fabs(sum - 100.0L) > ownerTolerance) {
                logBlock({"  GetDiv2; Problem diversion ownership is less than 100% for ID: " + text(s.id.view()),
                          "          (the percents must add to 100 within 0.001)",
                          "          (the diversion station file (*.dst) gives no owner shares)"});
                for (std::int32_t k = 1; k <= n; ++k)
                    io::writef(ind.nlog, ownerLine, {k, divownc.cdivown(k0 + k), divownc.pctown(k0 + k) * 100.0f});
                stop();
            }
        }
        divownc.ndowner(nd + 1) = n;
        divownc.numdown += n;
    }

    // The structure's user (one per structure).
    void user(const Station& s) {
        ++ind.numuse;
        if (ind.numuse > maxuse) {
            bothBlock(
                {"  GetDiv2; Problem. Too MANY DIVERSION USERS      " + i5(ind.numuse) + "  MAXIMUM = " + i5(maxuse)});
            stop();
        }
        const std::int32_t nu = ind.numuse;
        dv1.area(nu) = s.area;
        dv1.dvaux(nu) = float(s.aux);
        dv2.irturn(nu) = s.irturn;
        dv3.diveffa(nu) = s.effa;

        std::int32_t idvcom = s.idvcom;
        if (ind.ioptio == 1 || ind.ioptio == 9) baseflowCodes("GetDiv2", idvcom, s.id);
        dv1.idvcom(nu) = idvcom;
        if (idvcom != 5) {
            ++ind.ndivin;
            anyData_ = true;
            if (idvcom == 1 || idvcom == 3) monthly_ = true;
        }
    }


    const io::Text<256>& filena_;
    bool monthly_ = false;  // some user asks for monthly demand data
    bool anyData_ = false;  // some user asks for demand data
};

// The monthly efficiency file: a structure ID and twelve values, January
// first, per record; the values go to the months of the study year.
void efficiencies(const io::Text<256>& filena) {
    for (std::int32_t k = 1;; ++k) {
        io::Text<12> id;
        float jan[12] = {};
        const FreeEntry e = readFreeEntry(unitDef, {id, io::seq(jan, 12)});
        if (e == FreeEntry::end) return;
        if (e == FreeEntry::bad) readError(reader, unitDef, filena);
        if (k > maxdiv + 1) {
            bothBlock({" GetDiv2; Problem. Too MANY DIVERSION EFFICIENCY RECORDS, MAXIMUM = " + i5(maxdiv + 1)});
            stop();
        }
        id = io::adjustl(id);
        std::int32_t nd = 0;
        stafind(ind.nlog, 0, typeDiversion, ind.numdiv, nd, id, cid.cdivid);
        sy4.ieffdef(nd) = 1;
        for (std::int32_t m = 1; m <= 12; ++m) dv3.diveff(m, nd) = jan[calendarMonth(m) - 1];
    }
}

void transmountainCheck() {
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        if (dv2.irturn(nd) != 4) continue;
        for (std::int32_t m = 1; m <= 12; ++m) {
            if (dv3.diveff(m, nd) - 100.0f > 0.001f) {
                logBlock({"  GetDiv2; Problem for Div station = " + text(cid.cdivid(nd).view()) +
                              " type = 4 which indicates transmountain, but",
                          "          efficiency is not 100%.          To do; Change type or efficiency data to "
                          "100%"});
                stop();
            }
        }
    }
}

void closeAll(std::initializer_list<std::int32_t> units) {
    for (std::int32_t u : units)
        if (io::isOpen(u)) io::close(u);
}

}  // namespace

void getdiv2(std::int32_t /*nin*/, std::int32_t /*ionly*/, std::int32_t /*nwork*/) {
    ind.ndivin = 0;
    ind.numuse = 0;
    ind.numrtn = 0;
    divownc.numdown = 0;
    for (std::int32_t nd = 1; nd <= maxdiv; ++nd) sy4.ieffdef(nd) = 0;

    io::Text<256> dst, def, drf;
    const bool haveDst = openNamed(unitDst, slotDiversionStructure, "New (*.dst)", dst);
    const bool haveDef = openNamed(unitDef, slotDiversionEfficiency, "Efficiency (*.def)", def);
    const bool haveDrf = openNamed(unitDrf, slotDiversionReturn, "Return Flow (*.drf)", drf);

    std::int32_t numdiv = 0;
    bool monthly = false, anyData = false;
    if (!haveDst) {
        logLine(" GetDiv2; FYI no diversion data provided");
    } else {
        DstReader stations(dst);
        numdiv = stations.structures();
        monthly = stations.monthlyDemand();
        anyData = stations.anyDemand();
    }
    ind.numdiv = numdiv;
    if (haveDst) {
        logLine(rule72());
        io::writef(ind.nlog, countLine, {"  GetDiv2; Number of Diversions       = ", numdiv});

        if (haveDef) efficiencies(def);
        for (std::int32_t nd = 1; nd <= numdiv; ++nd)
            if (sy4.ieffdef(nd) == 0)
                for (std::int32_t m = 1; m <= 12; ++m) dv3.diveff(m, nd) = dv3.diveffa(nd);
    }

    // The return table: without a return file no structure has entries.
    if (haveDst && haveDrf) {
        getrtn(unitDrf, drf);
    } else {
        ind.numrtn = 0;
        for (std::int32_t nd = 1; nd <= numdiv + 1; ++nd) dv2.nrtn(nd) = 0;
    }
    cumulative(dv2.nrtn, numdiv);

    wel.numdxw = numdiv;
    ind.idemsrc = (monthly ? 2 : 0) + (anyData ? 1 : 0);
    cumulative(dv1.iusbeg, numdiv);
    cumulative(divownc.ndowner, numdiv);

    if (haveDst) {
        if (!addReturnNodes(dv2.irnsta, ind.numrtn)) {
            logBlock({" GetDiv2; Problem. Too many return stations, max = " + i5(maxrtnst)});
            stop();
        }
        transmountainCheck();
    }
    closeAll({unitDst, unitDef, unitDrf});
}

}  // namespace tav
