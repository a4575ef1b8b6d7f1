/*
 * Turns one step's accounting, a month's or a day's as the Step given says, into output columns
 * for nodes, wells, reservoirs and accounts. nodeValues gathers sums by node in outwrk, lists the
 * structures there, fills vnode from those sums and qdiv, and last shares the node's supply among
 * its diversions in swdiv. wellValues reads swdiv, so it has to run after nodeValues of the same
 * step. The reservoir part works on a table and columns its caller hands in, and an account's
 * record copies from the reservoir's own, which must be filled first.
 */
#include "results/stepvals.h"

#include <algorithm>
#include <array>

#include "common/callcom.h"
#include "common/cid.h"
#include "common/dv1.h"
#include "common/effmaxc.h"
#include "common/ifr.h"
#include "common/ind.h"
#include "common/outwrk.h"
#include "common/plancom.h"
#include "common/rs1.h"
#include "common/soilc.h"
#include "common/sy2.h"
#include "common/sy2b.h"
#include "common/sy3.h"
#include "common/wel.h"
#include "common/welr.h"
#include "frame/messages.h"
#include "io/format.h"
#include "results/layout.h"
#include "results/outcalls.h"
#include "river/dnmfso.h"

namespace tav {

namespace {

// Logs both numbers before ending the run. workValues calls it before nd has added anything to its
// node.
[[noreturn]] void userProblem(std::int32_t iu, std::int32_t nd) {
    logLine("  Outmon; Problem, user ID (iu) does not equal Ditch ID (nd)");
    logLine("          iu = " + io::formatf("(i5)", {iu}) + " nd = " + io::formatf("(i5)", {nd}));
    stopSeeLog("Outmon");
}

bool activeReservoirAt(std::int32_t is) { return sy2b.irsord(2, is) != 0; }

// Where the available flow at a node is held to the reservoir's inflow: at
// an active reservoir; in a daily record, only at one whose switch is
// positive.
bool limitedAt(const Step& s, std::int32_t is) {
    // The two records test different things: the month takes the second entry of irsord, the day
    // the sign of the switch, so a reservoir with a negative switch does not limit a daily value.
    // Testing nr > 0 first keeps a node without a reservoir from indexing iressw with 0.
    if (!s.daily) return activeReservoirAt(is);
    const std::int32_t nr = sy2b.irsord(1, is);
    return nr > 0 && rs1.iressw(nr) > 0;
}

// ---- the node values -------------------------------------------------------------

void clearNodes(const Step& s) {
    // The later passes mostly add to these arrays, so a value left from the previous step would be
    // counted again.
    auto& w = outwrk;
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        w.demand(is) = w.cudem(is) = w.cushort(is) = w.tosoil(is) = w.fromsoil(is) = 0;
        w.loss(is) = w.salvage(is) = w.lagret(is) = w.lagdep(is) = w.gains(is) = 0;
        w.resin(is) = w.avail(is) = w.cu(is) = 0;
        w.nids(is) = w.rid(is) = w.gaged(is) = w.resplan(is) = w.firstdiv(is) = w.callable(is) = 0;
        // This second demand table is optional. It receives the diversions' demands alone, while
        // w.demand also takes in instream flows, plans and well-only structures.
        if (s.demands != nullptr) (*s.demands)(is) = 0;
    }
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) w.swdiv(nd) = 0;
}

