// Reservoir evaporation charged to storage and to the accounts.
#include "river/evasec.h"

#include <cfenv>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "river/reservoir_fixture.h"

namespace tav {
namespace {

class Evaporation : public ReservoirTest {};

TEST_F(Evaporation, NetEvaporationOverTheMeanAreaChargedToStorageAndAccounts) {
    struct Case {
        const char* what;
        std::vector<float> contents;  // the two accounts at the end of the step, before evasec
        float start;                  // storage at the start of the step (0: the same)
        float evapFt, rainFt;         // a month's depths (rain 0: no precipitation station)
        std::vector<float> pcteva;
        float volmax;  // 0: the accounts' 1000 af
        float evap, cursto;
        std::vector<float> after, charged;  // accounts, and accr(24)
    };
    const Case cases[] = {
        // Areas 60 and 40 acres, 0.5 ft: 25 af, split 3 to 1 as the contents.
        {"by content, over the mean of the two areas", {300, 100}, 600, 0.5f, 0, {0, 0}, 0,
         25, 375, {281.25f, 93.75f}, {18.75f, 6.25f}},
        {"by the accounts' own shares", {300, 100}, 0, 0.5f, 0, {70, 30}, 0, 20, 380, {286, 94}, {14, 6}},
        {"an account with a negative share takes none", {300, 100}, 0, 0.5f, 0, {0, -1}, 0, 20, 380, {280, 100},
         {20, 0}},
        {"a share that truncates to 0 goes by content", {300, 100}, 0, 0.5f, 0, {-0.5f, 0}, 0, 20, 380, {285, 95},
         {15, 5}},
        // 0.5 ft less 0.8 ft over 40 acres: 12 af more.
        {"more rain than evaporation is a gain", {300, 100}, 0, 0.5f, 0.8f, {0, 0}, 0, -12, 412, {309, 103},
         {-9, -3}},
        // 29.7 af of rain for 10 af of room: account 2 is full, account 1 fills.
        {"a gain at most the free space", {590, 400}, 0, 0.5f, 0.8f, {0, 0}, 0, -10, 1000, {600, 400}, {-10, 0}},
        {"a gain never above the capacity", {590, 400}, 0, 0.5f, 0.8f, {0, 0}, 995, -5, 995, {595, 400}, {-5, 0}},
        // 0.1 acre at 1 af: 0.05 af, too little to charge, and so not
        // reported as evaporated either (the storage keeps it).
        {"0.1 af or less is neither charged nor recorded", {1, 0}, 0, 0.5f, 0, {0, 0}, 0, 0, 1, {1, 0}, {0, 0}},
        // 800 af of evaporation from 400 af.
        {"more than the reservoir holds empties it", {300, 100}, 0, 20, 0, {0, 0}, 0, 400, 0, {0, 0}, {300, 100}},
    };
    for (const Case& c : cases) {
        rebuildReservoir();
        rs1.evaprt.fill(c.evapFt);
        if (c.rainFt > 0) {
            b.precipitationStation("P1", c.rainFt);
            b.precipitation(nr, {{"P1", 100}});
        }
        b.contents(nr, {c.contents[0], c.contents[1]});
        if (c.start > 0) rs1.cursto0(nr) = c.start;
        if (c.volmax > 0) rs1.volmax(nr) = c.volmax;
        rs1.pcteva(1) = c.pcteva[0];
        rs1.pcteva(2) = c.pcteva[1];
        evasec();
        EXPECT_NEAR(rs1.evap(nr), c.evap, 1e-3) << c.what;
        EXPECT_NEAR(rs1.cursto(nr), c.cursto, 1e-3) << c.what;
        EXPECT_TRUE(near(accounts(), c.after, 1e-3)) << c.what;
        EXPECT_TRUE(near(column(24), c.charged, 1e-3)) << c.what;
        // The contents the charge started from.
        EXPECT_TRUE(near({rs1.curown1(1), rs1.curown1(2)}, c.contents)) << c.what;
    }
}

// With every account empty there is no content to split a gain by: the
// accounts take it from the last one up, and nothing is divided by 0.
TEST_F(Evaporation, AGainWhenEveryAccountIsEmpty) {
    b.curve(nr, {{0, 50, 0}, {1000, 150, 10}});
    b.precipitationStation("P1", 0.8f);
    b.precipitation(nr, {{"P1", 100}});
    b.contents(nr, {0, 0});
    std::feclearexcept(FE_ALL_EXCEPT);
    evasec();
    EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO));
    // 50 acres, 0.3 ft of net rain.
    EXPECT_NEAR(rs1.evap(nr), -15, 1e-4);
    EXPECT_NEAR(rs1.cursto(nr), 15, 1e-4);
    EXPECT_TRUE(near(accounts(), {0, 15}));
    EXPECT_TRUE(near(column(24), {0, -15}));

