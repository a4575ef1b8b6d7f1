/*
 * Handles years without a full set of diversions and requirements. wsmark() flags them, swmavg()
 * turns the sums gathered by districtmet() in the first pass into district averages, and wsest()
 * uses those averages in the second pass to fill in a diversion. wsskip() instead takes a month
 * out of the budget. The flags and averages are shared through wsmis.
 */
#include "cumodel/budget/wsmiss.h"

#include <cstdint>

#include "cumodel/budget/smacct.h"
#include "cumodel/data/cudata.h"
#include "cumodel/data/wsbud.h"
#include "cumodel/frame/cumsg.h"
#include "io/format.h"

namespace cu {

namespace {

bool missing(float v) { return v < -998; }

}  // namespace

int idistr(std::string_view id) {
    std::int32_t d = 0;
    // d stays in range only for a usable number: "07" gives 7, while "00" falls to ndist.
    const io::ReadResult r = io::parsef(id.substr(0, 2), "(i2)", {d});
    return r.ok() && d >= 1 && d <= ndist ? d : ndist;
}

void wsmark(int i) {
    wsmis.missst(i) = 0;
    for (int m = 1; m <= opts.nyrs; ++m) {
        wsmis.missyr(i, m) = 0;
        for (int l = 1; l <= 12; ++l)
            if (missing(cures.divsup(i, m, l)) || missing(cures.iwrcu(i, m, l))) wsmis.missyr(i, m) = 1;
        // One missing month blanks all twelve, so a year is either complete or wholly without
        // diversion. missst also switches wssplit() to its rules for structures with gaps.
        if (wsmis.missyr(i, m) == 0) continue;
        wsmis.missst(i) = 1;
        for (int l = 1; l <= 12; ++l) cures.divsup(i, m, l) = -999;
    }
}

void swmavg() {
    for (int d = 1; d <= ndist; ++d)
        for (int m = 1; m <= opts.nyrs; ++m)
            for (int l = 1; l <= 12; ++l) {
                // The sum is replaced by its average in place, so this may run only once per set
                // of sums: 0.8 and 0.6 from two structures become 0.7, and a second call would
                // halve that again.
                float& r = wsmis.swmet(d, m, l);
                const std::int32_t n = wsmis.swmetn(d, m, l);
                r = n > 0 ? r / float(n) : 1.0f;
                if (r > 1.001f)
                    custop({listed({"swmet>1", r, std::int32_t(d), std::int32_t(m), std::int32_t(l)})});
            }
}

void wsest(int i, int m, int l) {
    const float r = wsmis.swmet(wsbud.idist, m, l);
    const float fe = budin.fleff(i, m), se = budin.seff(i, m);
    const float sf = wsbud.sfreq(m, l) * r, ss = wsbud.ssreq(m, l) * r;
    const float gf = wsbud.gfreq(m, l) * r, gs = wsbud.gsreq(m, l) * r;
    // Works back from crop need to river diversion: 30 acre-feet at a flood efficiency of 0.6
    // needs 50 at the farm, and at a canal efficiency of 0.8 a diversion of 62.5. landreq() must
    // have set the requirements, and the efficiencies must not be zero.
    float del = sf / fe + ss / se + gf / fe;
    switch (budin.GMODE(i, m)) {
        case 1: break;  // the sprinklers with wells take no surface water
        case 3: del += gs; break;  // their share goes to recharge as it stands
        default: del += gs / se; break;
    }
    cures.divsup(i, m, l) = del / budin.ceff(i, m);
}

void wsskip(int i, int m, int l) {
    wsbud.notbud(m) = 1;
    for (Budtab* t : {&wsbud.effapp, &wsbud.effsys, &wsbud.divsen, &wsbud.divjun, &wsbud.divoth, &wsbud.farmdel,
                      &wsbud.convloss, &wsbud.recharge, &wsbud.gwdiv, &wsbud.gwspr, &wsbud.gwfld, &wsbud.gwcu,
                      &wsbud.gwnc, &wsbud.totnc, &wsbud.iwrwp, &wsbud.divtot, &wsbud.divcus, &wsbud.divcuj,
                      &wsbud.divcuo, &wsbud.divcu, &soil.soil_cus, &soil.soil_cuj, &soil.soil_cuo, &soil.soil_cu,
                      &wsbud.divncs, &wsbud.divncj, &wsbud.divnco, &wsbud.divnc, &wsbud.divcusm, &soil.cusoil,
                      &wsbud.cus, &wsbud.cuj, &wsbud.cuo, &wsbud.rets, &wsbud.retj, &wsbud.reto, &wsbud.rett,
                      &wsbud.rpvs, &wsbud.rpvj, &wsbud.rpvo, &wsbud.rpvt, &wsbud.rettot, &wsbud.deps, &wsbud.depj,
                      &wsbud.depo, &wsbud.dept, &soil.pushj, &soil.pusho, &wsbud.wslcu})
        (*t)(m, l) = -999;
    cures.etpot(i, m, l) = cures.effppt(i, m, l) = cures.iwrcu(i, m, l) = cures.wslcu(i, m, l) = -999;
    // Nothing of the month returns later.
    wsbud.ncsen(m, l) = wsbud.ncjun(m, l) = wsbud.ncoth(m, l) = wsbud.nctot(m, l) = 0;
    // cures.wco is not marked missing above because it is still read here; series() in wsaggr.cpp
    // marks it later. January has no earlier month in its year and passes 0.
    smskip(i, m, l, cures.wco(i, m, l), l > 1 ? cures.wco(i, m, l - 1) : 0.0f);
    smeom(m, l);
}

}  // namespace cu
