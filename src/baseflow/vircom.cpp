#include "baseflow/vircom.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "baseflow/carry.h"
#include "baseflow/virnod.h"
#include "baseflow/virout.h"
#include "baseflow/virset.h"
#include "common/common.h"
#include "frame/calendar.h"
#include "frame/textutil.h"
#include "input/dayest.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"
#include "oprules/soilm.h"
#include "rights/calls.h"
#include "river/coeffa.h"
#include "river/deplete.h"
#include "river/evasec.h"
#include "river/lagring.h"
#include "river/rtnsec.h"
#include "river/rtnsecw.h"

namespace tav {

namespace {

constexpr float small = 0.001f;         // cfs
constexpr float importLimit = 0.00001f;  // cfs: a historic diversion at or below it is an import
constexpr float negative = -0.001f;     // cfs: a base flow at a gage node below it counts
constexpr std::int32_t rtnsecCode = 7;  // this routine, as the return routine names its callers
constexpr std::int32_t wellPlane = 1;   // of the return ring

bool standard() { return ind.ioptio == 1; }

// ---- the headers of *.xbi -----------------------------------------------------

void yearHeader(std::int32_t unit) {
    for (int k = 0; k < 3; ++k) io::writeLine(unit, "");
    io::writef(unit, "(' Naturalized Flow Estimate Information From ',i5,1x,a4,' To ',i5,1x,a4)",
               {sy1.iyrmo(1), charx.xmonam(1), sy1.iyrmo(12), charx.xmonam(12)});
    for (const char* l : {" Note: Annual Average Naturalized Flows have negatives set to zero",
                          "       Divert includes diversion from stream by all sources (priority, storage, exchange)",
                          "       Return includes returns from diversions & wells",
                          "       Wel Dep includes immediate and lagged depletions",
                          "       Note: Ground Water storage to maintain streamflow at or greater than zero "
                          "(To_From_GW_Stor) is not included",
                          ""})
        io::writeLine(unit, l);
}

void monthHeader(std::int32_t unit, std::string_view label) {
    io::writeLine(unit, "");
    io::writeLine(unit, "Naturalized Flow Information " + std::string(label));
    io::writeLine(unit, std::string(27, ' ') + "    Gauged    Import    Divert    Return      Well" +
                            "     Delta       Net     Total   w/o (-)");
    io::writeLine(unit, std::string("Year  Mon Days River ID    ") +
                            "      Flow       (-)       (+)       (-)   Dep (+)" +
                            "   Sto (+)   Evp (+) Base Flow Base Flow" + " |" +
                            "   ToSoilM   FrSoilM        CU      Loss   Pumping" + " River Name");
    columnNumbers(unit);
}

// ---- the terms of a step --------------------------------------------------------

// The gage flows, each carried down from its gage.  A gage month without a
// record adds nothing; a gage below it that has its record then carries
// its own measured flow, the gages above it first.
void gageFlows() {
    std::vector<std::int32_t> repaired;
    // What the gages measure at their nodes, carried down.
    Arr1<float>& own = vir3.qown;
    own.fill(0);
    for (std::int32_t i = 1; i <= ind.numrun; ++i) {
        const float g = vir1.qgage(i);
        if (missingValue(g)) {
            if (!gageWithoutData(i)) repaired.push_back(i);
            continue;
        }
        own(sy2.irusta(i)) += g;
    }
    cumulate(own);
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        vir1.qvir(is) += vir3.qcum(is);
        vir2.qgauge(is) = vir1.qvir(is);
    }
    // A gage above another has the longer way down.
    std::stable_sort(repaired.begin(), repaired.end(), [](std::int32_t a, std::int32_t b) {
        return sy2.ndnnod(sy2.irusta(a)) > sy2.ndnnod(sy2.irusta(b));
    });
    for (std::int32_t i : repaired) {
        const float g = measuredFlow(i) - vir1.qvir(sy2.irusta(i));
        carryDown(sy2.irusta(i), [g](std::int32_t is) {
            vir1.qvir(is) += g;
            vir2.qgauge(is) = vir1.qvir(is);
        });
    }
}

// Historic diversions, and imports (negative diversions), carried down.
void diversions() {
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        if (dv1.idvon(nd) == 0) continue;
        const float x = vir1.divhis(nd);
        const std::int32_t is = dv1.idvsta(nd);
        if (x > importLimit)
            vir1.divnod(is) += x;
        else
            vir1.impnod(is) -= x;
    }
    cumulate(vir1.divnod);
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        vir2.qdivert(is) += vir3.qcum(is);
        vir1.qvir(is) += vir3.qcum(is);
    }
    cumulate(vir1.impnod);
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        vir2.qimport(is) += vir3.qcum(is);
        vir1.qvir(is) -= vir3.qcum(is);
    }
}

