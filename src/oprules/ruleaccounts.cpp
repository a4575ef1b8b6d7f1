/*
 * Resolves a rule's account field to a run of accounts and measures what they and their reservoir
 * can still take.
 */
#include "oprules/ruleaccounts.h"

#include <algorithm>

#include "common/common.h"
#include "rights/resrg1.h"

namespace tav {

RuleAccounts ruleAccounts(std::int32_t nr, std::int32_t n) {
    const std::int32_t first = rs1.nowner(nr);
    if (n > 0) return {first + n - 1, 1};
    return {first, -n};
}

float freeSpace(const RuleAccounts& a) { return freeSpace(a.first, a.count); }

float storageRoom(std::int32_t nr, float space, bool target) {
    float room = std::min(space, rs1.volmax(nr) - rs1.cursto(nr));
    if (target) room = std::min(room, rs1.tarmax(nr) - rs1.cursto(nr));
    // Negative when storage already stands above a limit; it is not raised to zero here.
    return room;
}

}  // namespace tav
