/*
 * Feeds climate-station files, built in memory as fixed-column records, to cu::rdcli and checks
 * what it leaves in cu::clim, on standard output and in the log. The evapotranspiration method in
 * cu::opts.ietmeth must be set before the read, because it decides whether elevations stay in feet
 * or become metres, whether the measurement heights are stored and how many stations fit. In these
 * tests a result of -1 means the reader came back, and 1 that it stopped the run.
 */
#include "cumodel/readers/rdcli.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "io/format.h"

namespace {

using cutest::contains;

// A station record: identifier, latitude, elevation, name, temperature
// and wind measurement heights (feet).
std::string station(const std::string& id, float lat, float elev, float tht = 0, float wht = 0) {
    // The widths put the identifier in columns 1-12, latitude in 13-18, elevation in 19-27, the
    // name in 30-83 and the two heights in 84-95. The error test below relies on them when it
    // expects "columns 13-18".
    return io::formatf("(a12,f6.2,f9.1,2x,a54,2f6.2)",
                       {io::Text<12>(id), lat, elev, io::Text<54>("Station " + id), tht, wht}) +
           "\n";
}

class Rdcli : public cutest::CuRead {
protected:
    int read(int method, const std::string& text) {
        cu::opts.ietmeth = method;
        input("cli", text);
        return stops([] { cu::rdcli(); });
    }
};

TEST_F(Rdcli, StationsOfAMonthlyMethodInFeet) {
    // The first station carries heights of 5 and 10 although method 1 is read, so that the zero
    // expected in wstht proves they were ignored and not merely absent.
    const std::string text = "# stations\n#ID  lat  elev\n" + station("USC00051101", 39.25f, 5200, 5, 10) +
                             station("KEST_02", 41, 6100.5f);
    ASSERT_EQ(read(1, text), -1);
    EXPECT_EQ(out(), "Reading climate station file\n");
    EXPECT_EQ(log(), "Reading climate station file\n");
    EXPECT_EQ(cu::clim.nwsta, 2);
    // Identifiers are held at 12 characters: view() shows the trailing blank after the 11
    // characters given, while str() drops the padding.
    EXPECT_EQ(cu::clim.wsid(1).view(), "USC00051101 ");
    EXPECT_EQ(cu::clim.wsid(2).str(), "KEST_02");
    EXPECT_FLOAT_EQ(cu::clim.wslat(1), 39.25f);
    EXPECT_FLOAT_EQ(cu::clim.wselv(1), 5200);
    EXPECT_FLOAT_EQ(cu::clim.wselv(2), 6100.5f);
    EXPECT_EQ(cu::clim.wstht(1), 0.0f);  // the heights serve the daily methods only
    EXPECT_FALSE(io::isOpen(cu::nin));
}

TEST_F(Rdcli, TheDailyMethodsInMetresWithDefaultHeights) {
    // Heights of 5 and 10 feet; a wind height of 0 puts both to their
    // defaults of 4.92 and 6.56 feet, 1.5 m and 2 m.
    const std::string text = station("A", 40, 5000, 5, 10) + station("B", 39, 1000, 6, 0) +
                             station("C", 38, 0, 0, 0);
    ASSERT_EQ(read(3, text), -1);
    EXPECT_EQ(cu::clim.nwsta, 3);
    EXPECT_FLOAT_EQ(cu::clim.wslat(1), 40);
    EXPECT_FLOAT_EQ(cu::clim.wselv(1), 1524.39f);  // 5000 x 0.304878
    EXPECT_FLOAT_EQ(cu::clim.wstht(1), 1.52439f);
    EXPECT_FLOAT_EQ(cu::clim.wswht(1), 3.04878f);
    // Station B gives a temperature height of 6 and still gets the default, since its wind height
    // is 0. 4.92 x 0.304878 is 1.49999976, not quite 1.5, hence the tolerance.
    for (int k = 2; k <= 3; ++k) {
        EXPECT_NEAR(cu::clim.wstht(k), 1.5f, 1e-5f) << k;
        EXPECT_NEAR(cu::clim.wswht(k), 2.0f, 1e-5f) << k;
    }
    const std::string note = " was not set in climate station file, default of 1.5m for temperature height "
                             "and 2m for wind height is used\n";
    EXPECT_EQ(log(), "Reading climate station file\n"
                     " height of climate station readings for station B          " + note +
                     " height of climate station readings for station C          " + note);
    EXPECT_FALSE(cu::runid.lwarn);  // a note, not a warning
}

TEST_F(Rdcli, MoreStationsThanTheTablesHoldStopBeforeStoring) {
    struct Case {
        int method, limit;
        const char* what;
    } cases[] = {{1, 300, "climate stations"}, {4, 70, "climate stations for a daily method"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        again();
        std::string text;
        // Exactly the limit must still load; the second read adds one station more.
        for (int k = 1; k <= c.limit; ++k) text += station("S" + std::to_string(k), 40, 5000, 5, 10);
        ASSERT_EQ(read(c.method, text), -1);  // at the limit
        EXPECT_EQ(cu::clim.nwsta, c.limit);

        again();
        const std::string over = station("S" + std::to_string(c.limit + 1), 40, 5000, 5, 10);
        EXPECT_EQ(read(c.method, text + over), 1);
        const std::string lines = " File scen.cli: more than " + std::to_string(c.limit) + " " + c.what +
                                  ", the limit of drumlex's tables.  Exiting Drumlex.\n"
                                  "  Problem record: " + over;
        EXPECT_EQ(out(), "Reading climate station file\n" + lines);
        EXPECT_TRUE(log().ends_with(lines));
        // The extra station is refused before it is counted, so the count stays at 300 or 70.
        EXPECT_EQ(cu::clim.nwsta, c.limit);
    }
}

TEST_F(Rdcli, ARecordThatCannotBeReadStopsWithIt) {
    // The latitude has a letter o in place of a zero.
    const std::string bad = "S2          4o.00   5000.0\n";
    EXPECT_EQ(read(1, station("S1", 40, 5000) + bad), 1);
    EXPECT_TRUE(out().starts_with("Reading climate station file\n"
                                  "Problem reading a climate station in file scen.cli: bad real \"4o.00\" in "
                                  "columns 13-18"))
        << out();
    EXPECT_TRUE(out().ends_with("\n  Problem record: " + bad)) << out();
    // S1, read before the bad record, stays counted.
    EXPECT_EQ(cu::clim.nwsta, 1);
}

TEST_F(Rdcli, AFileNotNamedStops) {
    // No input() call comes first, so no station file is named.
    cu::opts.ietmeth = 1;
    EXPECT_EQ(stops([] { cu::rdcli(); }), 1);
    EXPECT_TRUE(contains(out(), "No file of type cli (ClimateStation) is named in the response file")) << out();
}

}  // namespace
