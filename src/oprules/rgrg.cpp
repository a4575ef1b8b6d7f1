#include "oprules/rgrg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/common.h"
#include "frame/compact.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/ruleswitch.h"
#include "river/interp.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr float tinyFlow = 0.00001f;  // cfs: less is nothing
constexpr float noSurplus = 0.1f;     // af: a surplus this small counts as none in the spill rules
constexpr float noValue = -1.0f;      // a value of the year's record with no yearly meaning
constexpr std::int32_t schedulePoints = 31;
constexpr std::int32_t annualSlot = 12;  // the month the annual pass works in

// The fixed values of each basin's accounting, af.
struct CompactBasin {
    float oct, nov, dec;  // index estimates of October, November, December
    float novDec;         // the November-December delivery estimate
    float paper;          // the paper credit
    float maxGain;        // the largest yearly addition to the surplus
    std::array<float, schedulePoints> oblig;  // the delivery schedule, thousand af
};

constexpr std::array<CompactBasin, 2> basins = {{
    {30000, 12500, 12500, 27000, 5000, 90000,
     {0,   0,   0,   0,   60,  65,  75,  86,  98,  112, 127, 144, 162, 182, 204, 229,
      257, 292, 335, 380, 430, 485, 540, 590, 640, 690, 740, 790, 840, 840, 840}},
    {8000, 4000, 4000, 6000, 5000, 60000,
     {0,   0,   0,   20,  45,  75,  109, 147, 188, 232, 278, 326, 376, 426, 476, 476,
      476, 476, 476, 476, 476, 476, 476, 476, 476, 476, 476, 476, 476, 476, 476}},
}};

const CompactBasin& basinOf(std::int32_t irg) { return basins[std::size_t(irg == 2 ? 1 : 0)]; }

// The flow of a node in the work copy; a node the rule does not name gives
// nothing.
float at(std::int32_t is) { return is >= 1 && is <= ind.numsta ? sy4.avtemp(is) : 0.0f; }

// The call's figures: flows of the month of the call (cfs) unless named af.
struct Compact {
    std::int32_t irg = 0, nrg = 0, l2 = 0, nf = 0, node = 0, s = 0;
    std::array<float, 14> fac{};  // af a cfs, by month 1..12
    float forecast = 0, aprNow = 0, adjusted = 0, total = 0;
    float oblig = 0, needed = 0, cbp = 0, novDec = 0, drain = 0, paper = 0, div1 = 0, sum = 0;
    float demand = 0, taken = 0, curtail = 0;
    float delJanMar = 0, delAprNow = 0;
    bool payback = false;
    std::int32_t sp = 0;
};

// sum of fac(m) x v(m, irg) over months a..b, af.
float volume(const Compact& c, const Arr2<float>& v, std::int32_t a, std::int32_t b) {
    float t = 0;
    for (std::int32_t m = a; m <= b; ++m) t += c.fac[std::size_t(m)] * v(m, c.irg);
    return t;
}

void detailHead() {
    logBlock({"", " Rio Grande Compact", "    Where irg is 1 for Rio Grande and irg=2 for Conejos,",
              "          * is an estimate for forecast season (Apr-Sept) or actual thereafter, and",
              "          Apr-Now is Apr to current month - 1 for forecast season or Apr - Sept therafter",
              "          AdjFor is adjusted forecast for forecast season or zero therafter",
              "          Divert-1 is total diversion from previous iterations * months to end of forecast season",
              "",
              " Supply    Irg  Nrg   Yr   Mo  Day   Forcast   Jan-Mar   Apr-Now    AdjFor      Oct*  Nov-Dec*     "
              "Total",
              " Deliver   Irg  Nrg   Yr   Mo  Day     Oblig   Jan-Mar   Apr-Now    Needed       CBP  Nov-Dec*    "
              "Norton     Paper   Surplus  Divert-1     Total      Flow Demand/mo    Divert SumDivert % Curtail",
              " ________ ____ ____ ____ ____ ____" + [] {
                  std::string u;
                  for (int k = 0; k < 16; ++k) u += " _________";
                  return u;
              }()});
}

void detail(const Compact& c) {
    detailHead();
    const std::int32_t irg = c.irg;
    io::writef(ind.nlog, "(' Supply  ',5i5,7f10.3)",
               {irg, c.nrg, ind.iyr, c.s, daycom.idy, c.forecast,
                opr2.rgind(1, irg) + opr2.rgind(2, irg) + opr2.rgind(3, irg), c.aprNow, c.adjusted,
                opr2.rgind(10, irg), opr2.rgind(11, irg) + opr2.rgind(12, irg), c.total});
    io::writef(ind.nlog, "(' Deliver ',5i5,16f10.3)",
               {irg, c.nrg, ind.iyr, c.s, daycom.idy, c.oblig, c.delJanMar, c.delAprNow, c.needed, c.cbp, c.novDec,
                c.drain, c.paper, opr2.rgSur(irg), c.div1, c.sum, opr2.rgdel(c.s, irg), c.demand, c.taken,
                ifr.ifrdem(c.s, c.nf) - ifr.flowrq(c.nf), c.curtail});
    logLine("");
}

