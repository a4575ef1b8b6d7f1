#include <algorithm>
#include <cstdint>

#include "cumodel/budget/wsupsum.h"
#include "cumodel/data/cudata.h"
#include "cumodel/data/wsbud.h"
#include "cumodel/frame/cumsg.h"

namespace cu {

namespace {

// The requirement of land category k in the month.
float& req(int k, int m, int l) {
    Budtab* t[] = {&wsbud.sfreq, &wsbud.ssreq, &wsbud.gfreq, &wsbud.gsreq};
    return (*t[k - 1])(m, l);
}

// Ground water first on sprinkler land: surface water goes to the
// sprinklers without wells, then the flood land without wells, and the
// rest to the flood land with wells; each part keeps the classes'
// proportions.
void gwfirst(int i, int m, int l) {
    Wsbud& b = wsbud;
    const float fe = budin.fleff(i, m), se = budin.seff(i, m);
    const float f = b.fs + b.fj + b.fo;
    b.lcu(lss) = std::min(f * se, req(lss, m, l));
    const float dss = b.lcu(lss) / se;
    b.lcu(lsf) = std::min((f - dss) * fe, req(lsf, m, l));
    const float dsf = b.lcu(lsf) / fe;
    const float dgf = f - dss - dsf;
    b.lcu(lgf) = std::min(dgf * fe, req(lgf, m, l));
    b.lcu(lgs) = 0;
    const float part[] = {b.fs, b.fj, b.fo};
    for (int c = 1; c <= 3; ++c) {
        const float p = f > 0 ? part[c - 1] / f : 0.0f;
        b.dl(lss, c) = dss * p;
        b.dl(lsf, c) = dsf * p;
        b.dl(lgf, c) = dgf * p;
        b.dl(lgs, c) = 0;
    }
}

// Surface water over the four categories by their acreage; with recharge,
// the share of the sprinklers with wells goes to the aquifer instead.
void prorate(int i, int m, int l, bool rech) {
    Wsbud& b = wsbud;
    const float t = acre.t_area(i, m);
    const float ac[] = {budin.swflac(i, m), budin.swspac(i, m), budin.swgwflac(i, m), budin.swgwspac(i, m)};
    const float part[] = {b.fs, b.fj, b.fo};
    for (int k = 1; k <= 4; ++k)
        for (int c = 1; c <= 3; ++c)
            b.dl(k, c) = t > 0 ? part[c - 1] * ac[k - 1] / t : (k == lsf ? part[c - 1] : 0.0f);
    if (rech) {
        float r = 0;
        for (int c = 1; c <= 3; ++c) {
            r += b.dl(lgs, c);
            b.dl(lgs, c) = 0;
        }
        badd(b.recharge, m, l, r);
    }
    for (int k = 1; k <= 4; ++k) {
        const float e = k == lsf || k == lgf ? budin.fleff(i, m) : budin.seff(i, m);
        b.lcu(k) = std::min((b.dl(k, 1) + b.dl(k, 2) + b.dl(k, 3)) * e, req(k, m, l));
    }
    if (rech) b.lcu(lgs) = 0;
}

}  // namespace

void wsplace(int i, int m, int l) {
    Wsbud& b = wsbud;
    if (opts.ISUPLY < 1 || opts.ISUPLY > 4) custop({listed({"invalid value of isuply, ", opts.ISUPLY})});
    const std::int32_t g = budin.GMODE(i, m);
    if (g < 1 || g > 3) custop({listed({"invalid value of gmode(i,m)", std::int32_t(i), std::int32_t(m), g})});
    if (g == 1) gwfirst(i, m, l);
    else prorate(i, m, l, g == 3);

    // Each category's use goes to senior water first, then junior, then
    // other; what the crops left, at the category's efficiency, may enter
    // the soil.
    b.cudivs = b.cudivj = b.cudivo = 0;
    b.avs = b.avj = b.avo = 0;
    for (int k = 1; k <= 4; ++k) {
        const float e = k == lsf || k == lgf ? budin.fleff(i, m) : budin.seff(i, m);
        const float c = b.lcu(k);
        const float s = std::min(c, b.dl(k, csen) * e);
        const float j = std::min(b.dl(k, cjun) * e, c - s);
        const float o = std::min(b.dl(k, coth) * e, c - s - j);
        b.lccu(k, csen) = s;
        b.lccu(k, cjun) = j;
        b.lccu(k, coth) = o;
        b.cudivs += s;
        b.cudivj += j;
        b.cudivo += o;
        b.avs += std::max(b.dl(k, csen) - s / e, 0.0f) * e;
        b.avj += std::max(b.dl(k, cjun) - j / e, 0.0f) * e;
        b.avo += std::max(b.dl(k, coth) - o / e, 0.0f) * e;
    }

    // The land with wells keeps what surface water left unmet.
    b.gfreq(m, l) -= b.lcu(lgf);
    b.gsreq(m, l) -= b.lcu(lgs);
    b.gwreq(m, l) = b.gfreq(m, l) + b.gsreq(m, l);
}

}  // namespace cu
