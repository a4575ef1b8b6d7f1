// The graph files: the monthly results of one structure as comma-separated
// lines, one a month, for a spreadsheet or a plotting program.
//   outpltd  a diversion, instream-flow station or river node (*.b43)
//   outpltr  a reservoir, its total and then each account (*.b44)
//   outpltw  a well structure (*.b42)
// Each call appends, on unit 9, a header (the period, units and year type,
// then the column titles) and the structure's lines over the report period,
// in output units.  The header's rows and the lines have the same fields.
#pragma once

#include <cstdint>

#include "io/text.h"

namespace tav {

// istop 0 (the report driver's): an unknown ID, a reservoir switched off or
// a record the file does not hold stops the run.  With any other istop,
// outpltr and outpltw write the same lines, set istatus to 2 and return;
// outpltd ends the run without its "Stop" line.
void outpltd(std::int32_t istop, std::int32_t& istatus, const io::Text<12>& id);
void outpltr(std::int32_t istop, std::int32_t& istatus, const io::Text<12>& id);
void outpltw(std::int32_t istop, std::int32_t& istatus, const io::Text<12>& id);

}  // namespace tav
