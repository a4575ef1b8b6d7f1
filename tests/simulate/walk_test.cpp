// The walk over the priority list on fake handlers: which handler serves
// which entry, the year switches, the downstream call, the replacement of
// a short diversion, the restarts by amount, by return flow and by the
// reoperation rule, their cap, the stops and the reoperation report.
#include "simulate/walk.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/downstream.h"
#include "frame/messages.h"
#include "oprules/rules.h"
#include "rights/rights_fixture.h"

namespace tav {
namespace {

// What a fake handler does to the model when it is called.
struct Effect {
    std::int32_t ishort = 0;
    float divact = 0;       // the flow it reports moving, cfs
    std::int32_t ireop = 0;  // its return came back above its node
    float reopret = 0;
    bool ireopr = false;     // asks the reoperation rule for a restart
    float result = 0;
    bool spent = false;      // reports the right spent for the step
};

// The fakes write what they saw here: one word per call ("D1": diversion
// right 1, "O2": rule 2, "C": the downstream call, "X1": the replacement
// of diversion right 1), a "/" between passes.
std::string seen;
std::int32_t seenPass = 1;
// What each call does, by right type (5 rules, 7 the replacement) and index.
std::function<Effect(std::int32_t l1, std::int32_t l2)> act;
// The last values the fakes were given.
std::vector<std::string> args;

void note(const std::string& word) {
    if (ind.iter != seenPass) {
        seen += "/ ";
        seenPass = ind.iter;
    }
    seen += word + " ";
}

Effect apply(std::int32_t l1, std::int32_t l2) {
    const Effect e = act ? act(l1, l2) : Effect{};
    dv2.ireop = e.ireop;
    dv2.reopret = e.reopret;
    if (e.ireopr) dv2.ireopr = 1;
    return e;
}

void fakeIfrrig(std::int32_t, std::int32_t l2, HandlerArgs& a) {
    note("I" + std::to_string(l2));
    args.push_back("ifrrig " + std::to_string(++a.ncallx));
    a.spent = apply(1, l2).spent;
}
void fakeIfrrig2(std::int32_t, std::int32_t l2, HandlerArgs& a) {
    note("I" + std::to_string(l2) + "r");
    ++a.ncallx;
    apply(1, l2);
}
void fakeResrg1(std::int32_t, std::int32_t l2, HandlerArgs& a) {
    note("R" + std::to_string(l2));
    args.push_back("resrg1 " + std::to_string(++a.ncallx));
    a.spent = apply(2, l2).spent;
}
void fakeDivrig(std::int32_t, std::int32_t l2, HandlerArgs& a) {
    note("D" + std::to_string(l2));
    args.push_back("divrig " + std::to_string(++a.ncallx));
    const Effect e = apply(3, l2);
    a.ishort = e.ishort;
    a.divact = e.divact;
    a.spent = e.spent;
}
void fakePowrig(std::int32_t, std::int32_t l2, HandlerArgs&) { note("P" + std::to_string(l2)); }
void fakeWelrig2(std::int32_t, std::int32_t l2, HandlerArgs& a) {
    note("W" + std::to_string(l2));
    args.push_back("welrig2 " + std::to_string(a.sprinklerOnly) + " " + std::to_string(++a.ncallx));
    const Effect e = apply(6, l2);
    a.result = 1;
    a.divact = e.divact;
    a.spent = e.spent;
}
void fakeWelrigp(std::int32_t, std::int32_t l2, HandlerArgs&) {
    note("W" + std::to_string(l2) + "p");
    apply(6, l2);
}
void fakeReplace(std::int32_t, std::int32_t l2, HandlerArgs& a) {
    note("X" + std::to_string(l2));
    // The walk's counters of the step: the replacement keeps its own in
    // slot 10.
    args.push_back("replace " + std::to_string(a.nrepcal) + " " + std::to_string(++(*a.counters)[10]));
    a.divact = apply(7, l2).divact;
}
void fakeIfrdown(std::int32_t iw, std::int32_t k, HandlerArgs& a) {
    note("C");
    args.push_back("ifrdown " + std::to_string(iw) + " " + std::to_string(k) + " " + std::to_string(a.caller) + " " +
                   std::to_string(a.rank) + " " + std::to_string(a.fac));
}
void fakeCalldat(std::int32_t kind, std::int32_t l1, std::int32_t l2, std::int32_t& nrow, std::int32_t ishort,
                 float) {
    args.push_back("calldat " + std::to_string(kind) + " " + std::to_string(l1) + " " + std::to_string(l2) + " " +
                   std::to_string(++nrow) + " " + std::to_string(ishort));
}
void fakeRule(std::int32_t, std::int32_t l2, HandlerArgs& a) {
    note("O" + std::to_string(l2));
    args.push_back("rule " + std::to_string(opr2.ityopr(l2)) + " " + std::to_string(++a.ncallx));
    const Effect e = apply(5, l2);
    a.ishort = e.ishort;
    a.divact = e.divact;
    a.result = e.result;
    ++a.recovery;
}
void fakeRule1Reach(std::int32_t, std::int32_t l2, HandlerArgs& a) {
    note("O" + std::to_string(l2) + "r");
    a.divact = apply(5, l2).divact;
}

// A table of fakes only.
HandlerTable fakes() {
    HandlerTable h;
    h.right[rightInstream] = &fakeIfrrig;
    h.right[rightReservoir] = &fakeResrg1;
    h.right[rightDiversion] = &fakeDivrig;
    h.right[rightPower] = &fakePowrig;
    h.right[rightWell] = &fakeWelrig2;
    h.instreamReach = &fakeIfrrig2;
    h.wellPlan = &fakeWelrigp;
    h.replace = &fakeReplace;
    h.downstreamCall = &fakeIfrdown;
    h.callReport = &fakeCalldat;
    h.rule.fill(&fakeRule);
    h.rule1Reach = &fakeRule1Reach;
    return h;
}

class Walk : public RightsTest {
protected:
    Walk() { next(); }

