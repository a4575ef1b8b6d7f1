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

namespace {

// The shares of x by delay table idly into column iord of the return ring
// (plane ipv of the monthly one), the values spreadLag gives, by one
// stretch of each table.
void lagReturn(float x, std::int32_t idly, std::int32_t iord, std::int32_t ipv) {
    const std::int32_t n = ind.ndly(idly);
    if (n < 1) return;
    if (daycom.iday == 0) {
        const std::int32_t len = monthRingLength();
        (void)sy3.retur(len, iord, ipv);  // the whole column and table lie inside their arrays
        (void)sy3.dlyrat(n, idly);
        float* ring = &sy3.retur(1, iord, ipv);
        const float* rat = &sy3.dlyrat(1, idly);
        const float days = float(sy1.mthday(ind.mon));
        std::int32_t slot = ind.imo;
        std::int32_t m = ind.mon;
        for (std::int32_t k = 1; k <= n; ++k) {
            ring[slot - 1] += x * rat[k - 1] * days / float(sy1.mthday(m));
            if (++slot > len) slot = 1;
            if (++m > 12) m = 1;
        }
    } else {
        const std::int32_t len = dayRingLength();
        (void)sy3.retd(len, iord);
        (void)daycom.dlyratd(n, idly);
        float* ring = &sy3.retd(1, iord);
        const float* rat = &daycom.dlyratd(1, idly);
        std::int32_t slot = daycom.idcyc;
        for (std::int32_t j = 1; j <= n; ++j) {
            ring[slot - 1] += x * rat[j - 1];
            if (++slot > len) slot = 1;
        }
    }
}

}  // namespace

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
        if (!how.depletes && how.augPlan <= 0) {
            lagReturn(x, idly, iord, how.ipv);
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
