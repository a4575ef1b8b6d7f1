// The compact summary *.xrg (unit 52) from the compact accounting file
// *.b66 (unit 66): for the Rio Grande and the Conejos each, its legend and
// a table a year of the monthly accounting with the year's row; then the
// state summary of the years with compact operation and their averages.
#pragma once

namespace tav {

// Writes the summary for the report period iystr .. iyend of accounting
// written from iystr0 on; sets irgmode to 2, the records a slot of the
// file.  A record the file does not hold stops the run, naming the file
// and the record.
void outrg();

}  // namespace tav
