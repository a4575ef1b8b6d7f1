/*
 * Turns the monthly Blaney-Criddle factors of one structure's parcels into evapotranspiration,
 * effective precipitation and irrigation requirement, year by year. bcstruc converts each parcel's
 * season to dates, has bcperen or bcannual fill bcwork, then caps and sums the results. Only when
 * all parcels of the year are computed are the structure's requirement and soil capacity summed
 * and the blocks printed. block also adds evapotranspiration and precipitation to cures, so it is
 * part of the computation. bcwork is reused by parcel number, so a year must be finished before
 * the next begins.
 */
#include "cumodel/methods/bcstruc.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/julday.h"
#include "cumodel/methods/bcfact.h"
#include "cumodel/methods/bcperen.h"
#include "cumodel/methods/effpbc.h"
#include "cumodel/methods/gtread.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// The records of a parcel's block in the detail file, 87 characters each.
constexpr const char* titlefmt = "(1x,a30,2x,'METHOD=',a35,2x,'Year=',i4,' ')";
constexpr const char* edgefmt = "(1x,a3,i2,1x,f8.1,9f8.2)";  // first and last month
// The row fills 87 characters: 1 + 3 + 1 + 2 + 8 + 72. The literal is as wide as edgefmt's f8.1,
// so whole and part months line up.
constexpr const char* fullfmt = "(1x,a3,1x,2x,'   100.0',9f8.2)";
// 63 characters precede the sums, which puts them under ETp, Re and IWR (15 + 6 * 8 = 63).
constexpr const char* totalfmt = "(1x,'Season Total',1x,14x,35x,3f8.2)";
constexpr const char* head1 =
    " Month    percent  temp  daylight    f      kt     kc       k       ETp      Re     IWR";
constexpr const char* head2 = "          month";
constexpr const char* head3 = "                   (F)     (%)                                     (in)     (in)   (in)";

std::string pad87(std::string_view s) {
    std::string r(s);
    r.resize(87, ' ');
    return r;
}

bool missing(float v) { return v <= -998; }

// A sum over parcels that stays missing once a parcel is missing.
void addto(float& sum, float v) {
    // The mark is never added as a number: 2.5, -999 and 3 give -999, not -993.5.
    if (missing(sum)) return;
    sum = missing(v) ? -999.0f : sum + v;
}

void block(int i, int y, int k) {
    const int c = acre.icrop(i, k, y);
    const float area = acre.parea(i, k, y);
    io::writef(nobc, titlefmt, {crops.cpname(c), io::Text<35>(bctitle(kbc.ktsw(c))), opts.nyr1 + y - 1});
    io::writeLine(nobc, consts.eqln87.view());
    io::writeLine(nobc, pad87(head1));
    io::writeLine(nobc, pad87(head2));
    io::writeLine(nobc, pad87(head3));
    io::writeLine(nobc, consts.dashln87.view());
    const int m1 = bcwork.m1(k), m2 = bcwork.m2(k);
    for (int m = m1; m <= m2; ++m) {
        const float f = bcwork.f(m, k), kt = bcwork.kt(m, k), kc = bcwork.kc(m, k);
        const float etp = bcwork.etp(m, k), re = bcwork.re(m, k), iwr = bcwork.iwr(m, k);
        if (m == m1 || m == m2) {
            const bool first = m == m1;
            const std::int32_t day = first ? bcwork.d1(k) : bcwork.d2(k);
            const std::int32_t days = first ? bcwork.n1(k) : bcwork.d2(k);
            // A season from 20 April has n1 = 30 - 20 + 1 = 11 days, printed as 36.7 percent. In
            // the last month the day number is also the count of days.
            io::writef(nobc, edgefmt,
                       {consts.cmon(m), day, float(days) * 100.0f / float(consts.mdays(m)),
                        first ? bcwork.t1(k) : bcwork.t2(k), first ? bcwork.p1(k) : bcwork.p2(k), f, kt, kc,
                        kt * kc, etp, re, iwr});
        } else {
            io::writef(nobc, fullfmt,
                       {consts.cmon(m), stclim.tmean(y, m), stclim.pday(m), f, kt, kc, kt * kc, etp, re, iwr});
        }
        // Inches over acres become acre-feet: 6 inches on 100 acres are 50. The sums start from
        // the zeros bcmeth sets, so printing a block twice would count its parcel twice.
        addto(cures.etpot(i, y, m), missing(etp) ? etp : etp * area / 12);
        addto(cures.effppt(i, y, m), missing(re) ? re : re * area / 12);
    }
    io::writeLine(nobc, consts.dashln87.view());
    io::writef(nobc, totalfmt, {bcwork.etpsum(k), bcwork.resum(k), bcwork.iwrsum(k)});
    io::writeLine(nobc, std::string(87, ' '));
}

}  // namespace

float elevfac(int sub, int m, float elev) {
    switch (sub) {
        // 5000 feet are about 1524 metres, which gives a factor of about 1.152.
        case 2: case 3: return 1 + elev * 0.304878f * 0.1f / 1000;
        case 4:
            if (m >= 6 && m <= 8) return 1 + (elev - 4429) * 0.023f / 1000;
            return 1 + (elev - 4429) * 0.029f / 1000;
        default: return 1;
    }
}