    // A gain larger than the last account's room fills it and goes on up.
    rebuildReservoir();
    b.curve(nr, {{0, 500, 0}, {1000, 600, 10}});
    b.precipitationStation("P1", 1.5f);  // 1 ft net over 500 acres
    b.precipitation(nr, {{"P1", 100}});
    b.contents(nr, {0, 0});
    evasec();
    EXPECT_NEAR(rs1.evap(nr), -500, 1e-3);
    EXPECT_TRUE(near(accounts(), {100, 400}, 1e-3));
    EXPECT_TRUE(near(column(24), {-100, -400}, 1e-3));

    // A loss from empty accounts is nothing.
    rebuildReservoir();
    b.curve(nr, {{0, 50, 0}, {1000, 150, 10}});
    b.contents(nr, {0, 0});
    evasec();
    EXPECT_EQ(rs1.evap(nr), 0);
    EXPECT_EQ(rs1.cursto(nr), 0);
    EXPECT_TRUE(near(accounts(), {0, 0}));
}

// The charge by the accounts' own shares when one account is empty or
// nearly so: the accounts take all the storage lost, and none goes below
// empty.  A table of 100 acres at every content.
TEST_F(Evaporation, TheAccountsTakeTheWholeChargeAndNoneGoesBelowEmpty) {
    struct Case {
        const char* what;
        std::vector<float> contents, pcteva;
        float evapFt;  // over 100 acres
        float cursto;
        std::vector<float> after, charged;
    };
    const Case cases[] = {
        // 5 af: account 1's share 4.95, the empty account 2's 0.05 too
        // small to charge; account 1 takes that rest as well.
        {"a rest below 0.1 af", {200, 0}, {99, 1}, 0.05f, 195, {195, 0}, {5, 0}},
        // 0.16 af: shares of 0.08 each, too small to charge; the walk
        // from the last account finds 0.08 af in account 2, which gives
        // it, and account 1 the other 0.08.
        {"an account holding less than the rest", {100, 0.08f}, {50, 50}, 0.0016f, 99.92f, {99.92f, 0},
         {0.08f, 0.08f}},
        // 2 af, one share each: the empty account gives nothing, the other
        // takes all.
        {"an empty account", {300, 0}, {50, 50}, 0.02f, 298, {298, 0}, {2, 0}},
    };
    for (const Case& c : cases) {
        rebuildReservoir();
        b.curve(nr, {{0, 100, 0}, {1000, 100, 0}});
        rs1.evaprt.fill(c.evapFt);
        b.contents(nr, {c.contents[0], c.contents[1]});
        rs1.pcteva(1) = c.pcteva[0];
        rs1.pcteva(2) = c.pcteva[1];
        evasec();
        EXPECT_NEAR(rs1.evap(nr), c.contents[0] + c.contents[1] - c.cursto, 1e-4) << c.what;
        EXPECT_NEAR(rs1.cursto(nr), c.cursto, 1e-4) << c.what;
        EXPECT_TRUE(near(accounts(), c.after, 1e-4)) << c.what;
        EXPECT_TRUE(near(column(24), c.charged, 1e-4)) << c.what;
        // The accounts add up to the storage, and what they were charged
        // to the evaporation; none is below empty nor charged a gain.
        EXPECT_NEAR(rs1.curown(1) + rs1.curown(2), rs1.cursto(nr), 1e-4) << c.what;
        EXPECT_NEAR(account.accr(24, 1) + account.accr(24, 2), rs1.evap(nr), 1e-4) << c.what;
        for (std::int32_t n : {1, 2}) {
            EXPECT_GE(rs1.curown(n), 0.0f) << c.what;
            EXPECT_GE(account.accr(24, n), 0.0f) << c.what;
        }
    }
}

