// The climate stations (*.cli).
#pragma once

namespace cu {

// Reads every station: identifier, latitude and elevation, and for the
// daily methods the elevation in metres and the heights at which
// temperature and wind are measured (1.5 m and 2 m when the file lacks
// one).  More stations than the tables hold stop the run.
void rdcli();

}  // namespace cu
