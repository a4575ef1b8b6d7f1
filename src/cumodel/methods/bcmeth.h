// The Blaney-Criddle method, every structure.
#pragma once

namespace cu {

// Each structure's climate from its stations, its daylight, seasons and
// winter carry-over, then its consumptive use (bcstruc) with its blocks in
// the detail file (*.obc).  The subirrigated crops' records go to a
// scratch file the water budget reads (left open on ngtemp, rewound).
// Without a water budget to follow, the binary budget file (*.BD1).
void bcmeth();

}  // namespace cu
