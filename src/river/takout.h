// Taking water out of the river at a node and everywhere below it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "common/array.h"
#include "frame/downstream.h"

namespace tav {

// Takes divact (cfs; a negative amount adds water) out of the river at node
// iscd, whose chain holds ndns nodes (callers pass ndnnod(iscd)): avail and
// river at iscd; avail, river and avinp at the ndns - 1 nodes below (the
// node's own inflow avinp is not changed); and the tributary inflow qtribu
// of iscd unless iwhy is 2.  At an outlet, or with ndns 1, only avail and
// river of iscd change.  A chain that ends before its count stops the run.
void takout(Arr1<float>& avail, Arr1<float>& river, Arr1<float>& avinp, Arr1<float>& qtribu, float divact,
            std::int32_t ndns, std::int32_t iscd, std::int32_t iwhy);

// to(1..numsta) = from(1..numsta): the work copy of the river that a
// handler searches and changes without touching the river itself, made as
// one block copy.
inline void copyFlows(const Arr1<float>& from, Arr1<float>& to, std::int32_t numsta) {
    if (numsta < 1) return;
    if (&to == &sy2b.avail) availChanged(1, -1);
    std::ranges::copy(stretch(from, 1, numsta), stretch(to, 1, numsta).begin());
}

// Takes amount out of one flow array at iscd and at the ndns - 1 nodes
// below it.
void takou2(Arr1<float>& flow, float amount, std::int32_t ndns, std::int32_t iscd);

}  // namespace tav
