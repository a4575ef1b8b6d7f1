/*
 * Writes one simulated month to the binary result files: river nodes, reservoirs with their
 * accounts, operating rules, instream reach entries, wells, the structure summary and, through
 * outplnmo, the plans. Node, reservoir, well and summary values are first gathered in tables of
 * the shared work area outwrk, one column per record; rules and reach entries are written straight
 * from their own tables. In both cases putvals writes the block in one go at the record number
 * recmon gives for the month. The node block must come before the reservoirs, which read river
 * inflows from its table.
 */
#include "results/outmon.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/account.h"
#include "common/callcom.h"
#include "common/cid.h"
#include "common/daycom.h"
#include "common/dv1.h"
#include "common/dv3.h"
#include "common/dv4.h"
#include "common/effmaxc.h"
#include "common/ifr.h"
#include "common/ind.h"
#include "common/opr1.h"
#include "common/opr2.h"
#include "common/outwrk.h"
#include "common/plancom.h"
#include "common/rs1.h"
#include "common/soilc.h"
#include "common/sy1.h"
#include "common/sy2.h"
#include "common/sy2b.h"
#include "common/sy3.h"
#include "common/tsfilec.h"
#include "common/wel.h"
#include "common/welr.h"
#include "frame/messages.h"
#include "io/format.h"
#include "results/layout.h"
#include "results/stepvals.h"
#include "results/outcalls.h"
#include "results/outplnmo.h"
#include "river/dnmfso.h"

