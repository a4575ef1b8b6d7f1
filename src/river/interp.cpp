/*
 * Finds y at x by scanning for the segment that holds x, after x has been raised to 0 where needed
 * and checked against the first point. The upper bound is checked once the scan reaches the last
 * point. Changes to x go back to the caller through the reference. Every failure ends in
 * stopInterp, which does not return, so y is set whenever interp returns.
 */
#include "river/interp.h"

#include <algorithm>
#include <string>

#include "common/common.h"
#include "frame/messages.h"
#include "io/console.h"
#include "io/format.h"
#include "io/stop.h"

namespace tav {

namespace {

constexpr float below = 0.001f;  // af below the first point still taken as inside
constexpr float above = 0.1f;    // af above the last point taken as the last point
constexpr float flat = 0.001f;   // the least rise between two points

[[noreturn]] void stopInterp(std::int32_t icall, std::int32_t nr, const io::Text<12>& id) {
    io::screen("    Stopped in Interp");
    io::screen("    See the *.log file");
    logLine(io::formatf("('  Stopped in Interp for counter = ',i5,' ID = ',a12)", {nr, id}));
    logLine(io::formatf("('  icall = ',i5,' where 1 = Evasec, 2 = Sepsec & 3 = RgRg')", {icall}));
    io::stop(1);
}

[[noreturn]] void notBounded(float x, float bound, std::int32_t icall, std::int32_t nr, const io::Text<12>& id) {
    bothLine(" Interp; Problem capacity is not bounded by area-cap data");
    bothLine(io::formatf("('         value = ',f15.4,' table value = ',f15.4)", {x, bound}));
    stopInterp(icall, nr, id);
}

void problemFor(std::int32_t nr, const io::Text<12>& id) {
    logLine(io::formatf("(' Interp; Problem for counter ',i5,' ID = ',a12)", {nr, id}));
}

}  // namespace

void interp(std::span<const float> xtab, std::span<const float> ytab, float& x, float& y, std::int32_t npts,
            std::int32_t icall, std::int32_t nr, const io::Text<12>& id) {
    // The count is cut to the shorter span, so a larger npts cannot read past either table.
    const std::int32_t n = std::min({npts, std::int32_t(xtab.size()), std::int32_t(ytab.size())});
    // Tables are numbered from point 1.
    const auto xt = [&](std::int32_t i) { return xtab[std::size_t(i - 1)]; };
    const auto yt = [&](std::int32_t i) { return ytab[std::size_t(i - 1)]; };

    // Negative values become 0 too, so the test against the first point can fail only for a table
    // that starts above 0.001.
    if (x < below) x = 0;
    if (n < 1) {
        // Nothing to interpolate in: no point bounds any value.
        problemFor(nr, id);
        logLine("         the area capacity curve has no points");
        logLine(io::formatf("('         value (xx) = ',f10.3)", {x}));
        logLine("         To Do; Revise *.res");
        stopInterp(icall, nr, id);
    }
    if (x - xt(1) < -below) notBounded(x, xt(1), icall, nr, id);

    // Starts at 2 so that point i - 1 exists; an x equal to a later point uses the segment that
    // ends there.
    std::int32_t i = 2;
    while (i < n && x > xt(i)) ++i;
    if (i >= n) {
        i = n;
        if (x > xt(n)) {
            if (x - xt(n) >= above) notBounded(x, xt(n), icall, nr, id);
            x = xt(n);
        }
    }
    // One point: its value, for the x it bounds.
    if (n == 1) {
        // With one point i is 1, and the segment code below would read point 0.
        y = yt(1);
        return;
    }

    const float dx = xt(i) - xt(i - 1);
    // Only the segment in use is tested. From (100, 2000) to (200, 5000), x = 150 gives 50 * 3000
    // / 100 + 2000 = 3500.
    if (dx > flat) {
        y = (x - xt(i - 1)) * (yt(i) - yt(i - 1)) / dx + yt(i - 1);
        return;
    }
    problemFor(nr, id);
    logLine("         division by zero because the area capacity");
    logLine("         curve does not increase when interpolating for ");
    logLine(io::formatf("('         value (xx) = ',f10.3)", {x}));
    logLine("         To Do; Revise *.res");
    logLine("");
    logLine("                                    Capacity(y)");
    logLine("                #        Area(x)  or Seepage(y)");
    logLine("         ________ ______________ ______________");
    for (std::int32_t j = 1; j <= n; ++j) logLine(io::formatf("(9x,i8,2f15.3)", {j, xt(j), yt(j)}));
    stopInterp(icall, nr, id);
}

}  // namespace tav
