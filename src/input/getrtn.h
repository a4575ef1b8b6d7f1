// Return and depletion locations: where the water a structure diverts or
// pumps comes back to the river (or where a well takes it from), with what
// share and by which delay table.
//
// A table of one structure type has its entries in structure order; the
// entries of structure i are pointer(i) .. pointer(i+1)-1 with pointer(1)
// = 1.  Every river node that receives an entry is registered in the
// structure-node list (istrnd, iordnd, nstrnd), whose entry number is the
// column of the daily return and depletion rings.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/array.h"
#include "frame/idfind.h"
#include "io/text.h"

namespace tav {

// The fixed-format return line inside the station files: receiving node
// ID (columns 37-48), percent (49-56) and the delay table ID (57-64), or a
// text delay table ID (57-68) when the control value interv is -999.
inline constexpr std::string_view returnLine = "(36x,a12,f8.0,i8)";
inline constexpr std::string_view returnLineText = "(36x,a12,f8.0,a12)";

// Appends to the structure-node list, in node order, every river node that
// receives one of entries 1..count of `nodes` (and of `nodes2`, when
// given: the returns and depletions of the wells together).  A node that
// an earlier reader registered is appended again, and iordnd names the new
// entry.  Returns false when the list then holds more than maxrtnst
// entries: the caller stops with its own message.
bool addReturnNodes(const Arr1<std::int32_t>& nodes, std::int32_t count);
bool addReturnNodes(const Arr1<std::int32_t>& nodes, std::int32_t count, const Arr1<std::int32_t>& nodes2,
                    std::int32_t count2);

// The free-format return file of the diversions (*.drf), open on nf past
// its top comments, into the diversion return table; each diversion's
// count goes to nrtn(nd+1) (the caller makes nrtn cumulative).
void getrtn(std::int32_t nf, const io::Text<256>& filena);

// A free-format return file for structures of type itype (2 reservoir, 7
// plan), open on nf past its top comments: at most `limit` records into
// count, pointer (counts at pointer(i+1), pointer(1) = 1; the caller makes
// it cumulative), pct, dly and node.  maxptr is the size of pointer; iwarn
// counts the upstream-location listings of the run.
void getrtnx(std::int32_t nlog, std::int32_t nchk, std::int32_t& iwarn, std::int32_t itype, std::int32_t limit,
             std::int32_t maxptr, std::int32_t nf, std::int32_t nstruct, const Arr1<io::Text<12>>& ids,
             const Arr1<io::Text<24>>& names, std::int32_t& count, Arr1<std::int32_t>& pointer,
             Arr1<float>& pct, Arr1<std::int32_t>& dly, Arr1<std::int32_t>& node, const io::Text<256>& filena);

// The fixed-format return (kind 0) or depletion (kind 1) lines of well nw
// from the open *.wes unit nf into entries ibeg..iend of the well return
// or depletion table; cgoto is the well's river location.  iwarn counts
// the upstream-location listings of the run.
void getrtnw(std::int32_t nf, std::int32_t kind, std::int32_t nw, const io::Text<12>& cgoto, std::int32_t ibeg,
             std::int32_t iend, std::int32_t& iwarn, const io::Text<256>& filena);
// The same, for a reader that calls it for many wells: returnNodes
// indexes the nodes that can receive a return, 1..numsta-1 (the last
// node of the network cannot), and the last of them with the ID counts.
void getrtnw(std::int32_t nf, std::int32_t kind, std::int32_t nw, const io::Text<12>& cgoto, std::int32_t ibeg,
             std::int32_t iend, std::int32_t& iwarn, const io::Text<256>& filena, const IdIndex& returnNodes);

// The free-format well return (kind 0, *.wrf) or depletion (kind 1,
// *.wde) file, open on nf past its top comments, into the well return or
// depletion table (counts at nrtnw(nw+1) / nrtnw2(nw+1)).
void getrtnw2(std::int32_t nf, std::int32_t kind, std::int32_t& iwarn, const io::Text<256>& filena);

}  // namespace tav
