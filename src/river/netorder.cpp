/*
 * Sorts the nodes by falling ndnnod, then sums a term downstream in that order, so one pass is
 * enough.
 */
#include "river/netorder.h"

#include <algorithm>
#include <numeric>

namespace tav {

void networkOrder() {
    const std::int32_t n = ind.numsta;
    std::iota(vir3.iorder.data(), vir3.iorder.data() + n, 1);
    std::stable_sort(vir3.iorder.data(), vir3.iorder.data() + n,
                     [](std::int32_t a, std::int32_t b) { return sy2.ndnnod(a) > sy2.ndnnod(b); });
    vir3.norder = n;
}

void cumulate(const Arr1<float>& own) {
    if (vir3.norder == 0) networkOrder();
    Arr1<float>& t = vir3.qcum;
    for (std::int32_t is = 1; is <= ind.numsta; ++is) t(is) = own(is);
    for (std::int32_t p = 1; p <= vir3.norder; ++p) {
        // Every node above k has already added its sum: own values 5, 2, 1 down a chain give 5, 7,
        // 8.
        const std::int32_t k = vir3.iorder(p);
        const std::int32_t down = sy2.idncod(k);
        if (down > 0) t(down) += t(k);
    }
}

}  // namespace tav
