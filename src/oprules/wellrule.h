// What the rules that pump a well right share: the well augmenting a plan
// (type 37) and the recharge well (type 44).  Like the well right, the
// pumping is limited by the right's remaining decree and the structure's
// free capacity, not by the river; its stream depletion (and, for type 37,
// its returns) may be charged to an augmentation plan, ground water makes
// up the nodes the depletion leaves short, and a node still negative then
// stops the run.
#pragma once

#include <cstdint>
#include <string_view>

#include "rights/calls.h"
#include "rights/wellpump.h"

namespace tav {

// The well right a rule pumps and its structure.
struct RuleWell {
    std::int32_t lr = 0;    // the well right (source 1 of the rule)
    std::int32_t nw = 0;    // its well structure
    std::int32_t iscd = 0;  // the structure's river node
    std::int32_t nd2 = 0;   // the diversion the structure also serves, 0 none
    float dcrrem = 0;       // the right's remaining decree (cfs)
    float caprem = 0;       // the structure's free capacity (cfs)
};
RuleWell ruleWell(std::int32_t lr);

// The stream depletion of pumping divact by the well, charged to plan ipd
// (0: none, the depletion goes to the river and its ring only).
void ruleDepletion(const RuleWell& w, float divact, std::int32_t ipd);

// After the depletion (and returns): ground water makes up the short
// nodes; plan ipd, when given, is charged the net depletion at the well's
// node and below (chargePlan), which also raises its demand pdem; a node
// still at -small or less stops the run in `routine` (negativeRiver, with
// rule k at walk position iw, demand the demand pumped against).  netObl
// is the net depletion charged, left as it is without a plan.
GroundWater afterPumping(std::string_view routine, std::int32_t iw, std::int32_t k, const RuleWell& w, float demand,
                         float divact, std::int32_t ipd, float& netObl);

// The bookings of the pumping every such rule makes: pumpw and divmonw of
// the structure, divdw of the right, divo of rule k and the node's pumping
// (qdiv column qdWell).
void bookRulePumping(const RuleWell& w, std::int32_t k, float divact);

// The start of a call of such a rule: nothing moved yet (divact, result
// 0), the work copy avtemp cleared and the river checked on entry.
void wellCallStart(HandlerArgs& a);

// The end of a call: the river checked again.
void wellCallEnd();

}  // namespace tav
