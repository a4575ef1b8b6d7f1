// Step totals that start again at the begin of a month or a day.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "common/array.h"

namespace tav {

// Elements 1..n of every array set to 0.
inline void zero(std::int32_t n, std::initializer_list<Arr1<float>*> arrays) {
    for (Arr1<float>* a : arrays)
        for (std::int32_t i = 1; i <= n; ++i) (*a)(i) = 0;
}

}  // namespace tav
