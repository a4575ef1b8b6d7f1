#include "input/getisf.h"

#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/idfind.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "frame/openout.h"
#include "frame/outtop.h"
#include "frame/textutil.h"
#include "input/mdaread.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::int32_t annualUnit = 55;
constexpr std::int32_t monthlyUnit = 25;
constexpr std::int32_t spillUnit = 61;
constexpr std::int32_t forecastUnit = 64;
constexpr std::int32_t sedimentUnit = 15;
constexpr std::int32_t callUnit = 90;

// The compact files exist only in the keyword form of the response file.
bool keywordFile(std::int32_t slot) { return ind.infile == 1 && !nofile(charx.filreg(slot)); }

[[noreturn]] void notInstream(const io::Text<12>& id, std::string_view kind, std::int32_t year, std::int32_t type) {
    mdaStopAfterBlank({"  Mdainp; Problem Structure " + text(id) + " of the " + text(io::Text<8>(kind)) +
                           " ISF demand file",
                       "          In year" + i5(year) + " is not found in file (*.ifs)",
                       "          or the data type switch = " + i5(type) + " is incorrect.",
                       "          Recommend you revise the *.ifs, *.ifa or *.ifm Files"});
}

// The station of an instream demand record, which must have demand type
// `type`.
std::int32_t station(const IdIndex& stations, const io::Text<12>& id, std::int32_t type, std::string_view kind,
                     std::int32_t year) {
    const std::int32_t s = stations.first(id);
    if (s == 0) notInstream(id, kind, year, 0);
    if (ifr.iifcom(s) != type) notInstream(id, kind, year, ifr.iifcom(s));
    return s;
}

// The obligation rule over the twelve values of station s.  An obligation
// carried in values of cfs (byDays) is the same volume over the days of
// each later month; otherwise it is carried as read.
void obligation(std::int32_t s, const Arr1<float>& xrow, bool byDays) {
    bool carry = false;
    float last = 0;
    std::int32_t lastMonth = 0;
    for (std::int32_t m = 1; m <= 12; ++m) {
        const float v = xrow(m);
        if (v < -0.001f) {
            ifr.ifrdem(m, s) = 0;
            ifr.qrgobl(m, s) = v;
            carry = true;
            last = v;
            lastMonth = m;
            continue;
        }
        ifr.ifrdem(m, s) = v;
        ifr.ifrdma(m, s) = v;
        ifr.qrgobl(m, s) = 0;
        if (!carry) continue;
        ifr.ifrdem(m, s) = 0;
        ifr.qrgobl(m, s) = byDays ? last * float(sy1.mthday(lastMonth)) / float(sy1.mthday(m)) : last;
    }
}

// The next free-format record of a unit, past comments and blank records:
// false at the end of the data.
bool nextFree(std::int32_t unit, const io::Text<256>& name, io::InList items) {
    if (!io::isOpen(unit)) return false;
    const std::int32_t iocode = nextdata(unit, ind.nlog);
    if (iocode == 2) return false;
    const io::ReadResult r = iocode == 1 ? io::readl(unit, items) : io::ReadResult{io::Status::error, ""};
    if (r.end()) return false;
    if (!r.ok()) mdaBadRecord(unit, name);
    return true;
}

// One year of a file of instream demands in the monthly-series layout with
// the compact index value in columns 124-131: `records` records, each of
// year iyr (file label `label`), in volumes a month when the file's factor
// is at least 0.001; `station` finds the record's station or stops; `end`
// stops at the end of the file.
template <class End, class Station>
void indexedYear(std::int32_t unit, std::int32_t records, float factor, std::string_view label, End end,
                 Station station) {
    Arr1<float> xrow(12);
    io::Text<12> id;
    std::int32_t year = 0;
    float index = 0;
    for (std::int32_t k = 1; k <= records; ++k) {
        if (!readMonthly(unit, charx.filena, year, id, xrow, index)) end();
        if (year != ind.iyr) recordYear(label, "(*.ifs)", year, ind.iyr);
        if (factor >= 0.001f) toCfs(xrow, factor);
        const std::int32_t s = station(id);
        ifr.qrgidx(s) = index;
        obligation(s, xrow, true);
    }
}

}  // namespace

void ifrann() {
    if (baseflowMode() || (ind.ifrfil != 1 && ind.ifrfil != 3)) return;
    io::Text<256>& filena = charx.filena;
    filena = "*.ifa";
    const IdIndex stations(cid.cifsid, ind.numifr);
    Arr1<float> xrow(12);
    io::Text<12> id;
    for (std::int32_t k = 1; k <= maxifr; ++k) {
        std::int32_t iocode = 0;
        comment(annualUnit, ind.nlog, iocode);
        if (iocode != 1) break;
        if (!readAnnual(annualUnit, filena, id, xrow))
            mdaStopAfterBlank({"  Mdainp; Problem.", "          There is not enough data in the Annual Instream",
                               "          Demand File (*.ifa)"});
        const std::int32_t s = station(stations, id, 2, "Annual ", 0);
        obligation(s, xrow, false);
        if (ind.ffactoa <= 0.001f) continue;
        for (std::int32_t m = 1; m <= 12; ++m) {
            const float f = ind.ffactoa * float(sy1.mthday(m));
            ifr.ifrdem(m, s) /= f;
            ifr.ifrdma(m, s) /= f;
            ifr.qrgobl(m, s) /= f;
        }
    }
    io::close(annualUnit);
}

