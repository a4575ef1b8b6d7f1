// The Blaney-Criddle weather parameters of a climate station over the
// study period: its monthly means and daylight, and their block in the
// input summary (*.sum).
#pragma once

#include "io/array.h"

namespace cu {

// Months 1-12 and the year (13).  A mean over no valid value is -999.
struct Wsparm {
    io::Arr1<float> temp{13};  // mean temperature, degrees F; the year: the mean of every valid month
    io::Arr1<float> prec{13};  // mean precipitation, inches; the year: the sum of the monthly means
    io::Arr1<float> pday{13};  // percent daylight at the station's latitude; the year: their mean
};

// The parameters of station k from wsmon.
void wsparm(int k, Wsparm& w);

// Station k's block: the mean rows alone when the summary switch is 0,
// otherwise every study year's values and then the means.
void wsblock(int unit, int k);

}  // namespace cu