// What the structures at each node asked for and what became of their
// water.  A node's demand is the sum over every structure at it.
void workValues(const Step& s) {
    auto& w = outwrk;
    const std::int32_t mon = ind.mon;
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t is = dv1.idvsta(nd);
        // A diversion that is off adds nothing to the sums, nor does one with idvopr set at an
        // active reservoir's node. visitStructures still lists both.
        if (dv1.idvon(nd) == 0 || (dv1.idvopr(nd) != 0 && activeReservoirAt(is))) continue;
        const std::int32_t iu = dv1.iusbeg(nd);
        if (iu != nd) userProblem(iu, nd);
        const std::int32_t iw = wel.idvwel(nd);
        const float demand = s.demand(nd), cuDemand = s.cuDemand(nd);
        w.demand(is) += demand;
        if (s.demands != nullptr) (*s.demands)(is) += demand;
        w.cudem(is) += cuDemand;
        // The shortage runs on through the structures of a node and is cut at zero after each, so
        // a surplus covers what earlier ones lacked but is not kept for later ones. Needs of 10
        // and 5 met by 6 and 7 leave 4, then 5 + 4 - 7 = 2; in the opposite order they leave 0,
        // then 4.
        w.cushort(is) = std::max(0.0f, cuDemand + w.cushort(is) - effmaxc.cuacc2(nd));
        // iw is 0 for a diversion without a well; the test keeps the well tables from being read
        // at 0. A tied well's soil, loss and salvage are counted here, with its diversion.
        w.tosoil(is) += soilc.soilx(nd) + (iw > 0 ? soilc.soilxw(iw) : 0.0f);
        w.fromsoil(is) += soilc.soilx2(nd) + (iw > 0 ? soilc.soilx2w(iw) : 0.0f);
        w.loss(is) += dv1.rtnstr(nd) + (iw > 0 ? wel.rtnstrw(iw) : 0.0f);
        if (iw > 0) w.salvage(is) += wel.salvw(iw);
    }
    // The lagged returns and depletions arriving in the step.
    for (std::int32_t k = 1; k <= ind.nstrnd; ++k) {
        // Set rather than added, unlike the gains below: should istrnd name a node twice, the last
        // entry would stand.
        const std::int32_t is = sy2.istrnd(k);
        w.lagret(is) = s.returns(k);
        w.lagdep(is) = s.depletion(k);
    }
    for (std::int32_t k = 1; k <= ind.numrun; ++k) w.gains(sy2.irusta(k)) += s.gain(k);
    for (std::int32_t i = 1; i <= ind.numifr; ++i)
        if (ifr.ifrson(i) != 0) w.demand(ifr.ifrnod(i)) += s.instream(i);
    for (std::int32_t np = 1; np <= plancom.nplan; ++np) {
        const std::int32_t t = plancom.iplntyp(np);
        // A plan of type 1 or 2 asks for water at its node only while it is on; plans of other
        // types add no demand.
        if ((t == 1 || t == 2) && plancom.pon(np) > 0) w.demand(plancom.ipsta(np)) += plancom.pdemT(np);
    }
    for (std::int32_t iw = 1; iw <= wel.numdivw; ++iw) {
        // Wells tied to a diversion were counted with it above; taking them here too would double
        // their loss and salvage.
        if (wel.idvdivw(iw) != 0) continue;
        const std::int32_t is = wel.idvstaw(iw);
        w.demand(is) += wel.diverw(mon, iw);
        w.cudem(is) += wel.diverirw(mon, iw);
        w.cushort(is) += wel.diverirw(mon, iw) - effmaxc.cuacc2w(iw);
        w.loss(is) += wel.rtnstrw(iw);
        w.salvage(is) += wel.salvw(iw);
        // The efficiency is a percentage. With a demand of 10, 1 from the soil, 6 pumped and 60
        // percent, the use is (10 - 1 - 6) / 0.6 = 5, plus divdw. At an efficiency of practically
        // zero the demand itself is stored, without divdw, which avoids the division.
        const float eff = wel.diveffw(mon, iw);
        wel.demwmo(mon, is) = eff <= 0.001f ? wel.diverw(mon, iw)
                                            : std::max(0.0f, wel.diverw(mon, iw) - soilc.soilx2w(iw) -
                                                                 wel.divmonw(iw)) /
                                                      (eff * 0.01f) +
                                                  welr.divdw(iw);
    }
    const auto& q = sy3.qdiv;
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        // At an active reservoir the flow is built up from what enters the node less what was
        // taken there; elsewhere the river flow after the step serves.
        if (activeReservoirAt(is))
            w.resin(is) = sy2b.avinp(is) + w.gains(is) + w.lagret(is) - q(qdRiverPriority, is) -
                          q(qdPriorityTmtn, is) - q(qdRiverStorage, is) - q(qdStorageTmtn, is) + wel.gw2riv(is) -
                          wel.gw2gw(is) - w.lagdep(is);
        else
            w.resin(is) = sy2b.river(is);
        // Must follow resin, which subtracts the whole lagged depletion. From here on lagdep holds
        // the part beyond qdDepletion, and nodeRecords shows the two in separate columns, so that
        // together they make up the whole.
        w.lagdep(is) -= q(qdDepletion, is);
        w.avail(is) = sy2b.avail(is);
        if (limitedAt(s, is)) w.avail(is) = std::min(w.avail(is), w.resin(is));
    }
}

