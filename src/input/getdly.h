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

#include <array>
#include <cstdint>
#include <string_view>

#include "common/array.h"
#include "io/text.h"

namespace tav {

// One list of entries that name a delay table: the return and depletion
// entries of the diversions, wells, reservoirs and plans, and the plans'
// own tables.  Each names its table by a numeric ID, or, in the character
// form (interv -999), by the text ID of the list that has one; once the
// tables are read, by the table's number.
struct DelayList {
    std::string_view type;  // as the messages name it, 16 characters
    std::int32_t count;
    Arr1<std::int32_t>* ids;
    Arr1<io::Text<12>>* cids;  // nullptr: the list always names tables by number
    bool skipNoTable = false;  // noPlanReturns means the entry names no table
};
std::array<DelayList, 6> delayLists();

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
