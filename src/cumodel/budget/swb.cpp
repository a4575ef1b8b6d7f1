/*
 * Adds the structures' tables up to project figures and prints them as the .swb report. swbzero
 * clears the block wsproj, swbadd adds one structure while wsbud and soil still hold its tables,
 * swbeff forms the ratios once the sums are complete, and swbrep prints them. The supply mode
 * ISUPLY picks a list of columns, each pairing a quantity with its field, and one set of row
 * routines serves the four layouts.
 */
#include "cumodel/budget/swb.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cumodel/budget/swbhead.h"
#include "cumodel/data/cudata.h"
#include "cumodel/data/wsproj.h"
#include "cumodel/frame/openout.h"
#include "cumodel/readers/cropmix.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

constexpr int nswb = 141;

// Missing figures carry -999; comparing with -998 avoids a test for equality on floats.
bool valid(float v) { return v > -998; }

// These quantities are balances, not flows, so their figure for a year is December's and not the
// sum of the months: a balance of 50 in each month is 50 for the year, not 600. The range test
// needs the end-of-month quantities to stay consecutive in their enumeration.
bool state(int q) { return q == qwco || (q >= qeomsms && q <= qeomsmt); }
bool soilcol(int q) { return q >= qeomsms && q <= qeomsmt; }

// The structure table of quantity q (drn: the structure's drain supply
// laid out as a table).
const Budtab& table(int q, const Budtab& drn) {
    Wsbud& b = wsbud;
    Soil& s = soil;
    // The default serves qgwfld, so a new summed quantity needs its own case here or it would be
    // given the well water of the flooded land.
    switch (q) {
        case qetpot: return b.etpot;
        case qeffppt: return b.effppt;
        case qiwrcu: return b.iwrcu;
        case qwco: return b.wco;
        case qiwrwp: return b.iwrwp;
        case qdivsup: return b.divsup;
        case qdivsen: return b.divsen;
        case qdivjun: return b.divjun;
        case qdivoth: return b.divoth;
        case qconvloss: return b.convloss;
        case qfarmdel: return b.farmdel;
        case qrecharge: return b.recharge;
        case qdrnsup: return drn;
        case qdivcus: return b.divcus;
        case qdivcuj: return b.divcuj;
        case qdivcuo: return b.divcuo;
        case qdivcu: return b.divcu;
        case qsmcus: return s.soil_cus;
        case qsmcuj: return s.soil_cuj;
        case qsmcuo: return s.soil_cuo;
        case qsmcu: return s.soil_cu;
        case qdivcusm: return b.divcusm;
        case qdivncs: return b.divncs;
        case qdivncj: return b.divncj;
        case qdivnco: return b.divnco;
        case qdivnc: return b.divnc;
        case qeomsms: return s.eomsms;
        case qeomsmj: return s.eomsmj;
        case qeomsmo: return s.eomsmo;
        case qeomsmt: return s.eomsmt;
        case qcusoil: return s.cusoil;
        case qcus: return b.cus;
        case qcuj: return b.cuj;
        case qcuo: return b.cuo;
        case qwslcu: return b.wslcu;
        case qrets: return b.rets;
        case qretj: return b.retj;
        case qreto: return b.reto;
        case qrett: return b.rett;
        case qrpvs: return b.rpvs;
        case qrpvj: return b.rpvj;
        case qrpvo: return b.rpvo;
        case qrpvt: return b.rpvt;
        case qrettot: return b.rettot;
        case qdeps: return b.deps;
        case qdepj: return b.depj;
        case qdepo: return b.depo;
        case qdept: return b.dept;
        case qgwdiv: return b.gwdiv;
        case qgwcu: return b.gwcu;
        case qgwnc: return b.gwnc;
        case qtotnc: return b.totnc;
        case qgwspr: return b.gwspr;
        default: return b.gwfld;
    }
}

// The efficiencies of one kind of figure, X(q) its value of quantity q.
template <class X>
void derive(X x) {
    // x must return a reference, since the results are written through it. With 1000 diverted, 200
    // recharged, 200 lost in conveyance and 400 used by crops, s is 800, qeffapp is 50 and qeffsys
    // is 40. qeffgw stays a fraction: 300 used of 400 pumped is 0.75.
    const float s = x(qdivsen) + x(qdivjun) + x(qdivoth) - x(qrecharge), u = x(qdivcusm);
    const bool some = u >= 0 && s > 0;
    x(qeffapp) = some ? 100 * u / s : 0.0f;
    x(qeffsys) = some ? 100 * u / (s + x(qconvloss)) : 0.0f;
    x(qeffgw) = x(qgwdiv) > 0 ? x(qgwcu) / x(qgwdiv) : 0.0f;
}

