/*
 * Appends the stations named in one or two node lists to sy2.istrnd, marking them first so that
 * duplicates collapse and additions follow station order: nodes 7, 3, 7 add 3, then 7.
 */
#include "input/getrtn.h"

#include <vector>

#include "common/common.h"

namespace tav {

namespace {

bool addMarked(const std::vector<bool>& marked) {
    for (int is = 1; is <= ind.numsta; ++is) {
        if (!marked[std::size_t(is)]) continue;
        ++ind.nstrnd;
        // The count is raised before this test, so on false nstrnd exceeds maxrtnst and the
        // earlier additions stay.
        if (ind.nstrnd > maxrtnst) return false;
        sy2.istrnd(ind.nstrnd) = is;
        sy2.iordnd(is) = ind.nstrnd;
    }
    return true;
}

void mark(std::vector<bool>& marked, const Arr1<std::int32_t>& nodes, std::int32_t count) {
    for (int k = 1; k <= count; ++k) {
        const std::int32_t n = nodes(k);
        // Numbers outside 1..numsta, such as 0, are skipped without an error.
        if (n >= 1 && n <= ind.numsta) marked[std::size_t(n)] = true;
    }
}

}  // namespace

bool addReturnNodes(const Arr1<std::int32_t>& nodes, std::int32_t count) {
    std::vector<bool> marked(std::size_t(ind.numsta) + 1, false);
    mark(marked, nodes, count);
    return addMarked(marked);
}

bool addReturnNodes(const Arr1<std::int32_t>& nodes, std::int32_t count, const Arr1<std::int32_t>& nodes2,
                    std::int32_t count2) {
    std::vector<bool> marked(std::size_t(ind.numsta) + 1, false);
    mark(marked, nodes, count);
    mark(marked, nodes2, count2);
    return addMarked(marked);
}

}  // namespace tav
