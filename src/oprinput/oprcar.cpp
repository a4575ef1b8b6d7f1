// The checks of the rules whose source is a water right of a structure:
// carriers (11, 14), direct-flow storage (16), the split channel (19), the
// direct-flow exchange and bypass (24, 25), the seasonal right (36), the
// out-of-priority diversion (38) and the alternate point (39).  Most of them
// take the source right over: it is switched off as an ordinary right and
// operates through the rule, at the right's administration number.
#include <cmath>
#include <cstdlib>

#include "frame/messages.h"
#include "oprinput/oprchk.h"
#include "oprinput/oprexp.h"

namespace tav {

namespace {

// The source right of a carrier operates by the on-mode its source 1
// account gives: 1 switches it off as an ordinary right.
OnMode accountMode(const OprRead& r) { return OnMode(opr2.iopsou(2, r.k)); }

// With a diversion destination a carrier's losses and returns are those of
// the structure's efficiency.
void noLossToDiversion(const OprRead& r) {
    const float loss = opr2.OprLoss(r.k);
    if (opr2.iopdes(1, r.k) <= 0 || loss <= 0.001f) return;
    oprProblem({oprHead(r), oprline({"For a Type ", r.type, " rule with a destination = Diversion"}),
                oprline({"The operating loss should be zero, not ", loss}),
                "Note all losses and returns for a Diversion destination",
                "are calculated using the structures efficiency data.",
                "Recommend you set the operating loss to zero and check",
                "that your structure efficiency values are correct"});
}

// 11: a carrier: water of a structure or of a right carried to a diversion
// or a reservoir.
void carrier(OprRead& r) {
    const std::int32_t k = r.k;
    std::int32_t node = 0;
    divOrResRule(r, node);

    std::int32_t s = 0;  // the structure the water leaves the river at
    const OprFound sd = tryFind(r, OprKind::diversion, source1Id(r));
    if (sd.found()) {
        opr2.iopsou(1, k) = sd.index;
        s = sd.index;
    } else {
        const OprFound dr = tryFind(r, OprKind::diversionRight, source1Id(r), {.on = accountMode(r)});
        if (dr.found()) {
            opr2.iopsou(1, k) = -dr.index;
            repx.iopdesr(k) = 1;
            s = dv4.idivco(1, dr.index);
            sourceAdmin(r, right.rdvnk(dr.index), true);
        } else {
            const OprFound rr = r.find(OprKind::reservoirRight, source1Id(r), {.on = accountMode(r)});
            opr2.iopsou(1, k) = -rr.index;
            repx.iopdesr(k) = -1;
            sourceAdmin(r, right.rresnk(rr.index), true);
        }
    }

    opr2.iopsou(3, k) = 0;
    if (!none(source2Id(r))) {
        const OprFound d2 = tryFind(r, OprKind::diversion, source2Id(r));
        opr2.iopsou(3, k) = d2.found() ? -d2.index : r.find(OprKind::reservoir, source2Id(r)).index;
    }
    const std::int32_t p = reusePlan(r);
    if (p > 0 && !planIs(p, {8})) planTypeProblem(r, p);

    if (repx.iopdesr(k) != -1) {
        carrierTests(r, s);
    } else if (opr2.intern(k, 1) < 1) {
        oprProblem({oprline({"  Oprinp; Problem with Operational right           = ", r.id}),
                    oprline({"The source is a reservor right           = ", source1Id(r)}),
                    "Therefore the destination should be a reservoir and ", "there should be a carrier structure"});
    }
    noLossToDiversion(r);
}

// 14: a carrier of a diversion right, with a monthly or annual limit.
void carrierWithLimit(OprRead& r) {
    const std::int32_t k = r.k;
    std::int32_t node = 0;
    divOrResRule(r, node);
    const OprFound dr = r.find(OprKind::diversionRight, source1Id(r), {.on = accountMode(r)});
    opr2.iopsou(1, k) = -dr.index;
    repx.iopdesr(k) = 1;
    sourceAdmin(r, right.rdvnk(dr.index), true);
    carrierTests(r, dv4.idivco(1, dr.index));
    noLossToDiversion(r);
    if (opr2.iopsou(4, k) < 1)
        oprProblem({oprHead(r), oprline({"Variable iopsou(4k) = ", opr2.iopsou(4, k), " but it should be > or = 1"}),
                    "to indicate a monthly (1) or annual (>0) diversion limit"});
}

// 16: a diversion right stored directly in a reservoir at or above the
// right's structure.
void directFlowStorage(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    carriers(r);
    const std::int32_t nr = destination(r, OprKind::reservoir);

    const OprFound dr = tryFind(r, OprKind::diversionRight, source1Id(r), {.on = OnMode::follow});
    if (dr.found()) {
        opr2.iopsou(1, k) = dr.index;
        opr2.iopsou(5, k) = dv4.idivco(1, dr.index);
        // The right operates outside the rule's years only.
        std::int32_t& sw = dv4.idvron(dr.index);
        const std::int32_t s = opr2.ioprsw(k);
        if (s == 1) sw = 0;
        else if (s > 1 || s < 0) sw = 1 - s;
    } else {
        // An earlier carrier's source: a right (+) or a structure (-).
        const std::int32_t src = r.find(OprKind::carrierRule, source1Id(r), {.on = OnMode::control}).index;
        opr2.iopsou(1, k) = src;
        opr2.iopsou(5, k) = src > 0 ? dv4.idivco(1, src) : -src;
    }

    const float dumx = r.dumx;
    const bool viaCarrier = (dumx > 0.1f && dumx < 10.1f) || dumx < -12.1f;
    const std::int32_t node = viaCarrier ? divNode(opr2.intern(k, 1)) : divNode(opr2.iopsou(5, k));
    directTest(r, resNode(nr), node);

    const std::int32_t pct = opr2.iopsou(4, k);
    if (pct < 0 || pct > 100)
        oprProblem({oprHead(r), oprline({"Has a max diversion %              = ", pct}), "It should be between 0 and 100"});
    if (pct < 1)
        logBlock({oprline({"  Oprinp; Warning for Operating right type = ", r.type, " ID = ", r.id}),
                  oprline({"Has a max diversion %              = ", pct}), "This is equivalent to having the rule off."});
}

// 19: a split channel: a diversion right shared with a second structure.
void splitChannel(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    destination(r, OprKind::diversion);
    const OprFound dr = r.find(OprKind::diversionRight, source1Id(r), {.on = OnMode::follow});
    opr2.iopsou(1, k) = -dr.index;
    opr2.iopsou(5, k) = r.find(OprKind::diversion, source2Id(r)).index;
    opr2.iopsou(3, k) = 0;
    opr2.iopsou(4, k) = 0;
    right.roprnk(k) = right.rdvnk(dr.index) + 0.001;
    logLine(oprline({"  Oprinp; source 1, a water right = ", dr.pos}));
}

// 24 and 25: a share of a diversion right exchanged (24) or bypassed (25)
// to another structure, a plan or a reservoir.
void directFlow(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    if (r.type == 24) logLine("");
    if (static_cast<std::int32_t>(opr2.OprLoss(k)) == 0)
        carriers(r);
    else
        carriersWithLosses(r);
    maxima(r);

    std::int32_t node = 0, plan = 0;
    const OprFound d = tryFind(r, OprKind::diversion, destId(r), destAccount(r));
    if (d.found()) {
        opr2.iopdes(1, k) = d.index;
        node = divNode(d.index);
    } else if (const OprFound p = tryFind(r, OprKind::plan, destId(r)); p.found()) {
        plan = p.index;
        opr2.iopdes(1, k) = plan + 10000;
        if (!planIs(plan, {1, 2, 10, 11})) planTypeProblem(r, plan);
        node = planNode(plan);
    } else {
        const std::int32_t nr =
            r.find(OprKind::reservoir, destId(r), destAccount(r)).index;
        opr2.iopdes(1, k) = -nr;
        node = resNode(nr);
    }

    const OprFound dr = tryFind(r, OprKind::diversionRight, source1Id(r), {.on = OnMode::control});
    if (!dr.found())
        oprProblem({oprHead(r), oprline({" Cannot find source 1 or 2 (a water right) = ", source1Id(r)}),
                    " in the direct diversion right (*.ddr) file) or", " in the operation (*.opr) file above this opr right"});
    opr2.iopsou(1, k) = dr.index;
    const std::int32_t pct = opr2.iopsou(2, k);
    if (pct < 0 || pct > 100)
        oprProblem({oprHead(r), "The percent (account value) must be between 0 and 100", oprline({"But it equals ", pct})});
    opr1.OprPct(k) = static_cast<float>(pct);
    const float decree = dv4.dcrdiv(dr.index);
    opr2.dcrdivS(k) = (1.0f - 0.01f * opr1.OprPct(k)) * decree;
    opr2.dcrdivE(k) = 0.01f * opr1.OprPct(k) * decree;

    opr2.iopsou(3, k) = none(source2Id(r)) ? 0 : findPlan(r, source2Id(r));
    reuseForDestination(r, reusePlan(r), opr2.iopdes(1, k) < 0);

    const std::int32_t ns = dv4.idivco(1, dr.index);
    const std::int32_t c = opr2.intern(k, 1);
    if (r.type == 24) {
        const std::int32_t dest = c > 0 ? c : plan > 0 ? 0 : opr2.iopdes(1, k);
        opr2.iExPoint(k) = getexpt(1, ns, dest, c > 0 ? 0 : plan, r.id);
    } else {
        directTest(r, divNode(ns), carrierNode(r, node));
    }
}

// 36: a seasonal diversion right, operated at its own structure.
void seasonal(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    carriers(r);
    const std::int32_t d = destination(r, OprKind::diversion);
    const OprFound dr = r.find(OprKind::diversionRight, source1Id(r), {.on = OnMode::control});
    opr2.iopsou(1, k) = dr.index;
    const std::int32_t s = dv4.idivco(1, dr.index);
    if (s != d)
        oprProblem({oprHead(r), oprline({"The source diversion right ID = ", source1Id(r)}),
                    oprline({"The source diversion ID       = ", cid.cdivid(s)}),
                    oprline({"The destination diversion ID  = ", destId(r)}),
                    "The source and destination ID should be the same"});
}

// 38: a diversion or storage out of priority, charged to a reservoir right
// that is junior to the rule.
void outOfPriorityDiversion(OprRead& r) {
    const std::int32_t k = r.k;
    std::int32_t node = 0;
    divOrResRule(r, node);
    const OprFound rr = r.find(OprKind::reservoirRight, source1Id(r), {.on = OnMode::follow});
    opr2.iopsou(1, k) = rr.index;
    // The destination's own right: the handler tests its switch.
    const OprFound d2 = tryFind(r, OprKind::diversionRight, source2Id(r), {.on = OnMode::follow});
    opr2.iopsou(3, k) =
        d2.found() ? d2.index : -r.find(OprKind::reservoirRight, source2Id(r), {.on = OnMode::follow}).index;
    const std::int32_t p = reusePlan(r);
    if (p > 0 && !planIs(p, {9, 10})) planTypeProblem(r, p);
    const double own = right.roprnk(k), source = right.rresnk(rr.index);
    if (own >= source)
        oprProblem({oprHead(r), oprline({"For a type 38 rule the Admin number = ", own}),
                    oprline({"Should be less than the Source rights number = ", source}),
                    "Recommend you revise one or both as appropriate"});
}

// 39: a diversion right operated at an alternate point, a structure or a
// well.
void alternatePoint(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    carriers(r);
    const OprFound d = tryFind(r, OprKind::diversion, destId(r), destAccount(r));
    if (d.found()) {
        opr2.iopdes(1, k) = d.index;
        opr2.iopdes(3, k) = 3;
    } else {
        opr2.iopdes(1, k) = r.find(OprKind::well, destId(r)).index;
        opr2.iopdes(3, k) = 6;
    }
    opr2.iopsou(1, k) = r.find(OprKind::diversionRight, source1Id(r), {.on = OnMode::follow}).index;
}

}  // namespace

void oprcar(OprRead& r) {
    switch (r.type) {
        case 11: carrier(r); break;
        case 14: carrierWithLimit(r); break;
        case 16: directFlowStorage(r); break;
        case 19: splitChannel(r); break;
        case 24:
        case 25: directFlow(r); break;
        case 36: seasonal(r); break;
        case 38: outOfPriorityDiversion(r); break;
        default: alternatePoint(r); break;
    }
}

}  // namespace tav
