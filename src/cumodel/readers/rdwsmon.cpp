/*
 * Fills the monthly station tables, temperature first and precipitation when ieffp asks for it, by
 * running the same loader on each file in turn. The station list and the study years must be set
 * beforehand, since they size the loops and select the records.
 */
#include "cumodel/readers/rdwsmon.h"

#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/skipcom.h"
#include "cumodel/frame/tshead.h"
#include "io/array.h"
#include "io/console.h"
#include "io/format.h"
#include "io/series.h"
#include "io/units.h"

namespace cu {

namespace {

// One file into `tab`: its stations' study years, the rest passed over.
void load(const char* key, io::Arr3<float>& tab, bool precip) {
    // Filled before reading, so whatever no record covers stays missing.
    for (int k = 1; k <= clim.nwsta; ++k)
        for (int y = 1; y <= opts.nyrs; ++y)
            for (int m = 1; m <= 12; ++m) tab(k, y, m) = -999;
    io::Arr2<char> seen{maxwsta, maxyr};

    openin(nin, key);
    skipcom(nin);
    const Tshead h = tshead(nin);
    // Only precipitation must span the study; a short temperature file leaves missing months and
    // warnings.
    if (precip && !tscover(h)) {
        const std::string stop = listed({"Stopping - precip time file years do not extend to study period"});
        logLine(stop);
        io::screen(stop);
        cuend(1);
    }
    for (;;) {
        std::int32_t year = 0;
        io::Text<12> id;
        float v[12];
        const io::ReadResult r = io::readf(nin, io::tsMonthly, {year, id, io::seq(v, 12)});
        if (r.end()) break;
        if (!r.ok()) badrec(nin, "a monthly record", r);
        // Skips instead of stopping at a later year, so the records may come in any order.
        if (year < opts.nyr1 || year > opts.nyr2) continue;
        const int y = year - opts.nyr1 + 1;
        // The search goes on after a match, so stations sharing an identifier all get the values.
        // A repeated station and year overwrites the earlier record.
        for (int k = 1; k <= clim.nwsta; ++k) {
            if (!(clim.wsid(k) == id)) continue;
            seen(k, y) = 1;
            for (int m = 1; m <= 12; ++m) tab(k, y, m) = v[m - 1];
        }
    }
    // Taken while the unit is still open, for the warnings below.
    const std::string name = io::nameOf(nin);
    io::close(nin);

    // A year without its record is not a year of zeros.
    for (int k = 1; k <= clim.nwsta; ++k)
        for (int y = 1; y <= opts.nyrs; ++y)
            if (!seen(k, y))
                warnLog(listed({"Warning: climate station ", clim.wsid(k), " has no record of", opts.nyr1 + y - 1,
                                " in file ", name, "; its months are missing (-999)."}));
}

}  // namespace

void rdwsmon() {
    load("tmp", wsmon.wstmp, false);
    if (opts.ieffp > 0) load("ppt", wsmon.wsppt, true);
    for (int k = 1; k <= clim.nwsta; ++k) wsmon.wslab(k) = clim.wsid(k).view();
}

}  // namespace cu
