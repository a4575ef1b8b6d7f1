#include "simulate/walk.h"

#include <array>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "input/oprtbl.h"
#include "io/console.h"
#include "io/format.h"
#include "io/stop.h"
#include "rights/divrig.h"
#include "rights/handler.h"
#include "rights/ifrrig.h"
#include "rights/powrig.h"
#include "rights/resrg1.h"
#include "rights/welrig2.h"
#include "simulate/calldat.h"
#include "river/roundof.h"

namespace tav {

namespace {

// Passes of the walk in one step: at this count the step ends as it stands.
constexpr std::int32_t passCap = 1000;

// Right types of the priority list.
enum : std::int32_t { instream = 1, storage = 2, diversion = 3, power = 4, rule = 5, well = 6 };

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
    {0, false, false, false},   // 17 compact, main stem
    {0, false, false, false},   // 18 compact, tributary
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

// Detail counters of the right handlers and of the replacement.
constexpr std::size_t callReplace = 1, callInstream = 101, callStorage = 102, callDiversion = 103, callWell = 106;


// A step's walk: where it is and what it has counted.
struct Walk {
    float fac;
    WalkRun& run;
    WalkHandlers& h;
    std::int32_t iw = 0;
    std::int32_t l1 = 0;
    std::int32_t l2 = 0;
    std::int32_t ishort = 0;
    float divact = 0;
    float chgsum = 0;
    std::int32_t nrepcal = 0;
    std::int32_t shown = 0;  // the pass count the progress line last showed
    bool idcdone = false;    // the downstream call is placed in this pass
    bool sprinklerDone = false;
    bool soilDone = false;
    std::array<std::int32_t, 201> ncallx{};
    std::int32_t noCall = 0;  // the counter of the types that keep none
    bool rounded = false;     // avail is as the rounding before this right left it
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
    case instream: return cid.crifid(l2);
    case storage: return cid.crrsid(l2);
    case diversion: return cid.cridid(l2);
    case rule: return cid.corid(l2);
    case well: return welc.crigidw(l2);
    default: return {};
    }
}

io::Text<24> rightName(std::int32_t l1, std::int32_t l2) {
    switch (l1) {
    case instream: return names.rifnam(l2);
    case storage: return names.rrsnam(l2);
    case diversion: return names.rdvnam(l2);
    case rule: return names.nameo(l2);
    case well: return welc.namedw(l2);
    default: return {};
    }
}

float decree(std::int32_t l1, std::int32_t l2) {
    switch (l1) {
    case instream: return ifr.dcrifr(l2);
    case storage: return rs1.dcrres(l2);
    case diversion: return dv4.dcrdiv(l2);
    case well: return welr.dcrdivw(l2);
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
// reoperation rules and the monthly limits of the carriers with losses.
void restart(Walk& w, bool amount) {
    w.iw = 0;
    ++ind.iter;
    if (amount) dv2.ireopr = 0;
    dv2.ireop = 0;
    w.idcdone = false;
    for (std::int32_t i = 1; i <= ind.numsta; ++i) callcom.icallo(i) = -1;
    if (amount)
        for (std::int32_t k = 1; k <= ind.numopr; ++k)
            if (opr2.ityopr(k) == 45)
                for (std::int32_t m = 1; m <= 12; ++m) opr1.oprmax(k, m) = -1;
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
            const std::int32_t type = w.l1 == rule ? opr2.ityopr(w.l2) : 10;
            reportLine(w, "Opr Rule    ", 100 + type, w.fac * w.divact, w.chgsum);
        }
        restart(w, true);
    }
}

// The restart for a return or depletion that came back above the node of
// the right that made it.
void returnCheck(Walk& w) {
    if (dv2.ireopx > 0 || dv2.ireop != 1 || w.l1 == rule || ind.iter >= passCap) return;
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

// The downstream call, placed once a pass before the first right junior
// to it (a larger administration number is more junior).
void downstreamCall(Walk& w, double rank) {
    if (dcallc.idcall == 0 || w.idcdone || !(dcallc.dcalnk < rank)) return;
    w.idcdone = true;
    w.rounded = false;
    w.h.ifrdown(w.iw, dcallc.idcall, w.l1, w.fac, w.l1, rank);
}

// Calls a diversion or well handler, telling it when avail is still as the
// rounding left it, so it can skip its own check of negative flow.
template <class Call>
void callHandler(const Walk& w, Call&& call) {
    sy2b.iround = w.rounded ? 1 : 0;
    call();
    sy2b.iround = 0;
}

[[noreturn]] void badType(std::int32_t t) {
    logBlock({"  Execut; Problem ", io::formatl({"          Operating right number = ", t}),
              io::formatl({"          It must be greater than 0 and less than ", maxoprt})});
    stopExecut();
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
        }
        return Then::tail;
    case 23:
        if (dcallc.idcall > 0 && !w.idcdone) {
            w.idcdone = true;
            w.h.ifrdown(w.iw, k, rule, w.fac, rule, -1.0);
        }
        return Then::tail;
    default: break;
    }
    const RuleKind& kind = kinds[std::size_t(t)];
    if (kind.once) {
        bool& done = t == 21 ? w.sprinklerDone : w.soilDone;
        if (done) return Then::amountCheck;
        done = true;
    }
    RuleArgs a;
    a.fac = w.fac;
    a.ncallx = kind.call != 0 ? &w.ncallx[std::size_t(kind.call)] : &w.noCall;
    a.recovery = &w.run.recovery;
    const RuleHandler handler = t == 1 && ifr.ireach != 0 ? w.h.powres2 : w.h.rule[std::size_t(t)];
    handler(w.iw, k, a);
    w.ishort = a.ishort;
    if (kind.amount) w.divact = a.divact;
    if (t == 17) {
        w.run.rgidx = k;
        w.run.rgres = a.result;
    } else if (t == 18) {
        w.run.coidx = k;
        w.run.cores = a.result;
    }
    return kind.skip ? Then::tail : Then::amountCheck;
}

