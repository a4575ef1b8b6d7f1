// The start of a run: blank file names and the constant tables.
#pragma once

namespace cu {

// Blanks the base name, the response-file and log names and every input
// file name.
void clrname();

// Sets the calendar, the month names and the separator lines, the count of
// the daily-diversion store, and clears the warning flag.
void initcon();

}  // namespace cu
