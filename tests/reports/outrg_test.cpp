// The compact summary, from a compact accounting file written record by
// record.
#include "reports/outrg.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/compact.h"
#include "reports/handmade_fixture.h"

namespace tav {
namespace {

// Two years of both basins, volumes in acre-feet.  A month's record holds
// its month's number in every place, but its demand, divert and delivery;
// the year's record its index, obligation, surplus and spill, and -1 where
// the months' sums stand in the table.
//
//   1950  Rio Grande: index 700,000, obligation 300,000; delivered 25,000
//         a month to October, then 30,000 (310,000); 1,000 diverted a month
//         Conejos: index 0, obligation 100,000; delivered 8,000 a month to
//         November, then 7,000 (95,000); 500 diverted a month
//   1951  Rio Grande: index 500,000, obligation 250,000; a spill (6.25) with
//         a surplus of 10,000 left; delivered 20,000 a month (240,000)
//         Conejos: index 200,000, obligation 50,000; delivered 4,000 a month,
//         8,000 in December (52,000)
//
// The basins start with 60,000 and 35,000 af of surplus.
class Outrg : public HandMade {
protected:
    Outrg() {
        opr2.rgSur0(1) = 60000;
        opr2.rgSur0(2) = 35000;
        opr2.rgPayBeg(1) = 1951;
        opr2.rgPayBeg(2) = 1952;
    }

