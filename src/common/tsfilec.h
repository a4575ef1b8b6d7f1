// Block tsfilec: annual time-series data.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Tsfilec {
    std::int32_t itsfile = 0;  // annual time-series file: 0 off, -1 skipped, > 0 on

    // Irrigation practice of the year, fractions.
    Arr1<float> effcon{maxdiv};  // conveyance efficiency
    Arr1<float> EffF{maxdiv};    // flood application efficiency
    Arr1<float> EffS{maxdiv};    // sprinkler application efficiency
    Arr1<float> AreaSF{maxdiv};  // share of the area: surface water only, flood
    Arr1<float> AreaSS{maxdiv};  // surface water only, sprinkler
    Arr1<float> AreaGF{maxdiv};  // ground water, flood
    Arr1<float> AreaGS{maxdiv};  // ground water, sprinkler
    Arr1<float> effconw{maxdivw};
    Arr1<float> effflw{maxdivw};
    Arr1<float> effsprw{maxdivw};
    Arr1<float> AreaGFw{maxdivw};
    Arr1<float> AreaGSw{maxdivw};
    // The year's values as the result writers report them.
    Arr1<float> effcv{maxdiv};   // conveyance efficiency, percent
    Arr1<float> effmx{maxdiv};   // maximum application efficiency, percent
    Arr1<float> capgw{maxdivw};  // well capacity, cfs
    Arr1<float> effCw{maxdivw};  // flood application efficiency of a well, percent
    Arr1<float> effSw{maxdivw};  // sprinkler application efficiency of a well, percent
    Arr1<float> areawa{maxdivw}; // area served by ground water, acres
    Arr1<float> areasp{maxdivw}; // area under sprinklers, acres

    // Wells of the year.
    Arr1<std::int32_t> igwmode{maxdivw};   // ground-water mode
    Arr1<float> divcapt{maxdivw};          // pumping capacity, cfs
    // 1 when the year's record held the structure.
    Arr1<std::int32_t> itsdiv{maxdiv};
    Arr1<std::int32_t> itswel{maxdivw};
};

TAVI_BLOCK(Tsfilec, tsfilec)

}  // namespace tav
