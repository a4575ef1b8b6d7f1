// The arrays of tavilent's data model (io/array.h), 1-based, column-major,
// sized from the dimension limits and index-checked in test builds.
#pragma once

#include "io/array.h"

namespace tav {

using io::Arr1;
using io::Arr2;
using io::Arr3;
using io::Dim;

}  // namespace tav
