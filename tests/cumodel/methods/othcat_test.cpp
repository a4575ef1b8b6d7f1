#include "cumodel/methods/othcat.h"

#include <cmath>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/initcon.h"
#include "cumodel/methods/othtab.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace {

using cutest::contains;
using cutest::readFile;
using testkit::lines;

// A study of 1990 and 1991 in a file of the same years, for county Alder.
class Othcat : public cutest::CuRead {
protected:
    Othcat() { setup(); }
    void setup() {
        cu::initcon();
        cu::opts.nyr1 = 1990;
        cu::opts.nyr2 = 1991;
        cu::opts.nyrs = 2;
        cu::oth.oyr1 = 1990;
        cu::oth.oyr2 = 1991;
        cu::oth.ncnty = 1;
        cu::oth.cnty(1) = "Alder";
    }
    // Runs fn on a block of *.oth; the exit status of its stop, or -1.
    template <class F>
    int run(const std::string& block, F fn) {
        openText(cu::nin, "scen.oth", block);
        EXPECT_TRUE(io::open(cu::nout, "scen.net", io::Open::replace));
        return stops(fn);
    }
    // What *.net holds.
    std::string net() {
        io::close(cu::nout);
        return readFile("scen.net");
    }
    // The next line of *.oth after the block.
    std::string next() {
        std::string line;
        io::readRecord(cu::nin, line);
        return line;
    }
    io::Arr2<float> tab{cu::maxyr, 12};
};

// Yearly lines of 1990 and 1991: `first` in the month `k` of 1990, the
// rest 0.
std::string years(int k, const std::string& first) {
    std::string s = "1990";
    for (int m = 1; m <= 12; ++m) s += m == k ? " " + first : " 0";
    return s + "\n1991 0 0 0 0 0 0 0 0 0 0 0 0\n";
}

std::string pad(const std::string& s) { return s + std::string(120 - s.size(), ' '); }

TEST_F(Othcat, LivestockUseIsTheWaterOfTheHeadsOverTheDaysOfTheMonth) {
    // 100 head at 15.0 gallons in January; 100 at "12" (1.2 gallons, an
    // implied decimal) in February and at "12.0" in March.
    const std::string block = "LIVESTOCK use\nlabel\n3\nlabel\n"
                              "15.0Cattle\nlabel\n" + years(1, "100") +
                              "12  Goats\nlabel\n" + years(2, "100") +
                              "12.0Horses\nlabel\n" + years(3, "100") + "STOCK PONDS\n";
    ASSERT_EQ(run(block, [&] { cu::lvsuse(1, tab); }), -1);
    EXPECT_NEAR(tab(1, 1), 0.14270f, 1e-5f);             // 31 x 1500 x 3.068883e-6
    EXPECT_NEAR(tab(1, 2), 28 * 120 * 3.068883e-6f, 1e-7f);  // 0.0103
    EXPECT_NEAR(tab(1, 3), 31 * 1200 * 3.068883e-6f, 1e-6f);  // 0.1142
    EXPECT_EQ(tab(2, 1), 0);
    EXPECT_EQ(next(), "STOCK PONDS");
    const auto net = lines(this->net());
    ASSERT_EQ(net.size(), 11u);
    EXPECT_EQ(net[0], pad(" Alder                 0 "));
    EXPECT_EQ(net[1], pad(" Livestock Consumptive Use(acre-ft) "));
    EXPECT_EQ(net[5], pad("  1990       0.1     0.0     0.1     0.0     0.0     0.0     0.0     0.0     0.0     0.0"
                          "     0.0     0.0         0.3"));

    // A head count with a decimal cannot be read.
    again();
    setup();
    EXPECT_EQ(run("LIVESTOCK\nlabel\n1\nlabel\n15.0Cattle\nlabel\n" + years(1, "100.5"), [&] { cu::lvsuse(1, tab); }),
              1);
    EXPECT_EQ(out(), "Problem reading the head counts of livestock type 1 of county Alder of 1990 in file scen.oth: "
                     "bad integer \"100.5\" in columns 6-10 (item 2)\n"
                     "  Problem record: 1990 100.5 0 0 0 0 0 0 0 0 0 0 0\n");

    // The file ends inside the block.
    again();
    setup();
    EXPECT_EQ(run("LIVESTOCK\nlabel\n2\nlabel\n15.0Cattle\nlabel\n" + years(1, "100"), [&] { cu::lvsuse(1, tab); }), 1);
    EXPECT_EQ(out(), "Problem reading the water use per head of livestock type 2 of county Alder in file scen.oth: "
                     "the file ends after line 8\n"
                     "  Problem record: 1991 0 0 0 0 0 0 0 0 0 0 0 0\n");
}

