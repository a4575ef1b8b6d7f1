/*
 * Checks the structure file reader: location, station weights and orographic adjustments of each
 * structure, and the inputs that make it warn or stop. Text builders lay out structure and station
 * records in fixed columns, and the fixture puts three climate stations into the shared climate
 * data, because the reader looks up station identifiers there. The tests then compare the stored
 * tables, the screen text and the log. A test that reads more than once has to restore the
 * stations after each restart.
 */
#include "cumodel/readers/rdstr.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "io/format.h"

namespace {

using cutest::contains;

// A structure record: identifier, latitude, elevation, two texts, name,
// number of station records, available water capacity.
std::string structure(const std::string& id, float lat, float elev, int nsta, const std::string& name = "Ditch") {
    // The widths must match the columns the reader expects. The river, the district and the
    // capacity of 2.5 are the same in each record.
    return io::formatf("(a12,f6.2,f9.1,2x,a20,a8,2x,a24,i4,f8.2)",
                       {io::Text<12>(id), lat, elev, io::Text<20>("Kestrane River"), io::Text<8>("WD 12"),
                        io::Text<24>(name), nsta, 2.5f}) +
           "\n";
}
// A station record: identifier, temperature and precipitation weight,
// orographic text.
std::string station(const std::string& id, float tw, float pw, const std::string& oro = "") {
    // The temperature weight fills columns 13 to 18, the precipitation weight 19 to 27, and the
    // orographic text starts in column 28.
    return io::formatf("(a12,f6.2,f9.2,a)", {io::Text<12>(id), tw, pw, oro}) + "\n";
}

// The stored identifier is 40 characters, 12 of the identifier and 28 of the name, both padded
// with blanks. Messages print it with its padding, so expected texts are built from it too.
std::string basid(const std::string& id, const std::string& name = "Ditch") {
    return std::string(io::Text<12>(id).view()) + std::string(io::Text<28>(name).view());
}

class Rdstr : public cutest::CuRead {
protected:
    Rdstr() { stations(); }
    // Stations at 39 and 41 degrees, 5000 and 6000 feet; the third has no
    // elevation.
    void stations() {
        // Method 1 is the one under which the cases below see orographic adjustments applied;
        // method 3 leaves them out.
        cu::opts.ietmeth = 1;
        cu::clim.nwsta = 3;
        const char* ids[] = {"S1", "S2", "S3"};
        const float lat[] = {39, 41, 40}, elev[] = {5000, 6000, 0};
        for (int k = 1; k <= 3; ++k) {
            cu::clim.wsid(k) = ids[k - 1];
            cu::clim.wslat(k) = lat[k - 1];
            cu::clim.wselv(k) = elev[k - 1];
        }
    }
    // Gives -1 when the reader returns and 1 when it stops.
    int read(const std::string& text) {
        input("str", text);
        return stops([] { cu::rdstr(); });
    }
};

TEST_F(Rdstr, LatitudeAndElevationFromTheWeightedStations) {
    // The first structure has latitude and elevation 0, so both are worked out from its stations;
    // the second has its own values, which must win over those of S2.
    const std::string text = "# structures\n" + structure("09152001", 0, 0, 2, "Pine Ditch") +
                             station("S1", 0.5f, 0.5f) + station("S2", 0.5f, 0.5f) +
                             structure("09153501", 38.5f, 7000, 1, "Canyon Canal") + station("S2", 1, 1);
    ASSERT_EQ(read(text), -1);
    EXPECT_EQ(out(), "Processing Structure File\n");
    EXPECT_EQ(log(), "Processing Structure File\n");  // weights add up to 1
    EXPECT_EQ(cu::strs.nbasin, 2);
    EXPECT_EQ(cu::strs.bas_id(1).view(), basid("09152001", "Pine Ditch"));
    EXPECT_FLOAT_EQ(cu::strs.stlat(1), 40);    // 0.5 x 39 + 0.5 x 41
    EXPECT_FLOAT_EQ(cu::strs.stelv(1), 5500);  // 0.5 x 5000 + 0.5 x 6000
    EXPECT_FLOAT_EQ(cu::strs.stlat(2), 38.5f);
    EXPECT_FLOAT_EQ(cu::strs.stelv(2), 7000);
    EXPECT_FLOAT_EQ(cu::strs.awcr(2), 2.5f);
    // The second index is the station's place in the climate data, not its place among the
    // structure's records: S2 is the only station of structure 2, yet its weight is at (2, 2).
    EXPECT_FLOAT_EQ(cu::strs.twt(1, 2), 0.5f);
    EXPECT_FLOAT_EQ(cu::strs.pwt(2, 2), 1);
    EXPECT_EQ(cu::strs.twt(2, 1), 0.0f);  // not assigned
    for (int k = 1; k <= 3; ++k) {
        // Without orographic text the adjustment is neutral, 0 degrees added and a factor of 1.
        EXPECT_EQ(cu::strs.toro(2, k), 0.0f);
        EXPECT_EQ(cu::strs.poro(2, k), 1.0f);
    }
    EXPECT_FALSE(cu::runid.lwarn);
}

TEST_F(Rdstr, OrographicAdjustments) {
    const std::string ditch = basid("P1");
    // The text holds a lapse rate in degrees per 1000 feet and a precipitation factor, separated
    // by blanks or a comma. The change is minus the rate times the height of the structure above
    // the station: 4000 feet against 6000 at S2 gives -(-2) x 2.0 = +4. Where an elevation is 0 or
    // the method is daily, both numbers are ignored and the neutral 0 and 1 remain.
    struct Case {
        const char* name;
        int method;
        float elev;       // of the structure, as read
        const char* sid;  // its one station
        const char* text;
        float toro, poro;
    } cases[] = {
        // 1000 feet above S1: 1 x -3.5 degrees F
        {"lapse and factor", 1, 6000, "S1", "  3.5 1.1", -3.5f, 1.1f},
        {"2000 feet below, no factor", 1, 4000, "S2", "  2.0 0", 4.0f, 0.0f},
        {"a factor alone", 1, 6000, "S1", "  0,0.9", 0.0f, 0.9f},
        {"a daily method", 3, 6000, "S1", "  3.5 1.1", 0.0f, 1.0f},
        {"structure elevation 0", 1, 0, "S1", "  3.5 1.1", 0.0f, 1.0f},
        {"station without elevation", 1, 6000, "S3", "  3.5 1.1", 0.0f, 1.0f},
        {"no text", 1, 6000, "S1", "", 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        // The restart comes first, then the stations; the method is set last because stations()
        // sets it to 1.
        stations();
        cu::opts.ietmeth = c.method;
        ASSERT_EQ(read(structure("P1", 39, c.elev, 1) + station(c.sid, 1, 1, c.text)), -1);
        // The digit in the identifier is the station's index: S2 is station 2.
        const int k = c.sid[1] - '0';
        EXPECT_FLOAT_EQ(cu::strs.toro(1, k), c.toro);
        EXPECT_FLOAT_EQ(cu::strs.poro(1, k), c.poro);
        // A change of 0 degrees is not logged, so the line is expected exactly when toro is
        // nonzero.
        EXPECT_EQ(contains(log(), "Found and used orographic temperature"), c.toro != 0) << log();
        // Neither a factor of 0 nor one of 1 leaves a precipitation line.
        EXPECT_EQ(contains(log(), "Found and used orographic precipitation"), c.poro != 0 && c.method == 1 &&
                                                                                 c.poro != 1.0f)
            << log();
    }
    // The log lines of the first case.
    again();
    stations();
    ASSERT_EQ(read(structure("P1", 39, 6000, 1) + station("S1", 1, 1, "  3.5 1.1")), -1);
    // One temperature line and two precipitation lines come from a single station record, in this
    // order.
    EXPECT_EQ(log(), "Processing Structure File\n"
                     " Found and used orographic temperature adjustment for structure " + ditch +
                         ".  Adding -3.5 degrees F to temperatures of station S1          \n"
                         " Found and used orographic precipitation adjustment: 1.1 Structure: " + ditch +
                         "Station: S1          \n"
                         " Found and used orographic precipitation adjustment for structure " + ditch +
                         ".  Multiplying precipitation of station S1           by 1.1\n");
    // An adjustment is logged as information and does not raise the warning flag.
    EXPECT_FALSE(cu::runid.lwarn);
}

TEST_F(Rdstr, WeightsThatDoNotAddUpToOneWarn) {
    // P1 has temperature weights of 0.6 + 0.3 = 0.9 and good precipitation weights. P2 is the
    // reverse, with a precipitation sum of 0, which only warns, whereas a temperature sum of 0
    // stops the run.
    const std::string text = structure("P1", 39, 5000, 2) + station("S1", 0.6f, 0.5f) + station("S2", 0.3f, 0.5f) +
                             structure("P2", 39, 5000, 1) + station("S1", 1, 0) +
                             structure("P3", 39, 5000, 2) + station("S1", 0.505f, 0.5f) + station("S2", 0.5f, 0.505f);
    ASSERT_EQ(read(text), -1);
    EXPECT_EQ(cu::strs.nbasin, 3);
    EXPECT_EQ(log(), "Processing Structure File\n"
                     " Warning: Temperature Weights for structure" + basid("P1") + "do not add up to 1.0\n"
                     " Warning: Precipitation weights for structure" + basid("P2") + "do not add up to 1.0\n");
    // The warnings go to the log alone; the screen shows just the opening line.
    EXPECT_EQ(out(), "Processing Structure File\n");
    EXPECT_TRUE(cu::runid.lwarn);
}

TEST_F(Rdstr, StopsOfTheStructureFile) {
    // Here lines is the text expected after the opening line on the screen and at the end of the
    // log.
    struct Case {
        const char* name;
        std::string text;
        std::string lines;
    } cases[] = {
        {"station not in *.cli", structure("P1", 39, 5000, 2) + station("S1", 0.5f, 0.5f) + station("S9", 0.5f, 0.5f),
         " Climate Station S9in structure file does not match station in Climate Station file (*.cli)\n"},
        {"no stations", structure("P1", 39, 5000, 0) + structure("P2", 39, 5000, 1) + station("S1", 1, 1),
         " Error: Structure P1           has no assigned climate stations. Stop.\n"},
        {"temperature weights of 0", structure("P1", 39, 5000, 1) + station("S1", 0, 1),
         " Error: Temperature weights for structure" + basid("P1") + "sum to 0.  Stop.\n"},
        {"one orographic number", structure("P1", 39, 6000, 1) + station("S1", 1, 1, "  3.5"),
         "Error reading orographic adjustment parameters.\n"
         " for structure: P1           and station: S1          \n"
         "Program halted.\n"},
        {"an orographic text of words", structure("P1", 39, 6000, 1) + station("S1", 1, 1, "  lapse 3.5"),
         "Error reading orographic adjustment parameters.\n"
         " for structure: P1           and station: S1          \n"
         "Program halted.\n"},
        // Reports of a later run would merge the two by their identifier.
        {"a structure twice",
         structure("P1", 39, 5000, 1) + station("S1", 1, 1) + structure("P2", 39, 5000, 1) + station("S1", 1, 1) +
             structure("P1", 40, 5000, 1, "Again") + station("S2", 1, 1),
         " Error: Structure P1           is in structure file scen.str twice (structures 1 and 3).  "
         "Exiting Drumlex.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        stations();
        EXPECT_EQ(read(c.text), 1);
        EXPECT_EQ(out(), "Processing Structure File\n" + c.lines);
        // Only the end of the log is compared, so other log lines may come before the message.
        EXPECT_TRUE(log().ends_with(c.lines)) << log();
    }
    // This looks at what the last case of the table left behind, so the duplicate structure must
    // stay last: P1 and P2 are stored, the second P1 is not.
    EXPECT_EQ(cu::strs.nbasin, 2);  // the structure named twice is not stored

    again();
    stations();
    // Written by hand, since station() can only produce readable numbers. The bad weight sits at
    // the right end of columns 13 to 18.
    EXPECT_EQ(read(structure("P1", 39, 5000, 1) + "S1            1.x0     1.00\n"), 1);
    EXPECT_TRUE(out().starts_with("Processing Structure File\nProblem reading a station of structure P1 in file "
                                  "scen.str: bad real \"1.x0\" in columns 13-18"))
        << out();
}

TEST_F(Rdstr, AtMost800Structures) {
    std::string text;
    // The identifiers must differ, as a repeated one would stop the reader before the limit is
    // reached.
    for (int i = 1; i <= 800; ++i) text += structure("D" + std::to_string(i), 39, 5000, 1) + station("S1", 1, 1);
    ASSERT_EQ(read(text), -1);
    EXPECT_EQ(cu::strs.nbasin, 800);
    // Positions count from 1, so this is the 12-character identifier with its blanks.
    EXPECT_EQ(cu::strs.bas_id(800).sub(1, 12), "D800        ");

    again();
    stations();
    EXPECT_EQ(read(text + structure("D801", 39, 5000, 1) + station("S1", 1, 1)), 1);
    const std::string e62 = "The number of structures exceeds the dimensions ofDIM_NA.";
    // The message is printed at a fixed width of 100 characters, hence the blanks before the line
    // end.
    EXPECT_TRUE(out().ends_with(" Error 62. ->  " + e62 + std::string(100 - e62.size(), ' ') + "\n"))
        << out();
    // The extra structure is refused before it is counted.
    EXPECT_EQ(cu::strs.nbasin, 800);
}

}  // namespace
