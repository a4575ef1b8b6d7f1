// Runs of drumlex on a scenario of a daily method: what the method finds
// and writes, worked out by hand.
#include "cumodel/methods/etdaily.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/program/dlyrun.h"
#include "io/format.h"

namespace {

namespace fs = std::filesystem;
using cutest::contains;
using cutest::readFile;

class Etdaily : public cutest::Dlyrun {
protected:
    // The n points of a curve of methods 3 and 5 at 1.0: every 10 percent
    // (or day).
    static std::string flat(int n) {
        std::string s;
        for (int j = 0; j < n; ++j) s += std::to_string(10 * (j % 11)) + " 1.0\n";
        return s;
    }
};

TEST_F(Etdaily, ALeapYearOfConstantWeatherByHand) {
    yr1 = 1991;
    const cutest::Run r = run();
    EXPECT_TRUE(contains(r.out, "Starting Modified Hargreave Process\n begin init daily arrays\n end init daily arrays\n"
                                " begin read tmx data\n begin read tmn data\n begin read rf data\n"
                                " begin read rs2 data\n begin read wd2 data\n"))
        << r.out;
    EXPECT_FALSE(cu::runid.lwarn);

    // 68 F, 600 langleys and 150 miles of wind (K 0.009): the reference
    // 0.009 x 600 x 68 / 1498.6 = 0.2450287 inches every day.  Corn planted
    // on 1 April, day 92 of 1992, held to 200 days: to day 291 (17
    // October).  Its curve: 0.4 to day 112, up to 1.0 on day 142, 1.0 to
    // day 192, down to 0.6 on day 222, then 0.6.  Every day 0.05 inch of
    // its 0.1 inch of rain is effective (the crop uses more).
    const float etr = 0.009f * 600 * 68 / 1498.6f;
    const float per = 100.0f / 12;  // inches on 100 acres as acre-feet
    struct Month {
        int m;
        float kc;  // the sum of the month's coefficients
        int days;  // its season days
    } months[] = {
        {4, 21 * 0.4f + 9 * 0.4f + 0.02f * 45, 30},  // 1-21 April flat, 22-30 rising by 0.02 a day
        {5, 21 * 0.4f + 0.02f * 420 + 10, 31},       // up to 21 May, then full cover
        {6, 30, 30},                                  // full cover
        {7, 10 + 21 - 0.4f * 231 / 30, 31},           // full to 10 July, then falling
        {10, 17 * 0.6f, 17},                          // the end-of-season 0.6 to 17 October
    };
    for (const Month& mo : months) {
        SCOPED_TRACE(mo.m);
        EXPECT_NEAR(cu::cures.iwrcu(1, 2, mo.m), (etr * mo.kc - 0.05f * float(mo.days)) * per, 2e-3);
        EXPECT_NEAR(cu::cures.effppt(1, 2, mo.m), 0.05f * float(mo.days) * per, 1e-4);
        EXPECT_FLOAT_EQ(cu::cures.etpot(1, 2, mo.m), cu::cures.effppt(1, 2, mo.m) + cu::cures.iwrcu(1, 2, mo.m));
        EXPECT_FLOAT_EQ(cu::cures.iwrcpy(1, 2, mo.m), cu::cures.iwrcu(1, 2, mo.m));
    }
    EXPECT_NEAR(cu::cures.iwrcu(1, 2, 4), 13.84058f, 2e-3);  // (0.2450287 x 12.9 - 1.5) x 100 / 12
    EXPECT_EQ(cu::cures.iwrcu(1, 2, 3), 0.0f);
    EXPECT_EQ(cu::cures.iwrcu(1, 2, 11), 0.0f);
    // 1991 has a 28-day February: planting on day 91, the same curve.
    EXPECT_NEAR(cu::cures.iwrcu(1, 1, 7), cu::cures.iwrcu(1, 2, 7), 1e-4);
    // The soil: 4 feet of roots x 12 x 2 inches an inch over 100 acres.
    EXPECT_FLOAT_EQ(cu::cures.soilcap(1, 2), 800);

    // The winter carry-over at 50 percent: after the harvest of 1991 on its
    // day 290 (17 October) the days 290 - 304 of October and all of November
    // and December; before the planting of 1992 January to 1 April, with the
    // 29 days of February.
    const float co = 0.1f * 0.5f * per;
    EXPECT_NEAR(cu::cures.wco(1, 1, 10), 15 * co, 1e-4);
    EXPECT_NEAR(cu::cures.wco(1, 1, 12), 31 * co, 1e-4);
    EXPECT_NEAR(cu::cures.wco(1, 2, 2), 29 * co, 1e-4);
    EXPECT_NEAR(cu::cures.wco(1, 2, 4), 1 * co, 1e-4);
    EXPECT_EQ(cu::cures.wco(1, 2, 5), 0.0f);

    // Method 4 writes no binary file.
    EXPECT_TRUE(fs::exists("scen.omh"));
    EXPECT_FALSE(fs::exists("scen.BD1"));
}

TEST_F(Etdaily, AStructureYearWithMissingClimate) {
    // Beans (1 June - 31 August) on 40 acres first, corn on 60; the solar
    // radiation of 15 April 1992 is missing, inside the corn's season only.
    cch += "BEANS 2 6 1 8 31 0 200 40.0 30.0 50.0 3.0 3.0 2.0 3.0 0 0\n";
    kpm = "Curves\n2\n1 CORN\n20\n50\n100\n130\n0.4\n1.0\n0.6\n2 BEANS\n10\n20\n80\n90\n0.3\n1.1\n0.5\n";
    cds = acres(1992, "S1", 100, {{"BEANS", 0.4f}, {"CORN", 0.6f}});
    sol = [](int, int, int m, int d) { return m == 4 && d == 15 ? -999.0f : 600.0f; };
    run();
    EXPECT_FALSE(cu::runid.lwarn);
    // Every month missing, the effective precipitation of the beans too.
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(cu::cures.iwrcu(1, 1, m), -999.0f) << m;
        EXPECT_EQ(cu::cures.iwrcpy(1, 1, m), -999.0f) << m;
        EXPECT_EQ(cu::cures.effppt(1, 1, m), -999.0f) << m;
        EXPECT_EQ(cu::cures.etpot(1, 1, m), -999.0f) << m;
    }
    // The soil of both parcels: 3 and 4 feet of roots.
    EXPECT_FLOAT_EQ(cu::cures.soilcap(1, 1), (3 * 12 * 2 * 40 + 4 * 12 * 2 * 60) / 12.0f);
    const std::string omh = readFile("scen.omh");
    EXPECT_TRUE(contains(omh, "\n BEANS" + std::string(39, ' ') + "Year = 1992 \n")) << omh;
    EXPECT_TRUE(omh.ends_with("\n\n S1          First Ditch                  1992\n"
                              "Missing climate data for the year, no ET calculated\n"))
        << omh;
    // The binary file holds the year as missing.
    cu::resetData();
    method = 5;
    kpm = "Curves\n2\n1 CORN\n" + flat(22) + "2 BEANS\n" + flat(22);
    run();
    const std::string bd1 = readFile("scen.BD1");
    ASSERT_EQ(bd1.size(), 20u + 3 * 93 + 6 * 43 + 28 + 12 * 24);
    float v[3];
    std::memcpy(v, bd1.data() + 20 + 3 * 93 + 6 * 43 + 28 + 6 * 24 + 12, 12);
    EXPECT_EQ(v[0], -999.0f);
    EXPECT_EQ(v[1], -999.0f);
    EXPECT_EQ(v[2], -999.0f);