// The deliveries and credits so far, as a flow of the month, with the
// surplus when asked.
float totalOf(const Compact& c, bool surplus) {
    float t = c.delAprNow + c.delJanMar + opr2.rgneed(c.irg) + c.cbp + c.novDec + c.drain + c.paper;
    if (surplus) t += opr2.rgSur(c.irg) / c.fac[std::size_t(c.s)];
    return t;
}

void stepRecord(const Compact& c) {
    const std::int32_t irg = c.irg, s = c.s;
    const float f = c.fac[std::size_t(s)];
    CompactValues v{};
    v[cForecast] = c.forecast * f;
    v[cIndexJanMar] = volume(c, opr2.rgind, 1, 3);
    v[cIndexAprMo1] = volume(c, opr2.rgind, 4, std::min(s - 1, 9));
    v[cAdjForecast] = c.adjusted * f;
    v[cIndexOct] = volume(c, opr2.rgind, 10, 10);
    v[cIndexNovDec] = volume(c, opr2.rgind, 11, 12);
    v[cIndexTotal] = c.total * f;
    v[cObligation] = c.oblig * f;
    v[cDeliveryJanMar] = c.delJanMar * f;
    v[cDeliveryAprMo1] = c.delAprNow * f;
    v[cNeed] = opr2.rgneed(irg) * f;
    v[cCbp] = float(opr2.iopsou(8, c.l2)) * float(13 - s) / 12.0f;
    v[cDeliveryNovDec] = basinOf(irg).novDec;
    v[cNorton] = float(opr2.iopsou(10, c.l2));
    v[cPaper] = basinOf(irg).paper;
    v[cSurplus] = opr2.rgSur(irg);
    v[cDeliveryTotal] = c.sum * f;
    v[cDemand] = opr2.rgdmax(irg) * f;
    v[cDivert] = sy3.qdiv(qdInstream, c.node) * f;
    v[cDelivery] = opr2.rgdel(s, irg) * f;
    v[cCurtail] = c.curtail;
    v[cPaybackYear] = opr2.rgPayBeg(irg);
    v[cSpill] = ifr.qrgidx(c.nf);
    putrg(rgrec(opr2.irgmode, ind.iyr, ind.iystr, s, irg), v);
}

void annualPass(Compact& c) {
    const std::int32_t irg = c.irg;
    const float f12 = c.fac[12];
    const float iy = volume(c, opr2.rgind, 1, 12), dy = volume(c, opr2.rgdel, 1, 12);
    const float s1 = opr2.rgSur(irg);
    const float balance = dy - f12 * (c.oblig - c.paper);
    opr2.rgSur(irg) = rgcarry(irg, s1, balance, c.sp > 0);
    if (ind.ichk == 118) {
        logLine(io::formatl({"  Rgrg before annual print ; Month = ", c.s}));
        logBlock({"", "",
                  "Carryover  Irg  Nrg   Yr   Mo  Day Surplus-1 Adj Index     Oblig     Paper Net Oblig  Delivery   "
                  "Surplus",
                  " ________ ____ ____ ____ _____ ____" + std::string(" _________ _________ _________ _________"
                                                                      " _________ _________ _________")});
        io::writef(ind.nlog, "('Carryover',5i5,7f10.0)",
                   {irg, c.nrg, ind.iyr, c.s, daycom.idy, s1, iy / f12, c.oblig, c.paper, c.oblig - c.paper,
                    dy / f12, opr2.rgSur(irg)});
    }
    CompactValues v{};
    v[cForecast] = noValue;
    v[cIndexJanMar] = volume(c, opr2.rgind, 1, 3);
    v[cIndexAprMo1] = volume(c, opr2.rgind, 4, 9);
    v[cAdjForecast] = 0;
    v[cIndexOct] = volume(c, opr2.rgind, 10, 10);
    v[cIndexNovDec] = opr2.rgnov(irg) + opr2.rgdec(irg);
    v[cIndexTotal] = iy;
    v[cObligation] = c.oblig * f12;
    v[cDeliveryJanMar] = volume(c, opr2.rgdel, 1, 3);
    v[cDeliveryAprMo1] = volume(c, opr2.rgdel, 4, 11);
    v[cNeed] = noValue;
    v[cCbp] = float(opr2.iopsou(8, c.l2));
    v[cDeliveryNovDec] = basinOf(irg).novDec;
    v[cNorton] = float(opr2.iopsou(10, c.l2));
    v[cPaper] = basinOf(irg).paper;
    v[cSurplus] = opr2.rgSur(irg);
    v[cDeliveryTotal] = c.sum * f12;
    v[cDemand] = noValue;
    v[cDivert] = noValue;
    v[cDelivery] = dy;
    v[cCurtail] = noValue;
    v[cPaybackYear] = opr2.rgPayBeg(irg);
    v[cSpill] = ifr.qrgidx(c.nf);
    putrg(rgrec(opr2.irgmode, ind.iyr, ind.iystr, compactYear, irg), v);
}

}  // namespace