void bcstruc(int i) {
    consts.mdays(2) = 28;
    io::Arr1<char> met{maxsub};  // subirrigated crops the year's parcels grow
    const float elev = strs.stelv(i);
    for (int y = 1; y <= opts.nyrs; ++y) {
        const int np = acre.nparce(i, y);
        for (int l = 1; l <= opts.IFLOOD; ++l) met(l) = 0;

        for (int k = 1; k <= np; ++k) {
            const int c = acre.icrop(i, k, y);
            const float area = acre.parea(i, k, y);
            std::int32_t m1 = 0, d1 = 0, m2 = 0, d2 = 0;
            mondate(season.jbeg(k, y), m1, d1);
            mondate(season.jend(k, y), m2, d2);
            // A computed season fills only its own months, so the others must be cleared of what
            // an earlier parcel k left there.
            for (int m = 1; m <= 12; ++m) {
                bcwork.f(m, k) = bcwork.kt(m, k) = bcwork.kc(m, k) = 0;
                bcwork.days(m, k) = bcwork.pct(m, k) = 0;
            }
            std::int32_t n1 = 0;
            switch (crops.ckind(c)) {
                case 1: n1 = bcperen(c, y, k, season.jbeg(k, y), season.jend(k, y), m1, d1, m2, d2); break;
                // jend goes by reference: a season cut to the crop's longest is shortened in the
                // shared season table too, while m2 and d2 keep the old end.
                case 2: n1 = bcannual(c, y, k, season.jbeg(k, y), season.jend(k, y), m1, d1, m2, d2); break;
                default:
                    custop({listed({"Stop."}), listed({"Crop coefficients not available for crop type ",
                                                       crops.cpname(c)})});
            }

            const int sub = kbc.ktsw(c);
            for (int m = 1; m <= 12; ++m) {
                const float f = bcwork.f(m, k), kt = bcwork.kt(m, k);
                bcwork.etp(m, k) =
                    missing(f) || missing(kt) ? -999.0f : f * kt * bcwork.kc(m, k) * elevfac(sub, m, elev);
            }
            effpbc(y, k, n1, m1, d1, m2, d2, crops.cpapd(c));
            bool gone = false;
            for (int m = 1; m <= 12; ++m) gone = gone || bcwork.re(m, k) < -998;
            if (gone)
                for (int m = 1; m <= 12; ++m) bcwork.re(m, k) = -999;

            float& etpsum = bcwork.etpsum(k);
            float& resum = bcwork.resum(k);
            float& iwrsum = bcwork.iwrsum(k);
            etpsum = resum = iwrsum = 0;
            for (int m = 1; m <= 12; ++m) {
                float& etp = bcwork.etp(m, k);
                float& re = bcwork.re(m, k);
                float& iwr = bcwork.iwr(m, k);
                if (missing(etp) || missing(re)) {
                    iwr = -999;
                } else {
                    // Precipitation beyond the crop's need is dropped, so iwr cannot fall below 0:
                    // etp 3 and re 4.5 give re 3 and iwr 0. re is a reference, so the detail block
                    // shows the capped value.
                    re = std::min(re, etp);
                    iwr = etp - re;
                }
                addto(etpsum, etp);
                addto(resum, re);
                addto(iwrsum, iwr);

                // The water budget's records of a subirrigated crop: the
                // month's requirement in acre-feet and the parcel's acres.
                for (int l = 1; l <= opts.IFLOOD; ++l) {
                    if (!subirr(c, l)) continue;
                    met(l) = 1;
                    // A present iwr is at least 0, so one below -1 can only be the missing mark.
                    io::writef(ngtemp, gtempfmt, {l, iwr < -1 ? -999.0f : iwr * area / 12, area});
                }
            }
        }

        // The structure's requirement; from the first month a parcel
        // lacks, every month of the year is missing.
        bool gone = false;
        // gone is not reset between months: with the first gap in May, January to April keep their
        // sums and May to December are -999.
        for (int m = 1; m <= 12; ++m) {
            float sum = 0;
            for (int k = 1; k <= np; ++k) {
                gone = gone || missing(bcwork.iwr(m, k));
                sum += bcwork.iwr(m, k) * acre.parea(i, k, y) / 12;
            }
            cures.iwrcu(i, y, m) = cures.iwrcpy(i, y, m) = gone ? -999.0f : sum;
        }

        for (int k = 1; k <= np; ++k) {
            const int c = acre.icrop(i, k, y);
            cures.soilcap(i, y) += crops.cprtd(c) * 12 * strs.awcr(i) * acre.parea(i, k, y) / 12;
        }
        for (int k = 1; k <= np; ++k) block(i, y, k);
        // A slot no parcel grew this year still gets twelve zero records, so every slot appears in
        // every year of the scratch file.
        for (int l = 1; l <= opts.IFLOOD; ++l)
            if (!met(l))
                for (int m = 1; m <= 12; ++m) io::writef(ngtemp, gtempfmt, {l, 0.0f, 0.0f});
    }
}

}  // namespace cu
