#include "river/dnmfso.h"

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/messages.h"
#include "io/format.h"

namespace tav {

void dnmfso(const Arr1<float>& avail, std::int32_t iscd, std::int32_t ndns, std::int32_t& imcd) {
    imcd = iscd;
    if (ndns <= 0) return;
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

void dnmfsow(const Arr1<float>& avail, std::int32_t numsta, std::int32_t& imcd) {
    imcd = 1;
    for (std::int32_t i = 1; i <= numsta; ++i)
        if (avail(i) < avail(imcd)) imcd = i;
}

}  // namespace tav
