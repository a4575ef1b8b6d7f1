#include "input/getpln.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/idfind.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "frame/textutil.h"
#include "input/getrtn.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"
#include "oprinput/oprfind.h"

namespace tav {

namespace {

constexpr std::int32_t nf = 55;  // unit of both plan files

constexpr std::int32_t firstType = 1;
constexpr std::int32_t lastType = 11;

// The names of the plan types 1..11; the rest of the table is "NA".
constexpr std::array<std::string_view, lastType> typeNames = {
    "T&C_Requirement",      "Well_Augmentation",         "Reuse_Reservoir",
    "Reuse_Diversion",      "Reuse_Reservoir_Tmtn",      "Reuse_Diversion_Tmtn",
    "Transmountain_Import", "Recharge_Plan",             "Out-of-Priority_Reservoir",
    "Special_Well_Augmentation", "Accounting_Plan",
};

// Types whose initial storage is used; types located at their node.
bool storesWater(std::int32_t type) { return type == 3 || type == 5 || type == 9; }
bool locatedAtNode(std::int32_t type) { return type == 3 || type == 4 || type == 11; }
constexpr std::int32_t rechargeType = 8;

// An efficiency above this means none: every month -1.
constexpr float effNone = 998.0f;

// Messages with numbers in fixed fields.
constexpr std::string_view rechargeLine1 = "('  GetPln; Problem with Plan ID = ',a12,' Plan Type = ',i5)";
constexpr std::string_view rechargeLine2 = "('          Source ID = ',a12,' and Return Flow ID = ',i12)";
constexpr std::string_view countLine = "('  GetPln; Number of Plans        = ',i3)";
constexpr std::string_view wideLine = "(4x,a256)";

// Every stop of the reader ends this way.
[[noreturn]] void stop() {
    logBlock({" GetPln; Stopped in GetPln"});
    io::screen("");
    io::screen(rule72());
    stopin("Getpln;  Stopped in GetPln, see the log file (*.log)", "");
}

// A record of unit nf could not be read: the problem lines and the record
// stepped back to (back: records to step back before the last one read).
[[noreturn]] void readProblem(const io::Text<256>& filena, long back = 0) {
    logBlock();
    problemRecord("GetPln", nf, filena.str(), 256, back, "Problem. End of file");
    stop();
}

// A free-format read from unit nf that must succeed; at an end of file
// inside it the record shown is the first one it took.
void need(io::InList items, const io::Text<256>& filena) {
    const long before = io::recordsRead(nf);
    const io::ReadResult r = io::readl(nf, items);
    if (r.ok()) return;
    readProblem(filena, r.end() ? io::recordsRead(nf) - before - 1 : 0);
}

// Moves past comments and blank records; false at the end of the data.
bool nextData(const io::Text<256>& filena) {
    const std::int32_t iocode = nextdata(nf, ind.nlog);
    if (iocode == 3) readProblem(filena);
    return iocode == 1;
}

// ---- the plan file --------------------------------------------------------------------------

// Slot np before its record is read: what a record that leaves a value out
// gives it.
void clearSlot(std::int32_t np) {
    cid.cplnid(np) = "";
    plancom.pon(np) = 0;
    plancom.iplntyp(np) = 0;
    plancom.iprf(np) = noPlanReturns;
    plancom.ipfail(np) = 0;
    plancom.cplnsrc(np) = "NA";
    plancom.iplnacc(np) = 0;
    plancom.iplres(np) = 0;
}

// A recharge plan either takes its water from a reservoir and has no
// return table, or from elsewhere with its returns by table.
void rechargeSource(std::int32_t np) {
    std::int32_t nfyi = 0;
    const OprRule plan{plancom.iplntyp(np), 0, cid.cplnid(np), nfyi};
    const OprFound res = oprfind(plan, OprKind::reservoir, plancom.cplnsrc(np), {.missing = Missing::quiet});
    const std::int32_t ires = res.index;
    plancom.iplres(np) = ires;

    const std::int32_t iprf = plancom.iprf(np);
    const bool consistent = ires > 0 ? iprf == noPlanReturns : iprf == 1 || iprf == -1;
    if (consistent) return;
    logBlock({io::formatf(rechargeLine1, {cid.cplnid(np), plancom.iplntyp(np)}),
              io::formatf(rechargeLine2, {plancom.cplnsrc(np), iprf}),
              "          are inconsistent. A recharge plan (type 8) requires",
              "          the Source ID be a Reservoir", "          Reconmend you revise the plan data"});
    stop();
}

// Reads plan np from its record (the unit at it); its river node is the
// last node of the location ID.
void readPlan(std::int32_t np, const io::Text<256>& filena, const IdIndex& nodes) {
    io::Text<24> name;
    io::Text<12> location;
    float eff = 0, sto1 = 0;
    need({cid.cplnid(np), name, location, plancom.pon(np), plancom.iplntyp(np), eff, plancom.iprf(np),
          plancom.ipfail(np), sto1, plancom.cplnsrc(np), plancom.iplnacc(np)},
         filena);

    cid.cplnid(np) = io::adjustl(cid.cplnid(np));
    plancom.cplnsrc(np) = io::adjustl(plancom.cplnsrc(np));
    names.plnnam(np) = name;
    setWords(sy1.plnam6, np, name.view());
    logLine(io::formatl({name}));

    const std::int32_t type = plancom.iplntyp(np);
    if (type < firstType || type > lastType) {
        logBlock({io::formatl({"  GetPln; Problem plan ID ", cid.cplnid(np), " has type ", type,
                               "; the types are 1 to 11"})});
        stop();
    }
    names.cplntyp2(np) = names.cplntyp(type);

    if (eff < 0) {
        need({plancom.peff.seq1(1, 12, np)}, filena);
    } else {
        for (std::int32_t m = 1; m <= 12; ++m) plancom.peff(m, np) = eff <= effNone ? eff : -1.0f;
    }

    // The initial storage is the plan's first supply, in cfs for the month
    // and for the day.
    plancom.pfail(np) = 0;
    const float storage = storesWater(type) ? sto1 : 0.0f;
    plancom.psto1(np) = storage;
    plancom.psto2(np) = storage;
    plancom.pcredm(1, np) = storesWater(type) ? storage / ind.factor / float(sy1.mthday(1)) : 0.0f;
    plancom.pcredd(1, np) = storesWater(type) ? storage / ind.factor : 0.0f;

    plancom.nplan = np;

    const std::int32_t is = nodes.last(location);
    if (is == 0) {
        bothBlock({"  GetPln; Problem. Station " + text(location.view()) + " of the Plan (*.pln) file not found"});
        stop();
    }
    plancom.ipsta(np) = is;
    if (locatedAtNode(type)) plancom.iplnod(is) = np;

    if (type == rechargeType) rechargeSource(np);
}

// Reads the plans of the open file.
void readPlans(const io::Text<256>& filena) {
    const IdIndex nodes(cid.cstaid, std::min(ind.numsta, maxsta));
    for (std::int32_t np = 1;; ++np) {
        if (!nextData(filena)) return;
        if (np > maxplan) {
            logBlock({"  GetPln; Problem number of plans exceeds the dimension of " + i5(maxplan),
                      "           Revise Tavile and Common."});
            stop();
        }
        readPlan(np, filena, nodes);
    }
}

// ---- the plan return file ---------------------------------------------------------------------

void returnFile() {
    io::Text<256>& filena = charx.filena;
    filena = ind.infile == 1 ? charx.filreg(slotPlanReturn) : io::Text<256>("-1");
    if (filena.blank() || nofile(filena)) return;

    bothLine(rule72());
    bothLine("  GetPln; Plan Return File (*.prf) ");
    io::writef(ind.nlog, wideLine, {"Plan Return Flow (*.prf) "});
    io::writef(ind.nlog, wideLine, {filena});
    logLine(io::formatl({"  GetPln; inP", nf}));
    putpath(maxfn, filena, charx.fpath1);
    if (!io::open(nf, filena.trimmed(), io::Open::old)) {
        logBlock({"  GetPln; Problem opening file: " + filena.str()});
        stop();
    }
    skipn(nf);
    logLine("  GetPln; Calling getRtnX for Plan Returns");
    std::int32_t iwarn = 0;
    getrtnx(ind.nlog, ind.nchk, iwarn, 7, maxrtnst, plancom.nrtnp.size(), nf, plancom.nplan, cid.cplnid,
            names.plnnam, plancom.numrtnp, plancom.nrtnp, plancom.pcttotp, plancom.idlytbp, plancom.irnstap,
            filena);
    // The table holds maxrtnst entries: a file with more would lose some.
    if (plancom.numrtnp >= maxrtnst && nextData(filena)) {
        logBlock({"  GetPln; Problem number of plan return entries exceeds the dimension of " + i5(maxrtnst),
                  "           Revise Tavile and Common."});
        stop();
    }
    io::close(nf);
}

}  // namespace

void getpln(std::int32_t n) {
    if (n < ind.numsta)
        throw std::invalid_argument("getpln: node tables of " + std::to_string(n) + " for " +
                                    std::to_string(ind.numsta) + " nodes");
    io::screen(" Subroutine GetPln");
    for (std::int32_t t = 1; t <= names.cplntyp.hi(); ++t)
        names.cplntyp(t) = t <= lastType ? typeNames[std::size_t(t - 1)] : std::string_view("NA");

    plancom.nplan = 0;
    for (std::int32_t np = 1; np <= maxplan; ++np) clearSlot(np);
    plancom.iplnod.fill(0);

    io::Text<256>& filena = charx.filena;
    filena = ind.infile == 1 ? charx.filreg(slotPlanData) : io::Text<256>("-1");
    const bool named = !filena.blank() && !nofile(filena);
    if (!named) {
        logLine(" GetPln; FYI no plan data provided");
    } else {
        putpath(maxfn, filena, charx.fpath1);
        // A file that cannot be opened holds no plans: the stop below.
        const bool opened = io::open(nf, filena.trimmed(), io::Open::old);
        logLine(rule72());
        logLine("  GetPln; Plan Data File (*.pln) ");
        logLine("    " + filena.str());
        if (opened) {
            skipn(nf);
            readPlans(filena);
        }
    }

    logLine(rule72());
    logLine(io::formatf(countLine, {plancom.nplan}));
    logLine("          Note Tavilent expects a free format for this file.");
    logLine("          Therefore be sure Names and IDs have no blanks");
    logLine("          or enclosed in double quotes (e.g. revise My Name");
    logLine("          to My_Name or \"My Name\").");

    if (named && plancom.nplan == 0) {
        logBlock({" GetPln; Problem provided a plan file but number of plans read = " + i5(plancom.nplan),
                  "         Reconmmend you check plan input or remove the file",
                  "         Note an inital plan storage is required on input"});
        stop();
    }
    if (io::isOpen(nf)) io::close(nf);

    // Every plan has a range in the return table, empty without a file.
    plancom.numrtnp = 0;
    plancom.nrtnp.fill(0);
    plancom.nrtnp(1) = 1;
    returnFile();
    cumulative(plancom.nrtnp, plancom.nplan);

    if (!addReturnNodes(plancom.irnstap, plancom.numrtnp)) {
        logBlock({" GetPln; Problem. Number of return stations = " + i5(ind.nstrnd) +
                      "         Exceeds the dimension = " + i5(maxrtnst),
                  " Reconmend you revise the common block size"});
        stop();
    }
}

}  // namespace tav
