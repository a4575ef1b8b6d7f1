/*
 * Writes the printed detail of the daily methods to the unit nopm: titles, a heading for each
 * month of a parcel's season, a line per day, and month and season totals. The totals build up in
 * the shared block dlywork from one call of dlyout to the next, so a parcel's days must arrive in
 * order, without gaps, from the first to the last. The caller fills the day's values in dlywork
 * before each call.
 */
#include "cumodel/methods/dlyout.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/julday.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// The formats are matched to their argument lists by position; a separator added to one of them
// needs an argument added at its writef.
constexpr const char* headfmt = "(a1,a20,a1,a21,2a1,'Year = ',i4,a1)";
constexpr const char* dayfmt = "(1x,i3,1x,a1,a3,i3,a1,f7.3,3f7.2,3f9.3)";
constexpr const char* nadayfmt = "(1x,i3,1x,a1,a3,i3,a1,f7.3,3f7.2,f9.3,2a9)";  // monthly effective rain
constexpr const char* monthfmt = "(a1,'Monthly Total',f6.3,5a1,16x,3f9.3)";
constexpr const char* seasonfmt = "(a1,'Season Total',11a1,17x,3f9.3)";
constexpr const char* missfmt = "(a1,a40,a1,i4)";
constexpr const char* columns = " DOY   Date    Ref ET   Ka    Kcm     Kc      ET       Re      IWR ";

std::string sep() { return std::string(runid.rptsep.view()); }
std::string under() { return std::string(68, '_'); }

// Year index 1 is the first study year, so the printed year is nyr1 + y - 1: with nyr1 = 1950,
// index 3 prints 1952.
void heading(int c, int i, int y) {
    const std::string s = sep();
    io::writeLine(nopm, "");
    io::writeLine(nopm, s + std::string(strs.bas_id(i).view()) + s);
    io::writeLine(nopm, "");
    const char* label = opts.ietmeth == 4 ? "" : "Mean KC Alfalfa Based";
    io::writef(nopm, headfmt, {s, crops.cpname(c).sub(1, 20), s, io::Text<21>(label), s, s, opts.nyr1 + y - 1, s});
    io::writeLine(nopm, under());
    io::writeLine(nopm, columns);
    io::writeLine(nopm, std::string(16, ' ') + "(in)" + std::string(25, ' ') + "(in)" + std::string(5, ' ') + "(in)" +
                            std::string(5, ' ') + "(in)" + " ");
    io::writeLine(nopm, under());
}

}  // namespace

void dlytitle() {
    const std::string s = sep();
    const char* title = opts.ietmeth == 3   ? "Penman-Montieth Method"
                        : opts.ietmeth == 4 ? "Modified Hargreaves Method"
                                            : "ASCE Standardized Penman-Montieth Method";
    io::writeLine(nopm, s + "Detailed Results of the Consumptive Use Calculation" + s);
    io::writeLine(nopm, s + title + s);
}

void dlymiss(int i, int y) {
    io::writeLine(nopm, "");
    io::writef(nopm, missfmt, {sep(), strs.bas_id(i), sep(), opts.nyr1 + y - 1});
    io::writeLine(nopm, "Missing climate data for the year, no ET calculated");
}

void dlyout(int p, int d, int c, int i, int y, int s, int e) {
    std::int32_t m = 0, md = 0;
    mondate(d, m, md);
    // A season that begins on the first of a month meets both conditions and still gets a single
    // heading.
    if (md == 1 || d == s) heading(c, i, y);

    const std::string sp = sep();
    const float kc = dlywork.kcday(d);
    // Methods 1 and 2 find the effective rain only for a whole month, so the day has no figure to
    // show. Ka is printed as a constant 1, which makes Kcm and Kc the same number.
    if (opts.ieffp == 1 || opts.ieffp == 2)
        io::writef(nopm, nadayfmt, {d, sp, consts.cmon(m), md, sp, dlywork.etrday(d), 1.0f, kc, kc,
                                    dlywork.etcday(d), "    N/A  ", "    N/A  "});
    else
        io::writef(nopm, dayfmt, {d, sp, consts.cmon(m), md, sp, dlywork.etrday(d), 1.0f, kc, kc,
                                  dlywork.etcday(d), dlywork.epday(d), dlywork.iwrday(d)});

    // All twelve months are cleared, not just those of the season, because the season total adds
    // all twelve and would otherwise pick up the parcel before.
    if (d == s)
        for (int k = 1; k <= 12; ++k) dlywork.moet(k) = dlywork.moep(k) = dlywork.moiwr(k) = 0;
    dlywork.moet(m) += dlywork.etcday(d);
    if (opts.ieffp >= 3) dlywork.moep(m) += dlywork.epday(d);

    if (md == consts.mdays(m) || d == e) {
        // Effective rain is held to the month's evapotranspiration: 7 inches against 6 counts as 6
        // and leaves a requirement of 0. Below method 3 the figure comes from epmon, which must
        // therefore be set before the call for the month's last day.
        const float ep = std::min(dlywork.moet(m), opts.ieffp < 3 ? dlywork.epmon(p, m) : dlywork.moep(m));
        dlywork.moep(m) = ep;
        dlywork.moiwr(m) = dlywork.moet(m) - ep;
        io::writeLine(nopm, under());
        io::writef(nopm, monthfmt, {sp, dlywork.etrpm(m), sp, sp, sp, sp, sp, dlywork.moet(m), ep,
                                    dlywork.moiwr(m)});
    }
    // Stands after the month's closing, so that the last month, often a partial one, already has
    // its effective rain and requirement in the sums.
    if (d == e) {
        float et = 0, ep = 0, iwr = 0;
        for (int k = 1; k <= 12; ++k) {
            et += dlywork.moet(k);
            ep += dlywork.moep(k);
            iwr += dlywork.moiwr(k);
        }
        io::writeLine(nopm, under());
        io::writef(nopm, seasonfmt, {sp, sp, sp, sp, sp, sp, sp, sp, sp, sp, sp, sp, et, ep, iwr});
        io::writeLine(nopm, under());
    }
}

}  // namespace cu
