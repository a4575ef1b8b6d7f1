#include "input/getres.h"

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
#include "frame/textutil.h"
#include "input/getris.h"
#include "input/getrtn.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::string_view routine = "GetRes";
constexpr std::int32_t nf = 3;    // unit of the station file
constexpr std::int32_t nrf = 55;  // unit of the return file

// The records of one reservoir, in file order.
// Station: ID, name, river node ID, on/off switch, one-fill month, 1 column
// not read, daily ID.
constexpr std::string_view stationRecord = "(a12,a24,a12,i8,f8.0,1x,a12)";
// Capacity: minimum, maximum and dead storage around the release limit,
// then the numbers of accounts, evaporation stations, precipitation
// stations and area-capacity points.
constexpr std::string_view capacityRecord = "(24x,4f8.0,4i8)";
// Account: name, capacity, initial content, evaporation share, right type.
constexpr std::string_view accountRecord = "(12x,a12,3f8.0,i8)";
// Evaporation or precipitation station: ID and weight.
constexpr std::string_view weightRecord = "(24x,a12,f8.0)";
// Area-capacity point: content, area, seepage (the rest is not read).
constexpr std::string_view curveRecord = "(24x,3f8.0)";

// Check-file lines: an account-sum report, a curve point, an adjusted one.
constexpr std::string_view accountLine = "(2x,i5,1x,a12,1x,a24,3f12.0)";
constexpr std::string_view pointLine = "(9x,i8,f12.4)";
constexpr std::string_view adjustLine = "(9x,i8,2f12.4)";

// Every content equal to the one before it is raised by this much, so the
// content is a strictly rising x-table for the area and seepage.
constexpr float curveStep = 0.002f;

std::string f12(float v, int decimals) {
    return io::formatf(decimals == 0 ? "(f12.0)" : "(f12.2)", {v});
}

// The pointer line of a check-file report, in the log.
void seeCheckFile(std::string_view about) {
    logBlock({"  GetRes; Warning See *.chk for details regarding: " + text(io::Text<24>(about).view())});
}

[[noreturn]] void stopGetRes() {
    io::screen(rule72());
    stopin(" GetRes; Stopped in GetRes, see the log file (*.log)", "  Stopped in GetRes");
}

// How the reader reports the problems with its files.
const Reader reader{routine, stopGetRes, true, "         File name: "};

[[noreturn]] void eofStop(std::int32_t unit, const io::Text<256>& filena) { endOfFile(reader, unit, filena); }
[[noreturn]] void readStop(std::int32_t unit, const io::Text<256>& filena) { readError(reader, unit, filena); }

// ---- the station file -------------------------------------------------------

// The one-fill month as a month of the year type (1..12 from the first
// month of the study year); 0 is November.  Negative: every month, kept.
float oneFillMonth(float rdate) {
    if (rdate == 0) rdate = 11;
    const io::Text<4> first = io::adjustl(charx.xmonam(1));
    const std::string_view m = first.sub(1, 3);
    const float k = m == "OCT" ? 9.0f : m == "NOV" ? 10.0f : 0.0f;
    if (rdate > 0) {
        rdate -= k;
        if (rdate <= 0) rdate += 12;
    }
    return rdate;
}

// The daily code of a reservoir: the station rule, and "5" for the
// reservoir's own code 5 (the daily ID becomes its own ID).
std::int32_t reservoirDailyCode(io::Text<12>& daily, const io::Text<12>& id) {
    daily = io::adjustl(daily);
    if (daily == "5") {
        daily = id;
        return 5;
    }
    return dailyCode(daily, id);
}

// How many accounts, evaporation and precipitation entries a reservoir
// has: the pointer tables are made from them once all are read.
struct Counts {
    std::int32_t owners = 0;
    std::int32_t evaps = 0;
    std::int32_t precs = 0;
};

class StationFile {
public:
    explicit StationFile(const io::Text<256>& filena) : filena_(filena), nodes_(cid.cstaid, ind.numsta) {}

    // Reads the reservoirs; returns how many.
    std::int32_t read() {
        for (std::int32_t nr = 1;; ++nr) {
            if (!reservoir(nr)) return nr - 1;
        }
    }

