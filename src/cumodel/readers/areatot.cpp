/*
 * Sums the parcel areas by structure, year and crop in one pass, so the parcels must be loaded
 * first. carea gathers over the structures and has to start from 0, while tareay is simply
 * assigned for each study year.
 */
#include "cumodel/readers/areatot.h"

#include "cumodel/data/cudata.h"

namespace cu {

void areatot() {
    acre.t_area.fill(0);
    acre.carea.fill(0);
    for (int y = 1; y <= opts.nyrs; ++y) {
        float project = 0;
        for (int i = 1; i <= strs.nbasin; ++i) {
            float area = 0;
            for (int p = 1; p <= acre.nparce(i, y); ++p) {
                area += acre.parea(i, p, y);
                acre.carea(y, acre.icrop(i, p, y)) += acre.parea(i, p, y);
            }
            acre.t_area(i, y) = area;
            project += area;
        }
        acre.tareay(y) = project;
    }
}

}  // namespace cu
