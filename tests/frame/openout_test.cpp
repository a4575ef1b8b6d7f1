/*
 * Checks the guard that keeps an output from being opened over an input of the data set.
 * inputEntry looks for a path as the response file itself, in its records and in the registry, and
 * returns where it was found or an empty text; sameFile tells whether two paths mean one file.
 * openout stops the run on a match before it opens the unit, and otherwise returns whether the
 * open worked. The tests work on real files in the current directory.
 */
#include "frame/openout.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "frame/frame_fixture.h"
#include "frame/getfn.h"
#include "frame/messages.h"
#include "frame/namext.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using testkit::readFile;
using testkit::writeFile;

class Openout : public FrameTest {
protected:
    // With this base name and no directory the response file is run.rsp, the name under which the
    // tests write it.
    Openout() {
        charx.filbas = "run";
        charx.fpath1 = "";
    }
};

// Comment and blank records count, so the entry after two # records and one other is in record 4.
// The directory of the base name goes in front of a recorded name that has none. A -1 names no
// file, and a keyword with nothing after its = is not taken as a name.
TEST_F(Openout, FindsTheEntryThatNamesAnInput) {
    struct Case {
        const char* name;
        const char* filbas;
        const char* fpath1;
        std::string rsp;   // the response file's text ("" none)
        int slot;          // a registry entry of its own (0 none)
        const char* registered;
        const char* path;  // the output
        std::string where;
    } cases[] = {
        {"the response file itself", "run", "", "", 0, "", "run.rsp", "the response file run.rsp itself"},
        {"a base name with an extension is the response file", "run.xcd", "", "", 0, "", "./run.xcd",
         "the response file run.xcd itself"},
        {"a keyword record", "run", "", "# inputs\n#\nControl = run.ctl\nWell_Right   =   run.xcd  old rights\n", 0,
         "", "run.xcd", "record 4 of the response file run.rsp: Well_Right   =   run.xcd  old rights"},
        {"a sequential record", "run", "", "run.ctl\n\nrun.log\n", 0, "", "run.log",
         "record 3 of the response file run.rsp: run.log"},
        {"the directory of the response file goes in front", "data/run", "data/",
         "Control = run.ctl\nDiversion_Right = run.chk\n", 0, "", "data/run.chk",
         "record 2 of the response file data/run.rsp: Diversion_Right = run.chk"},
        {"another spelling of the path", "data/run", "data/", "Control = ./data/../data/run.xwr\n", 0, "",
         "data/run.xwr", "record 1 of the response file data/run.rsp: Control = ./data/../data/run.xwr"},
        {"the registry alone", "run", "", "", slotWellEfficiency, "run.wef", "run.wef",
         "the registry entry Well_Efficiency = run.wef"},
        {"a name the data set does not have", "run", "", "Control = -1\n-1\n", slotControl, "-1", "-1", ""},
        {"a type without a name", "run", "", "Control =\n", 0, "", "Control", ""},
        {"another file", "run", "", "Control = run.ctl\nrun.ddr\n", slotControl, "run.ctl", "run.xcd", ""},
        {"no response file", "run", "", "", 0, "", "run.xcd", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A response file left by the case before would be read again, so both places where one
        // may have been written are cleared.
        fs::remove_all("data");
        fs::create_directory("data");
        fs::remove("run.rsp");
        charx.filbas = c.filbas;
        charx.fpath1 = c.fpath1;
        for (int k = 1; k <= maxfile; ++k) charx.filreg(k) = "-1";
        if (c.slot != 0) charx.filreg(c.slot) = c.registered;
        io::Text<256> rsp;
        // The file has to be written under the name that is looked up later, such as data/run.rsp
        // for the base name data/run. Without text no file is written, and the first two cases
        // still match, by name alone.
        rspname(charx.filbas, rsp);
        if (!c.rsp.empty()) writeFile(rsp.str(), c.rsp);
        EXPECT_EQ(inputEntry(c.path), c.where);
    }
}

TEST_F(Openout, SameFileAsTheFileSystemSeesIt) {
    writeFile("a.xcd", "input\n");
    fs::create_directory("sub");
    // The target of a symbolic link is resolved from the link's own directory, so ../a.xcd in sub
    // is the a.xcd beside sub.
    fs::create_symlink("../a.xcd", "sub/link.xcd");
    // A hard link is an equal name with no target to follow, so comparing resolved paths would not
    // show the match; the identity of the file does.
    fs::create_hard_link("a.xcd", "hard.xcd");
    EXPECT_TRUE(sameFile("a.xcd", "./a.xcd"));
    EXPECT_TRUE(sameFile("a.xcd", "sub/../a.xcd"));
    EXPECT_TRUE(sameFile("a.xcd", (fs::current_path() / "a.xcd").string()));
    EXPECT_TRUE(sameFile("sub/link.xcd", "a.xcd"));
    EXPECT_TRUE(sameFile("hard.xcd", "a.xcd"));
    EXPECT_TRUE(sameFile("new.xcd", "./sub/../new.xcd"));  // neither there yet
    EXPECT_FALSE(sameFile("a.xcd", "sub/a.xcd"));
    EXPECT_FALSE(sameFile("a.xcd", "new.xcd"));
}

TEST_F(Openout, AnOutputThatIsAnInputStopsAndLeavesItAlone) {
    const std::string rules = "# the rights\nControl = run.ctl\nWell_Right = ./run.xcd\n";
    writeFile("run.rsp", rules);
    writeFile("run.xcd", "a well right\r\nkept as it is");
    const Reader xdebug{"Xdebug"};
    // Opening with replace empties a file, so the check has to come before the open. The input's
    // \r\n and its missing last line end let the next comparison show that its bytes are
    // unchanged.
    EXPECT_EQ(stopCode([&] { openout(xdebug, 8, "run.xcd", io::Open::replace); }), 1);
    EXPECT_EQ(readFile("run.xcd"), "a well right\r\nkept as it is");
    EXPECT_FALSE(io::isOpen(8));
    const std::string message =
        "\n" + std::string(rule72()) + "\n" +
        "  Xdebug; Problem output file run.xcd is an input of the data set:\n"
        "          record 3 of the response file run.rsp: Well_Right = ./run.xcd\n"
        "          Opening it would empty it; rename that input or use another base name\n";
    EXPECT_EQ(console.screen(), message + "  Stopped in Xdebug, see the log file (*.log)\nStop 1\n");
    EXPECT_EQ(log(), message + "  Stopped in Xdebug\n");

    // Any other output opens as asked.
    fresh();
    writeFile("run.xcb", "old listing\n");
    ASSERT_TRUE(openout(xdebug, 7, "run.xcb", io::Open::replace));
    io::writeLine(7, "new");
    io::close(7);
    EXPECT_EQ(readFile("run.xcb"), "new\n");
    EXPECT_EQ(log(), "");

    // One that cannot be opened is the caller's to report.
    fs::create_directory("run.xtb");
    // A directory in the place of the file makes the open fail. That is no stop: openout returns
    // false, the reason is in io::openError and the log stays empty.
    EXPECT_FALSE(openout(xdebug, 19, "run.xtb", io::Open::replace));
    EXPECT_FALSE(io::openError().empty());
    EXPECT_EQ(log(), "");
}

}  // namespace
}  // namespace tav