TEST_F(Othcat, MunicipalUseOfThePopulationAtItsRates) {
    // Rates a1..a4 and fractions b1..b4; f of the people have the first
    // rate instead of the second.  Every month 100/12 percent of the year.
    struct Case {
        const char* a;
        const char* b;
        const char* pf;
        float gallons;  // consumed a day
    } cases[] = {
        {"0 100 0 0", "0 0.5 0 0", "1000 0", 50000},        // 1000 people, 100 gallons, half consumed
        {"0 100 0 0", "0 0.5 0 0", "1000 0.5", 25000},      // half of them on the first rate, 0
        {"200 100 0 0", "0.25 0.5 0 0", "1000 1", 50000},   // all on the first: 200 x 0.25
        {"0 0 30 10", "0 0 0.5 1.0", "1000 0.3", 25000},    // 15 + 10 a person, whatever f
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pf);
        again();
        setup();
        std::string year = c.pf;
        for (int k = 1; k <= 12; ++k) year += " 8.333333";
        const std::string block = "MUNICIPAL\nlabel\n" + std::string(c.a) + "\nlabel\n" + c.b + "\nlabel\n1990 " +
                                  year + "\n1991 " + year + "\n";
        ASSERT_EQ(run(block, [&] { cu::munuse(1, tab); }), -1);
        EXPECT_NEAR(tab(1, 1), c.gallons * 31 * 3.068883e-6f, 1e-4f);
        EXPECT_NEAR(tab(2, 2), c.gallons * 28 * 3.068883e-6f, 1e-4f);
    }
    EXPECT_NEAR(tab(1, 1), 2.3784f, 1e-4f);  // 25000 gallons x 31 days
    // Percentages weigh the months: 12 percent of the year in July is 1.44
    // times the even share.
    again();
    setup();
    const std::string year = "1000 0 4 4 5 7 10 12 12 12 10 9 8 7";
    ASSERT_EQ(run("MUNICIPAL\nlabel\n0 100 0 0\nlabel\n0 0.5 0 0\nlabel\n1990 " + year + "\n1991 " + year + "\n",
                  [&] { cu::munuse(1, tab); }),
              -1);
    EXPECT_NEAR(tab(1, 7), 1.44f * 50000 * 31 * 3.068883e-6f, 1e-4f);
}

TEST_F(Othcat, ExportsAddUpAndNoneGivesZeros) {
    ASSERT_EQ(run("EXPORT\nlabel\n0\nFISH\n", [&] { cu::expuse(1, tab); }), -1);
    EXPECT_EQ(next(), "FISH");
    const auto none = lines(net());
    EXPECT_EQ(none[1], pad(" Export Consumptive Use(acre-ft) "));
    EXPECT_EQ(none[5], pad("  1990  " + testkit::repeat("     0.0", 12) + "         0.0"));
    EXPECT_EQ(none[8], pad("  Mean  " + testkit::repeat("     0.0", 12) + "         0.0"));

    again();
    setup();
    ASSERT_EQ(run("EXPORT\nlabel\n2\nTunnel\n" + years(5, "50.5") + "Ditch\n" + years(5, "20"),
                  [&] { cu::expuse(1, tab); }),
              -1);
    EXPECT_FLOAT_EQ(tab(1, 5), 70.5f);
    EXPECT_TRUE(contains(net(), "  1990       0.0     0.0     0.0     0.0    70.5     0.0")) << net();
}

TEST_F(Othcat, GivenUsesAreTheValuesOfTheirLines) {
    void (*given[])(int, io::Arr2<float>&) = {cu::minuse, cu::theruse, cu::fwuse, cu::recuse};
    const char* titles[] = {"Mineral Resource", "Thermal Electric", "Fish and Wildlife", "Recreation"};
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(titles[c]);
        again();
        setup();
        ASSERT_EQ(run("title\nlabel\n" + years(7, "3.25"), [&] { given[c](1, tab); }), -1);
        EXPECT_FLOAT_EQ(tab(1, 7), 3.25f);
        EXPECT_EQ(lines(net())[1], pad(" " + std::string(titles[c]) + " Consumptive Use(acre-ft) "));
    }
}

