#pragma once

namespace tav {

// The base-flow mode (run options 1, -baseflow, and 9, -baseflowx): reads
// the data set, the historic gage flows, diversions, pumping and
// reservoir contents and the estimate equations, and writes month by month
// the base flows of the gage and estimate nodes: information at the gages
// (*.xbi) and yearly records for a simulation (*.xbm), of the gages
// (*.xbg) and of the estimate nodes (*.xbe).  A daily data set is worked
// day by day from its daily historic files and writes as well the daily
// information at the gages (*.xbx) and the daily records for a simulation
// (*.xby), of the gages (*.xgy) and of the estimate nodes (*.xey).
// Option 9 takes the gaged flows as the base flows at the gages and
// estimates the ungaged nodes from them.  Every step's components at the
// gages wait in a scratch file (gone at the end of the run, a stop
// included) for the averages over the years that end *.xbi; the log ends
// with the negative base flows of the run.  Ends with " Virgen; Successful
// Termination"; bad data stop the run.
void virgen();

}  // namespace tav
