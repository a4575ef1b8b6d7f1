/*
 * Books a well's depletion through one routine shared by the plain and the plan call, which differ
 * only in the plan number given to placeEntries, 0 meaning none.
 */
#include "river/deplete.h"

#include "common/common.h"
#include "river/lagring.h"

namespace tav {

namespace {

void depletion(float divact, float& dcur, std::int32_t nw, bool plan, std::int32_t np) {
    // Both are cleared before the early return, so a well without entries leaves no old value
    // standing.
    dv2.ireop = 0;
    dcur = 0;
    const Entries entries{wel.irnstaw2, wel.pcttotw2, wel.idlytbw2, wel.nrtnw2(nw), wel.nrtnw2(nw + 1) - 1};
    if (entries.last < entries.first) return;
    // A percentage: 25 with divact 8 adds 2.
    wel.deptotw(nw) += wel.pctrtnw2(nw) * divact * 0.01f;
    dcur = placeEntries(entries, divact,
                        {.depletes = true,
                         .well = nw,
                         .qdivColumn = qdDepletion,
                         .everyShareAsks = true,
                         .augPlan = plan ? np : 0});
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
