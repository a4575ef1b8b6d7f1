#include <algorithm>

#include "cumodel/budget/wsupsum.h"
#include "cumodel/data/cudata.h"
#include "cumodel/data/wsbud.h"

namespace cu {

void gwmonth(int i, int m, int l) {
    Wsbud& b = wsbud;
    const float gfl = budin.swgwflac(i, m), gsp = budin.swgwspac(i, m), a = gfl + gsp;
    const float w = budin.gwcap(i, m, l), fe = budin.fleff(i, m), se = budin.seff(i, m);
    const float gf = b.gfreq(m, l), gs = b.gsreq(m, l);
    float spr = 0, fld = 0;
    if (a > 0) {
        if (budin.pvhok(i) == 1) {
            // Historic pumping is applied in full, needed or not.
            spr = std::max(w * gsp / a, 0.0f);
            fld = std::max(w * gfl / a, 0.0f);
        } else {
            // The wells pump what the land still needs, within each
            // category's share of the capacity.
            spr = std::max(std::min(gs / se, w * gsp / a), 0.0f);
            fld = std::max(std::min(gf / fe, w * gfl / a), 0.0f);
        }
    }
    badd(b.gwspr, m, l, spr);
    badd(b.gwfld, m, l, fld);
    badd(b.gwdiv, m, l, spr + fld);

    b.gwfcu = std::min(fld * fe, gf);
    b.gwscu = std::min(spr * se, gs);
    // Less than an acre-foot is not counted as used: that water stays
    // with the water not consumed, so the pumping is all accounted for.
    if (b.gwfcu + b.gwscu < 1) b.gwfcu = b.gwscu = 0;
    b.gwfnc = fld - b.gwfcu;
    b.gwsnc = spr - b.gwscu;
    badd(b.gwcu, m, l, b.gwfcu + b.gwscu);
    badd(b.gwnc, m, l, b.gwfnc + b.gwsnc);
}

}  // namespace cu
