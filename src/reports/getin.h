// The output request: which structures the report writers print.
//
// The request file (*.out, or the *.xou of the data check) is open on unit
// 22.  After comment records ("#" in column 1) come the file type and the
// parameter type, one record each, then ID records
//   (a12,1x,a24,1x,a3,1x,i5)   ID, name (not used), type, print switch
// up to an ID "-999" or one whose first four characters are blank.  An ID
// "All", "all", "ALL" or "0" asks for every structure.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "io/text.h"

namespace tav {

// The kinds getid searches, as the request types give them: DIV and ISF 0,
// FLO 1, RES 2, OPR 3, OTH 4, WEL 6.  A type that is none of them gets
// noKind, which no table answers to.
inline constexpr std::int32_t noKind = 99;
std::int32_t requestKind(std::string_view type);

// Reads the request for a writer of kind itype (0 stations, 2 reservoirs,
// 3 operating rules, 4 instream reaches, 6 wells, 7 structures) from the
// start of unit 22.  ioutreq 0: every structure; 1: the nidreq IDs taken
// (switch not 0), in file order, with their kinds, in cidreq and itypreq
// (room for maxsta).  A file without a taken ID and without "All", an end
// or a bad record before the end of the list, an ID of the caller's kind
// beginning with "#", or more IDs than the room stop the run in Getin.
void getin(std::int32_t itype, std::int32_t& nidreq, std::int32_t maxsta, std::int32_t& ioutreq,
           Arr1<std::int32_t>& itypreq, io::Text<24>& cftype, io::Text<24>& cptype, Arr1<io::Text<12>>& cidreq);

}  // namespace tav
