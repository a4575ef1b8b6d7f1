/*
 * Checks free-format input and output at three levels: values parsed from a string, items rendered
 * to a line, and the same through numbered units on files. Many tests run a table of texts and
 * expected results, with a trace that names the failing case. The last fixture reads entries that
 * span records with two readers, the library's one-pass read and a slower reference, and compares
 * the results, the values and the record that follows. Each reader gets a newly written file and
 * its own open, because reading moves the unit.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/format.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace {

using io::formatl;
using io::parsel;
using io::Status;
using std::string;

// ---- free-format reads ----------------------------------------------------------

TEST(ListRead, SeparatorsNullValuesRepeatsAndSlash) {
    struct Case {
        const char* text;
        std::int32_t a, b, c;  // -1: left unchanged
        Status status;
    } cases[] = {
        {"1 2 3", 1, 2, 3, Status::ok},
        {"1,2,3", 1, 2, 3, Status::ok},
        {" 1 , 2 ,3 ", 1, 2, 3, Status::ok},  // a comma between blanks counts once
        {"1\t2\t3", 1, 2, 3, Status::ok},
        {"1,,3", 1, -1, 3, Status::ok},  // a null value
        {",2,3", -1, 2, 3, Status::ok},
        {"1, ,3", 1, -1, 3, Status::ok},
        {"1,\n2 3", 1, 2, 3, Status::ok},  // the end of a record is no value
        {"3*7", 7, 7, 7, Status::ok},
        {"2*7 8", 7, 7, 8, Status::ok},
        {"5*1", 1, 1, 1, Status::ok},
        {"2*,5", -1, -1, 5, Status::ok},  // r* alone: r null values
        {"2* 5", -1, -1, 5, Status::ok},
        {"1 2 /", 1, 2, -1, Status::ok},  // a slash ends the read
        {"1 2/ 3", 1, 2, -1, Status::ok},
        {"1/ 2 3", 1, -1, -1, Status::ok},
        {"/ 1 2 3", -1, -1, -1, Status::ok},
        {"1*/", -1, -1, -1, Status::ok},
        {"1\n\n  \n2\n3", 1, 2, 3, Status::ok},  // blank records are skipped
        {"1 2 3 4\n5", 1, 2, 3, Status::ok},
        {"1 2", 1, 2, -1, Status::end},
        {"1,,", 1, -1, -1, Status::end},
        {"", -1, -1, -1, Status::end},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        // Each target starts at -1, so an item the read skips still shows -1 afterwards. In "1,,"
        // the first comma closes the 1, the second makes item 2 null, and the text runs out before
        // item 3, which gives 1, -1, -1 and an end status.
        std::int32_t a = -1, b = -1, d = -1;
        const io::ReadResult r = parsel(c.text, {a, b, d});
        EXPECT_EQ(r.status, c.status) << r.why;
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        EXPECT_EQ(d, c.c);
    }
}

// Each text is read into an 8-byte and a 4-byte real. An exponent may have the letter E or D or a
// sign alone, so 1.5+3 is 1500. With "2*2.5" and a single item, the first repeat fills it and the
// second is dropped.
TEST(ListRead, RealForms) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"5", 5},          {"1.5E3", 1500},  {"1.5e3", 1500}, {"1.5D3", 1500}, {"1.5+3", 1500},
        {"1.5e-3", 0.0015}, {"-.5", -0.5},   {"+3.", 3},      {"0.1", 0.1},    {"2*2.5", 2.5},
        {"7/", 7},         {"08/15", 8},  // a number ends at a slash
        {"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double d = -1;
        float f = -1;
        EXPECT_TRUE(parsel(c.text, {d}).ok());
        EXPECT_TRUE(parsel(c.text, {f}).ok());
        EXPECT_EQ(d, c.value);
        EXPECT_EQ(f, float(c.value));
    }
}