namespace tav {

namespace {

// The tables the month's blocks are sized by.
void guard() {
    // A count equal to its limit passes. The test has to come before any block is built, because
    // putvals checks a table's size only after the table has been filled.
    if (ind.numsta <= maxsta && ind.numdiv <= maxdiv && ind.numifr <= maxifr && ind.numres <= maxres &&
        ind.numown <= maxown && wel.numdivw <= maxdivw)
        return;
    // Logs each count next to its limit, so that the one exceeded can be seen.
    io::writel(ind.nlog, {ind.numdiv, maxdiv, ind.numifr, maxifr, ind.numres, maxres, ind.numsta, maxsta,
                          ind.numown, maxown, wel.numdivw, maxdivw});
    stopSeeLog("Outmon");
}

// The month's demands, gains and lagged flows: the monthly series of the
// year (or of the days, in a daily run) and the month's slot of the
// monthly rings (both planes).
const Step monthStep{
    .daily = false,
    .demand = [](std::int32_t nd) { return dv4.divert(ind.mon, nd); },
    .cuDemand = [](std::int32_t nd) { return dv4.diverirt(ind.mon, nd); },
    .instream = [](std::int32_t i) { return ifr.ifrdem(ind.mon, i); },
    // A daily run's gain of the month is the mean of its days'.
    .gain = [](std::int32_t k) { return daycom.iday == 0 ? sy2.virinp(ind.mon, k) : daycom.virind(32, k); },
    .returns = [](std::int32_t k) { return sy3.retur(ind.imo, k, 1) + sy3.retur(ind.imo, k, 2); },
    .depletion = [](std::int32_t k) { return sy3.depl(ind.imo, k); },
    .wellDemand = [](std::int32_t iw) { return wel.diverw(ind.mon, iw); },
    .wellCuDemand = [](std::int32_t iw) { return wel.diverirw(ind.mon, iw); },
    .tiedDemand = [](std::int32_t nd) { return dv4.divert(ind.mon, nd); },
    .tiedCuDemand = [](std::int32_t nd) { return dv4.diverirt(ind.mon, nd); },
    .demands = nullptr,
    .trace = " QDIV ",
};

void nodeRecords() {
    nodeValues(monthStep);
    // Place 1 is the block's first record; column j of vnode lands j - 1 records further on.
    putvals(resultFile(43), recmon(ind.numtop, ind.iyr, ind.iystr, ind.mon, ind.numsta, 1), outwrk.vnode,
            ind.numsta, outwrk.buf);
}

// ---- reservoirs and accounts -------------------------------------------------------

void reservoirRecords() {
    if (ind.numres == 0 || ind.nrsact == 0) return;
    auto& w = outwrk;
    auto& v = w.vres;
    const std::int32_t mon = ind.mon;
    const float factor = ind.factor;
    const float days = float(sy1.mthday(mon));
    const float faf = ind.faf(mon);
    const bool trace = ind.iopout > 0;
    // Counts records, not reservoirs: a reservoir switched off leaves no gap, as recres expects.
    // With reservoir 1 on with 2 accounts and reservoir 2 off, the total of reservoir 3 is record
    // 4.
    std::int32_t j = 0;
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        if (rs1.iressw(nr) == 0) continue;
        // The month's acre-feet as mean flows; the tables keep their acre-feet.
        Columns q{};
        // Column qrUnscaled is copied as it is. Columns are used from index 1, as in the tables.
        for (std::int32_t c = 1; c <= maxacc; ++c)
            q[std::size_t(c)] = c == qrUnscaled ? sy3.qres(c, nr) : sy3.qres(c, nr) / factor / days;
        const std::int32_t is = rs1.irssta(nr);
        // The end of the accounts is read from the next reservoir's entry, so nowner needs an
        // entry at numres + 1. A reservoir without accounts gives a2 = a1 - 1, and the account
        // loops do nothing.
        const std::int32_t a1 = rs1.nowner(nr), a2 = rs1.nowner(nr + 1) - 1;
        const float nacc = float(a2 - a1 + 1);
        const float supplyCarrier = q[qrCarrierPriority] + q[qrCarrierStorage] - q[qrCarrierLoss];
        float start = 0;
        // The starting storage of all accounts together, not yet divided by faf; accountRecord
        // receives it along with faf.
        for (std::int32_t a = a1; a <= a2; ++a) start += account.accr(qrStart, a);

        // Keeps the total's column, since j moves on with the accounts while accountRecord still
        // needs the total.
        const std::int32_t jt = ++j;
        v(rInitial, jt) = rs1.volint(nr) / factor / days;
        // Has to run before the release and supply below, which read the total release, carrier
        // use and total supply from this column.
        accounting(v, jt, q);
        v(rEvap, jt) = rs1.evap(nr) / factor / days;
        // Seepage and tarrel together; rSeep further down holds the seepage alone.
        v(rSeepSpill, jt) = rs1.sepres(nr) / factor / days + opr1.tarrel(nr);
        v(rEom, jt) = rs1.cursto(nr) / faf;
        v(rTarget, jt) = rs1.tarmax(nr) / faf;
        v(rFillLimit, jt) = rs1.rfillim(nr) / faf;
        v(rRiverInflow, jt) = w.vnode(sRiverInflow, is);
        v(rRelease, jt) = v(rTotalRelease, jt) - v(rCarrierUse, jt) + opr1.tarrel(nr);
        // What did not come by carrier. With carrier priority 8, carrier storage 4 and carrier
        // loss 1, supplyCarrier is 11, and a total supply of 20 leaves 9.
        v(rSupply, jt) = v(rTotalSupply, jt) - supplyCarrier;
        v(rRiverByWell, jt) = sy3.qdiv(qdDepletion, is);
        v(rRiverOutflow, jt) = sy2b.river(is);
        v(rFromCarrier, jt) = supplyCarrier - q[qrCarrierBooked];
        v(rSeepLoss, jt) = plancom.rtnstrr(nr);
        v(rSeep, jt) = rs1.sepres(nr) / factor / days;
        // Account 0 marks the reservoir's total record, and the next value counts the accounts
        // plus this total.
        v(rAccount, jt) = 0;
        v(rAccounts, jt) = nacc + 1;
        v(rReservoir, jt) = float(nr);

        for (std::int32_t a = a1; a <= a2; ++a) {
            Columns x{};
            for (std::int32_t c = 1; c <= maxacc; ++c) x[std::size_t(c)] = account.accr(c, a) / faf;
            accountRecord(v, ++j, jt, nr, a, x, faf, start);
        }
        if (trace) traceAccounts(" OUTMON; Reservoir Account Info ", nr);
    }
    if (trace) traceColumns(" QRES ", days, false);
    const ResultFile& f = resultFile(44);
    // Months are spaced by nrsact + numown places, while j records are written. If j were larger
    // than that sum, the block would run into the next month's.
    putvals(f, recmon(ind.numtop, ind.iyr, ind.iystr, mon, ind.nrsact + ind.numown, 1), v, j, w.buf);
}

// ---- operating rules and instream reach entries --------------------------------------

void ruleRecords() {
    // This file has no header, so its records start from top 0.
    putvals(resultFile(45), recmon(0, ind.iyr, ind.iystr, ind.mon, ind.numopr, 1), opr2.divo, ind.numopr,
            outwrk.buf);
}

// The block of each month has one place more than there are reach
// entries; the last stays unwritten.  Without instream stations there are
// no entries.
void reachRecords() {
    // With ifrnxt 6, five records are written and the months start at records 1, 7 and 13. With
    // ifrnxt 0 the count is -1, and putvals writes nothing.
    const std::int32_t nrchx = ind.ifrnxt;
    putvals(resultFile(47), recmon(0, ind.iyr, ind.iystr, ind.mon, nrchx, 1), ifr.ifrrch, nrchx - 1, outwrk.buf);
}

// ---- wells ----------------------------------------------------------------------------

void wellRecords() {
    // Fills outwrk.vwel, which the write below takes, so the two must stay in this order.
    wellValues(monthStep);
    putvals(resultFile(42), recmon(ind.numtop, ind.iyr, ind.iystr, ind.mon, wel.numdivw, 1), outwrk.vwel,
            wel.numdivw, outwrk.buf);
}

// ---- the structure summary --------------------------------------------------------------

// Percent of the water w that the crop used or the soil kept, 0 when
// hardly any was delivered.
float efficiency(float used, float w, float fmo) { return w <= 0.001f ? 0.0f : 100.0f * used / w / fmo; }

// The ground-water columns of well iw.
void groundWater(Arr2<float>& v, std::int32_t j, std::int32_t iw, float fmo) {
    const float gw = wel.divmonw(iw);
    v(xAreaSprinkler, j) = tsfilec.areasp(iw) / fmo;
    v(xAreaGw, j) = tsfilec.areawa(iw) / fmo;
    v(xGw, j) = gw;
    v(xCapacity, j) = tsfilec.capgw(iw);
    v(xFloodEff, j) = tsfilec.effCw(iw) / fmo;
    v(xSprinklerEff, j) = tsfilec.effSw(iw) / fmo;
    v(xGwToCu, j) = effmaxc.cuaccw(iw);
    v(xGwToSoil, j) = soilc.soilxw(iw);
    // What remains of the pumped water after crop, soil and loss: 100 pumped with 60 to the crop,
    // 10 to the soil and 5 lost returns 25.
    v(xGwReturn, j) = gw - effmaxc.cuaccw(iw) - soilc.soilxw(iw) - wel.rtnstrw(iw);
    v(xGwLoss, j) = wel.rtnstrw(iw);
    // Crop and soil count as used. In the example of 60 and 10 out of 100 this is 70 percent,
    // divided by fmo like the areas and the other efficiencies of the record.
    v(xGwEff, j) = efficiency(soilc.soilxw(iw) + effmaxc.cuaccw(iw), gw, fmo);
}

void summaryRecords() {
    auto& v = outwrk.vsum;
    const std::int32_t mon = ind.mon;
    const float fmo = ind.fmo(mon), faf = ind.faf(mon);
    // Diversions take columns 1 to numdiv, and n then runs on for the wells that have no
    // diversion.
    std::int32_t n = ind.numdiv;
    // Clears the largest number of columns that can be needed. A diversion without a well never
    // sets its ground-water columns, yet its total return reads one of them, and last month's
    // values would otherwise stay.
    for (std::int32_t j = 1; j <= ind.numdiv + wel.numdivw; ++j)
        for (std::int32_t k = 1; k <= nsumO; ++k) v(k, j) = 0;
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t iw = wel.idvwel(nd);
        // swdiv includes the pumping of the diversion's own well, so that is taken off: 120 with
        // 45 pumped leaves 75 of surface water.
        const float sw = outwrk.swdiv(nd) - (iw > 0 ? wel.divmonw(iw) : 0.0f);
        const float cu = effmaxc.cuacc(nd), soil = soilc.soilx(nd), lost = dv1.rtnstr(nd);
        // Must come before the total return below, which adds the ground-water return set here.
        if (iw > 0) groundWater(v, nd, iw, fmo);
        v(xArea, nd) = dv1.area(nd) / fmo;
        v(xDemand, nd) = dv4.divert(mon, nd);
        v(xCuDemand, nd) = dv4.diverirt(mon, nd);
        v(xSw, nd) = sw;
        v(xConveyance, nd) = tsfilec.effcv(nd) / fmo;
        // effcv is a percentage: at 80 percent, 75 of surface water loses 15 on the way.
        v(xConveyanceLoss, nd) = (1.0f - 0.01f * tsfilec.effcv(nd)) * sw;
        v(xMaxEff, nd) = tsfilec.effmx(nd) / fmo;
        v(xSwToCu, nd) = cu;
        v(xSwToSoil, nd) = soil;
        v(xSwReturn, nd) = sw - cu - soil - lost;
        v(xSwLoss, nd) = lost;
        v(xSwEff, nd) = efficiency(soil + cu, sw, fmo);
        v(xSoil, nd) = soilc.soils(nd) / faf;
        v(xCu, nd) = cu + (iw > 0 ? effmaxc.cuaccw(iw) : 0.0f);
        v(xCuFromSoil, nd) = soilc.soilx2(nd);
        v(xTotalCu, nd) = effmaxc.cuacc2(nd);
        v(xReturn, nd) = v(xSwReturn, nd) + v(xGwReturn, nd);
        // 1 is a diversion without a well, 2 a diversion with one; wells on their own get 3 below.
        v(xType, nd) = iw > 0 ? 2.0f : 1.0f;
        v(xDiversion, nd) = float(nd);
        v(xWell, nd) = float(iw);
    }
    for (std::int32_t iw = 1; iw <= wel.numdivw; ++iw) {
        // A well tied to a diversion is reported in that diversion's column; a column of its own
        // would count its water twice.
        if (wel.idvdivw(iw) != 0) continue;
        const std::int32_t j = ++n;
        groundWater(v, j, iw, fmo);
        v(xArea, j) = wel.areaw(iw) / fmo;
        v(xDemand, j) = wel.diverw(mon, iw);
        v(xCuDemand, j) = wel.diverirw(mon, iw);
        v(xSoil, j) = soilc.soilsw(iw) / faf;
        v(xCu, j) = effmaxc.cuaccw(iw);
        v(xCuFromSoil, j) = soilc.soilx2w(iw);
        v(xTotalCu, j) = effmaxc.cuacc2w(iw);
        // There is no surface water here, so the ground-water return is the whole return. The
        // surface-water columns and the diversion number keep the zeros set above.
        v(xReturn, j) = v(xGwReturn, j);
        v(xType, j) = 3.0f;
        v(xWell, j) = float(iw);
    }
    // numdxw spaces the months and n is the count written, so n must not exceed it. Ten diversions
    // and four wells, three of them tied, make n = 11.
    putvals(resultFile(67), recmon(ind.numtop, ind.iyr, ind.iystr, mon, wel.numdxw, 1), v, n, outwrk.buf);
}

}  // namespace

void outmon(std::int32_t /*maxsta*/) {
    guard();
    // outcalls lays its lists of rights anew when this count has changed. It must go up before any
    // record asks for a calling right, or the lists of the previous step would serve again.
    ++outwrk.ncall;
    nodeRecords();
    reservoirRecords();
    ruleRecords();
    reachRecords();
    wellRecords();
    summaryRecords();
    outplnmo();
}

}  // namespace tav
