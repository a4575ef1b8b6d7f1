#include "river/lagring.h"

#include "frame/downstream.h"
#include "river/takout.h"

namespace tav {

void addToRiver(std::int32_t irn, float amount) {
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, -amount, sy2.ndnnod(irn), irn, 2);
}

bool strictlyBelow(std::string_view routine, std::int32_t iscd, std::int32_t irn) {
    const std::int32_t below = sy2.idncod(iscd);
    if (below == 0) return false;
    bool found = false;
    walkDownChecked(routine, below, sy2.ndnnod(below), [&](std::int32_t is) {
        found = is == irn;
        return !found;
    });
    return found;
}

float placeEntries(const Entries& entries, float amount, const Placement& how) {
    if (entries.last < entries.first) return 0;
    const bool now = !baseFlowRun();
    const bool toPlan = how.reusePlan > 0;
    const std::int32_t current = currentSlot();
    Arr2<float>& owed = daycom.iday == 0 ? plancom.pobl : plancom.pobld;
    float last = 0;  // the current share of the last entry
    for (std::int32_t ir = entries.first; ir <= entries.last; ++ir) {
        const std::int32_t irn = entries.node(ir);
        // A return above the diverter can change what a senior right gets:
        // ask for the walk again.
        if (how.iscd > 0 && !strictlyBelow(how.routine, how.iscd, irn)) dv2.ireop = 1;
        const float x = amount * entries.percent(ir) * 0.0001f;
        const std::int32_t idly = entries.delay(ir);
        const std::int32_t iord = sy2.iordnd(irn);
        if (now) {
            last = x * firstDelay(idly);
            if (toPlan) {
                plancom.psuply(how.reusePlan) += last;
                plancom.psuplyT(how.reusePlan) += last;
            } else {
                addToRiver(irn, how.depletes ? -last : last);
                if (how.creditHome && irn == how.iscd) sy3.currtn(how.iscd) += last;
                if (how.augPlan > 0) takou2(sy4.avtemp, how.depletes ? last : -last, sy2.ndnnod(irn), irn);
            }
            if (how.depletes) {
                sy3.qdiv(how.qdivColumn, irn) += last;
                wel.depcurw(how.well) += last;
            }
            if (how.everyShareAsks) dv2.ireop = 1;
        }
        if (toPlan) {
            lagColumn(plancom.pcredm, plancom.pcredd, x, idly, how.reusePlan);
            continue;
        }
        spreadLag(x, idly, [&](std::int32_t s, float v) {
            (how.depletes ? depletionRing(s, iord) : returnRing(s, iord, how.ipv)) += v;
            // The plan owes the river the well's future depletions; its
            // future returns meet part of what it owes.
            if (how.augPlan > 0 && s != current) owed(s, how.augPlan) += how.depletes ? v : -v;
        });
    }
    if (!how.depletes) {
        dv2.reopret = last;
        if (dv2.reopret <= dv2.reopchk) dv2.ireop = 0;
    }
    return last;
}

}  // namespace tav