// The message quotes the whole value, gives its one-based, inclusive columns within its own
// record, and numbers the item across the whole list. In "1\n 2 4.5" the columns start again at
// the second record, so 4.5 stands in 4-6, yet it is item 3.
TEST(ListRead, BadValuesSayWhereAndWhich) {
    struct Case {
        const char* text;
        bool real;
        const char* why;
    } cases[] = {
        {"12.0", false, "bad integer \"12.0\" in columns 1-4 (item 1)"},
        {"1e3", false, "bad integer \"1e3\" in columns 1-3 (item 1)"},
        {"1 2 x3", false, "bad integer \"x3\" in columns 5-6 (item 3)"},
        {"'5'", false, "bad integer \"'5'\" in columns 1-3 (item 1)"},
        {"9999999999", false, "integer out of range \"9999999999\" in columns 1-10 (item 1)"},
        {"1\n 2 4.5", false, "bad integer \"4.5\" in columns 4-6 (item 3)"},
        {"-", false, "bad integer \"-\" in columns 1-1 (item 1)"},
        {"1.2.3", true, "bad real \"1.2.3\" in columns 1-5 (item 1)"},
        {"1 .", true, "bad real \".\" in columns 3-3 (item 2)"},
        {"1 1e999", true, "real out of range \"1e999\" in columns 3-7 (item 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::int32_t n[3] = {};
        double x[3] = {};
        const io::ReadResult r = c.real ? parsel(c.text, {io::seq(x, 3)}) : parsel(c.text, {io::seq(n, 3)});
        EXPECT_TRUE(r.error());
        EXPECT_EQ(r.why, c.why);
    }
}

TEST(ListRead, QuotedAndUnquotedTexts) {
    // These live across the cases, so a value left over shows up as a mismatch. The case '' ,z
    // must set a to empty: were the quotes taken as a null value, a would still hold "x y" from
    // the case before.
    string a, b;
    struct Case {
        const char* text;
        const char* a;
        const char* b;
    } cases[] = {
        {"'a b, c' next", "a b, c", "next"},
        {"'it''s' \"say \"\"hi\"\"\"", "it's", "say \"hi\""},
        {"08/15 x", "08/15", "x"},  // an unquoted text ends only at a blank or comma
        {"abc,def", "abc", "def"},
        {"O'Brien 'a/b'", "O'Brien", "a/b"},
        {"2*'x y'", "x y", "x y"},
        {"'' ,z", "", "z"},
        {"one\ntwo", "one", "two"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(parsel(c.text, {a, b}).ok());
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
    // A slash where a value would start ends the read before either item, so both keep their text
    // and the status is still ok. Inside an unquoted text, as in 08/15, it is an ordinary
    // character.
    a = b = "kept";
    EXPECT_TRUE(parsel("/abc", {a, b}).ok());
    EXPECT_EQ(a + b, "keptkept");
}

TEST(ListRead, MixedItemsIntoFixedTextAndSeq) {
    io::Text<4> t, u;
    std::int32_t n = 0;
    float x[4] = {};
    string name;
    // The sequence counts as three items here: 1.5 fills the first and 2*2 the other two. The
    // quoted name then completes the list, so the second record is not needed.
    EXPECT_TRUE(parsel("abcdef ab 12 1.5 2*2 'a name'\nignored", {t, u, n, io::seq(x, 3), name}).ok());
    EXPECT_EQ(string(t.view()), "abcd");
    EXPECT_EQ(string(u.view()), "ab  ");
    EXPECT_EQ(n, 12);
    EXPECT_EQ(x[0], 1.5f);
    EXPECT_EQ(x[2], 2.0f);
    EXPECT_EQ(name, "a name");
    EXPECT_TRUE(parsel("1 2\n3 4", {io::seq(x, 4)}).ok());
    EXPECT_EQ(x[3], 4.0f);
}

// ---- free-format writes ---------------------------------------------------------

TEST(ListWrite, NumbersAsTheyRender) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        io::Out value;
        const char* text;
    } cases[] = {
        {5, " 5"},
        {-7, " -7"},
        {std::numeric_limits<std::int32_t>::min(), " -2147483648"},
        // 4-byte reals: up to 7 digits, fixed for 0.001 <= |x| < 10^7
        {2.0f, " 2.0"},
        {0.5f, " 0.5"},
        {0.0f, " 0.0"},
        {-0.0f, " 0.0"},
        {100.0f, " 100.0"},
        {-2.5f, " -2.5"},
        {0.1f, " 0.1"},
        {0.01f, " 0.01"},
        {1.0f / 3, " 0.3333333"},
        {2.0f / 3, " 0.6666667"},
        {0.99999994f, " 0.9999999"},
        {1234567.0f, " 1234567.0"},
        {9999999.0f, " 9999999.0"},
        {1e7f, " 1.0E+07"},
        {12345678.0f, " 1.234568E+07"},
        {0.001f, " 0.001"},
        {0.0009999f, " 9.999E-04"},
        {1e-10f, " 1.0E-10"},
        {3e38f, " 3.0E+38"},
        // 8-byte reals: up to 15 digits, fixed below 10^15
        {0.1, " 0.1"},
        {0.1 + 0.2, " 0.3"},
        {1.0 / 3, " 0.333333333333333"},
        {0.9999999999999999, " 1.0"},
        {123456789.0, " 123456789.0"},
        {999999999999999.0, " 999999999999999.0"},
        {1e15, " 1.0E+15"},
        {-1e-5, " -1.0E-05"},
        {1e100, " 1.0E+100"},
        {5e-324, " 4.94065645841247E-324"},
        {std::numeric_limits<double>::quiet_NaN(), " NaN"},
        {inf, " Infinity"},
        {-inf, " -Infinity"},
    };
    // Reals are rounded to the digit limit of their kind and shown without trailing zeros, but
    // with at least one digit after the point: 0.1 + 0.2 is 0.30000000000000004, which at 15
    // digits gives 0.3, and 0.9999999999999999 gives 1.0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatl({c.value}), c.text);
    }
}

