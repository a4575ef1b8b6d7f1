// A rule's switch in the step, which every handler tests first.
#pragma once

#include <cstdint>

namespace tav {

// Off for the month when imonsw(l2, mon) is 0; in a daily run (with
// `daily`) a positive switch is on from that day of the month and a
// negative one on through that day.
enum class RuleSwitch { on, monthOff, dayOff };
RuleSwitch ruleSwitch(std::int32_t l2, bool daily = true);

}  // namespace tav
