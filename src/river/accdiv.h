// Crediting a diversion to the owners of its structure.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "io/text.h"

namespace tav {

// Adds divact x pctown(k) (cfs) to divown(k) for every owner k of structure
// nd (ndowner(nd) .. ndowner(nd+1)-1).  When iopout is -iscd (the
// structure's node chosen for check output) it lists the owners' step
// totals to unit nlog, in af by fac, for year iyr and month xmon.
void accdiv(std::int32_t nlog, std::int32_t nd, float divact, const Arr1<std::int32_t>& ndowner,
            const Arr1<float>& pctown, Arr1<float>& divown, float fac, std::int32_t iopout, std::int32_t iscd,
            std::int32_t iyr, const io::Text<4>& xmon, const Arr1<io::Text<24>>& cdivown);

}  // namespace tav
