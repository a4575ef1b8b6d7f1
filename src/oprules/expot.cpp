/*
 * Walks down the river from the headgate and keeps the node of least flow, which callers use to
 * read the limit from the flow array.
 */
#include "oprules/expot.h"

#include "frame/downstream.h"

namespace tav {

std::int32_t expot(std::string_view routine, const Arr1<float>& flows, std::int32_t idcd, std::int32_t ndnd,
                   std::int32_t iexp) {
    std::int32_t imcd = idcd;
    bool first = true;
    walkDownChecked(routine, idcd, ndnd, [&](std::int32_t is) {
        if (is == iexp) return false;
        if (first || flows(is) < flows(imcd)) imcd = is;
        first = false;
        return true;
    });
    return imcd;
}

}  // namespace tav
