/*
 * Subtracts an amount from the flow at one node and at the nodes downstream of it, takout on three
 * flow arrays together and takou2 on a single one. Both report a change of the shared sy2b.avail
 * through availChanged, change the node itself, then walk the rest of the chain in contiguous
 * stretches.
 */
#include "river/takout.h"

#include <cstddef>
#include <span>

#include "common/common.h"
#include "frame/downstream.h"

namespace tav {

void takout(Arr1<float>& avail, Arr1<float>& river, Arr1<float>& avinp, Arr1<float>& qtribu, float divact,
            std::int32_t ndns, std::int32_t iscd, std::int32_t iwhy) {
    // The array is recognised by its address, so a work copy passed as avail is not reported.
    if (&avail == &sy2b.avail) availChanged(iscd, ndns);
    avail(iscd) -= divact;
    river(iscd) -= divact;
    const std::int32_t below = sy2.idncod(iscd);
    // With ndns 4 the walk below covers 3 nodes, since iscd is already done.
    if (below == 0 || ndns <= 1) return;
    // By stretches of nodes that follow one another: each node's three
    // flows as before, in the same order.
    walkSpansChecked("Takout", below, ndns - 1, [&](std::int32_t first, std::int32_t count) {
        const std::span<float> a = stretch(avail, first, count), r = stretch(river, first, count),
                               v = stretch(avinp, first, count);
        for (std::size_t k = 0; k < a.size(); ++k) {
            a[k] -= divact;
            r[k] -= divact;
            v[k] -= divact;
        }
    });
    if (iwhy != 2) qtribu(iscd) -= divact;
}

void takou2(Arr1<float>& flow, float amount, std::int32_t ndns, std::int32_t iscd) {
    if (&flow == &sy2b.avail) availChanged(iscd, ndns);
    flow(iscd) -= amount;
    const std::int32_t below = sy2.idncod(iscd);
    if (below == 0 || ndns <= 1) return;
    walkSpansChecked("Takou2", below, ndns - 1, [&](std::int32_t first, std::int32_t count) {
        for (float& f : stretch(flow, first, count)) f -= amount;
    });
}

}  // namespace tav
