// A reservoir storage right.
#pragma once

#include <cstdint>
#include <string_view>

#include "io/text.h"
#include "rights/calls.h"

namespace tav {

// Serves storage right l2 (entry iw of the priority list): its reservoir
// stores river water up to the least of its free capacity, the room below
// its target, the free space of the accounts the right fills and the
// right's remaining volume, and no more than the river can give from the
// reservoir's node down.  The water leaves the river, joins the storage
// and is split over the accounts by their free space; the right is charged
// with it, and with the paper fill of a reservoir that has that option.
// A right that stored less than it was allowed records its call location.
// a.ncallx counts the detail reports of storage rights.
void resrg1(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

// The steps of a storage that the storage rules share with the right.

// The head of a storage's detail report: 72 underscores, the title, the
// ID of the right or rule (after its label) with the kinds of destination
// and source, and a blank line.
void storageHeader(std::string_view title, std::string_view idLabel, const io::Text<12>& id);

// The free space (af) of the n accounts iown .. iown+n-1.
float freeSpace(std::int32_t iown, std::int32_t n);

// The flow a reservoir at node iscd (ndns nodes from it to the outlet)
// may store now: the least avail from iscd down (imcd its node), at most
// stoalo af over the step of fac af per cfs.
float storableFlow(std::int32_t iscd, std::int32_t ndns, float stoalo, float fac, std::int32_t& imcd);

// Takes the flow stored out of the river at the reservoir's node iscd and
// below, the node's inflow qtribu unchanged; returns the node of least
// avail from iscd down after it, which must not have gone negative.
std::int32_t takeStored(std::int32_t iscd, std::int32_t ndns, float divact);

// Books actaf (af) stored from the river by priority in reservoir nr: its
// storage, qres column 1, and the n accounts from iown, split by accou's
// rule icx with cursa their free space; storage right l (0 none) is
// charged `charge` af.
void bookStored(std::int32_t nr, std::int32_t l, float charge, std::int32_t iown, std::int32_t n, float cursa,
                float actaf, std::int32_t icx);

}  // namespace tav
