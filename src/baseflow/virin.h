// The input of the base-flow mode beyond the data set: which nodes carry
// the gages, the estimate equations of the ungaged nodes, the reservoirs'
// end-of-month contents, and the historic files the monthly input reads
// year by year.
//
// Every stop writes its lines to the log, then "  Stopped in Virin, see the
// log file (*.log)" to the screen, "  Stopped in Virin" to the log and
// "Stop 1" to the screen; the run ends with code 1.
#pragma once

#include <cstdint>

namespace tav {

// iin 0, the set-up, before the first year:
//   - the end-of-month contents (*.eom, unit 24) opened when the data set
//     has reservoirs;
//   - the estimate equations (*.rib, vir1.ibtyp 2 at their nodes);
//   - the historic gage flows (*.rih, unit 3) opened;
//   - the gage list rebuilt (cid.crisid, sy2.irusta, irunod, irudn,
//     vir1.ibtyp 1, ind.numrun): from the river-gage file (*.rig, keyword
//     response file only, with the gages' daily codes) or else from the
//     first year of *.rih, which is left at its first record;
//   - the historic diversions (*.ddh, unit 4) and, with wells, the
//     historic pumping (*.weh, unit 9) opened.
// iin 1, each year, with reservoirs: the year's contents into
// rs1.reseomm, times the factor of the file's units unless that is below
// 0.001 (a month without a record keeps the mark -999), and the content
// before the year into rs1.reseom (the storage of the data set in the
// first year, else the last month of the year before that has a record,
// or the content before that year when none has).
// Any other iin does nothing.  nf is the open response file; its next
// records name the files in the old sequential form.
void virin(std::int32_t iin, std::int32_t nf);

}  // namespace tav
