/*
 * Runs the daily methods year by year and, within a year, structure by structure. Station values
 * are weighted into the structure's climate, the seasons are set, and each parcel's days are
 * summed to months in dlywork, then by area into cures. The climate, season and dlywork tables
 * hold one structure at a time, so each structure must refill what it reads, including its year
 * before. A gap in the reference evapotranspiration on a season day discards the structure's whole
 * year.
 */
#include "cumodel/methods/etdaily.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/julday.h"
#include "cumodel/frame/leapyr.h"
#include "cumodel/frame/openout.h"
#include "cumodel/methods/bd1.h"
#include "cumodel/methods/dlyout.h"
#include "cumodel/methods/effpday.h"
#include "cumodel/methods/grwseas.h"
#include "cumodel/methods/kcdaily.h"
#include "cumodel/methods/refet.h"
#include "cumodel/methods/wintco.h"
#include "cumodel/readers/rddaily.h"
#include "cumodel/readers/rdkpm.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// Tests for the -999 mark with a margin; ordinary negative values pass as present.
bool missing(float v) { return v < -998; }

// Every crop a parcel grows without a Modified Hargreaves curve: its
// coefficient would be 0 all season, so say so once.
void nocurve() {
    io::Arr1<char> grown{maxcrop};
    for (int i = 1; i <= strs.nbasin; ++i)
        for (int y = 1; y <= opts.nyrs; ++y)
            for (int p = 1; p <= acre.nparce(i, y); ++p) grown(acre.icrop(i, p, y)) = 1;
    for (int c = 1; c <= crops.ncrop; ++c)
        if (grown(c) && !kpm.kpmcrv(c))
            warnLog(listed({"Warning: crop ", crops.cpname(c),
                            " has no curve in the crop coefficient file; its crop coefficient, evapotranspiration "
                            "and requirement are 0"}));
}

// Structure i in year index y from the stations' year: its monthly mean
// temperature, its daily precipitation of the year and of the year
// before, and its reference evapotranspiration of each day (-999 on a day
// a station with a weight lacks it).
void weigh(int i, int y) {
    // The stations with a weight, found once for the structure's days.
    io::Arr1<std::int32_t> used{maxdsta};
    int n = 0;
    // Either weight is enough, since temperature and precipitation have separate weights and a
    // station may serve just one of them.
    for (int k = 1; k <= clim.nwsta; ++k)
        if (strs.twt(i, k) != 0 || strs.pwt(i, k) != 0) used(++n) = k;

    for (int m = 1; m <= 12; ++m) {
        float t = 0;
        for (int u = 1; u <= n; ++u) {
            const int k = used(u);
            const float w = strs.twt(i, k);
            // A station without a temperature weight is skipped before the test, so that its gaps
            // do not make the month missing.
            if (w == 0) continue;
            if (missing(dlyref.stmtmp(k, m))) {
                t = -999;
                break;
            }
            t += w * dlyref.stmtmp(k, m);
        }
        stclim.tmean(y, m) = t;
    }
    for (int d = 1; d <= ndoy; ++d) {
        float now = 0, before = 0, et = 0;
        bool lost = false;
        for (int u = 1; u <= n; ++u) {
            const int k = used(u);
            const float tw = strs.twt(i, k), pw = strs.pwt(i, k);
            now += pw * dlyref.stprcp(k, d);
            before += pw * dlyref.stpprv(k, d);
            if (missing(dlyref.etref(k, d))) lost = true;
            else et += tw * dlyref.etref(k, d);
        }
        stclim.pdly(d, y) = now;
        // The table still holds the structure handled last, because the year loop is the outer
        // one; the year before must be rebuilt with this structure's own weights.
        if (y > 1) stclim.pdly(d, y - 1) = before;
        // Marked rather than stopped here: a lost day matters only if it falls in some parcel's
        // season, which is not known yet.
        dlywork.etrs(d) = lost ? -999.0f : et;
    }
}