// The structures at each node, in the order a node lists them: gages,
// diversions, instream stations, reservoirs, plans, well-only structures.
void visit(std::int32_t is, std::int32_t code, const io::Text<12>& id) {
    auto& w = outwrk;
    if (w.nids(is) < maxnodeid) ++w.nids(is);
    w.ids(w.nids(is), is) = id;  // past the 20th, each one takes its place
    // The last visit wins, so the order of the loops in visitStructures is a precedence. A node
    // with diversion 12 and reservoir 3 ends with 7503, not 12. The offsets keep the kinds of
    // structure apart.
    w.rid(is) = code;
}

void visitStructures(const Step& s) {
    auto& w = outwrk;
    for (std::int32_t k = 1; k <= ind.numrun; ++k) {
        visit(sy2.irusta(k), -(10000 + k), cid.crisid(k));
        // Kept separately because a later structure at the node overwrites the gage's code in rid;
        // nodeRecords uses the mark to make that code negative.
        w.gaged(sy2.irusta(k)) = 1;
    }
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t is = dv1.idvsta(nd);
        visit(is, nd, cid.cdivid(nd));
        // Diversions, instream stations and reservoirs count as callable; gages, plans and
        // well-only structures do not. The daily record gives a call only where this count is
        // above zero.
        ++w.callable(is);
        // Zero means none found yet, as diversions are numbered from 1. The lowest-numbered
        // diversion is kept, and structureTakes falls back on it when there is nothing to share
        // by.
        if (w.firstdiv(is) == 0) {
            w.firstdiv(is) = nd;
            w.cu(is) = effmaxc.cuacc2(nd);
        }
    }
    for (std::int32_t k = 1; k <= ind.numifr; ++k) {
        visit(ifr.ifrnod(k), 5000 + k, cid.cifsid(k));
        ++w.callable(ifr.ifrnod(k));
    }
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        visit(rs1.irssta(nr), 7500 + nr, cid.cresid(nr));
        ++w.callable(rs1.irssta(nr));
        w.resplan(rs1.irssta(nr)) = 1;
    }
    for (std::int32_t np = 1; np <= plancom.nplan; ++np) {
        visit(plancom.ipsta(np), 10000 + np, cid.cplnid(np));
        // Marks the node, as a reservoir does, to have its river diversion worked out from the
        // river's balance instead of from its supply.
        w.resplan(plancom.ipsta(np)) = 1;
    }
    for (std::int32_t iw = 1; iw <= wel.numdivw; ++iw) {
        if (wel.idvdivw(iw) != 0) continue;
        const std::int32_t is = wel.idvstaw(iw);
        visit(is, 12500 + iw, wel.cdividw(iw));
        if (!s.daily) w.cu(is) += effmaxc.cuacc2w(iw);
    }
}

// The call right of calling node m, found once a step.
float callRight(std::int32_t m, std::int32_t code) {
    // No calling node gives -1 as the right, the same value a node without a call is given.
    if (m <= 0) return -1.0f;
    auto& w = outwrk;
    // callst holds the step number at which callrt was last found. ncall has to change between
    // steps, and nothing here changes it; with the same number the earlier right would be
    // returned. Later nodes under the same call get the stored right whatever their own code.
    if (w.callst(m) != w.ncall) {
        io::Text<12> id;
        outcalls(m, code, w.callrt(m), "", id);
        w.callst(m) = w.ncall;
    }
    return w.callrt(m);
}

// One for the first identifier, plus one for each later entry that differs from it. Only repeats
// of the first are merged: A, B, A gives 2, but A, B, B gives 3. A node without structures gives
// 0.
std::int32_t xstr(std::int32_t is) {
    const auto& w = outwrk;
    const std::int32_t n = w.nids(is);
    if (n == 0) return 0;
    std::int32_t x = 1;
    for (std::int32_t k = 2; k <= n; ++k)
        if (!(w.ids(k, is) == w.ids(1, is))) ++x;
    return x;
}

