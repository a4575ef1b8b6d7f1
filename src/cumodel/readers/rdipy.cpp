#include <cmath>
#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/skipcom.h"
#include "cumodel/frame/strfind.h"
#include "cumodel/frame/tshead.h"
#include "cumodel/readers/supinp.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// The two forms of a line, told apart by its length without trailing
// blanks: year, structure, conveyance, flood and sprinkler efficiency,
// then the four land categories (long form) or the ground-water land and
// its sprinkler part (short form), the pumping capacity and GMODE.
constexpr const char* ipylong = "(i4,1x,a12,3f6.0,4f8.0,f12.0,i4)";
constexpr const char* ipyshort = "(i4,1x,a12,3f6.0,2f8.0,f12.0,i4)";
constexpr std::size_t minlong = 80, minshort = 64, maxline = 200;

struct Ipy {
    std::int32_t year = 0;
    io::Text<12> id;
    float ceff = 0, fleff = 0, seff = 0;
    float swfl = 0, swsp = 0, gwfl = 0, gwsp = 0;  // the four categories
    float cap = 0;
    std::int32_t gmode = 0;
    bool shrt = false;
};

// A total that the acreages miss by more than 2 percent; against a total
// of 0 any acreage misses.
bool offby(float s, float t) { return t == 0 ? s != 0 : std::fabs((s - t) / t) > 0.02f; }

// Warnings of a line, before its structure is known.
void lwarn(const Ipy& p, std::string_view text) {
    warnLog(listed({"WARNING: IPY file: ", "Year: ", p.year, " Structure: ", p.id, text}));
}

Ipy ipyline(const std::string& rec) {
    const std::string line = rec.substr(0, maxline);
    const std::size_t len = line.find_last_not_of(' ') + 1;  // 0 for a blank line
    if (len < minshort)
        custop({"Invalid IPY file record:", line, "See documentation for IPY file format details."});
    Ipy p;
    p.shrt = len < minlong;
    float gw = 0, spr = 0;
    const io::ReadResult r =
        p.shrt ? io::parsef(line, ipyshort, {p.year, p.id, p.ceff, p.fleff, p.seff, gw, spr, p.cap, p.gmode})
               : io::parsef(line, ipylong,
                            {p.year, p.id, p.ceff, p.fleff, p.seff, p.swfl, p.swsp, p.gwfl, p.gwsp, p.cap, p.gmode});
    if (!r.ok()) badrec(nin, "an irrigation practice record", r, line);

    // Negative acreage is none.
    auto clip = [&](float& a, const char* text) {
        if (a >= 0) return;
        a = 0;
        lwarn(p, text);
    };
    if (!p.shrt) {
        clip(p.swfl, " SW flood acreage < 0.  Reset to 0.");
        clip(p.swsp, " SW sprinkler acreage < 0.  Reset to 0.");
        clip(p.gwfl, " GW flood acreage < 0.  Reset to 0.");
        clip(p.gwsp, " GW sprinkler acreage < 0.  Reset to 0.");
        return p;
    }
    clip(gw, " GW acreage < 0.  Reset to 0.");
    clip(spr, " GW sprinkler acreage < 0.  Reset to 0.");
    if (spr > gw) {
        lwarn(p, " GW sprinkler acreage > GW acreage. Increasing GW acreage to match GW sprinkler acreage.");
        warnLog(listed({"WARNING: IPY file: ", "Year: ", p.year, " Structure: ", p.id, " Old values: GW acreage = ",
                        gw, "GW spr acreage = ", spr, " New values: GW acreage = ", spr, "GW spr acreage = ", spr}));
        gw = spr;
    }
    p.gwfl = gw - spr;
    p.gwsp = spr;
    return p;
}

// The categories of structure i in study year m against its total area t.
class Land {
public:
    Land(int i, const Ipy& p) : p_(p), name_(strs.bas_id(i).sub(1, 24)) {}

