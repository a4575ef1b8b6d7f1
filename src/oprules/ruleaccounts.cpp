#include "oprules/ruleaccounts.h"

#include "common/common.h"

namespace tav {

RuleAccounts ruleAccounts(std::int32_t nr, std::int32_t n) {
    const std::int32_t first = rs1.nowner(nr);
    if (n > 0) return {first + n - 1, 1};
    return {first, -n};
}

}  // namespace tav
