#include "cumodel/wbrep.h"

#include "cumodel/bd1.h"
#include "cumodel/cudata.h"
#include "cumodel/dwb.h"

namespace cu {

void wbopen() {
    dwbopen();
    // The presimulation writes no report of the structures.
    if (opts.ipresim != 1) bd1open();
}

void wbmonth(int, int, int) {}

// The efficiencies come after the tables: the tables' monthly averages
// show the ground-water efficiency before a missing one is replaced.
void wbstruc(int i) { dwbstr(i); }

void wbclose() {
    dwbclose();
    bd1close();
}

}  // namespace cu
