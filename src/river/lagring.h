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

// The share of a unit diverted that return entry ir brings back in the
// current step: its percent of the returns by its table's first step.
inline float firstReturn(std::int32_t ir) { return firstDelay(dv2.idlytb(ir)) * dv2.pcttot(ir) * 0.0001f; }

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

// One structure's entries in a return or depletion table: entry ir, for
// ir = first .. last, brings percent(ir) of an amount to river node
// node(ir), spread over the steps by delay table delay(ir).  last < first:
// no entries.
struct Entries {
    const Arr1<std::int32_t>& node;
    const Arr1<float>& percent;
    const Arr1<std::int32_t>& delay;
    std::int32_t first, last;
};

// What placeEntries does with the water of each entry, besides landing
// its current share at the node and below and lagging the later shares.
struct Placement {
    // The entries draw water from the river (a well's stream depletion)
    // instead of bringing it back: the current shares leave the river and
    // the later ones wait in the depletion ring, each current share is also
    // booked in column qdivColumn of qdiv at its node and in depcurw(well).
    bool depletes = false;
    std::int32_t well = 0;
    std::int32_t qdivColumn = 0;
    // A return landing at a node not strictly below the diverting node
    // iscd asks for the walk again (ireop); 0 or less: no test.  `routine`
    // names the stop of a broken chain below iscd.
    std::int32_t iscd = 0;
    std::string_view routine = {};
    // Every current share asks for the walk again: ground water coming back
    // to, or drawn from, the river can change what rights above get.
    bool everyShareAsks = false;
    // Plane of the monthly return ring.
    std::int32_t ipv = 1;
    // A current share landing back at iscd is also counted in currtn(iscd).
    bool creditHome = false;
    // The reuse plan whose supply (psuply, psuplyT, and the supply ring
    // pcredm, daily pcredd) takes the returns instead of the river and the
    // return ring; 0 none.
    std::int32_t reusePlan = 0;
    // The augmentation plan of the well, 0 none: the work copy avtemp moves
    // with the river by each current share, and each later share landing
    // in a slot other than the current one changes the plan's future
    // obligations pobl (daily pobld): a depletion the plan owes raises
    // them, a return lowers them.
    std::int32_t augPlan = 0;
};

// Shares amount (cfs) out over the entries: entry ir gets amount x
// percent(ir) / 100, spread by its delay table.  Unless the run is a
// base-flow option, the share of the current step (by the table's first
// value) lands now at the entry's node and below; every share, the current
// one too, goes into the ring from the current slot on.  A return then
// leaves in reopret the current share of the last entry (0 when none
// landed) and drops the walk's request when that is at most reopchk; a
// depletion leaves both alone.  Returns the last entry's current share; no
// entries change nothing and return 0.
float placeEntries(const Entries& entries, float amount, const Placement& how);

// Water arriving now at node irn: avail and river there, and avail, river
// and avinp of every node below (negative: taken away).
void addToRiver(std::int32_t irn, float amount);

// Whether node irn lies strictly below node iscd (a walk of the chain
// below iscd; a chain shorter than its count stops in `routine`).
bool strictlyBelow(std::string_view routine, std::int32_t iscd, std::int32_t irn);

}  // namespace tav
