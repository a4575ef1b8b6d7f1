// The Blaney-Criddle weather parameters of a climate station over the
// study period: its monthly means and daylight, and their block in the
// input summary (*.sum).
#pragma once

#include "io/array.h"

namespace cu {

// The records of a station's parameters in the summary: a labelled row of
// the twelve months and the year, a study year's row, the row of means.
inline constexpr const char* wsparmfmt = "(a1,a14,a1,13f8.2,' ')";
inline constexpr const char* wsyearfmt = "(3x,i4,9x,13f8.2,' ')";
inline constexpr const char* wsmeanfmt = "(a1,2x,'Mean',a1,8x,13f8.2,' ')";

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
