// The recovery-program release (type 20): the yearly decision, the spring
// patterns and the release, with its rows in *.xsj.
#include "oprules/sjrip.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/units.h"
#include "oprules/release_fixture.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

constexpr std::int32_t xsj = xsjUnit;

// N1 -> N2 (the outlet), 20 cfs entering at N1, calendar years.  Reservoir
// R at N1: one account, 1,700,000 af in all, 100,000 af below its fourth
// capacity value; its targets from record 1 of the target file.  Rule
// R.20 (type 20) releases from its account; no reserves.
class Sjrip : public ReleaseTest {
public:
    using ReleaseTest::b;
    using ReleaseTest::lake;
    Sjrip() { build(); }
    void next() {
        rebuild();
        fresh();
        counter = 0;
        build();
    }
    void build() {
        b.network({{"N1", "N2"}, {"N2", ""}});
        b.inflow("N1", 20).settle();
        // A second reservoir first, so that R's index is not its record's.
        other = lake("S", "N2", {10}, {0});
        r = lake("R", "N1", {1700000}, {1000000}, 0, 99999);
        rs1.vol4(r) = 100000;
        rs1.numtar = 2;
        rs1.itarsq(1) = other;
        rs1.itarsq(2) = r;
        targets(1000000, 1000000);
        names.cyr1 = "  CYR";
        k = releaseRule("R.20", 20, r, 1, 0, 0);
        open();
    }
    // R's targets: January's and every other month's, and July's.
    void targets(float january, float july) {
        for (std::int32_t m = 1; m <= 12; ++m) rs1.tarmxs(m, 2) = january;
        rs1.tarmxs(7, 2) = july;
    }
    void storage(float af) { b.contents(r, {af}); }
    // The rule called as the walk calls it, with the year's counter.
    HandlerArgs serve() {
        HandlerArgs in;
        in.recovery = counter;
        const HandlerArgs out = serveRule(&sjrip, k, in);
        counter = out.recovery;
        return out;
    }
    // The decision file on its unit, as the reader opens it.
    void report() {
        io::open(xsj, "run.xsj", io::Open::replace);
        sjripc.ixsj = 1;
    }
    std::vector<std::string> reportLines() {
        io::flush(xsj);
        return testkit::lines(testkit::readFile(dir.path() / "run.xsj"));
    }
    std::int32_t r = 0, other = 0, k = 0, counter = 0;
};

TEST_F(Sjrip, TheYearlyDecision) {
    struct Case {
        float storage, january, july, pert;
        float relcur, rel1, rel2;  // af before the decision moves them on
        std::int32_t mode;
    };
    const Case cases[] = {
        // 100 af above the target: at most 114 thousand.
        {1000100, 1e6, 1e6, 0, 0, 0, 0, 1},
        // 500,000 available, no spill (space -900,000).
        {1500000, 1e6, 1e6, 1, 0, 0, 0, 2},
        {1500000, 1e6, 1e6, 0, 0, 0, 344000, 5},  // 344,000 in three years
        {1500000, 1e6, 1e6, 0, 166000, 0, 0, 4},  // 166,000 last year
        {1500000, 1e6, 1e6, 0, 165999, 0, 0, 3},
        // Space -1,050,000: a spill of 350,000 under a January target of
        // 700,000.
        {1650000, 7e5, 1e6, 2, 0, 0, 344000, 6},
        // Both targets 1,000,000: a spill of 50,000, 650,000 available.
        {1650000, 1e6, 1e6, 0, 0, 0, 0, 7},
        {1650000, 1e6, 1e6, 0, 0, 0, 344000, 8},
        {1650000, 1e6, 1e6, 1, 166000, 0, 178000, 9},
        {1650000, 1e6, 1e6, 0, 166000, 0, 178000, 10},
        // 160,000 available and 10,000 of spill: below 344,000.
        {1610000, 1.45e6, 1.45e6, 0, 0, 0, 0, 11},
        {1610000, 1.45e6, 1.45e6, 0, 166000, 0, 178000, 12},
        {1610000, 1.45e6, 1.45e6, 0, 0, 0, 344000, 13},
    };
    for (const Case& c : cases) {
        next();
        storage(c.storage);
        targets(c.january, c.july);
        sjripc.sjsed = c.pert;
        sjripc.relcur = c.relcur;
        sjripc.rel1yr = c.rel1;
        sjripc.rel2yr = c.rel2;
        open();
        // January has no pattern: the decision only.
        EXPECT_FLOAT_EQ(serve().divact, 0) << c.storage;
        EXPECT_EQ(sjripc.sjmode, c.mode) << c.storage << " " << c.january << " " << c.relcur << " " << c.rel2;
        EXPECT_EQ(counter, 1);
        EXPECT_TRUE(closes());
    }
}

