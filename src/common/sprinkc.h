// Block sprinkc: sprinklers.
#pragma once

#include <cstdint>

#include "common/block.h"

namespace tav {

struct Sprinkc {
    std::int32_t isprink = 0;  // sprinklers: 0 off, 1 maximum supply, 2 mutual supply
};

TAVI_BLOCK(Sprinkc, sprinkc)

}  // namespace tav
