#include <algorithm>

#include "cumodel/budget/wsupsum.h"
#include "cumodel/data/cudata.h"
#include "cumodel/data/wsbud.h"
#include "cumodel/readers/ddstore.h"

namespace cu {

namespace {

constexpr float cfsday = 1.9835f;  // acre-feet of one cfs for a day

// The senior part of diversion d by the split's share s of the month:
// a share; minus the senior decreed rate of a structure whose days could
// not be split, which holds the senior part to that rate; or, not
// computed, the senior decree volume v.
float senior(float d, float s, float v, int days) {
    if (s >= 0) return d * s;
    if (s >= -998) return std::min(d, -s * cfsday * float(days));
    return std::min(d, v);
}

// Days of the month in the daily rules.
int ndays(int l) { return l == 2 ? 28 : (l == 4 || l == 6 || l == 9 || l == 11) ? 30 : 31; }

// The senior part by the days of the store, which hold minus the senior
// decreed rate of each day; never below none nor above the diversion.
float daily(int i, int m, int l, float d) {
    Dayq q{};
    dddget(dddrec(m, l, wrdat.idddp(i)), q);
    const int n = ndays(l);
    float s = 0;
    for (int k = 0; k < n; ++k) s += std::min(d / float(n), -cfsday * q[std::size_t(k)]);
    return std::clamp(s, 0.0f, std::max(d, 0.0f));
}

}  // namespace

void wssplit(int i, int m, int l) {
    Wsbud& b = wsbud;
    const float d = cures.divsup(i, m, l), ceff = budin.ceff(i, m);
    const int days = consts.mdays(l);
    const float v = float(days) * wrdat.sentot(i) * cfsday;
    const float sf = wrdat.senfrac(i, m, l), of = wrdat.othfrac(i, m, l);
    const bool gaps = wsmis.missst(i) == 1;

    if (!gaps) {
        b.sendiv = opts.idaily == 0 ? std::min(d, v) : senior(d, sf, v, days);
    } else if (opts.idaily == 1 && wsmis.missyr(i, m) == 1 && sf < 0) {
        // A month the split could not share out by its days.
        b.sendiv = daily(i, m, l, d);
    } else if (opts.idaily >= 2 && opts.idaily <= 5) {
        // Administration numbers by month or day: only a share counts; a
        // code or nothing leaves the senior decree volume.
        b.sendiv = sf >= 0 ? d * sf : std::min(d, v);
    } else {
        b.sendiv = senior(d, sf, v, days);
    }

    if (!gaps) {
        if (opts.idaily == 0)
            b.othdiv = std::min(std::max(d - float(days) * wrdat.dectot(i) * cfsday, 0.0f), d - b.sendiv);
        else if (of >= -998)
            b.othdiv = d * of;
        else
            b.othdiv = std::max(d - float(days) * (wrdat.sentot(i) + wrdat.juntot(i)) * cfsday, 0.0f);
    } else {
        const int n = ndays(l);
        b.othdiv = std::min(float(n) * std::max(d / float(n) - wrdat.dectot(i) * cfsday, 0.0f), d - b.sendiv);
    }
    b.jundiv = d - b.sendiv - b.othdiv;

    // Tail water and drains reach the farm as other water.
    b.fs = b.sendiv * ceff;
    b.fj = b.jundiv * ceff;
    b.fo = b.othdiv * ceff + (gaps ? 0.0f : budin.drnsup(i, m, l));
}

}  // namespace cu