TEST_F(Sjrip, TheDecisionValues) {
    storage(1650000);
    targets(7e5, 1e6);
    serve();
    EXPECT_FLOAT_EQ(sjripc.sjavl, 950000);
    EXPECT_FLOAT_EQ(sjripc.sjspill, 350000);
    EXPECT_FLOAT_EQ(sjripc.sjann, 344000);
    // The reserves count against the available volume and the spill: 1 cfs
    // kept back (61.4885 af) and 1,000 af.
    next();
    storage(1650000);
    targets(7e5, 1e6);
    sjripc.sjrela = 1;
    sjripc.sjavail = 1000;
    serve();
    EXPECT_NEAR(sjripc.sjavl, 950000 - fac - 1000, 0.1);
    EXPECT_NEAR(sjripc.sjspill, 350000 - fac, 0.1);
}

TEST_F(Sjrip, APerturbationNeitherZeroNorOneStopsWhereItDecides) {
    storage(1650000);
    sjripc.sjsed = 2;
    sjripc.relcur = 166000;
    sjripc.rel2yr = 178000;
    EXPECT_EQ(stopCode([&] { serve(); }), 1);
    EXPECT_TRUE(logHas(" Sjrip; Problem with logic at #2\n")) << log();
    EXPECT_TRUE(logHas("  Stopped in Sjrip\n"));
}

TEST_F(Sjrip, ANegativeTwoYearVolumeStopsAtTheFirstCheck) {
    storage(1500000);
    sjripc.rel1yr = -1;
    sjripc.rel2yr = 344000;
    EXPECT_EQ(stopCode([&] { serve(); }), 1);
    EXPECT_TRUE(logHas(" Sjrip; Problem with logic at #1\n")) << log();
}

TEST_F(Sjrip, AReservoirWithoutTargetRecordStops) {
    rs1.itarsq(2) = other;
    EXPECT_EQ(stopCode([&] { serve(); }), 1);
    EXPECT_TRUE(logHas("has no record of reservoir R")) << log();
    EXPECT_TRUE(logHas("  Stopped in Sjrip\n"));
}

TEST_F(Sjrip, ThePastVolumesMoveOnEachYear) {
    // 114,001 af released in the first year, 166,001 in the second: the
    // third decision sees 166,001, 280,002 and 280,002.
    storage(1000100);
    serve();
    sjripc.relcur = 114001;
    counter = 0;
    serve();
    EXPECT_FLOAT_EQ(sjripc.rel1yr, 114001);
    sjripc.relcur = 166001;
    counter = 0;
    serve();
    EXPECT_FLOAT_EQ(sjripc.rel1yr, 166001);
    EXPECT_FLOAT_EQ(sjripc.rel2yr, 280002);
    EXPECT_FLOAT_EQ(sjripc.rel3yr, 280002);
    EXPECT_FLOAT_EQ(sjripc.relcur, 0);
}

TEST_F(Sjrip, ThePatternsByYearType) {
    struct Case {
        std::int32_t mode;
        float total;
    };
    const Case cases[] = {{1, 0}, {4, 0}, {5, 0}, {2, 114001}, {3, 114001}, {10, 114001}, {12, 114001},
                          {13, 114001}, {8, 166001}, {9, 166001}, {6, 344001}, {7, 344001}, {11, 344001}};
    for (const Case& c : cases) {
        for (const char* cyr : {"  CYR", "  WYR", "  IYR"}) {
            Arr1<float> rel{12};
            sjripmo(c.mode, rel, cyr);
            float sum = 0;
            for (std::int32_t m = 1; m <= 12; ++m) sum += rel(m);
            EXPECT_FLOAT_EQ(sum, c.total) << c.mode << cyr;
        }
    }
    // April to June are months 4 to 6, 7 to 9 of a water year and 6 to 8 of
    // an irrigation year.
    Arr1<float> rel{12};
    sjripmo(6, rel, "  WYR");
    EXPECT_FLOAT_EQ(rel(7), 3174);
    EXPECT_FLOAT_EQ(rel(8), 163440);
    EXPECT_FLOAT_EQ(rel(9), 177387);
    sjripmo(8, rel, "  IYR");
    EXPECT_FLOAT_EQ(rel(6), 0);
    EXPECT_FLOAT_EQ(rel(7), 61290);
    EXPECT_FLOAT_EQ(rel(8), 104711);
    sjripmo(2, rel, "  CYR");
    EXPECT_FLOAT_EQ(rel(5), 26381);
    EXPECT_FLOAT_EQ(rel(6), 87620);
}

