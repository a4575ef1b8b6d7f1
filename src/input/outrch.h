// The preliminary reach assignment of the data check (*.xrh): each
// structure's reach named after the first two characters of its ID, the
// water district its ID begins with.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "io/text.h"

namespace tav {

// For structures 1..n (IDs ids, names nams, structure type ctype "Div " or
// "Well"): rchid(i) = "Reach_" and the first two characters of ids(i) when
// they read as a number, else "Reach_99" with a line in the log nlog.
// Writes the header and a record per structure to unit 22 (*.xrh) and the
// records to the log as well.
void outrch(std::int32_t nlog, std::int32_t n, const Arr1<io::Text<12>>& ids, const Arr1<io::Text<24>>& nams,
            const io::Text<4>& ctype, Arr1<io::Text<12>>& rchid);

}  // namespace tav
