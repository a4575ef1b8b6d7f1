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

// The date of a record, year and month, as one count of months.
int months(std::int32_t year, std::int32_t month) { return year * 12 + month; }

// The rest of the file on `unit`, past its station records, to its last
// month (`year`, `month`: the latest so far).  A file that ends before
// December of its header's last year leaves the later days missing: a
// warning in the log names the file and the last month it gives.  A record
// that holds no month of the year is passed over; the load reports it.
void lastmonth(int unit, const Tshead& h, std::int32_t year, std::int32_t month) {
    for (;;) {
        std::int32_t y = 0, m = 0;
        const io::ReadResult r = io::readf(unit, "(i4,2x,i2)", {y, m});
        if (r.end()) break;
        if (!r.ok() || m < 1 || m > 12) continue;
        if (months(y, m) > months(year, month)) {
            year = y;
            month = m;
        }
    }
    if (months(year, month) >= months(h.yr2, 12)) return;
    warnLog(listed({"Warning: the daily climate file " + io::nameOf(unit) + " ends with " +
                    io::formatf("(i2.2,'/',i4.4)", {month, year}) + ", before the end of the period " +
                    std::to_string(h.yr1) + " - " + std::to_string(h.yr2) +
                    " of its header; its later days are read as missing (-999)"}));
}

}  // namespace

void chkdaily() {
    Tshead heads[ndyf + 1];
    for (int f = 1; f <= ndyf; ++f) {
        if (!checked(f)) continue;
        const int unit = ndyfile + f - 1;
        openin(unit, dlyfile(f).key);
        skipcom(unit);
        const Tshead h = heads[f] = tshead(unit);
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
        if (month == 2) {
            lastmonth(tmx, heads[1], year, month);
            break;
        }
        if (n == maxdsta) overlim(tmx, "climate stations for a daily method", maxdsta);
        clim.wsid(++n) = id;
    }
    clim.nwsta = n;
    io::close(tmx);

    for (int f = 2; f <= ndyf; ++f) {
        if (!checked(f)) continue;
        const int unit = ndyfile + f - 1;
        std::int32_t year = 0, month = 0;
        for (int k = 1; k <= clim.nwsta; ++k) {
            io::Text<12> id;
            const io::ReadResult r = io::readf(unit, dlyrecfmt, {year, month, id});
            if (!r.ok()) badrec(unit, "the stations of the first month", r);
            if (!(id == clim.wsid(k))) custop({listed({dlyfile(f).stations})});
        }
        lastmonth(unit, heads[f], year, month);
        io::close(unit);
    }

    if (files.ipdy != 1)
        warnOut("Warning: no daily precipitation file (Precipitation_Daily) is named in the response file; "
                "without it no station-day is complete, and every structure-year of the daily method is "
                "missing (-999)");
}

}  // namespace cu
