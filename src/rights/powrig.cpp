/*
 * Does nothing: arguments and shared state, a.spent included, stay unchanged.
 */
#include "rights/powrig.h"

namespace tav {

void powrig(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    (void)iw;
    (void)l2;
    (void)a;
}

}  // namespace tav
