// The control file (*.ccu), read in two sections on unit nccu.
#pragma once

namespace cu {

// Opens the control file and reads the titles, the study period, the
// method, the effective-precipitation line, the area switch and, when
// that is not 0, the water-supply mode.  With method 2 it stops after the
// method.  The file stays open for the second section.
void rdccu1();

// Reads the options of a run with a water supply (when iacre is not 0),
// sets every structure's output option and closes the control file.
void rdccu2();

}  // namespace cu