// A number brings a blank of its own unless the text before it already ends in one, so "Total:"
// and "Total: " give the same line. The padding of a fixed text counts as that blank: "ab  " and 5
// give "ab  5". Text after a number gets none.
TEST(ListWrite, TextsAsTheyStandAndOneBlankBeforeNumbers) {
    const io::Text<4> t("ab");
    const std::int32_t n[3] = {1, 2, 3};
    EXPECT_EQ(formatl({"Total:", 5}), "Total: 5");
    EXPECT_EQ(formatl({"Total: ", 5}), "Total: 5");
    EXPECT_EQ(formatl({5, 6}), " 5 6");
    EXPECT_EQ(formatl({"a", "b"}), "ab");
    EXPECT_EQ(formatl({t, 5}), "ab  5");
    EXPECT_EQ(formatl({"x", t, "y"}), "xab  y");
    EXPECT_EQ(formatl({"n=", 1, "x=", 2.5f}), "n= 1x= 2.5");
    EXPECT_EQ(formatl({1.5, "|"}), " 1.5|");
    EXPECT_EQ(formatl({io::seq(n, 3)}), " 1 2 3");
    EXPECT_EQ(formatl({}), "");
}

// ---- through units ----------------------------------------------------------------

class ListUnits : public testkit::IoTest {};

TEST_F(ListUnits, AReadDiscardsTheRestOfItsLastRecord) {
    testkit::writeFile("in.dat", "1 2 3\n4\n5 6\n");
    ASSERT_TRUE(io::open(11, "in.dat", io::Open::old));
    std::int32_t a = 0, b = 0, c = 0;
    EXPECT_TRUE(io::readl(11, {a, b}).ok());
    // The 3 left on the first record is gone, so this read starts at the 4. It needs a second
    // value and takes the 5, and the 6 is dropped in turn, which leaves the next read at the end.
    EXPECT_TRUE(io::readl(11, {c, a}).ok());  // 4, then on to the next record
    EXPECT_EQ(c * 10 + a, 45);
    EXPECT_TRUE(io::readl(11, {b}).end());
    EXPECT_TRUE(io::readl(12, {b}).error());
}

