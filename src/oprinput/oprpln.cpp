// The checks of the rules that use plans: the T&C and augmentation plans,
// reuse plans, imports, out-of-priority plans and their resets (types 26
// to 35, 37, 41, 42 and 43).
#include "frame/messages.h"
#include "oprinput/oprchk.h"
#include "oprinput/oprexp.h"

namespace tav {

namespace {

// Plan types.
constexpr std::int32_t tcPlan = 1;
// A recharge plan as source 1 of type 26 is the one case that makes a source 2 reservoir
// compulsory.
constexpr std::int32_t rechargePlan = 8;
constexpr std::int32_t oopPlan = 9;

// The earlier rule that limits rules 27 to 29, named on its own record
// when the rule has a limit.
void limitingRule(OprRead& r) {
    // Without a limit the file has no extra record, so reading one here would swallow the next
    // rule's data. A limit of 0.001 or less counts as none, and iopsou(5) is then left untouched.
    if (opr2.OprLimit(r.k) <= 0.001f) return;
    // The lookup gets no ID because the name comes from the record itself. That record follows the
    // monthly and carrier data, so callers must run monthly and carriers first.
    opr2.iopsou(5, r.k) = r.find(OprKind::ruleOnRecord, {}).index;
}

// A plan whose water is reused: source 1 of types 27 and 28.
void reuseSource(const OprRead& r, std::int32_t p) {
    // Types 1 and 2 (T&C and augmentation) and 9 and 10 are not accepted as a source of reuse
    // water.
    if (!planIs(p, {3, 4, 5, 6, 7, 8})) sourcePlanProblem(r, p);
}

// A T&C plan as source 2 of types 27 and 28, into iopsou(3).
void tcSource(OprRead& r) {
    // Zero stands for no T&C plan, and it is set before the early return so that a blank source 2
    // leaves a definite value.
    opr2.iopsou(3, r.k) = 0;
    if (none(source2Id(r))) return;
    const std::int32_t p = findPlan(r, source2Id(r));
    if (!planIs(p, {tcPlan})) tcPlanProblem(r, p);
    opr2.iopsou(3, r.k) = p;
}

// 26: water of a reservoir or a plan delivered to a T&C or augmentation
// plan below it.
void toPlan(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    carriers(r);
    const std::int32_t dp = findPlan(r, destId(r));
    // The minus sign marks the destination as a plan. Type 30 relies on it when it compares its
    // own plan with -iopdes(1) of the rule it follows.
    opr2.iopdes(1, k) = -dp;
    const std::int32_t node = carrierNode(r, planNode(dp));

    std::int32_t from = 0;
    // The reservoir is tried first, so an ID that names both a reservoir and a plan is taken as
    // the reservoir. Only a miss leads to the plan lookup.
    const OprFound res = tryFind(r, OprKind::reservoir, source1Id(r));
    if (res.found()) {
        opr2.iopsou(1, k) = res.index;
        from = resNode(res.index);
    } else {
        const std::int32_t p = findPlan(r, source1Id(r));
        if (planIs(p, {1, 2})) sourcePlanProblem(r, p);
        // In type 26 a positive iopsou(1) is a reservoir and a negative one a plan: reservoir 4 is
        // stored as 4, plan 7 as -7. Types 27 and 28 use the opposite signs.
        opr2.iopsou(1, k) = -p;
        from = planNode(p);
        // Source 2 is looked up only when source 1 is a plan, and 0 means that no reservoir was
        // named.
        opr2.iopsou(3, k) = none(source2Id(r)) ? 0 : r.find(OprKind::reservoir, source2Id(r)).index;
        if (planIs(p, {rechargePlan})) {
            const std::int32_t nr = opr2.iopsou(3, k);
            // This test has to come before nr is used as an index into iplnres below.
            if (nr == 0)
                oprProblem({oprHead(r), "A source 1 Recharge Plan should have a", "a source 2 Reservoir ID"});
            // The reservoir's seepage is credited to the recharge plan.
            plancom.iplnres(nr) = p;
        }
    }
    reusePlan(r);
    directTest(r, from, node);
}

// 27 and 28: reuse water of a plan (or a reservoir, 27) delivered directly
// (27) or by exchange (28) to a diversion or a reservoir.
void reuseToVarious(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    carriers(r);
    limitingRule(r);
    std::int32_t destNode = 0;
    // A negative result means a reservoir destination. The call also fills destNode, which
    // carrierNode needs next.
    const bool toReservoir = divOrResDestination(r, destNode) < 0;
    const std::int32_t node = carrierNode(r, destNode);

    std::int32_t from = 0;
    bool reservoirSource = false;
    // Type 28 skips this trial because its source can only be a plan. For type 27 a miss is no
    // error yet, as the ID may still name a reservoir.
    const OprFound p = r.type == 27 ? tryFind(r, OprKind::plan, source1Id(r)) : OprFound{};
    if (r.type == 28 || p.found()) {
        const std::int32_t ip = r.type == 28 ? findPlan(r, source1Id(r)) : p.index;
        reuseSource(r, ip);
        opr2.iopsou(1, k) = ip;
        from = planNode(ip);
    } else {
        const std::int32_t nr = r.find(OprKind::reservoir, source1Id(r)).index;
        // Here the plan is stored as a positive index and the reservoir as a negative one, the
        // reverse of types 26 and 29.
        opr2.iopsou(1, k) = -nr;
        from = resNode(nr);
        reservoirSource = true;
    }
    tcSource(r);

    const std::int32_t reuse = reusePlan(r);
    if (reservoirSource) {
        // With a reservoir as source the reuse plan is optional, but one that is named must be
        // type 9. A plan as source is checked against the kind of destination instead.
        if (reuse > 0 && !planIs(reuse, {oopPlan})) planTypeProblem(r, reuse);
    } else {
        reuseForDestination(r, reuse, toReservoir);
    }
    if (r.type == 27) {
        directTest(r, from, node);
        // A direct delivery has no exchange to search for, so the destination's own node is
        // stored, not the node from carrierNode that directTest uses. Type 28 stores what oprexp
        // finds.
        opr2.iExPoint(k) = destNode;
    } else {
        opr2.iExPoint(k) = oprexp(node, from, r.id);
    }
    diversionType(r, toReservoir);
}

// 29: a reuse plan (or a reservoir holding reuse water) spilled to the
// river.
void reuseSpill(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    limitingRule(r);
    const OprFound res = tryFind(r, OprKind::reservoir, source1Id(r));
    // The plan is sought only after the reservoir lookup fails, so at most one of res and p is
    // found. The two-source test at the end depends on this.
    const OprFound p = res.found() ? OprFound{} : tryFind(r, OprKind::plan, source1Id(r));
    if (!res.found() && !p.found())
        oprProblem({oprHead(r), oprline({"Source 1 a reservoir ID or plan ID = ", source1Id(r)}), "Cannot be found"});
    // The list is a named local because both plan messages below use it, and its strings live as
    // long as it does.
    const std::initializer_list<std::string_view> reuseTypes = {
        "Type 3 for a CU Reuse Reservoir", "Type 4 for a CU Reuse Diversion", "Type 5 for a Tmtn Reuse Reservoir",
        "Type 6 for a Tmtn Reuse Diversion"};
    if (res.found()) {
        opr2.iopsou(1, k) = res.index;
    } else {
        opr2.iopsou(1, k) = -p.index;
        if (planIs(p.index, {1, 2, 9, 10}))
            planListProblem(r, "The source 1 (Plan) = ", p.index, reuseTypes);
        // Plans of types 3 and 5 hold their water in a reservoir, so the reservoir belongs in
        // source 1 and the plan in source 2. A type 4 plan, for example, passes both tests and is
        // stored as a negative index.
        if (planIs(p.index, {3, 5}))
            oprProblem({oprHead(r), oprline({"Your source 1 is a type 3 or 5 Plan ID = ", source1Id(r)}),
                        "that is associated with a reservoir. ", "If this is the correct type of plan then",
                        "Recommend you revise source 1 to be a Reservoir ID", "and source 2 a plan ID"});
    }
    opr2.iopsou(3, k) = 0;
    if (none(source2Id(r))) return;
    const std::int32_t p2 = findPlan(r, source2Id(r));
    if (planIs(p2, {1, 2, 9, 10})) planListProblem(r, "The source 2 (Plan) = ", p2, reuseTypes);
    // Reaching this point means source 2 is given. If source 1 was a plan too, no reservoir is
    // named to spill from.
    if (p.found())
        oprProblem({oprHead(r), "If you have two sources, source 1 should be a",
                    "a reservoir and source 2 should be a plan ID"});
    opr2.iopsou(3, k) = p2;
}

// 30: the re-diversion into a reservoir of a release another rule made to
// a plan.
void reDiversion(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    carriers(r);
    const std::int32_t nr = r.find(OprKind::reservoir, destId(r)).index;
    opr2.iopdes(1, k) = nr;
    // Source 1 names a rule here, not a body of water. It must be an earlier rule because the
    // checks below read the source and destination already stored in row j.
    const std::int32_t j = r.find(OprKind::earlierRule, source1Id(r)).index;
    opr2.iopsou(1, k) = j;
    const std::int32_t p = findPlan(r, source2Id(r));
    opr2.iopsou(3, k) = p;

    std::int32_t iprob = 0;
    // Suppose rule j released from reservoir 4, account 2, to plan 7, stored as 4, 2 and -7. This
    // rule must then name reservoir 4, account 2 and plan 7; naming reservoir 5 gives iprob = 1.
    if (nr != opr2.iopsou(1, j)) iprob = 1;
    if (opr2.iopdes(2, k) != opr2.iopsou(2, j)) iprob = 2;
    // A later mismatch overwrites an earlier one, so iprob shows the last that failed. The message
    // prints all three pairs.
    if (p != -opr2.iopdes(1, j)) iprob = 3;
    if (iprob == 0) return;
    logBlock({oprline({"  Oprinp; iprob, nop", iprob, j, p, -opr2.iopdes(1, j)})});
    oprProblem({oprline({"Problem with Operation Right: ", r.id}),
                oprline({"The destination reservoir, account, and plan: ", nr, opr2.iopdes(2, k), p}),
                oprline({"Must match the source reservoir, account and plan: ", opr2.iopsou(1, j), opr2.iopsou(2, j),
                         -opr2.iopdes(1, j)}),
                oprline({"Associated with this oper rule source (an oper rule): ", cid.corid(j)})});
}

// 31: a carrier whose water is reused.
void carrierWithReuse(OprRead& r) {
    // The call fills node, but this rule uses only the sign of the result, to choose the reuse
    // plan types allowed.
    std::int32_t node = 0;
    const bool toReservoir = divOrResRule(r, node) < 0;
    opr2.iopsou(1, r.k) = r.find(OprKind::diversionRight, source1Id(r), {.on = OnMode::control}).index;
    reuseForDestination(r, reusePlan(r), toReservoir);
}

// 32 and 33: reuse water held in a reservoir delivered directly (32) or by
// exchange (33).
void reservoirReuse(OprRead& r) {
    const std::int32_t k = r.k;
    std::int32_t node = 0;
    const bool toReservoir = divOrResRule(r, node) < 0;
    const std::int32_t nr = r.find(OprKind::reservoir, source1Id(r)).index;
    opr2.iopsou(1, k) = nr;
    const std::int32_t p = findPlan(r, source2Id(r));
    // Only types 3 and 5 describe reuse water that is held in a reservoir, which is what source 1
    // must be.
    if (!planIs(p, {3, 5}))
        planListProblem(r, "The source 2 (Plan) = ", p,
                        {"Type 3 for a CU Reuse Reservoir", "Type 5 for a Tmtn Reuse Reservoir"});
    opr2.iopsou(3, k) = p;

    const std::int32_t reuse = reusePlan(r);
    if (r.type == 32) {
        // For direct delivery a reuse plan is accepted only at a diversion and only as type 4.
        // With a reservoir destination any named plan is reported; naming none passes in both
        // cases.
        if (reuse > 0 && (toReservoir || !planIs(reuse, {4}))) planTypeProblem(r, reuse);
    } else {
        reuseForDestination(r, reuse, toReservoir);
        // The exchange runs from the source reservoir's node to the carrier node of the
        // destination. Type 32 leaves iExPoint alone.
        opr2.iExPoint(k) = oprexp(carrierNode(r, node), resNode(nr), r.id);
    }
    diversionType(r, toReservoir);
}

// 34: a transfer from one reservoir to another.
void reservoirTransfer(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    carriers(r);
    destination(r, OprKind::reservoir);
    opr2.iopsou(1, k) = r.find(OprKind::reservoir, source1Id(r)).index;
    if (!none(source2Id(r))) {
        // Source 2 may be a diversion, an earlier rule or a plan, tried in that order, and the
        // first match wins. Since iopsou(3) is a bare index, iopsou(4) records which table it
        // points into: 3, 14 or 7 respectively.
        if (const OprFound d = tryFind(r, OprKind::diversion, source2Id(r)); d.found()) {
            opr2.iopsou(3, k) = d.index;
            opr2.iopsou(4, k) = 3;
        } else if (const OprFound j = tryFind(r, OprKind::earlierRule, source2Id(r)); j.found()) {
            opr2.iopsou(3, k) = j.index;
            opr2.iopsou(4, k) = 14;
        } else {
            // This is the last possibility, so the plan lookup is the one that must succeed. Only
            // the out-of-priority types 9 and 10 are accepted.
            const std::int32_t p = findPlan(r, source2Id(r));
            if (!planIs(p, {9, 10}))
                planListProblem(r, "The source 2 (Plan) = ", p,
                                {"Type 9 for Out-of-Priority Diversion or", "Type 10 for Out-of-Priority Storage"});
            opr2.iopsou(3, k) = p;
            opr2.iopsou(4, k) = 7;
        }
    }
    const std::int32_t reuse = reusePlan(r);
    if (reuse > 0 && !planIs(reuse, {3, 5, 9, 10})) planTypeProblem(r, reuse);
}

// 35: an import of a transmountain plan, reused at the destination.
void importWithReuse(OprRead& r) {
    std::int32_t node = 0;
    const bool toReservoir = divOrResRule(r, node) < 0;
    const std::int32_t p = findPlan(r, source1Id(r));
    if (!planIs(p, {7})) sourcePlanProblem(r, p);
    opr2.iopsou(1, r.k) = p;
    const std::int32_t reuse = reusePlan(r);
    // The reuse plan must match where the import ends: type 5 for a reservoir, type 6 for a
    // diversion. A result of 0 means no reuse plan and passes.
    if (reuse > 0 && !planIs(reuse, {toReservoir ? 5 : 6})) planTypeProblem(r, reuse);
}

// 37: a well right pumping to augment a plan.
void wellAugmentation(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    carriers(r);
    const std::int32_t dp = findPlan(r, destId(r));
    if (!planIs(dp, {1, 2, 10})) planTypeProblem(r, dp);
    // The plan index stays positive here, unlike the destination of type 26, so the sign has to be
    // read together with the rule type.
    opr2.iopdes(1, k) = dp;
    const OprFound l = r.find(OprKind::wellRight, source1Id(r), {.on = OnMode::follow});
    opr2.iopsou(1, k) = l.index;
    opr2.iopsou(3, k) = 0;
    if (!none(source2Id(r))) {
        const std::int32_t p = findPlan(r, source2Id(r));
        if (!planIs(p, {2}))
            planListProblem(r, "The source 2 (Plan) = ", p, {"Type 2 for a Well Augmentation Plan"});
        opr2.iopsou(3, k) = p;
    }
    // The rank passed on is that of the well right, taken with the index found for source 1, so
    // this call must follow that lookup.
    sourceAdmin(r, right.rdvnkw(l.index), false);
}

// 41: a reservoir right stored within the limits of out-of-priority plans.
void storageWithLimits(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    const std::int32_t m = interveningCount(r.n);
    // The count is checked before any ID is read, because a rule without at least one plan has
    // nothing to limit its storage.
    if (m < 1)
        oprProblem({oprHead(r), "This rule requires idum = 1 or -13 so that at least one",
                    "(intern(i)) value is read. Note:",
                    "For a type 40 rule intern(1) is an associated instream flow water right ID",
                    "For a type 41 rule intern(1) is an Out-of-Priority Plan"});
    // The IDs land in the shared oprc.cntern, so the loop must use them before another read
    // replaces them. The loop then keeps plan indexes, not names, in intern.
    readIds(r, m, "destination water right");
    for (std::int32_t i = 1; i <= m; ++i) {
        const std::int32_t p = findPlan(r, oprc.cntern(i));
        if (!planIs(p, {oopPlan}))
            planListProblem(r, "The Plan ID = ", p, {"Type 9 for an Out-of-Priority Plan"});
        opr2.intern(k, i) = p;
    }
    // The destination accounts: one account, or the first -n; a field the
    // reservoir's accounts do not cover stops.
    const std::int32_t nr = destination(r, OprKind::reservoir);
    const OprFound l = r.find(OprKind::reservoirRight, source1Id(r), {.on = OnMode::control});
    opr2.iopsou(1, k) = l.index;
    // Source 1 is a right, not a reservoir, so its reservoir is looked up and compared. A right
    // tied to reservoir 6 cannot fill destination 4.
    const std::int32_t rn = rs1.irsres(1, l.index);
    if (rn != nr)
        oprProblem({oprHead(r), oprline({"The source reservoir right = ", source1Id(r)}),
                    oprline({"is tied to reservoir ID = ", cid.cresid(rn)}),
                    oprline({"It should be the same as the destination ID = ", destId(r)})});
    sourceAdmin(r, right.rresnk(l.index), true);
}

// 42 and 43: the reset of a plan, and the in-priority well depletion of an
// augmentation plan.
const std::initializer_list<std::string_view> resetTypes = {
    "Type 1 for a Term and Condition Plan", "Type 2 for a Well Augmentation Plan", "Type 9 for an Out-of-Priority Plan",
    "Type 10 for a Special Well Augmentation Plan"};

void planReset(OprRead& r) {
    monthly(r);
    const std::int32_t p = findPlan(r, source1Id(r));
    if (!planIs(p, {1, 2, 9, 10})) planListProblem(r, "The source 1 (Plan) = ", p, resetTypes);
    // The plan is stored as a negative source, the same sign that types 26 and 29 give a plan.
    opr2.iopsou(1, r.k) = -p;
}

void wellDepletion(OprRead& r) {
    monthly(r);
    const std::int32_t p = findPlan(r, destId(r));
    if (!planIs(p, {2, 10}))
        planListProblem(r, "The destination (Plan) = ", p,
                        {"Type 2 for a Well Augmentation Plan", "Type 10 for a Special Well Augmentation Plan"});
    opr2.iopdes(1, r.k) = p;
    // This rule has a destination plan but no source, and 0 records that.
    opr2.iopsou(1, r.k) = 0;
}

}  // namespace

// Calls the check for the rule's type, which stores its results in row r.k of the shared rule
// tables. Some checks read rows of earlier rules, so rules must be handled in file order. Type 43
// has no case of its own: it goes through the default, as would any type not listed, so a new type
// needs its own case.
void oprpln(OprRead& r) {
    switch (r.type) {
        case 26: toPlan(r); break;
        case 27:
        case 28: reuseToVarious(r); break;
        case 29: reuseSpill(r); break;
        case 30: reDiversion(r); break;
        case 31: carrierWithReuse(r); break;
        case 32:
        case 33: reservoirReuse(r); break;
        case 34: reservoirTransfer(r); break;
        case 35: importWithReuse(r); break;
        case 37: wellAugmentation(r); break;
        case 41: storageWithLimits(r); break;
        case 42: planReset(r); break;
        default: wellDepletion(r); break;
    }
}

}  // namespace tav
