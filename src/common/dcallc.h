// Block dcallc: the downstream call.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"

namespace tav {

struct Dcallc {
    std::int32_t idcall = 0;  // the downstream-call rule (type 23) that is on, 0 none
    // Administration numbers of the call: by month of the year, by day of
    // the month, and the one in force in the step.
    Arr1<double> dcallm{12};
    Arr1<double> dcalld{32};
    double dcalnk = 0;
};

TAVI_BLOCK(Dcallc, dcallc)

}  // namespace tav
