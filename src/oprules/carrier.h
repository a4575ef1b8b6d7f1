// What the carrier rules share (types 11, 14, 19, 31 and 45): water taken
// from the river at a source and carried through the rule's carriers to a
// diversion or a reservoir.  The rule's switch for the step, the accounts
// and the room of a reservoir destination, the free capacity of the
// carriers, the bookings of the carriers and of the water stored, the
// diversion itself by the cases the destination's returns allow, and the
// stop of the simpler carriers on a river driven dry.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "oprules/ruleaccounts.h"
#include "oprules/ruleswitch.h"

namespace tav {

// Why a call of a carrier (type 11) moved nothing, by its reason code
// iwhy: the texts of the report's comment column; the other carriers
// change a few.
std::string_view carrierWhy(std::int32_t iwhy);


// The accounts of reservoir nr that a destination fills (ruleAccounts).
using Accounts = RuleAccounts;

// The source of a carrier rule (iopsou(1) = NS1, the kind of a right by
// iopdesr) and where a right is operated (iopsou(3) = ndloc: 0 at its own
// structure or reservoir, above 0 at that reservoir's node, below 0 at
// structure -ndloc).
enum class SourceKind { structure, diversionRight, reservoirRight };
struct CarrierSource {
    SourceKind kind = SourceKind::structure;
    std::int32_t NS1 = 0;
    std::int32_t k = 0;      // the source right
    std::int32_t ns = 0;     // the structure whose capacity the water takes up, 0 for a storage right
    std::int32_t nloss = 0;  // the structure whose return entries bring the operating loss back, 0 none
    std::int32_t ndloc = 0;
    std::int32_t iscd = 0;   // the node the water leaves the river at (0: the data give none)
};
// With own (the carrier with losses), a right operated at its own
// structure or reservoir named again counts as operated there.
CarrierSource carrierSource(std::int32_t l2, bool own);

// The source's kind in the detail reports: "Diversion", "Diversion_WR"
// or "Reservoir_WR".
std::string_view sourceTypeText(SourceKind kind);

// Why the source of a carrier of type 11 or 45 gives nothing: 0 it may,
// 2 its structure is off, 3 the structure of its right is off.
std::int32_t sourceWhy(const CarrierSource& s);

// The stop of a carrier of type 11 or 45 whose storage-right source has no
// river node: "<name>; Problem with corid" with the rule and the source's
// values, then the stop in `name`.
[[noreturn]] void noSourceNode(std::string_view name, std::int32_t l2, const CarrierSource& s);

// The lines of the stop of a carrier of type 11 or 45 whose source is a
// storage right and whose destination a diversion: nothing limits such
// water at the destination, and no volume is charged to the right.  title
// opens the first line ("DivCar (Type 11)").
std::array<std::string, 5> storageToDiversion(std::string_view title, std::int32_t type, std::int32_t l2);

// The destination of a carrier rule (iopdes(1): above 0 a diversion, below
// 0 a reservoir; iopdes(2) its user or accounts): the structure and user,
// or the reservoir and accounts, its node and the plane of the return ring
// (the structure code's ten-thousands digit; 2 for a reservoir).
struct CarrierDest {
    std::int32_t nd2 = 0;
    std::int32_t iuse = 0;
    std::int32_t nr = 0;
    std::int32_t node = 0;
    std::int32_t ipv = 2;
    Accounts acc;
};
CarrierDest carrierDest(std::int32_t l2);

// Why the destination of a carrier of type 11 or 45 takes nothing: 0 it
// may; 4 a reservoir that is off; 5 a diversion that is off, 6 one without
// demand, 7 one whose free capacity, as an amount at the source (over
// demAdj, what arrives of a unit there), is at most small.  A reservoir's
// accounts are checked going in (chekres, caller icall).
std::int32_t destinationWhy(const CarrierDest& d, float demAdj, std::int32_t icall);

// The work copy sy4.avtemp of the river's available flow, for a diversion
// at node iscd for destination d: false when none is left at iscd (at or
// below small), a diversion destination of return type below 4 then short
// (ishort 1).
bool riverAtSource(const CarrierDest& d, std::int32_t iscd, std::int32_t& ishort);

// The least free capacity (divcap - divmon) of the carriers of rule l2, in
// their order up to the first empty slot; 99999 without carriers.
float carrierRoom(std::int32_t l2);

// Each carrier of rule l2 carries divact: its used capacity and the water
// carried past its node (qdCarried).
void bookCarriers(std::int32_t l2, float divact);

// Water stored in reservoir nr from a carrier: stored (af) into its
// storage and its accounts, spread by their free space `space` before this
// storage; booked (af, the whole amount that came to it) into
// qrCarrierPriority.
void storeCarried(std::int32_t nr, const Accounts& a, float stored, float booked, float space);

// The source's books of divact (cfs) taken: a structure's used capacity,
// a diversion right's too and its use; a storage right gives up stored
// (af).
void bookSource(const CarrierSource& s, float divact, float stored);

// After a call, the accounts of a reservoir destination checked
// (chekres, caller icall).
void checkDestination(const CarrierDest& d, std::int32_t icall);

// A diversion by a carrier rule: where the water leaves the river and the
// destination whose returns may let it take more.
struct CarrierTake {
    std::int32_t iscd = 0;  // the source node
    std::int32_t ndns = 0;  // its nodes to the outlet
    std::int32_t nd2 = 0;   // the destination structure, 0 for a reservoir
    std::int32_t iuse = 0;  // its user
    std::int32_t ipv = 2;   // the plane of the return ring
    std::int32_t icx = 0;   // the caller's code for the returns
    // Of each cfs taken, the share that reaches the destination and returns
    // by its pattern (what the losses leave).
    float delivered = 1;
    // Of what the returns let the river give, the rule's share; and the
    // most it may take whatever its returns.
    float share = 1;
    float cap = 1.0e30f;
    std::int32_t ieff = 1;  // the variable-efficiency flag of the returns
    // The split channel's own search of what the returns allow (rtnmaxc,
    // held to the node's own inflow on plane 1), with no second bite.
    bool split = false;
};

// A diversion at node iscd (ndns nodes to the outlet) for destination d,
// its returns under code icx.
CarrierTake carrierTake(const CarrierDest& d, std::int32_t iscd, std::int32_t ndns, std::int32_t icx);

// The least flow at and below iscd in the work copy avtemp (imcd its
// node), held on plane 1 to the node's own inflow and, with supply, to a
// transmountain destination's river supply qstern.
float carrierAvail(const CarrierDest& d, std::int32_t iscd, std::int32_t ndns, bool supply, std::int32_t& imcd);

// Takes at most divalo (cfs) at t.iscd when the river allows availX there:
//   case 1, a reservoir destination, a user without return entries or a
//     transmountain one: the least of the two (a diversion's returns go
//     back first, and a transmountain user's river supply qstern falls);
//   case 2, divalo <= availX: divalo;
//   cases 3 and 4: the destination's own returns that come back above the
//     node that limits it let it take more (rtnmax, times the share):
//     divalo when that is enough (3), else what they allow (4), and then,
//     with variable efficiency and water left below, a second bite whose
//     water is taken to return in full; a user of return type below 4
//     is then short (ishort 1).
// The water leaves the river (takout) and the returns come back (rtnsec).
// Returns the case; divact is what was taken, 0 when the amount was at or
// below small, in which case nothing moved.
std::int32_t carry(CarrierTake& t, float divalo, float availX, float& divact, std::int32_t& ishort);

// The lines a carrier of type 11 or 45 writes before its stop when the
// river below its source went negative: "<lead>Problem negative avail for
// Icase = <icase>", the column line, its rule and the values (af).
struct NegativeLines {
    std::string head, columns, rule, values;
};
NegativeLines carrierNegativeLines(std::string_view lead, std::int32_t icase, std::int32_t iw, std::int32_t l2,
                                   std::int32_t iuse, std::int32_t iscd, std::int32_t imcdX, std::int32_t imcd,
                                   float divact, float oprLosT, float availX, float fac);

// Whether the river at or below iscd (ndns nodes) went negative beyond
// -small after a diversion; imcd its least node.
bool riverNegative(std::int32_t iscd, std::int32_t ndns, std::int32_t& imcd);

// The check of the river after the diversion of the simpler carriers
// (types 14, 19, 31): a node at or below iscd below -small stops the run,
// writing to the screen and the log "<lead>" with the year, month, walk
// position, right type, rule, user, the user's demand, the source node
// twice, the limiting node and the amount; "<name>: avail  " with every
// node's available flow (screen and log) and "<name>: river  " with every
// node's river flow (log); then the stop in `routine`.
void checkCarried(std::string_view lead, std::string_view name, std::string_view routine, std::int32_t iw,
                  std::int32_t l2, std::int32_t iuse, std::int32_t iscd, std::int32_t ndns, float divact);

// The bookings of a carrier without losses (types 14, 19, 31) that took
// divact at node iscd through source structure s (of right k, 0 none) for
// destination d: the reservoir's storage (its accounts by their free space
// `space`, af) or the user's diversion and demand; the source node's
// carried and diverted water; the source's used capacity, the right's use,
// the rule's total, the carriers; and a diversion other than the source
// receives the water (qdCarrierPriority, its used capacity).
void bookCarried(std::int32_t l2, const CarrierDest& d, std::int32_t iscd, std::int32_t s, std::int32_t k,
                 float divact, float fac, float space);

}  // namespace tav
