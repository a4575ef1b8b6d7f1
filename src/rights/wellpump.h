// What the handlers of pumping wells share (the well right, with or
// without augmentation plans, the well augmenting a plan, the recharge
// well): the ground water that makes up nodes the stream depletion left
// short, the charge of a plan with the net depletion of the pumping, and
// the stop on a node still negative after the make-up.
#pragma once

#include <cstdint>
#include <string_view>

namespace tav {

// Where the river stands after a well's ground water made up the short
// nodes.
struct GroundWater {
    float before = 0;       // the least avail over the network before the make-up
    float after = 0;        // and after it
    std::int32_t imcd = 1;  // the node of `after`
    float made = 0;         // the deficits made up, summed as negative flows (gxTot); 0 none
};

// Each node whose avail the depletion left below -small, in node order,
// gets its deficit from ground water (booked in gw2riv), which then flows
// on below it; a node an earlier make-up lifted is skipped.
GroundWater groundWater();

// Charges augmentation plan ip with what pumping divact at node iscd did
// to the river in the step: pdrive += divact; the net depletion at the
// critical node, minus the least avtemp at iscd and below (the plan forms
// of the depletion and return services leave there the pumping's net
// effect on each node), joins the current slot of the plan's obligations
// (pobl, daily pobld) and pdemT.  Returns that net depletion (NetObl;
// negative when the returns outweigh the depletion).
float chargePlan(std::int32_t ip, std::int32_t iscd, float divact);

// A node left at -small or less after the make-up: the log gets
// "  <routine> Print 5" with the year, month, walk position, its right
// type, the right or rule l and the well structure nw, the demand, the
// well's node twice and the least node imcd, the pumping and that node's
// avail and gw2riv (cfs), then every node's avail and river, ten a line;
// the run stops ("    Stopped in <routine>").
struct NegativeRiver {
    std::string_view routine;
    std::int32_t iw = 0, l = 0, nw = 0, iscd = 0, imcd = 0;
    float demand = 0, divact = 0;
};
[[noreturn]] void negativeRiver(const NegativeRiver& n);

}  // namespace tav
