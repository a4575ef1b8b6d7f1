/*
 * Reads one header record per structure and year followed by its parcels, and stores the crop
 * number and area of each parcel by structure, parcel and study year. The crop table and the
 * structure list must be loaded before, as names are matched against both. All parcels of a record
 * are read before it is decided whether the record is kept, which keeps the file in step.
 * Structures never met are given zero parcels at the end.
 */
#include "cumodel/readers/rdcds.h"

#include <cstdint>
#include <limits>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cropidx.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/skipcom.h"
#include "cumodel/frame/strfind.h"
#include "cumodel/frame/tshead.h"
#include "io/array.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// The crop of *.cch named `name`; a name it lacks stops the run.
int cropno(const io::Text<30>& name) {
    // cropidx gives 0 for a name it does not find, so any other result is a crop number.
    if (const int c = cropidx(name)) return c;
    custop({listed({"File *.cds crop name ", name,
                    " does not match crops identified in crop characteristic *.cch file"})});
}

// Fractions that do not add up to 1 are scaled so that they do; a
// warning in the last study year.
void rescale(io::Arr1<float>& frac, int n, std::int32_t year, const io::Text<12>& id) {
    float s = 0;
    for (int p = 1; p <= n; ++p) s += frac(p);
    // A sum of 0 cannot be scaled and is left alone, and so is a sum within 0.001 of 1.
    if (s == 0 || (s < 1.001f && s > 0.999f)) return;
    if (year == opts.nyr2) {
        warnLog(io::formatf("(a,a12,a,f5.3,a)", {"warning: The crop percentages do not add up to 1.000 for  structure ",
                                                 id, "(total percentage= ", s, "),"}));
        warnLog("   Adjusting crop types proportionally so total = 1.000");
    }
    // This equals dividing by the sum. Fractions 0.5 and 0.3 add up to 0.8 and become 0.625 and
    // 0.375.
    for (int p = 1; p <= n; ++p) frac(p) += (1 - s) * frac(p) / s;
}

}  // namespace

void rdcds() {
    io::Arr1<char> met{maxbas};  // structures the file gives acreage for
    openin(nin, "cds");
    outLog("Reading Acreage File");
    skipcom(nin);
    const Tshead h = tshead(nin);
    opts.fyr1 = h.yr1;
    opts.fyr2 = h.yr2;
    if (!tscover(h)) {
        io::screen("STOP-Acreage data not available for requested simu lation period");
        logLine("STOP-Acreage data not available for requested simulation period");
        cuend(1);
    }

    io::Arr1<std::int32_t> crop{maxparc};
    io::Arr1<float> frac{maxparc};
    for (;;) {
        // A structure-year: year, structure, total acres, parcels.
        constexpr std::int32_t none = std::numeric_limits<std::int32_t>::min();
        // The year starts at a value that marks it as unread. An end of file with the year still
        // unset falls between records and is normal; with the year set, the record was cut short
        // and the run stops.
        std::int32_t year = none, n = 0;
        io::Text<12> id;
        float total = 0;
        const io::ReadResult r = io::readl(nin, {year, id, total, n});
        if (r.end() && year == none) break;
        if (!r.ok()) badrec(nin, "a structure-year record", r, r.end() ? io::lastRecord(nin) : std::string());
        // Kept so that the message can still show the structure-year when the file ends among its
        // parcels.
        const std::string record = io::lastRecord(nin);
        if (n > maxparc) overlim(nin, "crop parcels in one structure-year", maxparc);
        if (total < 0) {
            total = 0;
            warnLog(listed({"WARNING: CDS file: ", "Year: ", year, " Structure: ", id,
                            " Total acreage < 0.  Reset to 0."}));
        }
        for (int p = 1; p <= n; ++p) {
            io::Text<30> name;
            const io::ReadResult q = io::readl(nin, {name, frac(p)});
            if (!q.ok())
                badrec(nin,
                       "parcel " + std::to_string(p) + " of " + std::to_string(n) + " of structure " + id.str() +
                           " in " + std::to_string(year),
                       q, q.end() ? record : std::string());
            crop(p) = cropno(name);
        }
        // Skipped only now, with the parcels consumed, so the next read starts at a
        // structure-year. Crop names are therefore checked even in years outside the study.
        if (year < opts.nyr1 || year > opts.nyr2) continue;

        const int y = year - opts.nyr1 + 1;
        const int i = strfind(id.view());
        if (i == 0) continue;
        met(i) = 1;
        if (n >= 1) rescale(frac, n, year, id);
        for (int p = 1; p <= n; ++p) {
            acre.icrop(i, p, y) = crop(p);
            // With a total of 40 acres, a fraction of 0.625 is stored as 25 acres when iacre is 1,
            // and otherwise as 62.5.
            acre.parea(i, p, y) = opts.iacre == 1 ? total * frac(p) : frac(p) * 100;
        }
        acre.nparce(i, y) = n;
    }
    io::close(nin);

    for (int i = 1; i <= strs.nbasin; ++i) {
        // Only records inside the study period set met, so a structure with records solely in
        // other years also ends up here.
        if (met(i)) continue;
        warnOut(listed({"Warning: structure ", strs.bas_id(i).sub(1, 12), "not in .cds file"}));
        warnOut("         Acreage assumed to be 0");
        for (int y = 1; y <= opts.nyrs; ++y) acre.nparce(i, y) = 0;
    }
}

}  // namespace cu
