// Return flows of a diversion whose returns may belong to a reuse plan.
#pragma once

#include <cstdint>

namespace tav {

// rtnsec with the single-category use rule always.  With ipln 0 the
// returns go to the river and the lagged-return ring, a share landing back
// at iscd also counted in currtn(iscd); with a reuse plan ipln they go to
// the plan's supply (psuply, psuplyT) and its supply ring instead, and the
// river is not changed.
void rtnsecr(std::int32_t icx, float divact, float spare, std::int32_t iuse, std::int32_t ipv, std::int32_t iscd,
             std::int32_t nd, std::int32_t& ieff2, std::int32_t ipln);

}  // namespace tav