    const std::vector<Counts>& counts() const { return counts_; }

private:
    // Reads a record of the reservoir being read; the end of the data here
    // stops the run.
    void record(std::string_view layout, io::InList items) {
        const io::ReadResult r = io::readf(nf, layout, items);
        if (r.end()) eofStop(nf, filena_);
        if (r.error()) readStop(nf, filena_);
        if (endsData(io::lastRecord(nf))) eofStop(nf, filena_);
    }

    // A count from the capacity record below 0 cannot place the entries.
    void notNegative(std::string_view what, std::int32_t n) const {
        if (n >= 0) return;
        bothBlock({" GetRes; Problem",
                   "   Reservoir " + text(id_.view()) + " has a negative number of " + text(what) + " = " + i5(n)});
        stopGetRes();
    }

    bool reservoir(std::int32_t nr);
    void dailyRun(const io::Text<12>& daily, std::int32_t code) const;
    void riverNode(std::int32_t nr, const io::Text<12>& node) const;
    void accounts(std::int32_t nr, std::int32_t n);
    void deadStorage(std::int32_t nr, std::int32_t n) const;
    void stations(std::int32_t n, bool evaporation);
    void curve(std::int32_t nr, std::int32_t n);

    const io::Text<256>& filena_;
    const IdIndex nodes_;  // the reservoirs' river nodes: the first of an ID
    std::vector<Counts> counts_;
    std::int32_t accountReports_ = 0;  // account-sum reports to the check file
    io::Text<12> id_;                  // the reservoir being read
};

// Reads reservoir nr; false when the list has ended.
bool StationFile::reservoir(std::int32_t nr) {
    io::Text<12> id, node, daily;
    io::Text<24> name;
    std::int32_t onoff = 0;
    float rdate = 0;
    const io::ReadResult r = io::readf(nf, stationRecord, {id, name, node, onoff, rdate, daily});
    if (r.end() || endsData(io::lastRecord(nf))) return false;
    if (r.error()) readStop(nf, filena_);
    id = io::adjustl(id);
    node = io::adjustl(node);
    const std::int32_t code = reservoirDailyCode(daily, id);
    if (id.blank()) return false;
    if (nr > maxres) {
        bothBlock({" GetRes; Problem ", "   Too MANY RESERVOIRS, MAXIMUM = " + i5(maxres)});
        stopGetRes();
    }
    id_ = id;
    cid.cresid(nr) = id;
    name1.resnm(nr) = io::adjustl(name);
    setWords(sy1.resnam, nr, name.view());
    daycomc.cresidy(nr) = daily;
    daycom.idayr(nr) = code;
    rs1.iressw(nr) = onoff;
    dailyRun(daily, code);
    rs1.rdate(nr) = oneFillMonth(rdate);

    std::int32_t nown = 0, nevap = 0, nprec = 0, ncap = 0;
    record(capacityRecord,
           {rs1.volmin(nr), rs1.volmax(nr), rs1.flomax(nr), rs1.vol4(nr), nown, nevap, nprec, ncap});
    plancom.iplnres(nr) = 0;
    riverNode(nr, node);

    accounts(nr, nown);
    deadStorage(nr, nown);
    stations(nevap, true);
    stations(nprec, false);
    curve(nr, ncap);
    counts_.push_back({nown, nevap, nprec});
    return true;
}

// A daily run cannot take a reservoir whose daily pattern comes from
// end-of-month contents.
void StationFile::dailyRun(const io::Text<12>& daily, std::int32_t code) const {
    if (daycom.iday != 1 || (code != 1 && code != 2)) return;
    logBlock({"  GetRes; Problem res. ID " + text(id_.view()) + " has a daily ID = " + text(daily.view()),
              "          which says monthly data controls.  This approach ",
              "          is not supported since it is EOM data.",
              "          To do: set daily ID to type 0 (average) or type 3 (daily controls)"});
    stopGetRes();
}

void StationFile::riverNode(std::int32_t nr, const io::Text<12>& node) const {
    const std::int32_t is = nodes_.first(node);
    if (is == 0) {
        bothBlock({" GetRes; Problem.", "   Reservoir " + text(id_.view()) +
                                            " not found in the network (*.rin) file   at location " +
                                            text(node.view())});
        stopGetRes();
    }
    rs1.irssta(nr) = is;
    callcom.icalst(is) = 7500 + nr;
}

