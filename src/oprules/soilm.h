// Soil moisture (type 22): the soil store of each structure meets what it
// still needs to consume, once a step, before it asks the river.
#pragma once

#include <cstdint>
#include <string_view>

#include "rights/calls.h"

namespace tav {

// Rule l2: every diversion structure (each with its one user, of its own
// number) and every well-only structure takes from its soil what it still
// needs to consume; a.divact is the total (cfs), also added to the rule's
// amount.  A structure whose users are not just itself stops the run.  In
// the base-flow mode (no rules) it runs whatever l2 is and books to none.
void soilm(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

// One structure (diversion nd or well nw, the other 0): takes from the soil
// content `soils` (af) up to the consumptive demand `cudem` (cfs; fac af a
// cfs), lowers the demand and the consumptive demand by it and adds it to
// the consumptive-use tally `cuacc`; `supplied` is the amount (cfs).  A
// soil of `tiny` af or less gives nothing.
void soilcu(std::int32_t nd, std::int32_t nw, float tiny, float fac, float& demand, float& cudem, float& soils,
            float& cuacc, float& supplied, std::string_view id);

}  // namespace tav
