// The calling shapes the priority walk uses for the right handlers, and
// the power right, which takes its turn and moves nothing.
#include <cstdint>
#include <type_traits>

#include <gtest/gtest.h>

#include "rights/divrig.h"
#include "rights/ifrrig.h"
#include "rights/powrig.h"
#include "rights/resrg1.h"
#include "rights/rights_fixture.h"
#include "rights/welrig2.h"

namespace tav {
namespace {

using I = std::int32_t;
static_assert(std::is_same_v<decltype(&ifrrig), void (*)(I, I, I&)>);
static_assert(std::is_same_v<decltype(&ifrrig2), void (*)(I, I, I&)>);
static_assert(std::is_same_v<decltype(&resrg1), void (*)(I, I, I&)>);
static_assert(std::is_same_v<decltype(&divrig), void (*)(I, I, I&, float&, I&)>);
static_assert(std::is_same_v<decltype(&powrig), void (*)(I, I)>);
static_assert(std::is_same_v<decltype(&welrig2), void (*)(I, I, I, float&, float&, I&)>);

class Powrig : public RightsTest {};

TEST_F(Powrig, APowerRightMovesNoWater) {
    b.network({{"U", "L"}, {"L", ""}});
    b.inflow("U", 100).settle();
    const Basin::Flows before = b.flows();
    powrig(1, 1);
    EXPECT_EQ(b.flows(), before);
}

}  // namespace
}  // namespace tav
