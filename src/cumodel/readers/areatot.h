// The irrigated area totals of the study years.
#pragma once

namespace cu {

// t_area of every structure and year from its parcels, tareay of every
// year over the structures, carea of every year and crop.
void areatot();

}  // namespace cu
