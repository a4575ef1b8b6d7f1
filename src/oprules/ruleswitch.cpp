#include "oprules/ruleswitch.h"

#include "common/common.h"

namespace tav {

RuleSwitch ruleSwitch(std::int32_t k) {
    const std::int32_t sw = opr1.imonsw(k, ind.mon);
    if (sw == 0) return RuleSwitch::monthOff;
    if (daycom.iday == 1 && ((sw > 0 && daycom.idy < sw) || (sw < 0 && daycom.idy > -sw))) return RuleSwitch::dayOff;
    return RuleSwitch::on;
}

}  // namespace tav
