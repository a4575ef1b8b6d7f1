// The monthly climate of the climate stations (*.tmp, and *.ppt with
// effective precipitation) for every study year, into wsmon.
#pragma once

namespace cu {

// Records of other years and of unknown stations are passed over.  A
// station-year the file lacks is missing (-999) and warned about.  A
// precipitation file that does not cover the study period stops the run.
void rdwsmon();

}  // namespace cu
