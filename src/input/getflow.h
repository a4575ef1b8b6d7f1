// One year of stream-gage flows: base flows in a simulation, historic
// flows in the base-flow modes.
#pragma once

namespace tav {

// The value that stands for a month without data.
inline constexpr float missingFlow = -999.0f;
// Whether a value is that mark (within 0.01).
bool missingValue(float v);

// Reads the year's record of every gage from unit 3 into virinx and
// virinp, in cfs when the file gives acre-feet.  Where the file holds
// gaged totals (iopflo 1) and in the base-flow modes, virinp then holds
// the gain of each gage over the gages whose next gage down it is.  In a
// simulation a missing value of gaged totals counts as 0, with a warning;
// in the base-flow modes it stays missing, and so does every gain made
// from it.
void flowyr();

}  // namespace tav
