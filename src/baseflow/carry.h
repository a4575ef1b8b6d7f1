// What the base-flow steps share: a term carried down the river, the
// fourteen components of the information tables, and the mark of a value
// without data.
#pragma once

#include <array>
#include <cstdint>

#include "common/common.h"
#include "frame/downstream.h"
#include "input/getflow.h"
#include "river/lagring.h"
#include "river/netorder.h"

namespace tav {

// f(node) for node k and every node below it: a term that arises at k
// counts at k and all the way down.
template <class F>
void carryDown(std::int32_t k, F&& f) {
    walkToOutletChecked("Vircom", k, f);
}

// The fourteen components of the step (vir2), in the order of the columns
// of the information tables.
inline std::array<Arr1<float>*, numComponents> components() {
    return {&vir2.qgauge, &vir2.qimport, &vir2.qdivert, &vir2.qreturn, &vir2.qwdep,   &vir2.qdsto, &vir2.qevap,
            &vir2.qtotal, &vir2.qnoneg,  &vir2.qtosoil, &vir2.qfrsoil, &vir2.qcu,     &vir2.qloss, &vir2.qpump};
}

// Whether a daily run.
inline bool dailyRun() { return daycom.iday == 1; }

// The measured flow of gage i in the step, cfs: of the month, or of the
// day in a daily run.
inline float measuredFlow(std::int32_t i) {
    return dailyRun() ? daycom.virindx(daycom.idy, i) : sy2.virinx(ind.mon, i);
}

// Whether gage i has no record for the step: its measured flow is the
// mark.  (A gage with a record whose gain is made from a gage without
// one keeps its own measured flow.)
inline bool gageWithoutData(std::int32_t i) { return missingValue(measuredFlow(i)); }

// The base flow of node is in the step has no data: -999 acre-feet over
// the month in a monthly run, whose files hold acre-feet; -999 cfs in a
// daily run, whose daily files hold cfs.
inline void markNoData(std::int32_t is) {
    vir1.qvir(is) = dailyRun() ? missingFlow : missingFlow / stepFac();
    vir1.nodata(is) = 1;
}

}  // namespace tav