// ---- the layouts --------------------------------------------------------

// The columns computed while printing.
enum Special { kconv = -1, kemax = -2, kcusw = -3, kcutot = -4 };

// The kinds of row: a year, the average year ("Ave." and "Tot."), a
// monthly average, a month of a year.
enum Kind { kyear = 0, kave = 1, kmavg = 2, kmonth = 3 };

// A value column: its quantity and its field in each kind of row.
struct Col {
    // A negative q is one of the Special columns. value() has to catch it before fig(), which
    // would take it for a table index.
    int q;
    std::array<const char*, 4> f;
};
constexpr std::array<const char*, 4> all(const char* f) { return {f, f, f, f}; }

// The order has to agree with the heading lines swbh1. The first field absorbs the different row
// leads: a year's lead of 25 characters plus 12, or a month's 24 plus 13, both end at 37. The
// remaining fields bring the row to 187, the width of mode 1.
const std::vector<Col> cols1 = {
    {qetpot, {"1x,f11.0", "1x,f11.0", "2x,f11.0", "2x,f11.0"}},
    {qeffppt, all("1x,f7.0")},
    {qiwrcu, all("1x,f11.0")},
    {qwco, all("1x,f9.0")},
    {qiwrwp, all("1x,f11.0")},
    {qdivsup, all("1x,f11.0")},
    {qdivcu, all("1x,f11.0")},
    {qsmcu, all("1x,f9.0")},
    {qdivnc, all("1x,f11.0")},
    {qdivcusm, all("1x,f9.0")},
    {qeffsys, all("1x,f9.0")},
    {qeomsmt, all("1x,f9.0")},
    {qdivcu, all("1x,f11.0")},
    {qcusoil, all("1x,f9.0")},
    {qwslcu, all("1x,f9.0")},
};

// The columns of the water-rights modes up to their total crop use; the
// first four fields differ between modes 2 and 3.
std::vector<Col> rights(std::array<const char*, 4> et, std::array<const char*, 4> iwr,
                        std::array<const char*, 4> wco) {
    // The caller's fields offset the differing leads and widths by kind of row; in mode 2 the
    // requirement and carry-over take 11 + 11 characters in a year and 12 + 10 in a month, so the
    // columns after them line up.
    std::vector<Col> c = {{qetpot, et}, {qeffppt, all("1x,f7.0")}, {qiwrcu, iwr}, {qwco, wco},
                          {qiwrwp, all("1x,f11.0")}};
    for (int q : {qdivsen, qdivjun, qdivoth, qdivsup}) c.push_back({q, all("1x,f11.0")});
    for (int q : {qdivcus, qdivcuj, qdivcuo, qdivcu, qsmcus, qsmcuj, qsmcuo, qsmcu, qdivncs, qdivncj, qdivnco,
                  qdivnc})
        c.push_back({q, all("1x,f8.0")});
    c.push_back({qdivcusm, all("1x,f9.0")});
    c.push_back({qeffsys, all("1x,f10.0")});
    for (int q : {qeomsms, qeomsmj, qeomsmo, qeomsmt}) c.push_back({q, all("1x,f8.0")});
    c.push_back({qdivcu, all("1x,f9.0")});
    c.push_back({qcusoil, all("1x,f9.0")});
    for (int q : {qcus, qcuj, qcuo}) c.push_back({q, all("1x,f10.0")});
    return c;
}

std::vector<Col> cols2() {
    std::vector<Col> c = rights(all("2x,f11.0"), {"1x,f10.0", "1x,f10.0", "1x,f11.0", "1x,f11.0"},
                                {"1x,f10.0", "1x,f10.0", "1x,f9.0", "1x,f9.0"});
    c.push_back({qwslcu, all("f9.0")});
    c.push_back({qcuj, all("2x,f11.0")});
    return c;
}

std::vector<Col> cols3() {
    // Only the average row has the narrower first field, because avegap() gives its lead one more
    // blank than the year rows have in this mode.
    std::vector<Col> c = rights({"2x,f11.0", "1x,f11.0", "2x,f11.0", "2x,f11.0"}, all("1x,f11.0"), all("1x,f10.0"));
    c.push_back({qwslcu, all("1x,f9.0")});
    for (int q : {qrets, qretj, qreto, qrett, qrpvs, qrpvj, qrpvo, qrpvt, qrettot}) c.push_back({q, all("1x,f11.0")});
    c.push_back({qdeps, all("1x,f12.0")});
    c.push_back({qdepj, all("2x,f12.0")});
    c.push_back({qdepo, all("1x,f12.0")});
    c.push_back({qdept, all("1x,f12.0")});
    c.push_back({qdepj, all("1x,f12.0")});
    return c;
}

