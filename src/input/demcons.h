// Demands against decrees and capacity.
#pragma once

#include <cstdint>

namespace tav {

// iopt 0, once after the rights are read: the decree totals of every
// structure (idemfl) and instream station (ifrdcr), over its rights that
// are switched on in some year.
//
// Any other iopt, each year after its series are read: the demand of every
// river node by month (demcon), each structure's and station's demand
// limited by its decrees and capacity unless the control file gives a
// demand type; the months in which the demand of a node passes the decrees
// or the capacity of a structure there are listed in the check file, one
// row a structure and year.
void demcons(std::int32_t iopt);

}  // namespace tav