TEST_F(Othcat, TheYearlyLinesOutsideTheStudyArePassedOver) {
    cu::oth.oyr1 = 1988;
    cu::oth.oyr2 = 1993;
    const std::string block = "title\nlabel\n1988 9 9 9 9 9 9 9 9 9 9 9 9\n1989 8 8 8 8 8 8 8 8 8 8 8 8\n" +
                              years(1, "1.5") + "1992 7 7 7 7 7 7 7 7 7 7 7 7\n1993 6 6 6 6 6 6 6 6 6 6 6 6\nnext\n";
    ASSERT_EQ(run(block, [&] { cu::minuse(1, tab); }), -1);
    EXPECT_FLOAT_EQ(tab(1, 1), 1.5f);
    EXPECT_FLOAT_EQ(tab(2, 1), 0);
    EXPECT_EQ(next(), "next");
}

// The climate of a county of one station that it weighs fully: July 70
// degrees F and 2 inches, January 30 degrees and 1 inch; 10 percent of the
// daylight in July and 5 in January.
class Evap : public Othcat {
protected:
    Evap() { climate(); }
    void climate() {
        cu::clim.nwsta = 1;
        cu::strs.twt(1, 1) = 1;
        cu::strs.pwt(1, 1) = 1;
        for (int m = 1; m <= 2; ++m) {
            cu::wsmon.wstmp(1, m, 7) = 70;
            cu::wsmon.wsppt(1, m, 7) = 2;
            cu::wsmon.wstmp(1, m, 1) = 30;
            cu::wsmon.wsppt(1, m, 1) = 1;
        }
        cu::oth.pctday(7) = 10;
        cu::oth.pctday(1) = 5;
    }
};

TEST_F(Evap, StockPondsEvaporateFromTheirAreaLessThePrecipitation) {
    // 25 ponds of 10 acre-feet: 25 x 0.00032123 x (1233.5 x 10)^0.9 =
    // 38.617 acres; July 0.7 x 1.02 x 70 x 10 / 100 - 2 = 2.998 inches,
    // 9.648 acre-feet.  January 0.7 x 0.7 x 30 x 5 / 100 = 0.735 inches,
    // less than its inch of rain: none.  A group without ponds adds nothing.
    ASSERT_EQ(run("STOCK PONDS\nlabel\n2 0\nlabel\n10.0 25\n5.0 0\nRESERVOIRS\n",
                  [&] { cu::stkuse(1, tab, cu::oth.pctday); }),
              -1);
    EXPECT_NEAR(tab(1, 7), 9.6479f, 1e-3f);
    EXPECT_NEAR(tab(2, 7), 9.6479f, 1e-3f);
    EXPECT_EQ(tab(1, 1), 0);
    EXPECT_EQ(tab(1, 6), 0);
    EXPECT_EQ(next(), "RESERVOIRS");
    EXPECT_EQ(cu::oth.nodayl(1, 1), 0);

    // Reservoirs: a label before each, and the product of the two numbers
    // as acres: 186 acres x 2.998 / 12.
    again();
    setup();
    climate();
    ASSERT_EQ(run("RESERVOIRS\nlabel\n1 0\nElk Lake\n12.0 15.5\n", [&] { cu::resuse(1, tab, cu::oth.pctday); }), -1);
    EXPECT_NEAR(tab(1, 7), 46.469f, 1e-3f);
    EXPECT_EQ(lines(net())[1], pad(" Reservoir Consumptive Use(acre-ft) "));

    // A month without precipitation at the station has no estimate.
    again();
    setup();
    climate();
    cu::wsmon.wsppt(1, 2, 7) = -999;
    ASSERT_EQ(run("RESERVOIRS\nlabel\n1 0\nElk Lake\n12.0 15.5\n", [&] { cu::resuse(1, tab, cu::oth.pctday); }), -1);
    EXPECT_NEAR(tab(1, 7), 46.469f, 1e-3f);
    EXPECT_EQ(tab(2, 7), -999);
}

TEST_F(Evap, WithoutDaylightTheClimateMethodGivesNothingAndSaysWhere) {
    cu::oth.pctday.fill(0);
    ASSERT_EQ(run("STOCK PONDS\nlabel\n1 0\nlabel\n10.0 25\n", [&] { cu::stkuse(1, tab, cu::oth.pctday); }), -1);
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(tab(1, k), 0) << k;
    EXPECT_EQ(cu::oth.nodayl(1, 1), 1);
    EXPECT_EQ(cu::oth.nodayl(1, 2), 0);
}