Then serveDiversion(Walk& w) {
    const std::int32_t l2 = w.l2;
    if (!yearOn(dv4.idvron(l2))) return Then::tail;
    downstreamCall(w, right.rdvnk(l2));
    float diverted = 0;  // the walk tests the replacement's water, not the right's
    callHandler(w, [&] { w.h.divrig(w.iw, l2, w.ishort, diverted, w.ncallx[callDiversion]); });
    if (repx.irepn <= 0 || w.ishort == 0) return Then::tail;
    // A short right may be served from the replacement reservoirs when its
    // structure is one they reach and the right is not junior to them all.
    if (repx.ireptyp(dv4.idivco(1, l2)) != 0 && right.rdvnk(l2) <= right.reprnkx) {
        w.h.replace(w.iw, l2, w.nrepcal, w.divact, w.ncallx[callReplace]);
        ++w.nrepcal;
        ++w.run.reptot;
    }
    return Then::amountCheck;
}

Then serveWell(Walk& w) {
    const std::int32_t l2 = w.l2;
    if (!yearOn(welr.idvrsww(l2))) return Then::tail;
    downstreamCall(w, right.rdvnkw(l2));
    float retx = 0, pumped = 0;  // results the walk does not read
    callHandler(w, [&] {
        (plancom.iplnwf == 1 ? w.h.welrigp : w.h.welrig2)(w.iw, l2, 0, retx, pumped, w.ncallx[callWell]);
    });
    return Then::amountCheck;
}

