/*
 * Checks the one-based, bounds-checked table Tab, first by itself and then as the storage of the
 * global data blocks. Small local tables show the memory layout, the starting values and the runs
 * handed to formatted reads. The last two tests turn to the shared cu:: blocks: the sizes of their
 * tables, and their return to blank, false or zero by resetData.
 */
#include "cumodel/table.h"

#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "cumodel/cudata.h"
#include "io/format.h"

namespace {

TEST(Table, OneBasedFirstIndexFastestAndChecked) {
    cu::Tab<std::int32_t, 3, 4> t;
    EXPECT_EQ(t(3, 4), 0);
    t(2, 3) = 7;
    // Neighbours in the first index are adjacent in memory; a step in the second passes over a
    // whole column of 3.
    EXPECT_EQ(&t(2, 1) - &t(1, 1), 1);
    EXPECT_EQ(&t(1, 2) - &t(1, 1), 3);
    EXPECT_EQ(t(2, 3), 7);
    EXPECT_THROW(t(0, 1), std::out_of_range);
    EXPECT_THROW(t(4, 1), std::out_of_range);
    EXPECT_THROW(t(1, 5), std::out_of_range);
    try {
        t(1, 0);
    } catch (const std::out_of_range& e) {
        // The message gives the position of the bad index, its value and its range.
        EXPECT_STREQ(e.what(), "table index 2 is 0, outside 1..4");
    }
}

TEST(Table, TextsStartBlankAndFillsAreKept) {
    cu::Tab<io::Text<12>, 5> ids;
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(ids(k).view(), std::string(12, ' '));
    cu::Tab<float, 2, 3> one(1.0f);
    EXPECT_EQ(one(2, 3), 1.0f);
}

TEST(Table, ARunAlongAnIndexIsOneItemOfARead) {
    cu::Tab<float, 4, 2, 14> m;
    // Three items along the third index, starting at (4, 2, 1): the fields of six columns land in
    // (4, 2, 1), (4, 2, 2) and (4, 2, 3).
    ASSERT_TRUE(io::parsef("   1.5   2.5   3.5", "(3f6.0)", {m.run<3>(3, 4, 2, 1)}).ok());
    EXPECT_EQ(m(4, 2, 1), 1.5f);
    EXPECT_EQ(m(4, 2, 3), 3.5f);
    EXPECT_EQ(m(3, 2, 2), 0.0f);
    const io::Seq<float> s = m.run<3>(12, 1, 1, 1);
    EXPECT_EQ(s.n, 12);
    // One step of the third index passes over 4 x 2 = 8 elements.
    EXPECT_EQ(s.stride, 8);
    // Twelve items from slot 4 would end at 4 + 11 = 15.
    EXPECT_THROW(m.run<3>(12, 1, 1, 4), std::out_of_range);  // runs past slot 14
    EXPECT_THROW(m.run<1>(2, 4, 1, 1), std::out_of_range);
    // A run of no items is allowed and does not throw.
    EXPECT_EQ(m.run<2>(0, 1, 1, 1).n, 0);
}

TEST(Table, TheLimitsOfTheData) {
    EXPECT_EQ(cu::acre.parea.extent, (std::array<int, 3>{800, 50, 100}));
    EXPECT_EQ(cu::strs.twt.extent, (std::array<int, 2>{800, 300}));
    EXPECT_EQ(cu::cures.etpot.extent, (std::array<int, 3>{800, 100, 14}));
    EXPECT_EQ(cu::cures.gwpump.extent, (std::array<int, 3>{800, 100, 12}));
    EXPECT_EQ(cu::acre.carea.extent, (std::array<int, 2>{100, 70}));
    EXPECT_EQ(cu::clim.wstht.extent[0], 70);
    EXPECT_EQ(cu::opts.subcrp.extent[0], 5);
}

TEST(Data, OneCallResetsEveryBlock) {
    std::set<std::string> names;
    for (int k = 1; k <= cu::blocks(); ++k) names.insert(cu::blockName(k));
    // As a set, the names may come in any order, but a block added or dropped must be matched
    // here.
    EXPECT_EQ(names, (std::set<std::string>{"acre", "clim", "consts", "crops", "cures", "files", "frost", "opts",
                                            "runid", "season", "strs", "wrdat"}));

    // Each of the twelve blocks gets at least one value that differs from its reset state. Some
    // sit at high indices, such as the last slot of parea, to catch a reset that stops short.
    cu::files.basnam = "scen";
    cu::files.fnccu = "scen.ccu";
    cu::files.ldrain = true;
    cu::runid.lwarn = true;
    cu::runid.title(3) = "a title";
    cu::consts.mdays(2) = 29;
    cu::opts.nyr1 = 1990;
    cu::opts.iprtst(800) = 3;
    cu::clim.nwsta = 2;
    cu::strs.poro(800, 300) = 1.1f;
    cu::crops.cpname(70) = "ALFALFA";
    cu::acre.parea(800, 50, 100) = 12.5f;
    cu::frost.fdfal2(1, 1) = 280;
    cu::cures.iwrcu(800, 100, 14) = 99;
    cu::season.jend(50, 100) = 300;
    cu::wrdat.ndddst = 4;
    cu::resetData();
    EXPECT_TRUE(cu::files.basnam.blank());
    EXPECT_TRUE(cu::files.fnccu.blank());
    EXPECT_FALSE(cu::files.ldrain);
    EXPECT_FALSE(cu::runid.lwarn);
    EXPECT_TRUE(cu::runid.title(3).blank());
    // The reset leaves zeros even in the lengths of the months, not usable defaults.
    EXPECT_EQ(cu::consts.mdays(2), 0);
    EXPECT_EQ(cu::opts.nyr1, 0);
    EXPECT_EQ(cu::opts.iprtst(800), 0);
    EXPECT_EQ(cu::clim.nwsta, 0);
    EXPECT_EQ(cu::strs.poro(800, 300), 0.0f);
    EXPECT_TRUE(cu::crops.cpname(70).blank());
    EXPECT_EQ(cu::acre.parea(800, 50, 100), 0.0f);
    EXPECT_EQ(cu::frost.fdfal2(1, 1), 0.0f);
    EXPECT_EQ(cu::cures.iwrcu(800, 100, 14), 0.0f);
    EXPECT_EQ(cu::season.jend(50, 100), 0);
    EXPECT_EQ(cu::wrdat.ndddst, 0);
}

}  // namespace
