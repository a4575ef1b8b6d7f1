/*
 * Moves water, or only book entries, from a reservoir account or a plan to an instream flow or
 * another plan. powresp tells the kinds of source and destination apart by sign, limits settles
 * the amount in cfs or records why nothing moves, and deliver changes the river and the books.
 * They share one PowrespCall, which also feeds the detail row. limits has to run before deliver,
 * because it finds the nodes deliver works at. The river, plan and reservoir figures are global
 * and stay changed after the call.
 */
#include "oprules/powresp.h"

#include <algorithm>
#include <string_view>

#include "frame/downstream.h"
#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/relframe.h"
#include "river/chekava.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr std::int32_t chekavaCode = 22;  // "PowResP" in the check's name table
constexpr std::int32_t noTributary = 2;   // takout leaves the tributary inflow as it is
constexpr std::int32_t recharge = 8;      // plan types that meet a demand on paper
constexpr std::int32_t wellAugmentation = 10;

// Each pattern has to keep step with its value list in detailLine and its columnRule in
// detailHeader: 13 figures for a reservoir source, 8 for a plan.
constexpr std::string_view reservoirRow = "(a12,i5,1x,a4,2i5,1x,a12,13f12.2,i5,1x,a48)";
constexpr std::string_view planRow = "(a12,i5,1x,a4,2i5,1x,a12,8f12.2,i5,1x,a48)";

// At most one of nr and nps is set, and at most one of nf and npd; the code tells the kinds apart
// by testing for > 0. In the paired figures, 1 is the value before the release and 2 the value
// after.
struct PowrespCall : ReleaseCall {
    std::int32_t nr = 0, iown = 0, nps = 0;  // the source: a reservoir and its account, or a plan
    std::int32_t nf = 0, npd = 0;            // the destination: an instream flow or a plan
    std::int32_t iscd = 0, ndns = 0, ifcd = 0;
    float demand = 0, supply = 0, room = 0, divact = 0;
    float divo1 = 0, pdem1 = 0, pdem2 = 0, psuply1 = 0;
    float netStorage = 0;  // af: the storage before the release, above the minimum
};

bool paperPlan(std::int32_t np) {
    const std::int32_t t = plancom.iplntyp(np);
    return t == recharge || t == wellAugmentation;
}

// Steps 2 to 6; false when nothing moves.
bool limits(PowrespCall& c) {
    // Every refusal leaves divact at 0 and its reason in the call. A rule stopped by its switch
    // has no iscd yet, so its row shows N/A as the ID.
    const std::int32_t l2 = c.l2;
    switch (ruleSwitch(l2)) {
    case RuleSwitch::monthOff: c.because(1, "Month switch is off"); return false;
    case RuleSwitch::dayOff: c.because(1, "Daily switch Off"); return false;
    case RuleSwitch::on: break;
    }
    if (c.nr > 0) {
        if (rs1.iressw(c.nr) == 0) {
            c.because(2, "Source reservoir is off");
            return false;
        }
        c.iscd = rs1.irssta(c.nr);
    } else {
        if (plancom.pon(c.nps) <= small) {
            c.because(3, "Source plan is off");
            return false;
        }
        c.iscd = plancom.ipsta(c.nps);
        // Read before the supply of a type 10 plan is overwritten below, so the row shows what the
        // plan held on entry.
        c.psuply1 = plancom.psuply(c.nps);
    }
    c.ndns = sy2.ndnnod(c.iscd);

    if (c.nf > 0) {
        c.ifcd = ifr.ifrnod(c.nf);
        c.demand = ifr.flowrq(c.nf);
        if (c.demand <= small) {
            c.because(4, "Destination ISF is off");
            return false;
        }
    } else {
        c.ifcd = plancom.ipsta(c.npd);
        c.demand = c.pdem1 = plancom.pdem(c.npd);
        if (c.demand <= small) {
            c.because(5, "Plan Demand is zero");
            return false;
        }
    }

    // A plan has no outflow limit, so room is set to the demand and cannot bind in the minimum
    // below. For type 10 all three terms equal the demand, and deliver brings the supply back to
    // 0.
    if (c.nps > 0) {
        // A special well-augmentation plan supplies whatever is asked.
        if (plancom.iplntyp(c.nps) == wellAugmentation) plancom.psuply(c.nps) = c.demand;
        c.supply = plancom.psuply(c.nps);
        c.room = c.demand;
    } else {
        // Storage is in af and flow in cfs, with fac as the af per cfs of the step. With fac 2,
        // storage 500, minimum 100 and account 300, the supply is min(400, 300) / 2 = 150 cfs. An
        // outflow limit of 200 with 80 in the river leaves room for 120, so a demand of 130 is
        // served with 120.
        c.netStorage = rs1.cursto(c.nr) - rs1.volmin(c.nr);
        c.supply = std::max(0.0f, std::min(c.netStorage, rs1.curown(c.iown))) / c.fac;
        c.room = std::max(0.0f, rs1.flomax(c.nr) - sy2b.river(c.iscd));
        if (c.room <= small) {
            c.because(6, "Water supply is zero");
            return false;
        }
    }
    if (c.supply <= small) {
        c.because(7, "Source Plan supply is zero");
        return false;
    }
    c.divact = std::min({c.supply, c.demand, c.room});
    return true;
}

