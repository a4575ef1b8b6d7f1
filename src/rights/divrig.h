// A direct-flow diversion right, and the code by which an operating rule
// serves one the same way.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/array.h"
#include "common/sy2.h"
#include "io/text.h"
#include "rights/calls.h"

namespace tav {

// Serves diversion right l2 (entry iw of the priority list): its structure
// diverts the least of the user's demand, the right's remaining decree, the
// structure's free capacity and what the river can give from the headgate
// down (raised by the structure's own returns that come back above the node
// that limits it; with variable efficiency a second bite whose water is
// taken to return in full).  The water leaves the river, its returns come
// back now and in later steps, and the amount is booked to the user, the
// structure, the right, the node and the owners.  A transmountain structure
// takes no more than the river it found at the begin of the step.
// a.divact is the flow diverted (cfs); a.ishort 1 when the right got less
// than the limits allowed it, or found its headgate dry.  A short right
// records its call location; any diversion asks the reoperation rule for a
// restart (ireopr).  a.ncallx counts the detail reports of diversion
// rights.
void divrig(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

// Whether divrig's call of the walk's entry iw, a diversion right with a
// record of the walk (sy2.nwrdiv), would get nothing and change nothing
// but its headgate's call location: the right is on, its gates open and
// the node that limited it last still leaves it nothing, so the call
// would end short by the river downstream.  For a walk without detail,
// trace or call reports, downstream calls or replacements, which such a
// call would still feed.
bool divrigIdle(std::int32_t iw);

// What that call leaves: the call location of the right's headgate.
void divrigIdleCall(std::int32_t iw);

// The gates of the walk's record r of a diversion right that stay for the
// step (its right, structure and user set), from their tables.
void divrigGates(Sy2::WalkDiv& r);

struct DivWays;

// What one call found, for its booking, its report and its messages.
struct DivCall {
    std::int32_t iw = 0, l2 = 0, nd = 0, iuse = 0, iscd = 0, ndns = 0, ipv = 0;
    std::int32_t ndr = 0;  // the diversion right (l2 itself for divrig)
    std::int32_t imcd = -1, icase = 0, ieff = 1, iwhy = 0;
    // The node of least avail at and below the headgate as avail stands at
    // the end of the call; -1 when only its flow is known to be 0.001 cfs
    // or less, 0 when unknown.
    std::int32_t least = 0;
    float fac = 0;
    float demand = 0;   // the user's demand at entry
    float avail0 = 0;   // avail at the headgate at entry
    float divalo = 0;   // the demand, then the allowed diversion
    float pavail = 0;   // what the river allows
    float divact = 0;   // diverted
    float divact1 = 0;  // the allowance at the start of the downstream-limited case
    float divmore = 0;  // the second bite of variable efficiency
    bool trace = false;
    bool detail = false;  // the detail line is written
    const DivWays* ways = nullptr;
    LimitNode* limit = nullptr;  // the right's limiting node as its calls leave it
};

// How a handler that diverts as divrig does tells its calls apart: the
// reason each gate ends a call with, the reason texts by code, its detail
// report (wanted when ichk is its switch and ids(l2) the call ID: the
// header once, a line at the end of every call and on the stop for
// negative flow, and when entry is given a line as each call starts, the
// header before the first), and two more trace lines of the seasonal rule.
struct DivWays {
    std::int32_t off, demand, decree, capacity, dry, downstream;
    std::span<const std::string_view> why;
    std::int32_t ichk;
    const Arr1<io::Text<12>>* ids;
    void (*header)(const DivCall& c);
    void (*line)(const DivCall& c, std::string_view cwhy);
    void (*entry)(const DivCall& c);
    bool seasonal;
};

// The right a handler serves, the structure it diverts to, and a gate of
// the handler's own that ends the call before divrig's (an operating
// rule's switches): its reason and text, 0 while open.
struct DivServe {
    std::int32_t ndr = 0, nd = 0;
    std::int32_t shut = 0;
    std::string_view shutWhy;
    // The walk's record of the right (sy2.nwrdiv), when it has one: the
    // user, the node and its chain's length; iscd 0 has them worked here.
    std::int32_t iuse = 0, iscd = 0, ndns = 0;
    // Where the walk keeps the right's limiting node (sy2.nwrdiv); null:
    // dv4.ilimnd.
    LimitNode* limit = nullptr;
};

// Entry iw (index l2 of its type) serves diversion right s.ndr at
// structure s.nd as divrig serves its right: the same limits, river
// take, returns, bookings, owners, call location and restart request,
// with the gates, reasons and report of w.  a as for divrig.
void divrigWith(std::int32_t iw, std::int32_t l2, const DivServe& s, const DivWays& w, HandlerArgs& a);

}  // namespace tav
