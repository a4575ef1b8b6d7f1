/*
 * Credits a returned volume to both allowances of a limit rule, capping each separately; before
 * and after report the monthly one alone.
 */
#include "oprules/limitback.h"

#include <algorithm>

#include "common/common.h"

namespace tav {

LimitBack limitBack(std::int32_t lim, float volume) {
    LimitBack b;
    if (lim <= 0) return b;
    b.before = opr2.oprmaxM(lim);
    opr2.oprmaxM(lim) = std::min(opr2.oprmaxM(lim) + volume, opr1.oprmax(lim, ind.mon));
    opr2.oprmaxA(lim) = std::min(opr2.oprmaxA(lim) + volume, opr1.oprmax(lim, 13));
    b.after = opr2.oprmaxM(lim);
    return b;
}

}  // namespace tav
