// The listings of a data set read whole and ranked (the priority list
// sy2.nwrord filled):
//   * the water-right list *.xwr on unit 11: every right and operating rule
//     in priority order, each record echoed to the log;
//   * the preliminary output-request file *.xou on unit 21: every station
//     with a print switch, stream gages on and all else off; sy4.nodeuse
//     marks the nodes that carry a station;
//   * the "Dimension Allocation" table in the log: each limit, the count
//     the data set uses and the room left.
// Both units are opened by the caller.  Writes only, never stops.
#pragma once

#include <cstdint>

namespace tav {

// iopt 1: the list, *.xou and the dimension table; 0: the list only.
void outdeb(std::int32_t iopt);

}  // namespace tav
