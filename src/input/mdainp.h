// The monthly data input: the time series of the data set.
//
// The first call (numstep 0) opens and checks every monthly series file,
// reads what holds for the whole run (tables of monthly averages, the
// delay tables, which every return entry then refers to by number) and
// leaves each yearly file at the first record of the first study year.
// Each later call (numstep 12) reads one year of every yearly file, going
// on where the last call stopped; the files stay open on their units
// between the calls.
//
// With an old sequential response file (unit nf) the names are its next
// records, one for each file in the order of the first call, taken even
// where the file is then not opened.
#pragma once

#include <cstdint>

namespace tav {

void mdainp(std::int32_t nf, std::int32_t numstep);

}  // namespace tav