Then serve(Walk& w) {
    const std::int32_t l2 = w.l2;
    switch (w.l1) {
    case instream:
        if (!yearOn(ifr.iifron(l2))) return Then::tail;
        downstreamCall(w, right.rifnk(l2));
        (ifr.ireach != 0 ? w.h.ifrrig2 : w.h.ifrrig)(w.iw, l2, w.ncallx[callInstream]);
        return Then::tail;
    case storage:
        if (!yearOn(rs1.irsrsw(l2))) return Then::tail;
        downstreamCall(w, right.rresnk(l2));
        w.h.resrg1(w.iw, l2, w.ncallx[callStorage]);
        return Then::tail;
    case diversion: return serveDiversion(w);
    case power:
        // No power right carries a year switch: the data sets give none.
        w.h.powrig(w.iw, l2);
        return Then::tail;
    case rule: return serveRule(w);
    case well: return serveWell(w);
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
    if (w.l1 == rule)
        logLine(head + io::formatf("(' Opr Type    = ',i5)", {opr2.ityopr(w.l2)}));
    else
        logLine(head + io::formatf("(' Decreed Amt =',f12.2)", {decree(w.l1, w.l2)}));
}

void traceIndex(const Walk& w) {
    logLine("Execut; iyr,mon,iw,iwx,l1,l2");
    logLine(io::formatl({"Execut;", ind.iyr, ind.mon, w.iw, ind.iter, w.l1, w.l2}));
}

// ---- handlers the program does not have yet ----------------------------------------

[[noreturn]] void notAvailable(std::string_view what, std::string_view line) {
    logBlock({"  Execut; Problem " + std::string(what), "          " + std::string(line)});
    stopExecut();
}

void welrigpNotBuilt(std::int32_t, std::int32_t l2, std::int32_t, float&, float&, std::int32_t&) {
    notAvailable("well right " + welc.crigidw(l2).str() + " with a plan-well file",
                 "wells with plan obligations cannot be operated yet");
}

void replaceNotBuilt(std::int32_t, std::int32_t l2, std::int32_t&, float&, std::int32_t&) {
    notAvailable("diversion right " + cid.cridid(l2).str() + " is short and replaceable",
                 "replacement reservoirs (type 10) cannot be operated yet");
}

void ifrdownNotBuilt(std::int32_t, std::int32_t k, std::int32_t, float, std::int32_t, double) {
    notAvailable("operating rule " + cid.corid(k).str() + " places a downstream call (type 23)",
                 "the downstream call cannot be placed yet");
}

}  // namespace

void stopExecut() {
    bothBlock({"  Execut; Stopped in Execut"});
    io::stop(1);
}

void ruleNotBuilt(std::int32_t iw, std::int32_t l2, RuleArgs& a) {
    (void)iw;
    (void)a;
    const std::int32_t t = opr2.ityopr(l2);
    const io::Text<30> name = ruleTypeName(t);
    std::string type = "is of type " + std::to_string(t);
    if (!name.blank()) type += " (" + name.str() + ")";
    notAvailable("operating rule " + cid.corid(l2).str() + " (" + names.nameo(l2).str() + ")",
                 type + ", which cannot be operated yet");
}

WalkHandlers::WalkHandlers()
    : ifrrig(&tav::ifrrig),
      ifrrig2(&tav::ifrrig2),
      resrg1(&tav::resrg1),
      divrig(&tav::divrig),
      powrig(&tav::powrig),
      welrig2(&tav::welrig2),
      welrigp(&welrigpNotBuilt),
      replace(&replaceNotBuilt),
      ifrdown(&ifrdownNotBuilt),
      calldat(&tav::calldat),
      powres2(&ruleNotBuilt) {
    rule.fill(&ruleNotBuilt);
}

std::int32_t walkRights(float fac, WalkRun& run) {
    Walk w{fac, run, walkHandlers};
    ind.iter = 1;
    dv2.ireopr = 0;
    run.rgidx = run.coidx = 0;
    run.rgres = run.cores = 0;
    if (reportOn()) reportHead();

    // An empty list walks nothing.
    while (w.iw < ind.ntorig) {
        ++w.iw;
        if (ind.iter != w.shown) showPass(w);
        dv2.reopret = 0;
        w.divact = 0;
        dv2.ireop = 0;
        w.ishort = 0;  // each right reports its own shortage to the call report
        w.l1 = sy2.nwrord(1, w.iw);
        w.l2 = sy2.nwrord(2, w.iw);
        if (ind.ichk == 4) traceRight(w);
        std::int32_t iok = 0;
        roundof(sy2b.avail, ind.numsta, 2, 1, iok);
        w.rounded = true;
        if (ind.ichk == 4) traceIndex(w);

        const Then then = serve(w);
        w.rounded = false;
        if (then == Then::amountCheck) amountCheck(w);

        if (ind.iter >= passCap) {
            logLine(io::formatl({"  Execut; warninig reoperation limit of ", passCap,
                                 " Exceeded. Moving to next time step"}));
            logLine(io::formatl({"  Execut; ireopx, ireop", dv2.ireopx, dv2.ireop}));
            break;
        }
        returnCheck(w);
        if (ind.icall > 0 && w.h.calldat != nullptr) w.h.calldat(1, w.l1, w.l2, run.callRows, w.ishort, fac);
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
