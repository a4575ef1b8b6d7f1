/*
 * Opens the summary in every run, but adds station weather blocks only when ietmeth is 1.
 */
#include "cumodel/insum.h"

#include "cumodel/cudata.h"
#include "cumodel/openout.h"
#include "cumodel/rdwsmon.h"
#include "cumodel/wsparm.h"

namespace cu {

void insum() {
    openout(nsum, ".sum");
    if (opts.ietmeth != 1) return;
    rdwsmon();
    for (int k = 1; k <= clim.nwsta; ++k) wsblock(nsum, k);
}

}  // namespace cu
