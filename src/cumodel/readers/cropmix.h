// The project's crop mix: the crops planted in some study year, in crop
// order, and the project's area of each year (the sum of the crops'
// areas), as the input summary and the water-budget summary show them.
#pragma once

#include <vector>

#include "cumodel/data/limits.h"
#include "io/array.h"

namespace cu {

struct Cropmix {
    std::vector<int> crop;        // the crops with area, in crop order
    io::Arr1<float> area{maxyr};  // the project's area of each year
};

Cropmix cropmix();

}  // namespace cu
