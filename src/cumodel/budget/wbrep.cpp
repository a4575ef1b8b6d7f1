#include "cumodel/budget/wbrep.h"

#include "cumodel/budget/defwef.h"
#include "cumodel/budget/dwb.h"
#include "cumodel/budget/swb.h"
#include "cumodel/budget/wb4.h"
#include "cumodel/data/opts.h"
#include "cumodel/methods/bd1.h"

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
