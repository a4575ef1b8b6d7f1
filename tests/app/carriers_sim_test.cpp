// The simulation of a small basin with one carrier rule of each type
// (tests/data/carbasin):
//
//   HEAD (gage) -> SRC -> CAR -> DEST -> LAKE (reservoir) -> OUT -> END
//
// one calendar year, output in acre-feet; 3000 af a month at HEAD (1200 in
// July, 600 in August).  The sources' headgates are at SRC, the canal and
// the split point at CAR, the four destination ditches (50 percent
// efficient, their returns at OUT over two months) at DEST:
//   - the carrier (Car.11) takes SRC_A's water through the canal to DEST_A,
//     which asks for 150 af a month;
//   - the carrier with losses (Car.45) takes what SRC_B's 10 cfs allow
//     through the canal to the empty lake of 5000 af, a tenth lost on the
//     way and a fifth of the rest in the canal, both coming back at OUT;
//   - the carrier with a diversion limit (Car.14) carries right SRC_C1 to
//     DEST_B, held to SRC_C's own demand of 100 af a month;
//   - the split channel (Car.19) takes right SRC_D1 at the split point to
//     DEST_C (150 af a month);
//   - the carrier with reuse (Car.31) carries right SRC_E1 to DEST_D (150
//     af a month), and starts the walk again.
// The lake's own storage right stores 500 af in January.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/tavile.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "io/clock.h"
#include "io/console.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

class CarrierBasin : public testkit::IoTest {
protected:
    CarrierBasin() {
        for (const auto& f : fs::directory_iterator(testkit::dataFile("carbasin")))
            fs::copy_file(f.path(), f.path().filename());
        io::fixClock({2026, 12, 31, 23, 59, 59, 99});
        io::fixTimer(90.0);
    }
    ~CarrierBasin() override {
        io::releaseClock();
        resetModel();
    }
};

TEST_F(CarrierBasin, EveryCarrierTypeSimulatesAndEveryMonthCloses) {
    io::setCommandLine("carbasin -sim");
    ASSERT_EQ(tavile(), 0) << console.screen();
    EXPECT_TRUE(console.screen().ends_with("  Execut; Successful Termination\n"
                                           "  Tavile; See detailed messages in file: carbasin.log\nStop 0\n"));
    EXPECT_TRUE(basinBalances());

    const std::vector<MonthWater> months = basinWater();
    ASSERT_EQ(months.size(), 12u);
    // January: the carrier with losses takes its 10 cfs, 614.885 af, and
    // the lake keeps 0.9 x 0.8 of them, 442.717 af, with the 500 af of its
    // own right.  Taken from the river at SRC and CAR: 150 + 614.885 + 100
    // + 150 + 150 af, of which what went into the lake counts as storage.
    const MonthWater& jan = months[0];
    EXPECT_NEAR(jan.storage, 500 + 442.717, 0.01);
    EXPECT_NEAR(jan.diverted, 150 + 614.885 + 100 + 150 + 150 - 442.717, 0.01);
    // The lake is full at the end of the year: 500 af of its right and 4500
    // the carrier stored of the 6250 af it took.
    EXPECT_NEAR(rs1.cursto(1), 5000, 0.01);
    const std::string xop = testkit::readFile("carbasin.xop");
    for (const char* row : {"1990    150.    150.    150.    150.    150.    150.    150.    150.    150.    150.    150."
                            "    150.   1800.",
                            "1990    615.    555.    615.    595.    615.    595.    615.    200.    595.    615.    595."
                            "     40.   6250.",
                            "1990    100.    100.    100.    100.    100.    100.    100.    100.    100.    100.    100."
                            "    100.   1200."})
        EXPECT_NE(xop.find(row), std::string::npos) << row << "\n" << xop;
}

}  // namespace
}  // namespace tav
