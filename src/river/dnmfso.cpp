#include "river/dnmfso.h"

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/messages.h"
#include "io/format.h"

namespace tav {

void dnmfso(const Arr1<float>& avail, std::int32_t iscd, std::int32_t ndns, std::int32_t& imcd) {
    imcd = iscd;
    if (ndns <= 0) return;
    // avail in the walk: from the run tables, where they cover the nodes.
    if (&avail == &sy2b.avail && sy2.leaston != 0 && leastBelow(iscd, ndns, imcd)) {
        if (checkingShortcuts()) {
            std::int32_t found = iscd;
            walkDown(iscd, ndns, [&](std::int32_t is) {
                if (avail(is) < avail(found)) found = is;
            });
            if (found != imcd) shortcutFault("dnmfso: the run tables and the chain disagree");
        }
        return;
    }
    std::int32_t found = iscd;
    const std::int32_t visited = walkDown(iscd, ndns, [&](std::int32_t is) {
        if (avail(is) < avail(found)) found = is;
    });
    imcd = found;
    if (visited < ndns) {
        // The chain met the outlet (node 0) at visit nd.
        const std::int32_t nd = visited + 1, iss = 0;
        io::writel(ind.nlog, {"  DnmFso; nd, ndns imcd, iss", nd, ndns, imcd, iss});
        stopSeeLog("DnmFso");
    }
}

void dnmfsoa(const Arr1<float>& avail, std::int32_t numsta, Arr1<std::int32_t>& imcd) {
    for (std::int32_t is = 1; is <= numsta; ++is) imcd(is) = 0;
    // From each node not yet done, go down to a node done (or past the
    // outlet), leaving in each node passed -(the node above it) - 1; then
    // climb back by those marks, settling each node from the one below it.
    for (std::int32_t is = 1; is <= numsta; ++is) {
        if (imcd(is) != 0) continue;
        std::int32_t above = 0, node = is;
        while (node != 0 && imcd(node) == 0) {
            imcd(node) = -above - 1;
            above = node;
            node = sy2.idncod(node);
        }
        std::int32_t below = node == 0 ? 0 : imcd(node);
        for (std::int32_t k = above; k != 0;) {
            const std::int32_t up = -imcd(k) - 1;
            imcd(k) = below == 0 || !(avail(below) < avail(k)) ? k : below;
            below = imcd(k);
            k = up;
        }
    }
}

void dnmfsow(const Arr1<float>& avail, std::int32_t numsta, std::int32_t& imcd) {
    // avail in the walk: the same question on the same avail (no write
    // marked since), the same answer.
    const bool walk = &avail == &sy2b.avail && sy2.leaston != 0;
    const bool kept = walk && sy2.iwmemp == sy2b.navchg && sy2.iwmemn == numsta && sy2.iwmem >= 1;
    if (kept && !checkingShortcuts()) {
        imcd = sy2.iwmem;
        return;
    }
    imcd = 1;
    for (std::int32_t i = 1; i <= numsta; ++i)
        if (avail(i) < avail(imcd)) imcd = i;
    if (kept && imcd != sy2.iwmem) shortcutFault("dnmfsow: the last answer no longer holds");
    if (walk) {
        sy2.iwmem = imcd;
        sy2.iwmemn = numsta;
        sy2.iwmemp = sy2b.navchg;
    }
}

}  // namespace tav
