#include "river/takout.h"

#include "common/common.h"
#include "frame/downstream.h"

namespace tav {

void takout(Arr1<float>& avail, Arr1<float>& river, Arr1<float>& avinp, Arr1<float>& qtribu, float divact,
            std::int32_t ndns, std::int32_t iscd, std::int32_t iwhy) {
    if (&avail == &sy2b.avail) availChanged(iscd, ndns);
    avail(iscd) -= divact;
    river(iscd) -= divact;
    const std::int32_t below = sy2.idncod(iscd);
    if (below == 0 || ndns <= 1) return;
    walkDownChecked("Takout", below, ndns - 1, [&](std::int32_t is) {
        avail(is) -= divact;
        river(is) -= divact;
        avinp(is) -= divact;
    });
    if (iwhy != 2) qtribu(iscd) -= divact;
}

void takou2(Arr1<float>& flow, float amount, std::int32_t ndns, std::int32_t iscd) {
    if (&flow == &sy2b.avail) availChanged(iscd, ndns);
    flow(iscd) -= amount;
    const std::int32_t below = sy2.idncod(iscd);
    if (below == 0 || ndns <= 1) return;
    walkDownChecked("Takou2", below, ndns - 1, [&](std::int32_t is) { flow(is) -= amount; });
}

}  // namespace tav
