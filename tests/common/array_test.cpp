#include "common/array.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace tav {
namespace {

// A 3 x 5 table whose element (i, j) is 10 j + i.
Arr2<float> numbered() {
    Arr2<float> a{3, 5};
    for (int j = 1; j <= 5; ++j)
        for (int i = 1; i <= 3; ++i) a(i, j) = float(10 * j + i);
    return a;
}

TEST(Columns, AreTheFirstColumnsWholeAndInOrder) {
    Arr2<float> a = numbered();
    const std::span<float> c = columns(a, 2);
    EXPECT_EQ(std::vector<float>(c.begin(), c.end()), (std::vector<float>{11, 12, 13, 21, 22, 23}));
    EXPECT_TRUE(columns(a, 0).empty());
    EXPECT_EQ(columns(a, 5).size(), 15u);
    // A write through the run lands in the table, and nothing past it moves.
    for (float& x : columns(a, 2)) x = 0;
    EXPECT_EQ(a(3, 2), 0.0f);
    EXPECT_EQ(a(1, 3), 31.0f);
    const Arr2<float>& r = a;
    EXPECT_EQ(columns(r, 3).back(), 33.0f);
}

#ifdef TAVI_CHECKED
TEST(Columns, MoreColumnsThanTheTableHasIsAFault) {
    Arr2<float> a = numbered();
    EXPECT_THROW(columns(a, 6), std::out_of_range);
}
#endif

TEST(Stretch, IsTheElementsFromFirstOnAndEndsInsideTheTable) {
    Arr1<int> a{6};
    for (int i = 1; i <= 6; ++i) a(i) = i;
    const std::span<int> s = stretch(a, 3, 3);
    EXPECT_EQ(std::vector<int>(s.begin(), s.end()), (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(stretch(a, 7, 0).empty());  // an empty stretch checks nothing
    for (int& x : stretch(a, 2, 2)) x = 0;
    EXPECT_EQ(a(1), 1);
    EXPECT_EQ(a(3), 0);
    EXPECT_EQ(a(4), 4);
}

#ifdef TAVI_CHECKED
TEST(Stretch, AnEndOutsideTheTableIsAFault) {
    Arr1<int> a{6};
    EXPECT_THROW(stretch(a, 5, 3), std::out_of_range);  // past the last
    EXPECT_THROW(stretch(a, 0, 2), std::out_of_range);  // before the first
}
#endif

}  // namespace
}  // namespace tav
