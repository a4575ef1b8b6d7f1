#include "cumodel/readers/rdfd.h"

#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/julday.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/skipcom.h"
#include "cumodel/frame/tshead.h"
#include "io/array.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// Year, station, and the four dates: spring and fall of set 1, spring and
// fall of set 2, each "-999.0" or " mm/dd".
constexpr const char* fdrec = "(i4,1x,a12,2x,a6,3(2x,a6))";

// A date of the file as a day of the year; -999 when missing.
std::int32_t fdday(const io::Text<6>& date) {
    if (date == "-999.0") return -999;
    std::int32_t month = 0, day = 0;
    const io::ReadResult r = io::parsef(date.view(), "(1x,i2,1x,i2)", {month, day});
    if (!r.ok()) badrec(nin, "the frost date \"" + std::string(date.view()) + "\"", r);
    return julday(month, day);
}

[[noreturn]] void unknown(const io::Text<12>& id) {
    custop({listed({"Climate station ", id, " found in frost date file but not in climate station file.",
                    " Exiting Drumlex."})});
}

}  // namespace

void rdfd() {
    io::Arr2<float>* fd[4] = {&frost.fdspr1, &frost.fdfal1, &frost.fdspr2, &frost.fdfal2};
    for (io::Arr2<float>* d : fd) d->fill(0);
    io::Arr3<char> missing{maxbas, maxyr, 4};  // a weighted station lacks the date
    io::Arr2<char> seen{maxwsta, maxyr};       // the station has its record of the year

    openin(nin, "fd");
    outLog("Reading Frost Date File");
    skipcom(nin);
    const Tshead h = tshead(nin);
    if (h.ytype != "CYR") custop({"Stop-frost data not on calendar year basis"});
    if (!tscover(h)) custop({"Stop-frost data not for full study period"});

    std::int32_t first = 0;  // records of the first study year
    for (;;) {
        std::int32_t year = 0;
        io::Text<12> id;
        io::Text<6> date[4];
        const io::ReadResult r = io::readf(nin, fdrec, {year, id, date[0], date[1], date[2], date[3]});
        if (r.end()) break;
        if (!r.ok()) badrec(nin, "a frost-date record", r);
        if (year < opts.nyr1 || year > opts.nyr2) continue;
        int j = 0;
        for (int k = 1; k <= clim.nwsta && j == 0; ++k)
            if (clim.wsid(k) == id) j = k;
        if (year == opts.nyr1) ++first;
        if (j == 0) {
            // Every station of a later year must be one of *.cli as well.
            if (year != opts.nyr1) outLog("  Problem record: " + io::lastRecord(nin));
            unknown(id);
        }
        std::int32_t day[4];
        for (int q = 0; q < 4; ++q) day[q] = fdday(date[q]);

        const int y = year - opts.nyr1 + 1;
        seen(j, y) = 1;
        for (int i = 1; i <= strs.nbasin; ++i) {
            const float w = strs.twt(i, j);
            for (int q = 0; q < 4; ++q) {
                if (day[q] < -997) {
                    if (w > 0) missing(i, y, q + 1) = 1;
                } else {
                    (*fd[q])(i, y) += w * float(day[q]);
                }
            }
        }
    }
    io::close(nin);

    if (first != clim.nwsta)
        custop({listed({"Error: Frost date file ", "has a different number of climate stations (", first,
                        ") than the climate station file (", clim.nwsta, "). ",
                        "Correct the files before proceeding.  Exiting Drumlex."})});

    for (int y = 1; y <= opts.nyrs; ++y)
        for (int i = 1; i <= strs.nbasin; ++i) {
            // A station the structure weighs that has no record this year
            // leaves every date of the year incomplete.
            for (int k = 1; k <= clim.nwsta; ++k)
                if (strs.twt(i, k) > 0 && !seen(k, y))
                    for (int q = 1; q <= 4; ++q) missing(i, y, q) = 1;
            for (int q = 1; q <= 4; ++q)
                if (missing(i, y, q)) (*fd[q - 1])(i, y) = -999;
        }
}

}  // namespace cu
