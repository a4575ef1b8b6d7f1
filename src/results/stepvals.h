// The values of a step's records that the month's writer (outmon) and the
// day's (dayoutr) share: every river node's, every well structure's, and
// the accounting columns of a reservoir or an account.  A step says where
// its demands, gains and arriving returns come from (the month's series
// and rings, or the day's) and whether its node records take the daily
// forms.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/array.h"
#include "common/limits.h"

namespace tav {

struct Step {
    // The daily node record: values 4 and 13 may fall below zero, value 5
    // leaves out the water diverted out of priority, value 16 is the first
    // diversion's consumptive use alone, value 26 away from reservoirs and
    // plans counts the carrier loss and not the carried water, only the
    // reservoirs switched on (positive) hold the available flow to their
    // inflow, and only diversions, instream stations and reservoirs report
    // where the river called them out.
    bool daily = false;
    // Of diversion structure nd, at its node: its demand and consumptive
    // demand.
    float (*demand)(std::int32_t nd) = nullptr;
    float (*cuDemand)(std::int32_t nd) = nullptr;
    // The demand of instream station i; the base flow of gage k; the returns
    // and the well depletions arriving at entry k of the structure-node
    // list.
    float (*instream)(std::int32_t i) = nullptr;
    float (*gain)(std::int32_t k) = nullptr;
    float (*returns)(std::int32_t k) = nullptr;
    float (*depletion)(std::int32_t k) = nullptr;
    // The demands of the well records: those of well-only structure iw, and
    // those of diversion nd, to which a well is tied.
    float (*wellDemand)(std::int32_t iw) = nullptr;
    float (*wellCuDemand)(std::int32_t iw) = nullptr;
    float (*tiedDemand)(std::int32_t nd) = nullptr;
    float (*tiedCuDemand)(std::int32_t nd) = nullptr;
    // A node demand table to fill with the diversions' demands, or none.
    Arr1<float>* demands = nullptr;
    // The head of the node lines of the trace (iopout > 0).
    std::string_view trace;
};

// The node values of step s, in outwrk: the step's work values (cleared
// first), the structures at each node with their codes, and the 37 values
// of every node's record in outwrk.vnode.  Also stores each diversion's
// surface-water supply (outwrk.swdiv), each node's call right
// (callcom.rcallo), the month's use of the well-only structures
// (wel.demwmo) and the node demand table of the step.  A diversion of
// another user than its own stops the run in Outmon.
void nodeValues(const Step& s);

// The 19 values of every well structure's record, in outwrk.vwel; after
// nodeValues.
void wellValues(const Step& s);

// The accounting columns of a reservoir or an account in record units,
// indexed by column.
using Columns = std::array<float, maxacc + 1>;

// Values 2 to 13 of reservoir or account record j in v: what came in from
// the river and by carrier, and what left storage.
void accounting(Arr2<float>& v, std::int32_t j, const Columns& c);

// Record j of account a of reservoir nr, whose total is record jt: from
// the account's columns x in record units, its contents divided by
// `storage`; `start` is what the reservoir's accounts held at the start of
// the step, af.  Values 19 to 25 are the total's.
void accountRecord(Arr2<float>& v, std::int32_t j, std::int32_t jt, std::int32_t nr, std::int32_t a, const Columns& x,
                   float storage, float start);

// The trace of a step's reservoirs (iopout > 0), on the log: under head,
// the year, month, reservoir, node and accounts of reservoir nr and the
// accounts' contents.
void traceAccounts(std::string_view head, std::int32_t nr);
// Under head, with the year and month, the first 18 accounting columns of
// every reservoir switched on (with a positive switch when `positive`),
// divided by factor and by days (the unscaled column as it stands).
void traceColumns(std::string_view head, float days, bool positive);

}  // namespace tav
