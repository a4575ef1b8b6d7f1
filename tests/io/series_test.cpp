#include "io/series.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/format.h"
#include "io/text.h"

namespace {

// The header a writer puts in a time-series file, column by column, and
// what each reader takes back from it: tavilent the months, years, units
// and year type, drumlex the years and the year type's last three
// characters.
TEST(Series, TheWrittenHeaderReadsBackByBothReaders) {
    struct Case {
        std::int32_t m1, y1, m2, y2;
        const char* ytype;
        std::string line;  // by hand: month 1-5, "/", year 7-10, "  -  ", month 16-20, "/", year 22-25, ...
    } cases[] = {
        {1, 1990, 12, 1991, "  CYR", "    1/1990  -     12/1991 ACFT  CYR"},
        {10, 1990, 9, 1991, "  WYR", "   10/1990  -      9/1991 ACFT  WYR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ytype);
        const std::string line = io::formatf(io::tsHeaderWritten, {c.m1, c.y1, c.m2, c.y2, " ACFT", c.ytype});
        EXPECT_EQ(line, c.line);

        std::int32_t m1 = 0, y1 = 0, m2 = 0, y2 = 0;
        io::Text<5> units, ytype;
        ASSERT_TRUE(io::parsef(line, io::tsHeader, {m1, y1, m2, y2, units, ytype}).ok());
        EXPECT_EQ(std::vector<int>({m1, y1, m2, y2}), std::vector<int>({c.m1, c.y1, c.m2, c.y2}));
        EXPECT_EQ(units, " ACFT");
        EXPECT_EQ(ytype, c.ytype);

        std::int32_t first = 0, last = 0;
        io::Text<3> type;
        ASSERT_TRUE(io::parsef(line, io::tsHeaderYears, {first, last, type}).ok());
        EXPECT_EQ(first, c.y1);
        EXPECT_EQ(last, c.y2);
        EXPECT_EQ(type.view(), std::string(c.ytype).substr(2));
    }
    // The plain form of a report's period block: blanks where the marks go.
    EXPECT_EQ(io::formatf(io::tsHeader, {1, 1990, 12, 1991, io::Text<5>(" ACFT"), io::Text<5>("  CYR")}),
              "    1 1990        12 1991 ACFT  CYR");
}

// A station's year as drumlex writes it ends after December; the reader
// takes the same fields back, and the extra value of columns 124-131 where
// a series carries one (two implied decimals).
TEST(Series, TheMonthlyRecordWrittenIsTheRecordRead) {
    const float q[12] = {0, 0, 0, 12.4f, 80.5f, 150, 210, 190, 96, 30, -999, 0};
    const std::string line =
        io::formatf(io::tsMonthly, {std::int32_t(1991), io::Text<12>("PINE_DITCH"), io::seq(q, 12)});
    EXPECT_EQ(line,
              "1991 PINE_DITCH        0.      0.      0.     12.     81.    150.    210.    190.     96.     30."
              "   -999.      0.");
    EXPECT_EQ(line.size(), 113u);

    std::int32_t year = 0;
    io::Text<12> id;
    float back[12] = {};
    float extra = -1;
    ASSERT_TRUE(io::parsef(line, io::tsMonthly, {year, id, io::seq(back, 12), extra}).ok());
    EXPECT_EQ(year, 1991);
    EXPECT_EQ(id, "PINE_DITCH");
    EXPECT_EQ(back[3], 12.0f);
    EXPECT_EQ(back[4], 81.0f);
    EXPECT_EQ(back[10], -999.0f);
    EXPECT_EQ(extra, 0.0f);  // past the end of the record: blank

    const std::string withExtra = line + "     1187." + "     125";
    ASSERT_TRUE(io::parsef(withExtra, io::tsMonthly, {year, id, io::seq(back, 12), extra}).ok());
    EXPECT_FLOAT_EQ(extra, 1.25f);
}

}  // namespace
