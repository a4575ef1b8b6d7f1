#pragma once

namespace tav {

// The data-check mode: reads the whole data set with the readers of a
// simulation and lists it, allocating nothing.
void xdebug();

}  // namespace tav
