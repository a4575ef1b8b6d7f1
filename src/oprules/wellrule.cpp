/*
 * Carries out the steps shared by rules that pump a well right, on the common river, well and plan
 * arrays. A call opens with wellCallStart, reads its limits with ruleWell, lowers the river with
 * ruleDepletion, settles short nodes and the plan with afterPumping, books with bookRulePumping
 * and closes with wellCallEnd.
 */
#include "oprules/wellrule.h"

#include "common/common.h"
#include "rights/handler.h"
#include "river/chekava.h"
#include "river/deplete.h"

namespace tav {

RuleWell ruleWell(std::int32_t lr) {
    RuleWell w;
    w.lr = lr;
    w.nw = welr.idivcow(1, lr);
    w.iscd = wel.idvstaw(w.nw);
    w.nd2 = wel.idvdivw(w.nw);
    // Both remainders are snapshots: bookRulePumping raises divdw and divmonw but leaves w
    // unchanged, so read the well again before pumping it a second time.
    w.dcrrem = welr.dcrdivw(lr) - welr.divdw(lr);
    w.caprem = wel.divcapw(w.nw) - wel.divmonw(w.nw);
    return w;
}

void ruleDepletion(const RuleWell& w, float divact, std::int32_t ipd) {
    float dcur = 0;
    if (ipd > 0)
        depletep(divact, dcur, 0, w.nw, ipd);
    else
        deplete(divact, dcur, 0, w.nw);
}

GroundWater afterPumping(std::string_view routine, std::int32_t iw, std::int32_t k, const RuleWell& w, float demand,
                         float divact, std::int32_t ipd, float& netObl) {
    const GroundWater g = groundWater();
    if (ipd > 0) {
        netObl = chargePlan(ipd, w.iscd, divact);
        plancom.pdem(ipd) += netObl;
    }
    // Tested only after groundWater has filled the short nodes, so a shortage it covers does not
    // stop the run.
    if (g.after <= -small) negativeRiver({routine, iw, k, w.nw, w.iscd, g.imcd, demand, divact});
    return g;
}

void bookRulePumping(const RuleWell& w, std::int32_t k, float divact) {
    wel.pumpw(w.nw) += divact;
    wel.divmonw(w.nw) += divact;
    welr.divdw(w.lr) += divact;
    opr2.divo(k) += divact;
    sy3.qdiv(qdWell, w.iscd) += divact;
}

namespace {
constexpr std::int32_t chekavaCode = 19;  // "Welrig" in the check's name table
}  // namespace

void wellCallStart(HandlerArgs& a) {
    a.divact = 0;
    a.result = 0;
    for (std::int32_t is = 1; is <= ind.numsta; ++is) sy4.avtemp(is) = 0;
    chekavaEntry(chekavaCode, ind.numsta, sy2b.avail);
}

void wellCallEnd() { chekava(chekavaCode, ind.numsta, sy2b.avail); }

}  // namespace tav
