#include "cumodel/block.h"

#include <string>
#include <vector>

// Every block, so that each is enrolled wherever resetData() is linked.
#include "cumodel/cudata.h"
#include "cumodel/table.h"

namespace cu {

namespace {
struct Enrolled {
    const char* name;
    BlockReset reset;
};
// The list of blocks belongs to the program, not to a run: it is filled
// while the program starts and never changes after.
std::vector<Enrolled>& enrolled() {
    static std::vector<Enrolled> list;
    return list;
}
}  // namespace

int enrol(const char* name, BlockReset reset) {
    enrolled().push_back({name, reset});
    return int(enrolled().size());
}

void resetData() {
    for (const Enrolled& b : enrolled()) b.reset();
}

int blocks() { return int(enrolled().size()); }

const char* blockName(int k) { return enrolled().at(std::size_t(k - 1)).name; }

void tableIndexFault(int which, long i, int extent) {
    throw std::out_of_range("table index " + std::to_string(which) + " is " + std::to_string(i) + ", outside 1.." +
                            std::to_string(extent));
}

}  // namespace cu