// The season table's year before of structure i: its own harvests, which
// the carry-over of the winter between reads.
void lastyear(int i, int y) {
    if (y < 2) return;
    // jeprv keeps the harvests by structure, while season has room for just one structure's
    // parcels.
    for (int p = 1; p <= maxparc; ++p) season.jend(p, y - 1) = dlywork.jeprv(p, i);
}

void keepyear(int i, int y) {
    // Parcels beyond this year's count are stored as 0, so that no harvest of an earlier year
    // lingers in them.
    for (int p = 1; p <= maxparc; ++p) dlywork.jeprv(p, i) = p <= acre.nparce(i, y) ? season.jend(p, y) : 0;
}

// The missing year of structure i: nothing of it holds.
void lostyear(int i, int y) {
    // Overwrites the sums of parcels already added before the gap was found.
    for (int m = 1; m <= 12; ++m)
        cures.iwrcu(i, y, m) = cures.iwrcpy(i, y, m) = cures.effppt(i, y, m) = cures.etpot(i, y, m) = -999;
    dlymiss(i, y);
}

// The season days of parcel p (crop c, planted on day s, harvested on
// day e) of structure i in year index y, summed to its months.
void parcel(int i, int y, int p, int c, int s, int e) {
    for (int d = 1; d <= ndoy; ++d)
        dlywork.etrday(d) = dlywork.prcpday(d) = dlywork.etcday(d) = dlywork.epday(d) = dlywork.iwrday(d) = 0;
    // For the other methods kcdaily has filled kcday just before this call, and clearing it here
    // would wipe the coefficients.
    if (opts.ietmeth == 4)
        for (int d = 1; d <= ndoy; ++d) dlywork.kcday(d) = 0;
    for (int m = 1; m <= 12; ++m) {
        dlywork.iwrpm(m) = dlywork.eppm(m) = dlywork.etrpm(m) = dlywork.strprc(m) = 0;
        dlywork.cupm(p, m) = dlywork.epmon(p, m) = 0;
    }
    const bool monthly = opts.ieffp == 1 || opts.ieffp == 2;
    std::int32_t m1 = 0, d1 = 0, m2 = 0, d2 = 0;
    mondate(s, m1, d1);
    // An end day of 0 or less has no month, so day 1 stands in for the conversion; the day loop
    // below still uses e itself.
    mondate(std::max(e, 1), m2, d2);
    for (int d = s; d <= e; ++d) {
        dlywork.prcpday(d) = stclim.pdly(d, y);
        if (opts.ietmeth == 4) dlywork.kcday(d) = kcmh(c, d, s);
        // Holds a negative reference value to 0; missing days were ruled out by the caller.
        const float etr = std::max(dlywork.etrs(d), 0.0f);
        dlywork.etrday(d) = etr;
        const float etc = etr * dlywork.kcday(d);
        dlywork.etcday(d) = etc;
        // Held to the day's crop use, so the requirement below cannot be negative. effpday reads
        // prcpday and etcday of this day, which is why both are stored above.
        const float pe = std::min(opts.ieffp >= 3 ? effpday(d) : 0.0f, etc);
        dlywork.epday(d) = pe;
        dlywork.iwrday(d) = etc - pe;

        std::int32_t m = 0, md = 0;
        mondate(d, m, md);
        dlywork.iwrpm(m) += etc - pe;
        dlywork.eppm(m) += pe;
        dlywork.etrpm(m) += etr;
        dlywork.strprc(m) += dlywork.prcpday(d);
        // Under methods 1 and 2 pe was 0 every day, so iwrpm holds the full crop use until this
        // point. With 5 inches of use and 3.2 of effective rain, eppm becomes 3.2 and iwrpm 1.8.
        if ((md == consts.mdays(m) || d == e) && monthly) {
            dlywork.cupm(p, m) = dlywork.iwrpm(m);
            // A season starting on May 10 has 31 - 10 + 1 = 22 days in its first month.
            effpmon(p, m, consts.mdays(m1) - d1 + 1, m1, d1, m2, d2, crops.cpapd(c));
            dlywork.eppm(m) = std::min(dlywork.epmon(p, m), dlywork.iwrpm(m));
            dlywork.iwrpm(m) -= dlywork.eppm(m);
        }
        // Comes last, since the month's total line needs etrpm and epmon complete for the month.
        dlyout(p, d, c, i, y, s, e);
    }
}

}  // namespace