    // The same gap outside every season changes nothing.
    cu::resetData();
    method = 4;
    kpm = "Curves\n2\n1 CORN\n20\n50\n100\n130\n0.4\n1.0\n0.6\n2 BEANS\n10\n20\n80\n90\n0.3\n1.1\n0.5\n";
    sol = [](int, int, int m, int d) { return m == 2 && d == 29 ? -999.0f : 600.0f; };
    run();
    EXPECT_GT(cu::cures.iwrcu(1, 1, 7), 10.0f);
    EXPECT_GT(cu::cures.effppt(1, 1, 7), 10.0f);
}

TEST_F(Etdaily, AMissingTemperatureTakesTheYear) {
    // One December minimum: the station's year, so the structure's.
    yr1 = 1991;
    tmn = [](int, int y, int m, int d) { return y == 1991 && m == 12 && d == 20 ? -999.0f : 50.0f; };
    run();
    EXPECT_EQ(cu::cures.iwrcu(1, 1, 7), -999.0f);
    EXPECT_GT(cu::cures.iwrcu(1, 2, 7), 10.0f);
    // Its monthly temperatures are missing too: no season by temperature.
    EXPECT_EQ(cu::season.jbeg(1, 1), -999);
}

TEST_F(Etdaily, WithoutDailyPrecipitationEveryYearIsMissing) {
    withPdy = false;
    const cutest::Run r = run();
    EXPECT_TRUE(contains(r.out, "Warning: no daily precipitation file (Precipitation_Daily) is named"));
    EXPECT_TRUE(cu::runid.lwarn);
    EXPECT_EQ(cu::cures.iwrcu(1, 1, 7), -999.0f);
}

