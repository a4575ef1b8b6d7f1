/*
 * Checks the monthly daylight percentages that cu::daylite fills in for a latitude, both on the
 * table's rows and on the line through two of them, and the stop for a latitude the table does not
 * cover.
 */
#include "cumodel/methods/daylite.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "io/array.h"

namespace {

using cutest::contains;

class Daylite : public cutest::CuTest {};

TEST_F(Daylite, RowsAndTheLineThroughThem) {
    // The share of the way is the distance from the lower row over 2 degrees: 0.5 at 41. It is
    // negative at 39.5, (39.5 - 40) / 2 = -0.25, where the line is carried below its first row.
    struct Case {
        float lat;
        int month;
        float p;
        const char* why;
    } cases[] = {
        {40.0f, 1, 6.75f, "the row of 40"},
        {40.0f, 7, 10.22f, "the row of 40"},
        {41.0f, 1, 6.68f, "halfway to 42: (6.75 + 6.61) / 2"},
        {41.0f, 7, 10.285f, "(10.22 + 10.35) / 2"},
        {39.5f, 1, 6.785f, "6.75 - 0.25 x (6.61 - 6.75), from the rows of 40 and 42"},
        {39.5f, 6, 10.0525f, "10.09 - 0.25 x (10.24 - 10.09)"},
        {0.3f, 1, 8.4895f, "8.50 + 0.15 x (8.43 - 8.50)"},
        {64.0f, 6, 13.63f, "the last row"},
        {63.6f, 1, 3.91f, "past 63.5 from the rows of 62 and 64: 4.31 + 0.8 x (3.81 - 4.31)"},
    };
    // Indexed from 1 to 12 by month; each call fills it anew.
    io::Arr1<float> p{12};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        cu::daylite(c.lat, p, "structure S");
        EXPECT_NEAR(p(c.month), c.p, 1e-5);
    }
    // Every row holds the year's daylight.
    cu::daylite(45.0f, p, "structure S");
    float sum = 0;
    for (int m = 1; m <= 12; ++m) sum += p(m);
    EXPECT_NEAR(sum, 100.0f, 0.01f);
    // A latitude inside the table prints nothing.
    EXPECT_EQ(out(), "");
}

TEST_F(Daylite, ALatitudeOutsideTheTableStops) {
    io::Arr1<float> p{12};
    // 64 is still valid, so 64.5 tests just past the last row and -0.5 just below the first.
    for (const float lat : {64.5f, 65.0f, 70.0f, -0.5f}) {
        SCOPED_TRACE(lat);
        // Without this, the message of the latitude before could satisfy the check.
        console.clear();
        EXPECT_EQ(stops([&] { cu::daylite(lat, p, "structure 0915 Pine"); }), 1);
        EXPECT_TRUE(contains(out(), " of structure 0915 Pine is outside the daylight table (0 to 64 degrees north)\n"
                                    " error encountered - program aborted\n"
                                    " Error 59. ->  Latitude of a structure is not valid"))
            << out();
    }
}

}  // namespace
