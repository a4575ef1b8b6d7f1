// The named global blocks of tavilent's data model (io/block.h), declared
// with TAVI_BLOCK, and the one call that resets them all.
#pragma once

#include "io/block.h"

namespace tav {

using io::BlockReset;
using io::blockCount;
using io::blockName;
using io::registerBlock;

// Every block back to its initial state, so that each mode run from the
// menu, and each test, starts from the same model.
inline void resetModel() { io::resetBlocks(); }

}  // namespace tav
