// The reach file (*.rch): which reach each structure belongs to, for the
// comparison and consumptive-use reports.  Free format, one record per
// structure: structure ID, name, structure type ("Div" or "Well") and
// reach ID; a record whose first value begins with "#" is a comment.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "io/text.h"

namespace tav {

// Reads the records of structure type ctype from the start of unit 55,
// finding each structure with getid of kind itype.  rchid(index) gets the
// structure's reach ID (room for nsize structures); count is the number of
// records taken, nrch the number of distinct reaches and rchidr(1..nrch)
// their IDs, in the order of the structures named (room for maxrch).  A
// structure that is not found, or that lies past the room, stops the run
// in GetRch.
void getrch(std::int32_t nlog, std::int32_t maxrch, std::int32_t nsize, std::int32_t itype, const io::Text<4>& ctype,
            std::int32_t& count, std::int32_t& nrch, Arr1<io::Text<12>>& rchid, Arr1<io::Text<12>>& rchidr);

}  // namespace tav
