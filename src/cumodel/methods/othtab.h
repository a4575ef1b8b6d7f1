// The report of the other uses (*.net, on unit nout): the section of one
// county and category, and the year-by-month table of a category.
#pragma once

#include "io/array.h"

namespace cu {

// Gallons to acre-feet.
constexpr float galaf = 3.068883e-6f;

// A value that counts as missing (-999; anything not above -998).
inline bool othmiss(float v) { return !(v > -998); }
// Adds v to sum, where a missing value on either side leaves the sum
// missing.
inline void othacc(float& sum, float v) { sum = othmiss(sum) || othmiss(v) ? -999 : sum + v; }

// The title of category `cat` (clvs .. crec).
const char* othtitle(int cat);

// One line of *.net: sep, the text, sep and blanks to 120 characters.
void othhead(const char* text);

// The section of county j in category `cat`: the county line (name and
// HUC code), the category's title and its table.
void othsec(int j, int cat, const io::Arr2<float>& tab);

// Writes a table of study year and month, acre-feet: every year with its
// total, then the mean of each month and of the yearly totals.  A year
// with a missing month has a missing total; the means are those of the
// values present (missing when there are none).
void othtab(const io::Arr2<float>& tab);

}  // namespace cu
