#include "river/deplete.h"

#include "common/common.h"
#include "river/lagring.h"
#include "river/takout.h"

namespace tav {

namespace {

void depletion(float divact, float& dcur, std::int32_t nw, bool plan, std::int32_t np) {
    dv2.ireop = 0;
    dcur = 0;
    const std::int32_t first = wel.nrtnw2(nw), last = wel.nrtnw2(nw + 1) - 1;
    if (last < first) return;
    wel.deptotw(nw) += wel.pctrtnw2(nw) * divact * 0.01f;

    const bool now = !baseFlowRun();
    for (std::int32_t ir = first; ir <= last; ++ir) {
        const std::int32_t irn = wel.irnstaw2(ir);
        const float x = divact * wel.pcttotw2(ir) * 0.0001f;
        const std::int32_t idly = wel.idlytbw2(ir);
        const std::int32_t iord = sy2.iordnd(irn);
        if (now) {
            const float cur = x * firstDelay(idly);
            sy3.qdiv(qdDepletion, irn) += cur;
            wel.depcurw(nw) += cur;
            dcur = cur;
            dv2.ireop = 1;
            addToRiver(irn, -cur);
            if (plan) takou2(sy4.avtemp, cur, sy2.ndnnod(irn), irn);
        }
        // The plan owes the river the well's future depletions.
        if (plan)
            lagOwed(x, idly, np, 1.0f, [&](std::int32_t s, float v) { depletionRing(s, iord) += v; });
        else
            lagColumn(sy3.depl, sy3.depld, x, idly, iord);
    }
}

}  // namespace

void deplete(float divact, float& dcur, float spare, std::int32_t nw) {
    (void)spare;
    depletion(divact, dcur, nw, false, 0);
}

void depletep(float divact, float& dcur, float spare, std::int32_t nw, std::int32_t np) {
    (void)spare;
    depletion(divact, dcur, nw, true, np);
}

}  // namespace tav