    struct Year {
        float index, obligation, surplus, spill;
        float delivered[12];
        float diverted;
    };
    static void write(std::int32_t iyr, std::int32_t b, const Year& y) {
        for (std::int32_t k = 1; k <= 12; ++k) {
            CompactValues v{};
            for (std::int32_t i = 1; i <= compactValues; ++i) v[std::size_t(i)] = float(k);
            v[cDemand] = 2 * y.diverted;
            v[cDivert] = y.diverted;
            v[cDelivery] = y.delivered[k - 1];
            putrg(rgrec(2, iyr, ind.iystr0, k, b), v);
        }
        CompactValues v{};
        v[cForecast] = v[cNeed] = v[cDemand] = v[cDivert] = v[cDelivery] = v[cCurtail] = -1;
        v[cIndexTotal] = y.index;
        v[cObligation] = y.obligation;
        v[cSurplus] = y.surplus;
        v[cPaybackYear] = float(iyr);
        v[cSpill] = y.spill;
        putrg(rgrec(2, iyr, ind.iystr0, compactYear, b), v);
    }
    static void twoYears() {
        ASSERT_TRUE(openres(resultFile(66), io::Open::replace));
        const float m25 = 25000, m30 = 30000, m8 = 8000, m4 = 4000, m20 = 20000;
        write(1950, 1, {700000, 300000, 75000, 0, {m25, m25, m25, m25, m25, m25, m25, m25, m25, m25, m30, m30}, 1000});
        write(1950, 2, {0, 100000, 0, 0, {m8, m8, m8, m8, m8, m8, m8, m8, m8, m8, m8, 7000}, 500});
        write(1951, 1, {500000, 250000, 10000, 6.25f, {m20, m20, m20, m20, m20, m20, m20, m20, m20, m20, m20, m20}, 0});
        write(1951, 2, {200000, 50000, 0, 0, {m4, m4, m4, m4, m4, m4, m4, m4, m4, m4, m4, 8000}, 0});
        ASSERT_TRUE(io::open(52, "compact.xrg", io::Open::replace));
    }
    std::vector<std::string> xrg() {
        io::flush(52);
        return testkit::lines(testkit::readFile("compact.xrg"));
    }
};

TEST_F(Outrg, TheBasinTablesAndTheStateSummary) {
    twoYears();
    outrg();
    expectKept("compact.xrg");
    const std::vector<std::string> x = xrg();
    EXPECT_EQ(opr2.irgmode, 2);

    // The year's row: demand, divert and delivery summed over its months;
    // the curtailment the divert over the index in percent, 12,000 /
    // 700,000; none
    // without an index.
    auto row = [&](const char* start) {
        const int at = lineStarting(x, start);
        return at < 0 ? std::vector<double>() : numbersOf(x[std::size_t(at)], 22);
    };
    const std::vector<double> rg50 = row("Rio Grande   1950  TOT");
    ASSERT_EQ(rg50.size(), 23u);
    EXPECT_EQ(rg50[cIndexTotal - 1], 700000);
    EXPECT_EQ(rg50[cDemand - 1], 24000);
    EXPECT_EQ(rg50[cDivert - 1], 12000);
    EXPECT_EQ(rg50[cDelivery - 1], 310000);
    EXPECT_EQ(rg50[cCurtail - 1], 2);  // 1.71, in a field of no decimals
    const std::vector<double> co50 = row("Conejos      1950  TOT");
    ASSERT_EQ(co50.size(), 23u);
    EXPECT_EQ(co50[cDivert - 1], 6000);
    EXPECT_EQ(co50[cCurtail - 1], 0);
    EXPECT_EQ(row("Conejos      1951  JUN"), [] {
        std::vector<double> v(23, 6);
        v[cDemand - 1] = v[cDivert - 1] = 0;
        v[cDelivery - 1] = 4000;
        return v;
    }());

    // Without a spill a basin's surplus is its delivery less its
    // obligation and 5,000 of paper: 310,000 - 300,000 + 5,000 and
    // 95,000 - 100,000 + 5,000.  The 95,000 carried in and the year's
    // 15,000 are held to 100,000.  The spill of 1951 starts the carry-over
    // again: the Rio Grande's surplus left, 10,000, and the Conejos'
    // 52,000 - 50,000 + 5,000.
    auto state = [&](const char* start) {
        const int at = lineStarting(x, start);
        return at < 0 ? std::vector<double>() : numbersOf(x[std::size_t(at)], 5);
    };
    EXPECT_EQ(state(" 1950"), (std::vector<double>{700000, 300000, 310000, 15000, 0, 100000, 95000, 0, 400000, 405000,
                                                 15000, 100000, 0}));
    EXPECT_EQ(state(" 1951"), (std::vector<double>{500000, 250000, 240000, 10000, 200000, 50000, 52000, 7000, 300000,
                                                 292000, 17000, 17000, 6.25}));
    // The averages show -1 in the spill column: over both years, and over
    // the year without a spill.
    auto ave = [&](const char* start) {
        const int at = lineStarting(x, start);
        return at < 0 ? std::vector<double>() : numbersOf(x[std::size_t(at)], 6);
    };
    EXPECT_EQ(ave("Ave(5)"), (std::vector<double>{600000, 275000, 275000, 12500, 100000, 75000, 73500, 3500, 350000,
                                                  348500, 16000, 58500, -1}));
    EXPECT_EQ(ave("Ave(6)"), (std::vector<double>{700000, 300000, 310000, 15000, 0, 100000, 95000, 0, 400000, 405000,
                                                  15000, 100000, -1}));
    EXPECT_EQ(x.back(), " (6) Average for years with compact operation w/o a spill");
    EXPECT_TRUE(console.screen().find("\n  Subroutine Outrg\n") != std::string::npos);
}

TEST_F(Outrg, APeriodWithoutCompactOperationHasNoStateSummary) {
    ASSERT_TRUE(openres(resultFile(66), io::Open::replace));
    const float d = 1000;
    for (std::int32_t iyr : {1950, 1951})
        for (std::int32_t b : {1, 2}) write(iyr, b, {0, 1000, 0, 0, {d, d, d, d, d, d, d, d, d, d, d, d}, 10});
    ASSERT_TRUE(io::open(52, "compact.xrg", io::Open::replace));
    outrg();
    const std::vector<std::string> x = xrg();
    EXPECT_GE(lineStarting(x, "Conejos      1951  TOT"), 0);
    EXPECT_EQ(lineStarting(x, "    State Summary"), -1);
    EXPECT_EQ(lineStarting(x, "Ave("), -1);
    EXPECT_EQ(x.back(), " (6) Average for years with compact operation w/o a spill");
}

TEST_F(Outrg, ARecordTheFileDoesNotHoldStops) {
    twoYears();
    ind.iyend = 1952;
    EXPECT_EQ(stopCode([] { outrg(); }), 1);
    // January 1952 of the Rio Grande: two years of 26 records before it.
    EXPECT_TRUE(logHas("   Outrg; Requested data exceeds binary file size\n"
                       "   Record 53 of file basin.b66\n"
                       "    Stopped in Outrg\n"))
        << log();
}

}  // namespace
}  // namespace tav
