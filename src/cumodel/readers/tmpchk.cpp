#include "cumodel/readers/tmpchk.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/tshead.h"
#include "io/console.h"
#include "io/format.h"
#include "io/series.h"
#include "io/units.h"

namespace cu {

namespace {

// What sets the two files apart: their type and their messages.
struct Monthly {
    const char* key;          // response-file type
    const char* ytypeOut;     // not on calendar years: to standard output
    const char* ytypeLog;     // and to the log
    const char* period;       // the study period not covered
    const char* count;        // the first words of the station-count message
    const char* missing;      // after a station the file lacks
    bool periodFirst;         // the period is checked before the stations
    bool years;               // its header's years are kept as those of the file just read
};

constexpr Monthly temperature{"tmp",
                              "Stop-temperature data not on calendar year basis",
                              "Stop-temperature not on calendar year basis",
                              "STOP-Temperature data not available for requested simulation period",
                              "Error: Monthly temperature file ",
                              " not found in monthly temperature file. Exiting Drumlex.",
                              false,
                              true};
constexpr Monthly precipitation{"ppt",
                                "Stop-precip data not on calendar year basis",
                                "Stop-precip data not on calendar year basis",
                                "STOP-Precipitation data not available for requested simulation period",
                                "Error: Monthly precipitation file ",
                                " not found in monthly precipitation file. Exiting Drumlex.",
                                true,
                                false};

// Passes over the lines whose first character is "#".
void skiphash(int unit) {
    std::string line;
    for (;;) {
        const io::Status st = io::readRecord(unit, line);
        if (st == io::Status::end) return;
        if (st == io::Status::error) badrec(unit, "a line", {st, "cannot read the file"});
        if (line.empty() || line[0] != '#') break;
    }
    io::backspace(unit);
}

void monchk(const Monthly& f) {
    openin(nin, f.key);
    skiphash(nin);
    const Tshead h = tshead(nin);
    if (f.years) {
        opts.fyr1 = h.yr1;
        opts.fyr2 = h.yr2;
    }
    if (h.ytype != "CYR") {
        io::screen(f.ytypeOut);
        logLine(f.ytypeLog);
        cuend(1);
    }

    // The stations of the first year: the records up to the first of
    // another year.
    std::vector<io::Text<12>> ids;
    std::int32_t first = 0;
    for (;;) {
        skiphash(nin);
        std::int32_t year = 0;
        io::Text<12> id;
        const io::ReadResult r = io::readf(nin, io::tsMonthly, {year, id});
        if (r.end()) break;
        if (!r.ok()) badrec(nin, "the year and station of a record", r);
        if (ids.empty()) first = year;
        else if (year != first) break;
        ids.push_back(id);
    }
    io::close(nin);

    if (f.periodFirst && !tscover(h)) custop({f.period});
    if (std::int32_t(ids.size()) != clim.nwsta)
        custop({listed({f.count, "has a different number of climate stations (", std::int32_t(ids.size()),
                        ") than the climate station file (", clim.nwsta, "). ",
                        "Correct the files before proceeding.  Exiting Drumlex."})});
    for (int k = 1; k <= clim.nwsta; ++k)
        if (std::find(ids.begin(), ids.end(), clim.wsid(k)) == ids.end())
            custop({listed({"Climate station ", clim.wsid(k), f.missing})});
    if (!f.periodFirst && !tscover(h)) custop({f.period});
}

}  // namespace

void tmpchk() { monchk(temperature); }

void pptchk() { monchk(precipitation); }

}  // namespace cu
