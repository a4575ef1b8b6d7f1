// The accounts of a reservoir that an operating rule's account field names.
#pragma once

#include <cstdint>

namespace tav {

struct RuleAccounts {
    std::int32_t first = 0;  // the first account
    std::int32_t count = 0;  // how many from it
};

// Field n of reservoir nr: n > 0 the one account nowner(nr) + n - 1, n < 0
// the -n accounts from nowner(nr); 0 names none.
RuleAccounts ruleAccounts(std::int32_t nr, std::int32_t n);

// Their free space (ownmax - curown), af.
float freeSpace(const RuleAccounts& a);

// What reservoir nr may still take (af): the accounts' free space, the
// room below its capacity and, when target is set, below its target.
float storageRoom(std::int32_t nr, float space, bool target);

}  // namespace tav
