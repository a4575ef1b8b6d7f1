// A recharge well (rule type 44): a well right pumping into reservoir
// accounts.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Rule k pumps well right iopsou(1, k) into reservoir iopdes(1, k), its
// account iopdes(2, k) or, negative, its first -iopdes(2, k) accounts,
// less the loss OprLoss(k) percent on the way: as much as the accounts'
// space, the reservoir's capacity and (unless its switch iressw is 3) its
// target take, within the river available at and below the well (the
// pumping is in priority), the right's remaining decree and the
// structure's free capacity.  The pumping depletes the river and returns
// nothing; the plan ireuse(k), when given, is charged the net depletion
// (pdrive, the current slot of its obligations, pdem, pdemT).  Booked:
// pumpw, divmonw, carryw, divdw, divo(k), the node's carried and pumped
// water (qdiv), the delivered volume to the accounts (qres and accr column
// qrCarrierPriority) and the storage, the gross volume to the reservoir's
// qrCarrierPriority and the loss to its qrCarrierLoss.  When the reservoir
// could have taken more, the call location is recorded (getcall).  A
// switch of 0 of the right is off; a right off this year by its year value
// is still pumped.  a.divact is the pumping (cfs), a.result 0; a.ncallx
// counts the detail lines of type 44.  A node left negative stops the run
// ("Stopped in WelRech").  The rule reader lets no loss below 0 or of 100
// percent or more through.
void welrech(std::int32_t iw, std::int32_t k, HandlerArgs& a);

}  // namespace tav