TEST_F(Evaporation, ADailyStepTakesItsShareOfTheMonthAndOffReservoirsNone) {
    b.day(1, 5);
    b.contents(nr, {300, 100});
    evasec();
    EXPECT_NEAR(rs1.evap(nr), 40 * 0.5f / 31, 1e-5);
    EXPECT_NEAR(rs1.cursto(nr), 400 - 20.0f / 31, 1e-4);

    rebuildReservoir();
    b.contents(nr, {300, 100});
    rs1.iressw(nr) = 0;
    evasec();
    EXPECT_EQ(rs1.evap(nr), 0);
    EXPECT_EQ(rs1.cursto(nr), 400);
    EXPECT_TRUE(near(accounts(), {300, 100}));
}

// 3 acres at 0.62 ft in January: 0.06 af a day, too little to charge on
// its own.  Each day's waits for the next, so every second day charges
// 0.12 af (in full to the last account, as neither account's share by
// content, 0.09 and 0.03, is worth charging): 15 times over the month,
// 1.8 af, and the last day's 0.06 waits for February.
TEST_F(Evaporation, ADailyEvaporationTooSmallToChargeWaitsForTheNextDay) {
    b.day(1);
    b.curve(nr, {{0, 3, 0}, {1000, 3, 10}});
    rs1.evaprt.fill(0.62f);
    b.contents(nr, {300, 100});
    double charged = 0;
    for (std::int32_t d = 1; d <= 31; ++d) {
        SCOPED_TRACE(d);
        rs1.cursto0(nr) = rs1.cursto(nr);
        account.accr.fill(0);  // as the day's setup leaves them
        evasec();
        const bool even = d % 2 == 0;
        EXPECT_NEAR(rs1.evap(nr), even ? 0.12f : 0, 1e-5);
        EXPECT_NEAR(rs1.evacar(nr), even ? 0 : 0.06f, 1e-5);
        EXPECT_NEAR(account.accr(qrEvaporation, 2), even ? 0.12f : 0, 1e-5);
        charged += rs1.evap(nr);
        // The storage is the accounts' every day.
        EXPECT_NEAR(rs1.cursto(nr), rs1.curown(1) + rs1.curown(2), 1e-3);
    }
    EXPECT_NEAR(charged, 1.8, 1e-4);
    EXPECT_NEAR(rs1.cursto(nr), 400 - 1.8f, 1e-3);
    EXPECT_TRUE(near(accounts(), {300, 100 - 1.8f}, 1e-3));
}

// A monthly step takes what the month before left: 0.05 af (0.1 acre at
// 0.5 ft), then 0.2 af (2 ft) and the 0.05, 0.25 af, all from account 1
// (account 2 takes none).  A reservoir with nothing to evaporate from
// drops what waited.
TEST_F(Evaporation, AMonthTakesTheSmallEvaporationTheMonthBeforeLeft) {
    b.curve(nr, {{0, 0.1f, 0}, {1000, 0.1f, 10}});
    b.contents(nr, {300, 100});
    rs1.pcteva(2) = -1;
    evasec();
    EXPECT_EQ(rs1.evap(nr), 0);
    EXPECT_NEAR(rs1.evacar(nr), 0.05f, 1e-6);
    EXPECT_EQ(rs1.cursto(nr), 400);
    rs1.evaprt.fill(2);
    evasec();
    EXPECT_NEAR(rs1.evap(nr), 0.25f, 1e-5);
    EXPECT_EQ(rs1.evacar(nr), 0);
    EXPECT_NEAR(rs1.cursto(nr), 400 - 0.25f, 1e-4);
    EXPECT_TRUE(near(accounts(), {300 - 0.25f, 100}, 1e-4));

    rs1.evaprt.fill(0.5f);
    evasec();
    EXPECT_NEAR(rs1.evacar(nr), 0.05f, 1e-6);
    b.contents(nr, {0, 0});
    rs1.evaprt.fill(2);
    evasec();
    EXPECT_EQ(rs1.evap(nr), 0);
    EXPECT_EQ(rs1.evacar(nr), 0);
}