TEST_F(ListUnits, WriteMakesOneLine) {
    ASSERT_TRUE(io::open(21, "out.txt", io::Open::replace));
    io::writel(21, {"year", 1975, 2.5f});
    io::writel(21, {});
    // Writes may wait in the unit's buffer, so the file is read back only after the close.
    io::close(21);
    EXPECT_EQ(testkit::readFile("out.txt"), "year 1975 2.5\n\n");
}

// ---- free-format entries ----------------------------------------------------------

class FreeEntries : public testkit::IoTest {
protected:
    static constexpr int unit = 31;

    // What a station entry of the tests holds.
    struct Entry {
        io::Text<12> id;
        io::Text<24> name;
        // The -1 survives a null value: "S1,,5 2*" followed by " 6" leaves the name blank, n at 5
        // and x at -1, -1, 6.
        std::int32_t n = -1;
        float x[3] = {-1, -1, -1};
        bool operator==(const Entry& o) const {
            return id == o.id && name == o.name && n == o.n && x[0] == o.x[0] && x[1] == o.x[1] && x[2] == o.x[2];
        }
    };

    // The entry read again as a whole each time a record joins it: what the
    // one-pass read must give, item for item and record for record.
    static io::FreeEntry reparsed(int u, io::InList items) {
        std::string entry;
        // Comments and blank records passed since the entry's last data record.
        int skipped = 0;
        for (;;) {
            std::string rec;
            const Status st = io::readRecord(u, rec);
            if (st == Status::error) return io::FreeEntry::bad;
            if (st == Status::end || io::endsData(rec)) {
                if (entry.empty()) return io::FreeEntry::end;
                // Steps back over the trailing comments and, if one was read, the end mark, so
                // that the entry's own record is the last one read. With "S1 'a'", "# c" and the
                // mark that is 1 + 1 = 2. Reaching the end of the file reads no record and adds 0.
                io::backspace(u, skipped + (st == Status::ok ? 1 : 0));
                return io::FreeEntry::bad;
            }
            const std::size_t i = rec.find_first_not_of(" \t\r");
            if (i == std::string::npos || rec[i] == '#') {
                ++skipped;
                continue;
            }
            skipped = 0;
            (entry += rec) += '\n';
            // Parses from the entry's first record again, with the line ends put back, so null
            // values and repeats fall as in one read. An end status means that items are still
            // missing, and the loop fetches another record.
            const io::ReadResult r = io::parsel(entry, items);
            if (r.ok()) return io::FreeEntry::read;
            // No backspace is needed: the earlier records parsed without error in the last round,
            // so the bad value is on the record just read.
            if (r.error()) return io::FreeEntry::bad;
        }
    }

    // Reads the entries of a file until one is not read; each result, the
    // entry and the record the unit then gives next.
    struct Step {
        io::FreeEntry result;
        Entry entry;
        std::string next;
        bool operator==(const Step&) const = default;
    };
    template <class Read>
    static std::vector<Step> steps(const std::string& text, Read read) {
        testkit::writeFile("entries.dat", text);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this
        // function must return one.
        EXPECT_TRUE(io::open(unit, "entries.dat", io::Open::old));
        std::vector<Step> out;
        for (;;) {
            Step s{io::FreeEntry::end, Entry{}, ""};
            Entry& e = s.entry;
            s.result = read(unit, {e.id, e.name, e.n, io::seq(e.x, 3)});
            std::string rec;
            s.next = io::readRecord(unit, rec) == Status::ok ? rec : "<end>";
            // Puts the peeked record back for the next entry. At the end nothing was read, and a
            // backspace would go back over the entry's own last record and deliver it again.
            if (s.next != "<end>") io::backspace(unit);
            out.push_back(s);
            // Six steps at most, so a reader that never reports an end cannot loop for ever.
            if (s.result != io::FreeEntry::read || out.size() > 5) break;
        }
        io::close(unit);
        return out;
    }
};