// The accounts: their contents make the reservoir's storage, their
// capacities should make its volume, and their evaporation shares are
// either all prorated (0) or percents adding up to 100.
void StationFile::accounts(std::int32_t nr, std::int32_t n) {
    notNegative("accounts", n);
    const std::int32_t first = ind.numown + 1;
    ind.numown += n;
    if (ind.numown > maxown) {
        bothBlock({" GetRes; Problem",
                   "   TOO MANY RESERVOIR OWNERSHIPS " + i5(ind.numown) + " MAXIMUM = " + i5(maxown)});
        stopGetRes();
    }
    const std::string id = text(id_.view());
    const std::string name = text(name1.resnm(nr).view());
    const auto volumeProblem = [&](float volume, float content) {
        return std::vector<std::string>{"  GetRes;  Problem", "    Reservoir ID             " + id,
                                        "    Name                             " + name,
                                        "    Has a total or account volume of " + f12(volume, 0),
                                        "    but initial content of           " + f12(content, 0)};
    };

    rs1.cursto(nr) = 0;
    float capacity = 0, shares = 0;
    bool zeroShare = false;
    for (std::int32_t k = first; k <= ind.numown; ++k) {
        record(accountRecord, {cid.cownam(k), rs1.ownmax(k), rs1.curown(k), rs1.pcteva(k), account.iowntyp(k)});
        rs1.cursto(nr) += rs1.curown(k);
        capacity += rs1.ownmax(k);
        const float share = rs1.pcteva(k);
        // A negative share takes the account out of the split.
        if (std::trunc(share) >= 0) {
            shares += share > 0 ? share : 0.0f;
            if (std::abs(share) <= 0.001f) zeroShare = true;
        }
        if (rs1.ownmax(k) - rs1.curown(k) < -0.001f) {
            const std::vector<std::string> l = volumeProblem(rs1.ownmax(k), rs1.curown(k));
            logBlock({l[0], l[1], l[2], l[3], l[4]});
            stopGetRes();
        }
    }

    const float volmax = rs1.volmax(nr);
    if (std::abs(volmax - capacity) > 0.01f) {
        if (++accountReports_ == 1) {
            seeCheckFile("Reservoir Accounts");
            chkBlock({"  GetRes; Warning", "    Reservoir with volume < total accounts",
                      "    (May be ok if tied to refill accounts)", "",
                      "      # ID           Name                          Volume      Owners       Delta",
                      "  _____ ____________ ________________________ ___________ ___________ ___________"});
        }
        io::writef(ind.nchk, accountLine, {accountReports_, id_, name1.resnm(nr), volmax, capacity, capacity - volmax});
    }

    if (volmax - rs1.cursto(nr) < -0.001f) {
        const std::vector<std::string> l = volumeProblem(volmax, rs1.cursto(nr));
        chkBlock({l[0], l[1], l[2], l[3], l[4]});
        logBlock({l[0], l[1], l[2], l[3], l[4]});
        stopGetRes();
    }

    if (shares > 0.001f && (shares < 100.0f || shares > 100.001f || zeroShare)) {
        bothBlock({"  GetRes; Warning Reservor ID " + id, "          Has a precip type total = " + f12(shares, 2),
                   "          Note: Total of non negatives should be 0 for",
                   "          proration or 100% for percentage approach.",
                   "          Also cannot mix approaches (prorate and %)", "          at one reservoir"});
        stopGetRes();
    }
}

// Switch 2: the dead storage is taken out of the storage and out of the
// reservoir's last account, which must exist.
void StationFile::deadStorage(std::int32_t nr, std::int32_t n) const {
    if (rs1.iressw(nr) != 2) return;
    if (n == 0) {
        logBlock({"  GetRes; Problem Reservoir ID " + text(id_.view()),
                  "          has the on/off switch 2 (dead storage taken from its last account)",
                  "          but no accounts.  Add an account or change the switch"});
        stopGetRes();
    }
    const float dead = rs1.vol4(nr);
    rs1.cursto(nr) -= dead;
    rs1.ownmax(ind.numown) -= dead;
    rs1.curown(ind.numown) -= dead;
}

