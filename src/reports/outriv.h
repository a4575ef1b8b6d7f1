// The river data summary *.xrx: the river network as the data set gives
// it, a line a node with its downstream node, whether it is a base-flow
// station and has historic streamflow, the diversion, instream-flow and
// reservoir structures at it and how many activities it has; then the
// return flows of every diversion, each with the structure at the node the
// water returns to.
#pragma once

namespace tav {

// On unit 33, with the historic streamflow file (*.rih) open on unit 3 at
// the first record of the report's first year: the gages of that year are
// the ones with historic data.  A file that cannot be read there (no
// record of the year, or a bad record) stops the run in Outriv.
void outriv();

}  // namespace tav
