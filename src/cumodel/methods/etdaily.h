// The daily evapotranspiration methods: 3 Penman-Monteith with an alfalfa
// reference, 4 Modified Hargreaves, 5 ASCE standardized Penman-Monteith.
#pragma once

namespace cu {

// Every structure's monthly potential evapotranspiration, effective
// precipitation and irrigation water requirement in acre-feet (cures),
// summed from the days of each parcel's season: the weighted reference
// evapotranspiration of its stations times the crop coefficient, less the
// effective precipitation.  Also the soil capacity and the winter
// carry-over, the detail file (*.opm, or *.omh for method 4) and, for
// methods 3 and 5, the binary budget file (*.BD1).  A structure-year with
// missing climate on a season day is missing (-999) in every month.
void etdaily();

}  // namespace cu
