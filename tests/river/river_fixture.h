// The river tests: a fresh model with the log open, and a small basin.
//
//   A -> B -> C -> D (outlet)
//             ^
//   T --------'      (a tributary joining at C)
//
// Inflows 100 at A, 5 at B, 20 at T: river A 100, B 105, C 125, D 125, T 20.
#pragma once

#include <cstdint>
#include <vector>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "river/basin.h"

namespace tav {

class RiverTest : public FrameTest {
protected:
    RiverTest() { build(); }
    // A fresh model holding the basin alone, for the next case of a table.
    void rebuild() {
        resetModel();
        b = Basin();
        build();
    }
    Basin b;
    static constexpr std::int32_t A = 1, B = 2, C = 3, D = 4, T = 5;

    void build() {
        b.network({{"A", "B"}, {"B", "C"}, {"C", "D"}, {"D", ""}, {"T", "C"}});
        b.inflow("A", 100).inflow("B", 5).inflow("T", 20).settle();
    }
    // The change of each node's value (nodes 1..5) from `before` to now.
    static std::vector<float> change(const std::vector<float>& before, const std::vector<float>& now) {
        std::vector<float> d;
        for (std::size_t k = 0; k < now.size(); ++k) d.push_back(now[k] - before[k]);
        return d;
    }
};

// Element-wise comparison of two value lists within a tolerance.
inline ::testing::AssertionResult near(const std::vector<float>& got, const std::vector<float>& want,
                                       float tol = 1e-4f) {
    if (got.size() != want.size()) return ::testing::AssertionFailure() << "sizes differ";
    for (std::size_t k = 0; k < got.size(); ++k)
        if (!(std::abs(got[k] - want[k]) <= tol))
            return ::testing::AssertionFailure() << "element " << k + 1 << ": " << got[k] << " != " << want[k];
    return ::testing::AssertionSuccess();
}

}  // namespace tav
