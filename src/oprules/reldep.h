// The release for a depletion of the earlier release form divres2: what a
// reservoir must release so that a diversion below it takes only its
// depletion from the river.
#pragma once

#include <cstdint>

#include "io/text.h"

namespace tav {

// The diversion of divact (cfs) at idcd (ndnd nodes) by a user whose
// immediate return is ret percent of what it does not consume, served by
// a release at ipcd (ndnp nodes): the release is the diversion less its
// immediate return, and more where the river below would be left short,
// worked out on a copy of avail (avtemp).  The consumption is by the
// month's efficiency effmon, or with variable efficiency (ieffmax 1 or
// more, not 2) and the rule's efficiency ieffopr above 0 by the maximum
// efficiency effmx within the requirement diwrreq.  relact (in: the
// release asked, negative) becomes the release (negative).  The log gets
// the two tables of the call, with the IDs id1 and id2 of source and
// destination; a release larger than the one asked, or a node left short
// beyond 0.001 cfs after it, stops the run (form 1, "RelDep").
void reldep(std::int32_t iw, const io::Text<12>& id1, const io::Text<12>& id2, float fac, std::int32_t ieffmax,
            std::int32_t ieffopr, float effmon, float effmx, float ret, float diwrreq, std::int32_t idcd,
            std::int32_t ndnd, std::int32_t ipcd, std::int32_t ndnp, float divact, float& relact);

}  // namespace tav
