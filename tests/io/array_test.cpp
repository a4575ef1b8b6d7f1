/*
 * Pins down how Arr1 to Arr4 index and store their elements: bounds, starting values, and a layout
 * in which the first index runs fastest. The seq calls describe a run along one index by pointer,
 * count and stride, and parsef and formatf take such a run as a single item, so scattered elements
 * can be read or written in one go. The tests of indices out of bounds are compiled only with
 * TAVI_CHECKED.
 */
#include "io/array.h"

#include <gtest/gtest.h>

#include "io/format.h"
#include "io/text.h"

namespace io {
namespace {

TEST(Array, OneBasedAndOwnLowerBounds) {
    Arr1<int> a{3};
    a(1) = 10;
    a(3) = 30;
    EXPECT_EQ(a.data()[0], 10);
    EXPECT_EQ(a.data()[2], 30);
    EXPECT_EQ(a.size(), 3);

    // Dim names both ends, inclusive, so 0..12 makes 13 elements and b(12) lies at offset 12; a
    // plain extent of 3 means 1..3.
    Arr1<float> b{Dim{0, 12}};
    b(0) = 1.5f;
    b(12) = 2.5f;
    EXPECT_EQ(b.data()[0], 1.5f);
    EXPECT_EQ(b.data()[12], 2.5f);
    EXPECT_EQ(b.size(), 13);
}

TEST(Array, StartsAtZeroOrTheFillValue) {
    Arr2<double> z{40, 30};
    for (int j = 1; j <= 30; ++j)
        for (int i = 1; i <= 40; ++i) ASSERT_EQ(z(i, j), 0.0);
    Arr1<Text<12>> ids{5};
    EXPECT_EQ(ids(5).view(), "            ");
    Arr1<int> minus{4, -1};
    EXPECT_EQ(minus(4), -1);
}

TEST(Array, ColumnMajorLayoutAndSections) {
    Arr2<int> a{3, 4};
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 3; ++i) a(i, j) = 10 * i + j;
    // The first index runs fastest.
    EXPECT_EQ(a.data()[1], 21);
    EXPECT_EQ(a.data()[3], 12);

    Seq<int> col = a.seq1(1, 3, 2);  // (1..3, 2)
    EXPECT_EQ(col.n, 3);
    EXPECT_EQ(col.p[2 * col.stride], 32);
    // A row steps over whole columns: from a(2, 1) the fourth element is 3 * 3 = 9 places on,
    // which is a(2, 4) = 24.
    Seq<int> row = a.seq2(2, 1, 4);  // (2, 1..4)
    EXPECT_EQ(row.n, 4);
    EXPECT_EQ(row.stride, 3);
    EXPECT_EQ(row.p[3 * row.stride], 24);

