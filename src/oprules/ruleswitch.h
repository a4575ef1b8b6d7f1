// Whether an operating rule works in the step: its monthly switch, and in a
// daily run the day it starts or stops.
#pragma once

#include <cstdint>

namespace tav {

enum class RuleSwitch { on, monthOff, dayOff };

// The switch imonsw(k, mon) of rule k: 0 is off for the month; in a daily
// run a positive switch d is off before day d of the month and a negative
// one -d after day d.
RuleSwitch ruleSwitch(std::int32_t k);

}  // namespace tav
