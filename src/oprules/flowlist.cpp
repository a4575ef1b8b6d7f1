/*
 * Prints a flow array by node in rows of ten, scaled by a factor, to the log or to both log and
 * screen.
 */
#include "oprules/flowlist.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"

namespace tav {

void flowList(const Arr1<float>& flow, bool screen, float factor) {
    std::array<float, 10> row{};
    for (std::int32_t is = 1; is <= ind.numsta; is += 10) {
        // The last row may be short: 23 nodes give rows of 10, 10 and 3.
        const std::int32_t n = std::min(10, ind.numsta - is + 1);
        for (std::int32_t k = 0; k < n; ++k) row[std::size_t(k)] = flow(is + k) * factor;
        const std::string line = io::formatf("(10f10.2)", {io::seq(row.data(), n)});
        if (screen)
            bothLine(line);
        else
            logLine(line);
    }
}

}  // namespace tav
