// The compact accounting (types 17 and 18): a January of the Rio Grande
// worked by hand, the delivery schedules, the spill, the carry-over and the
// records of *.b66.
#include "oprules/rgrg.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "frame/compact.h"
#include "io/units.h"
#include "rights/rights_fixture.h"

namespace tav {
namespace {

// G -> S -> L (the outlet) in January 2000, the first year of a calendar
// year run (61.4885 af a cfs).  The index gage G carries 10,000 af over
// the month; the state-line station at S has 200 cfs.  The basin's rule
// forecasts 435,000 af for April to September; no closed-basin or drain
// contribution, factors 1, payback from 2005.
class CompactRule : public RightsTest {
public:
    static constexpr std::int32_t G = 1, S = 2, L = 3;
    std::int32_t nf = 0, k = 0;
    std::int32_t nrg = 0;

    CompactRule() {
        b.network({{"G", "S"}, {"S", "L"}, {"L", ""}});
        b.inflow("G", 10000 / fac).inflow("S", 200 - 10000 / fac).settle();
        ind.iyr = ind.iystr = 2000;
        ind.iyend = 2000;
        opr2.irgmode = 2;
        opr2.irgrg = 1;
        EXPECT_TRUE(io::open(compactUnit, "run.b66", io::Open::replace, io::Access::direct, compactRecl));
        const CompactValues zero{};
        for (std::int32_t r = 1; r <= 26; ++r) putrg(r, zero);
        nf = instreamStation("S", 1, 0);
        k = b.rule("RGC", 17);
        b.ruleDestination(k, nf).ruleSource(k, G, 1);
        opr2.rgPayBeg(1) = 2005;
        ifr.qrgobl(1, nf) = -435000 / fac;
        open();
    }
    CompactValues record(std::int32_t rec) {
        CompactValues v{};
        EXPECT_EQ(getrg(rec, v), io::Status::ok);
        return v;
    }
};

TEST_F(CompactRule, AJanuaryOfTheRioGrandeByHand) {
    // The walk's call: index 10,000 + forecast 435,000 + the estimates
    // 30,000, 12,500 and 12,500 = 500,000 af, obliging 127,000; less the
    // Nov-Dec delivery estimate 27,000 and the paper credit 5,000 the need
    // is 95,000 af = 1,545.00 cfs, spread over the 10 months to October.
    rgrg(1, k, 1, nrg, 0, 0);
    EXPECT_NEAR(opr2.rgneed(1), 95000 / fac, 0.01);
    EXPECT_NEAR(opr2.rgneed(1), 1545.00, 0.01);
    EXPECT_NEAR(opr2.divo(k), 154.50, 0.01);
    EXPECT_NEAR(sy2b.avail(S), 200 - 154.50, 0.01);
    EXPECT_NEAR(sy3.qdiv(qdInstream, S), 154.50, 0.01);
    EXPECT_NEAR(ifr.flowrq(nf), 0, 0.01);
    EXPECT_NEAR(ifr.ifrdem(1, nf), 154.50, 0.01);
    EXPECT_EQ(river(), std::vector<float>({10000 / fac, 200, 200}));
    EXPECT_TRUE(balanced());

    // The call after the walk finds it all protected: nothing more, and it
    // writes record 1.
    rgrg(1, k, 1, nrg, 0, 1);
    EXPECT_EQ(nrg, 2);
    EXPECT_NEAR(opr2.divo(k), 154.50, 0.01);
    const CompactValues v = record(1);
    const std::vector<float> expected = {435000, 10000, 0, 435000, 30000, 25000, 500000, 127000};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(v[i + 1], expected[i], 1) << "value " << i + 1;
    EXPECT_NEAR(v[cNeed], 95000, 1);
    EXPECT_NEAR(v[cDemand], 9500, 1);
    EXPECT_NEAR(v[cPaper], 5000, 0.01);
    EXPECT_NEAR(v[cDeliveryNovDec], 27000, 0.01);
    EXPECT_NEAR(v[cDelivery], 200 * fac, 1);
    // 1,545 cfs of need against the adjusted forecast (7,074.4 cfs) and
    // the October estimate (487.9 cfs): 20.43 percent.
    EXPECT_NEAR(v[cCurtail], 20.43, 0.01);
    EXPECT_EQ(v[cPaybackYear], 2005);
    // The Conejos record of the month is untouched.
    EXPECT_EQ(record(2)[cObligation], 0);
    EXPECT_TRUE(balanced());
}

TEST_F(CompactRule, TheSurplusLowersTheNeedOnlyFromThePaybackYear) {
    struct Case {
        const char* what;
        float payBeg;
        float need;  // af
    };
    const Case cases[] = {{"before the payback year", 2005, 95000}, {"from the payback year", 2000, 75000}};
    for (const Case& c : cases) {
        opr2.rgSur(1) = 20000;
        opr2.rgPayBeg(1) = c.payBeg;
        opr2.divo(k) = 0;
        nrg = 0;
        b.settle();
        rgrg(1, k, 1, nrg, 0, 0);
        EXPECT_NEAR(opr2.rgneed(1) * fac, c.need, 2) << c.what;
    }
}

TEST_F(CompactRule, TheDeliverySchedules) {
    struct Case {
        std::int32_t irg;
        float index, obligation;
    };
    const Case cases[] = {
        {1, 175000, 30000},      // halfway between 0 at 150,000 and 60,000 at 200,000
        {1, 1400000, 840000},    // the top of the schedule
        {1, 1500000.05f, 840000},  // within 0.1 af of the last point
        {2, 725000, 476000},
        {2, 175000, 32500},
    };
    for (const Case& c : cases) {
        float tv = c.index;
        EXPECT_NEAR(rgoblig(c.irg, tv, k), c.obligation, 0.5) << c.irg << " " << c.index;
    }
    float tv = 1500001;
    EXPECT_EQ(stopCode([&] { rgoblig(1, tv, k); }), 1);
    EXPECT_TRUE(logHas(" Interp; Problem capacity is not bounded by area-cap data"));
}

TEST_F(CompactRule, TheSpillAndTheCarryOver) {
    EXPECT_FLOAT_EQ(rgspilled(40000, 6.25f), 10000);
    EXPECT_FLOAT_EQ(rgspilled(-3000, 6.25f), 0);
    EXPECT_FLOAT_EQ(rgspilled(0.1f, 6.25f), 0);
    struct Case {
        std::int32_t irg;
        float s1, balance;
        bool spill;
        float after;
    };
    const Case cases[] = {
        {1, 0, 120000, false, 90000},    // the Rio Grande's yearly limit
        {2, 0, 120000, false, 60000},    // the Conejos'
        {1, 0, -50000, false, -50000},   // a shortage in full
        {1, 10000, -50000, true, 10000},  // a spill year keeps the surplus
        {1, -3000, 5000, true, 0},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(rgcarry(c.irg, c.s1, c.balance, c.spill), c.after) << c.irg;
}

TEST_F(CompactRule, TheAnnualPassCarriesTheYearOverUnlessDecembersSwitchIsOff) {
    struct Case {
        const char* what;
        std::int32_t december;
        float surplus;  // after
        bool written;
    };
    // A year of no index but January's 10,000 af obliges nothing; the
    // delivery of 200 cfs in December (12,297.7 af) and the paper credit
    // of 5,000 make a balance of 17,297.7 af.
    const Case cases[] = {
        {"December off", 0, 0, false},  // first: the record keeps the zeros it started with
        {"December on", 1, 200 * 1.9835f * 31 + 5000, true},
    };
    for (const Case& c : cases) {
        opr2.rgSur(1) = 0;
        for (std::int32_t m = 1; m <= 13; ++m) opr2.rgind(m, 1) = opr2.rgdel(m, 1) = 0;
        opr2.rgind(1, 1) = 10000 / fac;
        opr1.imonsw(k, 12) = c.december;
        ind.mon = 13;
        sy2b.river(G) = 0;
        nrg = 1;
        rgrg(1, k, 1, nrg, 1, 1);
        ind.mon = 1;
        EXPECT_NEAR(opr2.rgSur(1), c.surplus, 1) << c.what;
        const CompactValues v = record(25);
        EXPECT_EQ(v[cForecast], c.written ? -1.0f : 0.0f) << c.what;
        if (c.written) {
            EXPECT_NEAR(v[cIndexTotal], 10000, 1) << c.what;
            EXPECT_NEAR(v[cSurplus], c.surplus, 1) << c.what;
            EXPECT_NEAR(v[cDelivery], 200 * 1.9835f * 31, 1) << c.what;
        }
    }
}

TEST_F(CompactRule, ADailyRunWorksOnTheMonthsAverageFlowSoFarWithinItsDays) {
    // Day 10 of January: the month's sums of ten days give the same flows
    // as the monthly case, so the same need.
    daycom.iday = 1;
    daycom.idy = 10;
    daycom.rivsum(G) = 10 * (10000 / fac);
    daycom.rivsum(S) = 10 * 200.0f;
    rgrg(1, k, 1, nrg, 0, 1);
    EXPECT_NEAR(opr2.rgneed(1), 1545.00, 0.01);
    EXPECT_NEAR(daycom.ifrdemd(10, nf), 154.50, 0.01);
    EXPECT_NEAR(record(1)[cIndexTotal], 500000, 1);

    // A rule on from day 15 computes and writes nothing on day 10.
    const CompactValues zero{};
    putrg(1, zero);
    opr2.rgneed(1) = 0;
    opr1.imonsw(k, 1) = 15;
    nrg = 0;
    rgrg(1, k, 1, nrg, 0, 1);
    EXPECT_EQ(opr2.rgneed(1), 0);
    EXPECT_EQ(record(1)[cIndexTotal], 0);
    EXPECT_EQ(nrg, 1);  // the call is counted all the same
}

TEST_F(CompactRule, EveryRecordEndsInFourZeroBytes) {
    rgrg(1, k, 1, nrg, 0, 1);
    io::flush(compactUnit);
    std::vector<std::byte> rec(compactRecl);
    ASSERT_EQ(io::readDirect(compactUnit, 1, rec), io::Status::ok);
    for (std::size_t i = 92; i < 96; ++i) EXPECT_EQ(rec[i], std::byte{0});
}

}  // namespace
}  // namespace tav