// The returns of an amount pumped by well structure nw (ispr 1: by
// sprinkler).
void wellReturns(std::int32_t nw, float amount, std::int32_t ispr) {
    float cur = 0, tot = 0, cuact = 0;
    std::int32_t ieff2 = 1;
    rtnsecw(amount, cur, tot, cuact, 0, wellPlane, 0, nw, wel.idvdivw(nw), ieff2, ispr);
}

// The water well structure nw puts on its sprinklers: the sprinkled share
// of its area times the requirement, over the sprinkler efficiency (none
// without an efficiency).
float sprinklerUse(std::int32_t nw) {
    const std::int32_t nd = wel.idvdivw(nw);
    const float area = nd == 0 ? tsfilec.areawa(nw) : dv1.area(dv1.iusbeg(nd));
    float r = 0;
    std::int32_t ierr = 0;
    coeffa(tsfilec.areasp(nw), area, small, r, 0, ierr, ind.nlog, wel.cdividw(nw));
    const float requirement = nd == 0 ? effmaxc.diwrreqw(nw) : effmaxc.diwrreq(nd);
    const float eff = effmaxc.effmaxs(nw);
    return eff > small ? r * requirement / (0.01f * eff) : 0.0f;
}

void sprinklers() {
    if (sprinkc.isprink != 1) return;
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        wel.ispruse(nw) = 0;
        if (wel.idvonw(nw) <= 0 || tsfilec.igwmode(nw) != 1 || tsfilec.areasp(nw) <= small ||
            vir1.pumhis(nw) <= small)
            continue;
        wel.ispruse(nw) = std::min(sprinklerUse(nw), vir1.pumhis(nw));
        if (wel.ispruse(nw) > small) wellReturns(nw, wel.ispruse(nw), 1);
    }
}

void diversionReturns() {
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        if (dv1.idvon(nd) == 0 || vir1.divhis(nd) <= small) continue;
        std::int32_t ieff2 = 1;
        rtnsec(rtnsecCode, vir1.divhis(nd), 0, dv1.iusbeg(nd), dv1.idvcod(nd) / 10000, 0, nd, ieff2);
    }
}

// The returns of what the wells pumped by flood (all of it without
// sprinklers), and with sprinklers in ground-water mode 2 of what they
// sprinkled as well.
void pumpingReturns() {
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        const float pumped = vir1.pumhis(nw);
        if (wel.idvonw(nw) == 0 || pumped < small) continue;
        const std::int32_t mode = tsfilec.igwmode(nw);
        if (sprinkc.isprink == 0 || mode == 0) {
            wellReturns(nw, pumped, 0);
            continue;
        }
        if (sprinkc.isprink != 1 || (mode != 1 && mode != 2)) continue;
        if (mode == 2) {
            float use = std::min(sprinklerUse(nw), pumped);
            if (newcu.icuapp == 1) {
                // At most the sprinkled land's requirement over its
                // efficiency.
                const std::int32_t nd = wel.idvdivw(nw);
                const float share = nd > 0 ? effmaxc.dIwrGS(nd) : effmaxc.dIwrGSw(nw);
                const float eff = nd > 0 ? tsfilec.EffS(nd) : tsfilec.effsprw(nw);
                use = eff > small ? std::min(use, share / eff) : 0.0f;
            }
            wel.ispruse(nw) = use;
            if (use > small) wellReturns(nw, use, 1);
        }
        const float flood = std::max(pumped - wel.ispruse(nw), 0.0f);
        if (flood > small) wellReturns(nw, flood, 0);
    }
}

