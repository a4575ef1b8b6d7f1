// Block sy1c: the run titles of the control file.
#pragma once

#include "common/array.h"
#include "common/block.h"
#include "io/text.h"

namespace tav {

struct Sy1c {
    Arr1<io::Text<80>> ctitle{2};  // the two run titles
};

TAVI_BLOCK(Sy1c, sy1c)

}  // namespace tav
