#include "cumodel/budget/wsupsum.h"
#include "cumodel/data/cudata.h"
#include "cumodel/data/wsbud.h"

namespace cu {

void wsret(int i, int m, int l) {
    Wsbud& b = wsbud;
    // Each class keeps its conveyance loss; the total does not.  Water
    // pushed out of the soil leaves as its class's water.
    b.nsen = b.sendiv - b.cudivs - soil.SS;
    b.njun = b.jundiv - b.cudivj + soil.pj - soil.JS;
    b.noth = b.othdiv + budin.drnsup(i, m, l) - b.cudivo + soil.po + soil.pjo - soil.OS;
    b.ntot = b.nsen + b.njun + b.noth - b.convloss(m, l);
    badd(b.divncs, m, l, b.nsen);
    badd(b.divncj, m, l, b.njun);
    badd(b.divnco, m, l, b.noth);
    badd(b.divnc, m, l, b.ntot);
    b.ncsen(m, l) = b.nsen;
    b.ncjun(m, l) = b.njun;
    b.ncoth(m, l) = b.noth;
    b.nctot(m, l) = b.ntot;
    badd(b.totnc, m, l, b.gwnc(m, l) + b.ntot);

    // This month's water returns by the first share of the pattern, that
    // of each of the 59 months before by the later ones.
    const float r0 = wrdat.rettab(i, 1);
    badd(b.rets, m, l, b.nsen * r0);
    badd(b.retj, m, l, b.njun * r0);
    badd(b.reto, m, l, b.noth * r0);
    badd(b.rett, m, l, b.ntot * r0);
    float ps = 0, pj = 0, po = 0, pt = 0;
    const int now = (m - 1) * 12 + l;
    for (int k = 1; k < maxdlv && k < now; ++k) {
        const float r = wrdat.rettab(i, k + 1);
        if (r == 0) continue;
        const int y = (now - k - 1) / 12 + 1, ll = (now - k - 1) % 12 + 1;
        ps += b.ncsen(y, ll) * r;
        pj += b.ncjun(y, ll) * r;
        po += b.ncoth(y, ll) * r;
        pt += b.nctot(y, ll) * r;
    }
    badd(b.rpvs, m, l, ps);
    badd(b.rpvj, m, l, pj);
    badd(b.rpvo, m, l, po);
    badd(b.rpvt, m, l, pt);
    badd(b.rettot, m, l, b.ntot * r0 + pt);

    // What the river lost: the diversion less its returns.
    badd(b.deps, m, l, b.sendiv - b.nsen * r0 - ps);
    badd(b.depj, m, l, b.jundiv - b.njun * r0 - pj);
    badd(b.depo, m, l, b.othdiv - b.noth * r0 - po);
    badd(b.dept, m, l, cures.divsup(i, m, l) - b.ntot * r0 - pt);
}

}  // namespace cu