// The ring slot of the step emptied into what arrives: rtnnod, or qdepst.
// The monthly return ring has two planes, the daily one one.
void arriving(Arr1<float>& arrived, bool returns) {
    const std::int32_t slot = currentSlot();
    const bool daily = dailyRun();
    Arr1<float>& own = vir3.qown;
    own.fill(0);
    for (std::int32_t j = 1; j <= ind.nstrnd; ++j) {
        float v = 0;
        if (returns) {
            for (std::int32_t ipv = 1; ipv <= (daily ? 1 : 2); ++ipv) {
                float& r = returnRing(slot, j, ipv);
                v += r;
                r = 0;
            }
        } else {
            float& d = depletionRing(slot, j);
            v = d;
            d = 0;
        }
        own(sy2.istrnd(j)) += v;
    }
    cumulate(own);
    for (std::int32_t is = 1; is <= ind.numsta; ++is) arrived(is) += vir3.qcum(is);
}

void returnsAndDepletions() {
    arriving(vir1.rtnnod, true);
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        vir1.qvir(is) -= vir1.rtnnod(is);
        vir2.qreturn(is) += vir1.rtnnod(is);
    }
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        if (wel.idvonw(nw) <= 0 || vir1.pumhis(nw) <= small) continue;
        float dcur = 0;
        deplete(vir1.pumhis(nw), dcur, 0, nw);
    }
    arriving(vir1.qdepst, false);
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        vir1.qvir(is) += vir1.qdepst(is);
        vir2.qwdep(is) += vir1.qdepst(is);
    }
}

// The storage change of the step and the net evaporation, which evasec
// works out from the contents before and after the step.
void reservoirs(float fac) {
    if (ind.numres == 0) return;
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        vir1.dstor(nr) = (vir1.eomres(nr) - rs1.cursto(nr)) / fac;
        rs1.cursto0(nr) = rs1.cursto(nr);
        rs1.cursto(nr) = vir1.eomres(nr);
    }
    evasec();
    Arr1<float>& own = vir3.qown;
    for (const bool storage : {false, true}) {
        own.fill(0);
        for (std::int32_t nr = 1; nr <= ind.numres; ++nr)
            if (rs1.iressw(nr) != 0) own(rs1.irssta(nr)) += storage ? vir1.dstor(nr) : rs1.evap(nr) / fac;
        cumulate(own);
        Arr1<float>& column = storage ? vir2.qdsto : vir2.qevap;
        for (std::int32_t is = 1; is <= ind.numsta; ++is) {
            column(is) += vir3.qcum(is);
            vir1.qvir(is) += vir3.qcum(is);
        }
    }
}

// What the structures put into their soil in the step and what the soil
// gave back to meet the requirements the diversions left, carried down.
// A well tied to a ditch draws on the ditch's soil.
void soilMoisture() {
    if (soilc.isoil != 1 || effmaxc.ieffmax != 1) return;
    HandlerArgs args;
    args.fac = stepFac();
    soilm(1, 1, args);
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t is = dv1.idvsta(nd);
        vir1.tosnod(is) += soilc.soilx(nd);
        vir1.frsnod(is) += soilc.soilx2(nd);
    }
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        if (wel.idvdivw(nw) != 0) continue;
        const std::int32_t is = wel.idvstaw(nw);
        vir1.tosnod(is) += soilc.soilxw(nw);
        vir1.frsnod(is) += soilc.soilx2w(nw);
    }
    for (auto [own, column] : {std::pair{&vir1.tosnod, &vir2.qtosoil}, std::pair{&vir1.frsnod, &vir2.qfrsoil}}) {
        cumulate(*own);
        for (std::int32_t is = 1; is <= ind.numsta; ++is) (*column)(is) += vir3.qcum(is);
    }
}

