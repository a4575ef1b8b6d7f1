#include "cumodel/readers/rdfd.h"

#include <string>
#include <vector>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/initcon.h"
#include "io/format.h"

namespace {

const std::string header = "    1/1989  -     12/1992 DATE  CYR\n";

// A record: year, station and the four dates as they stand (" mm/dd" or
// "-999.0").
std::string record(int year, const std::string& id, const std::vector<std::string>& dates) {
    return io::formatf("(i4,1x,a12,2x,a6,3(2x,a6))", {year, io::Text<12>(id), io::Text<6>(dates[0]),
                                                       io::Text<6>(dates[1]), io::Text<6>(dates[2]),
                                                       io::Text<6>(dates[3])}) +
           "\n";
}

class Rdfd : public cutest::CuRead {
protected:
    Rdfd() { setup(); }
    // Stations S1 to S3; P1 weighs S1 and S2 by 0.5, P2 S1 by 0.4 and S3 by
    // 0.6, P3 S3 alone.  The study 1990 to 1991 on a 365-day year.
    void setup() {
        cu::initcon();
        cu::clim.nwsta = 3;
        cu::clim.wsid(1) = "S1";
        cu::clim.wsid(2) = "S2";
        cu::clim.wsid(3) = "S3";
        cu::strs.nbasin = 3;
        cu::strs.twt(1, 1) = 0.5f;
        cu::strs.twt(1, 2) = 0.5f;
        cu::strs.twt(2, 1) = 0.4f;
        cu::strs.twt(2, 3) = 0.6f;
        cu::strs.twt(3, 3) = 1.0f;
        cu::opts.nyr1 = 1990;
        cu::opts.nyr2 = 1991;
        cu::opts.nyrs = 2;
    }
    int read(const std::string& text) {
        input("fd", text);
        return stops([] { cu::rdfd(); });
    }
    // The four dates of structure i in year index y.
    static std::vector<float> dates(int i, int y) {
        return {cu::frost.fdspr1(i, y), cu::frost.fdfal1(i, y), cu::frost.fdspr2(i, y), cu::frost.fdfal2(i, y)};
    }
};

// Every station in both study years, and years outside the study.
std::string full() {
    return "# frost dates\n" + header + record(1989, "S9", {" 01/01", " 01/01", " 01/01", " 01/01"}) +
           record(1990, "S1", {" 04/30", " 10/05", " 05/14", "-999.0"}) +
           record(1990, "S2", {" 05/10", " 09/27", " 05/22", " 09/18"}) +
           record(1990, "S3", {" 05/20", " 10/15", " 05/30", " 09/30"}) +
           record(1991, "S3", {" 05/21", " 10/14", " 05/31", " 09/29"}) +
           record(1991, "S1", {" 04/24", " 10/11", " 05/08", " 09/30"}) +
           record(1991, "S2", {" 05/06", " 10/01", " 05/16", " 09/20"}) +
           record(1992, "S1", {" 13/45", "", "", ""});
}

TEST_F(Rdfd, DatesWeightedByTheStructuresStations) {
    ASSERT_EQ(read(full()), -1);
    EXPECT_EQ(out(), "Reading Frost Date File\n");
    // 04/30 is day 120, 05/10 day 130: 0.5 x 120 + 0.5 x 130 = 125.
    EXPECT_FLOAT_EQ(cu::frost.fdspr1(1, 1), 125);
    // 0.4 x 120 + 0.6 x 140
    EXPECT_FLOAT_EQ(cu::frost.fdspr1(2, 1), 132);
    EXPECT_FLOAT_EQ(cu::frost.fdspr1(3, 1), 140);
    // 10/05 is day 278, 09/27 day 270.
    EXPECT_FLOAT_EQ(cu::frost.fdfal1(1, 1), 274);
    // The fall date of set 2 is missing at S1: both structures that weigh
    // S1 lack it; P3, which does not, keeps S3's 09/30, day 273.
    EXPECT_EQ(cu::frost.fdfal2(1, 1), -999.0f);
    EXPECT_EQ(cu::frost.fdfal2(2, 1), -999.0f);
    EXPECT_FLOAT_EQ(cu::frost.fdfal2(3, 1), 273);
    // 1991: 05/08 is day 128, 05/16 day 136.
    EXPECT_FLOAT_EQ(cu::frost.fdspr2(1, 2), 132);
    EXPECT_FLOAT_EQ(cu::frost.fdfal2(1, 2), 268);  // 0.5 x 273 + 0.5 x 263
    EXPECT_FALSE(cu::runid.lwarn);
}

TEST_F(Rdfd, AWeightedStationWithoutItsRecordMakesTheYearMissing) {
    // S2 has no record in 1991: P1, which weighs it, has no dates that
    // year rather than half of each; the others keep theirs.
    std::string text = full();
    text.erase(text.find("1991 S2"), record(1991, "S2", {"", "", "", ""}).size());
    ASSERT_EQ(read(text), -1);
    EXPECT_EQ(dates(1, 2), (std::vector<float>{-999, -999, -999, -999}));
    EXPECT_FLOAT_EQ(cu::frost.fdspr1(1, 1), 125);
    EXPECT_FLOAT_EQ(cu::frost.fdspr1(2, 2), 0.4f * 114 + 0.6f * 141);
    EXPECT_FLOAT_EQ(cu::frost.fdspr1(3, 2), 141);
}

TEST_F(Rdfd, StopsOfTheFrostDateFile) {
    const std::string unknown = " Climate station S9           found in frost date file but not in climate station "
                                "file. Exiting Drumlex.\n";
    const std::vector<std::string> s1in1991{" 04/24", " 10/11", " 05/08", " 09/30"};
    struct Case {
        const char* name;
        std::string text, lines;
    } cases[] = {
        {"water years", cutest::replaced(full(), "DATE  CYR", "DATE  WYR"),
         "Stop-frost data not on calendar year basis\n"},
        {"a period short of the study", cutest::replaced(full(), "12/1992", "12/1990"),
         "Stop-frost data not for full study period\n"},
        {"an unknown station in the first year",
         cutest::replaced(full(), "1990 S3 ", "1990 S9 "), unknown},
        // The records after it are not lost without a word.
        {"an unknown station in a later year", cutest::replaced(full(), "1991 S1", "1991 S9"),
         "  Problem record: " + record(1991, "S9", s1in1991) + unknown},
        {"a station missing from the first year",
         cutest::replaced(full(), record(1990, "S3", {" 05/20", " 10/15", " 05/30", " 09/30"}), ""),
         " Error: Frost date file has a different number of climate stations ( 2) than the climate station file ( 3). "
         "Correct the files before proceeding.  Exiting Drumlex.\n"},
        {"a date that cannot be read", cutest::replaced(full(), " 05/20", " 05/2x"),
         "Problem reading the frost date \" 05/2x\" in file scen.fd: bad integer \"2x\" in columns 5-6 (I2)\n"
         "  Problem record: " + record(1990, "S3", {" 05/2x", " 10/15", " 05/30", " 09/30"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        setup();
        EXPECT_EQ(read(c.text), 1);
        EXPECT_EQ(out(), "Reading Frost Date File\n" + c.lines);
        EXPECT_EQ(log(), "Reading Frost Date File\n" + c.lines);
    }
}

}  // namespace
