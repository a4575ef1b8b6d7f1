/*
 * Checks the weather summary that wxsum writes from the daily climate, in a detailed form with a
 * row for each year and a compact form with means alone. The fixture fills the global daily tables
 * with values whose monthly figures can be worked out by hand, and each test then sets the options
 * and gaps it needs before calling summary(). Rows are compared as formatted text, so a shifted
 * column fails just as a wrong number does.
 */
#include "cumodel/summaries/wxsum.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/initcon.h"
#include "io/format.h"
#include "io/units.h"

namespace {

using cutest::contains;
using cutest::readFile;

// Ten stations over 1991 and 1992, each day of month m 70 + m and 50 + m F
// (a mean of 60 + m), 0.1 inch of rain, 500 langleys, 10 millibars and 100
// + d miles of wind on day d.  Station 1 lacks its maximum of 10 March 1991.
class Wxsum : public cutest::CuTest {
protected:
    Wxsum() {
        cu::initcon();
        cu::runid.rptsep = " ";
        cu::opts.nyr1 = 1991;
        cu::opts.nyr2 = 1992;
        cu::opts.nyrs = 2;
        cu::opts.ietmeth = 3;
        cu::files.ipdy = 1;
        cu::clim.nwsta = 10;
        for (int k = 1; k <= 10; ++k) {
            // The tenth identifier has 13 characters: the station title shows 12 of them and the
            // matrix of weights 8, so both cuts are tested.
            cu::clim.wsid(k) = k == 10 ? "STATION_TENTH" : "ST" + std::to_string(k);
            // Every month gets 31 days, even February. Rain is summed and wind rises with the day,
            // so these two reveal a wrong count of days: wind over 28 days has a mean of 114.5,
            // over 31 days 116.
            for (int y = 1; y <= 2; ++y)
                for (int m = 1; m <= 12; ++m)
                    for (int d = 1; d <= 31; ++d) {
                        cu::dlyclim.dtmax(k, y, m, d) = float(70 + m);
                        cu::dlyclim.dtmin(k, y, m, d) = float(50 + m);
                        cu::dlyclim.dprcp(k, y, m, d) = 0.1f;
                        cu::dlyclim.dsolr(k, y, m, d) = 500;
                        cu::dlyclim.dvapr(k, y, m, d) = 10;
                        cu::dlyclim.dwind(k, y, m, d) = float(100 + d);
                    }
        }
        cu::dlyclim.dtmax(1, 1, 3, 10) = -999;
        cu::strs.nbasin = 2;
        cu::strs.bas_id(1) = "S1          First Ditch";
        cu::strs.bas_id(2) = "S2          Dry Ditch";
        // The first structure draws on stations 1 and 10 alone, and each kind of weight adds up to
        // 1: 0.75 + 0.25 and 0.5 + 0.5. The second structure gets no weights, so only its name
        // line is expected in the matrix.
        cu::strs.twt(1, 1) = 0.75f;
        cu::strs.pwt(1, 1) = 0.5f;
        cu::strs.pwt(1, 10) = 0.5f;
        cu::strs.twt(1, 10) = 0.25f;
    }
    std::string summary() {
        // EXPECT_TRUE, because ASSERT_TRUE returns without a value and cannot stand in a function
        // that returns a string.
        EXPECT_TRUE(io::open(cu::nsum, "scen.sum", io::Open::replace));
        cu::wxsum();
        io::close(cu::nsum);
        return readFile("scen.sum");
    }
    // A row: its first 16 columns, the 13 values, and a blank after them.
    static std::string row(const std::string& head, const float (&v)[13], bool blank = true) {
        // 16 columns and 13 x 8 make 120; the closing blank brings the row to the 121 of the
        // separator lines. The head has to be exactly 16 wide for the values to line up.
        return head + io::formatf("(13f8.2)", {io::seq(v, 13)}) + (blank ? " " : "");
    }
    // 3 blanks, 4 digits and 9 blanks: the 16 columns that row expects.
    static std::string year(int y) { return "   " + std::to_string(y) + std::string(9, ' '); }
};

TEST_F(Wxsum, TheDetailedForm) {
    cu::opts.sumflg = 1;
    const std::string s = summary();
    const std::string eq(121, '='), dash(121, '-'), blank(121, ' ');
    const std::string heading = "  Parameter         Jan     Feb     Mar     Apr     May     Jun     Jul     Aug     Sep     "
                                "Oct     Nov     Dec   Annual ";
    EXPECT_TRUE(s.starts_with(" Penman-Monteith Weather Parameters = (St1) ST1          " + std::string(7, ' ') + "\n" +
                              eq + "\n" + heading + "\n" + dash + "\n Mean Temperature (F) " +
                              std::string(99, ' ') + "\n"))
        << s;
    // 1991 lost from 10 March: its row missing, its January and February
    // still in the means, the rest of the year from 1992 alone.
    const float lost[13] = {-999, -999, -999, -999, -999, -999, -999, -999, -999, -999, -999, -999, -999};
    const float y92[13] = {61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 66.5f};
    // The row of 1992 serves as the Mean row too, since both years were given the same
    // temperatures. A -999 let into a mean would show at once: January would be (61 - 999) / 2 =
    // -469.
    EXPECT_TRUE(contains(s, "\n" + row(year(1991), lost) + "\n" + row(year(1992), y92) + "\n" +
                                row("   Mean         ", y92) + "\n" + dash + "\n Monthly Total Rainfall (in) "))
        << s;
    // A month's rain is its total; February's 28 days count, not 29 February.
    const float rain[13] = {3.1f, 2.8f, 3.1f, 3.0f, 3.1f, 3.0f, 3.1f, 3.1f, 3.0f, 3.1f, 3.0f, 3.1f, 36.5f};
    // The year is 0.1 x 365 = 36.5, although 1992 is a leap year.
    EXPECT_TRUE(contains(s, "\n" + row(year(1992), rain) + "\n")) << s;
    // Wind: the mean of days 1 .. n, 100 + (n + 1) / 2.
    const float wind[13] = {116, 114.5f, 116, 115.5f, 116, 115.5f, 116, 116, 115.5f, 116, 115.5f, 116,
                            (116 * 7 + 114.5f + 115.5f * 4) / 12};
    // The annual wind is the mean of the twelve monthly means, 1388.5 / 12 = 115.71. Weighting by
    // days would give 42238 / 365 = 115.72, which differs in the printed row.
    EXPECT_TRUE(contains(s, " Wind Speed (mi/day) " + std::string(100, ' ') + "\n" + row(year(1991), wind) +
                                "\n"))
        << s;
    // This title record is 124 columns wide, three more than those of wind and radiation, hence
    // its own count of blanks.
    EXPECT_TRUE(contains(s, " Vapor Pressure (mb) " + std::string(103, ' ') + "\n"));
    EXPECT_TRUE(contains(s, " Solar Radiation (langley/day) " + std::string(90, ' ') + "\n"));
    // Station 10 has two digits and nothing after its title.
    EXPECT_TRUE(contains(s, "\n" + blank + "\n" + blank + "\n Penman-Monteith Weather Parameters = (St10) STATION_TENT "
                                "\n" + eq + "\n"))
        << s;
    // The weights: station identifiers cut to 8; a structure without any.
    EXPECT_TRUE(s.ends_with(" Matrix of Weights for Non-Precip Parameters (1st column) and Precip (2nd Column) \n"
                            "S1          First Ditch                 " + std::string(81, ' ') + "\n"
                            "    ST1       0.75  0.50" + std::string(97, ' ') + "\n"
                            "    STATION_  0.25  0.50" + std::string(97, ' ') + "\n"
                            "S2          Dry Ditch                   " + std::string(81, ' ') + "\n" + blank + "\n"))
        << s.substr(s.size() - 700);
}

TEST_F(Wxsum, TheCompactFormAndTheQuantitiesOfAMethod) {
    cu::opts.sumflg = 0;
    cu::opts.ietmeth = 4;
    cu::files.ipdy = 0;
    // Takes the radiation of station 2 away in both years, so that no year is left to form a mean
    // from; the other stations keep their 500.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d) cu::dlyclim.dsolr(2, 1, m, d) = cu::dlyclim.dsolr(2, 2, m, d) = -999;
    const std::string s = summary();
    EXPECT_TRUE(s.starts_with(" Modified Hargreaves Weather Parameters = (St1) ST1          " + std::string(3, ' ') +
                              "\n"))
        << s;
    const float t1[13] = {61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 66.5f};
    const float lost[13] = {-999, -999, -999, -999, -999, -999, -999, -999, -999, -999, -999, -999, -999};
    const std::string dash(121, '-');
    // The three rows are matched as one piece between two separator lines, so nothing may stand
    // between temperature, radiation and wind. The wind row ends without the closing blank, at 120
    // columns, which is why row gets false.
    EXPECT_TRUE(contains(s, "\n" + dash + "\n" + row(" Mean Temp (F)  ", t1) + "\n" +
                                row(" Solar (lang/d) ", {500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500,
                                                             500, 500}) +
                                "\n" + row(" Wind  (mi/day) ",
                                           {116, 114.5f, 116, 115.5f, 116, 115.5f, 116, 116, 115.5f, 116, 115.5f, 116,
                                            (116 * 7 + 114.5f + 115.5f * 4) / 12},
                                           false) +
                                "\n" + dash + "\n"))
        << s;
    // A quantity missing in every year: -999 in all 13.
    EXPECT_TRUE(contains(s, "\n" + row(" Solar (lang/d) ", lost) + "\n")) << s;
    // Method 3 with ipdy at 1 printed rain and vapor pressure in the test above; method 4 with
    // ipdy at 0 must print neither for any station.
    EXPECT_FALSE(contains(s, "Rainfall"));
    EXPECT_FALSE(contains(s, "V. Press"));
    // A year in the text would mean that rows of the detailed form had slipped into the compact
    // one.
    EXPECT_FALSE(contains(s, "1991"));
}

}  // namespace