    // A fresh model, January of 2000 in a monthly run, three nodes.
    void next() {
        rebuild();
        b.network({{"A", "B"}, {"B", "C"}, {"C", ""}});
        b.month(1, 1);
        ind.iyr = 2000;
        daycom.idy = 1;
        ind.ioptio = 2;
        dv2.reopchk = 0.01f;
        dv2.ireopx = 0;
        clear();
        act = nullptr;
        run = WalkRun{};
        h = fakes();
    }
    static void clear() {
        seen.clear();
        seenPass = 1;
        args.clear();
    }

    // Entries of the priority list, in the order made; each returns its
    // index within its type.  rank is the administration number.
    static std::int32_t instreamRight(std::int32_t sw = 1, double rank = 1) {
        const std::int32_t l = ++ind.numfrr;
        ifr.iifron(l) = sw;
        right.rifnk(l) = rank;
        cid.crifid(l) = "ISF" + std::to_string(l);
        listed(++ind.ntorig, 1, l);
        return l;
    }
    static std::int32_t storageRight(std::int32_t sw = 1, double rank = 1) {
        const std::int32_t l = ++ind.numrsr;
        rs1.irsrsw(l) = sw;
        right.rresnk(l) = rank;
        cid.crrsid(l) = "RES" + std::to_string(l);
        listed(++ind.ntorig, 2, l);
        return l;
    }
    static std::int32_t diversionRight(std::int32_t sw = 1, double rank = 1, std::int32_t nd = 1) {
        const std::int32_t l = ++ind.numdvr;
        dv4.idvron(l) = sw;
        dv4.idivco(1, l) = nd;
        tav::right.rdvnk(l) = rank;
        cid.cridid(l) = "DIV" + std::to_string(l);
        names.rdvnam(l) = "Ditch right " + std::to_string(l);
        listed(++ind.ntorig, 3, l);
        return l;
    }
    static std::int32_t powerRight() {
        listed(++ind.ntorig, 4, 1);
        return 1;
    }
    static std::int32_t wellRight(std::int32_t sw = 1, double rank = 1) {
        const std::int32_t l = ++welr.numdvrw;
        welr.idvrsww(l) = sw;
        right.rdvnkw(l) = rank;
        welc.crigidw(l) = "WEL" + std::to_string(l);
        listed(++ind.ntorig, 6, l);
        return l;
    }
    static std::int32_t ruleOf(std::int32_t type, std::int32_t sw = 1) {
        const std::int32_t k = ++ind.numopr;
        opr2.ityopr(k) = type;
        opr2.ioprsw(k) = sw;
        cid.corid(k) = "OPR" + std::to_string(k);
        names.nameo(k) = "Rule " + std::to_string(k);
        listed(++ind.ntorig, 5, k);
        return k;
    }

    // A diversion's return comes back above it in the first pass only:
    // the walk starts again once.
    static void divertReturnsAboveOnce() {
        act = [](std::int32_t l1, std::int32_t) {
            Effect e;
            if (l1 == 3 && ind.iter == 1) e.ireop = 1;
            return e;
        };
    }

    // One walk of the step; returns its pass count.
    std::int32_t walk(float f = fac) { return walkRights(f, run, h); }
    // The walk, expected to stop the run with code 1.
    bool stops(float f = fac) {
        return stopCode([&] { walkRights(f, run, h); }) == 1;
    }

