/*
 * Checks that the common blocks can be found by name and that resetModel() puts changed members
 * back to their initial values, be they zero, blank or a set default.
 */
#include "common/block.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "common/common.h"

namespace tav {
namespace {

TEST(Blocks, EveryBlockIsRegistered) {
    std::set<std::string> names;
    // Block numbers start at 1 and include blockCount() itself.
    for (int k = 1; k <= blockCount(); ++k) names.insert(blockName(k));
    for (const char* b : {"ind", "charx", "names", "sy1", "daycom", "parmcom"})
        EXPECT_TRUE(names.count(b)) << b;
}

TEST(Blocks, ResetReturnsEveryBlockToItsInitialState) {
    ind.ioptio = 4;
    ind.nlog = 12;
    charx.filbas = "basin";
    charx.xmonam(14) = "AVE ";
    names.cyr1 = "  WYR";
    sy1.mthday(2) = 28;
    daycom.imstr = 10;
    parmcom.prmdiv(1) = "Total_Demand";
    // Elements at the maxres, maxrun and maxdiv index show up a reset that clears only the front
    // of a table.
    rs1.reseomm(12, maxres) = 900.0f;
    daycom.virind(32, maxrun) = 5.0f;
    daycom.ndlymxd = 20;
    daycomc.idsdiv(maxdiv) = "D1";

    resetModel();

    EXPECT_EQ(ind.ioptio, 0);
    // These defaults are not zero, so clearing the block's memory alone would not pass.
    EXPECT_EQ(ind.nlog, 99);
    EXPECT_EQ(ind.nchk, 98);
    EXPECT_FLOAT_EQ(ind.ver, 11.622f);
    EXPECT_EQ(charx.filbas, "tavile");
    EXPECT_EQ(charx.vdate, "2007/07/26");
    EXPECT_TRUE(charx.xmonam(14).blank());
    EXPECT_TRUE(names.cyr1.blank());
    EXPECT_EQ(sy1.mthday(2), 0);
    EXPECT_EQ(daycom.imstr, 0);
    EXPECT_TRUE(parmcom.prmdiv(1).blank());
    EXPECT_EQ(rs1.reseomm(12, maxres), 0.0f);
    EXPECT_EQ(daycom.virind(32, maxrun), 0.0f);
    EXPECT_EQ(daycom.ndlymxd, 0);
    EXPECT_TRUE(daycomc.idsdiv(maxdiv).blank());
}

}  // namespace
}  // namespace tav
