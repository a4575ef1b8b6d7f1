#include "cumodel/methods/sprcut.h"

#include "cumodel/data/stclim.h"
#include "cumodel/frame/errmsg.h"
#include "cumodel/frame/julday.h"

namespace cu {

namespace {

bool anymiss(int y) {
    for (int m = 1; m <= 12; ++m)
        if (stclim.tmean(y, m) < -998) return true;
    return false;
}

// The day n days after the middle (the 15th) of month m; past day 31 a
// fault of the interpolation, numbered error `code`.
std::int32_t afterMid(int m, float x, int code) {
    const int n = int(x + 0.5f);
    if (n <= 15) return julday(m, 15 + n);
    if (n <= 31) return julday(m + 1, n - 15);
    errmsg(code);
    return -999;
}

}  // namespace

std::int32_t sprcut(int y, float thr) {
    if (anymiss(y)) return -999;
    auto t = [y](int m) { return stclim.tmean(y, m); };
    if (thr > t(7)) return julday(7, 15);
    int m = 7;
    while (m >= 1 && t(m) > thr) --m;
    if (m == 0) return julday(1, 1);
    // July at the threshold and August no warmer gives no width to
    // interpolate over: the middle of July.
    if (t(m + 1) == t(m)) return julday(7, 15);
    return afterMid(m, 30.5f * (thr - t(m)) / (t(m + 1) - t(m)), 73);
}

std::int32_t fallcut(int y, float thr) {
    if (anymiss(y)) return -999;
    auto t = [y](int m) { return stclim.tmean(y, m); };
    int m = 7;
    while (m <= 11 && !(t(m + 1) < thr)) ++m;
    if (m == 12) return julday(12, 31);
    // A July already below the threshold leaves nothing to interpolate
    // before the decline: the season ends at the middle of July.
    if (t(m) < thr) return julday(7, 15);
    const float len = m == 7 ? 31.0f : m <= 2 ? 29.5f : 30.5f;
    return afterMid(m, len * (t(m) - thr) / (t(m) - t(m + 1)), 70);
}

}  // namespace cu
