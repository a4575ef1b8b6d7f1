// The reservoir station file (*.res) and the reservoir return file (*.rrf).
// Needs the river network read first (getrin).
//
// getres fills, for each reservoir, its node, switches, storage limits,
// accounts, evaporation and precipitation stations and area-capacity table
// (rs1, cid.cresid/cownam/cresev/crespr, name1.resnm, sy1.resnam,
// daycom.idayr, daycomc.cresidy, account.iowntyp, callcom.icalst and the
// counts of ind), the pointer tables nowner/ievap/iprec, the node table
// sy2b.irsord and ind.nrsact.  It then reads the return file into the
// reservoir return table of plancom (nrtnrs, nrtnr, pcttotr, idlytbr,
// irnstr) and registers the receiving nodes in the structure-node list.
// A file named "-1" means the data set has no reservoirs.
//
// Accounts whose capacities do not add up to the reservoir's volume and
// area-capacity contents that do not rise are listed in the check file
// (ind.nchk); everything else that is wrong stops the run.
#pragma once

#include <cstdint>

namespace tav {

// iin: the response file (sequential form); ionly is not used; maxstax is
// the node limit of the caller.
void getres(std::int32_t iin, std::int32_t ionly, std::int32_t maxstax);

}  // namespace tav
