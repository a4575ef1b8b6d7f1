#include "results/layout.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/stop.h"

#include "results/results_fixture.h"

namespace tav {
namespace {

using Layouts = ResultsTest;

TEST_F(Layouts, TheFamilyOfFiles) {
    // Unit, record length, header, values per record: as the reports open them.
    struct Case {
        std::int32_t unit, recl;
        bool headed;
        std::int32_t values;
    } cases[] = {{42, 92, true, 19},  {43, 160, true, 37},  {44, 160, true, 29},  {45, 4, false, 1},
                 {47, 4, false, 1},   {49, 160, true, 37},  {50, 160, true, 29},  {65, 92, true, 19},
                 {66, 96, false, 0},  {67, 124, true, 31},  {68, 180, false, 0}};
    ASSERT_EQ(std::size(resultFiles), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        const ResultFile& f = resultFile(c.unit);
        EXPECT_EQ(f.ext, "b" + std::to_string(c.unit));
        EXPECT_EQ(f.recl, c.recl);
        EXPECT_EQ(f.headed, c.headed);
        EXPECT_EQ(f.values, c.values);
        EXPECT_LE(4 * f.values, f.recl);           // the values fit the record
        EXPECT_LE(4 + 4 * f.labels, f.recl);       // and so do the unit labels
    }
    EXPECT_THROW(resultFile(46), io::Error);

    charx.filbas = "sub/basin";
    std::filesystem::create_directory("sub");
    ASSERT_TRUE(openres(resultFile(67), io::Open::replace));
    EXPECT_EQ(io::nameOf(67), "sub/basin.b67");
    EXPECT_EQ(io::recordLength(67), 124);
    EXPECT_FALSE(openres(resultFile(43), io::Open::old));  // not there

    // A result file the response file names as an input is never emptied.
    charx.filbas = "run";
    testkit::writeFile("run.rsp", "Control = run.ctl\nReservoir_Station = run.b44\n");
    testkit::writeFile("run.b44", "the stations\n");
    int code = -1;
    try {
        openres(resultFile(44), io::Open::replace, "Testit");
    } catch (const io::StopRun& s) {
        code = s.code;
    }
    EXPECT_EQ(code, 1);
    EXPECT_EQ(testkit::readFile("run.b44"), "the stations\n");
    // Read back as an existing file it is opened.
    EXPECT_TRUE(openres(resultFile(44), io::Open::old));
}

TEST_F(Layouts, RecordNumbers) {
    // 1951, third month, the second of five structures, after 141 header records.
    EXPECT_EQ(recmon(141, 1951, 1950, 3, 5, 2), 141 + (12 + 2) * 5 + 2);
    EXPECT_EQ(recmon(0, 1950, 1950, 1, 5, 1), 1);
    // Day 30 of that month: every month owns 31 days of five records.
    EXPECT_EQ(recday(141, 1951, 1950, 3, 30, 5, 2), 141 + 14 * 31 * 5 + 29 * 5 + 2);
    // The last record of 60 years of a full basin fits a record number.
    EXPECT_EQ(recday(10118, 2009, 1950, 12, 31, maxsta, maxsta), 10118 + 720 * 31 * 3000);
    EXPECT_EQ(headerRecords(5, 2, 1, 2, 2, 2, 40), 141);
}

TEST_F(Layouts, TransferMovesEachFieldBothWays) {
    constexpr Field layout[] = {{"k", FieldKind::int4},
                                {"id", FieldKind::text, 12},
                                {"flow", FieldKind::real4},
                                {"list", FieldKind::int4, 4, 3}};
    EXPECT_EQ(layoutBytes(layout), 4 + 12 + 4 + 12);
    io::Record r(32);
    std::int32_t k = -7;
    io::Text<8> id("SHORT");         // padded to 12
    float flow = 0.1f;
    std::int32_t list[3] = {1, 2, 0x01020304};
    transfer(Dir::write, layout, r, {k, id, flow, io::seq(list, 3)});
    const std::string bytes(reinterpret_cast<const char*>(r.bytes().data()), 32);
    EXPECT_EQ(bytes, std::string("\xF9\xFF\xFF\xFF", 4) + "SHORT       " + std::string("\xCD\xCC\xCC\x3D", 4) +
                         std::string("\1\0\0\0\2\0\0\0\4\3\2\1", 12));

    std::int32_t k2 = 0, l2[3] = {};
    io::Text<4> id2;  // a shorter text keeps the first characters
    float f2 = 0;
    r.seek(0);
    transfer(Dir::read, layout, r, {k2, id2, f2, io::seq(l2, 3)});
    EXPECT_EQ(k2, -7);
    EXPECT_EQ(id2, "SHOR");
    EXPECT_EQ(f2, 0.1f);
    EXPECT_EQ(l2[2], 0x01020304);

    // Fewer elements of the last list: the record ends there.
    io::Record r2(32);
    transfer(Dir::write, layout, r2, {k, id, flow, io::seq(list, 1)});
    EXPECT_EQ(r2.pos(), 24);
}

TEST_F(Layouts, AWriterAndAReaderThatDisagreeAreFaults) {
    constexpr Field layout[] = {{"k", FieldKind::int4}, {"v", FieldKind::real4}, {"id", FieldKind::text, 4}};
    io::Record r(16);
    std::int32_t k = 1, j = 2;
    float v = 1;
    io::Text<4> id;
    std::string s;
    EXPECT_THROW(transfer(Dir::write, layout, r, {k, j, id}), io::Error);    // an integer for a real
    EXPECT_THROW(transfer(Dir::write, layout, r, {k, v}), io::Error);        // an item short
    EXPECT_THROW(transfer(Dir::write, layout, r, {k, v, id, j}), io::Error);  // an item too many
    EXPECT_THROW(transfer(Dir::read, layout, r, {k, v, s}), io::Error);      // a string is no field
}

TEST_F(Layouts, ValueRecordsRoundTripByteForByte) {
    openAll(io::Open::replace);
    const ResultFile& f = resultFile(42);
    Arr2<float> v(nwelO, 3);
    const float special[] = {0.0f, -0.0f, 1.0f, -2.5f, std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity()};
    for (std::int32_t j = 1; j <= 3; ++j)
        for (std::int32_t k = 1; k <= nwelO; ++k)
            v(k, j) = j == 3 ? special[std::size_t(k) % std::size(special)] : float(100 * j + k) + 0.25f;
    io::Record buf(3 * f.recl);
    putvals(f, 5, v, 3, buf);  // records 5, 6 and 7

    const std::string b = file("b42");
    ASSERT_EQ(b.size(), 7u * 92);
    EXPECT_EQ(b.substr(0, 4 * 92), std::string(4 * 92, '\0'));
    // Record 5, value 1: 101.25 = 0x42CA8000; the 19 values end at byte 76 and zeros follow.
    EXPECT_EQ(b.substr(4 * 92, 4), std::string("\x00\x80\xCA\x42", 4));
    EXPECT_EQ(b.substr(4 * 92 + 76, 16), std::string(16, '\0'));
    for (std::int32_t j = 1; j <= 3; ++j) {
        const std::vector<float> got = values(42, 4 + j);
        for (std::int32_t k = 1; k <= nwelO; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(std::signbit(got[std::size_t(k - 1)]), std::signbit(v(k, j)));
            EXPECT_EQ(got[std::size_t(k - 1)], v(k, j));
        }
    }
    std::vector<float> none(19);
    EXPECT_EQ(getvals(f, 8, none), io::Status::end);

    // One value per record (the rules and the reach entries).
    Arr1<float> one(4);
    for (std::int32_t k = 1; k <= 4; ++k) one(k) = float(k) * 0.5f;
    putvals(resultFile(45), 1, one, 4, buf);
    EXPECT_EQ(file("b45"), std::string("\0\0\0\x3F\0\0\x80\x3F\0\0\xC0\x3F\0\0\0\x40", 16));
    putvals(resultFile(45), 9, one, 0, buf);  // nothing to write
    EXPECT_EQ(file("b45").size(), 16u);
}

}  // namespace
}  // namespace tav
