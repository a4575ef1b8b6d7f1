/*
 * Appends each station to the climate tables in file order, so its position becomes the station
 * number. The method must be known beforehand, since ietmeth decides the station limit, the unit
 * of the elevation and whether measurement heights are kept.
 */
#include "cumodel/readers/rdcli.h"

#include <cstdint>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/skipcom.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// Identifier, latitude, elevation (feet), name and other fields not read,
// temperature and wind measurement heights (feet).
constexpr const char* clirec = "(a12,f6.0,f9.0,56x,f6.0,f6.0)";

constexpr float ftom = 0.304878f;  // metres per foot

}  // namespace

void rdcli() {
    openin(nin, "cli");
    outLog("Reading climate station file");
    skipcom(nin);
    clim.nwsta = 0;
    // The daily methods keep measurement heights, for fewer stations.
    const bool daily = opts.ietmeth > 2;
    const int limit = daily ? maxdsta : maxwsta;
    for (;;) {
        io::Text<12> id;
        float lat = 0, elv = 0, tht = 0, wht = 0;
        const io::ReadResult r = io::readf(nin, clirec, {id, lat, elv, tht, wht});
        if (r.end()) break;
        if (!r.ok()) badrec(nin, "a climate station", r);
        // Tested before the count goes up, so a full table is accepted and only a further station
        // stops the run.
        if (clim.nwsta == limit) overlim(nin, daily ? "climate stations for a daily method" : "climate stations", limit);
        const int k = ++clim.nwsta;
        clim.wsid(k) = id;
        clim.wslat(k) = lat;
        if (!daily) {
            // For the other methods the elevation stays in feet.
            clim.wselv(k) = elv;
            continue;
        }
        clim.wselv(k) = elv * ftom;
        // One missing height replaces both, even when the other was given.
        if (tht == 0 || wht == 0) {
            logLine(listed({"height of climate station readings for station ", id,
                            "was not set in climate station file, default of 1.5m for temperature height and 2m "
                            "for wind height is used"}));
            // The defaults are in feet because the conversion below applies to them too: 4.92
            // gives 1.5 m and 6.56 gives 2 m.
            tht = 4.92f;
            wht = 6.56f;
        }
        clim.wstht(k) = tht * ftom;
        clim.wswht(k) = wht * ftom;
    }
    io::close(nin);
}

}  // namespace cu