std::vector<Col> cols4() {
    std::vector<Col> c = {
        {qetpot, {"2x,f11.0", "2x,f11.0", "3x,f11.0", "3x,f11.0"}},
        {qeffppt, all("1x,f7.0")},
        {qiwrcu, all("1x,f11.0")},
        {qwco, all("1x,f9.0")},
        {qiwrwp, all("1x,f11.0")},
        {qdivsup, all("1x,f11.0")},
        {kconv, all("f6.2")},
        {qconvloss, all("f8.0")},
        {qfarmdel, all("f11.0")},
        {qrecharge, all("f8.0")},
        {kemax, all("f7.0")},
        {qdivcu, all("f9.0")},
        {qsmcu, all("f11.0")},
        {qdivnc, all("f9.0")},
        {qeffapp, all("f11.0")},
        {qgwdiv, all("f12.0")},
        {qeffgw, all("f7.2")},
        {qgwcu, all("f11.0")},
        {qgwnc, all("f9.0")},
        {qeomsmt, all("f10.0")},
        {kcusw, all("f13.0")},
        {qcusoil, all("f10.0")},
        {kcutot, all("f9.0")},
        {qtotnc, all("f10.0")},
    };
    // These two columns carry the rows 18 characters past the mode's width; title() then takes the
    // seventh heading line in place of the sixth.
    if (opts.IFLOOD > 0) {
        c.push_back({qgwspr, all("f9.0")});
        c.push_back({qgwfld, all("f9.0")});
    }
    return c;
}

// The line width of each mode.
int width(int mode) {
    // Each width equals the lead plus the fields of that mode's columns, so a changed column list
    // needs a changed width. The mode must be 1 to 4.
    static constexpr int w[4] = {187, 367, 530, 263};
    return w[mode - 1];
}

// Pads only; a longer line is not cut.
std::string wide(std::string s, int w) {
    if (int(s.size()) < w) s.resize(std::size_t(w), ' ');
    return s;
}

// The report's writer: the mode's columns, the figures of each kind of
// row and the lines padded to the mode's width.
class Report {
public:
    Report()
        : mode_(opts.ISUPLY),
          w_(width(mode_)),
          cols_(mode_ == 1 ? cols1 : mode_ == 2 ? cols2() : mode_ == 3 ? cols3() : cols4()) {}

    void write() {
        title();
        yearly();
        monthly();
        years();
    }

private:
    void line(const std::string& s) { io::writeLine(nswb, wide(s, w_)); }
    void blank(int n = 1) {
        for (int k = 0; k < n; ++k) line("");
    }
    // A data row: mode 4's end in a blank and are not padded.
    void row(const std::string& s) { io::writeLine(nswb, mode_ == 4 ? s + " " : wide(s, w_)); }

    // X(q) of a kind of row (y the year, l the month where they matter).
    float fig(int q, Kind k, int y, int l) const {
        const Wsproj& p = wsproj;
        switch (k) {
            case kyear: return p.pyr(q, y);
            // The soil holdings in the average row are those at the end of the last year, not a
            // mean over the years.
            case kave: return soilcol(q) ? p.pyr(q, opts.nyrs) : p.pava(q);
            case kmavg: return p.pavm(q, l);
            default: return p.pmo(q, y, l);
        }
    }
    float value(int q, Kind k, int y, int l) const {
        switch (q) {
            case kconv: {
                // The share of the supply, drains included, that reaches the farm: 80 delivered
                // from 90 diverted and 10 of drain water is 0.80. A month with drain water alone
                // still gets a ratio, while the other rows need a diversion.
                const float d = fig(qdivsup, k, y, l), den = d + fig(qdrnsup, k, y, l);
                const bool some = k == kmonth ? den > 0 : d > 0;
                return some ? fig(qfarmdel, k, y, l) / den : 0.0f;
            }
            // The maximum is kept by year only, so a month shows its year's figure, and the two
            // kinds of average row show the mean over the years.
            case kemax: return k == kyear || k == kmonth ? wsproj.effmax(y) : wsproj.effmaxa;
            case kcusw: return fig(qdivcu, k, y, l) + fig(qgwcu, k, y, l);
            case kcutot: return fig(qdivcu, k, y, l) + fig(qgwcu, k, y, l) + fig(qcusoil, k, y, l);
            default: return fig(q, k, y, l);
        }
    }
    std::string values(Kind k, int y, int l) const {
        std::string s;
        // Each figure is formatted on its own, because the field depends on both the column and
        // the kind of row.
        for (const Col& c : cols_)
            s += io::formatf("(" + std::string(c.f[k]) + ")", {value(c.q, k, y, l)});
        return s;
    }
    const char* gap() const { return mode_ == 2 || mode_ == 3 ? "1x" : "2x"; }
    const char* avegap() const { return mode_ == 2 ? "1x" : "2x"; }
    std::string method() const { return std::string(wsproj.method.view()); }

