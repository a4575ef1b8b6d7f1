/*
 * Builds the county's monthly temperature and precipitation as weighted sums over the climate
 * stations, with separate weights for the two. A month's precipitation ends as -999 when none of
 * the stations weighted for it has a value; evap then gives no estimate for that month.
 */
#include "cumodel/methods/othcat.h"

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/methods/othtab.h"

namespace cu {

void wtclim(int j, io::Arr2<float>& t, io::Arr2<float>& p) {
    t.fill(0);
    p.fill(0);
    io::Arr2<char> wet{maxyr, 12};  // a station the county weighs has the month's precipitation
    bool weighs = false;            // the county weighs some station's precipitation
    for (int s = 1; s <= clim.nwsta; ++s) {
        const float tw = strs.twt(j, s), pw = strs.pwt(j, s);
        if (pw > 0) weighs = true;
        for (int m = 1; m <= opts.nyrs; ++m)
            for (int k = 1; k <= 12; ++k) {
                const float ps = wsmon.wsppt(s, m, k);
                // Tested before any weight is applied, so a negative value stops the run even at a
                // station of weight 0.
                if (ps < 0 && ps > -998)
                    custop({listed({"stopping - precip less than zero for:"}),
                            listed({" year=", m, " month= ", k, " value=", ps, " weather station no.=",
                                    wsmon.wslab(s)})});
                t(m, k) += tw * wsmon.wstmp(s, m, k);
                if (othmiss(ps)) continue;
                p(m, k) += pw * ps;
                if (pw > 0) wet(m, k) = 1;
            }
    }
    // With no precipitation weight at all p stays 0 rather than missing, and evap subtracts
    // nothing.
    if (!weighs) return;
    for (int m = 1; m <= opts.nyrs; ++m)
        for (int k = 1; k <= 12; ++k)
            if (!wet(m, k)) p(m, k) = -999;
}

}  // namespace cu
