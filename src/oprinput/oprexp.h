// The exchange point of a rule: the river node where the water a source
// puts into the river, flowing down, meets the path from the destination
// down.  Between the destination and that node the destination takes water
// that the source replaces below, so the reach from the destination down to
// the exchange point must have the water to exchange.
#pragma once

#include <cstdint>

#include "io/text.h"

namespace tav {

// The exchange point of a reservoir or plan source at node iss and a
// destination at node idcd: the first node of the source's path to the
// outlet that lies on the destination's path to the outlet.  A destination
// at or below the source (it can be served directly), or paths that never
// meet, stop the run, naming the rule cidx.
std::int32_t oprexp(std::int32_t idcd, std::int32_t iss, const io::Text<12>& cidx);

// The exchange point of a direct-flow exchange (type 24): the source is the
// diversion structure ns of the source right; the destination is a plan
// (iplan > 0), a reservoir (idest < 0, minus its index) or a diversion
// structure (idest > 0).  Mode 1 finds the exchange point: for each node of
// the source's path, the first that lies on the destination's path; mode 0
// only tests the source.  A source or destination without a node below it,
// or a destination that cannot be served by exchange, stops the run.
std::int32_t getexpt(std::int32_t mode, std::int32_t ns, std::int32_t idest, std::int32_t iplan,
                     const io::Text<12>& cidx);

}  // namespace tav
