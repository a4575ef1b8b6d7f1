#include "cumodel/methods/stwt.h"

#include "cumodel/data/cudata.h"

namespace cu {

namespace {

// The sum over structure i's stations with a weight of (v + add) x weight
// x factor; missing when one of them lacks v.
float weigh(const io::Arr3<float>& v, const io::Arr2<float>& weight, const io::Arr2<float>* add,
            const io::Arr2<float>* factor, int i, int y, int m) {
    float sum = 0;
    for (int k = 1; k <= clim.nwsta; ++k) {
        const float w = weight(i, k);
        if (w == 0) continue;
        const float x = v(k, y, m);
        if (w > 0 && x < -998) return -999;
        sum += (x + (add ? (*add)(i, k) : 0.0f)) * w * (factor ? (*factor)(i, k) : 1.0f);
    }
    return sum;
}

}  // namespace

float sttemp(int i, int y, int m) { return weigh(wsmon.wstmp, strs.twt, &strs.toro, nullptr, i, y, m); }

float stprec(int i, int y, int m) { return weigh(wsmon.wsppt, strs.pwt, nullptr, &strs.poro, i, y, m); }

}  // namespace cu
