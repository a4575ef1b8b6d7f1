#include "cumodel/summaries/cusum.h"

#include <array>
#include <string>
#include <string_view>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cuhead.h"
#include "cumodel/frame/openout.h"
#include "cumodel/frame/rptline.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

constexpr std::size_t recl = 120;
constexpr const char* columns =
    " Year    Area   Jan    Feb    Mar     Apr     May     Jun     Jul     Aug     Sep     Oct    Nov   Dec    Annual"
    "   AF/ac";
// A row: the year (or "Mean"), the area, twelve months, the annual total
// and acre-feet per acre; in acre-feet, or per acre with two decimals.
constexpr const char* acresfmt = "(a7,f7.0,f6.0,2f7.0,7f8.0,f7.0,f6.0,f10.0,f7.2)";
constexpr const char* peracrefmt = "(a7,f7.0,f6.2,2f7.2,7f8.2,f7.2,f6.2,f10.2,f7.2)";

bool valid(float v) { return v > -998; }
float mean(float s, int n) { return n == 0 ? -999.0f : s / float(n); }

// Acre-feet per acre of an annual total on an area.
float perac(float ann, float area) {
    if (!valid(ann)) return -999;
    return area == 0 ? 0.0f : ann / area;
}

// One row.  The per-acre formats cannot hold the missing mark in every
// column, so a row with a missing value is written without decimals.
using Months = std::array<float, 12>;
void row(int unit, std::string_view lead, float area, const Months& v, float ann) {
    bool whole = valid(ann);
    for (float x : v) whole = whole && valid(x);
    const char* fmt = opts.iacre == 0 && whole ? peracrefmt : acresfmt;
    io::writef(unit, fmt, {lead, area, io::seq(v.data(), 12), ann, perac(ann, area)});
}

// The twelve months of year y of a table.
Months months(const io::Arr2<float>& tab, int y) {
    Months v;
    for (int m = 1; m <= 12; ++m) v[std::size_t(m - 1)] = tab(y, m);
    return v;
}

std::string yearlead(int y) { return io::formatf("(1x,i4)", {opts.nyr1 + y - 1}) + "  "; }
constexpr const char* meanlead = " Mean  ";

// The title and the method line of a table.
void titles(int unit, int meth, int kind) {
    if (kind == 0)
        io::writeLine(unit,
                      std::string(37, ' ') + "CROP IRRIGATION WATER REQUIREMENT (acre-ft)" + std::string(40, ' '));
    else
        io::writeLine(unit,
                      std::string(38, ' ') + " SUPPLY-LIMITED CONSUMPTIVE USE (acre-ft)" + std::string(41, ' '));
    if (meth == 1) {
        io::writeLine(unit, std::string(41, ' ') + "Based on Blaney-Criddle Methodology" + std::string(44, ' '));
    } else if (meth >= 3 && meth <= 5) {
        constexpr const char* daily[3] = {"    Penman-Monteith", "Modified Hargreaves", "ASCEPenman-Monteith"};
        io::writeLine(unit, std::string(42, ' ') + daily[meth - 3] + std::string(59, ' '));
    }
}

void heading(int unit) {
    io::writeLine(unit, eq120());
    io::writeLine(unit, columns);
    io::writeLine(unit, dash120());
}

// The mean row of a table: the mean area, each month's mean
// over its valid years and the mean of the valid annual totals.
template <class Value, class Annual>
void meanrow(int unit, float area, Value value, Annual annual) {
    Months v;
    for (int m = 1; m <= 12; ++m) {
        float s = 0;
        int n = 0;
        for (int y = 1; y <= opts.nyrs; ++y)
            if (valid(value(y, m))) {
                s += value(y, m);
                ++n;
            }
        v[std::size_t(m - 1)] = mean(s, n);
    }
    float s = 0;
    int n = 0;
    for (int y = 1; y <= opts.nyrs; ++y)
        if (valid(annual(y))) {
            s += annual(y);
            ++n;
        }
    row(unit, meanlead, area, v, mean(s, n));
}

}  // namespace

void cutab(int unit, int meth, int i, Cutab& t, int kind) {
    const io::Arr3<float>& src = kind == 0 ? cures.iwrcu : cures.wslcu;
    const float per = opts.iacre == 0 ? 100.0f : 1.0f;
    for (int y = 1; y <= opts.nyrs; ++y) {
        float a = 0;
        bool whole = true;
        for (int m = 1; m <= 12; ++m) {
            float v = src(i, y, m);
            if (v >= 0) v /= per;
            t.v(y, m) = v;
            if (valid(v)) a += v;
            else whole = false;
        }
        t.ann(y) = whole ? a : -999.0f;
    }
    if (opts.iprtst(i) == 0) return;

    io::writeLine(unit, "_" + std::string(strs.bas_id(i).view()) + std::string(79, ' '));
    titles(unit, meth, kind);
    heading(unit);
    float area = 0;
    for (int y = 1; y <= opts.nyrs; ++y) {
        const float ay = acre.t_area(i, y) / per;
        area += ay;
        row(unit, yearlead(y), ay, months(t.v, y), t.ann(y));
    }
    io::writeLine(unit, dash120());
    meanrow(unit, opts.nyrs > 0 ? area / float(opts.nyrs) : 0.0f, [&](int y, int m) { return t.v(y, m); },
            [&](int y) { return t.ann(y); });
    io::writeLine(unit, std::string(recl, ' '));
    io::writeLine(unit, std::string(recl, ' '));
}

void cusum() {
    Cutab t;
    io::Arr2<float> pv{maxyr, 12};  // the project's months
    io::Arr1<float> pann{maxyr};    // and years
    for (int kind = 0; kind <= (opts.ISUPLY >= 1 ? 1 : 0); ++kind) {
        openout(nout, kind == 0 ? ".iwr" : ".wsl");
        cuhead(nout);
        for (int k = 1; k <= 3; ++k) io::writeLine(nout, runid.title(k).view());
        io::writeLine(nout, "");

        // A structure's missing month or year is a missing month or year
        // of the project, not a zero of it.
        for (int y = 1; y <= opts.nyrs; ++y) {
            for (int m = 1; m <= 12; ++m) pv(y, m) = 0;
            pann(y) = 0;
        }
        for (int i = 1; i <= strs.nbasin; ++i) {
            cutab(nout, opts.ietmeth, i, t, kind);
            for (int y = 1; y <= opts.nyrs; ++y) {
                for (int m = 1; m <= 12; ++m)
                    pv(y, m) = valid(pv(y, m)) && valid(t.v(y, m)) ? pv(y, m) + t.v(y, m) : -999.0f;
                pann(y) = valid(pann(y)) && valid(t.ann(y)) ? pann(y) + t.ann(y) : -999.0f;
            }
        }

        if (opts.iacre != 0) {
            io::writeLine(nout, padded(" Project Total", recl));
            titles(nout, opts.ietmeth, kind);
            heading(nout);
            float area = 0;
            for (int y = 1; y <= opts.nyrs; ++y) {
                area += acre.tareay(y);
                row(nout, yearlead(y), acre.tareay(y), months(pv, y), pann(y));
            }
            io::writeLine(nout, dash120());
            meanrow(nout, opts.nyrs > 0 ? area / float(opts.nyrs) : 0.0f, [&](int y, int m) { return pv(y, m); },
                    [&](int y) { return pann(y); });
        }
        io::close(nout);
    }
}

}  // namespace cu
