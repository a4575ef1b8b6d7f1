// Block sjripc: recovery-program data.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"

namespace tav {

// The unit of the decision file (*.xsj).  Not unit 22: a daily run holds
// its output request there from its set-up on, which would close the file.
inline constexpr std::int32_t xsjUnit = 62;

struct Sjripc {
    std::int32_t isjrip = 0;  // sediment file: 0 off, -1 skipped, 1 on
    float sjavail = 0;        // the recovery-program rule's (type 20) two values
    float sjrela = 0;
    float sjsed = 0;          // sediment value of the year
    std::int32_t ixsj = 0;    // 1 once the decision file (*.xsj) is open on xsjUnit

    // The recovery-program rule's state, kept from call to call and from
    // year to year; af unless said.
    float relcur = 0;              // released so far this year
    float rel1yr = 0;              // released in the year before
    float rel2yr = 0;              // in the two years before
    float rel3yr = 0;              // in the three years before
    Arr1<float> sjrel{12};         // the year's pattern: still to release in each month
    std::int32_t sjmode = 0;       // the year's decision, 1 to 13
    float sjann = 0;               // the nominal volume of the decision
    float sjavl = 0;               // the volume available to the decision
    float sjspill = 0;             // the spill it expects
    std::int32_t isjpert = 0;      // the year's value of the sediment file, truncated
};

TAVI_BLOCK(Sjripc, sjripc)

}  // namespace tav
