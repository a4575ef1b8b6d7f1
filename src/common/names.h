// Block names: identifiers and the year type.
#pragma once

#include "common/block.h"
#include "io/text.h"

namespace tav {

struct Names {
    io::Text<5> cyr1;  // year type, right-justified: "  CYR", "  WYR" or "  IYR"
};

TAVI_BLOCK(Names, names)

}  // namespace tav