// 0.3 acre at 0.5 ft: 0.15 af, by content 0.1125 from account 1 and
// 0.0375 from account 2, too little to charge.  The storage loses what
// the accounts lose, 0.1125 af, and keeps the 0.0375 for the next step.
TEST_F(Evaporation, AShareTooSmallToChargeAloneIsChargedWithTheRest) {
    // 0.15 af over accounts of 300 and 100 af: the second account's share,
    // 0.0375 af, is below what is charged on its own, yet the accounts take
    // the whole charge the storage took, so nothing waits for the next step.
    b.curve(nr, {{0, 0.3f, 0}, {1000, 0.3f, 10}});
    b.contents(nr, {300, 100});
    evasec();
    EXPECT_NEAR(rs1.evap(nr), 0.15f, 1e-5);
    EXPECT_NEAR(rs1.evacar(nr), 0, 1e-6);
    EXPECT_NEAR(rs1.cursto(nr), 400 - 0.15f, 1e-4);
    EXPECT_TRUE(near(accounts(), {300 - 0.1125f, 100 - 0.0375f}, 1e-4));
    EXPECT_TRUE(near(column(qrEvaporation), {0.1125f, 0.0375f}, 1e-5));
}

TEST_F(Evaporation, TheBaseFlowOptionsComputeTheEvaporationOnly) {
    for (const std::int32_t option : {1, 9}) {
        rebuildReservoir();
        ind.ioptio = option;
        rs1.evaprt.fill(20);
        b.contents(nr, {300, 100});
        rs1.cursto0(nr) = 600;
        evasec();
        // 50 acres, 20 ft, not limited by what the accounts hold.
        EXPECT_NEAR(rs1.evap(nr), 1000, 1e-3) << option;
        EXPECT_EQ(rs1.cursto(nr), 400) << option;
        EXPECT_TRUE(near(accounts(), {300, 100})) << option;
        EXPECT_TRUE(near(column(24), {0, 0})) << option;
    }
}

TEST_F(Evaporation, AStationThatIsNotThereStops) {
    b.precipitationStation("P1", 0.1f);
    b.precipitation(nr, {{"P9", 100}});
    b.contents(nr, {300, 100});
    EXPECT_EQ(stopCode([] { evasec(); }), 1);
    const std::string problem =
        " Evasec; Cannot find Evap or Ppt Id for reservoir R1          \n"
        "         Evap id = E1          \n"
        "         Ppt id  = P9          \n";
    EXPECT_EQ(log(), problem +
                         " E1           E1          \n"
                         " P9           P1          \n"
                         "  Stopped in Evasec\n");
    EXPECT_EQ(console.screen(), problem + " Stopped in Evasec, see the log file (*.log)\nStop 1\n");
}

TEST_F(Evaporation, TheDetailListing) {
    ind.ichk = 11;
    b.contents(nr, {300, 100});
    rs1.cursto0(nr) = 600;
    evasec();
    const std::string l = log();
    const std::string bar = testkit::repeat(" ___________", 12);
    EXPECT_NE(l.find("  Evasec; Detailed Evap Data for ichk =    11\n"
                     "\n"
                     "  Evasec;                                    evap0       rain0       area0       evap1       evap2"
                     "       evap3    evap(nr)         sum     cursto0      cursto          ev       small\n"
                     "   nr ID            iyr  mon Res# icase         ft          ft          ac        acft        acft"
                     "        acft        acft        acft        acft        acft       acft\n"
                     " ____ ____________ ____ ____ ____ ____" + bar + "\n"
                     "    1 R1           2000    1    1    4       0.500       0.000        50.0        25.0        25.0"
                     "        25.0        25.0       400.0       400.0       375.0         0.0         0.1\n"
                     "\n"
                     "  Evasec;  iyr  mon  ir icase       evap1       evap2       evap3    evap(nr)      ownmax"
                     "        dumx      curown      pcteva accr(24,ir)\n"
                     " ________ ____ ____ ____ ____" + testkit::repeat(" ___________", 8) + "\n"
                     "          2000    1    1    4      25.000      25.000      25.000      25.000       600.0"
                     "       300.0       281.3         0.0        18.8\n"
                     "          2000    1    2    4      25.000      25.000      25.000      25.000       400.0"
                     "       100.0        93.8         0.0         6.3\n"
                     "    Total" + std::string(68, ' ') +
                     "      1000.0       400.0       375.0         0.0        25.0\n"),
              std::string::npos)
        << l;

    // The header comes once a year, with the first month.
    fresh();
    b.month(2, 2);
    evasec();
    EXPECT_EQ(log().find("Detailed Evap Data"), std::string::npos);
    EXPECT_NE(log().find("    1 R1           2000    2    1    4"), std::string::npos) << log();
}

}  // namespace
}  // namespace tav
