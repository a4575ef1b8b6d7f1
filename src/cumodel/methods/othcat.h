// The nine other-use categories of a county.  Each reads its block of the
// other-uses file (*.oth, open on nin), puts the county's use in acre-feet
// into tab (study year, month) and writes the county's section of the
// category to *.net.
#pragma once

#include "io/array.h"

namespace cu {

void lvsuse(int j, io::Arr2<float>& tab);  // livestock: head counts and water use per head
// Stock ponds and reservoirs: given monthly values, or the evaporation of
// their area from the county's climate and the daylight percentages.
void stkuse(int j, io::Arr2<float>& tab, const io::Arr1<float>& pctday);
void resuse(int j, io::Arr2<float>& tab, const io::Arr1<float>& pctday);
void munuse(int j, io::Arr2<float>& tab);  // municipal: population, use rates and consumptive fractions
void minuse(int j, io::Arr2<float>& tab);  // mineral resource: given monthly values
void theruse(int j, io::Arr2<float>& tab);  // thermal electric: given monthly values
void expuse(int j, io::Arr2<float>& tab);  // export: the sum of the exports' monthly values
void fwuse(int j, io::Arr2<float>& tab);   // fish and wildlife: given monthly values
void recuse(int j, io::Arr2<float>& tab);  // recreation: given monthly values

// The climate of county j, weighted over the climate stations with the
// weights of the structure at the same place in the structure list: the
// monthly temperature t and precipitation p of every study year.  A station
// without precipitation in a month is left out of that month; a month in
// which no station the county weighs has precipitation is missing (-999).
// Negative precipitation stops the run.
void wtclim(int j, io::Arr2<float>& t, io::Arr2<float>& p);

}  // namespace cu
