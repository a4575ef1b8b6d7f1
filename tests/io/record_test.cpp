/*
 * Checks a fixed-length binary record: what bytes each kind of value becomes, and that the same
 * values come back. Puts and gets share one cursor, which moves by the size of each value, so a
 * test seeks back before it reads what it wrote. Access by word number leaves the cursor alone.
 * Going past the end throws and must leave both the bytes and the cursor as they were.
 */
#include "io/record.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/units.h"

namespace {

// Gives the whole record, not only the part up to the cursor, as numbers from 0 to 255.
std::vector<int> bytesOf(const io::Record& r) {
    std::vector<int> out;
    for (std::byte b : r.bytes()) out.push_back(int(b));
    return out;
}

TEST(Record, LittleEndianLayoutOfEachKindOfValue) {
    struct Case {
        const char* what;
        void (*put)(io::Record&);
        std::vector<int> bytes;
    } cases[] = {
        {"int 0x01020304", [](io::Record& r) { r.put(std::int32_t(0x01020304)); }, {4, 3, 2, 1}},
        {"int -2", [](io::Record& r) { r.put(std::int32_t(-2)); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"int min", [](io::Record& r) { r.put(std::numeric_limits<std::int32_t>::min()); }, {0, 0, 0, 0x80}},
        {"real 1", [](io::Record& r) { r.put(1.0f); }, {0, 0, 0x80, 0x3F}},
        {"real -2.5", [](io::Record& r) { r.put(-2.5f); }, {0, 0, 0x20, 0xC0}},
        {"real 0.1", [](io::Record& r) { r.put(0.1f); }, {0xCD, 0xCC, 0xCC, 0x3D}},
        {"text", [](io::Record& r) { r.put(std::string_view("AB z")); }, {'A', 'B', ' ', 'z'}},
        {"Text<4> pads", [](io::Record& r) { r.put(io::Text<4>("Q")); }, {'Q', ' ', ' ', ' '}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes exactly 4 bytes. For -2.5, which is -1.25 * 2, the word is 0xC0200000
        // and is stored lowest byte first as 00 00 20 C0.
        io::Record r(4);
        c.put(r);
        EXPECT_EQ(r.pos(), 4);
        EXPECT_EQ(bytesOf(r), c.bytes);
    }
}

TEST(Record, ValuesComeBackInTheOrderTheyWent) {
    io::Record r(4 + 4 + 12 + 4 + 3);
    r.put(std::int32_t(-123456)).put(3.25e-7f).put(io::Text<12>("STATION1")).put(
        std::numeric_limits<float>::infinity());
    r.put(std::string_view("xyz"));
    EXPECT_EQ(r.pos(), r.length());

    r.seek(0);
    EXPECT_EQ(r.getInt(), -123456);
    EXPECT_EQ(r.getReal(), 3.25e-7f);
    io::Text<12> id;
    r.get(id);
    EXPECT_EQ(id, "STATION1");
    EXPECT_TRUE(std::isinf(r.getReal()));
    EXPECT_EQ(r.getText(3), "xyz");

    // Words are numbered from 1 but seek counts bytes from 0: word 2 is bytes 4-7, and seek(8) is
    // where the id begins.
    EXPECT_EQ(r.intAt(1), -123456);
    EXPECT_EQ(r.realAt(2), 3.25e-7f);
    EXPECT_EQ(r.pos(), r.length());  // word access leaves the cursor
    r.seek(8);
    EXPECT_EQ(r.getText(4), "STAT");
}

TEST(Record, ReadsBytesLaidOutByHand) {
    io::Record r(8);
    const unsigned char raw[8] = {0x78, 0x56, 0x34, 0x12, 0x00, 0x00, 0xC8, 0x42};
    for (int i = 0; i < 8; ++i) r.bytes()[std::size_t(i)] = std::byte(raw[i]);
    EXPECT_EQ(r.getInt(), 0x12345678);
    EXPECT_EQ(r.getReal(), 100.0f);
}

TEST(Record, ARunOfRealsAtOnce) {
    io::Record r(16);
    r.put(std::int32_t(9)).put(1.5f).put(-0.0f).put(3.0e9f);
    r.seek(4);
    std::array<float, 3> v{};
    r.getReals(v);
    EXPECT_EQ(v[0], 1.5f);
    // -0.0 equals 0.0, so the sign has to be checked apart.
    EXPECT_TRUE(v[1] == 0.0f && std::signbit(v[1]));
    EXPECT_EQ(v[2], 3.0e9f);
    EXPECT_EQ(r.pos(), 16);
    r.seek(8);
    EXPECT_THROW(r.getReals(v), io::Error);  // 12 bytes from byte 8 of 16
    EXPECT_EQ(r.pos(), 8);
    r.getReals(std::span(v).first(0));
    EXPECT_EQ(r.pos(), 8);
}

TEST(Record, GoingPastTheEndIsAFaultThatChangesNothing) {
    io::Record r(6);
    r.put(std::int32_t(7));
    EXPECT_THROW(r.put(std::int32_t(1)), io::Error);
    EXPECT_THROW(r.put(1.0f), io::Error);
    EXPECT_THROW(r.put(std::string_view("abc")), io::Error);
    EXPECT_EQ(r.pos(), 4);
    // The four bytes of the 7 and two untouched zeros: a put that does not fit writes no part of
    // itself.
    EXPECT_EQ(bytesOf(r), (std::vector<int>{7, 0, 0, 0, 0, 0}));
    r.put(std::string_view("ab"));  // exactly to the end is fine

    r.seek(4);
    EXPECT_THROW(r.getInt(), io::Error);
    EXPECT_THROW(r.getReal(), io::Error);
    EXPECT_THROW(r.getText(3), io::Error);
    EXPECT_EQ(r.getText(2), "ab");
    EXPECT_EQ(r.getText(0), "");

    EXPECT_THROW(r.intAt(0), io::Error);
    EXPECT_THROW(r.intAt(2), io::Error);  // bytes 5..8 of a 6-byte record
    EXPECT_THROW(r.realAt(2), io::Error);
    EXPECT_THROW(r.seek(-1), io::Error);
    // The cursor may stand at 0 to 6, the place just behind the last byte included.
    EXPECT_THROW(r.seek(7), io::Error);
    r.seek(6);
    EXPECT_EQ(r.pos(), 6);
}

}  // namespace
