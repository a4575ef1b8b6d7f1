#pragma once

namespace tav {

// The Baseflow mode.
void virgen();

}  // namespace tav
