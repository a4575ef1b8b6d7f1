// The base flows of the ungaged estimate nodes, and the gains at the gage
// nodes.
//
// A value of the step without data (a gage month the historic file marks
// -999, and every value made from it) carries the mark: vir1.nodata at
// its node, and -999 acre-feet over the step in vir1.qvir.  It is never
// counted as a negative flow.
#pragma once

namespace tav {

// After the base flows of the gage nodes are set: every node that carries
// no gage is cleared, and each estimate node of the equations gets, in
// their order,
//   Q = sum of c x Q(gage) over the first list
//       + f(month) x sum of c x Q(gage) over the gain list,
// no data when a gage it uses has none, else at least 0 (one below -0.01
// cfs counts once, +1 in vir2.nneg, its acre-feet into vir2.sneg).  A node
// or gage ID that the network or the gage list does not have stops the
// run with "Stop 1".
void virnod();

// The gains (iopflo 2): each gage node, in the order of the gage list,
// keeps its base flow less the estimates above it and the gains of the
// gages above it that came before it in the list.  A gain may be negative;
// it has no data when the gage's base flow or anything it subtracts has
// none.  The estimate nodes keep their estimates.
void virgain();

}  // namespace tav
