#include "cumodel/readers/supinp.h"

#include "cumodel/data/cudata.h"

namespace cu {

void supinp() {
    // Every pass starts from the files; the flags of pumping and drain
    // records are only ever set.
    for (io::Arr2<float>* a : {&budin.ceff, &budin.fleff, &budin.seff, &budin.swflac, &budin.swspac, &budin.swgwflac,
                               &budin.swgwspac, &budin.fgw, &budin.fspr, &budin.effsw, &budin.effgw})
        a->fill(0);
    budin.GMODE.fill(0);
    budin.ipyok.fill(0);
    budin.gwcap.fill(0);
    budin.drnsup.fill(0);
    rdipy();
    rdpvh();
    rddra();
}

}  // namespace cu