    void title() {
        line(io::formatf("(4x,'Soil Moisture Capacity:',11x,f11.2,' af')", {wsproj.capsum}));
        if (mode_ == 2 || mode_ == 3)
            line(io::formatf("(4x,'Starting Soil Moisture:  Senior = ',f8.2,'   Junior= ',f8.2,'   Other = ',f8.2)",
                             {wsproj.smsen, wsproj.smjun, wsproj.smoth}));
        else
            line(io::formatf("(4x,'Starting Soil Moisture:',12x,f10.2,' af')", {wsproj.smtot}));
        blank();
        line(io::formatf("(a,i4,' - ',i4)", {mode_ == 2 ? "Yearly Totals for Scenario  " : "Yearly Totals for Scenario   ",
                                             opts.nyr1, opts.nyr2}));
        const std::string rule(std::size_t(w_), '-');
        line(rule);
        const char* const* h = mode_ == 1 ? swbh1 : mode_ == 2 ? swbh2 : mode_ == 3 ? swbh3 : swbh4;
        for (int k = 0; k < 6; ++k) {
            // The longer heading goes out directly, without the padding that line() applies.
            if (k == 5 && mode_ == 4 && opts.IFLOOD > 0) io::writeLine(nswb, h[6]);
            else line(h[k]);
        }
        line(rule);
    }

    void yearly() {
        for (int y = 1; y <= opts.nyrs; ++y)
            row(io::formatf("(f6.1,'%',2x,a10," + std::string(gap()) + ",i4)",
                            {wsproj.pctc(y), method(), opts.nyr1 + y - 1}) +
                values(kyear, y, 0));
        blank();
        row(lead("Ave.") + values(kave, 0, 0));
    }
    std::string lead(const char* label) const {
        return io::formatf("(9x,a10," + std::string(avegap()) + ",a4)", {method(), label});
    }
    std::string monthlead(int l) const { return io::formatf("(9x,a10,2x,a3)", {method(), consts.cmon(l)}); }

    void monthly() {
        blank(3);
        line(io::formatf("('Project Monthly Averages ',i4,' - ',i4)", {opts.nyr1, opts.nyr2}));
        for (int l = 1; l <= 12; ++l) row(monthlead(l) + values(kmavg, 0, l));
        blank();
        // These are the same average-year figures as in the "Ave." row of the yearly table.
        row(lead("Tot.") + values(kave, 0, 0));
    }

    void years() {
        blank(2);
        const Cropmix mix = cropmix();
        // The line has 15 slots: at most nine crops, then the total, then blanks. With four crops,
        // slots 0 to 3 hold crops, slot 4 the total and slots 5 to 14 stay blank.
        const std::size_t shown = std::min<std::size_t>(mix.crop.size(), 9);
        std::string crops = "Crops ";
        for (std::size_t j = 0; j < 15; ++j) {
            const std::string t = j < shown    ? std::string(cu::crops.cpname(mix.crop[j]).sub(1, 10))
                                  : j == shown ? "     Total"
                                               : std::string(10, ' ');
            crops += " " + t;
        }
        for (int y = 1; y <= opts.nyrs; ++y) {
            blank();
            line(io::formatf("(f6.1,'%',1x,i4)", {wsproj.pctc(y), opts.nyr1 + y - 1}));
            line(crops);
            std::string acres = "Acres ";
            for (std::size_t j = 0; j < 15; ++j) {
                // The ten-character field matches the crop names cut to ten characters, so acres
                // stand under their crop.
                const std::string t = j < shown    ? io::formatf("(f10.0)", {acre.carea(y, mix.crop[j])})
                                      : j == shown ? io::formatf("(f10.0)", {mix.area(y)})
                                                   : std::string(10, ' ');
                acres += " " + t;
            }
            line(acres);
            for (int l = 1; l <= 12; ++l) row(monthlead(l) + values(kmonth, y, l));
        }
    }

