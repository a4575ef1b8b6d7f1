#include "cumodel/summaries/wxsum.h"

#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/readers/rddaily.h"
#include "cumodel/summaries/wsparm.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

constexpr int recl = 121;
constexpr const char* lastfmt = "(a1,a14,a1,13f8.2)";  // the compact wind row
constexpr const char* weightfmt = "(4x,a8,2f6.2,97(' '))";

// A quantity of the summary: its section title, the blanks after it, its
// compact label, and whether its months are totals (rain) or means.
struct Qty {
    int table;  // 1 mean temperature (from the maximum and the minimum), else the file number
    const char* title;
    int pad;
    const char* label;
    bool total;
};
constexpr Qty qtys[] = {{1, "Mean Temperature (F)", 99, "Mean Temp (F) ", false},
                        {3, "Monthly Total Rainfall (in)", 92, "Rainfall (in) ", true},
                        {4, "Solar Radiation (langley/day)", 90, "Solar (lang/d)", false},
                        {5, "Vapor Pressure (mb)", 103, "V. Press (mb) ", false},
                        {6, "Wind Speed (mi/day)", 100, "Wind  (mi/day)", false}};

bool shown(const Qty& q) {
    if (q.table == 3) return files.ipdy == 1;
    if (q.table == 5) return opts.ietmeth == 3 || opts.ietmeth == 5;
    return true;
}

// The day's value of station k; missing below -998.
float value(const Qty& q, int k, int y, int m, int d) {
    if (q.table != 1) {
        const float v = dlytab(q.table)(k, y, m, d);
        return v;
    }
    const float tx = dlyclim.dtmax(k, y, m, d), tn = dlyclim.dtmin(k, y, m, d);
    return tx < -998 || tn < -998 ? -999.0f : (tx + tn) * 0.5f;
}

void section(const Qty& q, int k, bool detail, bool last) {
    const std::string sep(runid.rptsep.view());
    float msum[12] = {}, mean[13];
    int mcount[12] = {};
    float atotal = 0;
    int ncomplete = 0;
    if (detail) io::writeLine(nsum, sep + q.title + sep + std::string(std::size_t(q.pad), ' '));
    for (int y = 1; y <= opts.nyrs; ++y) {
        float v[13] = {};
        bool lost = false;
        for (int m = 1; m <= 12; ++m) {
            const int nd = consts.mdays(m);
            float s = 0;
            for (int d = 1; d <= nd; ++d) {
                const float x = value(q, k, y, m, d);
                s += x;
                if (x < -998) lost = true;
            }
            if (!q.total) s /= float(nd);
            v[m - 1] = s;
            if (!lost) {
                msum[m - 1] += s;
                ++mcount[m - 1];
            }
        }
        if (lost) {
            for (float& x : v) x = -999;
        } else {
            float a = 0;
            for (int m = 0; m < 12; ++m) a += v[m];
            v[12] = q.total ? a : a / 12;
            atotal += v[12];
            ++ncomplete;
        }
        if (detail) io::writef(nsum, wsyearfmt, {opts.nyr1 + y - 1, io::seq(v, 13)});
    }
    for (int m = 0; m < 12; ++m) mean[m] = mcount[m] == 0 ? -999.0f : msum[m] / float(mcount[m]);
    mean[12] = ncomplete == 0 ? -999.0f : atotal / float(ncomplete);
    if (detail) {
        io::writef(nsum, wsmeanfmt, {sep, sep, io::seq(mean, 13)});
        io::writeLine(nsum, std::string(recl, '-'));
    } else {
        io::writef(nsum, last ? lastfmt : wsparmfmt, {sep, q.label, sep, io::seq(mean, 13)});
    }
}

void station(int k) {
    const std::string sep(runid.rptsep.view());
    const bool pm = opts.ietmeth != 4;
    const std::string num = std::to_string(k);
    std::string title = sep + (pm ? "Penman-Monteith" : "Modified Hargreaves") + " Weather Parameters = (St" + num +
                        ") " + std::string(clim.wsid(k).view()) + sep;
    if (k < 10) title += std::string(pm ? 7 : 3, ' ');
    io::writeLine(nsum, title);
    io::writeLine(nsum, std::string(recl, '='));
    std::string head = " " + sep + "Parameter" + sep + std::string(7, ' ');
    for (int m = 1; m <= 11; ++m) head += sep + std::string(consts.cmon(m).view()) + sep + "   ";
    head += sep + "Dec" + sep + " " + sep + "Annual" + sep;
    io::writeLine(nsum, head);
    io::writeLine(nsum, std::string(recl, '-'));

    const bool detail = opts.sumflg == 1;
    for (const Qty& q : qtys)
        if (shown(q)) section(q, k, detail, q.table == 6);
    if (!detail) io::writeLine(nsum, std::string(recl, '-'));
    io::writeLine(nsum, std::string(recl, ' '));
    io::writeLine(nsum, std::string(recl, ' '));
}

}  // namespace

void wxsum() {
    for (int k = 1; k <= clim.nwsta; ++k) station(k);

    const std::string sep(runid.rptsep.view());
    io::writeLine(nsum,
                  sep + "Matrix of Weights for Non-Precip Parameters (1st column) and Precip (2nd Column)" + sep);
    for (int i = 1; i <= strs.nbasin; ++i) {
        io::writeLine(nsum, std::string(strs.bas_id(i).view()) + std::string(81, ' '));
        for (int k = 1; k <= clim.nwsta; ++k) {
            const float tw = strs.twt(i, k), pw = strs.pwt(i, k);
            if (tw > 0 || pw > 0) io::writef(nsum, weightfmt, {clim.wsid(k).sub(1, 8), tw, pw});
        }
    }
    io::writeLine(nsum, std::string(recl, ' '));
}

}  // namespace cu
