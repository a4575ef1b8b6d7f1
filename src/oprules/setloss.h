// The losses, capacities and bookings of a rule that moves water through
// carriers (the intervening structures of the rule, intern): the rule's
// operating loss and each carrier's loss turned into efficiencies, the
// limit that the carriers' free capacity sets on what the source may take,
// the bookings of an exchange or a bypass at the source, carrier and
// destination nodes, and the bookings of each carrier with its loss sent
// back to the river.  Shared by every rule that carries with losses: the
// carrier with losses (type 45), the direct-flow exchange and bypass (24,
// 25) and the reuse releases (32, 33).
//
// The carriers of a rule are slots 1, 2, ... of intern up to the first
// empty one (0): a rule whose first slot is empty has none, and a slot
// after a gap is never a carrier.  All four routines go by that one list,
// so every loss that lowers a delivery is also booked and returned.
//
// The caller's code icx is its rule type (24, 25, 32, 33 or 45; 133 for
// type 33 after a reservoir booking); it is handed on to the returns and
// tells setqdivc which columns to book.  Flows are cfs of the step.
#pragma once

#include <cstdint>

namespace tav {

// The carriers of rule l2: the filled slots of intern before the first
// empty one.
std::int32_t carrierCount(std::int32_t l2);

// What setloss makes of a rule's losses.
struct CarrierLoss {
    std::int32_t ioprloss = 0;  // the operating loss percent, truncated toward zero
    std::int32_t ncar1 = 0;     // the first carrier (intern(l2, 1)), 0 when the rule has none
    std::int32_t ncarry = 0;    // the carriers (carrierCount)
    float OprLost = 0;          // the operating loss as a fraction; 0 below 1 percent, and for a negative loss
    float OprEff1 = 1;          // what is left of a unit at the source after the operating loss: 1 - OprLost
    float OprEffT = 1;          // what reaches the destination: OprEff1 times every carrier's efficiency
    float DemAdj = 1;           // the same as OprEffT, for the callers that scale a destination's need back
                                // to the source
};

// The loss factors of rule l2: its operating loss OprLoss (percent) counts
// only from 1 percent (its integer part above 0), each carrier's loss
// OprLossC (percent) as (100 - loss) / 100.
void setloss(std::int32_t icx, std::int32_t l2, CarrierLoss& c);

// Lowers divalo (cfs at the source, in and out) so that no carrier of rule
// l2 is asked to take more than its free capacity divcap - divmon: carrier
// i limits the source to its free capacity over the efficiency of the flow
// that reaches it (the operating loss and the carriers before it).  A
// carrier with no capacity left gives 0; one that no water reaches (a loss
// of 100 percent before it) sets no limit.  Nothing changes without
// carriers.
void setcarl(std::int32_t icx, std::int32_t l2, const CarrierLoss& c, float& divalo);

// The bookings of an exchange or a bypass that took divact at its source
// node iscd: the operating loss f = divact x OprLost, the first carrier's
// loss g = (divact - f) x (1 - effC1) and the delivery h = divact x
// OprEffT.  With a first carrier at node ncnode (0 none): at that node
// column qdCarried gets divact - f - g, qdReuseExchange divact and
// qdRiverLoss g, or f + g when the carrier is at the source node itself,
// and a destination that is not a reservoir (nrD 0) gets h in column
// qdCarrierStorage of its node idcd.  Without a carrier such a destination
// takes the water from the river itself: its node books divact in
// qdReuseExchange and f in qdRiverLoss.  The operating loss is lost to the
// source structure nd either way (its rtnstr; nd 0 books it nowhere).
void setqdiv(std::int32_t icx, std::int32_t nd, std::int32_t nrD, std::int32_t iscd, std::int32_t idcd,
             std::int32_t ncnode, float divact, float OprLost, float effC1, float OprEffT);

// The bookings of the carriers of rule l2 after divact was taken at the
// source node iscd: the flow entering the first carrier is divact x
// OprEff1, and each carrier then takes up that much of its capacity
// (divmon), loses L = (1 - its efficiency) of it and passes the rest on.
// At the carrier's node, unless it is the source node (or, for types 24
// and 25, the node nodeOut the caller leaves out, its first carrier's), the
// flow goes to qdCarrierPriority for type 45 and qdCarrierStorage for the
// others, what it passes on to qdCarried and L to qdCarrierLoss.  Each loss
// comes back to the river through the carrier's own return entries
// (rtnxcu, plane ipv), booked or not.
void setqdivc(std::int32_t icx, std::int32_t l2, const CarrierLoss& c, std::int32_t iscd, std::int32_t nodeOut,
              float divact, std::int32_t ipv);

}  // namespace tav
