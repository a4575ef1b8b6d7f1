#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/skipcom.h"
#include "cumodel/frame/strfind.h"
#include "cumodel/frame/tshead.h"
#include "cumodel/frame/tsmap.h"
#include "cumodel/readers/supinp.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

enum class Msup { pump, drain };

// One monthly supply file of the budget, open on nin: its header, then
// each record of the study given to its structure, month by month in the
// calendar of the study (a water year's October to December are those of
// the year before).
void rdmsup(Msup kind) {
    const bool pump = kind == Msup::pump;
    skipcom(nin);
    Tshead h = tshead(nin);
    wyrcut(h);
    if (!tscover(h))
        custop({listed({"Stop.", pump ? "Monthly pumping capacity data not available for all years"
                                      : "Monthly drain/tailwater supply data not available for all years."})});
    for (Tsmon rec; tsmonrd(nin, pump ? "a pumping capacity record" : "a drain supply record", rec);) {
        if (rec.year < opts.nyr1) continue;
        if (rec.year > tslast(h)) break;
        const int i = strfind(rec.id.view());
        if (i == 0) {
            if (!pump) warnOut("  Wsupsum; Warning SW return or Drain reuse not found for ID = " + rec.id.str());
            continue;
        }
        (pump ? budin.pvhok : budin.drnok)(i) = 1;
        for (int k = 1; k <= 12; ++k) {
            int m = 0, l = 0;
            if (!tsslot(h, rec.year, k, m, l)) continue;
            if (pump) budin.gwcap(i, m, l) = rec.q[k - 1];
            else budin.drnsup(i, m, l) += rec.q[k - 1];
        }
    }
    io::close(nin);
}

}  // namespace

void rdpvh() {
    if (files.fnpvh.blank()) return;
    openin(nin, "pvh");
    rdmsup(Msup::pump);
}

void rddra() {
    if (opts.Idrain != 1 || files.fndra.blank()) return;
    logLine("Opening drain/tailwater file 190 " + files.fndra.str());
    openin(nin, "dra");
    rdmsup(Msup::drain);
}

}  // namespace cu