void etdaily() {
    const int method = opts.ietmeth;
    openout(nopm, method == 4 ? ".omh" : ".opm");
    dlytitle();
    // Cleared before rdkpm, so that a crop for which it stores nothing keeps coefficients of 0.
    for (int c = 1; c <= crops.ncrop; ++c)
        for (int j = 1; j <= nkpm; ++j) kpm.kcval(c, j) = 0;
    rdkpm();
    rddaily(true);
    for (int i = 1; i <= strs.nbasin; ++i)
        for (int y = 1; y <= opts.nyrs; ++y) {
            // The parcels are added onto these fields, so they must start at 0.
            for (int m = 1; m <= nslot; ++m) cures.etpot(i, y, m) = cures.effppt(i, y, m) = cures.iwrcu(i, y, m) = 0;
            for (int m = 1; m <= 12; ++m) cures.wco(i, y, m) = 0;
            cures.soilcap(i, y) = 0;
        }
    etsite();
    cnchk();
    if (method == 4) nocurve();

    for (int y = 1; y <= opts.nyrs; ++y) {
        febset(opts.nyr1 + y - 1);
        // Works on one year for all stations, which is why the years form the outer loop and the
        // structures the inner one.
        refet(y);
        for (int i = 1; i <= strs.nbasin; ++i) {
            weigh(i, y);
            grwseas(i, y);
            // The order matters: lastyear must read jeprv before keepyear replaces it with this
            // year's harvests, and wintco runs between them with both years in place.
            lastyear(i, y);
            wintco(Wcomode::daily, i, y);
            keepyear(i, y);

            bool lost = false;
            for (int p = 1; p <= acre.nparce(i, y) && !lost; ++p) {
                const int c = acre.icrop(i, p, y);
                const float area = acre.parea(i, p, y);
                const int s = season.jbeg(p, y), e = season.jend(p, y);
                // With a depth of 4, a capacity of 0.15 and 100 acres this adds 4 * 12 * 0.15 *
                // 100 / 12 = 60.
                cures.soilcap(i, y) += crops.cprtd(c) * 12 * strs.awcr(i) * area / 12;
                lost = s < -998 || e < -998;
                // Only the season's days are tested; a gap outside every parcel's season does no
                // harm.
                for (int d = s; d <= e && !lost; ++d) lost = missing(dlywork.etrs(d));
                if (lost) break;
                if (method != 4) kcdaily(c, s, e);
                parcel(i, y, p, c, s, e);
                for (int m = 1; m <= 12; ++m) {
                    // Sums inches times acres; the division by 12 below makes them acre-feet, so 3
                    // inches on 40 acres give 120 and then 10.
                    cures.iwrcu(i, y, m) += dlywork.iwrpm(m) * area;
                    cures.effppt(i, y, m) += dlywork.eppm(m) * area;
                }
            }
            if (lost) {
                lostyear(i, y);
                // Skips the conversion below, which would divide the -999 marks by 12.
                continue;
            }
            for (int m = 1; m <= 12; ++m) {
                cures.iwrcu(i, y, m) /= 12;
                cures.iwrcpy(i, y, m) = cures.iwrcu(i, y, m);
                cures.effppt(i, y, m) /= 12;
                // Taken after both parts are in acre-feet, so the potential is their sum by
                // construction.
                cures.etpot(i, y, m) = cures.effppt(i, y, m) + cures.iwrcu(i, y, m);
            }
        }
    }
    io::close(nopm);
    if (method == 3 || method == 5) bd1et();
}

}  // namespace cu
