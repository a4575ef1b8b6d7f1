#include "cumodel/readers/chkdaily.h"

#include <cstdint>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/skipcom.h"
#include "cumodel/frame/tshead.h"
#include "cumodel/readers/rddaily.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

bool checked(int f) { return f != 3 || files.ipdy == 1; }

}  // namespace

void chkdaily() {
    for (int f = 1; f <= ndyf; ++f) {
        if (!checked(f)) continue;
        const int unit = ndyfile + f - 1;
        openin(unit, dlyfile(f).key);
        skipcom(unit);
        const Tshead h = tshead(unit);
        if (h.yr1 > opts.nyr1 || h.yr2 < opts.nyr2) custop({listed({dlyfile(f).period})});
    }

    // The stations: the records of the maximum temperatures before their
    // first February.
    const int tmx = ndyfile;
    int n = 0;
    for (;;) {
        std::int32_t year = 0, month = 0;
        io::Text<12> id;
        const io::ReadResult r = io::readf(tmx, dlyrecfmt, {year, month, id});
        if (r.end()) badrec(tmx, "the stations of the first January (the file holds no record of February)", r);
        if (!r.ok()) badrec(tmx, "the stations of the first January", r);
        if (month == 2) break;
        if (n == maxdsta) overlim(tmx, "climate stations for a daily method", maxdsta);
        clim.wsid(++n) = id;
    }
    clim.nwsta = n;
    io::close(tmx);

    for (int f = 2; f <= ndyf; ++f) {
        if (!checked(f)) continue;
        const int unit = ndyfile + f - 1;
        for (int k = 1; k <= clim.nwsta; ++k) {
            std::int32_t year = 0, month = 0;
            io::Text<12> id;
            const io::ReadResult r = io::readf(unit, dlyrecfmt, {year, month, id});
            if (!r.ok()) badrec(unit, "the stations of the first month", r);
            if (!(id == clim.wsid(k))) custop({listed({dlyfile(f).stations})});
        }
        io::close(unit);
    }

    if (files.ipdy != 1)
        warnOut("Warning: no daily precipitation file (Precipitation_Daily) is named in the response file; "
                "without it no station-day is complete, and every structure-year of the daily method is "
                "missing (-999)");
}

}  // namespace cu
