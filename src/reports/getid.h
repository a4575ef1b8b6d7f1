// Finding the structure a report is asked for: by its ID (getid) or by the
// river node it sits at (getsta).
#pragma once

#include <cstdint>

#include "io/text.h"

namespace tav {

// Looks id up in the tables that kind itype selects, in this order, and
// stops at the first table that holds it:
//   diversions       kinds 0, -1, -3   node idvsta
//   instream flows   kinds 0, -1, -2   node ifrnod
//   stream gages     kinds 1, -1       node irusta
//   river nodes      kinds 0, 4, -1    the node itself
//   reservoirs       kinds 2, -1       node irssta
//   operating rules  kinds 3, -1       node -1
//   well structures  kinds 6, -1       node idvstaw
//   well structures  kind 7           node idvstaw; count = the well-only
//                                      structures up to and with this one
//   plans            kind 8           node ipsta
// index is the place in the table (0, with node and count 0, when none).
void getid(std::int32_t itype, std::int32_t& node, std::int32_t& index, std::int32_t& count, const io::Text<12>& id);

// The structure of kind itype (0 diversion, 1 stream gage, 3 instream flow,
// 6 well structure) at river node `node`: the last one in table order, its
// index (0 when none) and ID (blank when none); nodeOut = node.  Logs the
// arguments it came with.
void getsta(std::int32_t itype, std::int32_t node, std::int32_t& nodeOut, std::int32_t& index, io::Text<12>& id);

}  // namespace tav