TEST_F(FreeEntries, AnEntryOverSeveralRecordsWithCommentsBetween) {
    const std::string text =
        "S1 \"Upper ditch\"\n"
        "# the counts\n"
        "\n"
        "   # an indented comment\n"
        " 3 1.5\n"
        "\t\n"
        "2, 3 what follows on the record is dropped\n"
        "S2 'Lower' 4 7 8 9\n";
    // S1 draws on three records: the first for id and name, " 3 1.5" for n and x[0], and "2, 3"
    // for the rest. S2 fits on one, and the third call finds the end.
    const std::vector<Step> s = steps(text, io::readFreeEntry);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].result, io::FreeEntry::read);
    EXPECT_EQ(s[0].entry.id, "S1");
    EXPECT_EQ(s[0].entry.name, "Upper ditch");
    EXPECT_EQ(s[0].entry.n, 3);
    EXPECT_EQ(s[0].entry.x[0], 1.5f);
    EXPECT_EQ(s[0].entry.x[1], 2.0f);
    EXPECT_EQ(s[0].entry.x[2], 3.0f);
    EXPECT_EQ(s[0].next, "S2 'Lower' 4 7 8 9");
    EXPECT_EQ(s[1].result, io::FreeEntry::read);
    EXPECT_EQ(s[1].entry.name, "Lower");
    EXPECT_EQ(s[1].entry.x[2], 9.0f);
    EXPECT_EQ(s[2].result, io::FreeEntry::end);
    EXPECT_EQ(s, steps(text, reparsed));
}

TEST_F(FreeEntries, EndsAndFaultsLeaveTheEntrysRecordLastRead) {
    struct Case {
        const char* name;
        std::string text;
        io::FreeEntry last;  // the result of the last read
        std::string shown;       // the record a report of a bad entry shows
    } cases[] = {
        {"only comments and blanks", "# none\n\n  \n", io::FreeEntry::end, ""},
        {"the end mark first", "\x1a\nS1 'a' 1 2 3 4\n", io::FreeEntry::end, ""},
        {"the file ends inside an entry", "S1 'a' 1 2 3 4\nS2 'b'\n 5\n# c\n\n", io::FreeEntry::bad, " 5"},
        {"the end mark inside an entry", "S1 'a'\n# c\n\x1a\nS2 'b' 1 2 3 4\n", io::FreeEntry::bad, "S1 'a'"},
        {"a bad value on the second record", "S1 'a'\n# c\n x 2 3 4\n", io::FreeEntry::bad, " x 2 3 4"},
        {"a slash ends the entry", "S1 'a' 2 /\nS2\n", io::FreeEntry::bad, "S2"},
        {"null values and a repeat over a record end", "S1,,5 2*\n 6\nS2 'b' 3*1\n", io::FreeEntry::bad, "S2 'b' 3*1"},
        {"carriage returns at the ends of records", "S1 'a' 1\r\r\n2 3 4\r\n", io::FreeEntry::end, ""},
        {"a quoted text with a comma and a quote", "'S,1' 'it''s' 1 2 3 4\n", io::FreeEntry::end, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Step> one = steps(c.text, io::readFreeEntry);
        EXPECT_EQ(one, steps(c.text, reparsed));
        ASSERT_FALSE(one.empty());
        EXPECT_EQ(one.back().result, c.last);
        if (c.last == io::FreeEntry::bad) {
            // The record the caller shows: one record back, as the report
            // of a record that could not be read takes it.
            testkit::writeFile("entries.dat", c.text);
            ASSERT_TRUE(io::open(unit, "entries.dat", io::Open::old));
            Entry e;
            // Runs to the bad entry with the values ignored; only the place it leaves the unit at
            // matters here.
            while (io::readFreeEntry(unit, {e.id, e.name, e.n, io::seq(e.x, 3)}) == io::FreeEntry::read) {
            }
            io::backspace(unit);
            std::string rec;
            ASSERT_EQ(io::readRecord(unit, rec), Status::ok);
            EXPECT_EQ(rec, c.shown);
            io::close(unit);
        }
    }
}

}  // namespace