void nodeRecords(const Step& s) {
    auto& w = outwrk;
    auto& v = w.vnode;
    const auto& q = sy3.qdiv;
    const bool trace = ind.iopout > 0;
    // A month's storage and supply are never below zero; a day's may be.
    auto least0 = [&](float x) { return s.daily ? x : std::max(0.0f, x); };
    if (trace) io::writef(ind.nlog, "(a,2i10)", {s.trace, ind.iyr, ind.mon});
    // least(is) names the node whose avail is reported as the available flow of is. It needs avail
    // finished for the whole network, so it stands between workValues and the loop.
    dnmfsoa(w.avail, ind.numsta, w.least);
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        const std::int32_t imcd = w.least(is);
        const float gw = wel.gw2riv(is) - wel.gw2gw(is);

        v(sTotalDemand, is) = w.demand(is);
        v(sCuDemand, is) = w.cudem(is);
        v(sRiverPriority, is) = q(qdInstream, is) + q(qdPriorityTmtn, is) + q(qdRiverPriority, is);
        v(sRiverStorage, is) =
            least0(q(qdPowerRelease, is) + q(qdStorageTmtn, is) + q(qdRiverStorage, is) - q(qdStorageExchange, is));
        // The out-of-priority column enters the exchange in a monthly record only.
        v(sRiverExchange, is) = q(qdStorageExchange, is) + q(qdInterruptible, is) + q(qdReuseExchange, is) +
                                q(qdPlanExchange, is) + q(qdPlanPower, is) + q(qdImport, is) +
                                (s.daily ? 0.0f : q(qdOutOfPriority, is));
        v(sRiverLoss, is) = q(qdRiverLoss, is);
        v(sFromWell, is) = q(qdWell, is);
        v(sCarrierPriority, is) = q(qdCarrierPriority, is);
        v(sCarrierStorage, is) = q(qdCarrierStorage, is);
        v(sCarrierLoss, is) = q(qdCarrierLoss, is);
        v(sCarried, is) = q(qdCarried, is) + q(qdPlanSupply, is);
        v(sFromSoil, is) = w.fromsoil(is);
        // Reads columns set just above, so it must stay below them. With river priority 30,
        // carrier storage 10, soil 2, carried 5 and river loss 3, the supply is 30 + 10 + 2 - 5 -
        // 3 = 34; a demand of 40 is then 6 short.
        v(sTotalSupply, is) =
            least0(v(sCarrierStorage, is) + v(sFromWell, is) + v(sCarrierPriority, is) + v(sRiverExchange, is) +
                   v(sRiverPriority, is) + v(sRiverStorage, is) + v(sFromSoil, is) -
                   (q(qdPlanSupply, is) + q(qdCarried, is)) - v(sCarrierLoss, is) - v(sRiverLoss, is));
        v(sTotalShort, is) = std::max(0.0f, v(sTotalDemand, is) - v(sTotalSupply, is));
        v(sCuShort, is) = w.cushort(is);
        v(sConsumptiveUse, is) = w.cu(is);
        v(sToSoil, is) = w.tosoil(is);
        v(sLoss, is) = w.loss(is);
        v(sTotalReturn, is) = std::max(0.0f, v(sTotalSupply, is) - v(sConsumptiveUse, is) - v(sLoss, is) -
                                                 v(sToSoil, is) - q(qdCarried, is));
        v(sUpstreamInflow, is) = sy2b.avinp(is);
        v(sReachGain, is) = w.gains(is);
        v(sReturnFlow, is) = w.lagret(is);
        v(sWellDepletion, is) = w.lagdep(is);
        v(sToFromGw, is) = gw;
        // The depletion subtracted here is already without qdDepletion, which sRiverByWell shows
        // and the balance at reservoir and plan nodes takes off.
        v(sRiverInflow, is) = v(sReachGain, is) + v(sUpstreamInflow, is) + v(sReturnFlow, is) + wel.gw2riv(is) -
                              wel.gw2gw(is) - v(sWellDepletion, is);
        v(sRiverByWell, is) = q(qdDepletion, is);
        v(sRiverOutflow, is) = sy2b.river(is);
        // At a reservoir or plan the diversion is what the river lost across the node. Elsewhere
        // the supply is stripped of water that did not come from the river here, and the losses
        // are put back. The monthly form gives, for the supply of 34 above, 3 + 34 - (10 - 5) - 2
        // = 30, the river priority again.
        if (w.resplan(is) != 0)
            v(sRiverDivert, is) = v(sRiverInflow, is) - v(sRiverOutflow, is) - v(sRiverByWell, is);
        else if (s.daily)
            v(sRiverDivert, is) = v(sRiverLoss, is) + v(sCarrierLoss, is) + v(sTotalSupply, is) -
                                  v(sCarrierPriority, is) - v(sCarrierStorage, is) - v(sFromWell, is) -
                                  v(sFromSoil, is);
        else
            v(sRiverDivert, is) = v(sRiverLoss, is) + v(sTotalSupply, is) -
                                  (v(sCarrierPriority, is) + v(sCarrierStorage, is) - v(sCarried, is) -
                                   v(sCarrierLoss, is)) -
                                  v(sFromWell, is) - v(sFromSoil, is);
        v(sAvailable, is) = w.avail(imcd);
        // Water an interruptible supply gave a station stays in the river
        // as an instream flow's does.
        v(sForInstream, is) = q(qdInstream, is) + q(qdInterruptible, is);
        v(sForPower, is) = q(qdPlanPower, is) + q(qdPowerRelease, is);
        v(sFromCarrier, is) = q(qdFromCarrier, is);
        v(sSalvage, is) = w.salvage(is);

        std::int32_t rid = w.rid(is);
        // A gage's own code is already negative, so only a positive code, left by a later
        // structure at the gage, changes sign: 7503 becomes -7503.
        if (w.gaged(is) != 0 && rid > 0) rid = -rid;
        float location = -1.0f, right = -1.0f;
        if (s.daily ? w.callable(is) > 0 : w.nids(is) > 0) {
            location = float(callcom.icallo(is));
            right = callRight(callcom.icallo(is), rid);
        }
        // Stored for every node, including the -1 of those without a call, so no right from an
        // earlier step stays behind.
        callcom.rcallo(is) = right;
        v(sRid, is) = float(rid);
        v(sXstr, is) = float(xstr(is));
        v(sControlLocation, is) = location;
        v(sControlRight, is) = right;

        if (trace)
            io::writef(ind.nlog, "(i5,1x,a12,1x,a12,16f7.2)", {is, cid.cstaid(is), io::Text<12>(), location, right});
    }
}

