/*
 * Estimates a parcel's effective rain month by month, from an SCS formula or the rain itself, then
 * limits it to the rain and cuts it to the season's days. The formula and scaling helpers keep no
 * state and also serve the daily methods.
 */
#include "cumodel/methods/effpbc.h"

#include <algorithm>
#include <cmath>

#include "cumodel/data/cudata.h"

namespace cu {

// A depth of exactly 0 gives the neutral factor 1, where the cubic would give 0.53; a depth of 3
// gives about 1.0007.
float scsfd(float d) {
    if (d == 0) return 1.0f;
    if (d < 0) return 0.0f;
    return 0.531747f + 0.295164f * d - 0.057697f * d * d + 0.003804f * d * d * d;
}

// Rain below about 0.11 inch gives a negative result, which the callers raise to 0. They also
// clear negative rain first, since the power of a negative p is not a number.
float scsre(float p, float ew, float fd) {
    return fd * (0.70917f * std::pow(p, 0.82416f) - 0.11556f) * std::pow(10.0f, 0.02426f * ew);
}

// Three inches over the last 15 days of a 30-day month become 6.
float wholemon(float e, int m, int m1, std::int32_t n1, int m2, int d2) {
    if (m == m1 && n1 > 0) e = e * float(consts.mdays(m1)) / float(n1);
    if (m == m2 && d2 > 0) e = e * float(consts.mdays(m2)) / float(d2);
    return e;
}

float seasfrac(float r, int m, int m1, int d1, int m2, int d2) {
    // Only the days in season count.
    const float nd = float(consts.mdays(m));
    // The + 1 counts the first day itself: a start on day 11 of 30 keeps 20/30.
    if (m == m1 && m1 != m2) return r * (nd - float(d1) + 1) / nd;
    if (m == m2 && m1 != m2) return r * float(d2) / nd;
    if (m == m1 && m1 == m2) return r * float(d2 - d1 + 1) / nd;
    return r;
}

void effpbc(int y, int k, std::int32_t n1, int m1, int d1, int m2, int d2, float depth) {
    const int method = opts.ieffp;
    const float fd = scsfd(depth);
    for (int m = 1; m <= 12; ++m) {
        float& re = bcwork.re(m, k);
        if (method != 1 && method != 2) {
            re = 0;
            continue;
        }
        float& p = stclim.ppt(y, m);
        float r = 0;
        if (method == 1) {
            // SCS (TR21): the month's rain used by the crop rises with its
            // depth of rain and with its evapotranspiration over a whole month.
            const float e = bcwork.etp(m, k);
            if (e <= -998 || p < -998) {
                re = -999;
                continue;
            }
            if (p < 0) p = 0;
            r = scsre(p, wholemon(e, m, m1, n1, m2, d2), fd);
        } else {
            r = p;
        }
        // One inch of rain with 10 inches of evapotranspiration gives about 1.04 at factor 1, and
        // is cut to 1.
        r = std::min(std::max(r, 0.0f), p);
        re = std::max(seasfrac(r, m, m1, d1, m2, d2), 0.0f);
    }
}

}  // namespace cu
