/*
 * Decides from a rule's monthly switch, and in daily runs the day, whether it operates.
 */
#include "oprules/ruleswitch.h"

#include "common/common.h"

namespace tav {

RuleSwitch ruleSwitch(std::int32_t l2, bool daily) {
    const std::int32_t sw = opr1.imonsw(l2, ind.mon);
    if (sw == 0) return RuleSwitch::monthOff;
    if (daily && daycom.iday == 1) {
        const std::int32_t idy = daycom.idy;
        // A switch of 10 is off through day 9; -10 is off from day 11.
        if ((sw > 0 && idy < sw) || (sw < 0 && idy > -sw)) return RuleSwitch::dayOff;
    }
    return RuleSwitch::on;
}

}  // namespace tav
