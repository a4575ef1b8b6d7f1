// The plan file (*.pln) and the plan return file (*.prf).  Needs the river
// network (getrin) and the reservoirs (getres) read first.
//
// getpln fills, for each plan, its ID, name, river node, switch, type and
// type name, monthly efficiencies, return and failure switches, source and
// source account, the initial storage and supply of the reuse and
// out-of-priority reservoir plans (types 3, 5, 9), the reservoir source of
// a recharge plan (type 8) and, by node, the reuse or accounting plan
// located there (types 3, 4, 11; plancom, cid.cplnid, names.plnnam and
// cplntyp2, sy1.plnam6).  It then reads the plan return file into the plan
// return table of plancom (numrtnp, nrtnp, irnstap, pcttotp, idlytbp) and
// registers the receiving nodes in the structure-node list.
//
// A plan file named "-1" means the data set has no plans; a plan file that
// holds none, an unreadable record, an unknown plan type or location, a
// recharge plan whose source and return switch disagree and more than
// maxplan plans (maxrtnst return entries) stop the run.
#pragma once

#include <cstdint>

namespace tav {

// n: the size of the caller's node tables, at least numsta.
void getpln(std::int32_t n);

}  // namespace tav
