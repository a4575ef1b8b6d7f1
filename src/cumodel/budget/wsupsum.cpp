#include "cumodel/budget/wsupsum.h"

#include "cumodel/budget/smacct.h"
#include "cumodel/budget/wbrep.h"
#include "cumodel/budget/wsmiss.h"
#include "cumodel/data/cudata.h"
#include "cumodel/data/wsbud.h"
#include "cumodel/methods/gtread.h"
#include "cumodel/readers/supinp.h"
#include "io/units.h"

namespace cu {

namespace {

// The winter carry-over the ET step added in each month, kept at the
// first call of the budget.
void wcokeep() {
    if (wsmis.wcokept) return;
    for (int i = 1; i <= strs.nbasin; ++i)
        for (int m = 1; m <= opts.nyrs; ++m)
            for (int l = 1; l <= 12; ++l) wsmis.wcoadd(i, m, l) = cures.wco(i, m, l);
    wsmis.wcokept = true;
}

}  // namespace

void wsstruc(int i) {
    wsbud = Wsbud{};
    smclear();
    // The budget turns the carry-over into a balance: each budget of the
    // structure starts again from what the ET step added.
    for (int m = 1; m <= opts.nyrs + 1; ++m) soil.wcoann(i, m) = 0;
    if (wsmis.wcokept)
        for (int m = 1; m <= opts.nyrs; ++m)
            for (int l = 1; l <= 12; ++l) cures.wco(i, m, l) = wsmis.wcoadd(i, m, l);
    wsbud.idist = idistr(strs.bas_id(i).view());
    for (int m = 1; m <= opts.nyrs; ++m) {
        if (m == 1) smstart(i, cures.soilcap(i, 1));
        else smyear(m, cures.soilcap(i, m - 1), cures.soilcap(i, m));
        for (int l = 1; l <= 12; ++l) {
            if (wsmis.missyr(i, m) == 1 && opts.imiss2 != 1) {
                wsskip(i, m, l);
                continue;
            }
            wsmonth(i, m, l);
            wbmonth(i, m, l);
        }
        for (int l = 1; l <= 12; ++l) cures.gwpump(i, m, l) = wsbud.gwdiv(m, l);
        wsyear(m);
    }
    if (opts.ipresim != 1) wsaggr(i);
    smkeep(i);
}

void wsupsum() {
    supinp();
    wbopen();
    if (opts.IFLOOD > 0) gtread();
    wcokeep();
    wsmis.swmet.fill(0);
    wsmis.swmetn.fill(0);

    for (int pass = 1; pass <= 2; ++pass) {
        wsmis.itime = pass;
        if (pass == 2) swmavg();
        for (int i = 1; i <= strs.nbasin; ++i) {
            // A presimulation has marked the missing years already.
            if (pass == 1 && opts.ipresim != 2) wsmark(i);
            if (wsmis.missst(i) != pass - 1) continue;
            wsstruc(i);
            if (opts.ipresim != 1) wbstruc(i);
        }
    }

    wbclose();
    // The final call is the last to read the subirrigated crops.
    if (opts.IFLOOD > 0) {
        if (opts.ipresim == 1) io::rewind(ngtemp);
        else io::close(ngtemp);
    }
}

}  // namespace cu
