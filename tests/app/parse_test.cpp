/*
 * Feeds command lines to parse() and checks the four results it leaves in shared state: the
 * primary and secondary option numbers, the base file name and the station ID. Each test goes
 * through the fixture's run(), which sets the command line first because parse() is not handed the
 * text itself. What parse() prints is then read from the captured console and, for help, from the
 * log as well.
 */
#include "app/parse.h"

#include <gtest/gtest.h>

#include "frame/frame_fixture.h"
#include "io/console.h"

namespace tav {
namespace {

class Parse : public FrameTest {
protected:
    void run(const char* line) {
        io::setCommandLine(line);
        parse(maxfn, ind.ioptio, ind.ioptio2, charx.filbas, charx.getid);
    }
};

// Matching is by exact word and case: -NoLog gives 20 but -NOLOG gives 0, and -simx is a different
// option from -sim. An ID loses its dash and is cut to 12 characters, so ID1234567890123 becomes
// ID1234567890.
TEST_F(Parse, CommandLines) {
    struct Case {
        const char* line;
        int ioptio, ioptio2;
        const char* filbas;
        const char* getid;
    } cases[] = {
        {"basin -sim", 2, 0, "basin", ""},
        {"basin.rsp -simulate", 2, 0, "basin", ""},
        {"-sim", 2, 0, "tavile", ""},
        {"basin -report -xsh -09152500", 3, 10, "basin", "09152500"},
        {"basin -rep -7", 3, 7, "basin", ""},
        {"basin -rep -xsc", 3, 9, "basin", ""},
        {"basin -rep -xsu", 3, 10, "basin", ""},
        {"basin -rep -xwr", 3, 4, "basin", ""},
        {"basin -rep -13", 3, 3, "basin", ""},
        {"basin -chk -NoLog", 4, 20, "basin", ""},
        {"basin -chk -NOLOG", 4, 0, "basin", ""},
        {"basin -simulatex", 8, 0, "basin", ""},
        {"basin -simx", 8, 0, "basin", ""},
        {"basin -basex", 9, 0, "basin", ""},
        {"basin -SIM", 0, 0, "basin", ""},
        {"basin -unknown", 0, 0, "basin", ""},
        {"basin -w", 10, 0, "basin", ""},
        {"basin -conditions", 11, 0, "basin", ""},
        {"basin -cx", 12, 0, "basin", ""},
        {"basin -t -1", 13, 1, "basin", ""},
        {"basin -up", 7, 0, "basin", ""},
        {"basin -rep -xdc -ID1234567890123 data param extra -words", 3, 9, "basin", "ID1234567890"},
        {"basin words -sim", 2, 0, "basin", ""},
        // Directories: only the last component's "." starts an extension.
        {"..\\run\\basin -sim", 2, 0, "..\\run\\basin", ""},
        {"../v1.2/x.rsp -chk", 4, 0, "../v1.2/x", ""},
        {"./basin -sim", 2, 0, "./basin", ""},
    };
    // The cases share one set of globals, so an expected 0 or empty ID also proves that parse()
    // clears what the case before it left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        run(c.line);
        EXPECT_EQ(ind.ioptio, c.ioptio);
        EXPECT_EQ(ind.ioptio2, c.ioptio2);
        EXPECT_EQ(charx.filbas, c.filbas);
        EXPECT_EQ(charx.getid, c.getid);
    }
}

TEST_F(Parse, UnknownSelectorIsReportedAndNotUsed) {
    run("basin -rep -xyz");
    EXPECT_EQ(ind.ioptio2, 0);
    EXPECT_NE(console.screen().find("secondary option -xyz is not known"), std::string::npos);
}

TEST_F(Parse, HelpListsBothTables) {
    run("-h");
    EXPECT_EQ(ind.ioptio, 6);
    const auto screen = testkit::lines(console.screen());
    // A blank line, a heading, 15 primary rows, a separator, a heading and 25 secondary rows make
    // 44 lines. Primary option n is therefore at index n + 1 and secondary option n at n + 18, so
    // -NoLog (20) is at 38.
    ASSERT_EQ(screen.size(), 1u + 1 + 15 + 1 + 1 + 25);
    EXPECT_EQ(screen[0], "");
    EXPECT_EQ(screen[1], " Primary options are:");
    EXPECT_EQ(screen[2], "  -baseflow  or -base     ");
    EXPECT_EQ(screen[12], "  -condition or -c        ");
    EXPECT_EQ(screen[15], "             or           ");
    EXPECT_EQ(screen[16], "  N/A        or N/A       ");
    EXPECT_EQ(screen[18], " Secondary options are:");
    EXPECT_EQ(screen[19], "    1  -xbn      Base flow information at stream gauge locations   ");
    EXPECT_EQ(screen[38], "   20  -NoLog    NoLog                                             ");
    EXPECT_EQ(screen[43], "   25  N/A       N/A                                               ");
    // The same lines go to the log.
    EXPECT_NE(log().find(screen[19]), std::string::npos);
}

TEST_F(Parse, HelpWithoutLog) {
    run("-h -NoLog");
    EXPECT_NE(console.screen().find(" Primary options are:"), std::string::npos);
    EXPECT_EQ(log().find("Primary options"), std::string::npos);
}

TEST_F(Parse, PromptsForAMissingBaseName) {
    // Must exist before run(), since it supplies the typed answer; the prompt is captured here
    // too.
    testkit::Console typed("mybasin\n");
    run("");
    EXPECT_EQ(charx.filbas, "mybasin");
    EXPECT_EQ(typed.screen(), "Enter base file name (tavile, basin, etc)\n\n");
}

TEST_F(Parse, NoPromptForInformationalOptions) {
    for (const char* line : {"-v", "-h", "-up", "-sim"}) {
        // Output accumulates over the loop, so without this a prompt from one line would also fail
        // the lines after it.
        console.clear();
        run(line);
        EXPECT_EQ(console.screen().find("Enter base file name"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace tav