// What each diversion structure diverted for itself in the step, with
// what its well pumped.
float ownTake(std::int32_t nd) {
    // Used for both the node's total and the structure's part of it, so the shares at a node add
    // up to one.
    const std::int32_t iw = wel.idvwel(nd);
    return dv1.divmon(nd) + (iw > 0 ? wel.divmonw(iw) : 0.0f);
}

// The surface-water diversion of each diversion structure: its node's
// supply, less what the soil gave and the water an instream flow kept in
// the river there, which no structure took.  A structure alone at its node
// takes all of it; structures that share a node share it by what each
// diverted and pumped (the first takes all when none did).
void structureTakes() {
    auto& w = outwrk;
    const auto& v = w.vnode;
    // The totals need a pass of their own, since a share can be found only once every diversion at
    // the node has been added.
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        w.ndiv(is) = 0;
        w.owntot(is) = 0;
    }
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t is = dv1.idvsta(nd);
        ++w.ndiv(is);
        w.owntot(is) += ownTake(nd);
    }
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t is = dv1.idvsta(nd);
        // Depends on the columns nodeRecords has just filled. A take of 24 between structures that
        // moved 10 and 20 gives 24 * 10 / 30 = 8 and 16. The test for a positive total also guards
        // the division.
        const float take = v(sTotalSupply, is) - v(sFromSoil, is) - v(sForInstream, is);
        if (w.ndiv(is) > 1 && w.owntot(is) > 0)
            w.swdiv(nd) = take * (ownTake(nd) / w.owntot(is));
        else
            w.swdiv(nd) = nd == w.firstdiv(is) ? take : 0.0f;
    }
}

}  // namespace

void nodeValues(const Step& s) {
    clearNodes(s);
    workValues(s);
    visitStructures(s);
    nodeRecords(s);
    structureTakes();
}

// ---- wells ----------------------------------------------------------------------------