TEST_F(Sjrip, AReleaseWithinTheOutletRoomLeavesTheRestOfTheMonthForLaterCalls) {
    // Mode 8 (61,290 af in May) decided in January, then May with 500 cfs of
    // room below R: 500 cfs over 31 days is 30,744.25 af.
    report();
    storage(1650000);
    sjripc.rel2yr = 344000;
    serve();
    ASSERT_EQ(sjripc.sjmode, 8);
    b.month(5, 1);
    rs1.flomax(r) = 520;
    open();
    const float held = rs1.cursto(r);
    const HandlerArgs a = serve();
    EXPECT_NEAR(a.divact, 500, 1e-3);
    EXPECT_NEAR(held - rs1.cursto(r), 30744.25, 0.1);
    EXPECT_NEAR(sjripc.sjrel(5), 30545.75, 0.1);
    EXPECT_NEAR(sjripc.relcur, 30744.25, 0.1);
    EXPECT_NEAR(account.accr(qrSpill, rs1.nowner(r)), 30744.25, 0.1);
    EXPECT_NEAR(opr1.tarrel(r), 500, 1e-3);
    EXPECT_NEAR(rs1.relres(r), 500, 1e-3);
    EXPECT_NEAR(opr2.divo(k), 500, 1e-3);
    // The water runs from R down; R's node keeps its avail.
    EXPECT_TRUE(near(avail(), {20, 520}));
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
    EXPECT_EQ(counter, 2);
    // No room left in May: nothing more, nothing written; June's pattern is
    // whole.
    EXPECT_FLOAT_EQ(serve().divact, 0);
    EXPECT_FLOAT_EQ(sjripc.sjrel(6), 104711);
    EXPECT_EQ(counter, 3);

    // The decision row of January and the release row of May.
    const std::vector<std::string> ls = reportLines();
    ASSERT_EQ(ls.size(), 9u) << testkit::readFile(dir.path() / "run.xsj");
    EXPECT_EQ(ls[2], " San Juan RIP Rule Decision Tree Data ");
    EXPECT_EQ(ls[6].substr(0, 20), " ____ ____ _________");
    auto value = [](const std::string& line, int column) {
        return std::stod(line.substr(std::size_t(10 + 10 * (column - 3)), 10));
    };
    const std::string& jan = ls[7];
    EXPECT_EQ(jan.substr(0, 10), " 2000 JAN ");
    EXPECT_EQ(value(jan, 3), 650000);
    EXPECT_EQ(value(jan, 4), 50000);
    EXPECT_EQ(value(jan, 5), 700000);
    EXPECT_EQ(value(jan, 7), 344000);   // three years
    EXPECT_EQ(value(jan, 10), 166000);  // the mode's volume
    EXPECT_EQ(value(jan, 11), 0);
    EXPECT_EQ(value(jan, 12), 0);
    EXPECT_EQ(value(jan, 13), 1650000);
    EXPECT_EQ(std::stoi(jan.substr(120, 10)), 8);
    EXPECT_EQ(std::stoi(jan.substr(130, 10)), 1);
    const std::string& may = ls[8];
    EXPECT_EQ(may.substr(0, 10), " 2000 MAY ");
    EXPECT_EQ(value(may, 11), 61290);
    EXPECT_EQ(value(may, 12), 30744);
    EXPECT_EQ(value(may, 13), 1619256);
    EXPECT_EQ(std::stoi(may.substr(130, 10)), 2);
}

TEST_F(Sjrip, AllAccountsShareTheReleaseByWhatTheyHeld) {
    // A lake of two accounts holding 300 and 100 af, the year decided, 40
    // af left of May's pattern: 30 and 10 af.
    const std::int32_t two = lake("T", "N1", {500, 500}, {300, 100}, 0, 99999);
    rs1.itarsq(2) = two;
    b.ruleSource(k, two, 0);
    b.month(5, 1);
    sjripc.sjrel(5) = 40;
    counter = 1;
    open();
    const HandlerArgs a = serve();
    EXPECT_NEAR(a.divact * fac, 40, 1e-3);
    const std::int32_t first = rs1.nowner(two);
    EXPECT_NEAR(rs1.curown(first), 270, 1e-3);
    EXPECT_NEAR(rs1.curown(first + 1), 90, 1e-3);
    EXPECT_NEAR(account.accr(qrSpill, first), 30, 1e-3);
    EXPECT_NEAR(account.accr(qrSpill, first + 1), 10, 1e-3);
    EXPECT_NEAR(sjripc.sjrel(5), 0, 1e-3);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
    // The month's pattern used up: a later call is not counted.
    EXPECT_FLOAT_EQ(serve().divact, 0);
    EXPECT_EQ(counter, 2);
}

TEST_F(Sjrip, AMonthSwitchedOffDoesNothing) {
    opr1.imonsw(k, 1) = 0;
    serve();
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(sjripc.sjmode, 0);
    EXPECT_FLOAT_EQ(opr2.divo(k), 0);
}

}  // namespace
}  // namespace tav