    void warn(io::OutList rest) const {
        std::string s = listed({"WARNING: ", "IPY file acreage: ", "Year: ", p_.year, " Structure: ", name_});
        s += io::formatl(rest);
        warnLog(s);
    }
    // The labelled four categories of a warning line.
    void four(std::string_view head, const char* const labels[4], float t, bool total, const Ipy& q) const {
        if (total)
            warn({head, "CDS File Total Acreage = ", t, labels[0], q.swfl, labels[1], q.swsp, labels[2], q.gwfl,
                  labels[3], q.gwsp});
        else
            warn({head, labels[0], q.swfl, labels[1], q.swsp, labels[2], q.gwfl, labels[3], q.gwsp});
    }

private:
    const Ipy& p_;
    std::string_view name_;
};

// The short form holds only the ground-water land: the rest of t is land
// with surface water alone, and ground-water land above t is cut to it.
void shortland(const Land& w, Ipy& p, float t) {
    if (p.gwfl + p.gwsp > t) {
        const bool warned = offby(p.gwfl + p.gwsp, t);
        if (warned) {
            w.warn({" GW acreage > CDS file total acreage. ", "Adjusted GW acreage values to match. "});
            w.warn({" Original values: ", "CDS total acreage = ", t, " GW flood acreage = ", p.gwfl,
                    " GW sprinkler acreage = ", p.gwsp, " Total GW acreage = ", p.gwfl + p.gwsp});
        }
        if (p.gwsp > t) {
            p.gwfl = 0;
            p.gwsp = t;
        } else {
            p.gwfl = t - p.gwsp;
        }
        if (warned)
            w.warn({" New values: CDS total acreage = ", t, " GW flood acreage = ", p.gwfl,
                    " GW sprinkler acreage = ", p.gwsp, " Total GW acreage = ", p.gwfl + p.gwsp});
    }
    p.swfl = t - p.gwfl - p.gwsp;
}

// The labels of the four categories in the warnings.
constexpr const char* plain[4] = {"SW-Only flood = ", " SW-Only sprinkler = ", " SW and GW flood = ",
                                  " SW and GW sprinkler = "};
constexpr const char* ipy[4] = {" IPY SW-Only flood = ", " IPY SW-Only sprinkler = ", " IPY SW and GW flood = ",
                                " IPY SW and GW sprinkler = "};
constexpr const char* upd[4] = {" SW-Only flood = ", " SW-Only sprinkler = ", " SW and GW flood = ",
                                " SW and GW sprinkler = "};

// The categories must add up to t: a URF structure has no land with
// surface water alone, and every structure's categories are scaled to t.
void fitland(int i, const Land& w, Ipy& p, float t) {
    const bool urf = strs.bas_id(i).sub(3, 5) == "URF";
    if (urf && (p.swfl > 0 || p.swsp > 0)) {
        w.warn({" URF structure SW-Only acreage must=0. ", "Moving SW-Only acreage to GW acreage "});
        w.four(" Original IPY File Values: ", plain, t, false, p);
        p.gwfl += p.swfl;
        p.gwsp += p.swsp;
        p.swfl = 0;
        p.swsp = 0;
        w.four(" Updated Values: ", plain, t, false, p);
    }
    const float s = p.swfl + p.swsp + p.gwfl + p.gwsp;
    if (s == t) return;
    const bool warned = offby(s, t);
    if (warned) {
        w.warn({" Does not sum to the CDS total acreage. ", "IPY acreage values scaled to match CDS total. "});
        w.four(" Original values: ", ipy, t, true, p);
    }
    if (urf) {
        const float g = p.gwfl + p.gwsp;
        if (g < 0.01f) {
            p.gwfl = 0;
            p.gwsp = t;
        } else {
            p.gwfl *= t / g;
            p.gwsp *= t / g;
        }
    } else if (std::fabs(s) < 0.01f) {
        p.swfl = t;
        p.swsp = p.gwfl = p.gwsp = 0;
    } else {
        p.swfl *= t / s;
        p.swsp *= t / s;
        p.gwfl *= t / s;
        p.gwsp *= t / s;
    }
    if (warned) w.four(" Updated Values: ", upd, t, true, p);
}

