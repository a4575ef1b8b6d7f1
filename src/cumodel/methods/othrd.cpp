/*
 * Reads the lines that the category blocks share and sends each failure through othchk, so that
 * one place stops the run. Every call consumes records from nin, so the callers must follow the
 * file's order exactly.
 */
#include "cumodel/methods/othrd.h"

#include <cstdint>

#include "cumodel/frame/cumsg.h"
#include "cumodel/methods/othtab.h"
#include "io/units.h"

namespace cu {

void othchk(const io::ReadResult& r, std::string_view what) {
    // At the end of the file there is no current record to show, so the last one is passed
    // instead.
    if (!r.ok()) badrec(nin, what, r, r.end() ? io::lastRecord(nin) : std::string());
}

void othlin(std::string_view what) {
    std::string line;
    const io::Status st = io::readRecord(nin, line);
    // readRecord returns a bare status; wrapping it as a ReadResult lets othchk handle it.
    if (st != io::Status::ok) othchk({st, "cannot read the file"}, what);
}

void othtop(std::string_view name, std::string_view of) {
    const std::string block(name);
    othlin("the " + block + " title" + std::string(of));
    othlin("the label after the " + block + " title" + std::string(of));
}

// oth.cnty(j) must already be read, as othuse does before any category.
std::string othof(int j) { return " of county " + oth.cnty(j).str(); }

// Adds to what tab holds, so the caller clears it first; expuse clears once and then sums several
// exports. A missing value makes its month missing for good.
void othadd(std::string_view what, io::Arr2<float>& tab) {
    float v[12];
    othyrs(what, [&](int m) {
        std::int32_t year = 0;
        const io::ReadResult r = io::readl(nin, {year, io::seq(v, 12)});
        if (r.ok())
            for (int k = 1; k <= 12; ++k) othacc(tab(m, k), v[k - 1]);
        return r;
    });
}

}  // namespace cu
