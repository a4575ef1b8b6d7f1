// What the plan and reuse releases share (types 27, 32): a diversion's
// limit by its irrigation requirement as a rule's destination, a
// reservoir's room, the credit of a reuse plan, and the obligation a
// terms-and-conditions plan takes on for a delivery.
#pragma once

#include <cstdint>

namespace tav {

// A diversion's limit `limit` (cfs) as destination of rule l2, lowered by
// its irrigation requirement: with the efficiency e = min(integer part of
// effmax(nd), iopsou(6, l2)) above 0 the requirement diwrreq(iuse) / (e /
// 100), and 0 when there is no requirement.  divMax gets that demand (left
// as it is when the rule sets no efficiency).  Never below 0.
float iwrLimit(std::int32_t l2, std::int32_t nd, std::int32_t iuse, float limit, float& divMax);

// What reservoir nr may still take (af): the least of space (its
// accounts' free space), its room below capacity and below its target.
float reservoirRoom(std::int32_t nr, float space);

// Reuse plan ip is credited cfs of the step: its supply and total supply,
// and its storage by volume af (0 for none); column qdPlanSupply at its
// node shows the new total.
void reuseCredit(std::int32_t ip, float cfs, float af);

// The return obligation of a delivery divact (cfs) under the terms and
// conditions of plan iptc for user iuse (0 for a reservoir): (1 - the
// plan's efficiency of the month) x divact / cuf, spread by rtnsecp (caller
// icx) over the plan's return pattern; a depletion release takes the
// obligation back off the current step's.  cuf is 1 for a full release
// and the plan's efficiency for a depletion one, 1 when that is not
// positive.  A reservoir has no return entries: a plan without a return
// table of its own then owes nothing.  pdivp(iptc) counts the delivery.
void tcObligation(std::int32_t icx, std::int32_t iptc, std::int32_t iuse, float divact, bool depletion);

}  // namespace tav
