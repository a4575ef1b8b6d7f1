// The station files that place stations on the river network: the stream
// gages (*.ris) and the instream-flow stations (*.ifs).  Both need the
// network read first (getrin).
//
// getris fills the gage tables (cid.crisid, name1.runnm, sy1.runnam,
// sy2.irusta/irunod/irudn, daycomc.crunidy, daycom.idays, ind.numrun).
// getifs fills the instream tables (cid.cifsid, name1.ifrnm, sy1.ifrnam,
// ifr.*, daycomc.cifridy, daycom.idayi, sy4.ifrloc, callcom.icalst and the
// counts of ind), expanding each reach into the nodes it covers.  A file
// named "-1" means the data set has no instream stations.
#pragma once

#include <cstdint>
#include <string_view>

#include "io/text.h"

namespace tav {

void getris(std::int32_t iin);
void getifs(std::int32_t iin);

// A gage record of the station file, and of the base-flow gage list
// (*.rig): ID, name, river node ID, 1 column not read, daily ID.
inline constexpr std::string_view gageRecord = "(a12,a24,a12,1x,a12)";

// irudn: for every gage the first gage met going down from the node below
// it (0 none), by the gages at the nodes (irunod); a broken chain stops
// in routine `who`.
void nextGageDown(std::string_view who);

// The daily code of a station from its daily ID, which is adjusted to the
// left first:
//   blank 0 (monthly average), "-1" -1 (monthly total over the days),
//   "0" 0, "3" 3 (daily values control), "4" 4 (mid-point interpolation),
//   the station's own ID 1 (its own daily pattern), any other ID 2 (the
//   pattern of the station named).
// For "3" and "4" the daily ID becomes the station's own ID.
std::int32_t dailyCode(io::Text<12>& dailyId, const io::Text<12>& ownId);

}  // namespace tav
