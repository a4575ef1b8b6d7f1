#include "simulate/walk.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "input/rigsor.h"
#include "io/console.h"
#include "io/format.h"
#include "oprules/divcarl.h"
#include "oprules/rules.h"
#include "rights/divrig.h"
#include "rights/handler.h"
#include "frame/downstream.h"
#include "river/chekava.h"
#include "river/roundof.h"
#include "simulate/calldat.h"

namespace tav {

namespace {

// Passes of the walk in one step: at this count the step ends as it stands.
constexpr std::int32_t passCap = 1000;

// What the walk does with each rule type: the detail counter it hands the
// handler (0 none), whether the restart by amount tests the flow the
// handler moved, whether the type skips the amount check altogether, and
// whether it runs at most once in a step whatever the restarts.
struct RuleKind {
    std::int8_t call;
    bool amount;
    bool skip;
    bool once;
};

constexpr std::array<RuleKind, maxoprt + 1> kinds = {{
    {0, false, true, false},    //  0 no type
    {1, true, false, false},    //  1 reservoir to instream by river
    {2, true, false, false},    //  2 reservoir to diversion by river
    {2, true, false, false},    //  3 reservoir to diversion by carrier (the counter of type 2)
    {4, true, false, false},    //  4 reservoir to diversion by exchange
    {5, true, false, false},    //  5 reservoir to reservoir by exchange
    {6, false, true, false},    //  6 reservoir to reservoir by bookover
    {7, true, false, false},    //  7 reservoir to carrier by exchange
    {8, true, false, false},    //  8 out-of-priority bookover
    {9, true, false, false},    //  9 reservoir to river by target
    {0, false, true, false},    // 10 replacement reservoir: served after short diversions
    {11, false, false, false},  // 11 carrier
    {0, false, true, false},    // 12 reoperation: the walk's own restart
    {13, false, false, false},  // 13 instream by index flow
    {14, false, false, false},  // 14 carrier with diversion limit
    {0, false, false, false},   // 15 interruptible supply
    {16, false, false, false},  // 16 direct flow storage
    {17, false, false, false},  // 17 compact, main stem: its counter counts the basin's calls
    {18, false, false, false},  // 18 compact, tributary
    {0, false, false, false},   // 19 split channel
    {0, true, false, false},    // 20 recovery program
    {21, false, false, true},   // 21 wells with sprinklers
    {0, false, false, true},    // 22 soil moisture
    {0, false, true, false},    // 23 downstream call: placed by the walk
    {24, true, false, false},   // 24 direct flow exchange
    {25, true, false, false},   // 25 direct flow bypass
    {26, true, false, false},   // 26 various to a T&C or augmentation plan
    {27, true, false, false},   // 27 reuse plan to various, direct
    {28, true, false, false},   // 28 reuse plan to various, exchange
    {29, true, false, false},   // 29 reuse plan spill
    {30, false, false, false},  // 30 reservoir re-diversion
    {31, true, false, false},   // 31 carrier with reuse
    {32, true, false, false},   // 32 various with reuse, direct
    {33, true, false, false},   // 33 various with reuse, exchange
    {34, false, true, false},   // 34 reservoir to reservoir transfer
    {35, true, false, false},   // 35 import with reuse
    {36, false, false, false},  // 36 seasonal operation
    {37, false, false, false},  // 37 well augmentation to a plan
    {38, true, false, false},   // 38 out-of-priority diversion
    {39, true, false, false},   // 39 alternate point
    {40, false, false, false},  // 40 compact instream demand
    {41, false, false, false},  // 41 storage with special limits
    {42, false, false, false},  // 42 plan reset
    {43, false, false, false},  // 43 in-priority well depletion
    {44, false, false, false},  // 44 recharge well to a reservoir
    {45, false, false, false},  // 45 carrier with losses
}};

// Detail counters of the right handlers; the types that keep none share
// slot 0.  The replacement is handed the whole table.
constexpr std::size_t callNone = 0, callInstream = 101, callStorage = 102, callDiversion = 103, callWell = 106;

// A step's walk: where it is and what it has counted.
struct Walk {
    float fac;
    WalkRun& run;
    const HandlerTable& h;
    std::int32_t iw = 0;
    std::int32_t l1 = 0;
    std::int32_t l2 = 0;
    std::int32_t ishort = 0;
    float divact = 0;
    float chgsum = 0;
    std::int32_t nrepcal = 0;
    std::int32_t shown = 0;  // the pass count the progress line last showed
    bool idcdone = false;    // the downstream call is placed in this pass
    // The once-a-step rules (sprinklers, soil moisture) that have run in
    // this step, by rule.
    std::array<bool, maxopr + 1> ranOnce{};
    StepCounters ncallx{};
    bool rounded = false;     // avail is as the rounding before this right left it
    bool spent = false;       // the right just served is spent for the step
};

// A right's year switch: 1 on, a year above 1 on from that year, a negative
// year on up to and including it, 0 off.
bool yearOn(std::int32_t sw) {
    const std::int32_t y = ind.iyr;
    return sw == 1 || (sw > 1 && y >= sw) || (sw < 0 && y <= -sw);
}

bool ruleOn(std::int32_t k) { return opr2.ioprsw(k) != 0 && opr2.ioBeg(k) <= ind.iyr && ind.iyr <= opr2.ioEnd(k); }

io::Text<12> rightId(std::int32_t l1, std::int32_t l2) {
    switch (l1) {
    case rightInstream: return cid.crifid(l2);
    case rightReservoir: return cid.crrsid(l2);
    case rightDiversion: return cid.cridid(l2);
    case rightOperating: return cid.corid(l2);
    case rightWell: return welc.crigidw(l2);
    default: return {};
    }
}

io::Text<24> rightName(std::int32_t l1, std::int32_t l2) {
    switch (l1) {
    case rightInstream: return names.rifnam(l2);
    case rightReservoir: return names.rrsnam(l2);
    case rightDiversion: return names.rdvnam(l2);
    case rightOperating: return names.nameo(l2);
    case rightWell: return welc.namedw(l2);
    default: return {};
    }
}

float decree(std::int32_t l1, std::int32_t l2) {
    switch (l1) {
    case rightInstream: return ifr.dcrifr(l2);
    case rightReservoir: return rs1.dcrres(l2);
    case rightDiversion: return dv4.dcrdiv(l2);
    case rightWell: return welr.dcrdivw(l2);
    default: return 0;
    }
}

// ---- the reoperation report ---------------------------------------------------

bool reportOn() { return ind.ichk == 9 || ind.ichk == 109; }

void reportHead() {
    logBlock({io::formatl({"  Execut;  Reoperation Report for Ichk = ", ind.ichk}), "",
              std::string(84, ' ') + "   Change Value      Check Sum    Check Value",
              " Year Mon Day   l2 Reason       Opr Type Right ID     Right Name                Iter"
              "          af/mo          af/mo          af/mo",
              columnRule({{1, 5}, {1, 5}, {1, 3}, {1, 5}, {1, 13}, {1, 9}, {1, 13}, {1, 25}, {1, 6}, {3, 15}})});
}

void reportLine(const Walk& w, std::string_view reason, std::int32_t type, float change, float sum) {
    const std::int32_t m = ind.mon;
    logLine(io::formatf("(i5,1x,a4,i3,i5,1x,a12,1x,i8,1x,a12,1x,a24,1x,i5,3f15.4)",
                        {sy1.iyrmo(m), charx.xmonam(m), daycom.idy, w.l2, io::Text<12>(reason), type,
                         rightId(w.l1, w.l2), rightName(w.l1, w.l2), ind.iter + 1, change, sum,
                         dv2.reopchk * w.fac}));
}

// ---- restarts -------------------------------------------------------------------

// The walk starts again from the most senior right on the river the pass
// left.  A restart for an amount also clears the request of the
// reoperation rules.  Every restart forgets the flows the carriers with
// losses found to share: the river they were found on has changed.
void restart(Walk& w, bool amount) {
    w.iw = 0;
    ++ind.iter;
    if (amount) dv2.ireopr = 0;
    dv2.ireop = 0;
    w.idcdone = false;
    // One fill: a loop through the table would read numsta again after
    // every store.
    std::ranges::fill(stretch(callcom.icallo, 1, ind.numsta), -1);
    divcarlReset();
    w.chgsum = 0;
}

// The restart by amount: water moved by a rule (or a replacement) above the
// threshold, on its own or, with a negative switch, summed over the pass.
void amountCheck(Walk& w) {
    if (dv2.ireopx >= 0)
        w.chgsum = w.fac * w.divact;
    else
        w.chgsum += w.fac * w.divact;
    if (dv2.ireopx > 0) return;
    if (w.chgsum > dv2.reopchk * w.fac && ind.iter < passCap) {
        if (reportOn()) {
            // A rule, by its type; a diversion served by a replacement
            // reservoir, as the replacement rules' type.
            const std::int32_t type = w.l1 == rightOperating ? opr2.ityopr(w.l2) : 10;
            reportLine(w, "Opr Rule    ", 100 + type, w.fac * w.divact, w.chgsum);
        }
        restart(w, true);
    }
}

// The restart for a return or depletion that came back above the node of
// the right that made it.
void returnCheck(Walk& w) {
    if (dv2.ireopx > 0 || dv2.ireop != 1 || w.l1 == rightOperating || ind.iter >= passCap) return;
    if (ind.ichk == 9) {
        static constexpr std::array<std::string_view, 7> reasons = {
            "", "ISF Return  ", "Res Return  ", "Div Return  ", "", "", "Well Return "};
        const float q = dv2.reopret * w.fac;
        reportLine(w, w.l1 >= 1 && w.l1 <= 6 ? reasons[std::size_t(w.l1)] : "", w.l1, q, q);
    }
    restart(w, false);
}

// ---- serving a right ---------------------------------------------------------------

enum class Then { amountCheck, tail };

// Calls handler h for index l2 with the detail counter of slot counter and
// the walk's inputs in a, where it leaves its results.
void call(Walk& w, Handler h, std::int32_t l2, std::size_t counter, HandlerArgs& a) {
    a.fac = w.fac;
    a.ncallx = w.ncallx[counter];
    a.recovery = w.run.recovery;
    a.nrepcal = w.nrepcal;
    a.table = &w.h;
    h(w.iw, l2, a);
    w.ncallx[counter] = a.ncallx;
    w.run.recovery = a.recovery;
}

// Calls a diversion or well handler, telling it when avail is still as the
// rounding left it, so it can skip its own check of negative flow.
void callRounded(Walk& w, Handler h, std::int32_t l2, std::size_t counter, HandlerArgs& a) {
    sy2b.iround = w.rounded ? 1 : 0;
    call(w, h, l2, counter, a);
    sy2b.iround = 0;
}

// The downstream call of rule k before a right of type caller and
// administration number rank (-1 for the call's own rule).
void placeCall(Walk& w, std::int32_t k, std::int32_t caller, double rank) {
    w.idcdone = true;
    HandlerArgs a;
    a.caller = caller;
    a.rank = rank;
    call(w, w.h.downstreamCall, k, callNone, a);
}

// The downstream call, placed once a pass before the first right junior
// to it (a larger administration number is more junior).  The callers
// look the right's number up only when there is a call to place.
void downstreamCall(Walk& w, double rank) {
    if (dcallc.idcall == 0 || w.idcdone || !(dcallc.dcalnk < rank)) return;
    w.rounded = false;
    placeCall(w, dcallc.idcall, w.l1, rank);
}

[[noreturn]] void badType(std::int32_t t) {
    logBlock({"  Execut; Problem ", io::formatl({"          Operating right number = ", t}),
              io::formatl({"          It must be greater than 0 and less than ", maxoprt})});
    stopExecut();
}

// The first entry of the list at or after k not found spent in the step
// (ntorig + 1 past the last), halving the path to it.
std::int32_t nextLive(std::int32_t k) {
    while (sy2.nwrnxt(k) != k) {
        const std::int32_t up = sy2.nwrnxt(k);
        sy2.nwrnxt(k) = sy2.nwrnxt(up);
        k = up;
    }
    return k;
}

// The walk's records of the diversion rights (sy2.nwrdiv), worked from
// the rights' own tables as the step begins; an entry whose structure or
// node is not one of the network's gets none.
void layDiversions() {
    for (std::int32_t k = 1; k <= ind.ntorig; ++k) {
        Sy2::WalkDiv& r = sy2.nwrdiv(k);
        r.nd = 0;
        if (sy2.nwrord(1, k) != rightDiversion) continue;
        const std::int32_t l2 = sy2.nwrord(2, k);
        const std::int32_t nd = dv4.idivco(1, l2);
        if (nd < 1 || nd > ind.numdiv) continue;
        const std::int32_t iscd = dv1.idvsta(nd);
        if (iscd < 1 || iscd > ind.numsta) continue;
        r.on = yearOn(dv4.idvron(l2)) ? 1 : 0;
        r.l2 = l2;
        r.nd = nd;
        r.iuse = dv1.iusbeg(nd) + dv4.idivco(2, l2) - 1;
        r.iscd = iscd;
        r.ndns = sy2.ndnnod(iscd);
        divrigGates(r);
    }
}

// A right switched off this year: spent for the step.
Then off(Walk& w) {
    w.spent = true;
    return Then::tail;
}

Then serveRule(Walk& w) {
    const std::int32_t k = w.l2;
    if (!ruleOn(k)) return Then::tail;
    const std::int32_t t = opr2.ityopr(k);
    if (t < 1 || t > maxoprt) badType(t);
    switch (t) {
    case 10: return Then::tail;
    case 12:
        // A handler asked for the walk again: start over, whatever the
        // reoperation switch.
        if (dv2.ireopr == 1) {
            w.iw = 0;
            ++ind.iter;
            dv2.ireopr = 0;
            dv2.ireop = 0;
            // A new pass: the downstream call is placed again.
            w.idcdone = false;
            divcarlReset();
        }
        return Then::tail;
    case 23:
        if (dcallc.idcall > 0 && !w.idcdone) placeCall(w, k, rightOperating, -1.0);
        return Then::tail;
    default: break;
    }
    const RuleKind& kind = kinds[std::size_t(t)];
    if (kind.once) {
        if (w.ranOnce[std::size_t(k)]) return Then::amountCheck;
        w.ranOnce[std::size_t(k)] = true;
    }
    const Handler handler = t == 1 && ifr.ireach != 0 ? w.h.rule1Reach : w.h.rule[std::size_t(t)];
    HandlerArgs a;
    call(w, handler, k, std::size_t(kind.call), a);
    w.ishort = a.ishort;
    if (kind.amount) w.divact = a.divact;
    if (t == 17) {
        w.run.rgidx = k;
        w.run.rgres = a.result;
        w.run.rgnrg = a.ncallx;
    } else if (t == 18) {
        w.run.coidx = k;
        w.run.cores = a.result;
        w.run.conrg = a.ncallx;
    }
    return kind.skip ? Then::tail : Then::amountCheck;
}

Then serveDiversion(Walk& w) {
    const std::int32_t l2 = w.l2;
    const Sy2::WalkDiv& r = sy2.nwrdiv(w.iw);
    const bool on = r.nd != 0 ? r.on != 0 : yearOn(dv4.idvron(l2));
    if (checkingShortcuts() && on != yearOn(dv4.idvron(l2)))
        shortcutFault("walk: the year switch of diversion right " + std::to_string(l2) + " changed in the step");
    if (!on) return off(w);
    if (dcallc.idcall != 0) downstreamCall(w, right.rdvnk(l2));
    // The walk tests the replacement's water, not the right's.
    HandlerArgs a;
    callRounded(w, w.h.right[rightDiversion], l2, callDiversion, a);
    w.spent = a.spent != 0;
    w.ishort = a.ishort;
    if (repx.irepn <= 0 || w.ishort == 0) return Then::tail;
    // A short right may be served from the replacement reservoirs when its
    // structure is one they reach and the right is not junior to them all.
    if (repx.ireptyp(dv4.idivco(1, l2)) != 0 && right.rdvnk(l2) <= right.reprnkx) {
        HandlerArgs r;
        r.counters = &w.ncallx;
        call(w, w.h.replace, l2, callNone, r);
        w.divact = r.divact;
        ++w.nrepcal;
        ++w.run.reptot;
    }
    return Then::amountCheck;
}

Then serveWell(Walk& w) {
    const std::int32_t l2 = w.l2;
    if (!yearOn(welr.idvrsww(l2))) return off(w);
    if (dcallc.idcall != 0) downstreamCall(w, right.rdvnkw(l2));
    // The wells report no flow to the amount check.
    HandlerArgs a;
    callRounded(w, plancom.iplnwf == 1 ? w.h.wellPlan : w.h.right[rightWell], l2, callWell, a);
    w.spent = a.spent != 0;
    return Then::amountCheck;
}

Then serve(Walk& w) {
    const std::int32_t l2 = w.l2;
    switch (w.l1) {
    case rightInstream: {
        if (!yearOn(ifr.iifron(l2))) return off(w);
        if (dcallc.idcall != 0) downstreamCall(w, right.rifnk(l2));
        HandlerArgs a;
        call(w, ifr.ireach != 0 ? w.h.instreamReach : w.h.right[rightInstream], l2, callInstream, a);
        w.spent = a.spent != 0;
        return Then::tail;
    }
    case rightReservoir: {
        if (!yearOn(rs1.irsrsw(l2))) return off(w);
        if (dcallc.idcall != 0) downstreamCall(w, right.rresnk(l2));
        HandlerArgs a;
        call(w, w.h.right[rightReservoir], l2, callStorage, a);
        w.spent = a.spent != 0;
        return Then::tail;
    }
    case rightDiversion: return serveDiversion(w);
    case rightPower: {
        // No power right carries a year switch: the data sets give none.
        HandlerArgs a;
        call(w, w.h.right[rightPower], l2, callNone, a);
        w.spent = a.spent != 0;
        return Then::tail;
    }
    case rightOperating: return serveRule(w);
    case rightWell: return serveWell(w);
    default: return Then::tail;
    }
}

// ---- progress and traces ---------------------------------------------------------

void showPass(Walk& w) {
    w.shown = ind.iter;
    const std::int32_t m = ind.mon;
    if (ind.ioptio != 8)
        io::progress(io::formatf("(' Execut;  Year ',i5,' Month ',a4,' Day ',i5,' Iteration ',i5)",
                                 {sy1.iyrmo(m), charx.xmonam(m), daycom.idy, ind.iter}));
}

void traceRight(const Walk& w) {
    static constexpr std::array<std::string_view, 7> words = {
        "", "Instream Flow", "Reservoir", "Diversion", "", "Operating Rule", "Well"};
    const std::int32_t m = ind.mon;
    const io::Text<16> word(w.l1 >= 1 && w.l1 <= 6 ? words[std::size_t(w.l1)] : "");
    const std::string head = io::formatf("('+ Execut;  Year ',i5,' Month ',a4,' Day ',i5,' Iteration =',i5,"
                                         "' Type = ',a16,' ID = ',a12)",
                                         {sy1.iyrmo(m), charx.xmonam(m), daycom.idy, ind.iter, word,
                                          rightId(w.l1, w.l2)});
    if (w.l1 == rightOperating)
        logLine(head + io::formatf("(' Opr Type    = ',i5)", {opr2.ityopr(w.l2)}));
    else
        logLine(head + io::formatf("(' Decreed Amt =',f12.2)", {decree(w.l1, w.l2)}));
}

void traceIndex(const Walk& w) {
    logLine("Execut; iyr,mon,iw,iwx,l1,l2");
    logLine(io::formatl({"Execut;", ind.iyr, ind.mon, w.iw, ind.iter, w.l1, w.l2}));
}

}  // namespace

HandlerTable defaultHandlers() {
    HandlerTable t;
    rightHandlers(t);
    ruleHandlers(t);
    t.callReport = &calldat;
    return t;
}

std::int32_t walkRights(float fac, WalkRun& run, const HandlerTable& h) {
    // avail is taken as changed when the walk starts and once it is over,
    // or stopped; the tables of least flow serve the walk alone.
    struct Changed {
        Changed() {
            sy2b.iavchg = 1;
            leastTables(true);
        }
        ~Changed() {
            sy2b.iavchg = 1;
            leastTables(false);
            sy2.nwrdon = 0;
        }
        Changed(const Changed&) = delete;
        Changed& operator=(const Changed&) = delete;
    } changed;
    Walk w{fac, run, h};
    layDiversions();
    sy2.nwrdon = 1;
    // Rights found spent are passed over for the rest of the step while
    // nothing else can raise what they may take and nothing is written
    // for each right: no operating rule (none can then raise a demand or
    // switch a structure on within the step), no downstream call, no call
    // report, no detail or trace output.
    const bool passSpent =
        ind.numopr == 0 && dcallc.idcall == 0 && ind.icall == 0 && ind.ichk == 0 && ind.iopout >= 0;
    // Diversion rights whose call would change nothing (divrigIdle) are
    // passed over in such a walk too, when no replacement serves them.
    const bool passIdle = passSpent && repx.irepn <= 0;
    if (passSpent) {
        for (std::int32_t k = 1; k <= ind.ntorig; ++k) sy2.nwrspn(k) = 0;
        for (std::int32_t k = 1; k <= ind.ntorig + 1; ++k) sy2.nwrnxt(k) = k;
    }
    ind.iter = 1;
    dv2.ireopr = 0;
    // The shared flows of the carriers with losses are found anew each step.
    divcarlReset();
    run.rgidx = run.coidx = 0;
    run.rgres = run.cores = 0;
    run.rgnrg = run.conrg = 0;
    if (reportOn()) reportHead();

    // An empty list walks nothing.
    while (w.iw < ind.ntorig) {
        ++w.iw;
        ++run.visits;
        if (ind.iter != w.shown) showPass(w);
        dv2.reopret = 0;
        w.divact = 0;
        dv2.ireop = 0;
        w.ishort = 0;  // each right reports its own shortage to the call report
        w.l1 = sy2.nwrord(1, w.iw);
        w.l2 = sy2.nwrord(2, w.iw);
        if (ind.ichk == 4) traceRight(w);
        // Rounding avail that has not changed since it was last rounded
        // would change nothing.
        if (sy2b.iavchg != 0) {
            std::int32_t iok = 0;
            roundof(sy2b.avail, ind.numsta, 2, 1, iok);
            sy2b.iavchg = 0;
        } else if (checkingShortcuts()) {
            if (firstBelow(sy2b.avail, ind.numsta, 0.0f) != 0) shortcutFault("rounding: avail changed unmarked");
        }
        w.rounded = true;
        if (ind.ichk == 4) traceIndex(w);

        const std::int32_t spent = passSpent ? sy2.nwrspn(w.iw) : 0;
        const bool idle = spent == 0 && passIdle && w.l1 == rightDiversion && divrigIdle(w.iw);
        Then then;
        bool jump = false;
        if (spent != 0 && !checkingShortcuts()) {
            then = spent == 2 ? Then::amountCheck : Then::tail;
            jump = true;
        } else if (idle && !checkingShortcuts()) {
            divrigIdleCall(w.iw);
            w.ishort = 1;  // short by the river downstream
            then = Then::tail;
        } else {
            w.spent = false;
            std::int32_t* const called = idle ? &callcom.icallo(sy2.nwrdiv(w.iw).iscd) : nullptr;
            const std::int32_t before = called != nullptr ? *called : 0;
            then = serve(w);
            if (called != nullptr) {
                // The checking build serves it all the same: it must have
                // changed nothing but the call location, as the idle call
                // leaves it.
                const std::int32_t after = *called;
                *called = before;
                divrigIdleCall(w.iw);
                if (w.spent || w.ishort != 1 || dv2.ireop != 0 || sy2b.iavchg != 0 || then != Then::tail ||
                    *called != after)
                    shortcutFault("walk: diversion right " + std::to_string(w.l2) + " found idle was not");
            }
            if (spent != 0) {
                // The checking build serves it all the same: it must be
                // spent again, having changed nothing.
                if (!w.spent || w.divact != 0 || w.ishort != 0 || dv2.ireop != 0 || sy2b.iavchg != 0 ||
                    (then == Then::amountCheck) != (spent == 2))
                    shortcutFault("walk: a right passed over as spent was not (type " + std::to_string(w.l1) +
                                  ", index " + std::to_string(w.l2) + ")");
            } else if (passSpent && w.spent) {
                sy2.nwrspn(w.iw) = then == Then::amountCheck ? 2 : 1;
                sy2.nwrnxt(w.iw) = w.iw + 1;
            }
        }
        w.rounded = false;
        if (then == Then::amountCheck) amountCheck(w);

        if (ind.iter >= passCap) {
            logLine(io::formatl({"  Execut; warninig reoperation limit of ", passCap,
                                 " Exceeded. Moving to next time step"}));
            logLine(io::formatl({"  Execut; ireopx, ireop", dv2.ireopx, dv2.ireop}));
            break;
        }
        returnCheck(w);
        if (ind.icall > 0 && h.callReport != nullptr) h.callReport(1, w.l1, w.l2, run.callRows, w.ishort, fac);
        // The spent rights after this one, up to the next one that is not:
        // their visits would round nothing more (this one rounded), clear
        // what is clear and serve no one.
        if (jump && w.iw > 0) {
            const std::int32_t next = nextLive(w.iw + 1);
            run.visits += next - 1 - w.iw;
            w.iw = next - 1;
        }
    }
    // The step's count joins the run's maximum when the walk is over, so a
    // step stopped at the cap counts with all its passes.
    if (ind.iter >= run.maxit) {
        run.maxit = ind.iter;
        run.maxitYear = sy1.iyrmo(ind.mon);
        run.maxitMon = ind.mon;
        run.maxitDay = daycom.idy;
    }
    run.iw = w.iw;
    return ind.iter;
}

}  // namespace tav
