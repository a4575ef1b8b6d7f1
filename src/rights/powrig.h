// A power right.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Power right l2 (entry iw of the priority list) takes its place in the
// walk but moves no water: hydropower uses water that passes the plant
// anyway, and the reservoir releases made for power are operating rules.
void powrig(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
