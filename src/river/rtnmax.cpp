#include "river/rtnmax.h"

#include <algorithm>
#include <cmath>

#include "common/common.h"
#include "frame/downstream.h"
#include "river/dnmfso.h"
#include "river/lagring.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr float noLimit = 1.0e10f;

// The return fraction of a diversion: 1 - efficiency by the average or the
// maximum rule; all of it with iflag 2.
float returnFraction(std::int32_t iflag, std::int32_t iuse, bool average) {
    if (iflag == 2) return 1.0f;
    return average ? 1.0f - 0.01f * dv3.diveff(ind.mon, iuse) : 1.0f - 0.01f * effmaxc.effmax(iuse);
}

void returnLimit(std::int32_t ir1, std::int32_t ir2, std::int32_t iscd, std::int32_t ndns, float small, float cf,
                 float fshare, bool addCurrtn, bool planNodes, float& divmax) {
    returnBounds(ir1, ir2, iscd, ndns, small, cf, fshare, addCurrtn, planNodes);
    std::int32_t imcd = iscd;
    dnmfso(sy4.avwret, iscd, ndns, imcd);
    divmax = std::max(sy4.avwret(imcd), 0.0f);
}

}  // namespace

void returnBounds(std::int32_t ir1, std::int32_t ir2, std::int32_t iscd, std::int32_t ndns, float small, float cf,
                  float fshare, bool addCurrtn, bool planNodes) {
    Arr1<float>& avtemp = sy4.avtemp;
    Arr1<float>& avwret = sy4.avwret;
    copyFlows(sy2b.avail, avtemp, ind.numsta);
    if (ind.numsta > 0) std::fill_n(&avwret(1), ind.numsta, 0.0f);
    if (addCurrtn) avtemp(iscd) += sy3.currtn(iscd);

    // avwret: the share of a diversion that comes back in this step at or
    // above each node, per unit of unconsumed water.
    for (std::int32_t ir = ir1; ir <= ir2; ++ir) {
        const std::int32_t irn = dv2.irnsta(ir);
        if (!planNodes && plancom.iplnod(irn) != 0) continue;
        const float f = firstDelay(dv2.idlytb(ir)) * dv2.pcttot(ir) * 0.0001f * fshare;
        takou2(avwret, -f, sy2.ndnnod(irn), irn);
    }

    // The largest diversion each node allows.  A chain shorter than ndns
    // stops in the caller's search of the bounds.
    walkDown(iscd, ndns, [&](std::int32_t is) {
        const float x = cf * avwret(is);
        avwret(is) = std::fabs(x - 1.0f) > small ? avtemp(is) / (1.0f - x) : noLimit;
    });
    avwret(iscd) = avtemp(iscd);
}

void rtnmax(std::int32_t iflag, std::int32_t iuse, std::int32_t ir1, std::int32_t ir2, std::int32_t iscd,
            std::int32_t ndns, float small, float& divmax, std::int32_t& ieff2) {
    if (dv2.irturn(iuse) == 3) ieff2 = 0;
    const std::int32_t ieffmax = effmaxc.ieffmax;
    const float cf = returnFraction(iflag, iuse, ieffmax <= 0 || ieffmax == 2 || ieff2 == 0);
    returnLimit(ir1, ir2, iscd, ndns, small, cf, 1.0f, false, false, divmax);
}

void rtnmaxf(float cf, std::int32_t ir1, std::int32_t ir2, std::int32_t iscd, std::int32_t ndns, float small,
             float& divmax) {
    returnLimit(ir1, ir2, iscd, ndns, small, cf, 1.0f, false, false, divmax);
}

void rtnmaxe(std::int32_t iflag, std::int32_t iuse, std::int32_t ir1, std::int32_t ir2, std::int32_t iscd,
             std::int32_t ndns, float small, float fshare, float& divmax) {
    const std::int32_t ieffmax = effmaxc.ieffmax;
    const float cf = returnFraction(iflag, iuse, ieffmax <= 0 || ieffmax == 2);
    returnLimit(ir1, ir2, iscd, ndns, small, cf, fshare, dv2.irturn(iuse) != 4, false, divmax);
}

void rtnmaxc(std::int32_t iuse, std::int32_t ir1, std::int32_t ir2, std::int32_t iscd, std::int32_t ndns, float small,
             float& divmax) {
    returnLimit(ir1, ir2, iscd, ndns, small, returnFraction(1, iuse, true), 1.0f, false, true, divmax);
}

}  // namespace tav