// An efficiency above 1 is a percentage.
float fraction(float e) { return e > 1 ? e / 100 : e; }

// A ratio of acreage sums, 0 without acreage.
float ratio(float a, float b) { return b == 0 ? 0 : a / b; }

void store(int i, int m, const Ipy& p, float t) {
    Ipy q = p;
    const Land w(i, p);
    if (q.shrt) shortland(w, q, t);

    budin.ipyok(i, m) = 1;
    if (std::fabs(p.ceff) < 0.001f || std::fabs(p.fleff) < 0.001f || std::fabs(p.seff) < 0.001f)
        custop({"Stop, efficiency is equal to zero for Structure " + std::string(strs.bas_id(i).sub(1, 24))});
    const float ce = fraction(p.ceff), fe = fraction(p.fleff), se = fraction(p.seff);
    budin.ceff(i, m) = ce;
    budin.fleff(i, m) = fe;
    budin.seff(i, m) = se;

    std::int32_t g = 2;
    if (opts.ISUPLY == 4) {
        if (p.gmode < 1 || p.gmode > 3)
            custop({listed({"invalid value for gmode in IPY file: ", "i = ", std::int32_t(i), ", iyr = ",
                            std::int32_t(m), ", gmode(i,iyr) = ", p.gmode})});
        g = p.gmode;
    } else if (p.gmode != 2) {
        warnLog(listed({"WARNING: ", "IPY file: Invalid GMODE value ( = ", p.gmode, "). ",
                        "GMODE must = 2 when ISUPLY = ", opts.ISUPLY, " Reset GMODE to 2. ", "Year: ", p.year,
                        " Structure: ", strs.bas_id(i).sub(1, 24)}));
    }
    budin.GMODE(i, m) = g;

    fitland(i, w, q, t);
    budin.swflac(i, m) = q.swfl;
    budin.swspac(i, m) = q.swsp;
    budin.swgwflac(i, m) = q.gwfl;
    budin.swgwspac(i, m) = q.gwsp;
    budin.fgw(i, m) = ratio(q.gwfl + q.gwsp, t);
    budin.fspr(i, m) = ratio(q.swsp + q.gwsp, t);
    // Surface water reaches the sprinklers with wells only when it is the
    // primary supply (GMODE 2).
    const float flood = (q.swfl + q.gwfl) * fe;
    budin.effsw(i, m) = g == 2 ? ratio(flood + (q.swsp + q.gwsp) * se, q.swfl + q.swsp + q.gwfl + q.gwsp)
                               : ratio(flood + q.swsp * se, q.swfl + q.swsp + q.gwfl);
    budin.effgw(i, m) = ratio(q.gwfl * fe + q.gwsp * se, q.gwfl + q.gwsp);
    for (int l = 1; l <= 12; ++l) budin.gwcap(i, m, l) = p.cap;
}

}  // namespace

void rdipy() {
    openor(nin, "ipy", {"Stop - An irrigation practice file (*.ipy) must be provided when ISUPLY is greater than 0"});
    skipcom(nin);
    const Tshead h = tshead(nin);
    if (!tscover(h)) custop({"Stop-irrigation practice data (*.ipy file) not available for all years"});
    std::string rec;
    while (io::readRecord(nin, rec) == io::Status::ok) {
        const Ipy p = ipyline(rec);
        if (p.year < opts.nyr1) continue;
        if (p.year > opts.nyr2) break;
        const int i = strfind(p.id.view());
        if (i == 0) continue;
        const int m = p.year - opts.nyr1 + 1;
        store(i, m, p, acre.t_area(i, m));
    }
    for (int i = 1; i <= strs.nbasin; ++i)
        for (int m = 1; m <= opts.nyrs; ++m)
            if (budin.ipyok(i, m) == 0)
                custop({listed({"Stop-no irrigation parameters found for structure ", strs.bas_id(i).sub(1, 12),
                                "for year ", opts.nyr1 + m - 1})});
    io::close(nin);
}

}  // namespace cu