void wellValues(const Step& s) {
    auto& v = outwrk.vwel;
    for (std::int32_t iw = 1; iw <= wel.numdivw; ++iw) {
        const std::int32_t nd = wel.idvdivw(iw);
        const float pumped = wel.divmonw(iw), cuw = effmaxc.cuaccw(iw), cu2w = effmaxc.cuacc2w(iw);
        const float toSoilW = soilc.soilxw(iw), lossW = wel.rtnstrw(iw), carried = wel.carryw(iw);
        const float river = wel.rivdepw(iw), salvage = wel.salvw(iw);
        v(wFromWell, iw) = pumped;
        v(wLoss, iw) = lossW;
        v(wCarried, iw) = carried;
        // What the river and salvage did not provide of the pumping is put down to groundwater.
        v(wToFromGw, iw) = pumped - river - salvage;
        v(wFromSalvage, iw) = salvage;
        if (nd == 0) {
            v(wTotalDemand, iw) = s.wellDemand(iw);
            v(wCuDemand, iw) = s.wellCuDemand(iw);
            v(wFromSw, iw) = 0;
            v(wFromSoil, iw) = soilc.soilx2w(iw);
            v(wTotalSupply, iw) = v(wFromWell, iw) + v(wFromSoil, iw);
            v(wCuShort, iw) = v(wCuDemand, iw) - cu2w;
            v(wTotalCu, iw) = cu2w;
            v(wToSoil, iw) = toSoilW;
            v(wTotalReturn, iw) = v(wFromWell, iw) - cuw - toSoilW - lossW - carried;
            // The return, loss, soil and carried terms cancel, leaving pumped - cuw + cu2w. That
            // equals wSupply, which is pumped plus soil, when cu2w exceeds cuw by just the soil's
            // part: pumping 10, cuw 6, cu2w 7 and 1 from the soil give 11 on both sides.
            v(wTotalUse, iw) = cu2w + toSoilW + v(wTotalReturn, iw) + lossW + carried;
            v(wFromRiver, iw) = river;
            v(wFromSoil2, iw) = soilc.soilx2w(iw);
            v(wSupply, iw) = v(wToFromGw, iw) + river + salvage + v(wFromSoil2, iw);
        } else {
            v(wTotalDemand, iw) = s.tiedDemand(nd);
            v(wCuDemand, iw) = s.tiedCuDemand(nd);
            // swdiv still contains the well's water, because the node's supply includes it. A
            // share of 25 with 10 pumped leaves 15 from the river; without the subtraction
            // wTotalSupply would count the pumping twice.
            v(wFromSw, iw) = outwrk.swdiv(nd) - pumped;
            v(wFromSoil, iw) = soilc.soilx2(nd);
            v(wTotalSupply, iw) = v(wFromSw, iw) + v(wFromWell, iw) + v(wFromSoil, iw);
            v(wCuShort, iw) = v(wCuDemand, iw) - effmaxc.cuacc2(nd);
            v(wTotalCu, iw) = effmaxc.cuacc2(nd);
            v(wToSoil, iw) = toSoilW + soilc.soilx(nd);
            v(wTotalReturn, iw) = v(wFromSw, iw) - effmaxc.cuacc(nd) - soilc.soilx(nd) - dv1.rtnstr(nd) +
                                  v(wFromWell, iw) - cuw - toSoilW - lossW - carried;
            // Replaces the well's own loss set above with that of well and diversion together.
            v(wLoss, iw) = lossW + dv1.rtnstr(nd);
            v(wTotalUse, iw) = effmaxc.cuacc2(nd) + soilc.soilx(nd) + toSoilW + v(wTotalReturn, iw) +
                               dv1.rtnstr(nd) + lossW + carried;
            v(wFromRiver, iw) = v(wFromSw, iw) + river;
            v(wFromSoil2, iw) = soilc.soilx2(nd);
            // River depletion and salvage cancel against wToFromGw, so this comes to surface
            // water, pumping and soil, the same sum as wTotalSupply.
            v(wSupply, iw) = v(wFromRiver, iw) + v(wToFromGw, iw) + salvage + v(wFromSoil2, iw);
        }
        v(wTotalShort, iw) = std::max(0.0f, v(wTotalDemand, iw) - v(wTotalSupply, iw));
    }
}

// ---- reservoirs and accounts -------------------------------------------------------

