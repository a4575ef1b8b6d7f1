/*
 * Checks the helpers that read and position input files: skipping records and comments, counting
 * stations, finding IDs, turning counts into first entries, changing case, and opening a data file
 * named in a response file. Most tests write a small file, open it on unit nf, call one helper and
 * then read the next record, since the record left unread is the helper's real result. Log and
 * screen are compared too, down to the blanks in many cases. A stop closes every unit, so loops
 * over stopping cases open the log again at the start of each round.
 */
#include "frame/inpututil.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/frame_fixture.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/stop.h"
#include "io/units.h"

namespace tav {
namespace {

using testkit::writeFile;

// These unit numbers appear in expected messages, as "#   11" and "#   20", so changing either one
// means changing those texts as well.
constexpr int nf = 11;
constexpr int nin = 20;

class InputUtil : public FrameTest {
protected:
    // This hides the fixture's function of the same name in order to default the unit. The call
    // inside has to be qualified, or it would call itself without end.
    static void openText(const std::string& name, const std::string& text, int unit = nf) {
        FrameTest::openText(name, text, unit);
    }
    static std::string next(int unit = nf) { return FrameTest::next(unit); }
};

// ---- skip -------------------------------------------------------------------

TEST_F(InputUtil, SkipDiscardsWholeRecordsAndNothingForZeroOrLess) {
    struct Case {
        int n;
        const char* next;
    } cases[] = {{0, "first line"}, {-2, "first line"}, {1, "2"}, {3, "4 last"}};
    // A blank record counts like any other: skipping 3 drops "first line", "2" and the empty
    // record, which leaves "4 last".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        openText("f.txt", "first line\n2\n\n4 last\n");
        skip(nf, c.n);
        EXPECT_EQ(next(), c.next);
    }
    EXPECT_EQ(log(), "");
}

TEST_F(InputUtil, SkipPastTheEndSaysSoOnceAndReturns) {
    openText("f.txt", "a\nb\n");
    skip(nf, 5);
    EXPECT_EQ(next(), eof);
    // Two records exist and five are asked for, yet the end is reported once and not for each of
    // the three that are lacking.
    EXPECT_EQ(log(), " Skip; End of file #   11 encountered\n   File name: N/A, inside skip\n");
}

TEST_F(InputUtil, SkipAndSkipnOnAUnitNotOpenReportAndReturn) {
    // An unopened unit is reported as a reading problem and then as an end of file, and the caller
    // carries on: stopCode gives -1, no stop.
    EXPECT_EQ(stopCode([] { skip(nf, 2); }), -1);
    EXPECT_EQ(stopCode([] { skipn(nf); }), -1);
    EXPECT_EQ(log(), "\n" + std::string(rule72()) + "\n" +
                         " Skip; Problem reading file #   11\n"
                         "   File name: N/A, inside skip\n"
                         "   Problem record (next line):\n"
                         " Skip; End of file #   11 encountered\n"
                         "   File name: N/A, inside skip\n"
                         "\n" + std::string(rule72()) + "\n" +
                         " Skipn; Problem reading file #   11\n"
                         "   File name: N/A, in skipn\n"
                         "   Problem record (next line):\n"
                         " Skipn; End of file #   11 encountered\n"
                         "   File name: N/A, in skipn\n");
    EXPECT_EQ(console.screen(), "");
}

// ---- skipn and comment --------------------------------------------------------

TEST_F(InputUtil, SkipnStopsBeforeTheFirstRecordThatIsNoComment) {
    // Only a # in column 1 makes a comment, so a blank record and an indented # both count as
    // data. The record that ends the search has to be left for the next read. A record with the
    // end mark \x1a is left in place as well, and is not treated as the end of the file.
    struct Case {
        const char* name;
        const char* text;
        const char* next;
    } cases[] = {
        {"comments then data", "# one\n#two\n   12/1950\n", "   12/1950"},
        {"data at once", "data\n# later\n", "data"},
        {"a blank record is data", "# c\n\n# c2\n", ""},
        {"a blank first column is data", "# c\n # indented\n", " # indented"},
        {"only comments", "# only\n# comments\n", eof.c_str()},
        {"last comment without line end", "# a\n# b", eof.c_str()},
        {"empty file", "", eof.c_str()},
        {"end mark", "# c\n\x1a\n# more\ndata\n", "\x1a"},
        {"end mark and text", "#\n\x1a rest\n", "\x1a rest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openText("f.txt", c.text);
        skipn(nf);
        EXPECT_EQ(next(), c.next);
    }
    // Running out of records is silent here, unlike in skip, which logs the end of file.
    EXPECT_EQ(log(), "");
}

TEST_F(InputUtil, AfterSkipnTheEndMarkEndsTheDataForComment) {
    // skipn leaves the end mark unread, so comment is the one that meets it and returns 2,
    // although a data record follows.
    openText("f.txt", "# head\n\x1a\n1950 data after the mark\n");
    skipn(nf);
    std::int32_t iocode = 0;
    comment(nf, ind.nlog, iocode);
    EXPECT_EQ(iocode, 2);
}

TEST_F(InputUtil, CommentSkipsCommentsBetweenDataRecords) {
    // Code 1 means a data record comes next and is still unread; 2 means the data are over; 3
    // means the unit cannot be read. An end mark record is consumed, so the next read gives "d2".
    // The literal "\x1a" "EOF" is split because the E would otherwise be taken as another digit of
    // the hex escape.
    struct Case {
        const char* name;
        const char* text;  // the first record is read before comment()
        int iocode;
        const char* next;
    } cases[] = {
        {"comment between data", "d1\n# c\nd2\n", 1, "d2"},
        {"several comments", "d1\n#a\n#\n#b\nd2\n", 1, "d2"},
        {"no comment", "d1\nd2\n", 1, "d2"},
        {"blank first column is data", "d1\n # not one\n", 1, " # not one"},
        {"blank record is data", "d1\n\nd2\n", 1, ""},
        {"comment as last record", "d1\n# c\n", 2, eof.c_str()},
        {"end of file", "d1\n", 2, eof.c_str()},
        {"end mark alone", "d1\n\x1a\nd2\n", 2, "d2"},
        {"record beginning with the end mark", "d1\n# c\n\x1a" "EOF\nd2\n", 2, "d2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openText("f.txt", c.text);
        // Reads "d1", so that comment starts between two data records as it does in use.
        next();
        std::int32_t iocode = 0;
        comment(nf, ind.nlog, iocode);
        EXPECT_EQ(iocode, c.iocode);
        EXPECT_EQ(next(), c.next);
    }
    std::int32_t iocode = 0;
    io::close(nf);
    comment(nf, ind.nlog, iocode);
    EXPECT_EQ(iocode, 3) << "a unit that is not open cannot be read";
    EXPECT_EQ(log(), "");
}

// ---- count --------------------------------------------------------------------

// A standard monthly file: a comment, the header, then per year one record
// for each station (year in columns 1-4, ID in 6-17).
std::string monthlyFile(int stations, std::vector<int> years) {
    // Two records come before the data, so the first station of the first year is record 3. With 0
    // stations only these two remain.
    std::string t = "# a precipitation file\n    1/1950  -     12/1952 IN    CYR\n";
    for (int y : years)
        for (int s = 1; s <= stations; ++s)
            t += io::formatf("(i4,1x,a12,12f8.2)",
                             {std::int32_t(y), io::Text<12>("ST" + std::to_string(s)), 1.f, 2.f, 3.f, 4.f, 5.f,
                              6.f, 7.f, 8.f, 9.f, 10.f, 11.f, 12.f}) +
                 "\n";
    return t;
}

// The text with a comment record put in before its record `at` (1-based).
std::string commented(const std::string& text, int at, const std::string& comment) {
    // Each pass moves to the start of the next record, so at = 3 lands just after the header of a
    // monthly file. The value must not go beyond one past the last record: find would then return
    // npos, and adding 1 wraps the position to 0.
    std::size_t pos = 0;
    for (int k = 1; k < at; ++k) pos = text.find('\n', pos) + 1;
    return text.substr(0, pos) + comment + "\n" + text.substr(pos);
}

TEST_F(InputUtil, CountCountsOneYearOfStationsAndPositionsAtTheStartYear) {
    // The count covers the first year in the file and ends at 1001, which is what 1200 stations
    // give. A first year of 0 is not skipped to reach 1950; the file stays at its first data
    // record. In the last case the comment at 5 goes in before the one at 4, so both places refer
    // to the original records: 5 is the first station of 1950 and 4 the second of 1949.
    struct Case {
        const char* name;
        std::string text;
        int iystr;
        int numx;
        const char* next;  // the start of the next record
    } cases[] = {
        {"three stations", monthlyFile(3, {1950, 1951, 1952}), 1951, 3, "1951 ST1 "},
        {"start year first", monthlyFile(3, {1950, 1951, 1952}), 1950, 3, "1950 ST1 "},
        {"one station", monthlyFile(1, {1950, 1951, 1952}), 1952, 1, "1952 ST1 "},
        {"one year only", monthlyFile(4, {1950}), 1950, 4, "1950 ST1 "},
        {"1200 stations count as 1001", monthlyFile(1200, {1950}), 1950, 1001, "1950 ST1 "},
        {"first year 0", monthlyFile(2, {0, 1950}), 1950, 2, "   0 ST1 "},
        {"end mark after the first year", monthlyFile(2, {1950}) + "\x1a\n", 1950, 2, "1950 ST1 "},
        {"header only", monthlyFile(0, {1950}), 1950, 0, eof.c_str()},
        // A series that starts before the study year, with a comment
        // after its header: still at the study year, not past the comment.
        {"a comment after the header", commented(monthlyFile(2, {1949, 1950, 1951}), 3, "# gaged 1949-1951"),
         1950, 2, "1950 ST1 "},
        {"comments between the years and inside one",
         commented(commented(monthlyFile(2, {1949, 1950}), 5, "# a new year"), 4, "# ST2 follows"), 1950, 2,
         "1950 ST1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openText("basin.pre", c.text);
        // skipn stops in front of the header and next() takes it, because count expects to start
        // at the data.
        skipn(nf);
        next();  // the header
        std::int32_t numx = -5;
        count(ind.nlog, nf, numx, c.iystr, "Precipitation   ", "basin.pre");
        EXPECT_EQ(numx, c.numx);
        // The blank after ST1 in the expected text matters: without it ST10 or ST1000 would match
        // too.
        EXPECT_TRUE(next().starts_with(c.next));
    }
    EXPECT_EQ(log(), "");
}

TEST_F(InputUtil, CountStopsWhenTheDataBeginAfterTheStartYear) {
    openText("basin.pre", monthlyFile(2, {1960, 1961}));
    skipn(nf);
    next();
    std::int32_t numx = 0;
    EXPECT_EQ(stopCode([&] { count(ind.nlog, nf, numx, 1950, "Precipitation   ", "basin.pre"); }), 1);
    // The stations are counted before the years are compared, so numx is already set when the stop
    // comes.
    EXPECT_EQ(numx, 2);
    EXPECT_EQ(log(), "\n" + std::string(rule72()) + "\n" +
                         "  Count; Problem with standard monthly file:\n"
                         "         basin.pre\n"
                         "           The simulation start year  1950\n"
                         "           is outside the period of record provided   1960\n"
                         "  Stopped in Count\n");
    EXPECT_EQ(console.screen(), "  Stopped in Count, see log file (*.log)\nStop 1\n");
}

// ---- stafind --------------------------------------------------------------------

TEST_F(InputUtil, StafindFindsTheFirstMatchOfAllTwelveCharacters) {
    // The list holds RES_A twice, to show that the first one wins, and " RES_B" next to "RES_B",
    // to show that a leading blank counts. LAST_ONE_12C fills all twelve characters; it is found
    // with n = 6 and missed with n = 5, since entries past n are not searched.
    Arr1<io::Text<12>> ids{6};
    const char* list[] = {"RES_A", "DIV 1", "RES_A", " RES_B", "RES_B", "LAST_ONE_12C"};
    for (int i = 1; i <= 6; ++i) ids(i) = list[i - 1];
    struct Case {
        const char* id;
        int n;
        int found;
    } cases[] = {
        {"RES_A", 6, 1},         {"DIV 1", 6, 2},     {"RES_B", 6, 5},  {" RES_B", 6, 4},
        {"LAST_ONE_12C", 6, 6},  {"LAST_ONE_12C", 5, 0}, {"DIV", 6, 0}, {"RES_A", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::int32_t ifound = -1;
        // The 1 asks for a quiet search: a miss gives ifound 0 with no message and no stop.
        stafind(ind.nlog, 1, 3, c.n, ifound, c.id, ids);
        EXPECT_EQ(ifound, c.found);
    }
    EXPECT_EQ(log(), "");
    EXPECT_EQ(console.screen(), "");
}

TEST_F(InputUtil, StafindStopsOnAMissingIdUnlessToldNotTo) {
    Arr1<io::Text<12>> ids{2};
    ids(1) = "RES_A";
    // With n = 2 the ID differs from RES_A only in its last letter. With n = 0 the ID is in the
    // table, but the range to search is empty, so it is a miss all the same.
    for (int n : {2, 0}) {
        SCOPED_TRACE(n);
        io::open(ind.nlog, "run.log", io::Open::replace);
        console.clear();
        std::int32_t ifound = -1;
        EXPECT_EQ(stopCode([&] { stafind(ind.nlog, 0, 3, n, ifound, io::Text<12>(n ? "RES_AX" : "RES_A"), ids); }), 1);
        // ifound is set to 0 before the stop, replacing the -1 it started with.
        EXPECT_EQ(ifound, 0);
        const std::string id = n ? "RES_AX      " : "RES_A       ";
        EXPECT_EQ(log(), "\n" + std::string(rule72()) + "\n" +
                             "  Stafind; Problem Structure ID " + id +
                             " of type    3 could not be found in its station file\n"
                             "  Stopped in Stafind, see the log file (*.log)\n");
        EXPECT_EQ(console.screen(), "  Stopped in Stafind, see the log file (*.log)\nStop 1\n");
    }
}

// ---- cumulative -------------------------------------------------------------------

TEST_F(InputUtil, CumulativeTurnsCountsIntoFirstEntries) {
    // Counts 2, 0 and 3 at p(2..4): entries 1-2, none, 3-5; p(5) is not touched.
    Arr1<std::int32_t> p(5);
    p(1) = 7;  // whatever p(1) held
    p(2) = 2;
    p(4) = 3;
    p(5) = 9;
    // The sum runs 1, 1 + 2 = 3, 3 + 0 = 3, 3 + 3 = 6, so entries of item i go from p(i) to p(i+1)
    // - 1 and an item without entries has two equal bounds. The array needs n + 1 places. p(3) is
    // not assigned above and counts as 0.
    cumulative(p, 3);
    EXPECT_EQ((std::vector<std::int32_t>{p(1), p(2), p(3), p(4), p(5)}), (std::vector<std::int32_t>{1, 3, 3, 6, 9}));
    // With no items only p(1) is written.
    cumulative(p, 0);
    EXPECT_EQ(p(1), 1);
    EXPECT_EQ(p(2), 3);
}

// ---- adjcase ----------------------------------------------------------------------

TEST_F(InputUtil, AdjcaseConvertsTheFirstNCharactersOnly) {
    const std::string in = "Mixed Case 12_ab!";
    struct Case {
        int n;
        int itype;
        const char* out;
    } cases[] = {
        {5, 1, "mixed Case 12_ab!"},  {5, 2, "MIXED Case 12_ab!"},  {5, 0, "MIXED Case 12_ab!"},
        {0, 1, "Mixed Case 12_ab!"},  {-3, 2, "Mixed Case 12_ab!"}, {17, 1, "mixed case 12_ab!"},
        {17, 2, "MIXED CASE 12_AB!"}, {500, 2, "MIXED CASE 12_AB!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << "/" << c.itype);
        // recout starts with other text to show that the whole record is replaced, not just the
        // first n characters. The z in the last column shows how far the conversion reaches: n =
        // 500 turns it into Z, so the count is limited to the 132 characters there are.
        io::Text<132> recin(in), recout("garbage");
        recin.at(132) = 'z';
        adjcase(recin, recout, c.n, c.itype);
        EXPECT_EQ(recout.sub(1, 17), c.out);
        // The sample text has 17 characters, which leaves columns 18 to 131, 114 blanks, between
        // it and the z.
        EXPECT_EQ(recout.sub(18, 131), std::string(114, ' '));
        EXPECT_EQ(recout.at(132), c.n >= 132 && c.itype != 1 ? 'Z' : 'z');
    }
}

// ---- chekin ----------------------------------------------------------------------

const char* const evaFile =
    "# evaporation\n"
    "    1/1948  -     12/1952   IN  CYR\n"
    "# station data\n"
    "1948 EV1          1.0\n"
    "1949 EV1          2.0\n"
    "1950 EV1          3.0\n"
    "1951 EV1          4.0\n";

class Chekin : public InputUtil {
protected:
    // The header in evaFile ends in CYR, and this gives the model the same text for the header
    // check. The base constructor has reset the model by now, so the value lasts into the test.
    Chekin() { names.cyr1 = "  CYR"; }
    // The default type 1 is the one whose messages speak of the Evaporation File (*.eva), as the
    // expected texts below do.
    int run(std::int32_t iystr, std::int32_t& idummy, int itype = 1) {
        return stopCode([&] { chekin(nin, nf, itype, iystr, idummy); });
    }
};

TEST_F(Chekin, ReadsTheNextNameOpensAndPositionsAtTheStartYear) {
    // The empty and the blank record before the name are passed over. Just one name is taken per
    // call, so basin.pre is still there for the next one.
    openText("basin.rsp", "\n    \nbasin.eva\nbasin.pre\n", nin);
    writeFile("basin.eva", evaFile);
    std::int32_t idummy = -1;
    EXPECT_EQ(run(1950, idummy), -1);
    EXPECT_EQ(idummy, 0);
    // The data start in 1948, so two records are passed and the first one of 1950 is left unread.
    EXPECT_EQ(next(), "1950 EV1          3.0");
    EXPECT_EQ(next(nin), "basin.pre");
    const std::string l = log();
    EXPECT_TRUE(l.starts_with("\n" + std::string(rule72()) + "\n  Chekin; Evaporation File (*.eva)\n     basin.eva\n"))
        << l;
    EXPECT_NE(l.find("    1 1948        12 1952   IN  CYR\n"), std::string::npos) << "the header was checked";
}

TEST_F(Chekin, ABlankFileIsADummy) {
    openText("basin.rsp", "basin.eva\n", nin);
    writeFile("basin.eva", "# nothing yet\n");
    std::int32_t idummy = 0;
    EXPECT_EQ(run(1950, idummy), -1);
    // A file with nothing but comments is accepted: idummy becomes 1, the unit is closed again and
    // the run goes on.
    EXPECT_EQ(idummy, 1);
    EXPECT_FALSE(io::isOpen(nf));
}

TEST_F(Chekin, StopsOnEachProblem) {
    struct Case {
        const char* name;
        const char* rsp;
        const char* eva;  // nullptr: no file
        int iystr;
        std::vector<std::string> log;
        const char* screen;
    } cases[] = {
        {"cannot open", "basin.eva\n", nullptr, 1950, {"  Chekin; Problem opening file: basin.eva"}, ""},
        {"data end before the start", "basin.eva\n", evaFile, 1960,
         {" Chekin; Problem the Evaporation File (*.eva) data is not within the simulation period"},
         " Chekin; Problem the Evaporation File (*.eva) data is not within the simulation period\n"},
        {"data begin after the start", "basin.eva\n", evaFile, 1940,
         {" Chekin; Problem the requested starting year of simulation is not within the "
          "Evaporation File (*.eva) data file"},
         " Chekin; Problem the requested starting year of simulation is not within the "
         "Evaporation File (*.eva) data file\n"},
        {"no name left", "\n\n", nullptr, 1950, {" Chekin; End of file #   20 encountered", "   File name: *.rsp"},
         ""},
    };
    // The data run from 1948 to 1951, so a start in 1960 meets the end of the file and a start in
    // 1940 comes before the first record. Both stop, with different messages.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        io::open(ind.nlog, "run.log", io::Open::replace);
        console.clear();
        // A file left by an earlier case would otherwise be opened where the case wants none.
        std::filesystem::remove("basin.eva");
        if (c.eva) writeFile("basin.eva", c.eva);
        openText("basin.rsp", c.rsp, nin);
        std::int32_t idummy = 0;
        EXPECT_EQ(run(c.iystr, idummy), 1);
        std::string block = std::string(rule72()) + "\n";
        for (const std::string& l : c.log) block += l + "\n";
        const std::string l = log();
        // Only the end of the log is compared, because chekin may have logged the file name and
        // the header before it met the problem.
        EXPECT_TRUE(l.ends_with(block)) << l;
        EXPECT_EQ(console.screen(), std::string(c.screen) + "  Stopped in Chekin; see log file (*.log)\nStop 1\n");
    }
}

}  // namespace
}  // namespace tav
