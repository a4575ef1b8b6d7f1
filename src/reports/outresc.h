// The reservoir comparison: the historic end-of-month contents of every
// switched-on reservoir beside the simulated ones (*.xrc), month by month,
// by year and on average; with "Report" also the averages comma-separated
// (*.Yrc).
#pragma once

#include "io/text.h"

namespace tav {

// Writes *.xrc on unit 9 (open) from the reservoir total records of *.b44
// (open, header read) and the historic contents on unit 55 (at the first
// record of the report's first year), through the scratch file on unit 1
// (open, direct, 52 bytes).  cplot, the station ID of the command line:
// blank gives the fixed columns with page headers, anything else the
// comma-separated lines, and "Report" also *.Yrc.
void outresc(const io::Text<12>& cplot);

}  // namespace tav
