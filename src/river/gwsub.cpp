#include "river/gwsub.h"

#include <algorithm>
#include <cstdint>

#include "common/common.h"
#include "frame/downstream.h"

namespace tav {

namespace {

constexpr float tolerance = 0.01f;  // cfs: a smaller deficit is left alone

// Water x (cfs) moved between the river and the ground water at node i,
// into the river (toRiver 1) or out of it (-1): the flow at i and below
// changes by it, and the ground-water deficits of the lower nodes shrink
// by it either way.
void exchange(std::int32_t i, float x, float toRiver) {
    const float dq = toRiver * x;
    sy2.qtribu(i) += dq;
    sy2b.river(i) += dq;
    const std::int32_t below = sy2.idncod(i);
    if (below == 0) return;
    walkToOutletChecked("Gwsub", below, [x, dq](std::int32_t n) {
        sy2b.river(n) += dq;
        sy2b.avinp(n) += dq;
        wel.gwstor(n) = std::min(wel.gwstor(n) + x, 0.0f);
    });
}

}  // namespace

void gwsub() {
    for (std::int32_t i = 1; i <= ind.numsta; ++i) {
        wel.gwstor(i) = wel.gwstor(i) - wel.gw2riv(i) + wel.gw2gw(i);
        wel.gw2riv(i) = 0;
        wel.gw2gw(i) = 0;

        // A deficit of ground water draws on the river.
        if (wel.gwstor(i) < -tolerance) {
            float x = 0;
            if (wel.iwell == 1) {
                x = -wel.gwstor(i);
                wel.gw2gw(i) = x;
                wel.gwstor(i) = 0;
            } else if (wel.iwell >= 2) {
                x = std::min(-wel.gwstor(i), wel.gwmaxr(i));
                wel.gw2gw(i) = x;
                wel.gwstor(i) += x;
            }
            exchange(i, x, -1);
        }

        // A river drawn below zero is fed from ground water.
        if (sy2b.river(i) < -tolerance) {
            const float y = -sy2b.river(i);
            wel.gw2riv(i) = y;
            wel.gwstor(i) -= y;
            exchange(i, y, 1);
        }

        sy2b.avail(i) = sy2b.river(i);
        if (sy2.qtribu(i) <= tolerance) sy2.qtribu(i) = 0;
    }
}

}  // namespace tav
