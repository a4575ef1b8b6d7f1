/*
 * Derives a climate station's monthly and annual temperature, precipitation and daylight figures
 * and prints them as a block of the summary. wsblock has wsparm fill a Wsparm from wsmon and the
 * station's latitude, then writes either those means alone or the yearly rows with the means
 * beneath them. wsmon must hold the station's values before either is called. Missing values are
 * skipped throughout, and element 13 carries the annual figure.
 */
#include "cumodel/summaries/wsparm.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/rptline.h"
#include "cumodel/methods/daylite.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

constexpr int recl = 121;  // the records of the summary
constexpr const char* columns =
    "  Parameter         Jan     Feb     Mar     Apr     May     Jun     Jul     Aug     Sep     Oct     Nov"
    "     Dec   Annual";

bool valid(float v) { return v > -998; }

// One year's values of a station and their mean or sum over the valid ones.
void yearRow(int unit, int y, const io::Arr3<float>& tab, int k, bool sum) {
    float v[13];
    float total = 0;
    int n = 0;
    for (int m = 1; m <= 12; ++m) {
        v[m - 1] = tab(k, y, m);
        if (valid(v[m - 1])) {
            total += v[m - 1];
            ++n;
        }
    }
    // With 2 and 3 valid and the other months missing, the annual column shows 5 as a sum or 2.5
    // as a mean. A partly missing year thus still gets a figure, based on the months it has.
    v[12] = n == 0 ? -999.0f : sum ? total : total / float(n);
    io::writef(unit, wsyearfmt, {opts.nyr1 + y - 1, io::seq(v, 13)});
}

}  // namespace

void wsparm(int k, Wsparm& w) {
    io::Arr1<float> p{12};
    daylite(clim.wslat(k), p, "climate station " + clim.wsid(k).str());
    float tall = 0, pall = 0;
    int ntall = 0, npmon = 0;
    for (int m = 1; m <= 12; ++m) {
        float ts = 0, ps = 0;
        int nt = 0, np = 0;
        for (int y = 1; y <= opts.nyrs; ++y) {
            const float t = wsmon.wstmp(k, y, m), r = wsmon.wsppt(k, y, m);
            if (valid(t)) {
                ts += t;
                ++nt;
            }
            if (valid(r)) {
                ps += r;
                ++np;
            }
        }
        w.temp(m) = nt == 0 ? -999.0f : ts / float(nt);
        w.prec(m) = np == 0 ? -999.0f : ps / float(np);
        // Temperatures are pooled over all months and years, so a month weighs by its number of
        // valid values. January with 30 and 40 and July with a single 80 give 150 / 3 = 50, not
        // the 57.5 that averaging the two monthly means would give.
        tall += ts;
        ntall += nt;
        if (np > 0) {
            // Precipitation adds up monthly means, so the annual figure stays that of one year
            // however many years are read. January with 2 and 4 and February with a single 5 give
            // 3 + 5 = 8. A month without valid values adds nothing.
            pall += w.prec(m);
            ++npmon;
        }
        w.pday(m) = p(m);
    }
    w.temp(13) = ntall == 0 ? -999.0f : tall / float(ntall);
    w.prec(13) = npmon == 0 ? -999.0f : pall;
    float d = 0;
    for (int m = 1; m <= 12; ++m) d += p(m);
    // Daylight has no missing values to count, so the divisor is fixed; monthly percentages adding
    // up to 100 give 8.33.
    w.pday(13) = d / 12;
}

void wsblock(int unit, int k) {
    Wsparm w;
    wsparm(k, w);
    const std::string sep(runid.rptsep.view());
    io::writeLine(unit, std::string(recl, ' '));
    io::writeLine(unit, padded(sep + "Blaney-Criddle Weather Parameters = (St" + std::to_string(k) + ")" +
                               std::string(wsmon.wslab(k).sub(1, 70)) + sep, recl));
    io::writeLine(unit, eqline());
    io::writeLine(unit, padded(columns, recl));
    io::writeLine(unit, dashline());
    if (opts.sumflg == 0) {
        io::writef(unit, wsparmfmt, {sep, "Mean Temp (F) ", sep, w.temp.seq(1, 13)});
        io::writef(unit, wsparmfmt, {sep, "Rainfall (in) ", sep, w.prec.seq(1, 13)});
        io::writef(unit, wsparmfmt, {sep, "Daylight (%)  ", sep, w.pday.seq(1, 13)});
    } else {
        io::writeLine(unit, padded(sep + "Mean Temperature (F)" + sep, recl));
        // The last argument selects the annual column: false averages the temperatures, true sums
        // the rainfall. Where months are missing, the annual figure in the mean row can differ
        // from the average of this column, because wsparm works from the monthly values.
        for (int y = 1; y <= opts.nyrs; ++y) yearRow(unit, y, wsmon.wstmp, k, false);
        io::writef(unit, wsmeanfmt, {sep, sep, w.temp.seq(1, 13)});
        io::writeLine(unit, dashline());
        io::writeLine(unit, padded(sep + "Monthly Total Rainfall (in)" + sep, recl));
        for (int y = 1; y <= opts.nyrs; ++y) yearRow(unit, y, wsmon.wsppt, k, true);
        io::writef(unit, wsmeanfmt, {sep, sep, w.prec.seq(1, 13)});
        io::writeLine(unit, dashline());
        io::writeLine(unit, padded(sep + "Percent Daylight Hours" + sep, recl));
        // Daylight follows from latitude alone and is the same in every study year, so a single
        // row is enough.
        io::writef(unit, wsmeanfmt, {sep, sep, w.pday.seq(1, 13)});
    }
    io::writeLine(unit, dashline());
    io::writeLine(unit, std::string(recl, ' '));
}

}  // namespace cu
