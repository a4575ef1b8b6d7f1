// The annual total of the yearly files, and their record as the
// simulation reads it.
#include "baseflow/virout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "input/mdaread.h"
#include "io/format.h"
#include "io/series.h"

namespace tav {
namespace {

using AnnualTotal = FrameTest;

TEST_F(AnnualTotal, TheSumOfTheMonthsUnlessOneHasNoData) {
    struct Case {
        const char* name;
        std::vector<float> months;
        float total;
    } cases[] = {
        {"10 to 120", {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}, 780},
        // A negative gain first: the running total below 0 is no mark.
        {"a negative first month", {-100, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}, 450},
        {"a month without data", {10, 20, -999, 40, 50, 60, 70, 80, 90, 100, 110, 120}, -999},
        // The mark as the conversion to acre-feet leaves it, within 0.1.
        {"the mark converted", {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, -999.05f}, -999},
        {"a negative month next to the mark", {-998.8f, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}, -228.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::int32_t m = 1; m <= 12; ++m) vir2.qyear(m, 7) = c.months[std::size_t(m - 1)];
        EXPECT_NEAR(annualTotal(vir2.qyear, 7), c.total, 1e-3f);
    }
}

TEST(BaseflowRecord, TheSimulationReadsTheYearsRecordAsAMonthlySeries) {
    std::vector<float> v = {1, 2.4f, 3.6f, 0, -999, 9999999, 7, 8, 9, 10, 11, 12};
    const std::string rec =
        io::formatf(io::tsBaseflowYear, {std::int32_t(1990), io::Text<12>("N4"), io::seq(v.data(), 12), 9999999.0f});
    EXPECT_EQ(rec.size(), 121u);
    EXPECT_EQ(rec.substr(0, 33), "1990 N4                1.      2.");
    std::int32_t year = 0;
    io::Text<12> id;
    std::vector<float> x(12);
    ASSERT_TRUE(io::parsef(rec, io::tsMonthly, {year, id, io::seq(x.data(), 12)}).ok());
    EXPECT_EQ(year, 1990);
    EXPECT_EQ(id, "N4");
    EXPECT_EQ(x, std::vector<float>({1, 2, 4, 0, -999, 9999999, 7, 8, 9, 10, 11, 12}));
}

}  // namespace
}  // namespace tav
