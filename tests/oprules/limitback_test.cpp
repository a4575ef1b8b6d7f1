// The volume a rule gives back to the allowance of its limit rule.
#include "oprules/limitback.h"

#include <gtest/gtest.h>

#include "common/common.h"
#include "oprules/release_fixture.h"

namespace tav {
namespace {

class GiveBack : public ReleaseTest {};

TEST_F(GiveBack, TheAllowanceRisesByTheVolumeNeverAboveTheLimits) {
    // A limit rule of 120 af in January and 1,000 af in the year.  3 cfs
    // over January is 184.4655 af: 100 af left of the month is capped at
    // 120, 500 af left of the year becomes 684.4655.
    struct Case {
        float month, year, volume;  // left before, the volume given back (af)
        float monthAfter, yearAfter;
    };
    const Case cases[] = {
        {100, 500, 3 * fac, 120, 684.4655f},  // the month capped, the year not
        {120, 500, 3 * fac, 120, 684.4655f},  // already at the monthly limit: kept
        {100, 950, 30, 120, 980},             // 30 af: 100 -> 130 capped at 120
        {10, 900, 30, 40, 930},               // under both limits: plain sums
        {0, 990, 0, 0, 990},                  // nothing spilled: nothing changes
    };
    for (const Case& c : cases) {
        rebuild();
        const std::int32_t lim = b.rule("Limit.01", 27);
        for (std::int32_t m = 1; m <= 12; ++m) opr1.oprmax(lim, m) = 120;
        opr1.oprmax(lim, 13) = 1000;
        opr2.oprmaxM(lim) = c.month;
        opr2.oprmaxA(lim) = c.year;
        const LimitBack g = limitBack(lim, c.volume);
        EXPECT_FLOAT_EQ(g.before, c.month) << c.month << " " << c.volume;
        EXPECT_FLOAT_EQ(g.after, c.monthAfter) << c.month << " " << c.volume;
        EXPECT_FLOAT_EQ(opr2.oprmaxM(lim), c.monthAfter) << c.month << " " << c.volume;
        EXPECT_NEAR(opr2.oprmaxA(lim), c.yearAfter, 1e-3) << c.year << " " << c.volume;
    }
}

TEST_F(GiveBack, TheMonthsOwnLimitCapsTheMonth) {
    // In March the month's limit is March's, not January's.
    const std::int32_t lim = b.rule("Limit.01", 28);
    opr1.oprmax(lim, 1) = 500;
    opr1.oprmax(lim, 3) = 50;
    opr1.oprmax(lim, 13) = 1000;
    ind.mon = 3;
    opr2.oprmaxM(lim) = 40;
    opr2.oprmaxA(lim) = 100;
    limitBack(lim, 25);
    EXPECT_FLOAT_EQ(opr2.oprmaxM(lim), 50);
    EXPECT_FLOAT_EQ(opr2.oprmaxA(lim), 125);
}

TEST_F(GiveBack, NoLimitRuleGivesNothingBack) {
    const std::int32_t other = b.rule("Other.01", 27);
    opr1.oprmax(other, 1) = 120;
    opr1.oprmax(other, 13) = 1000;
    opr2.oprmaxM(other) = 100;
    opr2.oprmaxA(other) = 500;
    const LimitBack g = limitBack(0, 3 * fac);
    EXPECT_FLOAT_EQ(g.before, -1);
    EXPECT_FLOAT_EQ(g.after, -1);
    EXPECT_FLOAT_EQ(opr2.oprmaxM(other), 100);
    EXPECT_FLOAT_EQ(opr2.oprmaxA(other), 500);
}

}  // namespace
}  // namespace tav
