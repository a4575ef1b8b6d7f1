/*
 * Checks the reader of monthly station climate, which fills temperature and precipitation tables
 * by station, study year and month. The fixture supplies the files and the set-up; the tests look
 * at stored values, at the marking of missing data and at a precipitation file that does not cover
 * the study.
 */
#include "cumodel/readers/rdwsmon.h"

#include <string>
#include <vector>

#include "cumodel/data/cudata.h"
#include "cumodel/readers/wsmonfix.h"

namespace {

class Rdwsmon : public cutest::MonthlyClimate {};

TEST_F(Rdwsmon, TheStudyYearsOfEveryStation) {
    files();
    ASSERT_EQ(stops([] { cu::rdwsmon(); }), -1) << out();
    EXPECT_FLOAT_EQ(cu::wsmon.wstmp(1, 1, 1), 5);
    EXPECT_FLOAT_EQ(cu::wsmon.wstmp(1, 2, 12), 62);
    EXPECT_FLOAT_EQ(cu::wsmon.wstmp(2, 1, 7), 17);
    // A station-year the file lacks is missing, not a year of 0 F.
    EXPECT_EQ(cu::wsmon.wstmp(2, 2, 1), -999.0f);
    EXPECT_EQ(log(), " Warning: climate station S2           has no record of 1991 in file scen.tmp; its months "
                     "are missing (-999).\n");
    EXPECT_TRUE(cu::runid.lwarn);
    EXPECT_FLOAT_EQ(cu::wsmon.wsppt(2, 2, 10), 2.0f);
    // A missing precipitation month is -999 too, but the log above holds no line about it.
    EXPECT_EQ(cu::wsmon.wsppt(1, 2, 12), -999.0f);
    EXPECT_EQ(cu::wsmon.wslab(2).view(), "S2" + std::string(78, ' '));
    EXPECT_EQ(out(), "");

    // Without effective precipitation *.ppt is not read.
    again();
    setup();
    files();
    cu::opts.ieffp = 0;
    // A name that cannot be opened: reading it would end in a stop instead of -1.
    cu::files.fnppt = "none.ppt";
    ASSERT_EQ(stops([] { cu::rdwsmon(); }), -1) << out();
    EXPECT_EQ(cu::wsmon.wsppt(1, 1, 1), 0.0f);
}

TEST_F(Rdwsmon, APrecipitationFileShortOfTheStudyStops) {
    files();
    // The header begins in 1991 while the study begins in 1990.
    input("ppt", "    1/1991  -     12/1992 IN    CYR\n" + record(1991, "S1", by(1, 0)));
    EXPECT_EQ(stops([] { cu::rdwsmon(); }), 1);
    const std::string stop = " Stopping - precip time file years do not extend to study period\n";
    EXPECT_EQ(out(), stop);
    EXPECT_TRUE(log().ends_with(stop));
}

}  // namespace
