// The month's record of every plan in the plan results (*.b68): what the
// plan was owed or supplied, what each rule tied to it moved, its shortage
// and total, the storage of a reuse plan, and its report switch, status and
// performance value.
#pragma once

namespace tav {

// Writes the records of month ind.mon of year ind.iyr, one a plan, from the
// month's plan quantities (pdivp, pdemT, psuplyT, plnwsrc, pevap, pstoi,
// psto2), the plan column of qdiv at each plan's node and the rules' divo,
// walking each plan's use table.  Sets plnperf.  A plan whose type has no
// record layout (outside 1 .. 11) writes none; one that is on and of a type
// below 1 stops the run.
void outplnmo();

}  // namespace tav
