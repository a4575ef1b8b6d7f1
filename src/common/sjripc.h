// Block sjripc: recovery-program data.
#pragma once

#include <cstdint>

#include "common/block.h"

namespace tav {

struct Sjripc {
    std::int32_t isjrip = 0;  // sediment file: 0 off, -1 skipped, 1 on
    float sjavail = 0;        // the recovery-program rule's (type 20) two values
    float sjrela = 0;
    float sjsed = 0;          // sediment value of the year
};

TAVI_BLOCK(Sjripc, sjripc)

}  // namespace tav