// Consumptive use, return water lost and pumping, for the information
// tables only.
void information(float fac) {
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t is = dv1.idvsta(nd);
        vir1.cunod(is) += effmaxc.cuacc2(nd);
        vir1.lossnod(is) += dv1.rtnstr(nd);
    }
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        const std::int32_t is = wel.idvstaw(nw);
        if (wel.idvdivw(nw) == 0) {
            vir1.cunod(is) += effmaxc.cuacc2w(nw);
            vir1.lossnod(is) += wel.rtnstrw(nw);
        }
        vir1.pumnod(is) += vir1.pumhis(nw);
    }
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr)
        if (rs1.iressw(nr) > 0) vir1.cunod(rs1.irssta(nr)) += rs1.evap(nr) / fac;
    for (auto [own, column] : {std::pair{&vir1.cunod, &vir2.qcu}, std::pair{&vir1.lossnod, &vir2.qloss},
                               std::pair{&vir1.pumnod, &vir2.qpump}}) {
        cumulate(*own);
        for (std::int32_t is = 1; is <= ind.numsta; ++is) (*column)(is) += vir3.qcum(is);
    }
}

// The base flows of the gage nodes: a negative one counted, and with
// gaged totals set to 0; a gage month without a record has no data.
void gageResults(float fac) {
    for (std::int32_t i = 1; i <= ind.numrun; ++i) {
        const std::int32_t n = sy2.irusta(i);
        float& q = vir1.qvir(n);
        if (gageWithoutData(i)) markNoData(n);
        vir2.qtotal(n) = vir2.qnoneg(n) = q;
        if (vir1.nodata(n) != 0) continue;
        if (q < negative) {
            vir2.nneg(n) -= 1;
            vir2.sneg(n) += q * fac;
            if (ind.iopflo == 1) q = vir2.qnoneg(n) = 0;
        }
        if (ind.iopflo == 1) q = std::max(q, 0.0f);
    }
}

void step(float fac) {
    gageFlows();
    if (standard()) {
        diversions();
        sprinklers();
        diversionReturns();
        pumpingReturns();
        returnsAndDepletions();
        reservoirs(fac);
        soilMoisture();
        information(fac);
    }
    // The day's rows show the base flow its terms make, before the gage
    // results floor it.
    if (dailyRun()) virout(5, vir3.irec);
    gageResults(fac);
    virnod();
    if (ind.iopflo == 2) virgain();
}

void progressLine() {
    const std::int32_t mon = ind.mon;
    io::progress(" Vircom; Year " + i5(sy1.iyrmo(mon)) + " Month  " + text(charx.xmonam(mon)) + " Day " +
                 i5(daycom.idy));
}

void month() {
    const std::int32_t mon = ind.mon;
    const float fac = ind.factor * float(sy1.mthday(mon));
    virset(0);
    daycom.idy = 1;
    progressLine();
    if (++daycom.idcyc > dayRingLength()) daycom.idcyc = 1;
    if (++ind.imo > monthRingLength()) ind.imo = 1;
    step(fac);
    monthHeader(xbiUnit, "ACFT");
    virout(1, vir3.irec);
    virset(4);
}

// A month of a daily run, day by day.  The daily rings turn every day; the
// monthly ring slot once a month, as in the simulation.
void dailyMonth(std::int32_t nf) {
    const std::int32_t imd = sy1.mthday(ind.mon);
    dayest(nf, 12);
    monthHeader(xbxUnit, " CFS");
    monthHeader(xbiUnit, "ACFT");
    for (daycom.idy = 1; daycom.idy <= imd; ++daycom.idy) {
        progressLine();
        if (++daycom.idcyc > dayRingLength()) daycom.idcyc = 1;
        virset(1);
        if (daycom.idy == 1 && ++ind.imo > monthRingLength()) ind.imo = 1;
        step(ind.factor);
        virset(2);
    }
    daycom.idy = imd;
    virset(3);
    virset(5);
    virout(3, vir3.irec);
    virout(1, vir3.irec);
}

}  // namespace

void vircom(std::int32_t nf) {
    if (ind.iyr == ind.iystr) {
        vir2.nneg.fill(0);
        vir2.sneg.fill(0);
        vir3.irec = 0;
        networkOrder();
    }
    year(ind.iyr, sy1.iyrmo, sy1.imomo, names.cyr1);
    yearHeader(xbiUnit);
    if (dailyRun()) yearHeader(xbxUnit);
    for (ind.mon = 1; ind.mon <= 12; ++ind.mon) {
        if (dailyRun())
            dailyMonth(nf);
        else
            month();
    }
    ind.mon = 12;
    virout(2, vir3.irec);
    if (ind.iyr == ind.iyend) virout(4, vir3.irec);
}

}  // namespace tav
