#include "io/units.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/record.h"
#include "testkit/testkit.h"

namespace {

using io::Access;
using io::Open;
using io::Status;
using testkit::readFile;
using testkit::writeFile;
namespace fs = std::filesystem;

class Units : public testkit::IoTest {};

// Reads every record left on the unit; "END" marks the end status.
std::vector<std::string> readAll(int unit) {
    std::vector<std::string> out;
    std::string rec;
    for (;;) {
        const Status s = io::readRecord(unit, rec);
        if (s == Status::end) break;
        if (s == Status::error) {
            out.push_back("ERROR");
            break;
        }
        out.push_back(rec);
    }
    return out;
}

using namespace std::string_literals;

// ---- opening ------------------------------------------------------------------

TEST_F(Units, OpenStatusesOnExistingAndMissingFiles) {
    struct Case {
        Open status;
        bool exists;
        bool opens;
        const char* after;  // the file after open + close; nullptr: no file
    } cases[] = {
        {Open::old, true, true, "kept\n"},       {Open::old, false, false, nullptr},
        {Open::fresh, true, false, "kept\n"},    {Open::fresh, false, true, ""},
        {Open::replace, true, true, ""},         {Open::replace, false, true, ""},
        {Open::unknown, true, true, "kept\n"},   {Open::unknown, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << int(c.status) << " exists " << c.exists);
        fs::remove("f.txt");
        if (c.exists) writeFile("f.txt", "kept\n");
        EXPECT_EQ(io::open(12, "f.txt", c.status), c.opens);
        EXPECT_EQ(io::isOpen(12), c.opens);
        if (c.opens) {
            EXPECT_EQ(io::nameOf(12), "f.txt");
            EXPECT_EQ(io::openError(), "");
        } else {
            EXPECT_EQ(io::nameOf(12), "");
            EXPECT_NE(io::openError().find("cannot open \"f.txt\": "), std::string::npos)
                << io::openError();
        }
        io::close(12);
        if (c.after) EXPECT_EQ(readFile("f.txt"), c.after);
        else EXPECT_FALSE(fs::exists("f.txt"));
    }
}

TEST_F(Units, FailedOpenSaysWhyAndLeavesTheUnitClosed) {
    ASSERT_TRUE(io::open(20, "log.txt", Open::replace));
    io::writeLine(20, "before");
    EXPECT_FALSE(io::open(20, "x.rsp", Open::old));
    EXPECT_EQ(io::openError(), "cannot open \"x.rsp\": No such file or directory");
    EXPECT_FALSE(io::isOpen(20));
    EXPECT_EQ(readFile("log.txt"), "before\n");  // the old file was closed, not lost

    writeFile("x.rsp", "");
    EXPECT_FALSE(io::open(20, "x.rsp", Open::fresh));
    EXPECT_EQ(io::openError(), "cannot open \"x.rsp\": File exists");
    fs::create_directory("sub");
    EXPECT_FALSE(io::open(20, "sub", Open::unknown));
    EXPECT_EQ(io::openError(), "cannot open \"sub\": Is a directory");
}

TEST_F(Units, ReopeningAUnitClosesWhatItHeld) {
    ASSERT_TRUE(io::open(10, "a.txt", Open::replace));
    io::writeLine(10, "in a");
    ASSERT_TRUE(io::open(10, "b.txt", Open::replace));
    io::writeLine(10, "in b");
    EXPECT_EQ(readFile("a.txt"), "in a\n");
    EXPECT_EQ(io::nameOf(10), "b.txt");
    io::closeAll();
    EXPECT_FALSE(io::isOpen(10));
    EXPECT_EQ(readFile("b.txt"), "in b\n");
}

TEST_F(Units, ScratchFileHasNoNameAndReadsBackWhatWasWritten) {
    ASSERT_TRUE(io::open(30, "", Open::scratch));
    EXPECT_EQ(io::nameOf(30), "");
    io::writeLine(30, "one");
    io::writeLine(30, "two");
    io::rewind(30);
    EXPECT_EQ(readAll(30), (std::vector<std::string>{"one", "two"}));
    io::close(30);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(Units, UnitNumbersOutsideTheRangeAreFaults) {
    std::string rec;
    for (int bad : {-1, 1000}) {
        EXPECT_THROW(io::open(bad, "f", Open::replace), io::Error);
        EXPECT_THROW(io::isOpen(bad), io::Error);
        EXPECT_THROW(io::readRecord(bad, rec), io::Error);
        EXPECT_THROW(io::writeLine(bad, "x"), io::Error);
        EXPECT_THROW(io::close(bad), io::Error);
    }
    for (int good : {0, 999}) {
        EXPECT_TRUE(io::open(good, "u" + std::to_string(good), Open::replace));
        io::writeLine(good, "x");
    }
    io::closeAll();
    EXPECT_EQ(readFile("u0"), "x\n");
    EXPECT_EQ(readFile("u999"), "x\n");
}

// ---- reading records --------------------------------------------------------

TEST_F(Units, RecordsAndTheirLineEnds) {
    using V = std::vector<std::string>;
    struct Case {
        std::string_view text;
        V records;
    } cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nlast", {"a", "last"}},  // no final newline
        {"", {}},
        {"\n", {""}},
        {"\n\r\n  \n", {"", "", "  "}},  // blank lines are records, blanks kept
        // A CR alone ends a record as well; CRs before an LF end one.
        {"a\rb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\rlast", {"a", "last"}},
        {"\r", {""}},
        {"a\r\rb\r", {"a", "", "b"}},
        {"a\r\r", {"a", ""}},
        {"x\r\r\n", {"x"}},
        {"x\r\r\r\ny\r\r\n", {"x", "y"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\rb", {"a", "", "", "b"}},
        {std::string_view("n\0l\n", 4), {std::string("n\0l", 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        writeFile("in.txt", c.text);
        ASSERT_TRUE(io::open(11, "in.txt", Open::old));
        EXPECT_EQ(readAll(11), c.records);
        EXPECT_EQ(io::recordsRead(11), long(c.records.size()));
        std::string rec = "stale";
        EXPECT_EQ(io::readRecord(11, rec), Status::end);  // and again
        EXPECT_EQ(io::lastRecord(11), c.records.empty() ? "" : c.records.back());
        io::close(11);
    }
}

TEST_F(Units, WidthPadsShortRecordsAndKeepsLongOnes) {
    writeFile("in.txt", "ab\r\nabcdef\n\n");
    ASSERT_TRUE(io::open(11, "in.txt", Open::old));
    std::string rec;
    ASSERT_EQ(io::readRecord(11, rec, 4), Status::ok);
    EXPECT_EQ(rec, "ab  ");
    EXPECT_EQ(io::lastRecord(11), "ab");  // as it stands in the file
    ASSERT_EQ(io::readRecord(11, rec, 4), Status::ok);
    EXPECT_EQ(rec, "abcdef");
    ASSERT_EQ(io::readRecord(11, rec, 3), Status::ok);
    EXPECT_EQ(rec, "   ");
}

// A file's text made record by record, and the records it reads as.
struct Built {
    std::string text;
    std::vector<std::string> want;
    void add(std::string rec, std::string_view end) {
        want.push_back(rec);
        text += rec;
        text += end;
    }
    // A record that fills the text up to offset `at`, then its line end.
    void upTo(std::size_t at, char c, std::string_view end) { add(std::string(at - text.size(), c), end); }
};

TEST_F(Units, LongRecordsAndLineEndsAcrossBufferBoundaries) {
    // The CR/LF pairs fall on either side of the read buffer's refills
    // (2^18 bytes here; any buffer size must give the same records), and
    // one record is far longer than the buffer.
    Built b;
    std::vector<std::string>& want = b.want;
    std::size_t k = 1;
    for (int shift : {0, 1, -1, 2}) {
        const std::size_t crAt = (k++ << 18) - 1 + std::size_t(shift);
        b.upTo(crAt, char('a' + k), "\r\n");
    }
    b.add("", "\n");
    b.add(std::string(3 << 20, 'z'), "");
    writeFile("big.txt", b.text);
    ASSERT_TRUE(io::open(11, "big.txt", Open::old));
    EXPECT_EQ(readAll(11), want);

    // Backspace over everything (out of what is buffered) and read again.
    io::backspace(11, 1000);
    EXPECT_EQ(io::recordsRead(11), 0);
    EXPECT_EQ(readAll(11), want);
}

TEST_F(Units, CrLineEndsAcrossBufferBoundaries) {
    // Each line end falls across a refill of the read buffer (2^18 bytes
    // here): a lone CR as the last byte, a CR pair split by the refill
    // (an empty record between), CRs doubled before an LF, and CRs that
    // look ahead past the refill and find no LF.
    Built b;
    std::vector<std::string>& want = b.want;
    constexpr std::size_t chunk = std::size_t(1) << 18;
    struct End {
        std::string_view end;
        int empty;          // the empty records it ends as well
        std::size_t early;  // how far before the chunk's last byte its first CR stands
    } ends[] = {{"\r", 0, 0}, {"\r\r", 1, 0}, {"\r\r\n", 0, 0}, {"\r\r\r\n", 0, 1}, {"\r\r\r", 2, 1}, {"\r", 0, 2}};
    std::size_t k = 1;
    for (const End& e : ends) {
        b.upTo(k++ * chunk - 1 - e.early, char('a' + k), e.end);
        for (int i = 0; i < e.empty; ++i) want.push_back("");
    }
    b.add("end", "");
    writeFile("big.txt", b.text);
    ASSERT_TRUE(io::open(11, "big.txt", Open::old));
    EXPECT_EQ(readAll(11), want);
    EXPECT_EQ(io::recordsRead(11), long(want.size()));

    // Back over the records one by one: each is found where it starts.
    for (std::size_t n = 1; n <= want.size(); ++n) {
        io::backspace(11, int(n));
        std::string rec;
        ASSERT_EQ(io::readRecord(11, rec), Status::ok);
        EXPECT_EQ(rec, want[want.size() - n]) << n;
        EXPECT_EQ(readAll(11).size(), n - 1);
    }
}

TEST_F(Units, ReadingReusesTheCallersString) {
    writeFile("in.txt", "first\nsecond record\n\nlast\n");
    ASSERT_TRUE(io::open(11, "in.txt", Open::old));
    std::string rec;
    rec.reserve(64);
    const char* storage = rec.data();
    while (io::readRecord(11, rec, 20) == Status::ok) EXPECT_EQ(rec.data(), storage);
}

TEST_F(Units, BackspaceAndRewindSequences) {
    // r: read a record (its number, or END); bN: backspace N; w: rewind.
    struct Case {
        const char* ops;
        const char* reads;
        long passed;  // recordsRead afterwards
    } cases[] = {
        {"r r b1 r", "1 2 2", 2},
        {"r r r b2 r r", "1 2 3 2 3", 3},
        {"r r r b3 r", "1 2 3 1", 1},
        {"r b5 r", "1 1", 1},  // not before the first
        {"b1 r", "1", 1},
        {"r r w r", "1 2 1", 1},
        {"w w r", "1", 1},
        {"r r r r r r r", "1 2 3 4 5 END END", 5},
        {"r r r r r r b1 r", "1 2 3 4 5 END 5", 5},  // back over the last record read
        {"r r r r r r w r", "1 2 3 4 5 END 1", 1},
        {"r r b0 r", "1 2 3", 3},
    };
    // The same records with LF, CR LF and CR line ends.
    for (const char* text : {"1\n2\r\n3\n4\n5", "1\r2\r3\r4\r5", "1\r2\r\n3\r\r\n4\n5\r"})
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ops << " in \"" << text << '"');
        writeFile("five.txt", text);
        ASSERT_TRUE(io::open(11, "five.txt", Open::old));
        std::istringstream ops(c.ops);
        std::string op, reads, rec;
        while (ops >> op) {
            if (op == "r") {
                const Status s = io::readRecord(11, rec);
                reads += (reads.empty() ? "" : " ") + (s == Status::ok ? rec : "END");
            } else if (op == "w") {
                io::rewind(11);
            } else {
                io::backspace(11, std::stoi(op.substr(1)));
            }
        }
        EXPECT_EQ(reads, c.reads);
        EXPECT_EQ(io::recordsRead(11), c.passed);
        io::close(11);
    }
}

TEST_F(Units, BackspaceReachesTheLastRecordsKeptAndNoFurther) {
    // More records than a unit keeps the place of, read and then written.
    constexpr int depth = io::backspaceDepth;
    constexpr int total = depth + 10;
    std::string text;
    for (int i = 1; i <= total; ++i) text += std::to_string(i) + "\n";
    writeFile("many.txt", text);
    ASSERT_TRUE(io::open(11, "many.txt", Open::old));
    std::string rec;
    for (int i = 1; i <= total; ++i) ASSERT_EQ(io::readRecord(11, rec), Status::ok);
    EXPECT_EQ(io::recordsRead(11), total);
    EXPECT_EQ(io::recordsKept(11), depth);

    // Back over all that is kept, then forward and back again inside it.
    io::backspace(11, depth);
    EXPECT_EQ(io::recordsRead(11), 10);
    EXPECT_EQ(io::recordsKept(11), 0);
    ASSERT_EQ(io::readRecord(11, rec), Status::ok);
    EXPECT_EQ(rec, "11");
    for (int i = 0; i < 99; ++i) io::readRecord(11, rec);
    EXPECT_EQ(rec, "110");
    io::backspace(11, 100);
    ASSERT_EQ(io::readRecord(11, rec), Status::ok);
    EXPECT_EQ(rec, "11");

    // One deeper than kept is a fault and leaves the place alone; as far
    // back as the first record is always a rewind.
    EXPECT_EQ(io::recordsKept(11), 1);
    try {
        io::backspace(11, 2);
        FAIL() << "no throw";
    } catch (const io::Error& e) {
        EXPECT_NE(std::string(e.what()).find("unit 11"), std::string::npos) << e.what();
    }
    ASSERT_EQ(io::readRecord(11, rec), Status::ok);
    EXPECT_EQ(rec, "12");
    io::backspace(11, 12);
    EXPECT_EQ(io::recordsRead(11), 0);
    ASSERT_EQ(io::readRecord(11, rec), Status::ok);
    EXPECT_EQ(rec, "1");

    // Written records are kept the same way.
    io::close(11);
    ASSERT_TRUE(io::open(11, "written.txt", Open::replace));
    for (int i = 1; i <= total; ++i) io::writeLine(11, std::to_string(i));
    EXPECT_THROW(io::backspace(11, depth + 1), io::Error);
    io::backspace(11, depth);
    ASSERT_EQ(io::readRecord(11, rec), Status::ok);
    EXPECT_EQ(rec, "11");
}

// ---- writing ----------------------------------------------------------------

TEST_F(Units, WritingAfterReadingEndsTheFileThere) {
    // r: read, bN: backspace, w: rewind, then one write of "new".
    struct Case {
        Open status;
        const char* ops;
        const char* after;
    } cases[] = {
        {Open::old, "", "new\n"},
        {Open::unknown, "", "new\n"},
        {Open::old, "r r", "1\r\n2\nnew\n"},
        {Open::old, "r", "1\r\nnew\n"},  // offsets count the CR
        {Open::old, "r r r", "1\r\n2\n3\nnew\n"},
        {Open::old, "r r r r", "1\r\n2\n3\nnew\n"},  // the last line had no newline
        {Open::old, "r r r b1", "1\r\n2\nnew\n"},
        {Open::old, "r r w", "new\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ops);
        writeFile("f.txt", "1\r\n2\n3");
        ASSERT_TRUE(io::open(11, "f.txt", c.status));
        std::istringstream ops(c.ops);
        std::string op, rec;
        while (ops >> op) {
            if (op == "r") io::readRecord(11, rec);
            else if (op == "w") io::rewind(11);
            else io::backspace(11, std::stoi(op.substr(1)));
        }
        io::writeLine(11, "new");
        EXPECT_EQ(io::readRecord(11, rec), Status::end);  // nothing follows a write
        io::close(11);
        EXPECT_EQ(readFile("f.txt"), c.after);
    }
}

TEST_F(Units, WritingAfterCrRecordsStartsANewLine) {
    // A CR ends the record before the write: no LF is put in after it.
    struct Case {
        const char* ops;
        const char* after;
    } cases[] = {
        {"r", "1\rnew\n"},
        {"r r", "1\r2\r\nnew\n"},
        {"r r r", "1\r2\r\n3\nnew\n"},  // the last line had no line end
        {"r r r b2", "1\rnew\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ops);
        writeFile("f.txt", "1\r2\r\n3");
        ASSERT_TRUE(io::open(11, "f.txt", Open::old));
        std::istringstream ops(c.ops);
        std::string op, rec;
        while (ops >> op) {
            if (op == "r") io::readRecord(11, rec);
            else io::backspace(11, std::stoi(op.substr(1)));
        }
        io::writeLine(11, "new");
        io::close(11);
        EXPECT_EQ(readFile("f.txt"), c.after);
    }
}

TEST_F(Units, WrittenRecordsCountAndCanBeBackspacedOver) {
    ASSERT_TRUE(io::open(11, "f.txt", Open::replace));
    io::writeLine(11, "a");
    io::writeLine(11, "");
    io::writeLine(11, "c");
    EXPECT_EQ(io::recordsRead(11), 3);
    io::backspace(11, 2);
    std::string rec;
    ASSERT_EQ(io::readRecord(11, rec), Status::ok);
    EXPECT_EQ(rec, "");
    io::writeLine(11, "d");  // replaces "c"
    io::rewind(11);
    EXPECT_EQ(readAll(11), (std::vector<std::string>{"a", "", "d"}));
    io::close(11);
    EXPECT_EQ(readFile("f.txt"), "a\n\nd\n");
}

TEST_F(Units, FlushMakesTheWritesVisibleToOtherReaders) {
    ASSERT_TRUE(io::open(11, "log.txt", Open::replace));
    io::writeLine(11, "step 1");
    io::flush(11);
    EXPECT_EQ(readFile("log.txt"), "step 1\n");
    io::writeLine(11, "step 2");
    io::close(11);
    EXPECT_EQ(readFile("log.txt"), "step 1\nstep 2\n");
}

// Text and stream units gather their writes in 64 KiB before any goes to
// the file (stdio's own buffer would pass them on every 4 KiB).
TEST_F(Units, WritesGoToTheFileIn64KiBPieces) {
    const std::string line(99, 'x');  // 100 bytes a record with its line end
    const auto onDisk = [](const char* name) { return fs::file_size(name); };
    ASSERT_TRUE(io::open(11, "report.txt", Open::replace));
    for (int k = 0; k < 655; ++k) io::writeLine(11, line);
    EXPECT_EQ(onDisk("report.txt"), 0u);  // 65,500 bytes written
    io::writeLine(11, line);
    EXPECT_EQ(onDisk("report.txt"), 65536u);
    io::close(11);
    EXPECT_EQ(onDisk("report.txt"), 65600u);
    EXPECT_EQ(readFile("report.txt"), testkit::repeat(line + "\n", 656));

    ASSERT_TRUE(io::open(46, "s.bin", Open::replace, Access::stream));
    const std::vector<std::byte> block(1000, std::byte{7});
    for (int k = 0; k < 65; ++k) io::writeStream(46, block);
    EXPECT_EQ(onDisk("s.bin"), 0u);
    io::writeStream(46, block);
    EXPECT_EQ(onDisk("s.bin"), 65536u);
    io::close(46);
    EXPECT_EQ(onDisk("s.bin"), 66000u);
}

TEST_F(Units, EndAndErrorStatuses) {
    std::string rec;
    EXPECT_EQ(io::readRecord(40, rec), Status::error);  // not open
    ASSERT_TRUE(io::open(41, "d.bin", Open::replace, Access::direct, 4));
    EXPECT_EQ(io::readRecord(41, rec), Status::error);
    ASSERT_TRUE(io::open(42, "t.txt", Open::replace));
    EXPECT_EQ(io::readRecord(42, rec), Status::end);
    std::array<std::byte, 4> buf{};
    EXPECT_EQ(io::readDirect(42, 1, buf), Status::error);  // text unit
    EXPECT_EQ(io::readDirect(43, 1, buf), Status::error);  // not open
}

TEST_F(Units, WritingAUnitThatIsNotOpenIsAFault) {
    try {
        io::writeLine(17, "x");
        FAIL() << "no throw";
    } catch (const io::Error& e) {
        EXPECT_NE(std::string(e.what()).find("unit 17"), std::string::npos) << e.what();
    }
    ASSERT_TRUE(io::open(17, "f.txt", Open::replace));
    io::close(17);
    EXPECT_THROW(io::writeLine(17, "x"), io::Error);
    EXPECT_THROW(io::writeLine(io::keyboard, "x"), io::Error);
    const std::array<std::byte, 4> buf{};
    EXPECT_THROW(io::writeDirect(17, 1, buf), io::Error);
}

TEST_F(Units, NullUnitTakesWritesAndKeepsNothing) {
    io::openNull(50);
    EXPECT_TRUE(io::isOpen(50));
    EXPECT_EQ(io::nameOf(50), "");
    io::writeLine(50, "gone");
    io::flush(50);
    std::string rec;
    EXPECT_EQ(io::readRecord(50, rec), Status::end);
    io::backspace(50);
    io::rewind(50);
    EXPECT_EQ(io::readRecord(50, rec), Status::end);
    EXPECT_TRUE(fs::is_empty(dir.path()));
    io::closeAll();
    EXPECT_FALSE(io::isOpen(50));
}

TEST_F(Units, KeyboardAndScreenAreAlwaysThere) {
    testkit::Console typed("yes\r\nno");
    io::closeAll();
    io::close(io::screenUnit);
    EXPECT_TRUE(io::isOpen(io::keyboard));
    EXPECT_TRUE(io::isOpen(io::screenUnit));
    EXPECT_EQ(io::nameOf(io::screenUnit), "");
    EXPECT_THROW(io::open(io::screenUnit, "f.txt", Open::replace), io::Error);

    io::writeLine(io::screenUnit, "Question?");
    EXPECT_EQ(typed.screen(), "Question?\n");
    std::string rec;
    ASSERT_EQ(io::readRecord(io::keyboard, rec, 5), Status::ok);
    EXPECT_EQ(rec, "yes  ");
    ASSERT_EQ(io::readRecord(io::keyboard, rec), Status::ok);
    EXPECT_EQ(rec, "no");
    EXPECT_EQ(io::lastRecord(io::keyboard), "no");
    EXPECT_EQ(io::readRecord(io::keyboard, rec), Status::end);
}

// ---- direct access ----------------------------------------------------------

TEST_F(Units, DirectRecordsWithGapsAndPastTheEnd) {
    ASSERT_TRUE(io::open(43, "d.bin", Open::replace, Access::direct, 8));
    EXPECT_EQ(io::recordLength(43), 8);
    io::Record r(8);
    r.put(std::int32_t(0x01020304)).put(1.0f);
    io::writeDirect(43, 3, r.bytes());
    const std::array<std::byte, 3> shortRec{std::byte{'A'}, std::byte{'B'}, std::byte{'C'}};
    io::writeDirect(43, 5, shortRec);  // padded with zeros
    io::flush(43);
    const std::string nul4(4, '\0');
    EXPECT_EQ(readFile("d.bin"), nul4 + nul4 + nul4 + nul4 + "\x04\x03\x02\x01\x00\x00\x80\x3f"s +
                                     nul4 + nul4 + "ABC" + std::string(5, '\0'));

    std::array<std::byte, 8> buf;
    buf.fill(std::byte{0x55});
    ASSERT_EQ(io::readDirect(43, 2, buf), Status::ok);  // in the gap
    EXPECT_EQ(buf, (std::array<std::byte, 8>{}));
    ASSERT_EQ(io::readDirect(43, 3, buf), Status::ok);
    io::Record back(8);
    std::copy(buf.begin(), buf.end(), back.bytes().begin());
    EXPECT_EQ(back.getInt(), 0x01020304);
    EXPECT_EQ(back.getReal(), 1.0f);
    EXPECT_EQ(io::readDirect(43, 6, buf), Status::end);
    EXPECT_EQ(io::readDirect(43, 600, buf), Status::end);

    std::array<std::byte, 2> head;  // a shorter buffer takes the first bytes
    ASSERT_EQ(io::readDirect(43, 5, head), Status::ok);
    EXPECT_EQ(head[1], std::byte{'B'});
}

// A file cut inside a record gives no zeros for what it lost: the record
// is past the end, though the bytes it still holds can be asked for.
TEST_F(Units, DirectRecordPartlyInTheFileIsPastTheEnd) {
    writeFile("d.bin", "ABCDEFGHIJKL");  // one and a half 8-byte records
    ASSERT_TRUE(io::open(43, "d.bin", Open::old, Access::direct, 8));
    std::array<std::byte, 8> buf;
    buf.fill(std::byte{0x55});
    EXPECT_EQ(io::readDirect(43, 2, buf), Status::end);
    std::array<std::byte, 4> head;
    ASSERT_EQ(io::readDirect(43, 2, head), Status::ok);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(head.data()), 4), "IJKL");
    std::array<std::byte, 5> more;
    EXPECT_EQ(io::readDirect(43, 2, more), Status::end);
    EXPECT_EQ(io::readDirect(43, 3, buf), Status::end);
    // Rewriting record 1 leaves the rest alone.
    io::writeDirect(43, 1, std::as_bytes(std::span("abcdefgh", 8)));
    io::close(43);
    EXPECT_EQ(readFile("d.bin"), "abcdefghIJKL");
}

TEST_F(Units, DirectUnitsKnowTheSizeTheyWrote) {
    // The size at the open, then what each write adds, also with another
    // unit reading the same file afterwards.
    writeFile("d.bin", "ABCDEFGH");
    ASSERT_TRUE(io::open(43, "d.bin", Open::old, Access::direct, 4));
    std::array<std::byte, 4> buf{};
    EXPECT_EQ(io::readDirect(43, 2, buf), Status::ok);
    EXPECT_EQ(io::readDirect(43, 3, buf), Status::end);
    io::writeDirect(43, 4, std::as_bytes(std::span("wxyz", 4)));
    EXPECT_EQ(io::readDirect(43, 3, buf), Status::ok);  // the gap
    EXPECT_EQ(buf, (std::array<std::byte, 4>{}));
    ASSERT_EQ(io::readDirect(43, 4, buf), Status::ok);
    EXPECT_EQ(buf[3], std::byte{'z'});
    EXPECT_EQ(io::readDirect(43, 5, buf), Status::end);
    io::writeDirect(43, 1, std::as_bytes(std::span("abcd", 4)));  // inside: no growth
    EXPECT_EQ(io::readDirect(43, 5, buf), Status::end);
    io::close(43);
    ASSERT_TRUE(io::open(44, "d.bin", Open::old, Access::direct, 4));
    EXPECT_EQ(io::readDirect(44, 4, buf), Status::ok);
    EXPECT_EQ(io::readDirect(44, 5, buf), Status::end);

    // A scratch file starts empty.
    ASSERT_TRUE(io::open(45, "", Open::scratch, Access::direct, 4));
    EXPECT_EQ(io::readDirect(45, 1, buf), Status::end);
    io::writeDirect(45, 2, buf);
    EXPECT_EQ(io::readDirect(45, 1, buf), Status::ok);
    EXPECT_EQ(io::readDirect(45, 3, buf), Status::end);
}

// Reads see every write before them, as the file grows well past what
// was there at the first read and records are rewritten in place.
TEST_F(Units, DirectReadsFollowTheWritesAsTheFileGrows) {
    constexpr int recl = 1000;
    ASSERT_TRUE(io::open(43, "d.bin", Open::replace, Access::direct, recl));
    const auto recordOf = [](int n, char c) { return std::vector<std::byte>(recl, std::byte(c + n % 7)); };
    std::vector<std::byte> buf(recl);
    for (int n = 1; n <= 5000; ++n) {  // 5 MB, past any room left for growth at the first read
        io::writeDirect(43, n, recordOf(n, 'a'));
        ASSERT_EQ(io::readDirect(43, n, buf), Status::ok) << n;
        ASSERT_EQ(buf, recordOf(n, 'a')) << n;
        if (n % 1000 == 0) {
            io::writeDirect(43, n / 2, recordOf(n, 'A'));  // an earlier record again
            ASSERT_EQ(io::readDirect(43, n / 2, buf), Status::ok);
            ASSERT_EQ(buf, recordOf(n, 'A')) << n;
        }
        ASSERT_EQ(io::readDirect(43, n + 1, buf), Status::end) << n;
    }
    io::writeDirect(43, 9000, recordOf(0, 'z'));  // a gap of zeros before it
    ASSERT_EQ(io::readDirect(43, 8999, buf), Status::ok);
    EXPECT_EQ(buf, std::vector<std::byte>(recl));
    ASSERT_EQ(io::readDirect(43, 9000, buf), Status::ok);
    EXPECT_EQ(buf, recordOf(0, 'z'));
    EXPECT_EQ(io::readDirect(43, 9001, buf), Status::end);
    io::close(43);
    // Emptied by a new open, the file holds nothing of what was read before.
    ASSERT_TRUE(io::open(43, "d.bin", Open::replace, Access::direct, recl));
    EXPECT_EQ(io::readDirect(43, 1, buf), Status::end);
    io::writeDirect(43, 1, recordOf(3, 'q'));
    ASSERT_EQ(io::readDirect(43, 1, buf), Status::ok);
    EXPECT_EQ(buf, recordOf(3, 'q'));
    io::close(43);
}

TEST_F(Units, DirectFaults) {
    EXPECT_THROW(io::open(43, "d.bin", Open::replace, Access::direct, 0), io::Error);
    EXPECT_FALSE(io::isOpen(43));
    ASSERT_TRUE(io::open(43, "d.bin", Open::replace, Access::direct, 4));
    std::array<std::byte, 4> buf{};
    std::array<std::byte, 5> tooLong{};
    EXPECT_THROW(io::readDirect(43, 0, buf), io::Error);
    EXPECT_THROW(io::writeDirect(43, -1, buf), io::Error);
    EXPECT_THROW(io::writeDirect(43, 1, tooLong), io::Error);
    EXPECT_THROW(io::readDirect(43, 1, tooLong), io::Error);
    EXPECT_THROW(io::writeLine(43, "text"), io::Error);
    EXPECT_EQ(readFile("d.bin"), "");  // nothing was written by the faults
}

TEST_F(Units, StreamWritesFollowOneAnother) {
    writeFile("s.bin", "an older file, longer than what is written");
    ASSERT_TRUE(io::open(46, "s.bin", Open::replace, Access::stream));
    io::Record head(8);
    head.put(std::int32_t(2)).put(std::int32_t(0x01020304));
    io::writeStream(46, head.bytes());
    io::Record text(3);
    text.put("ABC");
    io::writeStream(46, text.bytes());
    io::writeStream(46, {});
    io::flush(46);
    EXPECT_EQ(readFile("s.bin"), "\x02\x00\x00\x00\x04\x03\x02\x01"s + "ABC");
    io::writeStream(46, text.bytes());
    io::close(46);
    EXPECT_EQ(readFile("s.bin").size(), 14u);

    // A stream is neither text nor direct-access.
    ASSERT_TRUE(io::open(46, "s.bin", Open::replace, Access::stream));
    std::string rec;
    std::array<std::byte, 4> buf{};
    EXPECT_EQ(io::readRecord(46, rec), Status::error);
    EXPECT_EQ(io::readDirect(46, 1, buf), Status::error);
    EXPECT_THROW(io::writeLine(46, "text"), io::Error);
    EXPECT_THROW(io::writeDirect(46, 1, buf), io::Error);
    ASSERT_TRUE(io::open(47, "t.txt", Open::replace));
    EXPECT_THROW(io::writeStream(47, buf), io::Error);
    EXPECT_THROW(io::writeStream(48, buf), io::Error);  // not open
    io::openNull(48);
    io::writeStream(48, buf);
}

TEST_F(Units, ARunOfDirectRecordsInOneWrite) {
    ASSERT_TRUE(io::open(43, "d.bin", Open::replace, Access::direct, 4));
    io::writeDirectRecords(43, 2, std::as_bytes(std::span("abcdefghijkl", 12)));  // records 2..4
    std::array<std::byte, 4> buf{};
    ASSERT_EQ(io::readDirect(43, 4, buf), Status::ok);
    EXPECT_EQ(buf[0], std::byte{'i'});
    EXPECT_EQ(io::readDirect(43, 5, buf), Status::end);
    io::writeDirectRecords(43, 1, std::as_bytes(std::span("ABCDEFGH", 8)));  // over 1..2: no growth
    EXPECT_EQ(io::readDirect(43, 5, buf), Status::end);
    // Part of a record, or none, is a fault that writes nothing.
    EXPECT_THROW(io::writeDirectRecords(43, 9, std::as_bytes(std::span("abcdef", 6))), io::Error);
    EXPECT_THROW(io::writeDirectRecords(43, 9, std::span<const std::byte>()), io::Error);
    EXPECT_THROW(io::writeDirectRecords(43, 0, buf), io::Error);
    io::close(43);
    EXPECT_EQ(readFile("d.bin"), "ABCDEFGHefghijkl");
}

}  // namespace
