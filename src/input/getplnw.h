// The plan-well file (*.plw): ties well rights to the well augmentation
// plans that cover their pumping.  Needs the well stations (getwel), the
// well rights (riginp) and the plans (getpln) read first; the simulation
// calls it once, when a plan-well file is registered.
//
// Each record names a plan, a well right and the right's well structure.
// getplnw sets plancom.iplnwf to 1 and, per well right, plancom.iplnw to
// its plan (0 none).  Records whose right is not found, rights left without
// a plan and rights tied more than once are listed in the check file, with
// a pointer in the log; a summary goes to both.
//
// A file that cannot be opened or read, more than 2 * maxdvrw records, a
// plan that is not found (the plan lookup's stop), a plan other than a well
// augmentation plan (type 2 or 10), a file that ties no right and a record
// in a data set without plans stop the run with code 1.  A name of "-1"
// means no file: nothing is read and no right is tied.
#pragma once

namespace tav {

void getplnw();

}  // namespace tav
