/*
 * Runs the program's entry function inside the test process, with a command line and typed input
 * of the test's choosing, and checks the exit code, the screen text and the files left in the
 * working directory. A test first writes the response file and any other input it needs, then
 * calls the fixture's run helper, then searches the captured screen and the log and check files.
 * Each run replaces the captured screen, so checks on it have to come before the next run. Many
 * runs are meant to end with code 1: their data sets are too empty to simulate, and the interest
 * lies in what was shown and written up to that stop.
 */
#include "app/tavile.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "common/common.h"
#include "io/console.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using testkit::readFile;
using testkit::writeFile;

// Has to stay above bannerText, which is built from it: strings at namespace scope in one file are
// initialized in the order of their definitions.
const std::string u72(72, '_');
// Compared character for character, once with the whole screen and once with a whole check file,
// so the trailing blanks count.
const std::string bannerText = u72 + "\n\n" +
                               "        Tavilent                       \n"
                               "        State of Kestrane - Water Supply Planning Model     \n\n"
                               "        Version:   11.622\n"
                               "        Last revision date: 2007/07/26\n\n" +
                               u72 + "\n";

class Tavile : public testkit::IoTest {
protected:
    // The program path and the model are global and outlive a test. Clearing them here keeps one
    // test's settings and data from reaching the next.
    ~Tavile() override {
        io::setProgramPath("");
        resetModel();
    }
    // The line leaves out the program's own name; an empty one makes the program ask for a base
    // name. With no keyboard text the first question meets the end of input instead of waiting.
    // The screen is copied while the console object still exists, as that object is gone when run
    // returns.
    int run(const char* line, std::string keyboard = "") {
        testkit::Console typed(std::move(keyboard));
        io::setCommandLine(line);
        const int code = tavile();
        screen = typed.screen();
        return code;
    }
    // Looks at the latest run only.
    bool shows(const std::string& text) const { return screen.find(text) != std::string::npos; }
    std::string screen;
};

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

TEST_F(Tavile, VersionShowsTheBanner) {
    EXPECT_EQ(run("-v"), 0);
    EXPECT_EQ(screen, bannerText + "Stop 0\n");
    EXPECT_FALSE(fs::exists("tavile.chk"));
}

// Help goes to the default tavile.log even though a base name was given, so basin.log must not
// appear.
TEST_F(Tavile, HelpShowsBothTablesAndEnds) {
    EXPECT_EQ(run("basin -h"), 0);
    EXPECT_TRUE(shows(" Primary options are:\n"));
    EXPECT_TRUE(shows(" Secondary options are:\n"));
    EXPECT_TRUE(screen.ends_with("Stop 0\n"));
    EXPECT_FALSE(fs::exists("basin.log"));
    EXPECT_TRUE(contains(readFile("tavile.log"), " Primary options are:"));
}

TEST_F(Tavile, AModeOpensTheLogAndCheckFileOfTheBaseName) {
    writeFile("basin.rsp", "Control = basin.ctl\n");
    // Code 1 is expected: the response file names basin.ctl, which was never written. The log and
    // check file are opened before that stop.
    EXPECT_EQ(run("basin -sim"), 1);
    // The check file holds the banner and nothing else at this point, hence the comparison for
    // equality; the log goes on after its banner and is only searched.
    EXPECT_EQ(readFile("basin.chk"), bannerText);
    const std::string log = readFile("basin.log");
    EXPECT_TRUE(log.starts_with(bannerText)) << log;
    EXPECT_TRUE(contains(log, u72 + "\n  Tavile; Response File (*.rsp)                           \n     basin.rsp\n"));
    EXPECT_TRUE(contains(log, u72 + "\n  Tavile; Option Specified = Simulate  \n"));
    EXPECT_TRUE(shows(bannerText + "\n  Opening log file basin.log\n"));
    // The simulation reads the data set, which has no control file.
    EXPECT_TRUE(shows(" Subroutine Execut\n Subroutine Datinp\n"));
    EXPECT_TRUE(shows("  Stopped in Datinp, see the log file (*.log)\nStop 1\n"));
    EXPECT_TRUE(contains(log, "  Datinp; Problem opening file: basin.ctl\n  Stopped in Datinp\n"));
}