TEST_F(Etdaily, EachStructureCarriesOverItsOwnWinter) {
    // Two structures on the station: S1 grows corn (harvested 17 October
    // 1991, day 290), S2 beans (harvested 31 August, day 243).  Each one's
    // winter after its own harvest, at 50 percent of 0.1 inch a day.
    yr1 = 1991;
    cch += "BEANS 2 6 1 8 31 0 200 40.0 30.0 50.0 3.0 3.0 2.0 3.0 0 0\n";
    kpm = "Curves\n2\n1 CORN\n20\n50\n100\n130\n0.4\n1.0\n0.6\n2 BEANS\n10\n20\n80\n90\n0.3\n1.1\n0.5\n";
    str += io::formatf("(a12,f6.2,f9.1,2x,a28,2x,a24,i4,f8.2)", {io::Text<12>("S2"), 40.0f, 4000.0f,
                                                                   io::Text<28>("River"), io::Text<24>("Second Ditch"),
                                                                   1, 2.0f}) +
           "\n" + io::formatf("(a12,f6.2,f9.2)", {io::Text<12>("ST1"), 1.0f, 1.0f}) + "\n";
    for (int y = 1991; y <= 1992; ++y)
        cds += acres(y, "S1", 100, {{"CORN", 1.0f}}) + acres(y, "S2", 100, {{"BEANS", 1.0f}});
    run();
    const float co = 0.1f * 0.5f * 100 / 12;
    EXPECT_EQ(cu::cures.wco(1, 1, 9), 0.0f);
    EXPECT_NEAR(cu::cures.wco(1, 1, 10), 15 * co, 1e-4);
    EXPECT_NEAR(cu::cures.wco(2, 1, 8), 1 * co, 1e-4);  // the harvest day counts
    EXPECT_NEAR(cu::cures.wco(2, 1, 9), 30 * co, 1e-4);
    // Before the plantings of 1992: 1 April and 1 June.
    EXPECT_NEAR(cu::cures.wco(1, 2, 5), 0, 1e-4);
    EXPECT_NEAR(cu::cures.wco(2, 2, 5), 31 * co, 1e-4);
    EXPECT_NEAR(cu::cures.wco(2, 2, 6), 1 * co, 1e-4);
}

