#include "rights/powrig.h"

namespace tav {

void powrig(std::int32_t iw, std::int32_t l2) {
    (void)iw;
    (void)l2;
}

}  // namespace tav