float rgoblig(std::int32_t irg, float& tv, std::int32_t l2) {
    std::array<float, schedulePoints> x{}, y{};
    const CompactBasin& b = basinOf(irg);
    for (std::int32_t i = 0; i < schedulePoints; ++i) {
        x[std::size_t(i)] = 50000.0f * float(i);
        y[std::size_t(i)] = 1000.0f * b.oblig[std::size_t(i)];
    }
    float ov = 0;
    interp(x, y, tv, ov, schedulePoints, 3, l2, cid.corid(l2));
    return ov;
}

float rgcarry(std::int32_t irg, float s1, float balance, bool spillYear) {
    if (spillYear) return s1 > noSurplus ? s1 : 0.0f;
    return s1 + std::min(balance, basinOf(irg).maxGain);
}

float rgspilled(float surplus, float spill) {
    if (surplus <= noSurplus) return 0;
    return surplus * (spill - std::trunc(spill));
}

void rgrg(std::int32_t iw, std::int32_t l2, std::int32_t irg, std::int32_t& nrg, std::int32_t iannual,
          std::int32_t iwrite) {
    (void)iw;
    const bool annual = ind.mon > 12;
    Compact c;
    c.irg = irg;
    c.l2 = l2;
    c.nf = opr2.iopdes(1, l2);
    c.node = ifr.ifrnod(c.nf);
    c.s = annual ? annualSlot : ind.mon;
    const std::int32_t s = c.s;

    // 1. Entry.
    c.nrg = ++nrg;
    if (nrg == 1) opr2.rgneed(irg) = opr2.rgdmax(irg) = 0;
    ifr.flowrq(c.nf) = std::max(ifr.flowrq(c.nf), 0.0f);
    for (std::int32_t m = 1; m <= 12; ++m) c.fac[std::size_t(m)] = ind.factor * float(sy1.mthday(m));
    const float f = c.fac[std::size_t(s)];

    // 2. The flows of the call: the river, or in a daily run its average
    // over the month so far (the day in the walk counted).
    if (daycom.iday == 0) {
        copyFlows(sy2b.river, sy4.avtemp, ind.numsta);
    } else {
        const float d = annual ? 31.0f : float(daycom.idy);
        for (std::int32_t i = 1; i <= ind.numsta; ++i) sy4.avtemp(i) = daycom.rivsum(i) / d;
    }

    // 3. The rule's switch, but in the annual pass.
    if (!annual && ruleSwitch(l2) != RuleSwitch::on) return;

    // 4. The month's index and delivery flows, the estimates for the months
    // to come and the credits.
    const std::int32_t g1 = opr2.iopsou(1, l2), f1 = opr2.iopsou(2, l2);
    const std::int32_t g2 = opr2.iopsou(3, l2), f2 = opr2.iopsou(4, l2);
    if (irg == 1) {
        opr2.rgind(s, irg) = at(g1);
    } else if (s >= 4 && s <= 10) {
        opr2.rgind(s, irg) =
            at(g1) * float(f1) + at(g2) * float(f2) + at(opr2.iopsou(5, l2)) * float(opr2.iopsou(6, l2));
    } else {
        opr2.rgind(s, irg) = at(g1) * float(f1);
    }
    if (s == 11) opr2.rgnov(irg) = f * opr2.rgind(s, irg);
    if (s == 12) opr2.rgdec(irg) = f * opr2.rgind(s, irg);
    for (std::int32_t m = s + 1; m <= 13; ++m) opr2.rgind(m, irg) = 0;
    const CompactBasin& b = basinOf(irg);
    if (s < 10) opr2.rgind(10, irg) = b.oct / c.fac[10];
    if (s < 11) opr2.rgind(11, irg) = b.nov / c.fac[11];
    if (s < 12) opr2.rgind(12, irg) = b.dec / c.fac[12];
    c.aprNow = s <= 4 ? 0.0f : volume(c, opr2.rgind, 4, std::min(s - 1, 9)) / f;

    const float atLine = at(c.node) * float(f1);
    opr2.rgdel(s, irg) = std::max(0.0f, irg == 1 ? atLine + at(g2) * float(f2) : atLine);
    for (std::int32_t m = s + 1; m <= 13; ++m) opr2.rgdel(m, irg) = 0;
    c.delAprNow = volume(c, opr2.rgdel, 4, s - 1) / f;

    c.cbp = float(opr2.iopsou(8, l2)) / 12.0f * float(13 - s) / f;
    c.drain = float(opr2.iopsou(10, l2)) / f;
    c.novDec = b.novDec / f;
    c.paper = b.paper / f;

    // 5. The switch of the month worked in (the annual pass: December's).
    if (opr1.imonsw(l2, s) == 0) return;

    // 6. The forecast: issued until September, measured from October on.
    c.forecast = ind.mon <= 9 ? std::max(0.0f, -ifr.qrgobl(s, c.nf)) : c.aprNow;
    c.adjusted = std::max(0.0f, c.forecast - c.aprNow);

    // 7. The total index: from April to September the adjusted forecast
    // stands for the month.
    float others = 0;
    for (std::int32_t m = 1; m <= 12; ++m)
        if (m != s) others += c.fac[std::size_t(m)] * opr2.rgind(m, irg);
    c.total = (f * c.adjusted + others) / f;
    if (s <= 3 || s >= 10) c.total += opr2.rgind(s, irg);
    float tv = f * c.total;

    // 8. The obligation.
    c.oblig = rgoblig(irg, tv, l2) / f;
    c.total = tv / f;

    // 9. The need.
    c.payback = ind.iyr >= std::int32_t(opr2.rgPayBeg(irg));
    float n = c.oblig - c.cbp - c.novDec - c.drain - c.paper;
    if (c.payback) n -= opr2.rgSur(irg) / f;
    const float nv = f * n - volume(c, opr2.rgdel, 1, s - 1);
    const float need = std::max(0.0f, nv / f);
    opr2.rgneed(irg) = std::max(opr2.rgneed(irg), need);

    // 10. The month's demand: the need spread to the end of October, less
    // what the step's earlier calls protected.
    const float months = float(std::max(1, 11 - s));
    c.div1 = nrg == 1 ? 0.0f : months * (ifr.ifrdem(s, c.nf) - ifr.flowrq(c.nf));
    c.needed = std::max(0.0f, need - c.div1);
    c.sp = std::int32_t(ifr.qrgidx(c.nf));
    if (c.sp > 0 && ind.mon >= c.sp) {
        c.oblig = 0;
        c.needed = 0;
        opr2.rgneed(irg) = 0;
    }
    c.demand = c.needed / months;
    opr2.rgdmax(irg) = std::max(opr2.rgdmax(irg), c.demand);
    ifr.ifrdem(s, c.nf) = opr2.rgdmax(irg);
    account.demnod(s, c.node) = opr2.rgdmax(irg);
    if (nrg == 1) {
        ifr.flowrq(c.nf) = c.demand;
        daycom.ifrdemd(std::max(daycom.idy, 1), c.nf) = c.demand;
    }

    // 11. The protection at the state line: avail of its node only.
    if (c.demand >= tinyFlow) {
        const float t = std::min(c.demand, sy2b.avail(c.node));
        if (t >= tinyFlow) {
            takou2(sy2b.avail, t, 1, c.node);
            ifr.flowrq(c.nf) -= t;
            sy3.qdiv(qdInstream, c.node) += t;
            opr2.divo(l2) += t;
            c.taken = t;
        }
    }

    // 12. The deliveries and credits, and the curtailment.
    c.delJanMar = volume(c, opr2.rgdel, 1, std::min(s - 1, 3)) / f;
    c.sum = totalOf(c, c.payback);
    const float season = c.adjusted + opr2.rgind(10, irg);
    c.curtail = season > tinyFlow ? std::min(100.0f, 100.0f * opr2.rgneed(irg) / season) : 0.0f;

    // 13. The month's record; the spill month keeps a share of the surplus.
    if (iwrite == 1 && iannual == 0) {
        if (c.sp > 0 && ind.mon == c.sp) {
            opr2.rgSur(irg) = rgspilled(opr2.rgSur(irg), ifr.qrgidx(c.nf));
            c.sum = totalOf(c, true);
        }
        stepRecord(c);
        if (ind.ichk == 118) detail(c);
    }
    if (ind.ichk == 118 && !annual && s >= 10) detail(c);

    // 14. The year carried over.
    if (iannual == 1 && iwrite == 1) annualPass(c);
}

}  // namespace tav
