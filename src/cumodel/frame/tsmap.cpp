/*
 * Maps the months of monthly records to study years and calendar months; the header's year type
 * decides whether the water-year shift applies.
 */
#include "cumodel/frame/tsmap.h"

#include "cumodel/data/opts.h"
#include "cumodel/frame/cumsg.h"
#include "io/format.h"
#include "io/series.h"

namespace cu {

bool wyr(const Tshead& h) { return h.ytype == "WYR"; }

void wyrcut(Tshead& h) {
    if (!wyr(h)) return;
    ++h.yr1;
    --h.yr2;
}

int tslast(const Tshead& h) { return opts.nyr2 + (wyr(h) ? 1 : 0); }

bool tsslot(const Tshead& h, int year, int k, int& m, int& l) {
    int cy = year;
    l = k;
    if (wyr(h)) {
        // October to December belong to the calendar year before.
        if (k <= 3) {
            // Month 1 of water year 1990 is October 1989; month 4, below, is January 1990.
            cy = year - 1;
            l = k + 9;
        } else {
            l = k - 3;
        }
    }
    // m and l are set even when the result is false, so check it before using m as an index.
    m = cy - opts.nyr1 + 1;
    return m >= 1 && m <= opts.nyrs;
}

bool tsmonrd(int unit, std::string_view what, Tsmon& rec) {
    // Clears what the previous record left.
    rec = Tsmon{};
    const io::ReadResult r = io::readf(unit, io::tsMonthly, {rec.year, rec.id, io::seq(rec.q.data(), 12)});
    if (r.end()) return false;
    if (!r.ok()) badrec(unit, what, r);
    return true;
}

}  // namespace cu