TEST_F(Evap, GivenValuesOrNothing) {
    // Method 1: the groups' monthly values add up.
    ASSERT_EQ(run("STOCK PONDS\nlabel\n2 1\nupper\n" + years(6, "0.8") + "lower\n" + years(6, "0.4"),
                  [&] { cu::stkuse(1, tab, cu::oth.pctday); }),
              -1);
    EXPECT_FLOAT_EQ(tab(1, 6), 1.2f);
    // No members, or a method other than 0 and 1: the block ends at its
    // count line and the category is 0.
    for (const char* count : {"0 0", "0 1", "3 2"}) {
        SCOPED_TRACE(count);
        again();
        setup();
        ASSERT_EQ(run("RESERVOIRS\nlabel\n" + std::string(count) + "\nMUNICIPAL\n",
                      [&] { cu::resuse(1, tab, cu::oth.pctday); }),
                  -1);
        EXPECT_EQ(next(), "MUNICIPAL");
        EXPECT_EQ(tab(1, 6), 0);
    }
}

TEST_F(Othcat, TheClimateOfACountyLeavesMissingPrecipitationOut) {
    // County 1 weighs two stations by half; station 3 has weight 0.
    cu::clim.nwsta = 3;
    cu::wsmon.wslab(2) = "USC00051202";
    for (int s = 1; s <= 2; ++s) {
        cu::strs.twt(1, s) = 0.5f;
        cu::strs.pwt(1, s) = 0.5f;
    }
    cu::wsmon.wstmp(1, 1, 1) = 30;
    cu::wsmon.wstmp(2, 1, 1) = 20;
    cu::wsmon.wsppt(1, 1, 1) = 1.2f;
    cu::wsmon.wsppt(2, 1, 1) = -999;  // January 1990: one station lacks it
    cu::wsmon.wsppt(1, 1, 2) = -999;  // February: both
    cu::wsmon.wsppt(2, 1, 2) = -999;
    cu::wsmon.wsppt(3, 1, 3) = -999;  // March: only the station without weight
    cu::wsmon.wsppt(1, 1, 3) = 0.8f;
    cu::wsmon.wsppt(2, 1, 3) = 0.4f;
    io::Arr2<float> t{cu::maxyr, 12}, p{cu::maxyr, 12};
    ASSERT_EQ(stops([&] { cu::wtclim(1, t, p); }), -1);
    EXPECT_FLOAT_EQ(t(1, 1), 25);
    EXPECT_FLOAT_EQ(p(1, 1), 0.6f);  // not 0.6 - 499.5
    EXPECT_EQ(p(1, 2), -999);
    EXPECT_FLOAT_EQ(p(1, 3), 0.6f);
    EXPECT_EQ(p(2, 5), 0);

    // A county without weights has a climate of 0.
    ASSERT_EQ(stops([&] { cu::wtclim(2, t, p); }), -1);
    EXPECT_EQ(p(1, 2), 0);
    EXPECT_EQ(t(1, 1), 0);

    // Negative precipitation that is no missing value stops the run.
    cu::wsmon.wsppt(2, 2, 4) = -0.5f;
    EXPECT_EQ(stops([&] { cu::wtclim(1, t, p); }), 1);
    EXPECT_EQ(out(), " stopping - precip less than zero for:\n"
                     "  year= 2 month= 4 value= -0.5 weather station no.=" + pad("USC00051202").substr(0, 80) + "\n");
}

TEST_F(Othcat, TheTableOfACategory) {
    // 1990: 1.25 a month (1.3 shown; 15.0 in the year); 1991: 2.0 a
    // month but March missing, so the year has no total.
    for (int k = 1; k <= 12; ++k) {
        tab(1, k) = 1.25f;
        tab(2, k) = 2.0f;
    }
    tab(2, 3) = -999;
    ASSERT_TRUE(io::open(cu::nout, "scen.net", io::Open::replace));
    cu::othtab(tab);
    const auto net = lines(this->net());
    const std::string rule = std::string(120, '=');
    EXPECT_EQ(net, (std::vector<std::string>{
                       rule,
                       "  Year      Jan     Feb     Mar     Apr     May     Jun     Jul     Aug     Sep     Oct     Nov"
                       "     Dec       Annual    ",
                       std::string(120, '-'),
                       pad("  1990  " + testkit::repeat("     1.3", 12) + "        15.0"),
                       pad("  1991       2.0     2.0  -999.0" + testkit::repeat("     2.0", 9) + "      -999.0"),
                       std::string(120, '-'),
                       // Means of the values present; the yearly mean of the
                       // complete years.
                       pad("  Mean       1.6     1.6     1.3" + testkit::repeat("     1.6", 9) + "        15.0"),
                       std::string(120, ' '), std::string(120, ' ')}));
    // The heading: "Jan" in columns 13-15, "Dec" in 101-103, "Annual" in 111-116.
    EXPECT_EQ(net[1].substr(12, 3), "Jan");
    EXPECT_EQ(net[1].substr(100, 3), "Dec");
    EXPECT_EQ(net[1].substr(110, 6), "Annual");
}

}  // namespace
