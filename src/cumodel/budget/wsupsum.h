// The farm water budget: each structure's irrigation water requirement
// limited, month by month, by the water it diverted (split by priority into
// senior, junior and other water), carried to the farm, placed on its four
// land categories, consumed, stored in and drawn from the soil, helped by
// ground water, and returned to the river.  The structure's tables are in
// the block wsbud, the soil's in soil.
#pragma once

namespace cu {

// Both passes over the structures (first those with every year complete,
// then the others, whose missing years may be estimated from their water
// district), in the call the run sets (opts.ipresim).
void wsupsum();

// The budget of structure i over the study, its yearly totals and its
// study-period averages.
void wsstruc(int i);

// The budget of month l of year m.
void wsmonth(int i, int m, int l);
// The month's diversion split into senior, junior and other water, and
// each class's farm delivery.
void wssplit(int i, int m, int l);
// The farm delivery placed on the land categories by the ground-water mode,
// the crop use of each category and class, and what of the delivery the
// soil may take.
void wsplace(int i, int m, int l);
// Ground water on the land with wells, after surface water and soil.
void gwmonth(int i, int m, int l);
// The month's non-consumed water, its returns now and later, and the
// river depletion.
void wsret(int i, int m, int l);
// The efficiencies of year m from its totals.
void wsyear(int m);
// After the last year: yearly totals, study-period averages and weighted
// efficiencies.
void wsaggr(int i);

}  // namespace cu
