/*
 * Sets up and adjusts the soil moisture held in three pools (senior, junior, other) whose sum is
 * kept in soiltot. smstart fills the pools for a structure, smyear shrinks them when capacity
 * falls, and smkeep stores them in smsave, from which smstart reads them back when ipresim is 2.
 * That mode therefore needs an earlier pass with ipresim 1 for the same structure.
 */
#include <cstdint>
#include <string>

#include "cumodel/cudata.h"
#include "cumodel/budin.h"
#include "cumodel/cumsg.h"
#include "cumodel/smacct.h"
#include "cumodel/soil.h"
#include "io/format.h"

namespace cu {

// Blank notes matter here: smyear writes a note just for a reduction, so an old one would
// otherwise stay.
void smclear() {
    for (Budtab* t : {&soil.soil_cus, &soil.soil_cuj, &soil.soil_cuo, &soil.soil_cu, &soil.cusoils, &soil.cusoilj,
                      &soil.cusoilo, &soil.cusoil, &soil.eomsms, &soil.eomsmj, &soil.eomsmo, &soil.eomsmt,
                      &soil.pushj, &soil.pusho})
        t->fill(0);
    soil.ynote.fill(io::Text<84>());
}

void smstart(int i, float cap) {
    const float area = acre.t_area(i, 1), gwspr = budin.swgwspac(i, 1);
    // Capacity shrinks to the share of first-year area left after gwspr: area 100, gwspr 25 and
    // cap 80 give 60. A zero area gives 0 instead of a division by zero.
    if (opts.ISUPLY == 4 && budin.GMODE(i, 1) == 1 && gwspr > 0) cap = area > 0 ? (area - gwspr) * cap / area : 0;
    switch (opts.ipresim) {
        case 1:
            soil.soilsen = soil.soiljun = soil.soiloth = 0;
            break;
        case 2: {
            const float s = soil.smsave(1, i) + soil.smsave(2, i) + soil.smsave(3, i);
            // Saved contents above capacity are cut in proportion: 60, 30 and 30 against a cap of
            // 90 give a factor of 0.75, hence 45, 22.5 and 22.5. Empty pools with a zero cap take
            // the first branch, so 0 / 0 never arises.
            const float f = s <= cap ? 1 : cap / s;
            soil.soilsen = soil.smsave(1, i) * f;
            soil.soiljun = soil.smsave(2, i) * f;
            soil.soiloth = soil.smsave(3, i) * f;
            break;
        }
        case 0:
            // Without rights (diversions alone, or with ground water) all
            // stored water is senior.
            if (opts.ISUPLY == 1 || opts.ISUPLY == 4) opts.smjun = opts.smoth = 0;
            soil.soilsen = cap * opts.smsen;
            soil.soiljun = cap * opts.smjun;
            soil.soiloth = cap * opts.smoth;
            break;
        default:
            custop({listed({"invalid ipresim value, ", opts.ipresim})});
    }
    soil.soiltot = soil.soilsen + soil.soiljun + soil.soiloth;
    // The starting contents are copied because smyear changes the pools themselves; spcapz takes
    // the capacity after the adjustment above.
    soil.sen0 = soil.soilsen;
    soil.jun0 = soil.soiljun;
    soil.oth0 = soil.soiloth;
    soil.tot0 = soil.soiltot;
    soil.spcapz = cap;
}

// Growth in capacity leaves the contents alone. A fall from 80 to 70 scales each pool by 0.875,
// keeping their proportions, and the note reports 12 %, since the 12.5 is truncated.
void smyear(int m, float capprev, float cap) {
    if (!(capprev > cap)) return;
    const float f = cap / capprev;
    soil.soilsen *= f;
    soil.soiljun *= f;
    soil.soiloth *= f;
    soil.soiltot = soil.soilsen + soil.soiljun + soil.soiloth;
    soil.ynote(m) = io::formatf("(a,i2,a)", {"Note: Current Soil Moisture Contents was reduced by ",
                                              std::int32_t((1 - f) * 100), " % due to reduction in acreage"});
}

void smkeep(int i) {
    // In mode 2 smsave is input, so it must not be overwritten here.
    if (opts.ipresim != 1) return;
    soil.smsave(1, i) = soil.soilsen;
    soil.smsave(2, i) = soil.soiljun;
    soil.smsave(3, i) = soil.soiloth;
}

}  // namespace cu
