// The zeroed memory behind tavilent's arrays (io/store.h).
#pragma once

#include "io/store.h"

namespace tav {

using io::ZeroStore;

}  // namespace tav
