#include "input/outrch.h"

#include <string>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

TEST_F(FrameTest, EachStructureGetsTheReachOfItsFirstTwoCharacters) {
    ASSERT_TRUE(io::open(22, "run.xrh", io::Open::replace));
    struct Case {
        const char* id;
        const char* reach;
    } cases[] = {
        {"09152001", "Reach_09"},  // a water district
        {"5 NORTH", "Reach_5 "},   // a digit and a blank read as 5: kept as they stand
        {"  LEAD", "Reach_  "},    // two blanks read as 0
        {"-1X", "Reach_-1"},       // a sign
        {"AB0001", "Reach_99"},    // not a number
        {"1A", "Reach_99"},
    };
    const int n = int(std::size(cases));
    Arr1<io::Text<12>> ids(n), reach(n);
    Arr1<io::Text<24>> nams(n);
    for (int i = 1; i <= n; ++i) {
        ids(i) = cases[i - 1].id;
        nams(i) = "Structure " + std::to_string(i);
    }
    outrch(ind.nlog, n, ids, nams, "Div ", reach);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(reach(i), cases[i - 1].reach) << cases[i - 1].id;

    io::close(22);
    const std::string xrh = testkit::readFile("run.xrh");
    EXPECT_TRUE(xrh.starts_with("#\n# ID           Name                       Type   Reach ID\n"
                                "#------------exb------------------------exb----exb-----------e\n"
                                "\"09152001    \" \"Structure 1             \" \"Div \" \"Reach_09    \"\n"))
        << xrh;
    EXPECT_EQ(testkit::lines(xrh).size(), 3u + n);
    // The IDs that are not a number are named in the log, and every record
    // is copied there.
    EXPECT_TRUE(logHas(" OutRch; 0 AB0001      \n")) << log();
    EXPECT_TRUE(logHas("\"1A          \" \"Structure 6             \" \"Div \" \"Reach_99    \"\n"));
}

}  // namespace
}  // namespace tav
