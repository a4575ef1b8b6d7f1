#include "rights/getcall.h"

#include "common/common.h"
#include "river/dnmfso.h"
#include "rights/handler.h"

namespace tav {

void getcall(std::int32_t iscd, std::int32_t& imcd) {
    const std::int32_t recorded = imcd;
    std::int32_t least = iscd;
    dnmfso(sy2b.avail, iscd, sy2.ndnnod(iscd), least);
    if (sy2b.avail(least) > small)
        imcd = 0;
    else
        imcd = recorded > 0 ? recorded : least;
}

}  // namespace tav