TEST_F(Tavile, AModeReadsTheResponseFileIntoTheRegistry) {
    fs::copy_file(testkit::dataFile("registry/basin.rsp"), "basin.rsp");
    EXPECT_EQ(run("basin -sim"), 1);
    // The same name stands in the table below in the row whose j is 3, River_Network. It is read
    // from the global registry, so it must be checked before the fixture is destroyed.
    EXPECT_EQ(charx.filreg(3), "basin.rin");
    const std::string log = readFile("basin.log");
    // One unbroken text from the heading to the option line, so an additional, missing or
    // reordered row fails the check.
    EXPECT_TRUE(contains(log, "\n" + u72 + "\n  Getfn; Random input from *.ctl\n\n  Getfn;\n"
                              "    #    j Fn_1  FnID  Fn_2 Type                                     Name\n"
                              " ____ ____ ____ _____ _____ ________________________________________ " + u72 + "\n"
                              "    1    2    1 *.ctl     1 Control                                  basin.ctl\n"
                              "    2    3    2 *.rin     2 River_Network                            basin.rin\n"
                              "    3    4   55 *.ris    55 StreamGage_Station                       basin.ris\n"
                              "    4    5    4 *.dds     4 Diversion_Station                        basin.dds\n"
                              "    5    6    3 *.ddr     3 Diversion_Right                          basin.ddr\n"
                              "    6   11    3 *.res     3 Reservoir_Station                        basin.res\n"
                              "    7   12    2 *.rer     2 Reservoir_Right                          basin.rer\n"
                              "    8   13   55 *.opr    55 Operational_Right                        -1\n"
                              "    9   16    4 *.rim     4 Stream_Base_Monthly                      basin.rim\n"
                              "   10   23   55 *.dly    55 DelayTable_Monthly                       basin.dly\n"
                              "   11   35   22 *.out    22 OutputRequest                            basin.out\n" +
                              u72 + "\n  Tavile; Option Specified = Simulate  \n"))
        << log;
}

