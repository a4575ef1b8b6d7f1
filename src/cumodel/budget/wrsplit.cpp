/*
 * Works out which share of each structure's monthly diversion is senior and which exceeds its
 * whole decree, and writes the senior shares to "senper". wrsplit walks years, months and
 * structures; the monthly modes go straight to senmon, the daily ones through daymon to senday,
 * and both end in shares. The results land in the shared senfrac and othfrac, where -999 means no
 * share was formed and other negatives can be senior rates in cfs. Rights, decreed totals and
 * divsup, and for the daily modes the diversion store, must be filled beforehand.
 */
#include "cumodel/budget/wrsplit.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/openout.h"
#include "cumodel/frame/skipcom.h"
#include "cumodel/frame/tshead.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

constexpr float cfsday = 1.9835f;  // acre-feet of one cfs for a day
constexpr float missing = -999;

// The monthly administration numbers: year, then January to December.
constexpr const char* admfmt = "(i4,4x,12f14.5)";
// The daily ones: year, month, days 1 to 31.
constexpr const char* addfmt = "(i4,i4,31f14.5)";
// "senper": year, structure, senior share of each month.
constexpr const char* senfmt = "(i4,2x,a12,12f8.3)";

// The margin below -998 spares an exact comparison with -999 in floating point.
bool isMissing(double v) { return v < -998; }

// The senior and above-decree volumes as shares of what was diverted; a
// month without a diversion is all senior.
void shares(float senior, float other, float total, float& sen, float& oth) {
    // Avoids 0/0. Otherwise 30 senior and 10 above the decree out of 100 give 0.3 and 0.1; the
    // remaining 0.6 lies between the cutoff and the full decree.
    if (total == 0) {
        sen = 1;
        oth = 0;
    } else {
        sen = senior / total;
        oth = other / total;
    }
}

// The administration numbers of every month of study year m (*.adm).
void rdadm(int m, std::array<double, 12>& adm) {
    const std::int32_t want = opts.nyr1 + m - 1;
    for (;;) {
        std::int32_t year = 0;
        const io::ReadResult r = io::readf(nadm, admfmt, {year, io::seq(adm.data(), 12)});
        if (!r.ok()) badrec(nadm, "the monthly administration numbers of " + std::to_string(want), r);
        // The file is read forward only, so its years must ascend and m must rise from call to
        // call. Wanting 1990, the records of 1988 and 1989 are passed over, while meeting 1991
        // first means a gap and stops the run.
        if (year < want) continue;
        if (year > want) custop({listed({"missing data, year ", want, " in monthly adminfile"})});
        return;
    }
}

// The administration numbers of every day of month k of study year m
// (*.add): the record of that month, no other.
void rdadd(int m, int k, std::array<double, 31>& adm) {
    const std::int32_t want = opts.nyr1 + m - 1;
    for (;;) {
        std::int32_t year = 0, month = 0;
        const io::ReadResult r = io::readf(nadm, addfmt, {year, month, io::seq(adm.data(), 31)});
        if (!r.ok())
            badrec(nadm, "the daily administration numbers of " + std::to_string(want) + "/" + std::to_string(k), r);
        // Year and month are compared together: for 1990/3 the record 1990/2 is skipped, and
        // 1990/4 or anything in 1991 is reported as a gap.
        if (year < want || (year == want && month < k)) continue;
        if (year > want || month > k)
            custop({listed({"missing data, year ", want, " in daily           adminfile"}),
                    listed({"  no record of month", std::int32_t(k), "; the next is:"}),
                    "  " + io::lastRecord(nadm)});
        return;
    }
}

// Structures whose daily records cannot be split: a year with a negative
// monthly diversion, or "AD" in characters 4-5 or 3-4 of the identifier.
bool special(int i, int m) {
    // One negative month marks all twelve, so a year is never part share and part rate on this
    // account.
    for (int k = 1; k <= 12; ++k)
        if (cures.divsup(i, m, k) < 0) return true;
    const auto& id = strs.bas_id(i);
    return id.sub(4, 5) == "AD" || id.sub(3, 4) == "AD";
}

// One structure-month of the daily modes.
void daymon(int i, int m, int k, const std::array<double, 12>& admmon, const std::array<double, 31>& admday) {
    const int n = wrdat.idddp(i);
    if (n == 0)
        custop({listed({"stopping...structure not found in ddd file ", strs.bas_id(i).sub(1, 24)})});
    const int mode = opts.idaily;
    // These months get a rate with a minus sign, which tells it from a share: senior rights of 5
    // and 3 cfs give -8. In mode 1 the rate varies by day and goes into the store, so senfrac
    // keeps the -999 set by wrsplit; othfrac keeps it in all three modes.
    if (special(i, m)) {
        if (mode == 1) {
            // The store takes minus the senior decreed rate of each day.
            Dayq q{};
            for (int d = 1; d <= ndday; ++d) q[d - 1] = -decsum(i, admday[d - 1]);
            dddput(dddrec(m, k, n), q);
        } else if (mode == 2) {
            wrdat.senfrac(i, m, k) = isMissing(admmon[k - 1]) ? 0 : -decsum(i, admmon[k - 1]);
        } else {
            wrdat.senfrac(i, m, k) = -decsum(i, opts.admcut);
        }
        return;
    }
    Dayq q{};
    dddget(dddrec(m, k, n), q);
    // Without an administration number for the month both shares stay at -999.
    if (mode == 2 && isMissing(admmon[k - 1])) return;
    std::array<double, 31> sep;
    // A monthly or single number is repeated for all 31 days, so that senday serves the three
    // daily modes alike.
    if (mode == 1) sep = admday;
    else sep.fill(mode == 2 ? admmon[k - 1] : opts.admcut);
    senday(i, sep, q, wrdat.senfrac(i, m, k), wrdat.othfrac(i, m, k));
}

