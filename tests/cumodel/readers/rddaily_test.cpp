#include "cumodel/readers/rddaily.h"

#include <string>
#include <vector>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/dlyfix.h"
#include "cumodel/frame/wsfix.h"
#include "cumodel/readers/chkdaily.h"
#include "io/units.h"

namespace {

using cutest::contains;
using cutest::dlyclim;
using cutest::every;

const std::vector<std::string> keys = {"tmx", "tmn", "pdy", "sol", "vap", "wnd"};

// The daily files of a study of 1990-1991.
class Daily : public cutest::CuRead {
protected:
    Daily() { study(); }
    void study() {
        cu::opts.nyr1 = 1990;
        cu::opts.nyr2 = 1991;
        cu::opts.nyrs = 2;
        cu::opts.ietmeth = 3;
        cu::files.ipdy = 1;
    }
    // Every file of the stations over the years, the value 10 x file + k.
    void files(const std::vector<std::string>& ids, int yr1 = 1990, int yr2 = 1991) {
        for (std::size_t f = 0; f < keys.size(); ++f)
            input(keys[f], "# " + keys[f] + "\n" + dlyclim(yr1, yr2, ids, [f](int k, int, int, int) {
                               return float(10 * (f + 1) + k);
                           }));
    }
    int check() {
        return stops([] { cu::chkdaily(); });
    }
};

TEST_F(Daily, TheStationsOfTheMaximumTemperaturesAreTheRun) {
    // The climate-station file had two stations; the daily files list three.
    cu::clim.nwsta = 2;
    cu::clim.wsid(1) = "X";
    files({"A", "B", "C"}, 1988, 1993);
    EXPECT_EQ(check(), -1);
    EXPECT_EQ(cu::clim.nwsta, 3);
    EXPECT_EQ(cu::clim.wsid(1).str(), "A");
    EXPECT_EQ(cu::clim.wsid(3).str(), "C");
    EXPECT_EQ(out(), "");
    for (int f = 0; f < 6; ++f) EXPECT_FALSE(io::isOpen(cu::ndyfile + f)) << f;

    // The values of the study, records of other years passed over.
    cu::rddaily();
    EXPECT_EQ(cu::dlyclim.dtmax(1, 1, 1, 1), 11.0f);
    EXPECT_EQ(cu::dlyclim.dwind(3, 2, 12, 31), 63.0f);
    EXPECT_EQ(cu::dlyclim.dvapr(2, 2, 2, 30), 52.0f);  // 30 February is kept, never used
    EXPECT_EQ(cu::dlyclim.dprcp(2, 1, 6, 15), 32.0f);
    EXPECT_EQ(out(), "");
    for (int f = 0; f < 6; ++f) EXPECT_FALSE(io::isOpen(cu::ndyfile + f)) << f;

    // The driver's reload says what it does.
    cu::opts.ietmeth = 4;
    cu::rddaily(true);
    EXPECT_EQ(out(), " begin init daily arrays\n end init daily arrays\n begin read tmx data\n"
                     " begin read tmn data\n begin read rf data\n begin read rs2 data\n begin read wd2 data\n");
    EXPECT_EQ(cu::dlyclim.dvapr(2, 2, 2, 30), -999.0f);  // method 4 loads no vapour pressure
    EXPECT_TRUE(contains(log(), " begin read wd2 data\n"));
}

TEST_F(Daily, WhatRddailyKeepsAndPassesOver) {
    cu::clim.nwsta = 2;
    cu::clim.wsid(1) = "A";
    cu::clim.wsid(2) = " B";  // a leading blank counts
    files({"A", "B"});
    // An identifier with trailing blanks still matches; a station of no
    // list is passed over.
    input("tmx", cutest::tsheader(1990, 1991) +
                     dlyclim(1990, 1990, {"A   ", "B", "Z"}, [](int k, int, int m, int d) {
                         return float(100 * k + m + d / 100.0f);
                     }).substr(36));
    cu::rddaily();
    EXPECT_FLOAT_EQ(cu::dlyclim.dtmax(1, 1, 7, 4), 107.04f);
    EXPECT_EQ(cu::dlyclim.dtmax(2, 1, 7, 4), -999.0f);  // "B" is not " B"
    EXPECT_EQ(cu::dlyclim.dtmax(1, 2, 7, 4), -999.0f);  // no 1991 in the file
    EXPECT_EQ(cu::staidx("A"), 1);
    EXPECT_EQ(cu::staidx(" B"), 2);
    EXPECT_EQ(cu::staidx("B"), 0);
    // Without a daily precipitation file its table stays missing.
    cu::files.ipdy = 0;
    cu::rddaily();
    EXPECT_EQ(cu::dlyclim.dprcp(1, 1, 1, 1), -999.0f);
    EXPECT_EQ(cu::dlyclim.dsolr(1, 1, 1, 1), 41.0f);
}

TEST_F(Daily, ChecksThatStop) {
    struct Case {
        const char* what;
        const char* key;      // the file changed
        std::vector<std::string> ids;
        int yr1, yr2;
        const char* message;  // the last line to standard output and the log
    } cases[] = {
        {"tmx short", "tmx", {"A", "B", "C"}, 1991, 1991,
         " STOP-Maximum temperature data not available for requested simulation period\n"},
        {"tmn short", "tmn", {"A", "B", "C"}, 1990, 1990,
         " STOP-Minimum temperature data not available for requested simulation period\n"},
        {"pdy short", "pdy", {"A", "B", "C"}, 1991, 1992,
         " STOP-Precipitation data not available for requested simulation period\n"},
        {"sol short", "sol", {"A", "B", "C"}, 1989, 1990,
         " STOP-Solar radiation data not available for requested simulation period\n"},
        {"vap short", "vap", {"A", "B", "C"}, 1991, 1991,
         " STOP-Vapor pressure data not available for requested simulation period\n"},
        {"wnd short", "wnd", {"A", "B", "C"}, 1991, 1991,
         " STOP-Wind data not available for requested simulation period\n"},
        {"tmn stations", "tmn", {"A", "C", "B"}, 1990, 1991,
         " Stations in minimum temperature file do not match stations in maximum temperature file\n"},
        {"pdy stations", "pdy", {"B", "A", "C"}, 1990, 1991,
         " Stations in precipitation file do not match stations in maximum temperature file\n"},
        {"sol stations", "sol", {"A", "B", "D"}, 1990, 1991,
         " Stations in solar radiation file do not match stations in maximum temperature file\n"},
        {"vap stations", "vap", {"A", "B"}, 1990, 1991,
         " Stations in vapor pressure file do not match stations in maximum temperature file\n"},
        {"wnd stations", "wnd", {"a", "B", "C"}, 1990, 1991,
         " Stations in wind file do not match stations in maximum temperature file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        again();
        study();
        files({"A", "B", "C"});
        input(c.key, dlyclim(c.yr1, c.yr2, c.ids, every(1)));
        EXPECT_EQ(check(), 1);
        EXPECT_TRUE(out().ends_with(c.message)) << out();
        EXPECT_TRUE(log().ends_with(c.message));
    }

    // Without a daily precipitation file its stations are not checked, and
    // the run is warned that no day is complete.  Method 4 still needs a
    // vapour-pressure file of the same stations.
    again();
    study();
    files({"A", "B", "C"});
    input("pdy", dlyclim(1995, 1995, {"B"}, every(1)));
    cu::files.ipdy = 0;
    cu::opts.ietmeth = 4;
    EXPECT_EQ(check(), -1);
    EXPECT_EQ(out(), "Warning: no daily precipitation file (Precipitation_Daily) is named in the response file; "
                     "without it no station-day is complete, and every structure-year of the daily method is "
                     "missing (-999)\n");
    EXPECT_TRUE(cu::runid.lwarn);
    input("vap", dlyclim(1990, 1991, {"A", "C", "B"}, every(1)));
    EXPECT_EQ(check(), 1);
    EXPECT_TRUE(out().ends_with(" Stations in vapor pressure file do not match stations in maximum temperature file\n"));
    cu::files.fnvap = "";
    EXPECT_EQ(check(), 1);
    EXPECT_TRUE(out().ends_with("No file of type vap (VaporPressure_Daily) is named in the response file \n"))
        << out();
}

// A file whose records end before the period of its header leaves its
// later days missing: the check warns in the log, naming the file and the
// last month it gives, and the run goes on.
TEST_F(Daily, AFileThatEndsBeforeItsPeriodIsWarned) {
    // The records of 1990-1991 up to the month given, the rest dropped.
    auto upTo = [](const std::string& file, const char* next) { return file.substr(0, file.find(next) + 1); };
    const std::string full = dlyclim(1990, 1991, {"A", "B"}, every(1));
    struct Case {
        const char* what;
        const char* key;
        std::string text;
        std::string warning;  // "" for none
    } cases[] = {
        {"solar radiation to June 1991", "sol", upTo(full, "\n1991   7 "),
         " Warning: the daily climate file scen.sol ends with 06/1991, before the end of the period 1990 - 1991 of "
         "its header; its later days are read as missing (-999)\n"},
        {"maximum temperatures to February 1990", "tmx", upTo(full, "\n1990   3 "),
         " Warning: the daily climate file scen.tmx ends with 02/1990, before the end of the period 1990 - 1991 of "
         "its header; its later days are read as missing (-999)\n"},
        {"a blank line after the last month", "wnd", full + "\n", ""},
        {"every month of the header", "tmn", full, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        again();
        study();
        files({"A", "B"});
        input(c.key, c.text);
        EXPECT_EQ(check(), -1) << out();
        EXPECT_EQ(out(), "");
        EXPECT_EQ(log(), c.warning);
        EXPECT_EQ(cu::runid.lwarn, !c.warning.empty());
        for (int f = 0; f < 6; ++f) EXPECT_FALSE(io::isOpen(cu::ndyfile + f)) << f;
    }
}

TEST_F(Daily, RecordsTheTablesCannotHold) {
    // A maximum-temperature file without a February: its stations have no
    // end.
    files({"A"});
    input("tmx", cutest::tsheader(1990, 1991) + "1990   1 A            10.0\n");
    EXPECT_EQ(check(), 1);
    EXPECT_TRUE(out().ends_with("Problem reading the stations of the first January (the file holds no record of "
                                "February) in file scen.tmx: the file ends after line 2\n"))
        << out();

    // A 71st station stops before it is stored.
    again();
    study();
    std::vector<std::string> many;
    for (int k = 1; k <= 71; ++k) many.push_back("S" + std::to_string(k));
    files(many);
    EXPECT_EQ(check(), 1);
    EXPECT_TRUE(contains(out(), "File scen.tmx: more than 70 climate stations for a daily method, the limit of "
                                "drumlex's tables.  Exiting Drumlex.\n  Problem record: 1990   1 S71 "))
        << out();
    EXPECT_EQ(cu::clim.nwsta, 0);

    // A month outside the year in a record to keep stops with the record;
    // in a record of another year it is passed over.
    again();
    study();
    cu::clim.nwsta = 1;
    cu::clim.wsid(1) = "A";
    files({"A"});
    const std::string rec13 = "1991  13 A               1.00";
    input("sol", cutest::tsheader(1990, 1991) + "1989  13 A               1.00\n" + rec13 + "\n");
    EXPECT_EQ(stops([] { cu::rddaily(); }), 1);
    EXPECT_TRUE(out().ends_with("Problem reading a daily record in file scen.sol: month 13 is not a month of the "
                                "year\n  Problem record: " + rec13 + "\n"))
        << out();
    // An unreadable value the same.
    input("sol", cutest::tsheader(1990, 1991) + "1990   1 A             1.0x\n");
    EXPECT_EQ(stops([] { cu::rddaily(); }), 1);
    EXPECT_TRUE(contains(out(), "Problem reading a daily record in file scen.sol: ")) << out();
}

}  // namespace
