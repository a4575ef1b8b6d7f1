#include "oprules/directex.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/exchange_fixture.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

// The exchange on A1 -> A2 -> A3 -> A4 with a tributary T1 -> A3, January,
// 20 cfs at A1 and 3 at T1: a source right at A3 (decree 10) split half and
// half, a destination at T1 asking for 5, the exchange point at A3.  The
// bypass on N1 -> N2 -> N3 -> N4 with 20 cfs at N1: a source right at N1
// (decree 10), a destination at N3 asking for 5.
class Direct : public RuleTest {
public:
    std::int32_t src = 0, lr = 0, dest = 0;

    void exchangeBasin() {
        basin({{"A1", "A2"}, {"A2", "A3"}, {"T1", "A3"}, {"A3", "A4"}, {"A4", ""}}, {{"A1", 20}, {"T1", 3}});
    }
    void bypassBasin() { basin({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", ""}}, {{"N1", 20}}); }

    // A rule of type 24 or 25 on a source right of decree 10 at `from`
    // (its structure's demand srcDemand) to destination des (a diversion at
    // `to` asking for 5 when des is 0), exchanged percent pct, as the
    // reader leaves it: the shares' decrees and no volume limit.
    std::int32_t rule(std::int32_t type, float pct, float srcDemand, std::string_view from, std::string_view to,
                      std::int32_t des = 0) {
        src = structure(from, srcDemand);
        lr = ditchRight(src, 10);
        if (des == 0) des = dest = structure(to, 5);
        const std::int32_t k = b.rule("EX" + std::to_string(ind.numopr + 1), type);
        b.ruleSource(k, lr).ruleDestination(k, des, 1);
        opr1.OprPct(k) = pct;
        opr2.dcrdivS(k) = (1 - 0.01f * pct) * 10;
        opr2.dcrdivE(k) = 0.01f * pct * 10;
        opr2.iExPoint(k) = at(from);
        opr2.oprmaxM(k) = opr2.oprmaxA(k) = 99999;
        return k;
    }
    std::int32_t exchange(float pct = 50, float srcDemand = 10, std::int32_t des = 0) {
        return rule(24, pct, srcDemand, "A3", "T1", des);
    }
    std::int32_t bypass(float pct = 50, float srcDemand = 10, std::int32_t des = 0) {
        return rule(25, pct, srcDemand, "N1", "N3", des);
    }

    // The reason columns of the two detail rows.
    static constexpr std::size_t exWhy = 264, byWhy = 256;

    // After a call: the shares' use adds up to the right's, within its
    // decree.
    ::testing::AssertionResult sharesAdd(std::int32_t k) const {
        const float d = dv3.divd(lr), s = opr2.divdS(k) + opr2.divdE(k);
        if (std::abs(d - s) > 1e-4f) return ::testing::AssertionFailure() << "divd " << d << ", shares " << s;
        if (d > dv4.dcrdiv(lr) + 1e-4f) return ::testing::AssertionFailure() << "divd " << d << " past the decree";
        return ::testing::AssertionSuccess();
    }
};

struct ExCase {
    const char* what;
    std::function<std::int32_t(Direct&)> set;
    float divact, exchanged, divd;  // charged to the right, taken at the destination (divo), the right's use
    std::int32_t iwhy, ishort, ireopr;
    std::vector<float> river;  // A1, A2, T1, A3, A4
};

TEST_F(Direct, TheExchangeSplitsTheRightAndTheSourceUsesWhatTheExchangeLeft) {
    using D = Direct;
    const std::vector<ExCase> cases = {
        // The source share 5 at A3; 3 exchanged at T1, all T1 has; the
        // source uses 2 more of the exchanged share: 10 charged, A4 13.
        {"the exchange", [](D& t) { return t.exchange(); }, 10, 3, 10, 0, 1, 1, {20, 20, 0, 13, 13}},
        // A source asking for 4 takes no more than 4: 7 charged, A4 16.
        {"a source demand below its share",
         [](D& t) { return t.exchange(50, 4); }, 7, 3, 7, 0, 1, 1, {20, 20, 3 - 3, 16, 16}},
        // No exchange; the source takes its share and the exchanged one.
        {"the month's switch is off",
         [](D& t) {
             const std::int32_t k = t.exchange();
             opr1.imonsw(k, 1) = 0;
             return k;
         },
         10, 0, 10, 10, 0, 0, {20, 20, 3, 13, 13}},
        // A month's volume limit of 1 cfs: 1 exchanged, the source uses
        // the other 4 of the exchanged half.
        {"the month's volume limit",
         [](D& t) {
             const std::int32_t k = t.exchange();
             opr2.oprmaxM(k) = fac;
             return k;
         },
         10, 1, 10, 0, 1, 1, {20, 20, 2, 13, 13}},
        {"nothing exchanged", [](D& t) { return t.exchange(0); }, 10, 0, 10, 12, 0, 0, {20, 20, 3, 13, 13}},
        // Everything by exchange: 3 at T1, the source uses the other 7.
        {"everything exchanged", [](D& t) { return t.exchange(100); }, 10, 3, 10, 0, 1, 1, {20, 20, 0, 13, 13}},
        // An exchange point at T1 itself is a reach of one node.
        {"the exchange point at the destination",
         [](D& t) {
             const std::int32_t k = t.exchange();
             opr2.iExPoint(k) = t.at("T1");
             return k;
         },
         10, 3, 10, 0, 1, 1, {20, 20, 0, 13, 13}},
        {"a destination that wants nothing",
         [](D& t) {
             const std::int32_t k = t.exchange();
             sy2b.divreq(t.dest) = 0;
             return k;
         },
         10, 0, 10, 12, 1, 0, {20, 20, 3, 13, 13}},
        {"the source structure is off",
         [](D& t) {
             const std::int32_t k = t.exchange();
             dv1.idvon(t.src) = 0;
             return k;
         },
         0, 0, 0, 2, 0, 0, {20, 20, 3, 23, 23}},
        // The right used 8 earlier in the step, its source share all of its
        // 5: 2 left, half of them exchanged, the other 1 taken by the source.
        {"a right used earlier in the step",
         [](D& t) {
             const std::int32_t k = t.exchange();
             dv3.divd(t.lr) = 8;
             opr2.divdS(k) = 5;
             opr2.divdE(k) = 3;
             return k;
         },
         2, 1, 10, 0, 0, 1, {20, 20, 2, 21, 21}},
        // A reservoir at T1 stores the 3; it never asks for a restart and
        // is never short.
        {"a reservoir destination",
         [](D& t) { return t.exchange(50, 10, -t.reservoirAt("T1", 1000)); }, 10, 3, 10, 0, 0, 0,
         {20, 20, 0, 13, 13}},
    };
    for (const ExCase& c : cases) {
        exchangeBasin();
        const std::int32_t k = c.set(*this);
        const float before = dv3.divd(lr);
        const float sBefore = opr2.divdS(k) + opr2.divdE(k);
        dv2.ireopr = 0;
        const HandlerArgs a = serve(&directex, k, exWhy);
        EXPECT_NEAR(a.divact, c.divact, 1e-4) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.exchanged, 1e-4) << c.what;
        EXPECT_NEAR(dv3.divd(lr), c.divd, 1e-4) << c.what;
        EXPECT_NEAR(dv3.divd(lr) - before, opr2.divdS(k) + opr2.divdE(k) - sBefore, 1e-4) << c.what;
        EXPECT_EQ(iwhy, c.iwhy) << c.what;
        EXPECT_EQ(a.ishort, c.ishort) << c.what;
        EXPECT_EQ(dv2.ireopr, c.ireopr) << c.what;
        EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound()) << c.what;
        EXPECT_TRUE(sharesAdd(k)) << c.what;
        // Only the exchanged volume counts against the volume limits.
        EXPECT_NEAR(opr2.oprmaxA(k), 99999 - c.exchanged * fac, 0.05) << c.what;
    }
}

TEST_F(Direct, TheExchangedShareOfAReservoirDestinationIsStored) {
    exchangeBasin();
    const std::int32_t nr = reservoirAt("T1", 1000);
    const std::int32_t k = exchange(50, 10, -nr);
    serve(&directex, k, exWhy);
    EXPECT_NEAR(rs1.cursto(nr), 3 * fac, 1e-2);
    EXPECT_NEAR(rs1.curown(rs1.nowner(nr)), 3 * fac, 1e-2);
    EXPECT_NEAR(sy3.qres(qrExchangeRight, nr), 3 * fac, 1e-2);
    EXPECT_TRUE(balanced());
}

// "Depletion" at 60 percent: only the consumed part of the diversion is
// exchanged.  The source takes its share of 5 (its demand); half of the 10
// at 60 percent gives 3 exchanged, which stands for 5 diverted: 10 charged,
// within the decree.  The T&C plan is owed the 2 the 5 do not consume, all
// of them already left in the river.
TEST_F(Direct, ADepletionExchangeChargesTheDiversionItStandsForAndOwesItsReturnsToTheTCPlan) {
    exchangeBasin();
    const std::int32_t k = exchange(50, 5);
    dv3.diveff(1, src) = 60;
    oprc.CdivTyp(k) = "Depletion";
    const std::int32_t np = b.plan("TC", "A4", 1, b.delay({100}));
    b.planReturns(np, {{"A4", 100, plancom.iprf(np)}});
    opr2.iopsou(3, k) = np;
    const HandlerArgs a = serve(&directex, k, exWhy);
    EXPECT_NEAR(a.divact, 10, 1e-4);
    EXPECT_NEAR(dv3.divd(lr), 10, 1e-4);
    EXPECT_NEAR(opr2.divo(k), 3, 1e-4);
    EXPECT_NEAR(plancom.pdivp(np), 3, 1e-4);
    // The 2 owed are all met: nothing left to the plan's demand, 2 in its
    // ring of obligations.
    float owed = 0;
    for (std::int32_t s = 1; s <= maxdlm; ++s) owed += plancom.pobl(s, np);
    EXPECT_NEAR(owed, 2, 1e-4);
    EXPECT_NEAR(plancom.pdem(np), 0, 1e-4);
    EXPECT_TRUE(near(river(), {20, 20, 0, 15, 15}, 1e-3f));
    EXPECT_TRUE(balanced());
    EXPECT_TRUE(sound());
    EXPECT_TRUE(sharesAdd(k));
}

// A structure that consumes nothing exchanges nothing under "Depletion":
// no division by its efficiency of 0.
TEST_F(Direct, ADepletionExchangeOfAStructureThatConsumesNothingExchangesNothing) {
    exchangeBasin();
    const std::int32_t k = exchange(50, 10);
    dv3.diveff(1, src) = 0;
    oprc.CdivTyp(k) = "Depletion";
    const HandlerArgs a = serve(&directex, k, exWhy);
    EXPECT_EQ(iwhy, 14);
    EXPECT_NEAR(opr2.divo(k), 0, 1e-6);
    EXPECT_NEAR(a.divact, 10, 1e-4);
    EXPECT_TRUE(balanced());
    EXPECT_TRUE(sharesAdd(k));
}

// A carrier that loses all it carries delivers nothing: the exchange limit
// is 0 (no division by what arrives), and the source takes its share and
// the exchanged one.
TEST_F(Direct, ACarrierLosingEverythingExchangesNothing) {
    exchangeBasin();
    const std::int32_t k = exchange();
    b.ruleCarriers(k, {{structure("T1"), 100}});
    const HandlerArgs a = serve(&directex, k, exWhy);
    EXPECT_EQ(iwhy, 12);
    EXPECT_NEAR(opr2.divo(k), 0, 1e-6);
    EXPECT_NEAR(a.divact, 10, 1e-4);
    EXPECT_TRUE(near(river(), {20, 20, 3, 13, 13}, 1e-3f));
    EXPECT_TRUE(balanced());
    EXPECT_TRUE(sharesAdd(k));
}

TEST_F(Direct, AnExchangePointAboveTheDestinationStopsTheRun) {
    exchangeBasin();
    const std::int32_t k = exchange();
    opr2.iExPoint(k) = at("A1");
    EXPECT_EQ(stopCode([&] { serve(&directex, k); }), 1);
    EXPECT_TRUE(logHas("  DirectEx; Problem with the exchange reach\n"));
    EXPECT_TRUE(logHas("    Stopped in DirectEx\n"));
}

struct ByCase {
    const char* what;
    std::function<std::int32_t(Direct&)> set;
    float divact, bypassed;
    std::int32_t iwhy, ishort;
    std::vector<float> river;  // N1 .. N4
};

TEST_F(Direct, TheBypassLeavesItsShareAtTheHeadgateForTheDestinationBelow) {
    using D = Direct;
    const std::vector<ByCase> cases = {
        {"the bypass", [](D& t) { return t.bypass(); }, 10, 5, 0, 0, {15, 15, 10, 10}},
        // Unlike the exchange nothing moves, not even the source share.
        {"the month's switch is off",
         [](D& t) {
             const std::int32_t k = t.bypass();
             opr1.imonsw(k, 1) = 0;
             return k;
         },
         0, 0, 1, 0, {20, 20, 20, 20}},
        // 0.0005 cfs counts for the bypass; the source uses the rest.
        {"a bypass of 0.0005 cfs",
         [](D& t) {
             const std::int32_t k = t.bypass();
             sy2b.divreq(t.dest) = 0.0005f;
             return k;
         },
         10, 0.0005f, 0, 1, {10.0005f, 10.0005f, 10, 10}},
        {"a reservoir destination that is off",
         [](D& t) {
             const std::int32_t nr = t.reservoirAt("N3", 1000);
             rs1.iressw(nr) = 0;
             return t.bypass(50, 10, -nr);
         },
         0, 0, 5, 0, {20, 20, 20, 20}},
    };
    for (const ByCase& c : cases) {
        bypassBasin();
        const std::int32_t k = c.set(*this);
        const HandlerArgs a = serve(&directby, k, byWhy);
        EXPECT_NEAR(a.divact, c.divact, 1e-4) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.bypassed, 1e-5) << c.what;
        EXPECT_EQ(iwhy, c.iwhy) << c.what;
        EXPECT_EQ(a.ishort, c.ishort) << c.what;
        EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound(0.0001f)) << c.what;
        EXPECT_TRUE(sharesAdd(k)) << c.what;
    }
}

