/*
 * Finds the effective rain of the daily methods, either for one day or for a month at its last
 * season day. Both read rain and crop use that the caller has already put in dlywork for the
 * parcel. The monthly branch shares its SCS formula and season scaling with effpbc.
 */
#include "cumodel/methods/effpday.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/errmsg.h"
#include "cumodel/methods/effpbc.h"
#include "io/format.h"

namespace cu {

namespace {

// The USBR table: from each step's rain on, its effective rain and the
// share of the rain above it that counts.
struct Step {
    float from, base, share;
};
// Each base is the one before plus its share of one inch, as 0.95 + 0.90 = 1.85, so the curve has
// no jumps; a changed share shifts all later bases.
constexpr Step usbr[] = {{0, 0, 0.95f},    {1, 0.95f, 0.90f}, {2, 1.85f, 0.82f}, {3, 2.67f, 0.65f},
                         {4, 3.32f, 0.45f}, {5, 3.77f, 0.25f}, {6, 4.02f, 0.05f}};

float usbrre(float p) {
    int s = 0;
    while (s + 1 < int(std::size(usbr)) && p > usbr[s + 1].from) ++s;
    // Rain of 2.5 inches falls in the step from 2: 1.85 + 0.82 * 0.5 = 2.26.
    return usbr[s].base + usbr[s].share * (p - usbr[s].from);
}

// The SCS curve-number runoff of p inches of rain: the rest soaks in.
float cnre(int d, float p) {
    // The five days before d, without d itself; near the start of the year the window is shorter.
    float p5 = 0;
    for (int b = std::max(1, d - 5); b <= d - 1; ++b) p5 += dlywork.prcpday(b);
    int cls = p5 < 1.4f ? 1 : p5 < 2.1f ? 2 : 3;
    // A growing crop keeps the soil at its wettest class.
    for (int b = std::max(1, d - 4); b <= d; ++b)
        if (dlywork.etcday(b) > 0) cls = 3;
    // A curve number of 80 gives s = 2.5. Then 3 inches of rain give x = 2.5, a runoff of 6.25 / 5
    // = 1.25 and 1.75 left in the soil.
    const float s = 1000 / opts.effpar(cls) - 10;
    const float below = p + 0.8f * s;
    const float x = std::max(p - 0.2f * s, 0.0f);
    // The divisor is 0 when a dry day meets curve number 100, where s is 0.
    const float q = below == 0 ? 0.0f : x * x / below;
    return p - q;
}

}  // namespace

// The result is not limited to the crop's use; parcel does that. Method 5 also reads etcday(d),
// which must be set first.
float effpday(int d) {
    const float p = dlywork.prcpday(d);
    switch (opts.ieffp) {
        case 3: return std::min(p, opts.effpar(1));
        case 4: return p * opts.effpar(1);
        case 5: return cnre(d, p);
        default:
            if (opts.ieffp < 3) return 0;
            errmsg(99);
            return 0;
    }
}

void cnchk() {
    // Under the other methods effpar holds a cap or a factor, to which these limits do not apply.
    if (opts.ieffp != 5) return;
    for (int k = 1; k <= 3; ++k)
        if (!(opts.effpar(k) > 0 && opts.effpar(k) <= 100))
            custop({listed({"The curve numbers of the daily effective precipitation in the control file,",
                            opts.effpar(1), opts.effpar(2), opts.effpar(3),
                            ", must each lie above 0 and at most 100.  Exiting Drumlex."})});
}

void effpmon(int p, int m, int n1, int m1, int d1, int m2, int d2, float depth) {
    float& out = dlywork.epmon(p, m);
    float& rain = dlywork.strprc(m);
    float r = 0;
    if (opts.ieffp == 1) {
        const float e = dlywork.cupm(p, m);
        if (e <= -998 || rain < -998) {
            out = -999;
            return;
        }
        // rain is a reference, so the 0 also replaces the month's sum in strprc.
        if (rain < 0) rain = 0;
        r = scsre(rain, wholemon(e, m, m1, n1, m2, d2), scsfd(depth));
    } else if (opts.ieffp == 2) {
        if (rain < -998) {
            out = -999;
            return;
        }
        r = usbrre(rain);
    } else {
        out = 0;
        return;
    }
    r = std::min(std::max(r, 0.0f), rain);
    out = std::max(seasfrac(r, m, m1, d1, m2, d2), 0.0f);
}

}  // namespace cu