void senper(int i, int m) {
    io::writef(nsenp, senfmt,
               {opts.nyr1 + m - 1, strs.bas_id(i).sub(1, 12), wrdat.senfrac.seq3(i, m, 1, 12)});
}

}  // namespace

// The rate in cfs of the rights senior at sep. A right exactly at sep counts: rights numbered 100
// and 200 with 2 and 3 cfs give 5 at sep 200 and 2 at sep 199.
float decsum(int i, double sep) {
    float s = 0;
    for (int j = 1; j <= wrdat.nrgt(i); ++j)
        if (wrdat.radm(i, j) <= sep) s += wrdat.rdec(i, j);
    return s;
}

// Compares a month's volume with the rates as if they ran every day. With 2 cfs senior, 3 cfs
// decreed, 30 days and 200 acre-feet diverted, the senior cap is 2 * 1.9835 * 30 = 119.01, a share
// of 0.595; the decree allows 178.515, so 21.485 or 0.107 lies above it.
void senmon(int i, double sep, float d, int ndays, float& sen, float& oth) {
    const float cap = decsum(i, sep) * cfsday * float(ndays);
    const float senior = std::min(d, cap);
    const float other = std::max(d - wrdat.dectot(i) * cfsday * float(ndays), 0.0f);
    shares(senior, other, d, sen, oth);
}

void senday(int i, const std::array<double, 31>& sep, const Dayq& q, float& sen, float& oth) {
    // Set before the scan, so that a single missing day leaves the whole month at -999 rather than
    // giving a share of a partial sum.
    sen = missing;
    oth = missing;
    float v = 0;
    for (float x : q) {
        if (x < -998) return;
        v += x;
    }
    v *= cfsday;
    float senior = 0, other = 0;
    for (int d = 1; d <= ndday; ++d) {
        const float x = q[d - 1];
        // The cap holds day by day, and an idle day lends nothing to a busy one. With 2 cfs
        // senior, days of 4 and 0 cfs give 2 of 4, a share of 0.5, though their average of 2 cfs
        // would pass as all senior.
        senior += cfsday * std::min(x, decsum(i, sep[d - 1]));
        if (x > wrdat.dectot(i)) other += cfsday * (x - wrdat.dectot(i));
    }
    shares(senior, other, v, sen, oth);
}

void wrsplit() {
    const int mode = opts.idaily;
    const bool daily = mode >= 1 && mode <= 3;
    notinput("senper");
    if (!io::open(nsenp, "senper", io::Open::replace))
        custop({"Cannot create the report senper", "  " + io::openError()});
    if (daily) {
        io::screen("Coloring of water supply with daily diversions using daily,");
        io::screen("monthly, or single administration numbers creates a file");
        io::screen("(SENPER) of senior water supply as a percent of monthly water");
        io::screen("supply, negatives reflect daily");
        io::screen("   admin (-999) or senior cfs with monthly admin values.");
    }
    if (mode == 2 || mode == 4) {
        openor(nadm, "adm",
               {"Monthly administration file does not exist. Please include a monthly diversion file or revise "
                "your water rights processing option (idaily) in the *.ccu file"});
        skipcom(nadm);
        skiplin(nadm, 1);
    }
    switch (mode) {
        case 1: io::screen("Processing Daily Diversions with Variable Daily Admin Numbers"); break;
        case 2: io::screen("Processing Daily Diversions with Variable Monthly Admin Numbers"); break;
        case 3: io::screen("Processing Daily Diversions with Single Admin Number"); break;
        case 4: io::screen("Processing Monthly Diversions with Variable Monthly Admin Numbers"); break;
        default: io::screen("Processing Monthly Diversions with Single Admin Number"); break;
    }
    if (mode == 1) {
        openor(nadm, "add",
               {"Daily administration file does not exist. Please include a daily diversion file or revise "
                "your water rights processing option (idaily) in the *.ccu file"});
        skipcom(nadm);
        // Its years are its own: the store is located by those of *.ddd.
        const Tshead h = tshead(nadm);
        // rdadd matches the year and month of a record directly with study year m and month k,
        // without any shift, so only calendar years fit.
        if (h.ytype != "CYR") custop({"Stopping..daily administration numbers need to be in calendar year format  "});
    }

    std::array<double, 12> admmon{};
    std::array<double, 31> admday{};
    // Years and months run outside the structures because the administration file is read once, in
    // time order; one record serves every structure.
    for (int m = 1; m <= opts.nyrs; ++m) {
        if (mode == 2 || mode == 4) rdadm(m, admmon);
        for (int k = 1; k <= 12; ++k) {
            if (mode == 1) rdadd(m, k, admday);
            for (int i = 1; i <= strs.nbasin; ++i) {
                // Preset because several paths below return or skip without setting one or both
                // shares.
                wrdat.senfrac(i, m, k) = missing;
                wrdat.othfrac(i, m, k) = missing;
                if (daily) {
                    daymon(i, m, k, admmon, admday);
                } else if (mode == 5 || !isMissing(admmon[k - 1])) {
                    senmon(i, mode == 5 ? opts.admcut : admmon[k - 1], cures.divsup(i, m, k), consts.mdays(k),
                           wrdat.senfrac(i, m, k), wrdat.othfrac(i, m, k));
                }
                // The line holds all twelve months, so it has to wait until December's share is
                // formed.
                if (k == 12) senper(i, m);
            }
        }
    }
    io::close(nadm);
}

}  // namespace cu