// Steps 7 to 10: the water down the river, taken at the destination's
// node, and the books of source and destination.
void deliver(PowrespCall& c) {
    const float divact = c.divact, relaf = divact * c.fac;
    // The nr test comes first so that paperPlan is not asked about plan 0. The negative amount
    // makes takout add water; takou2 then takes the same amount out of the available flow from the
    // destination on, so the gain is left only between the two nodes.
    if (c.nr > 0 || !paperPlan(c.nps)) {
        // The release enters below the source; the source's own node keeps
        // its available flow.
        const float kept = sy2b.avail(c.iscd);
        takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, -divact, c.ndns, c.iscd, noTributary);
        setAvail(c.iscd, kept);
        takou2(sy2b.avail, divact, 1, c.ifcd);
    }

    if (c.nps > 0) {
        const std::int32_t np = c.nps, t = plancom.iplntyp(np);
        plancom.psuply(np) -= divact;
        if (t == 3 || t == 5) plancom.psto2(np) = std::max(0.0f, plancom.psto2(np) - relaf);
        if (!paperPlan(np)) sy3.qdiv(qdPlanPower, c.ifcd) += divact;
    } else {
        // Storage and account fall by the same volume, which keeps the sum of the accounts in step
        // with the reservoir. relres and qdiv are booked in cfs, the other entries in af.
        rs1.cursto(c.nr) -= relaf;
        rs1.relres(c.nr) += divact;
        rs1.curown(c.iown) -= relaf;
        sy3.qres(qrToInstream, c.nr) += relaf;
        account.accr(qrToInstream, c.iown) += relaf;
        sy3.qdiv(qdPowerRelease, c.ifcd) += divact;
    }

    if (c.npd > 0) {
        const std::int32_t np = c.npd, t = plancom.iplntyp(np);
        c.pdem2 = plancom.pdem(np) = plancom.pdem(np) - divact;
        if (t == 3 || t == 5) plancom.psto2(np) = std::max(0.0f, plancom.psto2(np) + relaf);
        if (c.nr > 0) plancom.relplan(c.l2) += divact;
    } else {
        // Lowers the remaining requirement, so that a later reader of flowrq does not ask for the
        // same water again.
        ifr.flowrq(c.nf) -= divact;
    }
}

