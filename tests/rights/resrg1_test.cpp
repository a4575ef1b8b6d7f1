#include "rights/resrg1.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rights/rights_fixture.h"

namespace tav {
namespace {

// U -> R -> L (the outlet), 100 cfs entering at U in January.  At R a
// reservoir of two accounts, 600 and 400 af, holding 100 af each; its
// right may store 1000 af more this year and fills both accounts.
class Resrg1 : public RightsTest {
public:
    static constexpr std::int32_t U = 1, R = 2, L = 3;
    Resrg1() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build() {
        b.network({{"U", "R"}, {"R", "L"}, {"L", ""}});
        b.inflow("U", 100).settle();
        callcom.icallo.fill(-1);
        nr = b.reservoir("RES", "R", {600, 400});
        contents(100, 100);
        rs1.tarmax(nr) = 1000;
        l = storageRightOf(nr, 1000);
        listed(1, 2, l);
        open();
    }
    // The contents of the two accounts, and the storage they make.
    void contents(float a1, float a2) const {
        rs1.curown(1) = a1;
        rs1.curown(2) = a2;
        rs1.cursto(nr) = a1 + a2;
    }
    void serve() { callHandler(&resrg1, 1, l); }

    std::int32_t nr = 0, l = 0;
};

struct ResCase {
    const char* what;
    std::function<void(Resrg1&)> set;
    float stored;          // af
    float cursto, ritrem;  // af after
    float own1, own2;      // the accounts after
    std::int32_t call;     // at R, -1 none
};

TEST_F(Resrg1, EveryLimitOnHandWorkedBasins) {
    const float fillLeast = 2 * fac;  // 2 cfs over January
    const std::vector<ResCase> cases = {
        // 500 af to the target of 700, split 500 : 300 by free space.
        {"filling to its target", [](Resrg1&) { rs1.tarmax(1) = 700; }, 500, 700, 500, 412.5f, 287.5f, -1},
        {"filling to its capacity", [](Resrg1&) {}, 800, 1000, 200, 600, 400, -1},
        {"at its target it stores nothing",
         [](Resrg1& t) {
             t.contents(400, 300);
             rs1.tarmax(1) = 700;
         },
         0, 700, 1000, 400, 300, -1},
        // Charged also for the 300 af of room above the target.
        {"the paper fill",
         [](Resrg1&) {
             rs1.iressw(1) = 3;
             rs1.tarmax(1) = 700;
         },
         500, 700, 200, 412.5f, 287.5f, -1},
        {"no paper fill without a storage",
         [](Resrg1& t) {
             rs1.iressw(1) = 3;
             t.contents(400, 300);
             rs1.tarmax(1) = 700;
         },
         0, 700, 1000, 400, 300, -1},
        {"the least flow below it",
         [](Resrg1&) { sy2b.avail(Resrg1::L) = 2; },
         fillLeast, 200 + fillLeast, 1000 - fillLeast, 100 + fillLeast * 5 / 8, 100 + fillLeast * 3 / 8, Resrg1::L},
        {"a dry node",
         [](Resrg1&) { sy2b.avail(Resrg1::R) = sy2b.avail(Resrg1::L) = 0; },
         0, 200, 1000, 100, 100, Resrg1::R},
        {"a full account receives nothing", [](Resrg1& t) { t.contents(600, 0); }, 400, 1000, 600, 600, 400, -1},
        // Filling account 1 alone, 0.02 af short of full (0.0003 cfs in
        // January): the right stops for want of account space before its
        // allowance (0.02 af) is worked out, and calls nothing out though
        // the reservoir has room.
        {"its account all but full",
         [](Resrg1& t) {
             rs1.nrown(t.l) = 1;
             t.contents(599.98f, 100);
         },
         0, 699.98f, 1000, 599.98f, 100, -1},
        {"the right used up", [](Resrg1& t) { rs1.ritrem(t.l) = 0; }, 0, 200, 0, 100, 100, -1},
        {"a reservoir that is off", [](Resrg1&) { rs1.iressw(1) = 0; }, 0, 200, 1000, 100, 100, -1},
        {"a full reservoir", [](Resrg1& t) { t.contents(600, 400); }, 0, 1000, 1000, 600, 400, -1},
    };
    for (const ResCase& c : cases) {
        next();
        c.set(*this);
        open();
        const float riverR = sy2b.river(R);
        serve();
        EXPECT_NEAR(sy3.qres(qrRiverPriority, nr), c.stored, 1e-2) << c.what;
        EXPECT_NEAR(rs1.cursto(nr), c.cursto, 1e-2) << c.what;
        EXPECT_NEAR(rs1.ritrem(l), c.ritrem, 1e-2) << c.what;
        EXPECT_NEAR(rs1.curown(1), c.own1, 1e-2) << c.what;
        EXPECT_NEAR(rs1.curown(2), c.own2, 1e-2) << c.what;
        EXPECT_NEAR(account.accr(qrRiverPriority, 1) + account.accr(qrRiverPriority, 2), c.stored, 1e-2) << c.what;
        EXPECT_EQ(callcom.icallo(R), c.call) << c.what;
        // The water stored left the river at R and below.
        EXPECT_NEAR(sy2b.river(R), riverR - c.stored / fac, 1e-4) << c.what;
        EXPECT_NEAR(sy2b.river(L), sy2b.river(R), 1e-4) << c.what;
        EXPECT_FLOAT_EQ(sy2b.river(U), 100) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
    }
}

TEST_F(Resrg1, StorageThatDisagreesWithItsAccountsStops) {
    rs1.cursto(nr) = 205;
    EXPECT_EQ(stopCode([&] { serve(); }), 1);
    EXPECT_TRUE(logHas("Chekres")) << log();
    // Drift below 1 af is set right.
    fresh();
    contents(100, 100);
    rs1.cursto(nr) = 200.5f;
    serve();
    EXPECT_FLOAT_EQ(rs1.cursto(nr), 1000);
}

TEST_F(Resrg1, TheDetailReportOfTheChosenRight) {
    ind.ichk = 202;
    charx.ccall = "RES.R1";
    rs1.tarmax(nr) = 700;
    serve();
    const std::vector<std::string> ls = testkit::lines(log());
    ASSERT_EQ(ls.size(), 8u) << log();
    EXPECT_EQ(ls[0], std::string(72, '_'));
    EXPECT_EQ(ls[1], "  ResRg1; Standard Reservoir Storage ");
    EXPECT_EQ(ls[2],
              "          Reservoir Right ID = RES.R1       Destination Type = Reservoir Source Type = Priority "
              "Carrier (Y/N) = No Reuse Plan (Y/N) = No");
    EXPECT_EQ(ls[4].substr(0, 33), " ResRg1;   In  iyr  mon  idy iter");
    // In: 500 af allowed, nothing found below yet; Out: 500 af stored.
    EXPECT_EQ(ls[6].substr(0, 13), "           In");
    EXPECT_NE(ls[6].find("    -999   1000.    200.    800.    700.    500.      0.   1000.   1000.    800.    500."),
              std::string::npos)
        << ls[6];
    EXPECT_EQ(ls[7].substr(0, 13), "          Out");
    EXPECT_NE(ls[7].find("   1000.    700.    800.    700.    500.      0.   1000.    500.    800.    500."),
              std::string::npos)
        << ls[7];
    EXPECT_NE(ls[7].find("     -1.    500.       0 N/A   "), std::string::npos) << ls[7];
    EXPECT_EQ(ncallx, 1);

    // Its account all but full: no In line, and the Out line leaves the
    // room below the target (-999) and the allowance (0) unworked.
    next();
    fresh();
    ind.ichk = 202;
    charx.ccall = "RES.R1";
    rs1.nrown(l) = 1;
    contents(599.98f, 100);
    serve();
    const std::vector<std::string> full = testkit::lines(log());
    ASSERT_EQ(full.size(), 1u) << log();
    EXPECT_EQ(full[0].substr(0, 13), "          Out");
    EXPECT_NE(full[0].find("   1000.    700.    300.   1000.   -999.      0.   1000.   1000.      0.      0.   6149."
                           "      0.     -1.      0.       4 Available Storage in accounts (cursa) is 0"),
              std::string::npos)
        << full[0];
    EXPECT_EQ(ncallx, 2);
}

}  // namespace
}  // namespace tav
