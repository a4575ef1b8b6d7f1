// Years that lack their diversion or their requirement: the marks, the
// water districts' estimate of their diversion, and the months left out
// of the budget.
#pragma once

#include <string_view>

namespace cu {

// The water district of a structure: its identifier's first two
// characters as a number, 1 to 99; any other value, or characters that
// are not a number, is district 99.
int idistr(std::string_view id);

// Marks the years of structure i that lack a month of diversion or of
// requirement; every month of such a year has no diversion.
void wsmark(int i);

// Between the passes: each district's share of the surface-water-only
// requirement met in a month, the average of the complete structures
// (1 where none had a requirement).  A share above 1 stops the run.
void swmavg();

// The diversion of month l of year m of structure i that would have met
// the district's share of each land category's requirement.
void wsest(int i, int m, int l);

// A month of a year that is left out: every amount of it missing, the
// soil as the month before.
void wsskip(int i, int m, int l);

}  // namespace cu
