// Block dv1: diversion structures and their users.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Dv1 {
    Arr1<float> divcap{maxdiv};              // capacity, cfs
    Arr1<std::int32_t> idvsta{maxdiv};       // river node
    Arr1<std::int32_t> idvon{maxdiv};        // on/off switch
    Arr1<std::int32_t> idvcod{maxdiv};       // structure code
    Arr1<std::int32_t> idvopr{maxdiv};       // operated by a rule in the step (cleared each step)
    // Users of structure nd are iusbeg(nd) .. iusbeg(nd+1)-1 (one each).
    Arr1<std::int32_t> iusbeg{maxdiv + 1};
    Arr1<std::int32_t> idvcom{maxuse};       // demand data: 1, 3 monthly; 2, 4 annual; 5 none
    Arr1<float> area{maxuse};                // irrigated area, acres
    Arr1<float> dvaux{maxuse};               // last field of the user record
    Arr1<float> rtnstr{maxdiv};              // return water lost in the step, cfs
    Arr1<float> divmon{maxdiv};              // diverted or carried through the structure in the step, cfs
    Arr1<float> divusr{maxuse};              // diverted for each user in the step, cfs

    // Demand of the step as taken from the series, cfs, kept between the
    // calls of the demand routine: total and consumptive.
    Arr1<float> demtot{maxuse};
    Arr1<float> demcu{maxuse};
    Arr1<std::int32_t> ineg{maxuse};         // 1 once a negative demand of the user was listed
};

TAVI_BLOCK(Dv1, dv1)

}  // namespace tav
