/*
 * Checks the two routines that examine the monthly temperature and precipitation files before they
 * are used. A builder writes a file for given years and stations, and the fixture sets two
 * stations and a study of 1990 to 1991, against which the file is compared. The tests cover files
 * that pass, what a pass leaves in the shared options, each stop with its wording, and which stop
 * wins when a file has two faults. After a restart the stations and the study years have to be set
 * again.
 */
#include "cumodel/readers/tmpchk.h"

#include <functional>
#include <string>
#include <vector>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "io/format.h"

namespace {

// A monthly file: a comment, the header, then for every year one record
// per station.
std::string monthly(const std::string& ytype, int yr1, int yr2, const std::vector<std::string>& stations) {
    // The year type is set to the right of a five-column field. It may have at most five
    // characters, since the subtraction is unsigned and would wrap.
    std::string text = "# monthly values\n" +
                       io::formatf("(i5,'/',i4,'  -  ',i5,'/',i4,a5,a5)",
                                   {1, yr1, 12, yr2, " DEGF", io::Text<5>(std::string(5 - ytype.size(), ' ') + ytype)}) +
                       "\n";
    for (int y = yr1; y <= yr2; ++y)
        for (const std::string& id : stations) {
            text += io::formatf("(i4,1x,a12)", {y, io::Text<12>(id)});
            // The value tells year and month apart: March 1990 is 90 + 0.3 = 90.3.
            for (int m = 1; m <= 12; ++m) text += io::formatf("(f8.2)", {float(y - 1900) + m / 10.0f});
            text += "\n";
        }
    return text;
}

class Tmpchk : public cutest::CuRead {
protected:
    Tmpchk() { stations(); }
    // Besides the stations this sets the study period, so a test that wants other years must
    // change them afterwards.
    void stations() {
        cu::clim.nwsta = 2;
        cu::clim.wsid(1) = "USC00051101";
        cu::clim.wsid(2) = "KEST_02";
        cu::opts.nyr1 = 1990;
        cu::opts.nyr2 = 1991;
    }
    // One flag selects both the file type and the routine, so the two cannot disagree.
    int check(bool temperature, const std::string& text) {
        input(temperature ? "tmp" : "ppt", text);
        return stops(temperature ? std::function<void()>(cu::tmpchk) : std::function<void()>(cu::pptchk));
    }
};

const std::vector<std::string> both{"USC00051101", "KEST_02"};

TEST_F(Tmpchk, FilesOfTheSameStationsOverTheStudy) {
    // The stations in another order, comments between the records, and
    // years beyond the study.
    std::string text = monthly("CYR", 1985, 1995, {"KEST_02", "USC00051101"});
    // KEST_02 comes first in each year here, so the comment lands between the two records of 1985.
    text.insert(text.find("1985 USC"), "# the second station\n");
    EXPECT_EQ(check(true, text), -1);
    EXPECT_EQ(cu::opts.fyr1, 1985);  // the years of the temperature file are kept
    EXPECT_EQ(cu::opts.fyr2, 1995);
    // The unit must be free again, because the precipitation check and later readers open their
    // own files.
    EXPECT_FALSE(io::isOpen(cu::nin));
    // Only the header changes, to end in 1996. Had the precipitation check stored its years, fyr2
    // would now be 1996.
    EXPECT_EQ(check(false, cutest::replaced(text, "12/1995", "12/1996")), -1);
    EXPECT_EQ(cu::opts.fyr2, 1995);  // but not those of the precipitation file
    EXPECT_FALSE(io::isOpen(cu::nin));
    EXPECT_EQ(out(), "");  // the checks write nothing when they pass
}

TEST_F(Tmpchk, AFileOfOneYearCountsEveryRecordOfIt) {
    // No second year follows to mark the end of the first, so both stations have to be counted up
    // to the end of the file.
    cu::opts.nyr2 = 1990;
    EXPECT_EQ(check(true, monthly("CYR", 1990, 1990, both)), -1);
    EXPECT_EQ(check(false, monthly("CYR", 1990, 1990, both)), -1);
}

TEST_F(Tmpchk, EveryStopOfTheChecks) {
    // The tail shared by the temperature and precipitation messages; the counts are printed two
    // columns wide.
    const std::string count = "has a different number of climate stations ( 3) than the climate station file ( 2). "
                              "Correct the files before proceeding.  Exiting Drumlex.";
    const std::vector<std::string> three{"USC00051101", "KEST_02", "KEST_03"};
    // Still two stations, so the count agrees and the search by name is what fails.
    const std::vector<std::string> other{"USC00051101", "KEST_03"};
    // An empty log means that the log line equals the screen line; the water year stop for
    // temperature is the one case here where they differ.
    struct Case {
        const char* name;
        bool temperature;
        std::string text;
        std::string out, log;  // the log's line when it differs
    } cases[] = {
        {"temperature on water years", true, monthly("WYR", 1990, 1991, both),
         "Stop-temperature data not on calendar year basis", "Stop-temperature not on calendar year basis"},
        {"precipitation on water years", false, monthly("WYR", 1990, 1991, both),
         "Stop-precip data not on calendar year basis", ""},
        {"temperature: one station more", true, monthly("CYR", 1990, 1991, three),
         " Error: Monthly temperature file " + count, ""},
        {"precipitation: one station more", false, monthly("CYR", 1990, 1991, three),
         " Error: Monthly precipitation file " + count, ""},
        {"temperature: a station not in the file", true, monthly("CYR", 1990, 1991, other),
         " Climate station KEST_02      not found in monthly temperature file. Exiting Drumlex.", ""},
        {"precipitation: a station not in the file", false, monthly("CYR", 1990, 1991, other),
         " Climate station KEST_02      not found in monthly precipitation file. Exiting Drumlex.", ""},
        {"temperature ending a year early", true, monthly("CYR", 1989, 1990, both),
         "STOP-Temperature data not available for requested simulation period", ""},
        {"precipitation starting a year late", false, monthly("CYR", 1991, 1995, both),
         "STOP-Precipitation data not available for requested simulation period", ""},
        // The order of the checks: temperature counts the stations first,
        // precipitation looks at the period first.
        {"temperature: a station more and a year short", true, monthly("CYR", 1990, 1990, three),
         " Error: Monthly temperature file " + count, ""},
        {"precipitation: a station more and a year short", false, monthly("CYR", 1990, 1990, three),
         "STOP-Precipitation data not available for requested simulation period", ""},
        {"temperature: a station more and one unknown", true,
         monthly("CYR", 1990, 1991, {"USC00051101", "KEST_03", "KEST_04"}),
         " Error: Monthly temperature file " + count, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        stations();
        EXPECT_EQ(check(c.temperature, c.text), 1);
        // Equality, not containment: a file with two faults must report just the first one found.
        EXPECT_EQ(out(), c.out + "\n");
        EXPECT_EQ(log(), (c.log.empty() ? c.out : c.log) + "\n");
    }
}

TEST_F(Tmpchk, AFileWithoutItsHeaderOrWithABadYearStops) {
    EXPECT_EQ(check(true, "# nothing but a comment\n"), 1);
    EXPECT_EQ(out(), "Problem reading the header in file scen.tmp: the file ends after line 1\n");

    again();
    stations();
    std::string text = monthly("CYR", 1990, 1991, both);
    // A letter O replaces the zero. The length stays at four characters, so the later columns do
    // not move.
    text.replace(text.find("1990 KEST"), 4, "199O");
    EXPECT_EQ(check(false, text), 1);
    EXPECT_TRUE(out().starts_with("Problem reading the year and station of a record in file scen.ppt: bad integer "
                                  "\"199O\" in columns 1-4"))
        << out();
    // The offending record is repeated below the message, so the user can find it in the file.
    EXPECT_TRUE(cutest::contains(out(), "\n  Problem record: 199O KEST_02 ")) << out();
}

}  // namespace
