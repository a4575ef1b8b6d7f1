/*
 * Ranks entries 1 to n by ascending number, writing their indices to order and the smallest number
 * to cutoff; more than maxrep entries stop the run.
 */
#include "oprinput/getrep.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "frame/messages.h"
#include "frame/textutil.h"

namespace tav {

void repsort(std::int32_t n, std::int32_t maxrep, Arr1<std::int32_t>& order, const Arr1<double>& number,
             double& cutoff) {
    if (n > maxrep) {
        logLine("  Repsort; Local Dimension Exceeded");
        logLine("  Repsort; maxrep = " + i5(maxrep));
        logLine("  Revise common, tavile & repsort");
        stopin("Repsort");
    }
    // With no entries, order and cutoff keep the values the caller had in them.
    if (n < 1) return;
    // Any administration number sorts, however large; a tie keeps the
    // entry registered first in front.
    std::vector<std::int32_t> e(static_cast<std::size_t>(n));
    std::iota(e.begin(), e.end(), 1);
    // Indices are sorted, not the numbers: number = (30, 10, 20) gives order = (2, 3, 1) and
    // cutoff 10.
    std::stable_sort(e.begin(), e.end(), [&](std::int32_t a, std::int32_t b) { return number(a) < number(b); });
    for (std::int32_t j = 1; j <= n; ++j) order(j) = e[static_cast<std::size_t>(j - 1)];
    cutoff = number(order(1));
}

}  // namespace tav
