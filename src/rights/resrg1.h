// A reservoir storage right.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves storage right l2 (entry iw of the priority list): its reservoir
// stores river water up to the least of its free capacity, the room below
// its target, the free space of the accounts the right fills and the
// right's remaining volume, and no more than the river can give from the
// reservoir's node down.  The water leaves the river, joins the storage
// and is split over the accounts by their free space; the right is charged
// with it, and with the paper fill of a reservoir that has that option.
// A right that stored less than it was allowed records its call location.
// a.ncallx counts the detail reports of storage rights.
void resrg1(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
