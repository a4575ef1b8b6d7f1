#include "cumodel/wbrep.h"

#include "cumodel/bd1.h"
#include "cumodel/defwef.h"
#include "cumodel/dwb.h"
#include "cumodel/opts.h"
#include "cumodel/swb.h"
#include "cumodel/wb4.h"

namespace cu {

void wbopen() {
    dwbopen();
    // The presimulation writes no report of the structures.
    if (opts.ipresim != 1) bd1open();
    swbzero();
    wb4open();
    wefopen();
}

void wbmonth(int i, int m, int l) { wb4row(i, m, l); }

void wbstruc(int i) {
    dwbstr(i);
    swbadd(i);
    // Last: the ground-water efficiencies it replaces are those the
    // structure's tables have printed.
    wefrec(i);
}

void wbclose() {
    dwbclose();
    bd1close();
    if (opts.ipresim != 1) {
        swbeff();
        swbrep();
    }
    wb4close();
    wefclose();
}

}  // namespace cu
