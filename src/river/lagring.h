// The lagged rings: water that a return or a depletion brings to the river
// in later steps waits in a ring of slots, one slot per month (monthly
// model) or per day (daily model).  The slot of the current step is imo
// (monthly) or idcyc (daily); a share s steps ahead lands s slots further
// on, round the ring.
//
// Each ring wraps at its own length, never past the slots it holds
// (maxdlm monthly, maxdld daily): the monthly rings at the longest monthly
// delay table (ndlymx), the daily rings of a daily run at the longest daily
// table (ndlymxd); in the monthly model idcyc counts the months and wraps
// with imo.  The driver advances imo and idcyc with the same lengths.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "common/common.h"

namespace tav {

inline std::int32_t monthRingLength() { return std::clamp(ind.ndlymx, 1, maxdlm); }
inline std::int32_t dayRingLength() {
    return std::clamp(daycom.iday == 0 ? ind.ndlymx : daycom.ndlymxd, 1, maxdld);
}

// The slot `ahead` steps after `slot` in a ring of `len` slots.
inline std::int32_t ringSlot(std::int32_t slot, std::int32_t ahead, std::int32_t len) {
    return (slot - 1 + ahead) % len + 1;
}

// The slot of the current step in the rings of the run's model.
inline std::int32_t currentSlot() { return daycom.iday == 0 ? ind.imo : daycom.idcyc; }

// Acre-feet per cfs over the step.
inline float stepFac() { return daycom.iday == 0 ? ind.factor * float(sy1.mthday(ind.mon)) : ind.factor; }

// The base-flow options put no return or depletion into the river now;
// the rings are filled all the same.
inline bool baseFlowRun() { return ind.ioptio == 1 || ind.ioptio == 9; }

// Percent of delay table idly that arrives in the current step.
inline float firstDelay(std::int32_t idly) {
    return daycom.iday == 0 ? sy3.dlyrat(1, idly) : daycom.dlyratd(1, idly);
}

// Spreads x (cfs times percent/100 of the step's water) over the steps of
// delay table idly, the first share in the current slot: calls
// put(slot, v) once per value of the table.  In the monthly model the
// share of month k is a share of this month's volume, spread as a flow
// over the days of the month it arrives in: v = x * dlyrat(k) *
// mthday(mon) / mthday(month k).  In the daily model v = x * dlyratd(j).
template <class F>
void spreadLag(float x, std::int32_t idly, F&& put) {
    const std::int32_t n = ind.ndly(idly);
    if (daycom.iday == 0) {
        const std::int32_t len = monthRingLength();
        const float days = float(sy1.mthday(ind.mon));
        std::int32_t slot = ind.imo;
        std::int32_t m = ind.mon;
        for (std::int32_t k = 1; k <= n; ++k) {
            put(slot, x * sy3.dlyrat(k, idly) * days / float(sy1.mthday(m)));
            if (++slot > len) slot = 1;
            if (++m > 12) m = 1;
        }
    } else {
        const std::int32_t len = dayRingLength();
        std::int32_t slot = daycom.idcyc;
        for (std::int32_t j = 1; j <= n; ++j) {
            put(slot, x * daycom.dlyratd(j, idly));
            if (++slot > len) slot = 1;
        }
    }
}

// The return ring of the run's model, column iord: plane ipv of retur
// (monthly) or retd (daily).
inline void lagReturn(float x, std::int32_t idly, std::int32_t iord, std::int32_t ipv) {
    if (daycom.iday == 0)
        spreadLag(x, idly, [&](std::int32_t s, float v) { sy3.retur(s, iord, ipv) += v; });
    else
        spreadLag(x, idly, [&](std::int32_t s, float v) { sy3.retd(s, iord) += v; });
}

// A ring of the run's model by slot and column: monthly(slot, col) in the
// monthly model, daily(slot, col) in the daily model.
inline void lagColumn(Arr2<float>& monthly, Arr2<float>& daily, float x, std::int32_t idly, std::int32_t col) {
    if (daycom.iday == 0)
        spreadLag(x, idly, [&](std::int32_t s, float v) { monthly(s, col) += v; });
    else
        spreadLag(x, idly, [&](std::int32_t s, float v) { daily(s, col) += v; });
}

// Slot s of column iord of the return ring (plane ipv of the monthly one)
// and of the depletion ring of the run's model.
inline float& returnRing(std::int32_t s, std::int32_t iord, std::int32_t ipv) {
    return daycom.iday == 0 ? sy3.retur(s, iord, ipv) : sy3.retd(s, iord);
}
inline float& depletionRing(std::int32_t s, std::int32_t iord) {
    return daycom.iday == 0 ? sy3.depl(s, iord) : sy3.depld(s, iord);
}

// spreadLag for the well of an augmentation plan: every share also
// changes the plan's future obligations (pobl, daily pobld) by sign x v
// when it lands in a later slot than the current one.
template <class F>
void lagOwed(float x, std::int32_t idly, std::int32_t np, float sign, F&& put) {
    const std::int32_t current = currentSlot();
    Arr2<float>& owed = daycom.iday == 0 ? plancom.pobl : plancom.pobld;
    spreadLag(x, idly, [&](std::int32_t s, float v) {
        put(s, v);
        if (s != current) owed(s, np) += sign * v;
    });
}

// Water arriving now at node irn: avail and river there, and avail, river
// and avinp of every node below (negative: taken away).
void addToRiver(std::int32_t irn, float amount);

// Whether node irn lies strictly below node iscd (a walk of the chain
// below iscd; a chain shorter than its count stops in `routine`).
bool strictlyBelow(std::string_view routine, std::int32_t iscd, std::int32_t irn);

}  // namespace tav
