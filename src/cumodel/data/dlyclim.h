// Block dlyclim: the daily climate of the stations of the daily methods
// (*.tmx, *.tmn, *.pdy, *.sol, *.vap, *.wnd), by station, year of the study
// period, month and day; -999 where a file gives no value.
#pragma once

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"

namespace cu {

struct Dlyclim {
    io::Arr4<float> dtmax{maxdsta, maxyr, 12, 31};  // maximum air temperature, degrees F
    io::Arr4<float> dtmin{maxdsta, maxyr, 12, 31};  // minimum air temperature, degrees F
    io::Arr4<float> dprcp{maxdsta, maxyr, 12, 31};  // precipitation, inches
    io::Arr4<float> dsolr{maxdsta, maxyr, 12, 31};  // solar radiation, langleys a day
    io::Arr4<float> dvapr{maxdsta, maxyr, 12, 31};  // mean vapour pressure, millibars
    io::Arr4<float> dwind{maxdsta, maxyr, 12, 31};  // wind run, miles a day
};
TAVI_BLOCK(Dlyclim, dlyclim)

}  // namespace cu
