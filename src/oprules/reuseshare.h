// What the plan and reuse releases share (types 27, 28, 32): a diversion's
// limit by its irrigation requirement as a rule's destination, the credit of a reuse plan, and the obligation a
// terms-and-conditions plan takes on for a delivery.
#pragma once

#include <cstdint>

#include "common/common.h"

namespace tav {

// Calls f with each carrier of rule l2: every filled slot of the ten, gaps
// skipped.
template <class F>
void eachCarrier(std::int32_t l2, F&& f) {
    for (std::int32_t k = 1; k <= maxintern; ++k)
        if (const std::int32_t n = opr2.intern(l2, k); n > 0) f(n);
}

// A diversion's limit `limit` (cfs) as destination of rule l2, lowered by
// its irrigation requirement: with the efficiency e = min(integer part of
// effmax(nd), iopsou(6, l2)) above 0 the requirement diwrreq(iuse) / (e /
// 100), and 0 when there is no requirement.  divMax gets that demand (left
// as it is when the rule sets no efficiency).  Never below 0.
float iwrLimit(std::int32_t l2, std::int32_t nd, std::int32_t iuse, float limit, float& divMax);

// What diversion nd may take for user iuse as destination of rule l2: its
// demand within its free capacity, lowered by iwrLimit when the rule sets
// an efficiency (and then never below 0).
float diversionLimit(std::int32_t l2, std::int32_t nd, std::int32_t iuse);

// What reservoir nr may release from account iown (cfs of a step of fac af
// per cfs): its storage above the minimum within the account (relalo, af),
// at most what its outlet (flomax) still passes beyond the river at its
// node iscd.  Never below 0.
float reservoirSupply(std::int32_t nr, std::int32_t iown, std::int32_t iscd, float fac, float& relalo);

// Reuse plan ip is credited cfs of the step: its supply and total supply,
// and its storage by volume af (0 for none); column qdPlanSupply at its
// node shows the new total.
void reuseCredit(std::int32_t ip, float cfs, float af);

// The returns of divact (cfs) delivered to user iuse of diversion nd at
// node idcd (rtnsec or rtnsecr, caller icx, plane ipv): to the river, or,
// with reuse plan ipUse, to the plan's supply, whose new total column
// qdPlanSupply at its node shows.
void diversionReturns(std::int32_t icx, float divact, std::int32_t iuse, std::int32_t ipv, std::int32_t idcd,
                      std::int32_t nd, std::int32_t ipUse, std::int32_t& ieff2);

// Reservoir nr stores af, booked in column col: its storage, the count
// accounts from first by their capacities (space their free space before),
// and the column.
void storeDelivered(std::int32_t nr, std::int32_t first, std::int32_t count, std::int32_t col, float space, float af);

// An exchange from node iscd (ndns nodes to the outlet): the release relact
// (cfs, negative) enters there and divact leaves at idcd (ndnd nodes), the
// tributary inflow following; the source node keeps its available flow, as
// the release replaces there what the destination takes above.
void exchangeTake(std::int32_t iscd, std::int32_t ndns, float relact, std::int32_t idcd, std::int32_t ndnd,
                  float divact);

// A diversion's books of a delivery: its user's diversion and demand, its
// used capacity.
void bookDiversion(std::int32_t nd, std::int32_t iuse, float divact);

// What plan iplan (a reuse reservoir plan, type 3 or 5) allows to be
// released in the step (cfs): its storage as a flow of the step, or its
// supply when larger.  The begin of each month carries such a plan's
// supply over from its storage, so the two are one water, counted once.
float planAllows(std::int32_t iplan, float fac);

// The books of a release relact (cfs, negative) from account iown of
// reservoir nr within the supply of plan iplan (types 32 and 33): the
// storage, the account and the release of the step, the storage use
// (qrToDiversion), and the plan's supply (and, for plan types 3 and 5, its
// storage), floored at 0.
void bookPlanRelease(std::int32_t nr, std::int32_t iown, std::int32_t iplan, float relact, float fac);

// A rule's operating loss on divact (cfs, the fraction OprLost) is lost on
// the way: the first carrier's loss (ncar1), or the destination
// diversion's (nd) without carriers.
void loseOnTheWay(std::int32_t ncar1, std::int32_t nd, float divact, float OprLost);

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
