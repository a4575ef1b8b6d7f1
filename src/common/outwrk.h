// Block outwrk: the work tables of the result writers.  Everything here is
// filled afresh by each month's (or day's) writer; nothing carries from one
// step to the next.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "io/record.h"
#include "io/text.h"

namespace tav {

// Structure identifiers a node's list holds.
inline constexpr std::int32_t maxnodeid = 20;

// The largest block of records one file takes in one step: the river nodes.
inline constexpr std::int32_t maxblock = maxsta * 160;
static_assert(maxblock >= (maxres + maxown) * 160 && maxblock >= (maxdiv + maxdivw) * 124 &&
              maxblock >= maxdivw * 92 && maxblock >= maxirc * 4 && maxblock >= maxopr * 4);
static_assert(maxdiv >= maxifr && maxdiv >= maxres && maxdiv >= maxdivw && maxdvr >= maxfrr && maxdvr >= maxrsr &&
              maxdvr >= maxdvrw);

struct Outwrk {
    // The step's values of each node, before they become its record.
    Arr1<float> demand{maxsta};    // total demand of the structures at the node
    Arr1<float> cudem{maxsta};     // consumptive demand
    Arr1<float> cushort{maxsta};   // consumptive shortage
    Arr1<float> tosoil{maxsta};    // put into soil storage
    Arr1<float> fromsoil{maxsta};  // taken from soil storage
    Arr1<float> loss{maxsta};      // diverted or pumped water lost
    Arr1<float> salvage{maxsta};   // depletion met by salvage
    Arr1<float> lagret{maxsta};    // lagged returns arriving
    Arr1<float> lagdep{maxsta};    // lagged depletion, less the depletion of the step
    Arr1<float> gains{maxsta};     // base flow of the gages at the node
    Arr1<float> resin{maxsta};     // river inflow (of the reservoir, at an active reservoir's node)
    Arr1<float> avail{maxsta};     // available flow, held to the reservoir inflow
    Arr1<float> cu{maxsta};        // consumptive use of the structures at the node
    Arr1<std::int32_t> least{maxsta};  // node of least avail on the chain below the node

    // The structures found at each node, in the order they are visited.
    Arr1<std::int32_t> nids{maxsta};                    // entries of the list (20 at most)
    Arr2<io::Text<12>> ids{maxnodeid, maxsta};          // their identifiers
    Arr1<std::int32_t> rid{maxsta};                     // code of the last one visited
    Arr1<std::int32_t> gaged{maxsta};                   // 1: a stream gage is at the node
    Arr1<std::int32_t> resplan{maxsta};                 // 1: a reservoir or a plan is at the node
    Arr1<std::int32_t> firstdiv{maxsta};                // the first diversion structure, 0 none
    // Diversions, instream stations and reservoirs at the node: the
    // structures whose call a daily record reports.
    Arr1<std::int32_t> callable{maxsta};
    Arr1<float> swdiv{maxdiv};                          // surface-water diversion of a structure
    Arr1<std::int32_t> ndiv{maxsta};                    // diversion structures at the node
    Arr1<float> owntot{maxsta};                         // what they diverted and pumped in the step

    // The call right found for each calling node, this step (stamp = ncall).
    std::int32_t ncall = 0;
    Arr1<float> callrt{maxsta};
    Arr1<std::int32_t> callst{maxsta};
    // Calling nodes already written by the call report this month.
    Arr1<std::int32_t> called{maxsta};
    // The rights of each structure, laid once a step (stamp rightsAt =
    // ncall) for the call rights: by kind (1 diversion, 2 instream, 3
    // reservoir, 4 well), the first right of structure s is rfirst(s, kind)
    // and the one after right k rnext(k, kind), in the order of the rights'
    // table; 0 ends a list.
    std::int32_t rightsAt = 0;
    Arr2<std::int32_t> rfirst{maxdiv, 4};
    Arr2<std::int32_t> rnext{maxdvr, 4};

    // The step's records of each file, column j = record j of the block.
    Arr2<float> vnode{ndivO, maxsta};
    Arr2<float> vres{nresO, maxres + maxown};
    Arr2<float> vwel{nwelO, maxdivw};
    Arr2<float> vsum{nsumO, maxdiv + maxdivw};
    // The bytes of one file's block, written in one go.
    io::Record buf{maxblock};
};

TAVI_BLOCK(Outwrk, outwrk)

}  // namespace tav
