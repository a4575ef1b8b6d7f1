/*
 * Keeps running sums of five values by month and by year, for one structure, the basin and each
 * reach. The caller clears the basin and reach tables, then the structure table before each
 * structure, then adds the months in order. A missing mark in a sum is final until the table is
 * cleared.
 */
#include "reports/average.h"

#include <cmath>

#include "common/ind.h"
#include "frame/messages.h"
#include "io/format.h"

namespace tav {

bool isMissing(float v) { return std::abs(v - missing) < 0.01f; }

void average(std::int32_t n, std::int32_t mode, std::int32_t ibasin, std::int32_t m, std::int32_t iy,
             std::int32_t& nmon, float factor, std::span<const float, 5> value, Arr2<float>& t, Arr2<float>& b,
             std::int32_t ireach, std::int32_t nreach, std::int32_t nyear, Arr3<float>& r) {
    if (mode == -1) {
        for (std::int32_t j = 1; j <= n; ++j)
            for (std::int32_t i = 1; i <= 13; ++i) b(i, j) = 0;
        for (std::int32_t k = 1; k <= nreach; ++k)
            for (std::int32_t y = 1; y <= nyear; ++y)
                for (std::int32_t p = 1; p <= 13; ++p) r(k, y, p) = 0;
        return;
    }
    if (mode == 0) {
        for (std::int32_t j = 1; j <= n; ++j)
            for (std::int32_t i = 1; i <= 13; ++i) t(i, j) = 0;
        return;
    }
    // Columns 1 to 5 hold the month sums of the five values, so year 3 has its sums in column 8.
    const std::int32_t yc = iy + 5;
    if (n < yc) {
        logLine("  Average: Local dimension exceeded ");
        io::writel(ind.nlog, {"           local, n2 ", 850, yc});
        stopin("Average");
    }
    const bool basin = ibasin == 1;
    // The caller counts month 12 before calling. Marking precedes the return for a missing value,
    // so a year whose December is missing is closed too.
    if (m == 12) {
        if (nmon < 12)
            for (std::int32_t i = 1; i <= 4; ++i) {
                t(i, yc) = missing;
                if (basin) {
                    b(i, yc) = missing;
                    r(ireach, iy, i) = missing;
                }
            }
        nmon = 0;
    }
    // Missing data are marked on the value as read, before any factor.
    if (isMissing(value[0])) return;
    for (std::int32_t i = 1; i <= 5; ++i) {
        const float x = factor * value[std::size_t(i - 1)];
        if (!isMissing(t(m, i))) {
            t(m, i) += x;
            if (basin) b(m, i) += x;
        }
        if (!isMissing(t(i, yc))) {
            t(i, yc) += x;
            if (basin) {
                b(i, yc) += x;
                r(ireach, iy, i) += x;
            }
        }
    }
}

}  // namespace tav
