/*
 * Adds monthly amounts and running totals in one step.
 */
#include "cumodel/data/budtab.h"

#include "cumodel/data/opts.h"

namespace cu {

void badd(Budtab& t, int m, int l, float v) {
    t(m, l) += v;
    t(m, 13) += v;
    // The sum row's own column 13 is not updated here.
    t(opts.nyrs + 1, l) += v;
}

}  // namespace cu
