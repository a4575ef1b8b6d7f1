/*
 * Builds parcels for three structures over two years and checks the sums areatot() makes of them
 * by structure, by year and by crop.
 */
#include "cumodel/areatot.h"

#include "cumodel/cudata.h"
#include "cutest.h"

namespace {

class Areatot : public cutest::CuTest {};

TEST_F(Areatot, StructureProjectAndCropTotalsOfEachYear) {
    cu::opts.nyrs = 2;
    cu::strs.nbasin = 3;
    // Appends a parcel: the count goes up first and its new value is the parcel's index, so
    // parcels number from 1.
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
    EXPECT_FLOAT_EQ(cu::acre.t_area(1, 1), 100.0f);
    EXPECT_FLOAT_EQ(cu::acre.t_area(1, 2), 100.0f);
    EXPECT_FLOAT_EQ(cu::acre.t_area(2, 1), 0.0f);
    EXPECT_FLOAT_EQ(cu::acre.t_area(2, 2), 0.0f);
    EXPECT_FLOAT_EQ(cu::acre.t_area(3, 1), 25.5f);
    EXPECT_FLOAT_EQ(cu::acre.t_area(3, 2), 15.0f);
    // All structures of the year: 100 + 0 + 25.5, then 100 + 0 + 15.
    EXPECT_FLOAT_EQ(cu::acre.tareay(1), 125.5f);
    EXPECT_FLOAT_EQ(cu::acre.tareay(2), 115.0f);
    EXPECT_FLOAT_EQ(cu::acre.carea(1, 1), 40.0f);
    // Here the year comes first, then the crop: crop 2 in year 1 is 60 + 25.5 from structures 1
    // and 3.
    EXPECT_FLOAT_EQ(cu::acre.carea(1, 2), 85.5f);
    EXPECT_FLOAT_EQ(cu::acre.carea(1, 3), 0.0f);
    EXPECT_FLOAT_EQ(cu::acre.carea(2, 1), 5.0f);
    EXPECT_FLOAT_EQ(cu::acre.carea(2, 2), 100.0f);
    EXPECT_FLOAT_EQ(cu::acre.carea(2, 3), 10.0f);
    // Year 3 lies past nyrs, so it has no total.
    EXPECT_FLOAT_EQ(cu::acre.tareay(3), 0.0f);
}

}  // namespace
