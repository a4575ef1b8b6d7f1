/*
 * Checks that the routines guarding against negative available flow stop the run, or hold back, at
 * the right moment and name the right node and calling routine. The tests put flows straight into
 * sy2b.avail and run the check through stopCode, which gives -1 when nothing stopped.
 */
#include "river/chekava.h"

#include <string>

#include <gtest/gtest.h>

#include "river/river_fixture.h"

namespace tav {
namespace {

using Chekava = RiverTest;

TEST_F(Chekava, StopsOnlyPastTheTolerance) {
    sy2b.avail(C) = -0.0009f;
    EXPECT_EQ(stopCode([] { chekava(24, 5, sy2b.avail); }), -1);
    EXPECT_EQ(log(), "");

    // C stays at -0.0009 from above, so a report on node 4 shows that a flow within the tolerance
    // is passed over. The volume is -0.0011 * 61.4885 = -0.068 af.
    sy2b.avail(D) = -0.0011f;
    EXPECT_EQ(stopCode([] { chekava(24, 5, sy2b.avail); }), 1);
    EXPECT_EQ(log(),
              "\n"
              "    ChekAva; Checking Avail going into or out of routine Divrig  \n"
              "             Negative avail at node     4. Avail =     -0.001 cfs    -0.068 af\n"
              "    Stopped in ChekAva\n");
    EXPECT_EQ(console.screen(), "    Stopped in ChekAva\n    See the *.log file\nStop 1\n");
}

// The first node past the tolerance is reported, not the lowest: B at -2 comes before C at -5. A
// caller number without a name still stops, with the name left blank.
TEST_F(Chekava, NamesTheFirstNodeAndTheCaller) {
    sy2b.avail(B) = -2;
    sy2b.avail(C) = -5;
    EXPECT_EQ(stopCode([] { chekava(17, 5, sy2b.avail); }), 1);
    EXPECT_TRUE(logHas("routine DivresP2\n")) << log();
    EXPECT_TRUE(logHas("node     2. Avail =     -2.000 cfs  -122.977 af")) << log();
    fresh();
    EXPECT_EQ(stopCode([] { chekava(25, 5, sy2b.avail); }), 1);
    EXPECT_TRUE(logHas("routine         \n")) << log();
}

TEST_F(Chekava, TheEntryCheckIsSkippedOnceRightAfterTheWalksRoundingAndOtherwiseStops) {
    sy2b.avail(C) = -0.002f;
    // The flag excuses one call and is cleared by it, so the same flow stops the second call.
    sy2b.iround = 1;
    EXPECT_EQ(stopCode([] { chekavaEntry(24, 5, sy2b.avail); }), -1);
    EXPECT_EQ(sy2b.iround, 0);
    EXPECT_EQ(log(), "");
    // Called again (or by anyone but the walk): the full check.
    EXPECT_EQ(stopCode([] { chekavaEntry(24, 5, sy2b.avail); }), 1);
    EXPECT_TRUE(logHas("routine Divrig  \n")) << log();
    EXPECT_TRUE(logHas("Negative avail at node     3. Avail =     -0.002 cfs")) << log();
}

TEST_F(Chekava, SecondFormReturnsTheLeastAndStopsOnlyWhenAsked) {
    sy2b.avail(B) = -2;
    sy2b.avail(C) = -5;
    sy2b.avail(T) = -5;
    std::int32_t imcd = 0;
    float avmin = 0;
    // With the third argument 0 the least flow is only handed back. C and T tie at -5, and C is
    // the one named.
    EXPECT_EQ(stopCode([&] { chekav2(22, 5, 0, 61.4885f, sy2b.avail, imcd, avmin); }), -1);
    EXPECT_EQ(imcd, C);
    EXPECT_FLOAT_EQ(avmin, -5);

    // The fourth argument turns the flow into a volume: -5 * 10 = -50 af.
    EXPECT_EQ(stopCode([&] { chekav2(22, 5, 1, 10, sy2b.avail, imcd, avmin); }), 1);
    EXPECT_TRUE(logHas("    ChekAva2; Checking Avail going into or out of routine RelDep  \n")) << log();
    EXPECT_TRUE(logHas("node     3. Avail =     -5.000 cfs   -50.000 af\n")) << log();
    EXPECT_EQ(console.screen(), "    Stopped in ChekAv2\n    See the *.log file\nStop 1\n");

    // The search begins at 99999 and takes only lower flows, so neither equal flows nor an empty
    // node range names a node, and imcd returns to 0.
    for (std::int32_t is = 1; is <= 5; ++is) sy2b.avail(is) = 99999;
    chekav2(1, 5, 1, 10, sy2b.avail, imcd, avmin);
    EXPECT_EQ(imcd, 0);
    chekav2(1, 0, 1, 10, sy2b.avail, imcd, avmin);
    EXPECT_EQ(imcd, 0);
    EXPECT_FLOAT_EQ(avmin, 99999);
}

}  // namespace
}  // namespace tav
