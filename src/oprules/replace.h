// The replacement reservoirs at run time: a diversion right of a
// replaceable structure left short is served from the registered General
// Replacement Reservoir rules (type 10), the most senior first.
#pragma once

#include <cstdint>

#include "oprules/shortrel.h"
#include "rights/calls.h"

namespace tav {

// Tries the registered type 10 rules in their order of trial for short
// diversion right l2 (walk position iw): a rule that is off, out of its
// years or finds the right's decree used up is passed over; each other
// rule, its record filled for the right's structure and user (its
// reservoir and account, the structure's replacement type, for an
// exchange the exchange point), releases down the river (divres) or by
// exchange (divrpl), and what the structure diverted joins the right's
// divd.  The trial ends at the first release that leaves the right no
// longer short, or that did nothing for a reason that leaves no shortage.
// Each release above small gets a line of the replacement report (*.xrp,
// unit 51), after the report's column header once in the step, and with
// ichk 110 a line of the log detail.  a.nrepcal is the replacement's calls
// so far in the step (0: the step's running totals start again);
// a.counters the walk's counters of the step.  a.divact is the total
// released in the call (cfs).
void replace(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

// The release routines replace calls; a test may give its own.
struct ReplacementReleases {
    using Release = ShortRelease (*)(std::int32_t iw, std::int32_t lr, std::int32_t irep, float tranlim,
                                     float dcrdivx, float divdx, std::int32_t& ncallx);
    Release direct = &divresFor;
    Release exchange = &divrplFor;
};
void replaceWith(const ReplacementReleases& releases, std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
