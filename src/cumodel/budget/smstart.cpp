#include <cstdint>
#include <string>

#include "cumodel/budget/smacct.h"
#include "cumodel/data/budin.h"
#include "cumodel/data/cudata.h"
#include "cumodel/data/soil.h"
#include "cumodel/frame/cumsg.h"
#include "io/format.h"

namespace cu {

void smclear() {
    for (Budtab* t : {&soil.soil_cus, &soil.soil_cuj, &soil.soil_cuo, &soil.soil_cu, &soil.cusoils, &soil.cusoilj,
                      &soil.cusoilo, &soil.cusoil, &soil.eomsms, &soil.eomsmj, &soil.eomsmo, &soil.eomsmt,
                      &soil.pushj, &soil.pusho})
        t->fill(0);
    soil.ynote.fill(io::Text<84>());
}

namespace {

// Start holdings no fuller than the capacity: an excess shrinks the three
// classes alike, so the soil never starts above what it can hold.
void smfrom(float sen, float jun, float oth, float cap) {
    const float s = sen + jun + oth;
    const float f = s <= cap ? 1 : cap / s;
    soil.soilsen = sen * f;
    soil.soiljun = jun * f;
    soil.soiloth = oth * f;
}

}  // namespace

void smstart(int i, float cap) {
    const float area = acre.t_area(i, 1), gwspr = budin.swgwspac(i, 1);
    if (opts.ISUPLY == 4 && budin.GMODE(i, 1) == 1 && gwspr > 0) cap = area > 0 ? (area - gwspr) * cap / area : 0;
    switch (opts.ipresim) {
        case 1:
            soil.soilsen = soil.soiljun = soil.soiloth = 0;
            break;
        case 2:
            smfrom(soil.smsave(1, i), soil.smsave(2, i), soil.smsave(3, i), cap);
            break;
        case 0:
            // Without rights (diversions alone, or with ground water) all
            // stored water is senior.
            if (opts.ISUPLY == 1 || opts.ISUPLY == 4) opts.smjun = opts.smoth = 0;
            // Fractions adding up to more than 1 would overfill the soil.
            smfrom(cap * opts.smsen, cap * opts.smjun, cap * opts.smoth, cap);
            break;
        default:
            custop({listed({"invalid ipresim value, ", opts.ipresim})});
    }
    soil.soiltot = soil.soilsen + soil.soiljun + soil.soiloth;
    soil.sen0 = soil.soilsen;
    soil.jun0 = soil.soiljun;
    soil.oth0 = soil.soiloth;
    soil.tot0 = soil.soiltot;
    soil.spcapz = cap;
}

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
    if (opts.ipresim != 1) return;
    soil.smsave(1, i) = soil.soilsen;
    soil.smsave(2, i) = soil.soiljun;
    soil.smsave(3, i) = soil.soiloth;
}

}  // namespace cu
