/*
 * Reads a time-series header and compares its years with the study period.
 */
#include "cumodel/frame/tshead.h"

#include "cumodel/data/opts.h"
#include "cumodel/frame/cumsg.h"
#include "io/format.h"
#include "io/series.h"

namespace cu {

Tshead tshead(int unit) {
    Tshead h;
    const io::ReadResult r = io::readf(unit, io::tsHeaderYears, {h.yr1, h.yr2, h.ytype});
    if (!r.ok()) badrec(unit, "the header", r);
    return h;
}

// Both ends are inclusive: a file of 1950 to 2000 covers a study of exactly those years.
bool tscover(const Tshead& h) { return h.yr1 <= opts.nyr1 && opts.nyr2 <= h.yr2; }

}  // namespace cu
