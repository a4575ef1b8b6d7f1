// The river nodes in network order, and a term carried down the river in
// one pass over them: what a term adds at each node reaches every node
// below it.
#pragma once

#include <cstdint>

#include "common/common.h"

namespace tav {

// The river nodes in network order (vir3.iorder): a node above another
// has the longer way to its outlet.  Once a run, after the network is read
// (the first cumulation of a run without one lays it out).
void networkOrder();

// The sums of own over each node and every node above it, in vir3.qcum:
// one pass over the nodes in network order, each node's sum handed on to
// the node below it.  The same sums as a term carried down from each node
// (carryDown), but for the order of the additions.
void cumulate(const Arr1<float>& own);

}  // namespace tav