    Arr3<int> c{2, 3, 4};
    c(2, 3, 4) = 7;
    EXPECT_EQ(c.data()[2 * 3 * 4 - 1], 7);
    c(1, 2, 3) = 5;
    EXPECT_EQ(c.data()[0 + 2 * (1 + 3 * 2)], 5);
}

TEST(Array, ARunAlongAnyIndexIsOneItemOfARead) {
    // (structure, year, month): the months of one structure and year.
    Arr3<float> m{4, 2, 14};
    ASSERT_TRUE(parsef("   1.5   2.5   3.5", "(3f6.0)", {m.seq3(4, 2, 1, 3)}).ok());
    EXPECT_EQ(m(4, 2, 1), 1.5f);
    EXPECT_EQ(m(4, 2, 3), 3.5f);
    EXPECT_EQ(m(3, 2, 2), 0.0f);
    EXPECT_EQ(m.seq3(1, 1, 1, 12).stride, 8);
    // The arguments follow the order of the indices, with first and last in place of the one that
    // runs: structure 1, years 1 to 2, month 14.
    ASSERT_TRUE(parsef("   7   8", "(2f4.0)", {m.seq2(1, 1, 2, 14)}).ok());
    EXPECT_EQ(m(1, 1, 14), 7.0f);
    EXPECT_EQ(m(1, 2, 14), 8.0f);
    const Arr3<float>& read = m;
    EXPECT_EQ(formatf("(4f4.0)", {read.seq1(1, 4, 2, 1)}), "  0.  0.  0.  2.");
    // A last index below the first gives an empty run, not a negative count.
    EXPECT_EQ(read.seq3(1, 1, 2, 1).n, 0);
}

TEST(Array, FourIndicesTheFirstFastest) {
    // (station, year, month, day): the 31 days of one station-month are
    // one item of a read, a whole station-year-month apart.
    Arr4<float> d{3, 2, 12, 31, -999.0f};
    ASSERT_TRUE(parsef("   1.5   2.5", "(2f6.0)", {d.seq4(2, 1, 7, 30, 31)}).ok());
    EXPECT_EQ(d(2, 1, 7, 30), 1.5f);
    EXPECT_EQ(d(2, 1, 7, 31), 2.5f);
    // Station 3 is the direct neighbour in memory of the station just read, so its untouched fill
    // value shows that the read kept to its stride.
    EXPECT_EQ(d(3, 1, 7, 31), -999.0f);
    EXPECT_EQ(d.seq4(1, 1, 1, 1, 31).stride, 3 * 2 * 12);
    EXPECT_EQ(&d(1, 1, 1, 2) - &d(1, 1, 1, 1), 3 * 2 * 12);
    EXPECT_EQ(&d(1, 2, 1, 1) - &d(1, 1, 1, 1), 3);
    const Arr4<float>& read = d;
    EXPECT_EQ(formatf("(2f6.1)", {read.seq4(2, 1, 7, 30, 31)}), "   1.5   2.5");
    EXPECT_EQ(read.seq4(1, 1, 1, 2, 1).n, 0);
#ifdef TAVI_CHECKED
    // Month 13 would still fall inside the storage, at offset 12 * 6 = 72, which is d(1, 1, 1, 2);
    // checking each index against its own bounds catches it.
    EXPECT_THROW(d(1, 1, 13, 1), std::out_of_range);
    EXPECT_THROW(d(1, 1, 1, 32), std::out_of_range);
    EXPECT_THROW(d.seq4(1, 1, 1, 1, 32), std::out_of_range);
#endif
}

#ifdef TAVI_CHECKED
TEST(Array, IndexOutsideItsBoundsIsCaught) {
    Arr1<int> a{3};
    Arr2<int> b{Dim{0, 2}, 5};
    Arr3<int> c{2, 2, 2};
    EXPECT_THROW(a(0), std::out_of_range);
    EXPECT_THROW(a(4), std::out_of_range);
    EXPECT_THROW(b(-1, 1), std::out_of_range);
    EXPECT_THROW(b(0, 6), std::out_of_range);
    EXPECT_THROW(c(1, 1, 3), std::out_of_range);
    EXPECT_THROW(a.seq(2, 4), std::out_of_range);
    EXPECT_THROW(c.seq3(1, 1, 1, 3), std::out_of_range);  // runs past the third extent
    // The run 1..2 fits here; it is the fixed first index, 3 of 2, that has to be caught.
    EXPECT_THROW(c.seq2(3, 1, 2, 1), std::out_of_range);
    EXPECT_NO_THROW(b(0, 5));
    try {
        a(4);
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "array index 1 is 4, outside 1..3");
    }
}
#endif

TEST(Array, LargeArraysCostNothingUntilWritten) {
    // A daily ring sized to its limits is tens of megabytes.
    Arr2<float> ring{7320, 1725};
    EXPECT_TRUE(ring.lazy());
    ring(7320, 1725) = 1.0f;
    // The corner is set to 1 beforehand, so reading 0 afterwards proves that the old contents are
    // gone.
    ring = Arr2<float>{7320, 1725};  // a reset hands the pages back
    EXPECT_EQ(ring(7320, 1725), 0.0f);
    Arr1<int> small{12};
    EXPECT_EQ(small(12), 0);
}

TEST(Array, MovesWithoutCopying) {
    Arr1<int> a{1000000};
    a(5) = 9;
    const int* p = a.data();
    Arr1<int> b = std::move(a);
    EXPECT_EQ(b.data(), p);
    EXPECT_EQ(b(5), 9);
}

}  // namespace
}  // namespace io
