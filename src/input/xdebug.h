#pragma once

namespace tav {

// The Data Check mode.
void xdebug();

}  // namespace tav
