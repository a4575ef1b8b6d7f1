// The documentation tables of the data check (*.xtb): counts of the
// network, stream flow against the historic gage flows, each structure with
// its capacity, area, efficiencies, average demand and switch, its returns
// and its rights, the gages and the plans, and last the operating-rule
// tables (oprtbl).  Rows are fixed-width fields separated by commas, to be
// pasted into a report or a spreadsheet.
//
// Reads the totals the yearly listings kept in sy4 (chkcum, chkhis,
// chkvol, and the demands by structure chkdiv, chkifr, chkwel) and divides
// them by the number of study years.  Writes only, never stops.
#pragma once

#include <cstdint>

#include "io/text.h"

namespace tav {

// The tables, to unit 19 (opened by the caller); n is the number of
// records per year of the historic streamflow file, whose nodes stand in
// sy4.chkvol(1..n, 4).
void outtbl(std::int32_t n);

// The 8-character label of a demand-data code in the DemType columns
// (" Mon-Tot", ...).
io::Text<8> demtype(std::int32_t code);

}  // namespace tav