TEST_F(Tavile, EachModeFromTheCommandLine) {
    writeFile("basin.rsp", "");
    struct Case {
        const char* option;
        // Padded with blanks to ten characters, as the log writes it: Check is followed by five.
        const char* word;
        const char* shown;  // what the mode routine shows on the screen
        const char* logged = "";  // and writes to the log
    } cases[] = {
        // The base-flow modes say which they are, then read the (here
        // empty) response file for its control file.
        {"-base", "Baseflow  ", " Subroutine Datinp", " Baseflow Option = base (Standard)"},
        {"-basex", "Baseflow  ", " Subroutine Datinp", " Baseflow Option = basefx (Ungaged Locations Only)"},
        // The simulation reads the (here empty) response file for its control file.
        {"-sim", "Simulate  ", " Subroutine Execut\n Subroutine Datinp"},
        {"-simx", "Simulate  ", " Subroutine Execut\n Subroutine Datinp"},
        // Without a report number the report mode asks for one.
        {"-rep", "Report    ", "  Report; End of input at the menu, no report was chosen"},
        // The data check reads the (here empty) response file for its control file.
        {"-chk", "Check     ", " Subroutine Datinp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // The joined string is a temporary that lives to the end of the full expression, so the
        // pointer stays valid for the whole run.
        EXPECT_EQ(run(("basin " + std::string(c.option)).c_str()), 1);
        EXPECT_TRUE(contains(readFile("basin.log"), std::string("  Tavile; Option Specified = ") + c.word + "\n"));
        EXPECT_TRUE(shows(c.shown)) << screen;
        EXPECT_TRUE(contains(readFile("basin.log"), "\n" + std::string(c.logged) + "\n"));
    }
}

TEST_F(Tavile, AMissingResponseFileStops) {
    EXPECT_EQ(run("-sim"), 1);  // no base name: the default one
    EXPECT_TRUE(shows("  Tavile; Problem opening file: tavile.rsp\n"
                      "  Stopped in Tavile, see the log file (*.log)\nStop 1\n"));
    // The log is already open when the response file is found missing, so the message reaches both
    // places; only the screen adds the hint to see the log.
    EXPECT_TRUE(contains(readFile("tavile.log"), "  Tavile; Problem opening file: tavile.rsp\n  Stopped in Tavile\n"));
}

TEST_F(Tavile, ALogOrCheckFileThatIsAnInputStopsTheStart) {
    // The response file names an input the way the log or the check file
    // is named: the run stops before either is opened, the input as it was.
    struct Case {
        const char* name;
        const char* line;
        // Used when the command line is empty: the base name first, then the menu choice.
        const char* typed;
        const char* rspName;
        const char* rsp;
        const char* input;
        // Records are counted with comment lines included: after "# rights" the Well_Right line is
        // record 2. A name also matches when spelled differently, as ./basin.chk does for
        // basin.chk.
        const char* where;
    } cases[] = {
        {"the log", "basin -chk", "", "basin.rsp", "Control = basin.ctl\nDiversion_Right = basin.log\n", "basin.log",
         "record 2 of the response file basin.rsp: Diversion_Right = basin.log"},
        {"the check file", "basin -chk", "", "basin.rsp", "basin.ctl\n./basin.chk\n", "basin.chk",
         "record 2 of the response file basin.rsp: ./basin.chk"},
        {"the check file without a log", "basin -chk -NoLog", "", "basin.rsp", "# rights\nWell_Right = basin.chk\n",
         "basin.chk", "record 2 of the response file basin.rsp: Well_Right = basin.chk"},
        // A base name typed with an extension is the response file's name.
        {"the response file", "", "basin.log\n4\n", "basin.log", "Control = basin.ctl\n", "basin.log",
         "the response file basin.log itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one directory, so a file left by the case before would be taken for this
        // case's input.
        for (const char* f : {"basin.rsp", "basin.log", "basin.chk"}) fs::remove(f);
        writeFile(c.rspName, c.rsp);
        // In the last case the input is the response file just written and must keep its text.
        // Elsewhere the mixed line ends and the unfinished last line make even a faithful-looking
        // rewrite show up in the comparison.
        if (!fs::exists(c.input)) writeFile(c.input, "an input\r\n  its last line without a line end");
        const std::string before = readFile(c.input);
        EXPECT_EQ(run(c.line, c.typed), 1);
        EXPECT_EQ(readFile(c.input), before);
        EXPECT_TRUE(shows("\n" + u72 + "\n  Tavile; Problem output file " + c.input +
                          " is an input of the data set:\n          " + c.where +
                          "\n          Opening it would empty it; rename that input or use another base name\n"
                          "  Stopped in Tavile, see the log file (*.log)\nStop 1\n"))
            << screen;
        EXPECT_FALSE(shows("Option Specified"));
    }
}

TEST_F(Tavile, NoLogKeepsTheLogClosed) {
    writeFile("basin.rsp", "");
    EXPECT_EQ(run("basin -sim -NoLog"), 1);
    EXPECT_FALSE(fs::exists("basin.log"));
    // The option affects the log alone; the check file is still opened.
    EXPECT_TRUE(fs::exists("basin.chk"));
    EXPECT_FALSE(shows("Opening log file"));
    EXPECT_TRUE(shows(" Subroutine Execut\n Subroutine Datinp\n"));
}

TEST_F(Tavile, MenuFromPipedInput) {
    writeFile("basin.rsp", "");
    struct Case {
        const char* typed;
        int code;
        // Blank lines are passed over without showing the menu again, while a refused answer shows
        // it once more: "5" and then the end of input gives two.
        int menus;             // how often the menu is shown
        const char* message;   // shown on the way
    } cases[] = {
        {"0\n", 0, 1, "  Tavile; See detailed messages in file: basin.log\nStop 0\n"},
        {"6\n", 0, 1, "  Tavile; See detailed messages in file: basin.log\nStop 0\n"},
        {"5\n0\n", 0, 2, " ** Invalid option (Version, Help, or Update)\n ** Try again **\n"},
        {"7\n0\n", 0, 2, " ** Invalid option (Version, Help, or Update)\n ** Try again **\n"},
        {"abc\n0\n", 0, 2, " ** Invalid option, try again **\n"},
        {"\n\n  0\n", 0, 1, "Stop 0\n"},
        {"", 1, 1, "  Tavile; End of input at the menu, no option was given\n"},
        {"5\n", 1, 2, "End of input at the menu"},
        {"2\n", 1, 1, " Subroutine Execut\n Subroutine Datinp\n"},
        {"4\n", 1, 1, " Subroutine Datinp\n"},
        // A number the menu does not show runs the base-flow mode.
        {"12\n", 1, 1, " Subroutine Datinp\n"},
        {"-1\n", 1, 1, " Subroutine Datinp\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(run("basin", c.typed), c.code);
        EXPECT_TRUE(shows(c.message)) << screen;
        int menus = 0;
        for (std::size_t p = screen.find(" Option? "); p != std::string::npos; p = screen.find(" Option? ", p + 1))
            ++menus;
        EXPECT_EQ(menus, c.menus);
    }
    // The screen is now that of the last case, "-1", whose single menu is checked for its wording.
    EXPECT_TRUE(shows("\n Option? \n\n   [0] : STOP\n   [1] : Baseflow\n"));
    EXPECT_TRUE(shows("   [9] : BaseflowX (ungaged locations only)\n\n"));
}

TEST_F(Tavile, RevisionHistory) {
    EXPECT_EQ(run("basin -up"), 0);
    EXPECT_TRUE(shows(bannerText + " Recent updates\n"));
    EXPECT_TRUE(screen.ends_with("Stop 0\n"));
    EXPECT_TRUE(contains(readFile("basin.log"), bannerText + " Recent updates\n"));

    EXPECT_EQ(run("basin -up -NoLog"), 0);
    EXPECT_TRUE(screen.starts_with(bannerText + " Recent updates\n"));
}

TEST_F(Tavile, WarrantyConditionsAndContactTexts) {
    // The texts are found by way of this path when the working directory has none. The macro must
    // be a string literal to join with the one after it.
    io::setProgramPath(TAVI_BIN_DIR "/tavilent");
    for (const char* option : {"-w", "-c", "-cx"}) {
        SCOPED_TRACE(option);
        EXPECT_EQ(run(("basin " + std::string(option)).c_str()), 0);
        EXPECT_TRUE(screen.ends_with("Stop 0\n"));
        // A shown line takes 72 characters and its line end, so with the 7 of the stop line a
        // single line gives 80, just above this bound of 79.
        EXPECT_GT(screen.size(), std::string("Stop 0\n").size() + 72);
    }
    // A text in the working directory wins.
    writeFile("Gnu_Warr.txt", "Local text\n");
    EXPECT_EQ(run("basin -w"), 0);
    // The 10 characters of the text are padded with 62 blanks to 72.
    EXPECT_EQ(screen, "Local text" + std::string(62, ' ') + "\nStop 0\n");
}

TEST_F(Tavile, AMissingTextFileStops) {
    // With no program path and no local copy there is nowhere left to find the text.
    io::setProgramPath("");
    EXPECT_EQ(run("basin -cx"), 1);
    EXPECT_TRUE(shows("  Gnu; Problem opening file: Gnu_Cont.txt\n"));
    EXPECT_TRUE(screen.ends_with("Stop 1\n"));
}

TEST_F(Tavile, TestOfTheErrorStop) {
    EXPECT_EQ(run("basin -test -1"), 1);
    EXPECT_EQ(screen, "  Stopped in Tavile, see the log file (*.log)\nStop 1\n");
    // The mere presence of this empty file turns the same command's code from 1 to 0. It is still
    // there for the last run.
    writeFile("TestError", "");
    EXPECT_EQ(run("basin -test -1"), 0);
    EXPECT_EQ(run("basin -test"), 0);
}

TEST_F(Tavile, BaseNameLength) {
    writeFile("eightchr.rsp", "");
    EXPECT_EQ(run("eightchr -sim"), 1);
    EXPECT_TRUE(shows(" Subroutine Execut\n Subroutine Datinp\n"));
    // Eight characters pass and nine do not; the 9 ending the message is the length of this name.
    // The refusal comes before a log of that name is opened.
    EXPECT_EQ(run("ninechars -sim"), 1);
    EXPECT_TRUE(shows("  Getpath; Problem with filename, see *.log 0 9\n"));
    EXPECT_FALSE(fs::exists("ninechars.log"));
}

TEST_F(Tavile, BaseNameTypedAtThePrompt) {
    // The dot belongs to the directory, not to an extension, so v1.2/x still gets .rsp added.
    fs::create_directories("v1.2");
    writeFile("v1.2/x.rsp", "");
    writeFile("data.res", "");
    struct Case {
        const char* typed;
        const char* rsp;
    } cases[] = {
        {"v1.2/x\n2\n", "     v1.2/x.rsp\n"},
        {"data.res\n2\n", "     data.res\n"},  // an extension: the name as it stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(run("", c.typed), 1);
        EXPECT_TRUE(shows(" Subroutine Execut\n Subroutine Datinp\n")) << screen;
    }
    // Each case has a log of its own, so both can be read after the loop. For data.res the
    // extension is replaced, giving data.log.
    EXPECT_TRUE(contains(readFile("v1.2/x.log"), "     v1.2/x.rsp\n"));
    EXPECT_TRUE(contains(readFile("data.log"), "     data.res\n"));
}

}  // namespace
}  // namespace tav