// The evaporation or precipitation stations of the reservoir and their
// weights.
void StationFile::stations(std::int32_t n, bool evaporation) {
    notNegative(evaporation ? "evaporation stations" : "precipitation stations", n);
    std::int32_t& count = evaporation ? ind.numevc : ind.numprc;
    const std::int32_t first = count + 1;
    count += n;
    if (evaporation && count > maxevc) {
        bothBlock({"  GetRes; Problem", "    Too MANY EVAPO. COMBINATIONS " + i5(count) + " MAXIMUM = " + i5(maxevc)});
        stopGetRes();
    }
    if (!evaporation && count > maxprc) {
        bothBlock({" GetRes; Problem", "   Too MANY RAINFALL COMBINATIONS " + i5(count) + " MAXIMUM = " + i5(maxprc)});
        stopGetRes();
    }
    if (evaporation && n == 0) {
        logBlock({"  GetRes; Warning Reservoir ID " + text(id_.view()) + " has no evap data"});
        // The record found where the first station was looked for.
        std::string rec;
        if (io::readRecord(nf, rec) == io::Status::ok) {
            logLine(rec);
            io::backspace(nf);
        }
    }
    for (std::int32_t k = first; k <= count; ++k) {
        if (evaporation)
            record(weightRecord, {cid.cresev(k), rs1.wevap(k)});
        else
            record(weightRecord, {cid.crespr(k), rs1.wprec(k)});
    }
}

// The area-capacity table: contents and areas may not fall; a content
// equal to the one before it is raised a little and listed in the check
// file.
void StationFile::curve(std::int32_t nr, std::int32_t n) {
    notNegative("area capacity points", n);
    if (n > maxcap) {
        bothBlock({" GetRes; Problem", "   Too MANY AREA CAPACITY POINTS " + i5(n) + " MAXIMUM = " + i5(maxcap),
                   "   for reservoir ID " + text(id_.view())});
        stopGetRes();
    }
    rs1.nrcap(nr) = n;
    for (std::int32_t j = 1; j <= n; ++j) {
        record(curveRecord, {rs1.contv(j, nr), rs1.areav(j, nr), rs1.seepv(j, nr)});
        rs1.contv2(j, nr) = rs1.contv(j, nr);
    }

    const std::string id = text(id_.view());
    const auto notIncreasing = [&](std::int32_t j, float before, float at) {
        logBlock({" GetRes: Problem", "         Area capacity curve for reservoir " + id, "         is not increasing",
                  "", "            Entry       Value", "         ________ ___________",
                  io::formatf(pointLine, {j - 1, before}), io::formatf(pointLine, {j, at}), "",
                  "         Problem could be number of accounts specified",
                  "         is not consistent with the ownership data"});
        stopGetRes();
    };
    for (std::int32_t j = 2; j <= n; ++j) {
        const float before = rs1.contv(j - 1, nr), at = rs1.contv(j, nr);
        if (at - before < -0.001f) notIncreasing(j, before, at);
        if (rs1.areav(j, nr) - rs1.areav(j - 1, nr) < -0.001f)
            notIncreasing(j, rs1.areav(j - 1, nr), rs1.areav(j, nr));
        if (std::abs(at - before) < 0.001f) {
            const float raised = before + curveStep;
            rs1.contv(j, nr) = raised;
            rs1.contv2(j, nr) = raised;
            if (accountReports_ == 0) seeCheckFile("Reservoir Area Capacity");
            chkBlock({"  GetRes; Warning", "    Capacity in area-capacity curve for reservoir",
                      "   " + id + " entry " + i5(j) + " is not increasing.",
                      "    Value adjusted by " + io::formatf("(f8.4)", {curveStep}), "",
                      "            Entry       Value   Adj Value", "         ________ ___________ ___________",
                      io::formatf(adjustLine, {j - 1, before, before}), io::formatf(adjustLine, {j, at, raised})});
        }
    }
}

// Two reservoirs cannot share a river node: the node tables hold one.
void oneReservoirPerNode() {
    for (std::int32_t a = 1; a <= ind.numres; ++a) {
        for (std::int32_t b = a + 1; b <= ind.numres; ++b) {
            if (rs1.irssta(a) != rs1.irssta(b)) continue;
            logBlock({" GetRes; Problem two reservoirs at the same river node",
                      "         Reservor IDs = " + text(cid.cresid(a).view()) + " " + text(cid.cresid(b).view())});
            stopGetRes();
        }
    }
}

// irsord: the reservoir at each node and its place among those switched on.
void nodeOrder() {
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        sy2b.irsord(1, is) = 0;
        sy2b.irsord(2, is) = 0;
    }
    std::int32_t on = 0;
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        const std::int32_t is = rs1.irssta(nr);
        sy2b.irsord(1, is) = nr;
        if (rs1.iressw(nr) != 0) sy2b.irsord(2, is) = ++on;
    }
}

