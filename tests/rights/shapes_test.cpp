// The calling shape the priority walk uses for every right handler, and
// the power right, which takes its turn and moves nothing.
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

static_assert(std::is_same_v<decltype(&ifrrig), Handler>);
static_assert(std::is_same_v<decltype(&ifrrig2), Handler>);
static_assert(std::is_same_v<decltype(&resrg1), Handler>);
static_assert(std::is_same_v<decltype(&divrig), Handler>);
static_assert(std::is_same_v<decltype(&powrig), Handler>);
static_assert(std::is_same_v<decltype(&welrig2), Handler>);

class Powrig : public RightsTest {};

TEST_F(Powrig, APowerRightMovesNoWater) {
    b.network({{"U", "L"}, {"L", ""}});
    b.inflow("U", 100).settle();
    const Basin::Flows before = b.flows();
    const HandlerArgs a = callHandler(&powrig, 1, 1);
    EXPECT_EQ(b.flows(), before);
    EXPECT_EQ(a.divact, 0);
    EXPECT_EQ(a.ishort, 0);
}

}  // namespace
}  // namespace tav
