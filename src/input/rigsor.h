// The priority list of all rights: every instream, reservoir, diversion
// and well right and every operating rule, most senior (smallest
// administration number) first.
//
// rigsor gathers the entries in a fixed order (instream, reservoir,
// diversion, power (none), operating rule, well; each type in the order of
// its file), whatever their on/off switches, and sorts them with somnmy
// into sy2.nwrord: (1, k) the right type 1..6, (2, k) the index of the
// right within its type.  It needs riginp run first.
//
// somnmy is a stable exchange sort that treats administration numbers
// closer than 1.0e-6 as equal, so among equal numbers the gathering order
// decides.
#pragma once

#include <cstdint>

#include "common/array.h"

namespace tav {

// Right types of the priority list.
inline constexpr std::int32_t rightInstream = 1;
inline constexpr std::int32_t rightReservoir = 2;
inline constexpr std::int32_t rightDiversion = 3;
inline constexpr std::int32_t rightPower = 4;
inline constexpr std::int32_t rightOperating = 5;
inline constexpr std::int32_t rightWell = 6;

// nmax: the size of the work lists (the caller passes maxnwr).  Rights
// counts that do not make ntorig, or more entries than nmax, stop the run.
void rigsor(std::int32_t nmax);

// iord(1..n) = the permutation of 1..n that orders key(1..n) ascending,
// keys closer than 1.0e-6 keeping their order.  nmax is not used.
void somnmy(const Arr1<double>& key, Arr1<std::int32_t>& iord, std::int32_t n, std::int32_t nmax);

}  // namespace tav
