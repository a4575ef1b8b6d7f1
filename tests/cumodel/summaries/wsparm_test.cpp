/*
 * Checks the monthly and annual weather values of a station, first as numbers from wsparm and then
 * as the text that wsblock writes. Both work on the global climate data, so each test writes the
 * fixture's files and runs rdwsmon before calling them. The text goes to unit nsum, which is
 * closed before scen.sum is read back.
 */
#include "cumodel/summaries/wsparm.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/readers/rdwsmon.h"
#include "cumodel/readers/wsmonfix.h"
#include "io/units.h"

namespace {

using cutest::contains;
using cutest::readFile;

// The parameters of the stations of the monthly climate read.
class Wsparm : public cutest::MonthlyClimate {};

TEST_F(Wsparm, TheWeatherParametersOfAStation) {
    files();
    // An assertion, not an expectation: every check below rests on the climate this call reads.
    ASSERT_EQ(stops([] { cu::rdwsmon(); }), -1);
    cu::Wsparm w;
    cu::wsparm(1, w);
    // Means of 5 m and 5 m + 2: 5 m + 1; the year the mean of all 24.
    EXPECT_FLOAT_EQ(w.temp(1), 6);
    EXPECT_FLOAT_EQ(w.temp(12), 61);
    // The months sum to 78, so 1990 gives 5 x 78 = 390 and 1991 gives 390 + 12 x 2 = 414; 804 / 24
    // = 33.5, the annual figure of the block below.
    EXPECT_FLOAT_EQ(w.temp(13), (390.0f + 414.0f) / 24);
    // 1 and 2 inches; December 1991 missing leaves December 1.0.  The
    // year: 11 x 1.5 + 1.0.
    EXPECT_FLOAT_EQ(w.prec(1), 1.5f);
    EXPECT_FLOAT_EQ(w.prec(12), 1.0f);
    EXPECT_FLOAT_EQ(w.prec(13), 17.5f);
    EXPECT_FLOAT_EQ(w.pday(7), 10.22f);
    // Slot 13 of the daylight is the mean of the twelve percentages, 8.33, whereas slot 13 of the
    // rain is a total.
    EXPECT_NEAR(w.pday(13), 100.0f / 12, 1e-4);
    // S2 has no valid temperature in 1991: its means are those of 1990.
    cu::wsparm(2, w);
    // July of S2 in 1990 is 10 + 7. The same w is filled again, so a value left over from S1 would
    // show as 36.
    EXPECT_FLOAT_EQ(w.temp(7), 17);
    // Daylight follows the latitude: January has 6.68 at 41 degrees here and 6.75 at 40 degrees
    // for S1.
    EXPECT_NEAR(w.pday(1), 6.68f, 1e-5);

    // The compact block.
    ASSERT_TRUE(io::open(cu::nsum, "scen.sum", io::Open::replace));
    cu::wsblock(cu::nsum, 1);
    io::close(cu::nsum);
    const std::string blank(121, ' ');
    const std::string eq = " " + std::string(128, '=') + "  ", dash = " " + std::string(128, '-') + "  ";
    std::string heading = " Blaney-Criddle Weather Parameters = (St1)S1";
    heading += std::string(121 - heading.size(), ' ');
    const std::string block = readFile("scen.sum");
    EXPECT_TRUE(block.starts_with(blank + "\n" + heading + "\n" + eq + "\n" +
                                  "  Parameter         Jan     Feb     Mar     Apr     May     Jun     Jul     Aug"
                                  "     Sep     Oct     Nov     Dec   Annual \n" + dash + "\n"))
        << block;
    EXPECT_TRUE(contains(block, "\n Mean Temp (F)      6.00   11.00   16.00   21.00   26.00   31.00   36.00   41.00"
                                "   46.00   51.00   56.00   61.00   33.50 \n"
                                " Rainfall (in)      1.50    1.50    1.50    1.50    1.50    1.50    1.50    1.50"
                                "    1.50    1.50    1.50    1.00   17.50 \n"
                                " Daylight (%)       6.75    6.72    8.32    8.93   10.01   10.09   10.22    9.55"
                                "    8.39    7.75    6.73    6.54    8.33 \n" + dash + "\n" + blank + "\n"))
        << block;
}

TEST_F(Wsparm, TheDetailedBlockShowsEveryYear) {
    files();
    ASSERT_EQ(stops([] { cu::rdwsmon(); }), -1);
    // With sumflg at 1 the block lists the single years ahead of their mean.
    cu::opts.sumflg = 1;
    ASSERT_TRUE(io::open(cu::nsum, "scen.sum", io::Open::replace));
    cu::wsblock(cu::nsum, 2);
    io::close(cu::nsum);
    const std::string block = readFile("scen.sum");
    // The missing year as it stands, with -999 for its mean; the rain of a
    // year summed.
    EXPECT_TRUE(contains(block, "\n Mean Temperature (F)" + std::string(99, ' ') + " \n"
                                "   1990            11.00   12.00   13.00   14.00   15.00   16.00   17.00   18.00"
                                "   19.00   20.00   21.00   22.00   16.50 \n"
                                "   1991          -999.00 -999.00 -999.00 -999.00 -999.00 -999.00 -999.00 -999.00"
                                " -999.00 -999.00 -999.00 -999.00 -999.00 \n"
                                "   Mean            11.00   12.00"))
        << block;
    // S2 has 0.2 x month inches in 1991, so its year is 0.2 x 78 = 15.60.
    EXPECT_TRUE(contains(block, "   1991             0.20    0.40    0.60    0.80    1.00    1.20    1.40    1.60"
                                "    1.80    2.00    2.20    2.40   15.60 \n"))
        << block;
    EXPECT_TRUE(contains(block, "\n Percent Daylight Hours" + std::string(97, ' ') + " \n   Mean             6.68"))
        << block;
    // 121 characters a record, the separator lines 131.
    for (std::size_t at = 0, next; at < block.size(); at = next + 1) {
        // Measures one record at a time without its newline. The loop ends because the last record
        // has a newline too, which brings at to block.size().
        next = block.find('\n', at);
        const bool line = block.substr(at, 3) == " ==" || block.substr(at, 3) == " --";
        EXPECT_EQ(next - at, line ? 131u : 121u) << block.substr(at, next - at);
    }
}

}  // namespace