void detailHeader(const PowrespCall& c) {
    const bool fromReservoir = c.nr > 0;
    logLine("");
    io::writef(ind.nlog,
               "('  PowResP (Type 26); Operation Right ID = ',a12,' Source = ',a8,' Destination Type = ',a12,"
               "' Carrier (Y/N) = ',a3,' Reuse Plan (Y/N) = ',a3)",
               {cid.corid(c.l2), io::Text<8>(fromReservoir ? "Reservoir" : "Plan"),
                io::Text<12>(c.nf > 0 ? "Instream" : "Plan"), io::Text<3>(opr2.intern(c.l2, 1) > 0 ? "Yes" : "No"),
                io::Text<3>(opr1.ireuse(c.l2) > 0 ? "Yes" : "No")});
    if (fromReservoir) {
        logLine("   PowResP    Iyr Mon   Day Iter Source_ID   "
                "     CurStoX      VolMin Net_Storage     CurOwnX"
                "      FloMax      River1   Net_River      Divalo"
                "       Divo1       Divo2       Pdem1       Pdem2"
                "      DIVACT"
                " iwhy Comment");
        logLine(columnRule({{1, 12}, {1, 5}, {1, 5}, {2, 5}, {1, 13}, {13, 12}, {1, 5}, {1, 49}}));
    } else {
        logLine(" PowResP      Iyr Mon   Day Iter ID          "
                "     Psuply1      Divalo       Divo1       Divo2"
                "      Pdem1        Pdem2      Psuply      DIVACT"
                " iwhy Comment");
        logLine(columnRule({{1, 12}, {1, 5}, {1, 5}, {2, 5}, {1, 13}, {8, 12}, {1, 5}, {1, 49}}));
    }
}

// Runs after deliver, so storage, account and plan supply are the values left after the release,
// while netStorage is from before it. The two storage columns therefore differ by the release as
// well as by the minimum.
void detailLine(const PowrespCall& c) {
    const float fac = c.fac;
    const float divo2 = opr2.divo(c.l2);
    const io::Text<12> id = c.iscd > 0 ? cid.cstaid(c.iscd) : io::Text<12>("N/A");
    if (c.nr > 0) {
        const float river1 = c.ifcd > 0 ? sy2b.river(c.ifcd) : c.mark;
        io::writef(ind.nlog, reservoirRow,
                   {io::Text<12>("  PowResP   "), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, ind.iter, id,
                    rs1.cursto(c.nr), rs1.volmin(c.nr), c.netStorage, rs1.curown(c.iown), rs1.flomax(c.nr),
                    river1 * fac, rs1.flomax(c.nr) - river1, c.demand * fac, c.divo1 * fac, divo2 * fac,
                    c.pdem1 * fac, c.pdem2 * fac, c.divact * fac, c.iwhy, io::Text<48>(c.cwhy)});
    } else {
        io::writef(ind.nlog, planRow,
                   {io::Text<12>("  PowResP   "), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, ind.iter, id,
                    c.psuply1, c.demand * fac, c.divo1 * fac, divo2 * fac, c.pdem1 * fac, c.pdem2 * fac,
                    plancom.psuply(c.nps), c.divact * fac, c.iwhy, io::Text<48>(c.cwhy)});
    }
}

}  // namespace

void powresp(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    PowrespCall c;
    releaseStart(c, iw, l2, {126}, "");
    c.divo1 = opr2.divo(l2);
    // Figures that limits does not reach keep the mark in the detail row.
    c.demand = c.supply = c.room = c.psuply1 = c.pdem1 = c.pdem2 = c.mark;
    c.netStorage = -1;
    const std::int32_t src = opr2.iopsou(1, l2), des = opr2.iopdes(1, l2);
    if (src > 0) {
        c.nr = src;
        c.iown = ruleAccount("PowResP", l2, "source account iopsou(2)", c.nr, opr2.iopsou(2, l2));
    } else {
        c.nps = -src;
    }
    if (des > 0)
        c.nf = des;
    else
        c.npd = -des;

    // limits sets the amount only in its last step, so a refused call reports and adds 0.
    c.divact = 0;
    if (limits(c)) deliver(c);

    a.divact = c.divact;
    // Has to come before the detail row, which reads divo again as Divo2 and sets it beside the
    // divo1 saved on entry.
    opr2.divo(l2) += c.divact;
    // A plan source writes its row only when it delivered.
    if (c.detail && (c.nr > 0 || c.iwhy == 0))
        releaseDetail(a.ncallx, [&] { detailHeader(c); }, [&] { detailLine(c); });
    chekava(chekavaCode, ind.numsta, sy2b.avail);
}

}  // namespace tav
