/*
 * Finds the node that limits a right by searching down the river, or from a least node the caller
 * already has, with a checking mode that compares both.
 */
#include "rights/getcall.h"

#include <string>

#include "common/common.h"
#include "frame/downstream.h"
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

void getcallFrom(std::int32_t iscd, std::int32_t least, std::int32_t& imcd) {
    const std::int32_t recorded = imcd;
    // A least of -1 tells that the river limits but not where, so without a recorded location only
    // the search can name the node.
    if (least == 0 || (least < 0 && recorded <= 0)) {
        getcall(iscd, imcd);
        return;
    }
    if (least > 0)
        imcd = sy2b.avail(least) > small ? 0 : recorded > 0 ? recorded : least;
    if (checkingShortcuts()) {
        std::int32_t full = recorded;
        getcall(iscd, full);
        if (full != imcd) shortcutFault("getcall: the call location from the known least node differs, node " +
                                        std::to_string(iscd));
    }
}

}  // namespace tav
