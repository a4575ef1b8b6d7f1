#include "oprinput/oprtie.h"

#include <initializer_list>
#include <string>

#include "common/common.h"
#include "frame/messages.h"
#include "oprinput/oprchk.h"

namespace tav {

namespace {

// What the fields of rule k identify, whatever sign its type gives them.

// The plan that is the rule's destination, 0 none.
std::int32_t destinationPlan(std::int32_t k) {
    const std::int32_t d = opr2.iopdes(1, k);
    switch (opr2.ityopr(k)) {
        case 8:
        case 26: return d < 0 ? -d : 0;
        case 24:
        case 25: return d > 10000 ? d - 10000 : 0;
        case 37:
        case 43: return d > 0 ? d : 0;
        default: return 0;
    }
}

// The plan that is the rule's source 2, 0 none.
std::int32_t source2Plan(std::int32_t k) {
    switch (opr2.ityopr(k)) {
        case 24: case 25: case 27: case 28: case 29: case 30: case 32: case 33: case 37:
            return opr2.iopsou(3, k);
        case 34: return opr2.iopsou(4, k) == 7 ? opr2.iopsou(3, k) : 0;
        default: return 0;
    }
}

// Whether the rule's destination is a reservoir.
bool reservoirDestination(std::int32_t k) {
    const std::int32_t d = opr2.iopdes(1, k);
    switch (opr2.ityopr(k)) {
        case 5: case 6: case 8: case 16: case 30: case 34: case 41: case 44:
            return d > 0;
        case 2: case 3: case 11: case 14: case 24: case 25: case 27: case 28: case 31: case 32: case 33: case 35:
        case 38: case 45:
            return d < 0;
        default: return false;
    }
}

// The diversion right that is the rule's source 1, 0 none.
std::int32_t sourceDiversionRight(std::int32_t k) {
    const std::int32_t s = opr2.iopsou(1, k);
    switch (opr2.ityopr(k)) {
        case 11: case 14: case 45: return s < 0 && repx.iopdesr(k) == 1 ? -s : 0;
        case 19: return s < 0 ? -s : 0;
        case 16: case 24: case 25: case 31: case 36: case 39: return s > 0 ? s : 0;
        default: return 0;
    }
}

// How rule k is tied to plan p of type t, if at all: it brings water into
// the plan, re-diverts the plan's water to storage, takes water from the
// plan, or puts its reusable water into it.
enum class Tie { none, into, rediverts, from, reuse };
Tie tie(std::int32_t k, std::int32_t p, std::int32_t t) {
    const std::int32_t type = opr2.ityopr(k);
    const bool reuse = opr1.ireuse(k) == p;
    const bool dest = destinationPlan(k) == p;
    const bool source2 = source2Plan(k) == p;
    if (t == 3 || t == 5) {
        if (reuse && reservoirDestination(k)) return Tie::reuse;
        if (source2) return Tie::from;
    }
    if ((t == 1 || t == 2 || t == 10) && dest) return Tie::into;
    if (((t >= 3 && t <= 9) || t == 11) && dest) return Tie::into;
    if (t >= 3 && t <= 8 && source2) return Tie::from;
    if (t == 9) {
        if ((type == 8 || type == 27) && reuse) return Tie::reuse;
        if (type == 34 && source2) return Tie::from;
        if (type == 42 && opr2.iopsou(1, k) == -p) return Tie::from;
        if (type == 41)
            for (std::int32_t i = 1; i <= maxintern; ++i)
                if (opr2.intern(k, i) == p) return Tie::from;
    }
    if ((t == 1 || t == 2) && type == 30 && source2) return Tie::rediverts;
    return Tie::none;
}

// The reservoir account in which rule k holds the water of reservoir plan
// p: its source account when the plan is its source 2, the destination's
// account when the plan is its reuse plan (0 when the rule ties none).
struct Account {
    std::int32_t nr = 0, acc = 0;
};
Account accountFor(std::int32_t k, std::int32_t p) {
    const std::int32_t type = opr2.ityopr(k);
    if (source2Plan(k) == p) {
        if (type == 32 || type == 33) return {opr2.iopsou(1, k), opr2.iopsou(2, k)};
        return {};
    }
    if (opr1.ireuse(k) == p && reservoirDestination(k)) {
        const std::int32_t d = opr2.iopdes(1, k);
        return {d > 0 ? d : -d, opr2.iopdes(2, k)};
    }
    return {};
}

std::string head(std::int32_t k) {
    return oprline({"  Oprinp; Problem with Operating right type = ", opr2.ityopr(k), " ID = ", cid.corid(k)});
}

// 1: a reuse plan of a diversion is spilled by a type 29 rule.
void spills() {
    for (std::int32_t k = 1; k <= ind.numopr; ++k) {
        const std::int32_t p = opr1.ireuse(k);
        if (!planIs(p, {4, 6})) continue;
        bool spilled = false;
        for (std::int32_t j = 1; j <= ind.numopr && !spilled; ++j)
            spilled = opr2.ityopr(j) == 29 && oprc.ciopsoX1(j) == cid.cplnid(p);
        if (!spilled)
            oprProblem({head(k), oprline({"A Reuse to Diversion plan (type 4 or 6) ID = ", cid.cplnid(p)}),
                        "is set but a Reuse Plan Spill (type 29) is not.",
                        "Recommend you add a Reuse Plan Spill operating right (type 29)"});
    }
}

// The next slot of plan p's use table.
std::int32_t newSlot(std::int32_t p) { return ++plancom.nplnuse(p); }

// Rule k, which re-diverts the water rule j brought into plan p, joins the
// slot of j when j has one of its own; else it takes a slot.
void rediversion(std::int32_t p, std::int32_t k, std::int32_t j) {
    for (std::int32_t s = 1; s <= plancom.nplnuse(p); ++s)
        if (j > 0 && plancom.iplnu2(p, s) == j && plancom.iplnu3(p, s) == 0) {
            plancom.iplnu3(p, s) = k;
            return;
        }
    plancom.iplnu3(p, newSlot(p)) = k;
}

// 2: the rules tied to each plan, at most maxplnu, as a list and as the
// plan's use table: the well-augmentation source of a well plan first, one
// slot a rule, and last the evaporation of a reservoir plan.
void planUses() {
    for (std::int32_t p = 1; p <= plancom.nplan; ++p) {
        const std::int32_t t = plancom.iplntyp(p);
        plancom.nplnuse(p) = 0;
        for (Arr2<std::int32_t>* e :
             {&plancom.iplnu1, &plancom.iplnu2, &plancom.iplnu3, &plancom.iplnu4, &plancom.iplnu5})
            for (std::int32_t s = 1; s <= maxplnus; ++s) (*e)(p, s) = 0;
        if (t == 2 || t == 10) plancom.iplnu2(p, newSlot(p)) = -1;
        std::int32_t n = 0;
        for (std::int32_t k = 1; k <= ind.numopr; ++k) {
            const Tie how = tie(k, p, t);
            if (how == Tie::none) continue;
            if (++n > maxplnu)
                oprProblem({" Oprinp; Problem", oprline({"The number of Uses, etc. tied to one plan = ", n}),
                            oprline({"but the maximum allows is                 = ", maxplnu}),
                            "Recommend you revise the program dimension"});
            plancom.iplnopr(p, n) = k;
            switch (how) {
                case Tie::into: plancom.iplnu2(p, newSlot(p)) = k; break;
                case Tie::rediverts: rediversion(p, k, opr2.iopsou(1, k)); break;
                case Tie::from: plancom.iplnu4(p, newSlot(p)) = k; break;
                case Tie::reuse: plancom.iplnu5(p, newSlot(p)) = k; break;
                case Tie::none: break;
            }
        }
        if (t == 3 || t == 5) plancom.iplnu1(p, newSlot(p)) = 1;
    }
}

// 3: a reservoir account holds the water of one reservoir plan, and a
// reservoir plan lies in one reservoir account.
void reservoirPlans() {
    for (std::int32_t p = 1; p <= plancom.nplan; ++p) {
        if (!planIs(p, {3, 5})) continue;
        for (std::int32_t j = 1; j <= maxplnu; ++j) {
            const std::int32_t k = plancom.iplnopr(p, j);
            if (k == 0) break;
            const Account a = accountFor(k, p);
            if (a.nr < 1) continue;
            for (std::int32_t q = p + 1; q <= plancom.nplan; ++q) {
                if (!planIs(q, {3, 5})) continue;
                for (std::int32_t i = 1; i <= maxplnu; ++i) {
                    const std::int32_t l = plancom.iplnopr(q, i);
                    if (l == 0) break;
                    const Account b = accountFor(l, q);
                    if (b.nr == a.nr && b.acc == a.acc)
                        oprProblem({head(l), oprline({"Problem reservoir ID ", cid.cresid(a.nr), " has one account "}),
                                    "Tied to more than one Reservoir Plan",
                                    oprline({"Plan 1 = ", cid.cplnid(p), " Plan 2 = ", cid.cplnid(q)})});
                }
            }
        }
    }
    for (std::int32_t k = 1; k <= ind.numopr; ++k) {
        if (opr2.ityopr(k) != 32 && opr2.ityopr(k) != 33) continue;
        for (std::int32_t j = k + 1; j <= ind.numopr; ++j) {
            if (opr2.ityopr(j) != 32 && opr2.ityopr(j) != 33) continue;
            const std::int32_t p = opr2.iopsou(3, k);
            if (p < 1 || opr2.iopsou(3, j) != p) continue;
            const Account a = accountFor(k, p), b = accountFor(j, p);
            if (a.nr == b.nr && a.acc == b.acc) continue;
            oprProblem({head(j), oprline({"Problem Reservoir Plan ID ", cid.cplnid(p)}),
                        "Is tied to more than one Reservoir and Account",
                        oprline({"Reservoir ID 1 = ", cid.cresid(a.nr), " Account 1 = ", a.acc}),
                        oprline({"Reservoir ID 2 = ", cid.cresid(b.nr), " Account 2 = ", b.acc})});
        }
    }
}

// 4: the T&C requirement of exchanged or bypassed water is given once.
void tcOnce() {
    for (std::int32_t k = 1; k <= ind.numopr; ++k) {
        const std::int32_t t = opr2.ityopr(k);
        const std::int32_t p = opr2.iopsou(3, k);
        if ((t != 24 && t != 25) || p < 1) continue;
        for (std::int32_t j = 1; j <= ind.numopr; ++j) {
            const std::int32_t u = opr2.ityopr(j);
            if ((u != 27 && u != 28) || opr2.iopsou(3, j) != p) continue;
            oprProblem({head(k), oprline({"has a T&C requirement with the source = ", oprc.ciopsoX1(k)}),
                        oprline({"and rule ", cid.corid(j), " has the same T&C plan = ", cid.cplnid(p)}),
                        "Therefore the T&C requirments are included twice"});
        }
    }
}

// 5: an exchanged or bypassed right is controlled by its rule alone.
void ownSources() {
    for (std::int32_t k = 1; k <= ind.numopr; ++k) {
        const std::int32_t t = opr2.ityopr(k);
        const std::int32_t l = sourceDiversionRight(k);
        if ((t != 24 && t != 25) || l < 1) continue;
        for (std::int32_t j = 1; j <= ind.numopr; ++j) {
            if (j == k || sourceDiversionRight(j) != l) continue;
            oprProblem({head(k), oprline({"Its source water right = ", cid.cridid(l)}),
                        oprline({"is also the source of operating right = ", cid.corid(j)}),
                        "This is not allowed because a type 24 rule", "(direct flow exchange) and a type 25 rule",
                        "(direct flow bypass) must completely  control", "the source water right.",
                        "Recommend you exchange or bypass the water", "right to an Administration Plan, then release",
                        "from that plan to as many users as necessary."});
        }
    }
}

}  // namespace

void oprtie() {
    spills();
    planUses();
    reservoirPlans();
    tcOnce();
    ownSources();
}

}  // namespace tav
