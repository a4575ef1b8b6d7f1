#include "io/block.h"

#include <vector>

namespace io {

namespace {
struct Entry {
    const char* name;
    BlockReset reset;
};
// Filled during static initialisation by TAVI_BLOCK; the list of blocks is
// part of the program, not of a run.
std::vector<Entry>& registry() {
    static std::vector<Entry> r;
    return r;
}
}  // namespace

int registerBlock(const char* name, BlockReset reset) {
    registry().push_back({name, reset});
    return int(registry().size());
}

void resetBlocks() {
    for (const Entry& e : registry()) e.reset();
}

int blockCount() { return int(registry().size()); }
const char* blockName(int k) { return registry().at(std::size_t(k - 1)).name; }

}  // namespace io
