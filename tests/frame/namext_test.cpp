/*
 * Runs tables of cases through three name functions: namext builds an output name from a base name
 * and an extension, getpath takes the directory out of a base name, and putpath puts a directory
 * in front of an input name. A name that getpath or putpath refuses ends in io::StopRun, which the
 * loops catch to check its code. The log is collected and opened again after a case, so that the
 * next one has a log to write on.
 */
#include "frame/namext.h"

#include <gtest/gtest.h>

#include "frame/frame_fixture.h"
#include "io/stop.h"

namespace tav {
namespace {

using Namext = FrameTest;

// The new extension replaces one that follows the last separator: the dot in ../v1.2/x belongs to
// the directory, so .rsp is added there. A base name ends at its first blank, and an extension is
// cut to three characters, b43x giving b43.
TEST_F(Namext, NameOfAnOutputFile) {
    struct Case {
        const char* base;
        const char* ext;
        const char* name;
    } cases[] = {
        {"basin", "log", "basin.log"},
        {"basin.rsp", "chk", "basin.chk"},
        {"..\\run\\basin", "log", "..\\run\\basin.log"},
        {"../v1.2/x", "rsp", "../v1.2/x.rsp"},
        {"../v1.2/x.rsp", "xdd", "../v1.2/x.xdd"},
        {"basin extra", "log", "basin.log"},
        {"basin", "b43x", "basin.b43"},
    };
    for (const Case& c : cases) {
        io::Text<256> out;
        namext(maxfn, io::Text<256>(c.base), c.ext, out);
        EXPECT_EQ(out, c.name) << c.base;
    }
    // A base name that fills the whole name gets no extension.
    io::Text<256> full(std::string(256, 'a')), out;
    namext(maxfn, full, "log", out);
    EXPECT_EQ(out, full);
}

// The directory runs through the last slash or backslash, whichever comes later. What follows it,
// without its extension, must have 1 to 8 characters: eightchr.rsp counts 8 and passes, ninechars
// counts 9 and stops, dir/ leaves 0 and stops.
TEST_F(Namext, DirectoryOfTheBaseName) {
    struct Case {
        const char* base;
        const char* path;
        bool stops;
    } cases[] = {
        {"basin", "", false},
        {"C:\\data\\run\\basin", "C:\\data\\run\\", false},
        {"../v1.2/x", "../v1.2/", false},
        {"/home/u/a\\b/eightchr", "/home/u/a\\b/", false},
        {"eightchr.rsp", "", false},
        {"ninechars", "", true},
        {"dir/", "dir/", true},
        {"", "", true},
    };
    std::string logs;  // each stop closes the log: keep what each case wrote
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        // Starting from a text that is not blank shows that getpath clears path when there is no
        // directory, even in a case that stops.
        io::Text<256> path = "old";
        bool stopped = false;
        try {
            getpath(maxfn, io::Text<256>(c.base), path);
        } catch (const io::StopRun& s) {
            stopped = true;
            EXPECT_EQ(s.code, 1);
        }
        EXPECT_EQ(stopped, c.stops);
        EXPECT_EQ(path, c.path);
        logs += log();
        io::open(ind.nlog, "run.log", io::Open::replace);
    }
    const std::string screen = console.screen();
    EXPECT_NE(screen.find("  Getpath; Problem with filename, see *.log 0 9\n\n"
                          "  Getpath;  Note the filename w/o path and suffix must be >0 and <=8\n"
                          "           Response: ninechars\n"
                          "               Path: \nStop 1\n"),
              std::string::npos)
        << screen;
    // The note is logged for basin too, a name of 5 characters that passes, so the note alone is
    // no sign of a stop.
    EXPECT_NE(logs.find("  Getpath\n\n  Getpath;  Note the filename w/o path and suffix must be >0 and <=8\n"
                         "           Response: basin\n"),
              std::string::npos);
}

// A name with a directory of its own, or whose first word is -1, stays as it is. Others are cut at
// the first blank, and the part before the extension must have 1 to 12 characters: twelvechars1
// passes, thirteenchars has 13 and .ddr has 0, so both stop.
TEST_F(Namext, DirectoryPutInFrontOfAnInputName) {
    struct Case {
        const char* name;
        const char* path;
        const char* result;
        bool stops;
    } cases[] = {
        {"basin.ddr", "C:\\data\\", "C:\\data\\basin.ddr", false},
        {"basin.ddr", "", "basin.ddr", false},
        {"sub\\basin.ddr", "C:\\data\\", "sub\\basin.ddr", false},  // has a directory of its own
        {"/abs/basin.ddr", "run/", "/abs/basin.ddr", false},
        {"basin.ddr  a remark", "run/", "run/basin.ddr", false},
        {"my basin.ddr", "run/", "run/my", false},                  // the name up to its blank
        {"basin.ddr", "My Data\\run\\", "My Data\\run\\basin.ddr", false},  // the directory whole
        {"-1", "run/", "-1", false},
        {"-1  none", "run/", "-1  none", false},
        {"twelvechars1.ddr", "run/", "run/twelvechars1.ddr", false},
        {"a.ddr", "run/", "run/a.ddr", false},
        {"thirteenchars.ddr", "run/", "", true},
        {".ddr", "run/", "", true},
    };
    std::string logs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        io::Text<256> name(c.name);
        bool stopped = false;
        try {
            putpath(maxfn, name, io::Text<256>(c.path));
        } catch (const io::StopRun& s) {
            stopped = true;
            EXPECT_EQ(s.code, 1);
        }
        EXPECT_EQ(stopped, c.stops);
        if (!c.stops) {
            EXPECT_EQ(name, c.result);
        }
        logs += log();
        io::open(ind.nlog, "run.log", io::Open::replace);
    }
    EXPECT_NE(logs.find("  Putpath; Problem with filename, see *.log 13\n  Putpath results; \n"
                         "    Note the current code requires the file name be >0 and <= 12 characters\n"
                         "    filrsp1 = thirteenchars.ddr\n    fpath1  = run/\n    filrsp  = run/thirteenchars.ddr\n"),
              std::string::npos)
        << logs;
}

// The directory has 251 characters and basin.ddr has 9, which makes 260 against the 256 allowed.
// The name by itself is within its 12, so the total is what stops the run.
TEST_F(Namext, AFullNameLongerThanTheLimitStops) {
    io::Text<256> name("basin.ddr");
    EXPECT_THROW(putpath(maxfn, name, io::Text<256>(std::string(250, 'd') + "/")), io::StopRun);
    EXPECT_NE(log().find("  Putpath; Problem the file name is longer than 256 characters:"), std::string::npos);
}

}  // namespace
}  // namespace tav