// A source asking for 15 and a destination for nothing: the source takes
// its share and the bypassed one, 10 in all.  A second pass finds the
// right used up and adds nothing.
TEST_F(Direct, ASecondPassOfTheBypassNeverTakesTheRightPastItsDecree) {
    bypassBasin();
    const std::int32_t k = bypass(50, 15);
    sy2b.divreq(dest) = 0;
    const HandlerArgs first = serve(&directby, k, byWhy);
    EXPECT_NEAR(first.divact, 10, 1e-4);
    EXPECT_NEAR(dv3.divd(lr), 10, 1e-4);
    const HandlerArgs second = serve(&directby, k, byWhy);
    EXPECT_NEAR(second.divact, 0, 1e-6);
    EXPECT_EQ(iwhy, 8);
    EXPECT_NEAR(dv3.divd(lr), 10, 1e-4);
    EXPECT_TRUE(near(river(), {10, 10, 10, 10}, 1e-3f));
    EXPECT_TRUE(balanced());
    EXPECT_TRUE(sharesAdd(k));
}

TEST_F(Direct, TheDetailReportsOfTheExchangeAndTheBypass) {
    exchangeBasin();
    serve(&directex, exchange(), exWhy);
    EXPECT_TRUE(logHas(" ___________________________________________\n DirectEx; ID = EX1"));
    EXPECT_TRUE(logHas("  DirectEx (Type 24); Operation Right ID = EX1          Destination Type = Diversion   "));
    const std::string ex = lastLine();
    EXPECT_EQ(ex.substr(0, 12), "  DirectEx  ");
    EXPECT_EQ(ex.substr(exWhy + 8, 3), " NA");
    bypassBasin();
    serve(&directby, bypass(), byWhy);
    EXPECT_TRUE(logHas("  DirectBy (Type 25); Operation Right ID = EX1          Destination Type = Diversion   "));
    EXPECT_EQ(lastLine().substr(0, 12), "  DirectBy  ");
}

}  // namespace
}  // namespace tav
