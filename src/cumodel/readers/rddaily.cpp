/*
 * Fills six tables indexed by station, study year, month and day. All of them are first set to
 * -999 over the stations and years of the run, then the files that dlyread selects are read one
 * after another. The file number f ties together the unit, the entry of files6 and the table. The
 * station list and the study period must be set beforehand, because they bound the presets and
 * decide which records are kept.
 */
#include "cumodel/readers/rddaily.h"

#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/skipcom.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// The position of an entry is its file number less 1, so the order here must agree with the cases
// of dlytab and the numbers tested in dlyread.
constexpr Dlyfile files6[ndyf] = {
    {"tmx", "tmx", "STOP-Maximum temperature data not available for requested simulation period", nullptr},
    {"tmn", "tmn", "STOP-Minimum temperature data not available for requested simulation period",
     "Stations in minimum temperature file do not match stations in maximum temperature file"},
    {"pdy", "rf", "STOP-Precipitation data not available for requested simulation period",
     "Stations in precipitation file do not match stations in maximum temperature file"},
    {"sol", "rs2", "STOP-Solar radiation data not available for requested simulation period",
     "Stations in solar radiation file do not match stations in maximum temperature file"},
    {"vap", "edpt2", "STOP-Vapor pressure data not available for requested simulation period",
     "Stations in vapor pressure file do not match stations in maximum temperature file"},
    {"wnd", "wd2", "STOP-Wind data not available for requested simulation period",
     "Stations in wind file do not match stations in maximum temperature file"},
};

void say(bool progress, const std::string& line) {
    if (progress) outLog(listed({line}));
}

}  // namespace

const Dlyfile& dlyfile(int f) { return files6[f - 1]; }

// Returns the table itself, not a copy, so the caller writes straight into dlyclim. Any number
// outside 1 to 5 gives the wind table.
io::Arr4<float>& dlytab(int f) {
    switch (f) {
        case 1: return dlyclim.dtmax;
        case 2: return dlyclim.dtmin;
        case 3: return dlyclim.dprcp;
        case 4: return dlyclim.dsolr;
        case 5: return dlyclim.dvapr;
        default: return dlyclim.dwind;
    }
}

bool dlyread(int f) {
    if (f == 3) return files.ipdy == 1;
    if (f == 5) return opts.ietmeth == 3 || opts.ietmeth == 5;
    return true;
}

int staidx(const io::Text<12>& id) {
    for (int k = 1; k <= clim.nwsta; ++k)
        if (clim.wsid(k) == id) return k;
    return 0;
}

void rddaily(bool progress) {
    say(progress, "begin init daily arrays");
    // This covers the files that are not read as well, so their tables hold -999 throughout
    // instead of old or undefined values.
    for (int f = 1; f <= ndyf; ++f) {
        io::Arr4<float>& t = dlytab(f);
        for (int d = 1; d <= 31; ++d)
            for (int m = 1; m <= 12; ++m)
                for (int y = 1; y <= opts.nyrs; ++y)
                    for (int k = 1; k <= clim.nwsta; ++k) t(k, y, m, d) = -999;
    }
    say(progress, "end init daily arrays");

    for (int f = 1; f <= ndyf; ++f) {
        if (!dlyread(f)) continue;
        const int unit = ndyfile + f - 1;
        say(progress, std::string("begin read ") + dlyfile(f).label + " data");
        openin(unit, dlyfile(f).key);
        skipcom(unit);
        // The header is read only to move past it; its period is not compared with the study
        // period here.
        std::string header;
        if (io::readRecord(unit, header) != io::Status::ok)
            badrec(unit, "the header", {io::Status::end, ""});
        io::Arr4<float>& t = dlytab(f);
        for (;;) {
            std::int32_t year = 0, month = 0;
            io::Text<12> id;
            float v[31];
            const io::ReadResult r = io::readf(unit, dlyrecfmt, {year, month, id, io::seq(v, 31)});
            if (r.end()) break;
            if (!r.ok()) badrec(unit, "a daily record", r);
            const int k = staidx(id);
            // This comes before the month test, so a bad month in a record that is passed over
            // does not stop the run. It also keeps the station and year subscripts within the
            // tables.
            if (k == 0 || year < opts.nyr1 || year > opts.nyr2) continue;
            if (month < 1 || month > 12)
                badrec(unit, "a daily record",
                       {io::Status::error, "month " + std::to_string(month) + " is not a month of the year"});
            // Study years count from 1: with a first year of 1950, records of 1952 go to year 3.
            const int y = year - opts.nyr1 + 1;
            // All 31 fields are stored whatever the length of the month, so a reader of the table
            // must stop at the month's last day.
            for (int d = 1; d <= 31; ++d) t(k, y, month, d) = v[d - 1];
        }
        io::close(unit);
    }
}

}  // namespace cu
