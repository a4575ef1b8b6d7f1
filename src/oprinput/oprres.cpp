// The checks of the rules that release from a reservoir or book water
// within reservoirs: types 1 to 10.
#include <cstdlib>

#include "frame/messages.h"
#include "oprinput/getrep.h"
#include "oprinput/oprchk.h"
#include "oprinput/oprexp.h"

namespace tav {

namespace {

// The source reservoir of the rule into iopsou(1).
std::int32_t sourceReservoir(OprRead& r, bool checkAccount) {
    const OprFound s =
        r.find(OprKind::reservoir, source1Id(r), {.account = opr2.iopsou(2, r.k), .checkAccount = checkAccount});
    opr2.iopsou(1, r.k) = s.index;
    return s.index;
}

// The destination of an exchange: the structure or reservoir itself
// (account checked), or a right of it, which goes to iopdesr; its index
// into iopdes(1).
std::int32_t exchangeDestination(OprRead& r, OprKind station, OprKind rightKind, const Arr2<std::int32_t>& of) {
    const std::int32_t k = r.k;
    const OprFound d = tryFind(r, station, destId(r), destAccount(r));
    if (d.found()) return opr2.iopdes(1, k) = d.index;
    const OprFound l = r.find(rightKind, destId(r));
    repx.iopdesr(k) = l.index;
    return opr2.iopdes(1, k) = of(1, l.index);
}

// 1: a release down the river to an instream flow below the reservoir.
void resToInstream(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    carriers(r);
    const OprFound d = r.find(OprKind::instream, destId(r), destAccount(r));
    opr2.iopdes(1, k) = d.index;
    opr2.iopdes(2, k) = d.account;
    const std::int32_t nr = sourceReservoir(r, true);
    directTest(r, resNode(nr), ifrNode(d.index));
}

// 2 and 3: a release to a diversion or a reservoir, down the river (2, the
// destination or its first carrier below the reservoir) or by carrier (3).
void resToDiversion(OprRead& r) {
    monthly(r);
    carriers(r);
    std::int32_t node = 0;
    divOrResDestination(r, node);
    node = carrierNode(r, node);
    const std::int32_t nr = sourceReservoir(r, false);
    if (r.type == 2) directTest(r, resNode(nr), node);
}

// 4: a release to a diversion by exchange: the diversion takes water above
// while the reservoir releases the same below.
void resToDiversionByExchange(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    carriers(r);
    std::int32_t node = divNode(exchangeDestination(r, OprKind::diversion, OprKind::diversionRight, dv4.idivco));
    if (opr2.intern(k, 1) > 0) {
        node = carrierNode(r, node);
        logLine(oprline({"  Oprinp; #3 iopdes(1,k) = ", opr2.iopdes(1, k), opr2.intern(k, 1)}));
    }
    const std::int32_t nr = sourceReservoir(r, false);
    opr2.iExPoint(k) = oprexp(node, resNode(nr), r.id);
}

// 5: a release to a reservoir by exchange.
void resToReservoirByExchange(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    carriers(r);
    const std::int32_t node = resNode(exchangeDestination(r, OprKind::reservoir, OprKind::reservoirRight, rs1.irsres));
    const std::int32_t nr = sourceReservoir(r, false);
    opr2.iExPoint(k) = oprexp(node, resNode(nr), r.id);
}

// 6: a bookover between reservoir accounts, without a river effect; source
// 2 is the rule or the diversion whose use limits it.
void resToReservoirByBookover(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    carriers(r);
    destination(r, OprKind::reservoir);
    sourceReservoir(r, false);
    opr2.iopsou(3, k) = 0;
    if (none(source2Id(r))) return;
    const OprFound j = tryFind(r, OprKind::earlierRule, source2Id(r));
    if (j.found()) {
        opr2.iopsou(3, k) = -(10 * j.index + 2);
        if (opr2.iopsou(4, k) != 0)
            oprProblem({oprHead(r), oprline({"Source 2 is an operating rule = ", source2Id(r)}),
                        oprline({"so its account (iopsou(4,k)) should be 0, not ", opr2.iopsou(4, k)}),
                        "Recommend you revise the operating rule data."});
        return;
    }
    const OprFound d = r.find(OprKind::diversion, source2Id(r));
    opr2.iopsou(3, k) = -(10 * d.index + 1);
}

// 7: a release to the carrier of an earlier rule, by exchange.
void resToCarrierByExchange(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    carriers(r);
    const std::int32_t j = r.find(OprKind::earlierRule, destId(r)).index;
    opr2.iopdes(1, k) = j;
    // The exchange starts at the reservoir: it must be there.
    const std::int32_t nr = sourceReservoir(r, false);
    const std::int32_t d = opr2.iopdes(1, j);
    if (d == 0)
        oprProblem({oprline({"  Oprinp; Problem with *.opr rule ID         = ", r.id}),
                    oprline({"Operation type                     = ", r.type}),
                    oprline({"The destination is an operatinal right = ", destId(r)}), "whos destination cannot be found",
                    "Recommend you review the operational right data"});
    const std::int32_t node = carrierNode(r, d > 0 ? divNode(d) : resNode(-d));
    opr2.iExPoint(k) = oprexp(node, resNode(nr), r.id);
}

// 8: out-of-priority water stored in a reservoir, booked over to the
// junior right's reservoir or to a plan.
void outOfPriorityBookover(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    const std::int32_t n = r.n;
    if (n != 2 && std::abs(n) != 14)
        oprProblem({oprline({"  Oprinp; Problem with Operatingal right     = ", r.id}),
                    oprline({"Operation type                     = ", r.type}),
                    "A Bookover Right (type 8) requires two intern values",
                    "intern(1) = the destination water right ID and", "intern(2) = the associated OOP right ID",
                    "Recommend you revise the *.opr file"});
    // Two values, whichever of the two counts gave them.
    readIds(r, 2);
    const OprFound rr = tryFind(r, OprKind::reservoirRight, oprc.cntern(1));
    opr2.intern(k, 1) = rr.found() ? rr.index : -r.find(OprKind::diversionRight, oprc.cntern(1)).index;
    opr2.intern(k, 2) = r.find(OprKind::earlierRule, oprc.cntern(2)).index;

    const OprFound dres =
        tryFind(r, OprKind::reservoir, destId(r), destAccount(r));
    opr2.iopdes(1, k) = dres.found() ? dres.index : -findPlan(r, destId(r));
    const OprFound s = tryFind(r, OprKind::reservoir, source1Id(r),
                               {.on = OnMode::control, .account = opr2.iopsou(2, k), .checkAccount = true});
    opr2.iopsou(1, k) = s.index;
    opr2.iopsou(3, k) = r.find(OprKind::reservoirRight, source2Id(r)).index;

    const std::int32_t d = opr2.iopdes(1, k);
    if (d > 0 && d != s.index)
        oprProblem({oprHead(r), oprline({"For a type 8 rule the Source ID = ", source1Id(r)}),
                    oprline({"and Destination ID              = ", destId(r)}), "should be the same"});
    if (d < 0 && s.index > 0)
        oprProblem({oprHead(r), oprline({"For a Book Over (type 8) when the Source 1 ID = ", source1Id(r)}),
                    oprline({"The Destination ID should be a plan, not       = ", destId(r)})});
    if ((d > 0 && opr2.intern(k, 1) < 1) || (d < 0 && opr2.intern(k, 1) >= 0))
        oprProblem({oprHead(r), "A type 8 with a reservoir destination requires",
                    "variable dumx > 0 and so that an Out-of-Priority water", "right can be read as variable cntern(1)",
                    oprline({"Note dumx = ", r.dumx, " and cntern(1) = ", oprc.cntern(1)})});
    if (none(oprc.creuse(k)))
        oprProblem({oprHead(r), oprline({"It is tied to a plan ID = ", oprc.creuse(k)}),
                    "It must be tied to a Out-of-Priority Plan (type 9)"});
    const std::int32_t p = reusePlan(r);
    if (!planIs(p, {9}))
        oprProblem({oprHead(r), oprline({"The plan specified = ", oprc.creuse(k)}),
                    oprline({"is a type = ", plancom.iplntyp(p), ", that is incorrect"}),
                    "Note: a diversion destination needs a plan of type 1,",
                    "      a well augmentation supply a plan of type 2,",
                    "      a reservoir destination a plan of type 3 or 5 and",
                    "      an out-of-priority bookover a plan of type 9"});
}

// 9: a release to the river to keep a reservoir at its target.
void resToRiverByTarget(OprRead& r) {
    monthly(r);
    carriers(r);
    sourceReservoir(r, false);
}

// 10: a replacement reservoir, registered for the short diversion rights.
void generalReplacement(OprRead& r) {
    monthly(r);
    carriers(r);
    sourceReservoir(r, true);
    if (++repx.irepn > maxrep)
        oprProblem({oprline({"  Oprinp; Problem with Operatingal right     = ", r.id}),
                    oprline({"Operation type                     = ", r.type}),
                    "The dimension for the number of replacement reservoirs",
                    oprline({"(maxrep) of ", maxrep, " is exceeded"}), "Revise common, tavile & repsort"});
    getrep(repx.irepn, r.k);
}

}  // namespace

void oprres(OprRead& r) {
    switch (r.type) {
        case 1: resToInstream(r); break;
        case 2:
        case 3: resToDiversion(r); break;
        case 4: resToDiversionByExchange(r); break;
        case 5: resToReservoirByExchange(r); break;
        case 6: resToReservoirByBookover(r); break;
        case 7: resToCarrierByExchange(r); break;
        case 8: outOfPriorityBookover(r); break;
        case 9: resToRiverByTarget(r); break;
        default: generalReplacement(r); break;
    }
}

}  // namespace tav
