/*
 * Derives monthly Blaney-Criddle factors. bcfact writes them into the shared work block, taking kc
 * from the season curve through lookup and kt from the formula of the crop's sub-method.
 */
#include "cumodel/methods/bcfact.h"

#include <cstdint>

#include "cumodel/data/bcwork.h"
#include "cumodel/data/kbc.h"
#include "cumodel/data/limits.h"
#include "io/array.h"

namespace cu {

namespace {

// The coefficient at abscissa a on the curve of points (x(i, c), k(i, c)),
// i = 1 .. n; `past` after the last point.
template <class X>
float lookup(const X& x, const io::Arr2<float>& k, int n, int c, int a, float past) {
    // Besides holding the first value, this keeps i - 1 below from reaching 0. Abscissas must
    // ascend.
    if (a < x(1, c)) return k(1, c);
    for (int i = 1; i <= n; ++i) {
        // Exact hits return first, so two points at the same abscissa never lead to a division by
        // zero. Between (10, 0.5) and (20, 0.7), a = 15 gives 0.5 + 5 * 0.2 / 10 = 0.6.
        if (a == x(i, c)) return k(i, c);
        if (a < x(i, c))
            return k(i - 1, c) + float(a - x(i - 1, c)) * (k(i, c) - k(i - 1, c)) / float(x(i, c) - x(i - 1, c));
    }
    return past;
}

}  // namespace

const char* bctitle(int sub) {
    switch (sub) {
        case 0: return "TR21 Modified Blaney-Criddle";
        case 1: return "Original Blaney-Criddle";
        case 2: return "TR21 Modified BC w/Elevation Adjustment";
        case 3: return "Original BC w/Elevation Adjustment";
        case 4: return "Pochop Bluegrass";
        default: return "";
    }
}

void ktcoef(int sub, float t, float& kt) {
    const bool missing = t <= -998;
    switch (sub) {
        // The line gives about 0.309 at 36 degrees, close to the constant 0.3 used below that.
        case 0: case 2:
            // The climatic coefficient of the SCS TR21 modification.
            kt = missing ? -999.0f : t < 36 ? 0.3f : 0.0173f * t - 0.314f;
            break;
        case 1: case 3:
            // Stays 1 even for a missing temperature; f carries the -999 in that case.
            kt = 1;
            break;
        case 4:
            kt = missing ? -999.0f : 0.00328f * t + 0.65011f;
            break;
        default:
            break;
    }
}

float kcdate(int c, int day) { return lookup(kbc.kcday, kbc.kcdat, nkcday, c, day, kbc.kcdat(nkcday, c)); }

float kcpcnt(int c, int pct) { return lookup(kbc.kcpct, kbc.kcper, nkcpct, c, pct, 0.0f); }

void bcfact(int m, float t, float p, int c, int k) {
    // pct for this month and parcel must already be set.
    bcwork.kc(m, k) = kcpcnt(c, bcwork.pct(m, k));
    // 60 degrees with p = 9 gives 5.4.
    bcwork.f(m, k) = t <= -998 ? -999.0f : p * t / 100;
    ktcoef(kbc.ktsw(c), t, bcwork.kt(m, k));
}

}  // namespace cu
