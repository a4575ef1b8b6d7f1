/*
 * Sums the planted areas over the study years twice, by year and by crop, so a crop planted in a
 * single year is still listed.
 */
#include "cumodel/readers/cropmix.h"

#include "cumodel/data/cudata.h"

namespace cu {

Cropmix cropmix() {
    Cropmix c;
    io::Arr1<float> sum{maxcrop};
    for (int y = 1; y <= opts.nyrs; ++y)
        for (int j = 1; j <= maxcrop; ++j)
            if (acre.carea(y, j) > 0) {
                c.area(y) += acre.carea(y, j);
                sum(j) += acre.carea(y, j);
            }
    for (int j = 1; j <= maxcrop; ++j)
        if (sum(j) > 0) c.crop.push_back(j);
    return c;
}

}  // namespace cu
