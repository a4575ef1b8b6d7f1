// Every block is included here, so that each is registered wherever
// resetData() is linked.
#include "cumodel/data/cudata.h"

#include "io/block.h"

namespace cu {

void resetData() { io::resetBlocks(); }

}  // namespace cu
