/*
 * Lets the crops draw on stored soil water when the diversion has not met their requirement, and
 * records the holdings at a month's end. smdraw divides the stored water among the land categories
 * by area, limits each part to its need, charges the draw to the senior, junior and other holdings
 * and then lowers them. smeom copies whatever the block soil holds when it is called, so it has to
 * follow the month's fill and draw.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "cumodel/budget/smacct.h"
#include "cumodel/data/budin.h"
#include "cumodel/data/cudata.h"
#include "cumodel/data/soil.h"
#include "cumodel/frame/cumsg.h"

namespace cu {

namespace {

// Rounding residue becomes an exact zero; a larger negative remainder is kept, so smcheck still
// sees it.
float nil(float a) { return a > -0.001f && a < 0.001f ? 0.0f : a; }

// The holdings' checks after a draw; the run goes on.
void smcheck(int i) {
    if (soil.soiltot < -0.05f) outLog(listed({"error-soil<0", soil.soiltot, soil.smcu, soil.spcapz}));
    if (soil.soiltot > soil.spcapz + 0.05f) {
        warnOut(listed({"error-soil>cap", soil.soiltot, soil.SS + soil.JS + soil.OS, soil.spcapz}));
        warnOut(listed({"structure = ", strs.bas_id(i).sub(1, 24)}));
    }
}

}  // namespace

void smdraw(int i, int m, int l, float iwrwp, float cudiv, Smneed& need) {
    soil.smcus = soil.smcuj = soil.smcuo = soil.smcu = soil.swhold = 0;
    soil.smsf = soil.smss = soil.smgf = soil.smgs = 0;
    // The month's amounts are already zeroed, so an early return leaves no draw from the month
    // before.
    if (!(iwrwp > cudiv)) return;
    // Sprinklers served by ground water first, or recharged, hold no soil
    // water of the structure.
    const bool wells = budin.GMODE(i, m) == 1 || budin.GMODE(i, m) == 3;
    const float b = acre.t_area(i, m) - (wells ? budin.swgwspac(i, m) : 0);
    if (b <= 0) return;
    const bool share = opts.ismshr == 1;
    const float t = soil.soiltot;
    // This also keeps t above zero for the divisions in the proportional split below.
    if (!share && t <= 0) return;  // the shares of nothing are nothing

    // With t = 60, b = 80 and 40 acres, this category can draw 30; a need of 25 takes 25, and the
    // other 5 stay in the soil.
    const float sf = std::min(need.sf, t * budin.swflac(i, m) / b);
    const float ss = std::min(need.ss, t * budin.swspac(i, m) / b);
    const float gf = std::min(need.gf, t * budin.swgwflac(i, m) / b);
    const float gs = wells ? 0 : std::min(need.gs, t * budin.swgwspac(i, m) / b);
    need.gf -= gf;
    need.gs -= gs;
    soil.smsf = sf;
    soil.smss = ss;
    soil.smgf = gf;
    soil.smgs = gs;
    soil.swhold = sf + ss;
    const float cu = sf + ss + gf + gs;
    soil.smcu = cu;
    badd(soil.cusoil, m, l, cu);

    if (share) {
        // Senior water is used first.
        soil.smcus = std::min(cu, soil.soilsen);
        // A draw of 50 on holdings of 30, 15 and 20 takes 30, 15 and 5.
        soil.smcuj = std::min(soil.soiljun, cu - soil.smcus);
        soil.smcuo = std::min(soil.soiloth, cu - soil.smcus - soil.smcuj);
    } else {
        soil.smcus = cu * soil.soilsen / t;
        soil.smcuj = cu * soil.soiljun / t;
        soil.smcuo = cu * soil.soiloth / t;
    }
    badd(soil.cusoils, m, l, soil.smcus);
    badd(soil.cusoilj, m, l, soil.smcuj);
    badd(soil.cusoilo, m, l, soil.smcuo);

    soil.soiltot = nil(soil.soiltot - cu);
    soil.soilsen = nil(soil.soilsen - soil.smcus);
    soil.soiljun = nil(soil.soiljun - soil.smcuj);
    soil.soiloth = nil(soil.soiloth - soil.smcuo);
    smcheck(i);
}

void smeom(int m, int l) {
    badd(soil.eomsms, m, l, soil.soilsen);
    badd(soil.eomsmj, m, l, soil.soiljun);
    badd(soil.eomsmo, m, l, soil.soiloth);
    badd(soil.eomsmt, m, l, soil.soiltot);
}

}  // namespace cu
