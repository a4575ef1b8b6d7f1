// The accounting columns of a step: what each river node (qdiv, block sy3,
// cfs) and each reservoir and reservoir account (qres, block sy3, and accr,
// block account, af) took in, gave out and held.  The handlers add to them;
// the monthly results turn them into the values of the result records; the
// begin of each step clears them.  A column is used by its name, never by
// its number.
#pragma once

#include <cstdint>

namespace tav {

// Columns of qdiv, by river node (cfs).  Columns 1 to 4, 6, 9, 11 to 13,
// 16, 17 and 27 carry nothing the results read and have no name yet.
enum NodeColumn : std::int32_t {
    qdRiverPriority = 5,       // diverted by priority, by a structure whose water returns to this river
    qdRiverStorage = 7,        // reservoir water released down the river to a diversion that returns it
    qdPriorityTmtn = 8,        // diverted by priority, by a structure whose water leaves this river
    qdStorageTmtn = 10,        // reservoir water released down the river to a diversion that leaves it
    qdInstream = 14,           // kept in the river for instream flow (rights, rules, downstream call, compacts)
    qdPowerRelease = 15,       // reservoir water released to an instream flow or for power
    qdCarried = 18,            // carried past the node by a carrier: no supply of the node
    qdCarrierPriority = 19,    // delivered by a carrier, diverted by priority
    qdCarrierStorage = 20,     // delivered by a carrier, reservoir or plan water
    qdStorageExchange = 21,    // reservoir water taken by exchange (by exchange, not by storage)
    qdFromCarrier = 22,        // taken from the carrier of a reservoir release
    qdInterruptible = 23,      // taken under an interruptible supply, by exchange
    qdWell = 24,               // pumped by wells
    qdDepletion = 25,          // taken from the river by the stream depletion of wells in the step
    qdReuseExchange = 26,      // taken by an exchange or a bypass, or with reuse
    qdPlanSupply = 28,         // at a plan's node: the plan's total supply of the step (set, not added)
    qdPlanExchange = 29,       // taken by exchange of reuse plan water
    qdPlanPower = 30,          // released to a plan, counted by exchange and for power
    qdImport = 31,             // taken by exchange of imported or reuse plan water
    qdCarrierLoss = 32,        // lost by carriers
    qdRiverLoss = 33,          // lost in the river on the way to a destination
    qdOutOfPriority = 34,      // diverted out of priority, by exchange
};

// Columns of qres, by reservoir, and of accr, by reservoir account (af).
// Columns 6, 7, 10, 13 to 15, 17 and 30 to 34 carry nothing the results
// read and have no name yet; 19, 20 and 23 to 25 are kept for the accounts
// only.
enum ReservoirColumn : std::int32_t {
    qrRiverPriority = 1,       // stored from the river by priority (storage rights)
    qrCarrierPriority = 2,     // stored from a carrier, diverted by priority
    qrExchangeReservoir = 3,   // stored by exchange of reservoir water, or by direct flow storage
    qrCarrierStorage = 4,      // stored from a carrier or booked over: water released or booked from storage
    qrUnscaled = 5,            // no handler books it; the monthly results leave it in acre-feet
    qrToDiversion = 8,         // released from storage to a diversion (storage use)
    qrToElsewhere = 9,         // released to a diversion that leaves the river, or by exchange to a reservoir
    qrToCarrier = 11,          // released into a carrier: carrier use, not storage use
    qrToInstream = 12,         // released to an instream flow, for power or to a plan (storage use)
    qrRiverOther = 16,         // no handler books it; the daily records count it with what came from the river
    qrExchangeRight = 18,      // stored by exchange or bypass of a right's or a plan's water
    qrSpill = 19,              // spilled (accounts)
    qrStart = 20,              // the content at the start of the step (accounts; a state, set by the begin of step)
    qrStorageExchange = 21,    // released by exchange
    qrBookedOut = 22,          // carried or booked out of storage (carrier use)
    qrFillLimit = 23,          // the fill limit of the step (accounts; a state, set by the begin of step)
    qrEvaporation = 24,        // evaporated (accounts)
    qrSeepage = 25,            // seeped (accounts)
    qrRiverStorage = 26,       // stored from the river: reservoir water released to it
    qrCarrierLoss = 27,        // lost by the carriers on the way in
    qrOutOfPriority = 28,      // stored out of priority, by exchange
    qrCarrierBooked = 29,      // of qrCarrierStorage, what the reservoir's carrier value leaves out
};

}  // namespace tav
