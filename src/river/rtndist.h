// The return of a diversion user spread over its return entries: the
// share that arrives in this step goes into the river (or a reuse plan's
// supply) at once, the later shares into the lagged rings (placeEntries,
// river/lagring.h).  Shared by the diversion return routines (rtnsec,
// rtnxcu, rtnsec2, rtnsecr).
#pragma once

#include <cstdint>
#include <string_view>

namespace tav {

// Distributes ret (cfs) through the return entries of user iuse
// (nrtn(iuse) .. nrtn(iuse+1)-1): entry ir gets ret x pcttot(ir) / 100
// spread by its delay table.  Unless the run is a base-flow option, the
// current share goes into the river at the entry's node and below, or
// with ipln > 0 into the supply of reuse plan ipln; the later shares (the
// current slot too) into plane ipv of the return ring, or the plan's
// supply ring.  With credit, a current share landing back at the diverting
// node iscd is also counted in currtn(iscd) (not for plane 1 nor a user of
// return type 5).  A return that lands at a node not strictly below iscd
// (iscd 0 or less: no test) raises ireop; reopret is set to the last
// entry's current share, and ireop cleared when that is at most reopchk.
// A user without entries changes nothing.
void rtndist(std::string_view routine, float ret, std::int32_t iuse, std::int32_t ipv, std::int32_t iscd,
             std::int32_t ipln, bool credit);

// The use rule of a diversion return routine: return_ or return2 as icuapp
// chooses, or always one of them.
enum class UseRule { byApproach, singleCategory, landCategories };

// The whole of a diversion return routine named `name`: clears ireop,
// checks the structure and user (a call for none, or nd above maxdiv,
// stops), clears ieff2 for a carrier user (irturn 3), takes the use of
// divact by `rule`, books the structure's loss rtnstr and distributes the
// return with rtndist.
void diversionReturn(std::string_view name, UseRule rule, bool credit, std::int32_t icx, float divact,
                     std::int32_t iuse, std::int32_t ipv, std::int32_t iscd, std::int32_t nd, std::int32_t& ieff2,
                     std::int32_t ipln);

// The stop of a diversion return routine called for no structure or user:
// to the log "  <Name>;" with the structure's ID and "  <Name>; nd, iuse,
// mon, icx" with the values (when nd or iuse is below 1), then "  <Name>;
// Problem when called by routine # <icx>" and the structure (with the user
// when withUser), and "Stop 1".
[[noreturn]] void rtnProblem(std::string_view name, std::int32_t icx, std::int32_t nd, std::int32_t iuse,
                             bool withUser);

}  // namespace tav
