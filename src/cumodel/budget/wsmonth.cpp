/*
 * Runs the water budget of one structure for one month and the efficiencies of a year. wsmonth()
 * carries the month's water from the requirement through the farm delivery, the split by water
 * right, the crops and the soil to the return flows. The steps hand their results on through the
 * shared wsbud and soil, so their order matters. In the first pass it also gathers the districts'
 * met shares, from which the second pass can estimate missing diversions.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "cumodel/budget/smacct.h"
#include "cumodel/budget/wsmiss.h"
#include "cumodel/budget/wsupsum.h"
#include "cumodel/data/cudata.h"
#include "cumodel/data/wsbud.h"
#include "cumodel/frame/cumsg.h"

namespace cu {

namespace {

bool missing(float v) { return v < -998; }

// A ratio in percent; none when the use is negative or nothing was
// delivered.
float pct(float use, float del) { return use < 0 || del <= 0 ? 0.0f : use / del * 100; }

// The month's requirement of each land category, by its share of the
// irrigated area.
void landreq(int i, int m, int l, float iwrwp) {
    Wsbud& b = wsbud;
    const float t = acre.t_area(i, m);
    // A missing requirement or no area gives 0 rather than -999, so wsplace() can cap each
    // category's use with it. Otherwise 100 acre-feet over 200 acres, 50 of them in swflac, gives
    // sfreq 25.
    const bool none = missing(iwrwp) || !(t > 0);
    b.sfreq(m, l) = none ? 0 : iwrwp * budin.swflac(i, m) / t;
    b.ssreq(m, l) = none ? 0 : iwrwp * budin.swspac(i, m) / t;
    b.gfreq(m, l) = none ? 0 : iwrwp * budin.swgwflac(i, m) / t;
    b.gsreq(m, l) = none ? 0 : iwrwp * budin.swgwspac(i, m) / t;
    b.swreq(m, l) = b.sfreq(m, l) + b.ssreq(m, l);
    b.gwreq(m, l) = b.gfreq(m, l) + b.gsreq(m, l);
}

// The farm headgate delivery and the canal's loss.
void farm(int i, int m, int l) {
    Wsbud& b = wsbud;
    const float d = cures.divsup(i, m, l), ceff = budin.ceff(i, m);
    b.divtot(m, l) = d;
    // With a diversion of 100, a canal efficiency of 0.8 and a drain supply of 5, the farm gets 85
    // and the canal loses 20. A negative drain supply can pull the sum below zero.
    float del = d * ceff + budin.drnsup(i, m, l);
    if (del < 0) {
        warnLog(listed({"Warning: Farm delivery < 0.  Reset to 0. ", "structure: ", std::int32_t(i), " year:",
                        std::int32_t(m), " month:", std::int32_t(l)}));
        del = 0;
    }
    badd(b.farmdel, m, l, del);
    badd(b.convloss, m, l, (1 - ceff) * d);
}

// Pass 1: the share of the surface-water-only requirement that surface
// water and soil met goes into the district's average.
void districtmet(int i, int m, int l) {
    Wsbud& b = wsbud;
    const float req = b.swreq(m, l);
    // A structure without such a requirement leaves both the sum and the count alone, so it
    // neither divides by zero nor shifts the district's average.
    if (!(req > 0)) return;
    const float swcu = b.lcu(lsf) + b.lcu(lss), got = swcu + soil.swhold;
    const float met = got / req;
    // The slack of 0.05 acre-feet lets rounding pass; a larger excess means the balance is broken,
    // so the inputs are logged before cuend().
    if (got > req + 0.05f) {
        const auto v = [](const char* name, float x) { return listed({name, x}); };
        const std::vector<std::string> lines = {
            " swmet imbalance:",
            " swcu+swhold.gt.swreq(m,l)+.05",
            v("swflac(i,m)", budin.swflac(i, m)),
            v("swspac(i,m)", budin.swspac(i, m)),
            v("swgwflac(i,m)", budin.swgwflac(i, m)),
            v("swgwspac(i,m)", budin.swgwspac(i, m)),
            v("t_area(i,m)", acre.t_area(i, m)),
            v("sfcu", b.lcu(lsf)),
            v("sscu", b.lcu(lss)),
            v("swcu", swcu),
            v("gfcu", b.lcu(lgf)),
            v("gscu", b.lcu(lgs)),
            v("gcu", b.lcu(lgf) + b.lcu(lgs)),
            v("swhold", soil.swhold),
            v("sfreq(m,l)", b.sfreq(m, l)),
            v("ssreq(m,l)", b.ssreq(m, l)),
            v("swreq(m,l)", req),
            v("gfreq(m,l)", b.gfreq(m, l)),
            v("gsreq(m,l)", b.gsreq(m, l)),
            v("gwreq(m,l)", b.gwreq(m, l)),
            v("met", met),
            listed({"nbasin", strs.nbasin}),
            listed({"nyrs", opts.nyrs}),
            listed({"bas_id(i)", strs.bas_id(i).sub(1, 24)}),
            listed({"i,m,l,id", std::int32_t(i), std::int32_t(m), std::int32_t(l), b.idist}),
        };
        for (const std::string& s : lines) outLog(s);
        cuend(1);
    }
    wsmis.swmet(b.idist, m, l) += met;
    wsmis.swmetn(b.idist, m, l) += 1;
}

}  // namespace

void wsmonth(int i, int m, int l) {
    Wsbud& b = wsbud;
    // months() in wsaggr.cpp divides by this count, so a month given to wsskip() must not come
    // here as well.
    ++b.nmon(l);

    // The winter carry-over in the soil meets the requirement first.
    const float iwr = cures.iwrcu(i, m, l);
    const float iwrwp =
        smwco(i, m, l, cures.wco(i, m, l), l > 1 ? cures.wco(i, m, l - 1) : 0.0f, cures.soilcap(i, m), iwr);
    b.iwrwp(m, l) = iwrwp;
    if (missing(iwr)) cures.etpot(i, m, l) = cures.effppt(i, m, l) = -999;
    landreq(i, m, l, iwrwp);

    // A missing year takes the diversion that would have met the
    // district's share (once: a final run after a presimulation keeps it).
    if (wsmis.itime == 2 && wsmis.missyr(i, m) == 1 && opts.imiss2 == 1 && opts.ipresim != 2) wsest(i, m, l);

    farm(i, m, l);
    // wssplit() sets the farm shares fs, fj and fo, which wsplace() then spreads over the land
    // categories.
    wssplit(i, m, l);
    badd(b.divsen, m, l, b.fs);
    badd(b.divjun, m, l, b.fj);
    badd(b.divoth, m, l, b.fo);
    wsplace(i, m, l);
    const float cudiv = b.cudivs + b.cudivj + b.cudivo;
    badd(b.divcus, m, l, b.cudivs);
    badd(b.divcuj, m, l, b.cudivj);
    badd(b.divcuo, m, l, b.cudivo);
    badd(b.divcu, m, l, cudiv);

    // The soil takes what the crops left and gives back what they lack.
    Smat at;
    at.i = i;
    at.m = m;
    at.l = l;
    at.itime = wsmis.itime;
    at.holdfj = b.fj;
    at.holdj = b.cudivj;
    smfill(at, b.avs, b.avj, b.avo);
    // Only the land without wells has its crop use taken off here, as 25 - 18 = 7; wsplace() has
    // already lowered gfreq and gsreq, and doing it again would count that use twice.
    Smneed need{b.sfreq(m, l) - b.lcu(lsf), b.ssreq(m, l) - b.lcu(lss), b.gfreq(m, l), b.gsreq(m, l)};
    smdraw(i, m, l, iwrwp, cudiv, need);
    // What the soil could not meet becomes the wells' requirement, so it is written back before
    // gwmonth(). swreq stays whole here, as districtmet() divides by it.
    b.gfreq(m, l) = need.gf;
    b.gsreq(m, l) = need.gs;
    b.gwreq(m, l) = need.gf + need.gs;
    smeom(m, l);
    badd(b.cus, m, l, b.cudivs + soil.smcus);
    badd(b.cuj, m, l, b.cudivj + soil.smcuj);
    badd(b.cuo, m, l, b.cudivo + soil.smcuo);
    badd(b.wslcu, m, l, cudiv + soil.smcu);
    cures.wslcu(i, m, l) = b.wslcu(m, l);

    if (opts.ISUPLY == 4) gwmonth(i, m, l);
    if (wsmis.itime == 1) districtmet(i, m, l);
    // wsret() reads the soil amounts, the canal loss and gwnc, so it runs after the steps that
    // settle them.
    wsret(i, m, l);

    // Water put into the soil counts as used, and wsret() keeps the same amounts out of the return
    // flows. Crop use of 50 plus 10 stored, from 80 at the farm and 100 diverted, gives effapp 75
    // and effsys 60 when there is no recharge or drain supply.
    const float stored = soil.SS + soil.JS + soil.OS;
    badd(b.divcusm, m, l, cudiv + stored);
    const float rech = b.recharge(m, l);
    b.effapp(m, l) = pct(b.divcusm(m, l), b.divsen(m, l) + b.divjun(m, l) + b.divoth(m, l) - rech);
    b.effsys(m, l) = pct(b.divcusm(m, l), cures.divsup(i, m, l) + budin.drnsup(i, m, l) - rech);
    // This one stays a fraction, unlike the two percentages above.
    b.effgwc(m, l) = b.gwdiv(m, l) > 0 ? b.gwcu(m, l) / b.gwdiv(m, l) : 0.0f;
}

// Works from the totals in column 13, so the year's months must be summed first. The yearly
// figures are therefore ratios of totals, not averages of the monthly efficiencies. Adding the
// canal loss to the farm delivery leads back to the diversion: 80 + 20 = 100.
void wsyear(int m) {
    Wsbud& b = wsbud;
    const float del = b.divsen(m, 13) + b.divjun(m, 13) + b.divoth(m, 13) - b.recharge(m, 13);
    b.effapp(m, 13) = pct(b.divcusm(m, 13), del);
    b.effsys(m, 13) = pct(b.divcusm(m, 13), del + b.convloss(m, 13));
    b.effgwc(m, 13) = b.gwdiv(m, 13) > 0 ? b.gwcu(m, 13) / b.gwdiv(m, 13) : 0.0f;
}

}  // namespace cu
