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

// The n shares of a table from slot `slot` on, round a ring of len slots,
// as stretches of slots that follow one another: f(at, k, count) for
// slots at + 1 .. at + count taking shares k + 1 .. k + count.  A slot
// that more than one share reaches takes them in the table's order.
template <class F>
void ringStretches(std::int32_t slot, std::int32_t n, std::int32_t len, F&& f) {
    for (std::int32_t k = 0, at = slot - 1; k < n; at = 0) {
        const std::int32_t count = std::min(n - k, len - at);
        f(at, k, count);
        k += count;
    }
}

// Element 1 of column j (of plane p) of a table whose first n elements of
// the column lie inside it.
template <class T>
T* columnOf(Arr2<T>& a, std::int32_t n, std::int32_t j) {
    (void)a(n, j);
    return &a(1, j);
}
float* columnOf(Arr3<float>& a, std::int32_t n, std::int32_t j, std::int32_t p) {
    (void)a(n, j, p);
    return &a(1, j, p);
}

// Column iord of the return ring (plane ipv of the monthly one) or of the
// depletion ring of the run's model, slot 1 of it.
float* ringColumn(bool depletes, std::int32_t iord, std::int32_t ipv) {
    if (daycom.iday == 0) {
        const std::int32_t len = monthRingLength();
        return depletes ? columnOf(sy3.depl, len, iord) : columnOf(sy3.retur, len, iord, ipv);
    }
    const std::int32_t len = dayRingLength();
    return depletes ? columnOf(sy3.depld, len, iord) : columnOf(sy3.retd, len, iord);
}

// The shares of x by delay table idly into a ring column from the current
// slot on, the values spreadLag gives, by stretches of the ring that the
// compiler turns into vector work.
void lagShares(float* ring, float x, std::int32_t idly) {
    const std::int32_t n = ind.ndly(idly);
    if (n < 1) return;
    if (daycom.iday == 0) {
        const float* rat = columnOf(sy3.dlyrat, n, idly);
        const float days = float(sy1.mthday(ind.mon));
        // The days of the month each share arrives in: a year from this
        // month, then the same again.
        float arrive[maxdlm];
        for (std::int32_t k = 0, m = ind.mon; k < std::min(n, 12); ++k) {
            arrive[k] = float(sy1.mthday(m));
            if (++m > 12) m = 1;
        }
        for (std::int32_t k = 12; k < n; ++k) arrive[k] = arrive[k - 12];
        ringStretches(ind.imo, n, monthRingLength(), [&](std::int32_t at, std::int32_t k, std::int32_t count) {
            float* r = ring + at;
            const float* p = rat + k;
            const float* d = arrive + k;
            for (std::int32_t i = 0; i < count; ++i) r[i] += x * p[i] * days / d[i];
        });
    } else {
        const float* rat = columnOf(daycom.dlyratd, n, idly);
        ringStretches(daycom.idcyc, n, dayRingLength(), [&](std::int32_t at, std::int32_t k, std::int32_t count) {
            float* r = ring + at;
            const float* p = rat + k;
            for (std::int32_t i = 0; i < count; ++i) r[i] += x * p[i];
        });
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
        float* const ring = toPlan ? nullptr : ringColumn(how.depletes, iord, how.ipv);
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
        if (how.augPlan <= 0) {
            lagShares(ring, x, idly);
            continue;
        }
        spreadLag(x, idly, [&](std::int32_t s, float v) {
            ring[s - 1] += v;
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
