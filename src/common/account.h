// Block account: reservoir account types and accounting.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/columns.h"
#include "common/limits.h"

namespace tav {

struct Account {
    Arr1<std::int32_t> iowntyp{maxown};  // kind of right that fills the account: 1 one account, 2 several
    Arr2<float> accr{maxacc, maxown};    // accounting columns of each account in the step, af (ReservoirColumn)
    Arr2<float> demnod{12, maxsta};      // demand of each river node by month, cfs (set by the compact rules)
};

TAVI_BLOCK(Account, account)

}  // namespace tav