void xsjtop() {
    io::Text<256> name;
    namext(maxfn, charx.filbas, "xsj", name);
    if (!openout(Reader{"Mdainp", stopMdainp}, xsjUnit, name.trimmed(), io::Open::replace))
        mdaStopAfterBlank({"  Mdainp; Problem opening file: " + name.str()});
    outtop(xsjUnit, 1, 39);
    sjripc.ixsj = 1;
}

void ifryr() {
    if (ind.ifrfil <= 1 || ind.numifm == 0) return;
    charx.filena = "*.ifm";
    const IdIndex stations(cid.cifsid, ind.numifr);
    indexedYear(monthlyUnit, ind.numifm, ind.ffactom, "Instream Demand (*.ifm)",
                [] {
                    mdaStopAfterBlank({"  Mdainp; Problem.", "          In year " + std::to_string(ind.iyr) +
                                                                      " Not enough data in the monthly ",
                                       "          Instream Demand File (*.ifm)",
                                       "          Check variable iifcom in structure file (*.ifs)"});
                },
                [&stations](const io::Text<12>& id) { return station(stations, id, 1, "Monthly ", ind.iyr); });
}

void spillyr() {
    if (!keywordFile(slotRioGrandeSpill)) return;
    io::Text<256>& filena = charx.filena;
    filena = "*.rgs";
    const IdIndex stations(cid.cifsid, ind.numifr);
    Arr1<float> xrow(12);
    io::Text<12> id;
    // The records of the year, however many: the file has its own stations.
    for (std::int32_t read = 0;; ++read) {
        std::int32_t year = 0;
        if (!nextFree(spillUnit, filena, {year, id, xrow.seq(1, 12)})) {
            if (read > 0) return;
            mdaStopAfterBlank({"  Mdainp; Problem. NOT ENOUGH DATA IN Rio Grande Spill FILE (*.rgs)"});
        }
        if (read > 0 && year > ind.iyr) {
            io::backspace(spillUnit);
            return;
        }
        id = io::adjustl(id);
        const std::int32_t s = stations.first(id);
        if (s == 0)
            mdaStopAfterBlank({"  Mdainp; Problem Structure " + text(id) +
                               " of the Rio Grande Spill file (*.rgs) in year" + i5(ind.iyr) +
                               " not found in file (*.ifs)"});
        if (year != ind.iyr) recordYear("RioGrande Spill data (*.rgs)", "N/A", year, ind.iyr);
        // The last month with a spill counts.
        ifr.qrgidx(s) = 0;
        for (std::int32_t m = 1; m <= 12; ++m)
            if (xrow(m) > 0.001f) ifr.qrgidx(s) = xrow(m);
    }
}

void fcstyr() {
    if (baseflowMode() || !keywordFile(slotRioGrandeForecast) || ind.numrgf == 0) return;
    charx.filena = "*.rgf";
    const IdIndex stations(cid.cifsid, ind.numifr);
    // The station's demand type is not checked.
    indexedYear(forecastUnit, ind.numrgf, ind.ffactof, "Rio Grande Forecast (*.rgf)",
                [] { mdaEnd(forecastUnit, charx.filena); },
                [&stations](const io::Text<12>& id) {
                    const std::int32_t s = stations.first(id);
                    if (s == 0)
                        mdaStopAfterBlank({"  Mdainp; Problem Structure " + text(id) +
                                           " of Monthly Rio Grande Forecast (*.rgf) in year" + i5(ind.iyr) +
                                           " not found in file (*.ifs)"});
                    return s;
                });
}

void sedyr() {
    if (sjripc.isjrip != 1) return;
    io::Text<256>& filena = charx.filena;
    filena = "*.sjr";
    std::int32_t year = 0;
    float value = 0;
    if (!nextFree(sedimentUnit, filena, {year, value})) mdaEnd(sedimentUnit, filena);
    if (year != ind.iyr) recordYear("SJRIP Sediment (*.sjr)", "N/A", year, ind.iyr);
    sjripc.sjsed = value;
}

void callyr() {
    if (daycom.iday != 0 || dcallc.idcall == 0) return;
    io::Text<256>& filena = charx.filena;
    filena = "*.cal";
    for (std::int32_t m = 1; m <= 12; ++m) {
        // The calendar year and month of month m of this study year.
        const std::int32_t year = ind.iyr + sy1.iyrmo(m) - sy1.iyrmo(13), month = sy1.imomo(m);
        for (;;) {
            std::int32_t y = 0, mo = 0, d = 0;
            double admin = 0;
            if (!nextFree(callUnit, filena, {y, mo, d, admin})) mdaEnd(callUnit, filena);
            const std::int32_t at = 12 * y + mo, wanted = 12 * year + month;
            if (at < wanted) continue;  // the other days of an earlier month
            if (at == wanted && d == 1) {
                dcallc.dcallm(m) = admin;
                break;
            }
            // The call of a month is its day-1 record: without one the
            // month's call would be taken from a later month.
            mdaStopAfterBlank({"  Mdainp; Problem the downstream call file (*.cal) has no record of day 1 for" +
                                   io::formatf("(' year ',i5,' month ',i3)", {year, month}),
                               io::formatf("('          the record read is of year ',i5,' month ',i3,' day ',i3)",
                                           {y, mo, d})});
        }
    }
}

}  // namespace tav
