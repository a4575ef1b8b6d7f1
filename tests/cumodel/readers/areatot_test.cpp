/*
 * Lays out parcels by hand in the shared tables, calls areatot once and compares its three sets of
 * totals with sums worked out beforehand.
 */
#include "cumodel/readers/areatot.h"

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"

namespace {

class Areatot : public cutest::CuTest {};

TEST_F(Areatot, StructureProjectAndCropTotalsOfEachYear) {
    cu::opts.nyrs = 2;
    cu::strs.nbasin = 3;
    // The parcel count is raised first, so it doubles as the 1-based slot of the new parcel.
    auto parcel = [](int i, int y, int crop, float area) {
        const int p = ++cu::acre.nparce(i, y);
        cu::acre.icrop(i, p, y) = crop;
        cu::acre.parea(i, p, y) = area;
    };
    parcel(1, 1, 1, 40.0f);
    parcel(1, 1, 2, 60.0f);
    parcel(1, 2, 2, 100.0f);
    parcel(3, 1, 2, 25.5f);
    parcel(3, 2, 3, 10.0f);
    parcel(3, 2, 1, 5.0f);
    // Structure 2 has no acreage.  What lies beyond a count is not added.
    cu::acre.parea(2, 1, 1) = 999;
    cu::acre.icrop(2, 1, 1) = 1;
    cu::acre.t_area(2, 2) = 7;  // the totals start again from 0

    cu::areatot();
    // (structure, year) -> acres; (year, crop) -> acres; year -> acres
    const float structure[3][2] = {{100, 100}, {0, 0}, {25.5f, 15}};
    // Crop 2 in year 1 is 60 of structure 1 and 25.5 of structure 3, 85.5 in all.
    const float crop[2][3] = {{40, 85.5f, 0}, {5, 100, 10}};
    const float project[3] = {125.5f, 115, 0};
    for (int y = 1; y <= 3; ++y) {
        SCOPED_TRACE(y);
        EXPECT_FLOAT_EQ(cu::acre.tareay(y), project[y - 1]);
        // The third year lies past nyrs: its project total must be 0, and the other two tables
        // hold no row for it.
        if (y == 3) break;
        for (int i = 1; i <= 3; ++i) EXPECT_FLOAT_EQ(cu::acre.t_area(i, y), structure[i - 1][y - 1]) << i;
        for (int c = 1; c <= 3; ++c) EXPECT_FLOAT_EQ(cu::acre.carea(y, c), crop[y - 1][c - 1]) << c;
    }
}

}  // namespace
