// The monthly delay tables (*.dly): how a return or a well depletion that
// arises in one month reaches the river over that month and the months
// after it.
//
// The control value interv gives the form of the file:
//   > 0    free format, the table ID and interv values;
//   -999   fixed columns with a text ID: "(a12,1x,i4,1x,10f10.6)" and up to
//          ten values a line after it;
//   -100   free format, ID, count and values given as fractions;
//   other  free format, ID, count and values in percent.
// Values may run on over several lines.  The tables end at the end of the
// file, at ID 0 (free formats) or at a blank ID (fixed form).
#pragma once

#include <cstdint>

namespace tav {

// Reads the delay tables of the data set into dlyrat, ndly, idly, cdlyid
// and dlytot (numdly tables, the longest ndlymx values), after the name of
// the file from the registry or the response file nf.  A data set without
// a delay file has no tables.
void getdly(std::int32_t nf);

// Replaces the delay-table ID of every return and depletion entry of the
// diversions, wells, reservoirs and plans by the number of its table (the
// last table with the ID).  Every entry whose table is missing is listed
// before the run stops.
void dlyfind();

}  // namespace tav
