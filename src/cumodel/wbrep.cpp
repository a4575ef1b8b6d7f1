#include "cumodel/wbrep.h"

#include "cumodel/cumsg.h"
#include "cumodel/wsbud.h"
#include "io/units.h"

namespace cu {

void wbopen() {
    for (int u : {ntemp1, ntemp2})
        if (!io::open(u, "", io::Open::scratch))
            custop({"Cannot open a scratch file of the water budget: " + io::openError()});
}

int wbtemp() { return wsmis.itime == 2 ? ntemp2 : ntemp1; }

void wbmonth(int, int, int) {}

void wbstruc(int) {}

void wbclose() {
    io::close(ntemp1);
    io::close(ntemp2);
}

}  // namespace cu