    WalkRun run;
    HandlerTable h;  // what the walk calls
};

// ---- what serves each entry ------------------------------------------------------

TEST_F(Walk, AnEmptyListWalksNothing) {
    // Position 1 holds a diversion right that is not on the list.
    diversionRight();
    ind.ntorig = 0;
    EXPECT_EQ(walk(), 1);
    EXPECT_EQ(seen, "");
    EXPECT_EQ(run.iw, 0);
    EXPECT_EQ(ind.iter, 1);
}

TEST_F(Walk, EachEntryGoesToTheHandlerOfItsTypeInListOrder) {
    struct Case {
        const char* what;
        std::int32_t ireach, iplnwf;
        const char* seen;
    };
    const Case cases[] = {
        {"points and wells alone", 0, 0, "I1 R1 D1 P1 W1 O1 "},
        {"instream reaches", 1, 0, "I1r R1 D1 P1 W1 O1r "},
        {"a plan-well file read", 0, 1, "I1 R1 D1 P1 W1p O1 "},
    };
    for (const Case& c : cases) {
        next();
        ifr.ireach = c.ireach;
        plancom.iplnwf = c.iplnwf;
        instreamRight();
        storageRight();
        diversionRight();
        powerRight();
        wellRight();
        ruleOf(1);
        EXPECT_EQ(walk(), 1) << c.what;
        EXPECT_EQ(seen, c.seen) << c.what;
        EXPECT_EQ(run.iw, 6) << c.what;
    }
}

TEST_F(Walk, DetailCountersGoOnThroughRestartsAndStartAgainEachStep) {
    // Types 2 and 3 share a counter; the well handler gets 0 as its switch.
    const std::int32_t k1 = ruleOf(2);
    ruleOf(3);
    ruleOf(2);
    diversionRight();
    wellRight();
    act = [&](std::int32_t l1, std::int32_t l2) {
        Effect e;
        if (l1 == 5 && l2 == k1 && ind.iter == 1) e.divact = 1;
        return e;
    };
    EXPECT_EQ(walk(), 2);
    EXPECT_EQ(seen, "O1 / O1 O2 O3 D1 W1 ");
    EXPECT_EQ(args, (std::vector<std::string>{"rule 2 1", "rule 2 2", "rule 3 3", "rule 2 4", "divrig 1",
                                              "welrig2 0 1"}));
    EXPECT_EQ(run.recovery, 4);  // the recovery switch is the run's, handed to every rule
    clear();
    act = nullptr;
    walk();
    EXPECT_EQ(args[0], "rule 2 1");
}

// ---- year switches ------------------------------------------------------------------

TEST_F(Walk, ARightTakesPartInTheYearsItsSwitchGives) {
    struct Case {
        std::int32_t sw, iyr;
        bool on;
    };
    const Case cases[] = {
        {0, 2000, false},     {1, 2000, true},      {1990, 1989, false}, {1990, 1990, true},
        {1990, 2000, true},   {-1990, 1990, true},  {-1990, 1989, true}, {-1990, 1991, false},
    };
    for (const Case& c : cases) {
        next();
        ind.iyr = c.iyr;
        instreamRight(c.sw);
        storageRight(c.sw);
        diversionRight(c.sw);
        wellRight(c.sw);
        walk();
        EXPECT_EQ(seen, c.on ? "I1 R1 D1 W1 " : "") << c.sw << " in " << c.iyr;
    }
}

TEST_F(Walk, ARuleTakesPartWhenSwitchedOnWithinItsYears) {
    struct Case {
        std::int32_t sw, beg, end;
        bool on;
    };
    const Case cases[] = {
        {1, 0, 9999, true},    {0, 0, 9999, false},     {-1, 0, 9999, true},   {2005, 0, 9999, true},
        {1, 2000, 2000, true}, {1, 2001, 9999, false},  {1, 1990, 1999, false},
    };
    for (const Case& c : cases) {
        next();
        const std::int32_t k = ruleOf(24, c.sw);
        opr2.ioBeg(k) = c.beg;
        opr2.ioEnd(k) = c.end;
        walk();
        EXPECT_EQ(seen, c.on ? "O1 " : "") << c.sw << " " << c.beg << ".." << c.end;
    }
}

// ---- restarts by amount ---------------------------------------------------------------

TEST_F(Walk, ARuleThatMovesMoreThanTheThresholdStartsTheWalkAgain) {
    // reopchk for ireopx -10: 10 af over a 31-day month, 10 x 43560 / 24 /
    // 3600 / 31 = 0.16263 cfs; 0.1 cfs over January is 6.14885 af, two of
    // them 12.2977 af, above 0.16263 x 61.4885 = 10.0001 af.
    const float minus10 = 10.0f * 43560 / 24 / 3600 / 31;
    struct Case {
        const char* what;
        std::int32_t ireopx;
        float reopchk, fac;
        std::int32_t type;              // of the three rules
        std::vector<float> moves;       // of the rules, in the first pass
        const char* seen;
    };
    const Case cases[] = {
        {"0.005 cfs in a month", 0, 0.01f, fac, 24, {0.005f}, "O1 D1 "},
        {"0.02 cfs in a month", 0, 0.01f, fac, 24, {0.02f}, "O1 / O1 D1 "},
        {"0.002 cfs in a day", 0, 0.001f, 1.9835f, 24, {0.002f}, "O1 / O1 D1 "},
        {"0.0009 cfs in a day", 0, 0.001f, 1.9835f, 24, {0.0009f}, "O1 D1 "},
        {"moves of one pass do not add up with ireopx 0", 0, 0.01f, fac, 24, {0.006f, 0.006f, 0.006f},
         "O1 O2 O3 D1 "},
        {"they do with ireopx -10: the second restarts", -10, minus10, fac, 24, {0.1f, 0.1f, 0.1f},
         "O1 O2 / O1 O2 O3 D1 "},
        {"a positive ireopx never restarts", 1, 0.01f, fac, 24, {50}, "O1 D1 "},
        {"a carrier reports no amount", 0, 0.01f, fac, 11, {50}, "O1 D1 "},
        {"a bookover skips the check", 0, 0.01f, fac, 6, {50}, "O1 D1 "},
        {"a reservoir release by exchange", 0, 0.01f, fac, 4, {0.5f}, "O1 / O1 D1 "},
        {"the recovery program", 0, 0.01f, fac, 20, {0.5f}, "O1 / O1 D1 "},
        {"a target release", 0, 0.01f, fac, 9, {0.5f}, "O1 / O1 D1 "},
        {"a release to an instream flow", 0, 0.01f, fac, 1, {0.5f}, "O1 / O1 D1 "},
        {"a plan spill", 0, 0.01f, fac, 29, {0.5f}, "O1 / O1 D1 "},
        {"a reservoir transfer skips the check", 0, 0.01f, fac, 34, {50}, "O1 D1 "},
        {"a plan reset reports no amount", 0, 0.01f, fac, 42, {50}, "O1 D1 "},
    };
    for (const Case& c : cases) {
        next();
        dv2.ireopx = c.ireopx;
        dv2.reopchk = c.reopchk;
        for (std::size_t k = 0; k < c.moves.size(); ++k) ruleOf(c.type);
        diversionRight();
        act = [&](std::int32_t l1, std::int32_t l2) {
            Effect e;
            if (l1 == 5 && ind.iter == 1) e.divact = c.moves[std::size_t(l2 - 1)];
            return e;
        };
        walk(c.fac);
        EXPECT_EQ(seen, c.seen) << c.what;
    }
}

TEST_F(Walk, TheWaterOfADiversionRightItselfNeverRestartsTheWalk) {
    diversionRight();
    diversionRight();
    act = [](std::int32_t, std::int32_t) { return Effect{0, 50}; };
    EXPECT_EQ(walk(), 1);
    EXPECT_EQ(seen, "D1 D2 ");
}

TEST_F(Walk, EveryRestartClearsTheSharedFlowsOfTheCarriersWithLosses) {
    // The lead of a shared source keeps the flow it found (100 cfs) in the
    // first pass; whatever starts the walk again, the carriers with losses
    // find the river anew.  A restart by amount or by return flow also
    // clears the call locations.
    struct Case {
        const char* what;
        std::int32_t restart;  // 1 by amount, 2 by return flow, 3 at the reoperation rule
    };
    const Case cases[] = {{"by amount", 1}, {"by return flow", 2}, {"at the reoperation rule", 3}};
    for (const Case& c : cases) {
        next();
        const std::int32_t k45 = ruleOf(45);
        const std::int32_t k = ruleOf(24);
        const std::int32_t r = diversionRight();
        ruleOf(12);
        opr1.oprmax(k45, 13) = 100;  // the annual slot holds no shared flow
        for (std::int32_t i = 1; i <= 3; ++i) callcom.icallo(i) = 2;
        act = [&](std::int32_t l1, std::int32_t l2) {
            Effect e;
            if (ind.iter > 1) return e;
            if (l1 == 5 && l2 == k45)
                for (std::int32_t m = 1; m <= 12; ++m) opr1.oprmax(k45, m) = 100;
            if (c.restart == 1 && l1 == 5 && l2 == k) e.divact = 1;
            if (c.restart == 2 && l1 == 3 && l2 == r) e.ireop = 1;
            if (c.restart == 3 && l1 == 3 && l2 == r) e.ireopr = true;
            return e;
        };
        EXPECT_EQ(walk(), 2) << c.what;
        if (c.restart != 3)
            for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(callcom.icallo(i), -1) << c.what;
        for (std::int32_t m = 1; m <= 12; ++m) EXPECT_EQ(opr1.oprmax(k45, m), -1) << c.what;
        EXPECT_EQ(opr1.oprmax(k45, 13), 100) << c.what;
        EXPECT_EQ(opr1.oprmax(k, 1), 0) << c.what;
    }
}

TEST_F(Walk, EachStepStartsWithoutTheSharedFlowsOfAnEarlierStep) {
    // What a lead found in the same month a year before, or the reader's
    // -1, is forgotten before the first pass.
    const std::int32_t k45 = ruleOf(45);
    for (std::int32_t m = 1; m <= 13; ++m) opr1.oprmax(k45, m) = 100;
    std::vector<float> found;
    act = [&](std::int32_t l1, std::int32_t) {
        if (l1 == 5) found.push_back(opr1.oprmax(k45, 1));
        return Effect{};
    };
    EXPECT_EQ(walk(), 1);
    EXPECT_EQ(found, std::vector<float>{-1});
    EXPECT_EQ(opr1.oprmax(k45, 13), 100);
}

// ---- restarts by return flow ------------------------------------------------------------

TEST_F(Walk, AReturnAboveItsNodeStartsTheWalkAgainAfterARightButNotAfterARule) {
    struct Case {
        const char* what;
        std::int32_t l1;  // the entry whose return comes back above it
        std::int32_t ireopx;
        const char* seen;
    };
    const Case cases[] = {
        {"a diversion right", 3, 0, "I1 D1 / I1 D1 W1 O1 D2 "},
        {"a diversion right with ireopx -10", 3, -10, "I1 D1 / I1 D1 W1 O1 D2 "},
        {"a well right", 6, 0, "I1 D1 W1 / I1 D1 W1 O1 D2 "},
        {"an instream right", 1, 0, "I1 / I1 D1 W1 O1 D2 "},
        {"an operating rule", 5, 0, "I1 D1 W1 O1 D2 "},
        {"no restart with a positive ireopx", 3, 1, "I1 D1 W1 O1 D2 "},
    };
    for (const Case& c : cases) {
        next();
        dv2.ireopx = c.ireopx;
        instreamRight();
        diversionRight();
        wellRight();
        ruleOf(27);
        diversionRight();
        act = [&](std::int32_t l1, std::int32_t l2) {
            Effect e;
            if (l1 == c.l1 && l2 == 1 && ind.iter == 1) e.ireop = 1;
            return e;
        };
        walk();
        EXPECT_EQ(seen, c.seen) << c.what;
    }
}

TEST_F(Walk, TheReturnRequestIsClearedBeforeEachEntry) {
    // The rule's upstream return asks for nothing, and the request it left
    // does not pass to the diversion right after it.
    ruleOf(27);
    diversionRight();
    act = [](std::int32_t l1, std::int32_t) {
        Effect e;
        if (l1 == 5) e.ireop = 1;
        return e;
    };
    EXPECT_EQ(walk(), 1);
    EXPECT_EQ(seen, "O1 D1 ");
}

// ---- the reoperation rule --------------------------------------------------------------

TEST_F(Walk, TheReoperationRuleRestartsWhenAHandlerAskedWhateverTheSwitch) {
    struct Case {
        const char* what;
        std::int32_t ireopx;
        bool asks;
        const char* seen;
    };
    const Case cases[] = {
        {"asked", 0, true, "D1 / D1 D2 "},
        {"asked, with a positive ireopx", 1, true, "D1 / D1 D2 "},
        {"not asked", 0, false, "D1 D2 "},
    };
    for (const Case& c : cases) {
        next();
        dv2.ireopx = c.ireopx;
        diversionRight();
        ruleOf(12);
        diversionRight();
        act = [&](std::int32_t l1, std::int32_t l2) {
            Effect e;
            e.ireopr = c.asks && l1 == 3 && l2 == 1 && ind.iter == 1;
            return e;
        };
        walk();
        EXPECT_EQ(seen, c.seen) << c.what;
        EXPECT_EQ(dv2.ireopr, 0) << c.what;
    }
}

TEST_F(Walk, AnAmountRestartClearsTheRequestAReturnRestartKeepsIt) {
    // D1 asks the reoperation rule in the first pass and its return comes
    // back above it, or a rule moves water after it.
    struct Case {
        const char* what;
        bool byReturn;
        const char* seen;
    };
    const Case cases[] = {
        {"return restart: the rule restarts again", true, "D1 / D1 O1 / D1 O1 D2 "},
        {"amount restart: the request is gone", false, "D1 O1 / D1 O1 D2 "},
    };
    for (const Case& c : cases) {
        next();
        diversionRight();
        ruleOf(24);
        ruleOf(12);
        diversionRight();
        act = [&](std::int32_t l1, std::int32_t l2) {
            Effect e;
            if (ind.iter != 1) return e;
            if (l1 == 3 && l2 == 1) {
                e.ireopr = true;
                e.ireop = c.byReturn ? 1 : 0;
            }
            if (l1 == 5 && l2 == 1) e.divact = 1;
            return e;
        };
        walk();
        // The type 12 rule itself calls no handler.
        EXPECT_EQ(seen, c.seen) << c.what;
    }
}

// ---- the cap of 1000 passes --------------------------------------------------------------

TEST_F(Walk, AStepEndsAfter1000PassesWithAWarningAndTheNextStepWalksAgain) {
    // A restart by amount or by the reoperation rule at the 1000th pass
    // ends the step at once; one by return flow comes after the check, so
    // the last pass serves its first right before the step ends.
    struct Case {
        const char* what;
        Effect rule, diversion;  // what they do in every pass
        std::int32_t diversions, rules, ireop;
    };
    const Case cases[] = {
        {"by amount", Effect{0, 1}, Effect{}, 999, 999, 0},
        {"by return flow", Effect{}, Effect{0, 0, 1}, 1000, 0, 1},
        {"by the reoperation rule", Effect{}, Effect{0, 0, 0, 0, true}, 999, 999, 0},
    };
    for (const Case& c : cases) {
        next();
        fresh();
        diversionRight();
        ruleOf(24);
        ruleOf(12);
        diversionRight();
        std::int32_t rules = 0, diversions = 0;
        act = [&](std::int32_t l1, std::int32_t l2) {
            if (l1 == 5) ++rules;
            if (l1 == 5) return c.rule;
            if (l2 == 1) ++diversions;
            return l2 == 1 ? c.diversion : Effect{};
        };
        EXPECT_EQ(walk(), 1000) << c.what;
        EXPECT_EQ(diversions, c.diversions) << c.what;
        EXPECT_EQ(rules, c.rules) << c.what;
        EXPECT_EQ(seen.find("D2"), std::string::npos) << c.what;
        EXPECT_EQ(run.maxit, 1000) << c.what;
        EXPECT_EQ(log(), "  Execut; warninig reoperation limit of 1000 Exceeded. Moving to next time step\n"
                         "  Execut; ireopx, ireop 0 " + std::to_string(c.ireop) + "\n")
            << c.what;

        act = nullptr;
        clear();
        EXPECT_EQ(walk(), 1) << c.what;
        EXPECT_EQ(seen, "D1 O1 D2 ") << c.what;
    }
}

// ---- the downstream call ----------------------------------------------------------------

TEST_F(Walk, TheDownstreamCallGoesBeforeTheFirstJuniorRightOncePerPassAndAgainAfterARestart) {
    const std::int32_t k = ruleOf(23);
    opr2.ityopr(k) = 23;
    // The list: the call's rule most senior, then rights of numbers 1, 3,
    // 7 and 9 against a call of 5.
    ind.ntorig = 0;
    diversionRight(1, 1);
    storageRight(1, 3);
    instreamRight(1, 7);
    wellRight(1, 9);
    diversionRight(1, 11);
    dcallc.idcall = k;
    dcallc.dcalnk = 5;
    act = [](std::int32_t l1, std::int32_t) {
        Effect e;
        if (l1 == 6 && ind.iter == 1) e.ireop = 1;
        return e;
    };
    EXPECT_EQ(walk(), 2);
    EXPECT_EQ(seen, "D1 R1 C I1 W1 / D1 R1 C I1 W1 D2 ");
    // Before the instream right (type 1) at list position 3, with its number.
    EXPECT_EQ(args[2], "ifrdown 3 1 1 7.000000 " + std::to_string(fac));
}

TEST_F(Walk, TheDownstreamCallIsPlacedAgainAfterARestartAtTheReoperationRule) {
    // D1 (8), junior to the call (5), asks for the walk again and the
    // reoperation rule restarts it: the call comes before D1 in both passes.
    const std::int32_t k = ruleOf(23);
    ind.ntorig = 0;
    diversionRight(1, 8);
    ruleOf(12);
    diversionRight(1, 9);
    dcallc.idcall = k;
    dcallc.dcalnk = 5;
    act = [](std::int32_t l1, std::int32_t l2) {
        Effect e;
        e.ireopr = l1 == 3 && l2 == 1 && ind.iter == 1;
        return e;
    };
    EXPECT_EQ(walk(), 2);
    EXPECT_EQ(seen, "C D1 / C D1 D2 ");
}

TEST_F(Walk, OnlyADiversionOrWellHandlerCalledRightAfterTheRoundingIsToldNothingRanSince) {
    const std::int32_t k = ruleOf(23);
    ind.ntorig = 0;
    diversionRight(1, 1);
    wellRight(1, 2);
    storageRight(1, 3);
    ruleOf(1);
    wellRight(1, 9);  // the call (of 5) is placed before it
    diversionRight(1, 11);
    dcallc.idcall = k;
    dcallc.dcalnk = 5;
    std::string told;  // type.index=sy2b.iround, as each handler saw it
    act = [&](std::int32_t l1, std::int32_t l2) {
        told += std::to_string(l1) + "." + std::to_string(l2) + "=" + std::to_string(sy2b.iround) + " ";
        return Effect{};
    };
    EXPECT_EQ(walk(), 1);
    EXPECT_EQ(seen, "D1 W1 R1 O2 C W2 D2 ");
    EXPECT_EQ(told, "3.1=1 6.1=1 2.1=0 5.2=0 6.2=0 3.2=1 ");
    EXPECT_EQ(sy2b.iround, 0);
}

TEST_F(Walk, TheDownstreamCallsRuleItselfPlacesItWhenNoJuniorCameFirst) {
    struct Case {
        const char* what;
        std::int32_t idcall;
        double dcalnk;
        const char* seen;
        const char* call;
    };
    const Case cases[] = {
        {"the rule comes first", 1, 5, "D1 C D2 ", "ifrdown 2 1 5 -1.000000"},
        {"a junior right came first", 1, 0.5, "C D1 D2 ", "ifrdown 1 1 3 1.000000"},
        {"no downstream call on", 0, 5, "D1 D2 ", ""},
        {"equal numbers are not junior", 1, 1, "D1 C D2 ", "ifrdown 2 1 5 -1.000000"},
    };
    for (const Case& c : cases) {
        next();
        diversionRight(1, 1);
        ruleOf(23);
        diversionRight(1, 8);
        dcallc.idcall = c.idcall;
        dcallc.dcalnk = c.dcalnk;
        walk();
        EXPECT_EQ(seen, c.seen) << c.what;
        std::string call;
        for (const std::string& a : args)
            if (a.rfind("ifrdown", 0) == 0) call = a.substr(0, a.rfind(' '));
        EXPECT_EQ(call, c.call) << c.what;
    }
}

TEST_F(Walk, PowerRightsAndRulesDoNotPlaceTheCall) {
    powerRight();
    ruleOf(24);
    diversionRight(1, 9);
    dcallc.idcall = 9;  // a call rule not on the list
    dcallc.dcalnk = 5;
    walk();
    EXPECT_EQ(seen, "P1 O1 C D1 ");
}

// ---- the replacement of a short diversion ---------------------------------------------

TEST_F(Walk, AShortReplaceableRightNotJuniorToTheReplacementsIsReplaced) {
    struct Case {
        const char* what;
        std::int32_t irepn, ishort, ireptyp;
        double rank;  // of the right, against a cut-off of 5
        const char* seen;
    };
    const Case cases[] = {
        {"replaced", 1, 1, 1, 3, "D1 X1 D2 X2 "},
        {"at the cut-off", 1, 1, 1, 5, "D1 X1 D2 X2 "},
        {"junior to the cut-off", 1, 1, 1, 6, "D1 D2 "},
        {"its structure not served", 1, 1, 0, 3, "D1 D2 "},
        {"not short", 1, 0, 1, 3, "D1 D2 "},
        {"no replacement rules", 0, 1, 1, 3, "D1 D2 "},
    };
    for (const Case& c : cases) {
        next();
        repx.irepn = c.irepn;
        repx.ireptyp(2) = c.ireptyp;
        right.reprnkx = 5;
        diversionRight(1, c.rank, 2);
        diversionRight(1, c.rank, 2);
        act = [&](std::int32_t l1, std::int32_t) {
            Effect e;
            if (l1 == 3) e.ishort = c.ishort;
            return e;
        };
        EXPECT_EQ(walk(), 1) << c.what;
        EXPECT_EQ(seen, c.seen) << c.what;
        const bool replaced = std::string(c.seen).find('X') != std::string::npos;
        EXPECT_EQ(run.reptot, replaced ? 2 : 0) << c.what;
        if (replaced) {
            // The calls of the step so far, and the replacement's own counter
            // in the walk's table.
            EXPECT_EQ(args[1], "replace 0 1") << c.what;
            EXPECT_EQ(args[3], "replace 1 2") << c.what;
        }
    }
}

TEST_F(Walk, TheReplacementsWaterRestartsTheWalkByAmount) {
    repx.irepn = 1;
    repx.ireptyp(1) = 1;
    right.reprnkx = 5;
    diversionRight(1, 1);
    diversionRight(1, 2);
    act = [](std::int32_t l1, std::int32_t l2) {
        Effect e;
        if (l1 == 3) e.ishort = 1;
        if (l1 == 7 && l2 == 1 && ind.iter == 1) e.divact = 0.02f;
        return e;
    };
    EXPECT_EQ(walk(), 2);
    EXPECT_EQ(seen, "D1 X1 / D1 X1 D2 X2 ");
    EXPECT_EQ(run.reptot, 3);
}

// ---- rule types the walk handles itself ----------------------------------------------

TEST_F(Walk, EachSprinklerAndSoilMoistureRuleRunsOnceAStepWhateverTheRestarts) {
    // Two rules of each type: each runs in the first pass, none again
    // after the diversion's return restarts the walk.
    ruleOf(21);
    ruleOf(22);
    ruleOf(21);
    ruleOf(22);
    diversionRight();
    divertReturnsAboveOnce();
    EXPECT_EQ(walk(), 2);
    EXPECT_EQ(seen, "O1 O2 O3 O4 D1 / D1 ");
    // The next step runs them all again.
    clear();
    act = nullptr;
    walk();
    EXPECT_EQ(seen, "O1 O2 O3 O4 D1 ");
}

TEST_F(Walk, TheReplacementRuleCallsNothingAndTheCompactRulesAreRemembered) {
    ruleOf(10);
    const std::int32_t rg = ruleOf(17);
    const std::int32_t co = ruleOf(18);
    act = [&](std::int32_t, std::int32_t l2) {
        Effect e;
        e.result = l2 == rg ? 2.5f : 4.5f;
        return e;
    };
    walk();
    EXPECT_EQ(seen, "O2 O3 ");
    EXPECT_EQ(run.rgidx, rg);
    EXPECT_EQ(run.coidx, co);
    EXPECT_FLOAT_EQ(run.rgres, 2.5f);
    EXPECT_FLOAT_EQ(run.cores, 4.5f);
    // A step in which they do not operate forgets them.
    opr2.ioprsw(rg) = opr2.ioprsw(co) = 0;
    walk();
    EXPECT_EQ(run.rgidx, 0);
    EXPECT_EQ(run.coidx, 0);
    EXPECT_EQ(run.rgres, 0);
}

TEST_F(Walk, EachCompactBasinCountsItsCallsOverTheStepsRestarts) {
    // The Rio Grande rule before a diversion whose return restarts the
    // walk once: two calls of basin 1 in the step, none of basin 2.
    const std::int32_t rg = ruleOf(17);
    diversionRight();
    divertReturnsAboveOnce();
    EXPECT_EQ(walk(), 2);
    EXPECT_EQ(run.rgidx, rg);
    EXPECT_EQ(run.rgnrg, 2);
    EXPECT_EQ(run.conrg, 0);
    // The next step counts from the start again.
    act = nullptr;
    walk();
    EXPECT_EQ(run.rgnrg, 1);
}

// ---- rounding, the call report and the pass count -------------------------------------

// A right whose handler finds it spent is not served again in the step
// while nothing could raise what it may take; the rounding before it still
// happens.  With an operating rule, the call report or detail output it is
// served in every pass, and so it is when the shortcuts are checked, which
// stop when it was not spent after all.
TEST_F(Walk, ASpentRightIsPassedOverForTheRestOfTheStep) {
    const auto build = [&](std::int32_t checked) {
        sy2b.ichkcut = checked;
        instreamRight();
        diversionRight();
        diversionRight();
        wellRight();
        act = [](std::int32_t l1, std::int32_t l2) {
            Effect e;
            // The second diversion right restarts the walk once, from its
            // first call, leaving a rounding for the next right; the
            // others are spent.
            if (l1 == 3 && l2 == 2 && ind.iter == 1) {
                e.ireop = 1;
                e.reopret = 1;
                sy2b.avail(2) = -0.2f;
                availChanged(2, 1);
            } else if (!(l1 == 3 && l2 == 2)) {
                e.spent = true;
            }
            return e;
        };
    };
    build(0);
    walk();
    EXPECT_EQ(seen, "I1 D1 D2 / D2 W1 ");
    EXPECT_EQ(sy2b.avail(2), 0.0f);  // rounded before the instream right passed over
    EXPECT_EQ(run.visits, 7);

    for (const auto& with : {"checked", "rule", "call report", "detail"}) {
        next();
        build(with == std::string("checked") ? 1 : 0);
        if (with == std::string("rule")) ruleOf(24, 0);
        if (with == std::string("call report")) ind.icall = 1;
        if (with == std::string("detail")) ind.ichk = 203;
        walk();
        EXPECT_EQ(seen, "I1 D1 D2 / I1 D1 D2 W1 ") << "with " << with;
        ind.icall = ind.ichk = 0;
    }

    // A right that said it was spent and then took water stops the
    // checked walk.
    next();
    build(1);
    act = [](std::int32_t l1, std::int32_t) {
        Effect e;
        e.spent = ind.iter == 1;
        if (l1 == 1 && ind.iter == 1) {
            e.ireop = 1;
            e.reopret = 1;
        }
        return e;
    };
    EXPECT_TRUE(stops());
    EXPECT_TRUE(logHas("  Shortcut; Problem walk: a right passed over as spent was not"));
}

// A handler that writes avail without marking it leaves a rounding undone;
// the checked walk stops at the next right.
TEST_F(Walk, AnUnmarkedWriteOfAvailStopsTheCheckedWalk) {
    sy2b.ichkcut = 1;
    diversionRight();
    diversionRight();
    act = [](std::int32_t, std::int32_t l2) {
        if (l2 == 1) sy2b.avail(2) = -0.3f;
        return Effect{};
    };
    EXPECT_TRUE(stops());
    EXPECT_TRUE(logHas("  Shortcut; Problem rounding: avail changed unmarked"));
}

TEST_F(Walk, TinyNegativeFlowsAreClearedBeforeEveryRightAndLargeOnesStop) {
    diversionRight();
    diversionRight();
    std::vector<float> before;
    act = [&](std::int32_t, std::int32_t l2) {
        before.push_back(sy2b.avail(2));
        if (l2 == 1) {
            sy2b.avail(2) = -0.3f;
            availChanged(2, 1);  // as every writer of avail in the walk does
        }
        return Effect{};
    };
    sy2b.avail(2) = -0.2f;
    walk();
    EXPECT_EQ(before, (std::vector<float>{0, 0}));

    act = [&](std::int32_t, std::int32_t l2) {
        if (l2 == 1) {
            sy2b.avail(2) = -0.6f;
            availChanged(2, 1);
        }
        return Effect{};
    };
    EXPECT_TRUE(stops());
    EXPECT_TRUE(logHas("   Roundof; Problem at node     2 avail =          -0.60000002.  Called by Execut   at "
                       "location     1\n"));
}

TEST_F(Walk, TheCallReportFollowsEveryRightWithItsOwnShortage) {
    ind.icall = 1;
    diversionRight();
    instreamRight();
    ruleOf(24);
    act = [](std::int32_t l1, std::int32_t) {
        Effect e;
        if (l1 == 3) e.ishort = 1;
        return e;
    };
    walk();
    EXPECT_EQ(args, (std::vector<std::string>{"divrig 1", "calldat 1 3 1 1 1", "ifrrig 1", "calldat 1 1 1 2 0",
                                              "rule 24 1", "calldat 1 5 1 3 0"}));
    EXPECT_EQ(run.callRows, 3);
    ind.icall = 0;
    args.clear();
    walk();
    EXPECT_EQ(args.size(), 3u);
}

TEST_F(Walk, TheRunKeepsTheLargestPassCountWithItsMonthAndTheProgressLineShowsEachPass) {
    diversionRight();
    std::int32_t restarts = 0;
    act = [&](std::int32_t, std::int32_t) {
        Effect e;
        if (restarts > 0) {
            --restarts;
            e.ireop = 1;
        }
        return e;
    };
    struct Step {
        std::int32_t mon, restarts;
        std::int32_t maxit, maxitMon;
    };
    const Step steps[] = {{1, 2, 3, 1}, {2, 1, 3, 1}, {3, 2, 3, 3}, {4, 0, 3, 3}};
    for (const Step& s : steps) {
        ind.mon = s.mon;
        restarts = s.restarts;
        walk();
        EXPECT_EQ(run.maxit, s.maxit) << s.mon;
        EXPECT_EQ(run.maxitMon, s.maxitMon) << s.mon;
        EXPECT_EQ(run.maxitYear, 2000) << s.mon;
        EXPECT_EQ(run.maxitDay, 1) << s.mon;
    }
    EXPECT_NE(console.screen().find(" Execut;  Year  2000 Month MAR  Day     1 Iteration     3"), std::string::npos);

    // Under -simulatex the walk shows nothing.
    console.clear();
    ind.ioptio = 8;
    restarts = 2;
    walk();
    EXPECT_EQ(console.screen(), "");
}

// ---- stops --------------------------------------------------------------------------------

TEST_F(Walk, ARuleTypeOutsideTheTableStopsTheRun) {
    for (std::int32_t t : {0, 46, -3}) {
        next();
        fresh();
        ind.ioptio = 8;  // no progress line on the screen
        ruleOf(t);
        EXPECT_TRUE(stops()) << t;
        EXPECT_EQ(log(), "\n" + std::string(rule72()) + "\n  Execut; Problem \n          Operating right number = " +
                             std::to_string(t) + "\n          It must be greater than 0 and less than 45\n\n" +
                             std::string(rule72()) + "\n  Execut; Stopped in Execut\n")
            << t;
        EXPECT_EQ(console.screen(), "\n" + std::string(rule72()) + "\n  Execut; Stopped in Execut\nStop 1\n") << t;
    }
    // Switched off, it is never looked at.
    next();
    ruleOf(46, 0);
    EXPECT_EQ(walk(), 1);
}

TEST_F(Walk, TheSimulationsTableHasAHandlerInEverySlotAnEntryCanReach) {
    const HandlerTable t = defaultHandlers();
    for (std::int32_t l1 : {rightInstream, rightReservoir, rightDiversion, rightPower, rightWell})
        EXPECT_NE(t.right[std::size_t(l1)], nullptr) << l1;
    for (std::int32_t type = 1; type <= maxoprt; ++type) EXPECT_NE(t.rule[std::size_t(type)], nullptr) << type;
    for (Handler x : {t.instreamReach, t.wellPlan, t.replace, t.downstreamCall, t.rule1Reach}) EXPECT_NE(x, nullptr);
    EXPECT_NE(t.callReport, nullptr);
}

TEST_F(Walk, ARuleTypeNotYetOperatedStopsNamingTheTypeAndTheRule) {
    struct Case {
        std::int32_t type;
        const char* line;
    };
    const Case cases[] = {
        {40, "          is of type 40 (South Platte Compact), which cannot be operated yet"},
        {44, "          is of type 44, which cannot be operated yet"},
        {13, "          is of type 13 (Instream by Index Flow), which cannot be operated yet"},
    };
    for (const Case& c : cases) {
        next();
        fresh();
        h = defaultHandlers();
        // A type whose handler is missing from the table keeps the stop
        // the table is filled with.
        h.rule[c.type] = &ruleNotBuilt;
        diversionRight();
        h.right[rightDiversion] = &fakeDivrig;
        ruleOf(c.type);
        EXPECT_TRUE(stops()) << c.type;
        EXPECT_EQ(seen, "D1 ") << c.type;
        EXPECT_NE(log().find("  Execut; Problem operating rule OPR1 (Rule 1)\n" + std::string(c.line) + "\n\n" +
                             std::string(rule72()) + "\n  Execut; Stopped in Execut\n"),
                  std::string::npos)
            << c.type << "\n"
            << log();
    }
}

// ---- the reoperation report --------------------------------------------------------------

TEST_F(Walk, TheReoperationReportListsEveryRestart) {
    const std::int32_t k = ruleOf(24);
    names.nameo(k) = "Exchange one";
    diversionRight();
    act = [&](std::int32_t l1, std::int32_t) {
        Effect e;
        if (l1 == 5 && ind.iter == 1) e.divact = 0.02f;
        if (l1 == 3 && ind.iter == 2) {
            e.ireop = 1;
            e.reopret = 0.5f;
        }
        return e;
    };
    const std::string head =
        "\n" + std::string(rule72()) + "\n  Execut;  Reoperation Report for Ichk = 9\n\n" + std::string(84, ' ') +
        "   Change Value      Check Sum    Check Value\n"
        " Year Mon Day   l2 Reason       Opr Type Right ID     Right Name                Iter"
        "          af/mo          af/mo          af/mo\n"
        "_____ ____ __ ____ ____________ ________ ____________ ________________________ _____"
        " ______________ ______________ ______________\n";
    // The rule's 0.02 cfs over January: 0.02 x 61.4885 = 1.2298 af, against
    // 0.01 x 61.4885 = 0.6149 af; the return's 0.5 cfs is 30.74425 af, a
    // hair under in 4-byte reals (61.488499 x 0.5), so 30.7442.
    const std::string amount =
        " 2000 JAN   1    1 Opr Rule          124 OPR1         Exchange one                 "
        "2         1.2298         1.2298         0.6149\n";
    const std::string ret =
        " 2000 JAN   1    1 Div Return          3 DIV1         Ditch right 1                "
        "3        30.7442        30.7442         0.6149\n";
    struct Case {
        std::int32_t ichk;
        std::string log;
    };
    const Case cases[] = {
        {9, head + amount + ret},
        {109, head.substr(0, head.find("= 9")) + "= 109" + head.substr(head.find("= 9") + 3) + amount},
        {0, ""},
    };
    for (const Case& c : cases) {
        fresh();
        clear();
        ind.ichk = c.ichk;
        EXPECT_EQ(walk(), 3) << c.ichk;
        EXPECT_EQ(log(), c.log) << c.ichk;
    }
}

TEST_F(Walk, AReplacementRestartIsReportedUnderItsDiversionRight) {
    ind.ichk = 9;
    repx.irepn = 1;
    repx.ireptyp(1) = 1;
    right.reprnkx = 5;
    // A diversion right whose index is past the rules' table.
    ind.numdvr = maxopr + 10;
    const std::int32_t l = diversionRight();
    act = [](std::int32_t l1, std::int32_t) {
        Effect e;
        e.ishort = l1 == 3;
        if (l1 == 7 && ind.iter == 1) e.divact = 0.02f;
        return e;
    };
    EXPECT_EQ(walk(), 2);
    EXPECT_TRUE(logHas(" 2000 JAN   1  " + std::to_string(l) + " Opr Rule          110 DIV" + std::to_string(l)));
}

TEST_F(Walk, TheTraceOfEachEntry) {
    ind.ichk = 4;
    const std::int32_t l = diversionRight();
    dv4.dcrdiv(l) = 12.5f;
    ruleOf(24);
    walk();
    const std::vector<std::string> ls = testkit::lines(log());
    ASSERT_EQ(ls.size(), 6u);
    EXPECT_EQ(ls[0], "+ Execut;  Year  2000 Month JAN  Day     1 Iteration =    1 Type = Diversion        ID = DIV1"
                     "         Decreed Amt =       12.50");
    EXPECT_EQ(ls[1], "Execut; iyr,mon,iw,iwx,l1,l2");
    EXPECT_EQ(ls[2], "Execut; 2000 1 1 1 3 1");
    EXPECT_EQ(ls[3], "+ Execut;  Year  2000 Month JAN  Day     1 Iteration =    1 Type = Operating Rule   ID = OPR1"
                     "         Opr Type    =    24");
    EXPECT_EQ(ls[5], "Execut; 2000 1 2 1 5 1");
}

}  // namespace
}  // namespace tav
