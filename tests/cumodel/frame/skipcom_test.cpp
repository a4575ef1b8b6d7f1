/*
 * Checks the helpers that move a text file to its next data. Each test writes a small file, opens
 * it on a unit, skips, and then reads on from the same unit to see which line comes next.
 */
#include "cumodel/frame/skipcom.h"

#include <string>

#include "cumodel/data/limits.h"
#include "cumodel/frame/cutest.h"
#include "io/format.h"
#include "io/units.h"

namespace {

using cutest::contains;

class Skipcom : public cutest::CuTest {
protected:
    // The end of the file comes back as a word, so it cannot be taken for an empty line.
    std::string next(int unit) {
        std::string line;
        if (io::readRecord(unit, line) != io::Status::ok) return "<end>";
        return line;
    }
};

TEST_F(Skipcom, PassesCommentsAndBlankLinesToTheFirstDataLine) {
    openText(30, "a.txt", "# one\n#two\n\n   # three blanks first\nfifth line\nsixth\n");
    cu::skipcom(30);
    EXPECT_EQ(next(30), "fifth line");
    EXPECT_EQ(next(30), "sixth");
}

TEST_F(Skipcom, ALineOpeningWithABlankAndAValueIsReadInFull) {
    // Telling a comment from data means looking past the leading blank; the line must still be
    // read from its start, or 1990 would lose digits.
    openText(30, "b.txt", "# years\n 1990 1991\n");
    cu::skipcom(30);
    std::int32_t y1 = 0, y2 = 0;
    ASSERT_TRUE(io::readl(30, {y1, y2}).ok());
    EXPECT_EQ(y1, 1990);
    EXPECT_EQ(y2, 1991);
}

TEST_F(Skipcom, NothingToSkip) {
    openText(30, "c.txt", "data # not a comment\n");
    cu::skipcom(30);
    EXPECT_EQ(next(30), "data # not a comment");
}

TEST_F(Skipcom, OnlyCommentsLeaveTheFileAtItsEnd) {
    openText(30, "d.txt", "# one\n\n  \n# two\n");
    cu::skipcom(30);
    EXPECT_EQ(next(30), "<end>");
    openText(31, "e.txt", "");
    cu::skipcom(31);
    EXPECT_EQ(next(31), "<end>");
}

TEST_F(Skipcom, SkiplinDiscardsLinesAndStopsAtAnEarlyEnd) {
    openText(30, "f.txt", "1\n\n3\n4\n");
    cu::skiplin(30, 3);
    EXPECT_EQ(next(30), "4");
    // The stop reports to the log as well, so it is opened before the failing call.
    ASSERT_TRUE(io::open(cu::nlog, "run.log", io::Open::replace));
    openText(31, "g.txt", "1\n2\n");
    EXPECT_EQ(stops([] { cu::skiplin(31, 3); }), 1);
    EXPECT_EQ(out(), " Skiplin; end of file g.txt after 2 of 3 lines to skip\n");
    EXPECT_TRUE(contains(cutest::readFile("run.log"), "g.txt after 2 of 3"));
}

}  // namespace
