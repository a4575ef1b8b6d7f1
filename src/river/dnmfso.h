// The node of least available flow: below a node, or over the network.
#pragma once

#include <cstdint>

#include "common/array.h"

namespace tav {

// imcd = the node of least avail among the first ndns nodes of the chain of
// iscd (iscd first).  avail(imcd) is then the most that can be taken at
// iscd without driving a node below negative.  A tie keeps the upper node;
// ndns 0 or less gives iscd.  Callers pass any flow array by node.  A chain
// that ends before ndns nodes stops the run.
void dnmfso(const Arr1<float>& avail, std::int32_t iscd, std::int32_t ndns, std::int32_t& imcd);

// imcd(is) = dnmfso's node over the whole chain of is (ndnnod(is) nodes),
// for every node is = 1..numsta at once, in one pass over the network: the
// node of least flow below a node is the node itself or the one below its
// downstream node.  imcd must hold numsta entries.
void dnmfsoa(const Arr1<float>& avail, std::int32_t numsta, Arr1<std::int32_t>& imcd);

// imcd = the node of least avail over nodes 1..numsta; a tie keeps the
// lowest node, and numsta 0 or less gives 1.
void dnmfsow(const Arr1<float>& avail, std::int32_t numsta, std::int32_t& imcd);

}  // namespace tav
