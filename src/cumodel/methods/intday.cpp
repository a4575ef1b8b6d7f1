/*
 * Gives a part month its temperature and daylight by straight-line interpolation between mid-month
 * days. partmon finds the two mid-months around the date and hands the later one to intday, which
 * does the arithmetic.
 */
#include "cumodel/methods/intday.h"

#include <cstdint>

#include "cumodel/data/consts.h"
#include "cumodel/data/stclim.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/errmsg.h"
#include "cumodel/frame/julday.h"

namespace cu {

Partial intday(int j, int y, int days, int month, int day) {
    // The share is of the date's own month, not of month j: 15 days of a 30-day month give 0.5.
    const float share = float(days) / float(consts.mdays(month));
    // January has no month j - 1 in the tables, so its temperature is taken unchanged and only the
    // daylight is prorated.
    if (j == 1) return {stclim.tmean(y, 1), stclim.pday(1) * share};
    const std::int32_t d = julday(month, day);
    const float e = float(d - consts.midday(j - 1)) / float(consts.midday(j) - consts.midday(j - 1));
    const float t0 = stclim.tmean(y, j - 1), t1 = stclim.tmean(y, j);
    Partial r;
    // One missing end makes the temperature missing; interpolating with -999 would give a false
    // value. The daylight is still worked out.
    r.t = t0 < -998 || t1 < -998 ? -999.0f : t0 + e * (t1 - t0);
    r.p = (stclim.pday(j - 1) + e * (stclim.pday(j) - stclim.pday(j - 1))) * share;
    return r;
}

Partial partmon(int y, int days, int month, int day, int vmax) {
    const std::int32_t d = julday(month, day);
    for (int v = 1; v <= vmax; ++v) {
        // The first mid-month day after d is the upper end, so for v above 1 the weight e lies
        // strictly between 0 and 1.
        if (d < consts.midday(v)) return intday(v, y, days, month, day);
        if (d == consts.midday(v)) return {stclim.tmean(y, v), stclim.pday(v)};
    }
    outLog(listed({"The days in season of a month have their middle on day", d, ", after the middle of ",
                   consts.cmon(vmax), ": no temperature and daylight to take for them."}));
    errmsg(99);
    return {};
}

}  // namespace cu