// (The river loss is 0, so the total supply of an account, less it, is
// the reservoir's sum.)
void accounting(Arr2<float>& v, std::int32_t j, const Columns& c) {
    v(rRiverPriority, j) = c[qrRiverPriority];
    v(rRiverStorage, j) = c[qrRiverStorage];
    v(rRiverExchange, j) = c[qrExchangeRight] + c[qrExchangeReservoir] + c[qrOutOfPriority];
    v(rRiverLoss, j) = 0;
    v(rCarrierPriority, j) = c[qrCarrierPriority];
    v(rCarrierStorage, j) = c[qrCarrierStorage];
    v(rCarrierLoss, j) = c[qrCarrierLoss];
    // The parts must be set before this sum, as it reads them back from the record.
    v(rTotalSupply, j) = v(rRiverStorage, j) + v(rRiverExchange, j) + v(rCarrierStorage, j) +
                         v(rRiverPriority, j) + v(rCarrierPriority, j) - v(rCarrierLoss, j) - v(rRiverLoss, j);
    // Exchange and carrier water is taken out because each has its own column below, and the total
    // would otherwise count it twice. With 4, 10 and 2 released, 3 of it exchange and 5 to
    // carriers, this gives 8; with 1 booked out the total is 8 + 3 + 6 = 17.
    v(rStorageUse, j) =
        c[qrToElsewhere] + c[qrToDiversion] + c[qrToInstream] - c[qrStorageExchange] - c[qrToCarrier];
    v(rStorageExchange, j) = c[qrStorageExchange];
    v(rCarrierUse, j) = c[qrToCarrier] + c[qrBookedOut];
    v(rTotalRelease, j) = v(rStorageUse, j) + v(rStorageExchange, j) + v(rCarrierUse, j);
}

// Fills record j for account a of reservoir nr. Record jt is the reservoir's own and must be
// complete, as columns are copied from it. storage divides volumes into the record's unit and must
// not be zero.
void accountRecord(Arr2<float>& v, std::int32_t j, std::int32_t jt, std::int32_t nr, std::int32_t a, const Columns& x,
                   float storage, float start) {
    const std::int32_t a1 = rs1.nowner(nr);
    v(rInitial, j) = x[qrStart];
    accounting(v, j, x);
    v(rEvap, j) = x[qrEvaporation];
    v(rSeepSpill, j) = x[qrSpill] + x[qrSeepage];
    v(rEom, j) = rs1.curown(a) / storage;
    v(rTarget, j) = (rs1.volmax(nr) - start) / storage;
    v(rFillLimit, j) = x[qrFillLimit];
    // Copies a run of neighbouring columns, so it relies on their order in the layout: a column
    // placed between these two would be copied from the reservoir as well.
    for (std::int32_t k = rRiverInflow; k <= rSeepLoss; ++k) v(k, j) = v(k, jt);
    v(rSeep, j) = x[qrSeepage];
    // The account's place within its reservoir, from 1: if the reservoir's accounts begin at 7,
    // account 9 is written as 3.
    v(rAccount, j) = float(a - a1 + 1);
    v(rAccounts, j) = v(rAccounts, jt);
    v(rReservoir, j) = float(nr);
}

void traceAccounts(std::string_view head, std::int32_t nr) {
    // A reservoir's accounts end just before the next one's begin, so nowner needs an entry past
    // the last reservoir. Entries 4 and 7 mean accounts 4 to 6.
    const std::int32_t a1 = rs1.nowner(nr), a2 = rs1.nowner(nr + 1) - 1;
    io::writef(ind.nlog, "(a,6i7/(10f9.0))", {head, ind.iyr, ind.mon, nr, rs1.irssta(nr), a1, a2, rs1.curown.seq(a1, a2)});
}

void traceColumns(std::string_view head, float days, bool positive) {
    io::writef(ind.nlog, "(a,2i10)", {head, ind.iyr, ind.mon});
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        // With positive set, only reservoirs with a switch above zero are traced; otherwise those
        // with a negative switch appear too.
        if (positive ? rs1.iressw(nr) <= 0 : rs1.iressw(nr) == 0) continue;
        std::array<float, 18> q{};
        // Dividing by the factor and the days turns a volume into a mean flow; the qrUnscaled
        // column is printed as it stands. days must not be zero.
        for (std::int32_t c = 1; c <= 18; ++c)
            q[std::size_t(c - 1)] = c == qrUnscaled ? sy3.qres(c, nr) : sy3.qres(c, nr) / ind.factor / days;
        io::writef(ind.nlog, "(i5,1x,a12,1x,a12,18f7.2)",
                   {nr, cid.cstaid(rs1.irssta(nr)), io::Text<12>(), io::seq(q.data(), 18)});
    }
}

}  // namespace tav