TEST_F(Etdaily, TheDetailOfASeasonAcrossTwoMonths) {
    // Corn from 25 May (day 146 of 1992) to 5 June (day 157) at 0.5 all
    // season; USBR effective precipitation.  A second parcel whose season
    // would end before it begins adds its soil and nothing else.
    cch = "CORN 1 5 25 6 5 0 200 40.0 30.0 50.0 4.0 4.0 2.0 3.0 0 0\n"
          "ONIONS 2 9 1 6 1 0 200 40.0 30.0 50.0 2.0 2.0 2.0 3.0 0 0\n";
    kpm = "Curves\n2\n1 CORN\n100\n200\n300\n400\n0.5\n1.0\n0.6\n2 ONIONS\n1\n2\n3\n4\n1\n1\n1\n";
    cds = acres(1992, "S1", 200, {{"CORN", 0.5f}, {"ONIONS", 0.5f}});
    effp = "2";
    run();
    EXPECT_EQ(cu::season.jbeg(1, 1), 146);
    EXPECT_EQ(cu::season.jend(1, 1), 157);
    EXPECT_GT(cu::season.jbeg(2, 1), cu::season.jend(2, 1));
    const std::string omh = readFile("scen.omh");
    const std::string u(68, '_');
    const std::string head = "\n S1          First Ditch                  \n\n CORN" + std::string(40, ' ') +
                             "Year = 1992 \n" + u + "\n DOY   Date    Ref ET   Ka    Kcm     Kc      ET       Re      "
                             "IWR \n                (in)                         (in)     (in)     (in) \n" + u + "\n";
    EXPECT_TRUE(omh.starts_with(" Detailed Results of the Consumptive Use Calculation \n"
                                " Modified Hargreaves Method \n" + head +
                                " 146  May 25   0.245   1.00   0.50   0.50    0.123    N/A      N/A  \n"))
        << omh;
    // May: 7 days of 0.2450287 x 0.5; 0.7 inch of rain, 0.95 of it
    // effective, 7 of its 31 days in season: 0.150161.  June: 5 days, 0.5
    // inch, 0.475 x 5 / 30 = 0.079167.
    EXPECT_TRUE(contains(omh, " 152  May 31   0.245   1.00   0.50   0.50    0.123    N/A      N/A  \n" + u +
                                  "\n Monthly Total 1.715" + std::string(21, ' ') +
                                  "    0.858    0.150    0.707\n" + head +
                                  " 153  Jun  1   0.245   1.00   0.50   0.50    0.123    N/A      N/A  \n"))
        << omh;
    EXPECT_TRUE(omh.ends_with(" 157  Jun  5   0.245   1.00   0.50   0.50    0.123    N/A      N/A  \n" + u +
                              "\n Monthly Total 1.225" + std::string(21, ' ') + "    0.613    0.079    0.533\n" + u +
                              "\n Season Total" + std::string(28, ' ') + "    1.470    0.229    1.241\n" + u + "\n"))
        << omh;
    EXPECT_FALSE(contains(omh, "ONIONS"));
    const float per = 100.0f / 12;
    EXPECT_NEAR(cu::cures.effppt(1, 1, 5), 0.95f * 0.7f * 7 / 31 * per, 1e-4);
    EXPECT_NEAR(cu::cures.iwrcu(1, 1, 5), (7 * 0.2450287f * 0.5f - 0.95f * 0.7f * 7 / 31) * per, 1e-4);
    EXPECT_NEAR(cu::cures.iwrcu(1, 1, 6), (5 * 0.2450287f * 0.5f - 0.475f * 5 / 30) * per, 1e-4);
    EXPECT_EQ(cu::cures.iwrcu(1, 1, 7), 0.0f);
    EXPECT_FLOAT_EQ(cu::cures.soilcap(1, 1), (4 * 12 * 2 * 100 + 2 * 12 * 2 * 100) / 12.0f);
}

TEST_F(Etdaily, ACropWithoutACurveIsWarned) {
    kpm = "Curves\n0\n";
    const cutest::Run r = run();
    EXPECT_TRUE(cu::runid.lwarn);
    EXPECT_TRUE(contains(readFile("scen.log"), "\n Warning: crop CORN" + std::string(26, ' ') +
                                                   " has no curve in the crop coefficient file; its crop coefficient, "
                                                   "evapotranspiration and requirement are 0\n"));
    EXPECT_EQ(cu::cures.iwrcu(1, 1, 7), 0.0f);
    EXPECT_EQ(cu::cures.effppt(1, 1, 7), 0.0f);
}

}  // namespace
