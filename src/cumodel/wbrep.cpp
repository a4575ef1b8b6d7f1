#include "cumodel/wbrep.h"

#include "cumodel/cumsg.h"
#include "cumodel/defwef.h"
#include "cumodel/opts.h"
#include "cumodel/swb.h"
#include "cumodel/wb4.h"
#include "cumodel/wsbud.h"
#include "io/units.h"

namespace cu {

void wbopen() {
    for (int u : {ntemp1, ntemp2})
        if (!io::open(u, "", io::Open::scratch))
            custop({"Cannot open a scratch file of the water budget: " + io::openError()});
    swbzero();
    wb4open();
    wefopen();
}

int wbtemp() { return wsmis.itime == 2 ? ntemp2 : ntemp1; }

void wbmonth(int i, int m, int l) { wb4row(i, m, l); }

void wbstruc(int i) {
    swbadd(i);
    // Last: the ground-water efficiencies it replaces are those the
    // structure's tables have printed.
    wefrec(i);
}

void wbclose() {
    if (opts.ipresim != 1) {
        swbeff();
        swbrep();
    }
    wb4close();
    wefclose();
    io::close(ntemp1);
    io::close(ntemp2);
}

}  // namespace cu
