#pragma once

namespace tav {

// The base-flow mode (run options 1, -baseflow, and 9, -baseflowx): reads
// the data set, the historic gage flows, diversions, pumping and
// reservoir contents and the estimate equations, and writes month by month
// the base flows of the gage and estimate nodes: information at the gages
// (*.xbi) and yearly records for a simulation (*.xbm), of the gages
// (*.xbg) and of the estimate nodes (*.xbe).  Option 9 takes the gaged
// flows as the base flows at the gages and estimates the ungaged nodes
// from them.  Monthly data sets only; a daily one stops.  Ends with
// " Virgen; Successful Termination"; bad data stop the run.
void virgen();

}  // namespace tav