void pointers(const std::vector<Counts>& counts) {
    rs1.nowner(1) = 1;
    rs1.ievap(1) = 1;
    rs1.iprec(1) = 1;
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        const Counts& c = counts[std::size_t(nr - 1)];
        rs1.nowner(nr + 1) = rs1.nowner(nr) + c.owners;
        rs1.ievap(nr + 1) = rs1.ievap(nr) + c.evaps;
        rs1.iprec(nr + 1) = rs1.iprec(nr) + c.precs;
    }
}

// ---- the return file ------------------------------------------------------------

// Whether the return file holds one more entry after the entries read
// (comments and blank records are not entries).
bool moreEntries() {
    std::string rec;
    for (;;) {
        if (io::readRecord(nrf, rec) != io::Status::ok || endsData(rec)) return false;
        const std::size_t p = rec.find_first_not_of(" \t,");
        if (p == std::string::npos || rec[p] == '#') continue;
        io::backspace(nrf);
        io::Text<12> id, node;
        float pct = 0;
        std::int32_t dly = 0;
        return io::readl(nrf, {id, node, pct, dly}).ok();
    }
}

void returnFile() {
    io::Text<256>& filena = charx.filena;
    filena = ind.infile == 1 ? charx.filreg(slotReservoirReturn) : io::Text<256>("-1");
    if (!filena.blank() && !nofile(filena)) {
        bothLine(rule72());
        bothLine("  GetRes; Reservoir Station Return File (*.rrf) ");
        logLine("    Reservoir Return Flow (*.rrf) ");
        openfile(reader, nrf, filena);
        skipn(nrf);
        std::int32_t iwarn = 0;
        getrtnx(ind.nlog, ind.nchk, iwarn, 2, maxrtnrs, plancom.nrtnr.size(), nrf, ind.numres, cid.cresid,
                name1.resnm, plancom.nrtnrs, plancom.nrtnr, plancom.pcttotr, plancom.idlytbr, plancom.irnstr,
                filena);
        // The table holds maxrtnrs entries: a file with more would lose some.
        if (plancom.nrtnrs >= maxrtnrs && moreEntries()) {
            bothBlock({" GetRes; Problem", "   Too MANY RESERVOIR RETURN ENTRIES, MAXIMUM = " + i5(maxrtnrs)});
            stopGetRes();
        }
    }
    cumulative(plancom.nrtnr, ind.numres);

    if (!addReturnNodes(plancom.irnstr, plancom.nrtnrs)) {
        logBlock({" GetRes; Problem. Number of return stations = " + i5(ind.nstrnd) +
                      "         Exceeds the dimension = " + i5(maxrtnst),
                  " Reconmend you revise the common block size"});
        stopGetRes();
    }
    if (io::isOpen(nrf)) io::close(nrf);
}

}  // namespace

void getres(std::int32_t iin, std::int32_t ionly, std::int32_t maxstax) {
    (void)ionly;
    (void)maxstax;
    io::screen(" Subroutine GetRes");
    ind.numres = 0;
    ind.numown = 0;
    ind.numevc = 0;
    ind.numprc = 0;
    ind.nrsact = 0;
    plancom.nrtnrs = 0;
    plancom.nrtnr.fill(0);

    bothLine(rule72());
    bothLine("  GetRes; Reservoir Station File (*.res) ");
    io::Text<256>& filena = charx.filena;
    getfile(reader, iin, slotReservoirStation, filena);
    if (nofile(filena)) {
        logLine(" GetRes; FYI no reservoir data provided");
        return;
    }
    openfile(reader, nf, filena);
    skipn(nf);

    StationFile file(filena);
    ind.numres = file.read();
    logLine("  GetRes; Number of Reservoirs = " + i5(ind.numres));
    oneReservoirPerNode();
    io::close(nf);

    for (std::int32_t nr = 1; nr <= ind.numres; ++nr)
        if (rs1.iressw(nr) != 0) ++ind.nrsact;
    if (ind.numres == 0) return;

    nodeOrder();
    pointers(file.counts());
    for (std::int32_t k = 1; k <= ind.numown; ++k) rs1.ownacc(2, k) = 0;
    returnFile();
}

}  // namespace tav
