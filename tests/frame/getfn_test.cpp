/*
 * Runs the two response-file readers, getfn and randfn, and the record splitter getname on small
 * texts written to disk, then compares the file registry, the log and the screen with exact
 * expected values. A getfn case goes through read(), which turns a stop into a return code, so one
 * test can go on to look at the state left behind. The registry and ind.infile belong to the
 * shared data model, which the fixture resets around each test. The log is compared with literal
 * text, so a changed message or column width in a reader needs the same change here.
 */
#include "frame/getfn.h"

#include <string>

#include <gtest/gtest.h>

#include "frame/frame_fixture.h"
#include "io/stop.h"

namespace tav {
namespace {

// The arguments beyond the units are the model's own arrays, so a test looks at charx and filenum
// directly after the call.
class Getfn : public FrameTest {
protected:
    // Reads a response file made of `text` into the registry; returns the
    // exit code of a stop, or -1 when the read went through.
    int read(const std::string& text) {
        testkit::writeFile("basin.rsp", text);
        io::open(20, "basin.rsp", io::Open::old);
        try {
            getfn(20, ind.nlog, ind.infile, maxfile, charx.filreg, filenum.filenum, charx.filtyp);
        } catch (const io::StopRun& s) {
            return s.code;
        }
        // Only the path without a stop closes the unit here, because a stop has already closed
        // every unit.
        io::close(20);
        return -1;
    }
};

TEST(Getname, SplitsTypeAndName) {
    // iok is 1 when a name follows the first equals sign and 0 when the sign or the name is
    // missing. The type keeps its blanks, so " Control" with a leading blank differs from
    // "Control". The name ends at two blanks in a row: "basin.ctl  with a remark" gives
    // "basin.ctl", while "my basin.ctl" stays whole.
    struct Case {
        const char* rec;
        int iok;
        const char* type;
        const char* name;
    } cases[] = {
        {"Control = basin.ctl", 1, "Control ", "basin.ctl"},
        {"Control=basin.ctl", 1, "Control", "basin.ctl"},
        {"Control   =   basin.ctl  with a remark", 1, "Control   ", "basin.ctl"},
        {"Control = my basin.ctl", 1, "Control ", "my basin.ctl"},  // one blank is kept
        {" Control = basin.ctl", 1, " Control ", "basin.ctl"},
        {"=basin.ctl", 1, "", "basin.ctl"},
        {"Control =   ", 0, "Control ", ""},
        {"basin.ctl", 0, "", ""},
        {"Control = a=b", 1, "Control ", "a=b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rec);
        // The three outputs start with values that no case expects, so a field getname leaves
        // unset shows up as a failure.
        std::int32_t iok = -1;
        io::Text<40> ctype = "x";
        io::Text<256> cname = "y";
        getname(1, 99, maxfn, iok, c.rec, ctype, cname);
        EXPECT_EQ(iok, c.iok);
        EXPECT_EQ(ctype.view(), io::Text<40>(c.type).view());
        EXPECT_EQ(cname, c.name);
    }
}

TEST_F(Getfn, KeywordForm) {
    EXPECT_EQ(read("# A comment\n"
                   "Control = basin.ctl\n"
                   "River_Network=basin.rin\n"
                   "# between\n"
                   "\n"
                   "Diversion_Right   =   basin.ddr   the rights\n"
                   "Reservoir_Station = my basin.res\n"
                   "GeographicInformation = -1\n"
                   "Control = second.ctl\n"
                   "= nobody.xyz\n"),
              -1);
    // 1 marks the type = name form; the sequential forms leave 0.
    EXPECT_EQ(ind.infile, 1);
    EXPECT_EQ(charx.filreg(slotControl), "second.ctl");  // the later name wins
    EXPECT_EQ(charx.filreg(slotRiverNetwork), "basin.rin");
    EXPECT_EQ(charx.filreg(slotDiversionRight), "basin.ddr");
    EXPECT_EQ(charx.filreg(slotReservoirStation), "my basin.res");
    EXPECT_EQ(charx.filtyp(slotRiverNetwork), "River_Network");
    EXPECT_EQ(filenum.filenum(slotRiverNetwork), 2);
    // A name of -1 gives file number -1, while a slot that no record mentions keeps the name -1
    // and file number 0. The number is what tells the two apart.
    EXPECT_EQ(filenum.filenum(slotGeographicInformation), -1);
    EXPECT_EQ(charx.filreg(slotOperationalRight), "-1");
    EXPECT_EQ(charx.filtyp(slotOperationalRight), "-1");
    EXPECT_EQ(filenum.filenum(slotOperationalRight), 0);
    // The record with an empty type puts its name into each of the slots 72 to 75, and it gets no
    // row in the logged table below.
    for (int k = 72; k <= 75; ++k) EXPECT_EQ(charx.filreg(k), "nobody.xyz");

    const std::string u72(72, '_');
    // The # column counts type = name records only: comments and the blank line take no number, so
    // River_Network on the third line of the text is record 2. The second Control record has a row
    // of its own although it fills the same slot 2.
    EXPECT_EQ(log(),
              "\n" + u72 + "\n  Getfn; Random input from *.ctl\n\n  Getfn;\n"
              "    #    j Fn_1  FnID  Fn_2 Type                                     Name\n"
              " ____ ____ ____ _____ _____ ________________________________________ " + u72 + "\n"
              "    1    2    1 *.ctl     1 Control                                  basin.ctl\n"
              "    2    3    2 *.rin     2 River_Network                            basin.rin\n"
              "    3    6    3 *.ddr     3 Diversion_Right                          basin.ddr\n"
              "    4   11    3 *.res     3 Reservoir_Station                        my basin.res\n"
              "    5   34   -1 *.gis    -1 GeographicInformation                    -1\n"
              "    6    2    1 *.ctl     1 Control                                  second.ctl\n");
}

TEST_F(Getfn, SequentialForms) {
    const std::string u72(72, '_');
    struct Case {
        const char* text;
        const char* logged;
    } cases[] = {
        {"# old style\nbasin.ctl\nbasin.rin\n", "  Getfn; Sequential input from *.ctl #1\n"},
        {"Foo = basin.ctl\nControl = basin.ctl\n", "  Getfn; Sequential input from *.ctl #2\n"},
        {" Control = basin.ctl\n", "  Getfn; Sequential input from *.ctl #2\n"},
        {"", ""},
    };
    // The first record decides the form. Without an equals sign it is sequential form #1; with a
    // type that is not known, form #2. A leading blank is enough to make Control unknown. An empty
    // file logs nothing, and in all four cases the slots stay at -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Replacing the log for each case keeps one case's text from satisfying the next one's
        // check.
        io::open(ind.nlog, "run.log", io::Open::replace);
        EXPECT_EQ(read(c.text), -1);
        EXPECT_EQ(ind.infile, 0);
        EXPECT_EQ(charx.filreg(slotControl), "-1");
        if (*c.logged) {
            EXPECT_TRUE(logHas("\n" + u72 + "\n" + c.logged)) << log();
        } else {
            EXPECT_EQ(log(), "");
        }
    }
}

TEST_F(Getfn, AnUnknownTypeAfterTheFirstRecordStops) {
    // The same kind of misspelling in the first record would select the sequential form; once the
    // keyword form is chosen it is a stop with code 1.
    EXPECT_EQ(read("Control = basin.ctl\nRiver_Netwrok = basin.rin\n"), 1);
    // The type is printed at its full 40 characters: 13 for River_Netwrok, the blank in the
    // literal and 26 more.
    EXPECT_TRUE(logHas("\n" + std::string(72, '_') + "\n  Stopped in getfn; File Type not found River_Netwrok " +
                       std::string(26, ' ') + "\n"));
    EXPECT_TRUE(console.screen().ends_with("  Stopped in getfn, see the log file (*.log)\nStop 1\n"));
}

TEST_F(Getfn, ARecordWithoutNameEndsTheListWithAWarning) {
    EXPECT_EQ(read("Control = basin.ctl\nbasin.rin\nRiver_Network = basin.rin\n"), -1);
    // The valid River_Network record comes third, after the list has ended, so its slot is never
    // filled.
    EXPECT_EQ(charx.filreg(slotRiverNetwork), "-1");
    EXPECT_TRUE(logHas("  Getfn; Warning record 2 has no type = name, the list ends there:\n    basin.rin\n"));
}

TEST_F(Getfn, BothLayoutsOfOneStationFileStop) {
    struct Case {
        const char* text;
        const char* pair;
        const char* first;
        const char* second;
    } cases[] = {
        {"Well_Station = a.wes\nWell_Structure = -1\n", " Getfn; 9, 57 55 57\n", "Well_Station", "Well_Structure"},
        {"Diversion_Structure = a.dst\nDiversion_Station = a.dds\n", " Getfn; 5, 54 4 56\n", "Diversion_Station",
         "Diversion_Structure"},
    };
    // Naming both types is enough for the stop, even when one name is -1 as in the first case. The
    // second case gives the structure file first, yet the message still lists the station file as
    // the standard one: its order does not follow the records.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The stop in the previous case closed the log, so it has to be opened again before the
        // next read.
        io::open(ind.nlog, "run.log", io::Open::replace);
        EXPECT_EQ(read(c.text), 1);
        EXPECT_TRUE(logHas(std::string(c.pair) + "\n" + std::string(72, '_') +
                           "\n  Stopped in Getfn; Problem cannot provide both\n"
                           "  a standard station file = " + std::string(io::Text<40>(c.first).view()) + "\n"))
            << log();
        EXPECT_TRUE(logHas("  and a new station file  = " + std::string(io::Text<40>(c.second).view()) +
                           "\n  Reconmend you pick one and remove the other\n"));
        EXPECT_TRUE(console.screen().ends_with("  Stopped in getfn, see the log file (*.log)\nStop 1\n"));
    }
}

TEST_F(Getfn, AtMostOneRecordPerSlot) {
    std::string text;
    // The last of the maxfile records is c74.ctl, so maxfile is 75. River_Network is then record
    // 76 and is left unread without a stop.
    for (int k = 0; k < maxfile; ++k) text += "Control = c" + std::to_string(k) + ".ctl\n";
    text += "River_Network = late.rin\n";
    EXPECT_EQ(read(text), -1);
    EXPECT_EQ(charx.filreg(slotControl), "c74.ctl");
    EXPECT_EQ(charx.filreg(slotRiverNetwork), "-1");
}

TEST_F(Getfn, ANameLongerThanAFileNameCanBeStops) {
    // 257 characters is one more than the Text<256> that holds a name; the reader stops rather
    // than cutting it.
    EXPECT_EQ(read("Control = " + std::string(257, 'x') + "\n"), 1);
    EXPECT_TRUE(logHas("  Getfn; Problem the file name of record 1 is longer than 256 characters:"));
}

TEST_F(Getfn, OlderReaderByExtensionOrKeyword) {
    Arr1<io::Text<256>> names{maxfile};
    // The type may be an extension or a keyword, and either an equals sign or a colon may separate
    // it from the name. An unknown type draws only a warning here, where getfn stops.
    testkit::writeFile("old.rsp", "*.ctl = basin.ctl\n*.rin: basin.rin\nDiversion_Right = basin.ddr\nfoo = bar\n");
    io::open(20, "old.rsp", io::Open::old);
    randfn(20, ind.nlog, ind.infile, names);
    EXPECT_EQ(ind.infile, 1);
    EXPECT_EQ(names(slotControl), "basin.ctl");
    EXPECT_EQ(names(slotRiverNetwork), "basin.rin");
    EXPECT_EQ(names(slotDiversionRight), "basin.ddr");
    EXPECT_TRUE(logHas("  ** Randfn; Random input from *.ctl\n"));
    EXPECT_TRUE(logHas("  Randfn; Warning file type not found for:\nfoo = bar\n"));
    EXPECT_TRUE(logHas("  Randfn; Random file read results\n    1 *.ctl Control"));

    testkit::writeFile("old.rsp", "*.ctl = basin.ctl\n*.rin basin.rin\n");
    io::open(20, "old.rsp", io::Open::old);
    // The first record has already chosen the random form, so a later record without a separator
    // is an error. In the next text the first record has none, and that selects sequential input
    // instead.
    EXPECT_THROW(randfn(20, ind.nlog, ind.infile, names), io::StopRun);
    EXPECT_TRUE(logHas("  Randfn; File # 2 type *.rinneeds an = or a :"));
    io::open(ind.nlog, "run.log", io::Open::replace);  // the stop closed it

    testkit::writeFile("old.rsp", "basin.ctl\n");
    io::open(20, "old.rsp", io::Open::old);
    randfn(20, ind.nlog, ind.infile, names);
    EXPECT_EQ(ind.infile, 0);
    EXPECT_TRUE(logHas("  ** Randfn; Sequential input from *.ctl\n"));
}

}  // namespace
}  // namespace tav
