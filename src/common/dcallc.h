// Block dcallc: the downstream call.
#pragma once

#include <cstdint>

#include "common/block.h"

namespace tav {

struct Dcallc {
    std::int32_t idcall = 0;  // the downstream-call rule (type 23) that is on, 0 none
};

TAVI_BLOCK(Dcallc, dcallc)

}  // namespace tav
