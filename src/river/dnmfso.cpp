#include "river/dnmfso.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/messages.h"
#include "io/format.h"

namespace tav {

namespace {

// The place (1-based) a scan of q[0..n-1] keeping a strictly smaller value
// ends on: the first place of the least value, NaN values passed over
// unless q[0] is one (then 1).  In two passes without the scan's chain of
// dependent compares: the least value, four lanes at a time, then its
// first place.
std::int32_t firstLeast(const float* q, std::int32_t n) {
    if (!(q[0] == q[0])) return 1;
    std::int32_t i = 0;
    float least = q[0];
#if defined(__SSE2__)
    if (n >= 16) {
        // min_ps(x, m) is x < m ? x : m lane by lane, so a NaN x leaves m.
        __m128 m0 = _mm_set1_ps(least), m1 = m0, m2 = m0, m3 = m0;
        for (; i + 16 <= n; i += 16) {
            m0 = _mm_min_ps(_mm_loadu_ps(q + i), m0);
            m1 = _mm_min_ps(_mm_loadu_ps(q + i + 4), m1);
            m2 = _mm_min_ps(_mm_loadu_ps(q + i + 8), m2);
            m3 = _mm_min_ps(_mm_loadu_ps(q + i + 12), m3);
        }
        alignas(16) float lanes[16];
        _mm_store_ps(lanes, m0);
        _mm_store_ps(lanes + 4, m1);
        _mm_store_ps(lanes + 8, m2);
        _mm_store_ps(lanes + 12, m3);
        for (const float x : lanes) least = x < least ? x : least;
    }
#endif
    for (; i < n; ++i) least = q[i] < least ? q[i] : least;
    // least is q[0] or a smaller value of q, so some place holds it.
    std::int32_t k = 0;
    while (!(q[k] == least)) ++k;
    return k + 1;
}

}  // namespace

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
    if (numsta >= 1) imcd = firstLeast(stretch(avail, 1, numsta).data(), numsta);
    if (checkingShortcuts()) {
        std::int32_t scan = 1;
        for (std::int32_t i = 1; i <= numsta; ++i)
            if (avail(i) < avail(scan)) scan = i;
        if (scan != imcd) shortcutFault("dnmfsow: the vector search and the scan disagree");
    }
    if (kept && imcd != sy2.iwmem) shortcutFault("dnmfsow: the last answer no longer holds");
    if (walk) {
        sy2.iwmem = imcd;
        sy2.iwmemn = numsta;
        sy2.iwmemp = sy2b.navchg;
    }
}

}  // namespace tav
