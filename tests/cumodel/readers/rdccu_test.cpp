/*
 * Checks the two readers of the control file, cu::rdccu1 and cu::rdccu2, against texts built from
 * a good file by replacing single records. The first reader opens the file and takes the titles,
 * study period, method and switches; it leaves the unit open, and the second goes on from there
 * with the output, crop and water-rights options and closes it. Results are read from the global
 * cu::opts and cu::runid, from the console and from run.log. Tests that run several texts call
 * cu::resetData() between them and then name the file again, because read() writes scen.ccu and
 * the readers find it through cu::files.fnccu.
 */
#include "cumodel/readers/rdccu.h"

#include <functional>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "io/units.h"

namespace {

using cutest::contains;
using cutest::replaced;
using cutest::readFile;
using cutest::writeFile;

// The two sections of a control file, each record on its line.
const std::string first =
    "# Kestrane irrigated lands\n"
    "# three titles follow\n"
    "Upper Kestrane\n"
    "  consumptive use\n"
    "\n"
    "# study period\n"
    "1990 1991   study years\n"
    "1           method\n"
    " 1 SCS effective precipitation\n"
    "1           area switch\n"
    "2           water supply\n";
// The order of the records is fixed and the words after a value are only remarks. The tests
// replace a record by searching for its exact text, blanks included, so a change here must be made
// in their search strings too.
const std::string second =
    "1.0         summary switch\n"
    "2           soil-moisture start\n"
    "0.5 0.6\n"
    "0.7         starting soil moisture\n"
    "1           sharing\n"
    "75          winter carry-over\n"
    "2                   output option\n"
    "     2   subirrigated crops\n"
    "ALFALFA\n"
    "GRASS_PASTURE\n"
    "2           hand-over switch\n"
    "    0   water-rights option\n"
    "  1234.5    administration cutoff\n";

class Rdccu : public cutest::CuTest {
protected:
    // The readers write to the log unit, so it is opened before any of them runs. The response
    // file name is needed for the message about a control file that is not named.
    Rdccu() {
        EXPECT_TRUE(io::open(cu::nlog, "run.log", io::Open::replace));
        cu::files.fnrcu = "scen.rcu";
        cu::files.fnccu = "scen.ccu";
        // The output option is copied to each structure, so with three of them iprtst(1) to
        // iprtst(3) are set and iprtst(4) must stay 0.
        cu::strs.nbasin = 3;
    }
    // Flushes the unit first, if it is open, so that lines still in its buffer are in the file
    // when it is read back.
    std::string log() {
        if (io::isOpen(cu::nlog)) io::flush(cu::nlog);
        return readFile("run.log");
    }
    // Reads the first section (and with both, the second) of `text`; the
    // status of the stop it ends with, -1 without one.
    int read(const std::string& text, bool both = false) {
        writeFile("scen.ccu", text);
        // The two sections run inside one call because the second reader continues on the unit the
        // first one left open. A stop in the first section means the second is not tried.
        return stops([both] {
            cu::rdccu1();
            if (both) cu::rdccu2();
        });
    }
};

// Lines that start with # are skipped before the titles and before the study period, while the
// empty line counts as the third title.
TEST_F(Rdccu, TheFirstSection) {
    ASSERT_EQ(read(first), -1);
    EXPECT_EQ(out(), "Reading Control File\n");
    EXPECT_EQ(cu::runid.title(1).str(), "Upper Kestrane");
    // Leading blanks belong to a title and are kept.
    EXPECT_EQ(cu::runid.title(2).str(), "  consumptive use");
    EXPECT_TRUE(cu::runid.title(3).blank());
    // Titles are logged 120 wide: 14 letters and 106 blanks, then 17 and 103, then a blank title
    // of 120.
    EXPECT_EQ(log(), "Upper Kestrane" + std::string(106, ' ') + "\n  consumptive use" + std::string(103, ' ') + "\n" +
                         std::string(120, ' ') + "\n");
    EXPECT_EQ(cu::opts.nyr1, 1990);
    EXPECT_EQ(cu::opts.nyr2, 1991);
    // Both end years count: 1991 - 1990 + 1 = 2.
    EXPECT_EQ(cu::opts.nyrs, 2);
    EXPECT_EQ(cu::opts.ietmeth, 1);
    EXPECT_EQ(cu::opts.ieffp, 1);
    EXPECT_EQ(cu::opts.iacre, 1);
    EXPECT_EQ(cu::opts.ISUPLY, 2);
    EXPECT_TRUE(io::isOpen(cu::nccu));  // for the second section
}

TEST_F(Rdccu, MethodTwoReadsNothingAfterTheMethod) {
    const std::string m2 = replaced(first, "1           method\n", "2\n");
    // With method 2 the records from the effective precipitation on may be absent altogether.
    ASSERT_EQ(read(m2.substr(0, m2.find(" 1 SCS"))), -1);  // the file ends after the method
    EXPECT_EQ(cu::opts.ietmeth, 2);
    EXPECT_EQ(cu::opts.ieffp, 0);
    EXPECT_EQ(cu::opts.iacre, 0);
    // Now the same records are present, and they are ignored: the 1 of the precipitation line and
    // the 2 of the water supply do not reach the options.
    EXPECT_EQ(read(m2), -1);
    EXPECT_EQ(cu::opts.ieffp, 0);
    EXPECT_EQ(cu::opts.ISUPLY, 0);
}

TEST_F(Rdccu, AreaSwitchZeroEndsTheFileAfterIt) {
    // An area switch of 0 replaces both last records, so the first section has no water-supply
    // mode to read.
    const std::string text = replaced(first, "1           area switch\n2           water supply\n", "0\n");
    // The second section is asked for as well, although the file has nothing left for it; it must
    // end normally.
    ASSERT_EQ(read(text, true), -1);
    EXPECT_EQ(cu::opts.iacre, 0);
    EXPECT_EQ(cu::opts.ISUPLY, 0);
    // The output option is 1 for the three structures without having been read.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(cu::opts.iprtst(i), 1);
    EXPECT_EQ(cu::opts.iprtst(4), 0);
    EXPECT_FALSE(io::isOpen(cu::nccu));
}

// The method is the first digit from 0 to 5 in the first 40 columns of the line, so in "method 7
// then 2" the 7 is passed over and the 2 taken; without such a digit it is 0. Methods 3 and 4 take
// one parameter after the digit and method 5 takes three, separated by blanks or commas. With
// analysis method 1, the precipitation methods 3 and 4 are turned down: ieffp becomes 0, no
// parameter is stored and the message appears.
TEST_F(Rdccu, TheEffectivePrecipitationLine) {
    struct Case {
        int method;
        std::string line;
        int ieffp;
        float p1, p2, p3;
        bool message;
    } cases[] = {
        {1, "   1 SCS method", 1, 0, 0, 0, false},
        {1, "no method named", 0, 0, 0, 0, false},
        {1, "method 7 then 2", 2, 0, 0, 0, false},  // the first digit 0 to 5 counts
        {1, "0", 0, 0, 0, 0, false},
        {3, "5 85 70 60", 5, 85, 70, 60, false},
        {5, "curve number 5 80,75,65", 5, 80, 75, 65, false},
        {3, "3 1.5 inches at most", 3, 1.5f, 0, 0, false},
        {4, "4 0.8", 4, 0.8f, 0, 0, false},
        {1, "4 0.8", 0, 0, 0, 0, true},
        {2 + 0, "5 1 2 3", 0, 0, 0, 0, false},  // method 2 never reads the line
        {1, "3", 0, 0, 0, 0, true},
        {3, std::string(40, ' ') + "5 85 70 60", 0, 0, 0, 0, false},  // past column 40
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Without the reset, a method or parameter left by the case before could pass for the
        // result of this one.
        cu::resetData();
        cu::files.fnccu = "scen.ccu";
        // Some cases expect no message, so the text of earlier cases must be gone from the
        // console.
        console.clear();
        std::string text = replaced(first, "1           method\n", std::to_string(c.method) + "\n");
        text = replaced(text, " 1 SCS effective precipitation\n", c.line + "\n");
        ASSERT_EQ(read(text), -1);
        EXPECT_EQ(cu::opts.ieffp, c.ieffp);
        EXPECT_FLOAT_EQ(cu::opts.effpar(1), c.p1);
        EXPECT_FLOAT_EQ(cu::opts.effpar(2), c.p2);
        EXPECT_FLOAT_EQ(cu::opts.effpar(3), c.p3);
        const std::string message =
            "A daily effective precipitation method cannot be selected with the Blaney-Criddle analysis. No "
            "effective precipitation will be calcuated.\n";
        // Compares presence with expectation, so a message that appears where none is due fails as
        // well.
        EXPECT_EQ(contains(out(), message), c.message) << out();
        // The log is not opened anew for each case and keeps earlier messages, so it is consulted
        // only where a message is expected.
        if (c.message) {
            EXPECT_TRUE(contains(log(), message));
        }
        EXPECT_FALSE(cu::runid.lwarn);  // a note, not a warning
    }
}

TEST_F(Rdccu, StudyPeriodAtTheLimit) {
    ASSERT_EQ(read(replaced(first, "1990 1991", "1901 2000")), -1);
    // 2000 - 1901 + 1 = 100 years, the most that is accepted. One year more, 1901 to 2001, makes
    // 101 and stops with error 63.
    EXPECT_EQ(cu::opts.nyrs, 100);
    console.clear();
    cu::resetData();
    cu::files.fnccu = "scen.ccu";
    EXPECT_EQ(read(replaced(first, "1990 1991", "1901 2001")), 1);
    const std::string text = "The number of years of simulation exceeds the dimensions of DIM_NY.";
    // The text of a numbered error is filled up with blanks to 100 characters before the line
    // ends.
    EXPECT_TRUE(out().ends_with(" Error 63. ->  " + text + std::string(100 - text.size(), ' ') + "\n")) << out();
    EXPECT_EQ(cu::opts.ietmeth, 0);  // stopped before the next record
    // A first year after the last is left to the checks of the climate and acreage files.
    ASSERT_EQ(read(replaced(first, "1990 1991", "1991 1990")), -1);
    // 1990 - 1991 + 1 = 0 years, and the reader comes back normally.
    EXPECT_EQ(cu::opts.nyrs, 0);
}

// The error number tells which part of the section failed: 7 the titles, 15 the study period, 18
// the method up to the area switch, 21 the water supply. The log adds the record and the cause.
// The parameters of the precipitation method must stand on its own line: with "4" alone the read
// ends in "end of file", although the next record begins with a number.
TEST_F(Rdccu, NumberedErrorsOfTheFirstSection) {
    // Three titles are needed; the comment line does not count, so the file ends one short.
    const std::string noTitles = "# only comments\nOne title\nTwo titles\n";
    struct Case {
        std::string text;
        int code;
        const char* logged;  // what the log says of the record
    } cases[] = {
        {noTitles, 7, "title lines: end of file"},
        {replaced(first, "1990 1991", "1990 x"), 15, "study period: bad integer \"x\" in columns 6-6"},
        {first.substr(0, first.find("1990")), 15, "study period: end of file"},
        {replaced(first, "1           method", "one"), 18, "method: bad integer"},
        {first.substr(0, first.find(" 1 SCS")), 18, "effective-precipitation line: end of file"},
        {replaced(replaced(first, "1           method", "3"), " 1 SCS", "5 80 x"), 18,
         "parameters of the effective precipitation: bad real \"x\""},
        {replaced(replaced(first, "1           method", "3"), " 1 SCS effective precipitation", "4"), 18,
         "parameters of the effective precipitation: end of file"},
        {first.substr(0, first.find("1           area")), 18, "area switch: end of file"},
        {replaced(first, "2           water supply", "two"), 21, "water-supply mode: bad integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        cu::resetData();
        cu::files.fnccu = "scen.ccu";
        console.clear();
        // A fresh log for each case, so the record found in it is the one of this case.
        ASSERT_TRUE(io::open(cu::nlog, "run.log", io::Open::replace));
        EXPECT_EQ(read(c.text), 1);
        EXPECT_TRUE(contains(out(), " Error " + std::to_string(c.code) + ". ->  ")) << out();
        EXPECT_TRUE(contains(log(), std::string("  Control file scen.ccu, ") + c.logged)) << log();
    }
}

// Two ways to have no control file, each with its own explanation ahead of the common abort line.
// Both end with status 1.
TEST_F(Rdccu, AControlFileNotNamedOrMissing) {
    cu::files.fnccu = "";
    EXPECT_EQ(stops([] { cu::rdccu1(); }), 1);
    EXPECT_TRUE(out().starts_with("No file of type ccu (CUControl) is named in the response file scen.rcu\n"
                                  " error encountered - program aborted\n"
                                  " Error 1. ->  Scenario Control File is not found!"))
        << out();

    console.clear();
    // The log is started again because the last check wants the message about the missing file at
    // its very beginning.
    ASSERT_TRUE(io::open(cu::nlog, "run.log", io::Open::replace));
    // No file of this name is written, so the open fails and the message passes on the system's
    // reason.
    cu::files.fnccu = "gone.ccu";
    EXPECT_EQ(stops([] { cu::rdccu1(); }), 1);
    const std::string named = "Cannot open the file of type ccu (CUControl) named in the response file:\n"
                              "  cannot open \"gone.ccu\": No such file or directory\n";
    EXPECT_TRUE(out().starts_with(named + " error encountered - program aborted\n")) << out();
    EXPECT_TRUE(log().starts_with(named));
}

// Follows a complete second section through to the options, without the two records that may come
// after the cutoff.
TEST_F(Rdccu, TheSecondSection) {
    ASSERT_EQ(read(first + second, true), -1);
    EXPECT_FLOAT_EQ(cu::opts.sumflg, 1.0f);
    EXPECT_EQ(cu::opts.ismopt, 2);
    EXPECT_FLOAT_EQ(cu::opts.smsen, 0.5f);
    EXPECT_FLOAT_EQ(cu::opts.smjun, 0.6f);
    EXPECT_FLOAT_EQ(cu::opts.smoth, 0.7f);  // a list read goes on to the next line
    EXPECT_EQ(cu::opts.ismshr, 1);
    // The file gives whole percent: 75 / 100 = 0.75.
    EXPECT_FLOAT_EQ(cu::opts.wceff, 0.75f);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(cu::opts.iprtst(i), 2);
    EXPECT_EQ(cu::opts.iprtst(4), 0);
    // A structure is named only with output option 4; here the option is 2.
    EXPECT_TRUE(cu::opts.id4wb.blank());
    EXPECT_EQ(cu::opts.IFLOOD, 2);
    // Five characters of each name are kept, so ALFALFA becomes ALFAL and GRASS_PASTURE becomes
    // GRASS.
    EXPECT_EQ(cu::opts.subcrp(1).view(), "ALFAL");
    EXPECT_EQ(cu::opts.subcrp(2).view(), "GRASS");
    EXPECT_TRUE(cu::opts.subcrp(3).blank());
    EXPECT_EQ(cu::opts.iddcfl, 2);
    // The record holds 0, but the water-supply mode is 2, and then 0 is turned into 5.
    EXPECT_EQ(cu::opts.idaily, 5);  // 0 with rights: 5
    EXPECT_FLOAT_EQ(cu::opts.admcut, 1234.5f);
    // The file ends after the cutoff: the last two records are left out.
    EXPECT_EQ(cu::opts.Idrain, 0);
    EXPECT_EQ(cu::opts.imiss2, 0);
    EXPECT_FALSE(io::isOpen(cu::nccu));
    EXPECT_FALSE(cu::runid.lwarn);
    EXPECT_EQ(err(), "");
}

// Each case replaces one record and checks the option it ends in. Output option 4 is kept as 3 for
// the structures, with a structure name from the same line. A cutoff of 0 becomes 1e6, and a
// cutoff without a decimal point, 12345, is taken as it stands.
TEST_F(Rdccu, SecondSectionValuesAsTheyAreKept) {
    struct Case {
        const char* name;
        std::string from, to;
        std::function<void()> check;
    } cases[] = {
        {"wceff 100", "75          winter", "100", [] { EXPECT_FLOAT_EQ(cu::opts.wceff, 1.0f); }},
        {"wceff 0", "75          winter", "0", [] { EXPECT_FLOAT_EQ(cu::opts.wceff, 0.0f); }},
        {"wceff 50", "75          winter", "50", [] { EXPECT_FLOAT_EQ(cu::opts.wceff, 0.5f); }},
        {"output 4", "2                   output option", "4 KEST_D01   x",
         [] {
             // The structure name is 12 wide: KEST_D01 gets four blanks, and KEST_D01_ABCDEF in
             // the next case is cut to KEST_D01_ABC.
             EXPECT_EQ(cu::opts.id4wb.view(), "KEST_D01    ");
             for (int i = 1; i <= 3; ++i) EXPECT_EQ(cu::opts.iprtst(i), 3);
         }},
        {"output 4 in 20 columns", "2                   output option", "4, KEST_D01_ABCDEF",
         [] { EXPECT_EQ(cu::opts.id4wb.view(), "KEST_D01_ABC"); }},
        {"output 0", "2                   output option", "0",
         [] {
             EXPECT_EQ(cu::opts.iprtst(1), 0);
             EXPECT_TRUE(cu::opts.id4wb.blank());
         }},
        {"admcut 0", "  1234.5    administration cutoff", "         0.", [] { EXPECT_FLOAT_EQ(cu::opts.admcut, 1e6f); }},
        {"admcut implied", "  1234.5    administration cutoff", "      12345",
         [] { EXPECT_FLOAT_EQ(cu::opts.admcut, 12345.0f); }},
        {"idaily kept", "    0   water-rights", "    3", [] { EXPECT_EQ(cu::opts.idaily, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cu::resetData();
        // Set again after the reset, since the checks of iprtst look at three structures.
        cu::strs.nbasin = 3;
        cu::files.fnccu = "scen.ccu";
        ASSERT_EQ(read(first + replaced(second, c.from, c.to), true), -1);
        c.check();
    }
}

// Modes 2 and 3 keep the option read, with 0 turned into 5. For the other modes tried, 0, 1 and 4,
// the option becomes 0 whatever the record says: mode 1 with 3 gives 0.
TEST_F(Rdccu, TheWaterRightsOptionFollowsTheSupplyMode) {
    struct Case {
        int isuply, read, kept;
    } cases[] = {{1, 3, 0}, {2, 0, 5}, {3, 0, 5}, {3, 2, 2}, {4, 1, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.isuply) + " " + std::to_string(c.read));
        cu::resetData();
        cu::files.fnccu = "scen.ccu";
        const std::string text = replaced(first, "2           water supply", std::to_string(c.isuply)) +
                                 replaced(second, "    0   water-rights", "    " + std::to_string(c.read));
        ASSERT_EQ(read(text, true), -1);
        EXPECT_EQ(cu::opts.idaily, c.kept);
    }
}

TEST_F(Rdccu, SubirrigatedCropsWithADailyMethodAreDropped) {
    // Method 3 is one of the daily ones. The precipitation method is set to 0 as it needs no
    // parameters, which keeps the line valid.
    const std::string text = replaced(replaced(first, "1           method", "3"), " 1 SCS", " 0") + second;
    ASSERT_EQ(read(text, true), -1);
    const std::string warning =
        "Warning: subirrigated crops currently not allowed when using daily ET methods.  IFLOOD reset to 0.\n";
    // The file says 2, and the count is taken back only after the names are read. Skipping them
    // would leave ALFALFA to be read as the next option.
    EXPECT_EQ(cu::opts.IFLOOD, 0);
    EXPECT_EQ(cu::opts.subcrp(2).view(), "GRASS");  // the names were read all the same
    EXPECT_EQ(cu::opts.iddcfl, 2);                   // and the records after them
    EXPECT_EQ(err(), warning);
    EXPECT_TRUE(contains(log(), warning));
    EXPECT_TRUE(cu::runid.lwarn);
}

TEST_F(Rdccu, MoreSubirrigatedCropsThanTheirRoomStop) {
    // Only the count is raised to 6. The reader stops on it, before it looks for the names.
    const std::string text = first + replaced(second, "     2   subirrigated", "     6   subirrigated");
    ASSERT_EQ(read(text, true), 1);
    const std::string shown = " Control file scen.ccu: the number of subirrigated crops (IFLOOD = 6) is above "
                              "the limit of 5. Exiting Drumlex.\n";
    EXPECT_EQ(out(), "Reading Control File\n" + shown);
    EXPECT_TRUE(log().ends_with(shown));
    EXPECT_TRUE(cu::opts.subcrp(1).blank());  // nothing stored

    cu::resetData();
    cu::files.fnccu = "scen.ccu";
    // Five names, the most there is room for.
    const std::string five = replaced(second, "     2   subirrigated crops\nALFALFA\nGRASS_PASTURE\n",
                                      "     5\nCORN\nALFALFA\nGRASS\nBEANS\nWHEAT\n");
    ASSERT_EQ(read(first + five, true), -1);
    EXPECT_EQ(cu::opts.IFLOOD, 5);
    EXPECT_EQ(cu::opts.subcrp(5).view(), "WHEAT");
    // The hand-over switch comes right after the names, so its value shows that exactly five lines
    // were taken.
    EXPECT_EQ(cu::opts.iddcfl, 2);
}

TEST_F(Rdccu, TheDrainAndBudgetOptions) {
    // Adds the two optional records, the drain option and the budget option, after the cutoff.
    ASSERT_EQ(read(first + second + "    1   drains\n    3   budget option\n", true), -1);
    const std::string warning =
        "Idrain variable set to 1 indicating supplemental source from return flows or drains. No supplemental "
        "source filehas been provided.  Idrain variable will be ignored.\n";
    // The 1 is taken back because files.ldrain is not set; the budget option after it is read all
    // the same.
    EXPECT_EQ(cu::opts.Idrain, 0);
    EXPECT_EQ(cu::opts.imiss2, 3);
    EXPECT_EQ(err(), warning);
    EXPECT_TRUE(contains(log(), warning));
    EXPECT_TRUE(cu::runid.lwarn);

    cu::resetData();
    cu::files.fnccu = "scen.ccu";
    // With this flag set the drain option 1 stands and there is no warning. The file then ends
    // after it, which leaves imiss2 at 0.
    cu::files.ldrain = true;
    ASSERT_EQ(read(first + second + "    1\n", true), -1);
    EXPECT_EQ(cu::opts.Idrain, 1);
    EXPECT_EQ(cu::opts.imiss2, 0);
    EXPECT_FALSE(cu::runid.lwarn);
}

// A bad record in this section gives error 21 whichever it is, so the log line is what tells the
// cases apart. The carry-over must be an integer, which 75.5 is not, and output option 4 needs its
// structure on the same line.
TEST_F(Rdccu, NumberedErrorsOfTheSecondSection) {
    struct Case {
        std::string from, to;
        const char* logged;
    } cases[] = {
        {"1.0         summary switch", "yes", "summary switch: bad real"},
        {"2           soil-moisture start", "x", "soil-moisture start option: bad integer"},
        {"0.7         starting soil moisture", "x", "starting soil moisture: bad real"},
        {"1           sharing", "x", "soil-moisture sharing option: bad integer"},
        {"75          winter carry-over", "75.5", "winter carry-over efficiency: bad integer"},
        {"2                   output option", "two", "output option: bad integer"},
        {"2                   output option", "4", "structure of the output option 4: end of file"},
        {"     2   subirrigated crops", "    2x", "number of subirrigated crops: bad integer"},
        {"2           hand-over switch", "x", "hand-over switch: bad integer"},
        {"    0   water-rights option", "   x0", "water-rights option: bad integer"},
        {"  1234.5    administration cutoff", "  12x4.5", "administration cutoff: bad real"},
        {"  1234.5    administration cutoff\n", "  1234.5\n    x\n", "drain option: bad integer"},
        {"  1234.5    administration cutoff\n", "  1234.5\n    0\n   xx", "option of the water budget: bad integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        cu::resetData();
        cu::files.fnccu = "scen.ccu";
        console.clear();
        // A fresh log, so that a record named by an earlier case cannot satisfy this one.
        ASSERT_TRUE(io::open(cu::nlog, "run.log", io::Open::replace));
        EXPECT_EQ(read(first + replaced(second, c.from, c.to), true), 1);
        EXPECT_TRUE(contains(out(), " Error 21. ->  Scenario Control File problem with output options")) << out();
        EXPECT_TRUE(contains(log(), std::string("  Control file scen.ccu, ") + c.logged)) << log();
    }
    // A file that ends before the cutoff.
    ASSERT_TRUE(io::open(cu::nlog, "run.log", io::Open::replace));
    // The cutoff is the last record that must be present; only the drain and budget options after
    // it may be missing.
    EXPECT_EQ(read(first + second.substr(0, second.find("  1234.5")), true), 1);
    EXPECT_TRUE(contains(log(), "  Control file scen.ccu, administration cutoff: end of file"));
}

}  // namespace
