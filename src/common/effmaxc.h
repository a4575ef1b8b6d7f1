// Block effmaxc: efficiencies.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Effmaxc {
    std::int32_t ieffmax = 0;  // variable efficiency: 0 off, -1 skipped, 1 on, 2 read but off
    Arr1<float> effmax{maxuse};     // maximum efficiency of each user for the year, percent
    Arr1<float> effmaxw{maxdivw};   // the same of a well, flood application
    Arr1<float> effmaxs{maxdivw};   // the same of a well, sprinkler application
    Arr1<float> effflp{maxuse};     // flood efficiency of each user for the year, percent
    Arr1<float> effconp{maxuse};    // conveyance efficiency of each user for the year, percent
    std::int32_t neffrow = 0;       // rows of the efficiency listings of the run

    // Irrigation water requirement of the year by month, cfs, and whether
    // the requirement file held the structure this year.
    Arr2<float> diwr{12, maxuse};
    Arr2<float> diwrw{12, maxdivw};
    Arr1<std::int32_t> iddcdv{maxuse};
    Arr1<std::int32_t> idum2{maxdivw};

    // Irrigation water requirement still unmet in the step, cfs; -1/fac for
    // a structure whose use is not limited by it.
    Arr1<float> diwrreq{maxuse};
    Arr1<float> dIwrSF{maxdiv};     // by land category: surface water flood,
    Arr1<float> dIwrSS{maxdiv};     // surface water sprinkler,
    Arr1<float> dIwrGF{maxdiv};     // ground water flood,
    Arr1<float> dIwrGS{maxdiv};     // ground water sprinkler
    Arr1<float> diwrreqw{maxdivw};  // of a well structure
    Arr1<float> dIwrGFw{maxdivw};
    Arr1<float> dIwrGSw{maxdivw};

    // Consumptive use of the step, cfs.
    Arr1<float> cuacc{maxuse};
    Arr1<float> cuacc2{maxuse};
    Arr1<float> cuaccw{maxdivw};
    Arr1<float> cuacc2w{maxdivw};
};

TAVI_BLOCK(Effmaxc, effmaxc)

}  // namespace tav
