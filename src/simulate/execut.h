#pragma once

namespace tav {

// The Simulate mode.
void execut();

}  // namespace tav