    // The constructor derives w_ and cols_ from mode_, and members are initialized in the order
    // declared here, so mode_ has to stay first.
    int mode_, w_;
    std::vector<Col> cols_;
};

}  // namespace

// The method label is carried across the reset, because swbadd replaces it only when a structure
// has a missing year.
void swbzero() {
    const io::Text<10> method = wsproj.method;
    wsproj = Wsproj{};
    wsproj.method = method;
}

// To be called once for each structure, as the sums have no guard against adding one twice. Row
// nyrs + 1 of a table is the average year and column 13 the figure for the whole year.
void swbadd(int i) {
    Wsproj& p = wsproj;
    const Wsbud& b = wsbud;
    const int n = opts.nyrs, s = n + 1;
    // Drain supply is stored by structure in budin, so it is copied into a table of the common
    // shape that table() can return by reference.
    Budtab drn;
    for (int y = 1; y <= s; ++y)
        for (int l = 1; l <= 13; ++l) drn(y, l) = budin.drnsup(i, y, l);

    // One missing year in one structure is enough to mark the whole project as prorated.
    for (int y = 1; y <= n; ++y)
        if (wsmis.missyr(i, y) == 1) p.method = "Prorated  ";
    p.capsum += cures.soilcap(i, 1);
    p.smsen += soil.sen0;
    p.smjun += soil.jun0;
    p.smoth += soil.oth0;
    p.smtot += soil.tot0;

    for (int y = 1; y <= n; ++y) {
        // tarea counts the structure in any case, carea below only when its year is complete;
        // swbeff turns the two into the percentage of acreage covered.
        p.tarea(y) += acre.t_area(i, y);
        p.effsum(y) += budin.effsw(i, y);
        if (valid(b.iwrwp(y, 13)) && valid(b.divsup(y, 13))) {
            p.carea(y) += acre.t_area(i, y);
            for (int q = 1; q <= nsumq; ++q) p.pyr(q, y) += table(q, drn)(y, state(q) ? 12 : 13);
        }
        // Months are tested apart from the year, so a structure left out of a year's total can
        // still count in its valid months, and the printed months may then add up to more than the
        // year.
        for (int l = 1; l <= 12; ++l)
            if (valid(b.iwrwp(y, l)) && valid(b.divsup(y, l)))
                for (int q = 1; q <= nsumq; ++q) p.pmo(q, y, l) += table(q, drn)(y, l);
    }
    for (int l = 1; l <= 12; ++l)
        if (valid(b.iwrwp(s, l)))
            for (int q = 1; q <= nsumq; ++q) p.pavm(q, l) += table(q, drn)(s, l);
    // Column 13 is taken here for balances too; fig() replaces the soil holdings with the last
    // year's when it prints.
    if (valid(b.iwrwp(s, 13)))
        for (int q = 1; q <= nsumq; ++q) p.pava(q) += table(q, drn)(s, 13);
}

// Ratios are formed from the project's sums, which weights structures by their water: 50 used of
// 100 and 90 of 900 give 14 percent, where averaging 50 and 10 would give 30. It therefore has to
// run after the last swbadd and before swbrep.
void swbeff() {
    Wsproj& p = wsproj;
    const int n = opts.nyrs;
    float esum = 0;
    for (int y = 1; y <= n; ++y) {
        derive([&](int q) -> float& { return p.pyr(q, y); });
        for (int l = 1; l <= 12; ++l) derive([&](int q) -> float& { return p.pmo(q, y, l); });
        // 800 acres with complete records out of 1000 give 80 percent; a year without acreage
        // gives 0 instead of a division by zero.
        p.pctc(y) = p.tarea(y) > 0 ? 100 * p.carea(y) / p.tarea(y) : 0.0f;
        // A project without structures has no efficiency to average.
        p.effmax(y) = strs.nbasin > 0 ? 100 * p.effsum(y) / float(strs.nbasin) : 0.0f;
        esum += p.effmax(y);
    }
    for (int l = 1; l <= 12; ++l) derive([&](int q) -> float& { return p.pavm(q, l); });
    derive([&](int q) -> float& { return p.pava(q); });
    // A plain mean of the yearly figures, which are themselves plain means over structures:
    // efficiencies of 0.5 and 0.7 make 60 for a year, whatever the acreages.
    p.effmaxa = n > 0 ? esum / float(n) : 0.0f;
}

// The unit must be open before write() starts, since the row routines send their lines straight to
// it.
void swbrep() {
    openout(nswb, ".swb");
    Report().write();
    io::close(nswb);
}

}  // namespace cu
