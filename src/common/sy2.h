// Block sy2: the river network and where the stations sit on it.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/dv4.h"
#include "common/limits.h"

namespace tav {

struct Sy2 {
    Arr1<std::int32_t> idncod{maxsta};  // node downstream, 0 for an outlet
    Arr1<std::int32_t> ndnnod{maxsta};  // nodes from here to the outlet, both included
    // The network laid out for the walks down it while the simulation
    // runs (nchain 0 otherwise): the nodes in runs, each run a stretch of
    // one chain in downstream order; ichpos(node) is the node's place in
    // ichain, ichend(place) the place just past the end of its run.
    std::int32_t nchain = 0;
    Arr1<std::int32_t> ichain{maxsta};
    Arr1<std::int32_t> ichpos{maxsta};
    Arr1<std::int32_t> ichend{maxsta};
    // ichcon(place): the places from this one to the end of its run whose
    // nodes follow this place's node one by one (1 at least).
    Arr1<std::int32_t> ichcon{maxsta};
    // The runs, 1..nchrun: chrun(run) its first place and the place just
    // past it, the place of the node below its last node and that place's
    // run (both 0 at an outlet), packed so that a walk down the runs loads
    // one record a run.  While the walk runs (leaston 1), chlow(place) is
    // the node of least avail from the place to the end of its run (the
    // upper one of a tie) and that avail, for the runs whose flag irunold
    // is 0; a write of avail sets irunold of every run it touches.
    struct ChainRun {
        std::int32_t beg = 0;
        std::int32_t end = 0;
        std::int32_t nxt = 0;
        std::int32_t nrun = 0;
    };
    struct ChainLow {
        std::int32_t node = 0;
        float v = 0;
    };
    std::int32_t nchrun = 0;
    std::int32_t leaston = 0;
    Arr1<ChainRun> chrun{maxsta};
    Arr1<std::uint8_t> irunold{maxsta};
    Arr1<ChainLow> chlow{maxsta};
    // By node, in one record: its place (as ichpos) and run, and the last
    // answer of leastBelow from it (memo), for a count of memon nodes,
    // while sy2b.navchg is still memop.
    struct ChainNode {
        std::int32_t place = 0;
        std::int32_t run = 0;
        std::int32_t memo = 0;
        std::int32_t memon = 0;
        std::uint32_t memop = 0;
    };
    Arr1<ChainNode> chnode{maxsta};
    // Nodes 1..nchain in blocks of nblksz nodes (at most 64 blocks): while
    // the walk runs, iblkchg holds a bit for each block with a node whose
    // avail may have been written since the walk last rounded it (every
    // bit set when that is not known); chblk(place) has the bits of the
    // blocks of the nodes from the place to the end of its run.
    std::int32_t nblksz = 0;
    std::uint64_t iblkchg = ~std::uint64_t(0);
    Arr1<std::uint64_t> chblk{maxsta};
    // The last answer of the least avail over the whole network in the
    // walk (dnmfsow), over iwmemn nodes, while sy2b.navchg is still iwmemp.
    std::int32_t iwmem = 0;
    std::int32_t iwmemn = 0;
    std::uint32_t iwmemp = 0;
    // The network as a tree under its outlets, when every node hangs from
    // one (ntree 1): a node's entry and exit numbers of a walk up the tree,
    // so that node b lies on the downstream chain of a when a's numbers
    // fall within b's.
    std::int32_t ntree = 0;
    Arr1<std::int32_t> itrin{maxsta};
    Arr1<std::int32_t> itrout{maxsta};
    Arr1<std::int32_t> iordnd{maxsta};  // position of each node in the structure-node list
    Arr1<std::int32_t> irusta{maxrun};  // river node of each stream gage
    Arr1<std::int32_t> irunod{maxsta};  // stream gage at each node (the last read), 0 none
    Arr1<std::int32_t> irudn{maxrun};   // next gage downstream of each gage, 0 none
    Arr1<float> qtribu{maxsta};         // inflow at the node itself in the step, cfs
    Arr2<float> virinp{12, maxrun};     // flow of each gage by month of the year, cfs (a gain for gaged totals)
    Arr2<float> virinx{12, maxrun};     // the same before the gain, cfs
    // By diversion structure: the river at its node at the begin of the
    // step, the most a transmountain structure may still take in the step.
    Arr1<float> qstern{maxdiv};
    // The structure-node list: every node that receives a return or a
    // depletion; its entry number is the column of the daily rings.
    Arr1<std::int32_t> istrnd{maxrtnst};
    // The priority list: (1, k) right type, (2, k) index within the type.
    Arr2<std::int32_t> nwrord{2, maxnwr};
    // By list entry, in the walk of a step without operating rules: 0
    // served as usual; a right found spent (calls.h, HandlerArgs::spent)
    // is passed over for the rest of the step, 1 going to the tail, 2 to
    // the amount check as its call did.
    Arr1<std::int32_t> nwrspn{maxnwr};
    // By list entry, in the same walk: an entry at or before the next one
    // not found spent (nwrnxt(k) = k for one not spent), up to ntorig + 1.
    Arr1<std::int32_t> nwrnxt{maxnwr + 1};
    // By list entry, while a step's walk runs (nwrdon 1), the walk's
    // record of each diversion right: whether it is on this year, the
    // right, its structure, user, the structure's node and the nodes of
    // that node's chain (nd 0 for an entry without such a record), and
    // what the right's gates test that stays for the step: its decree, the
    // structure's capacity, the part of a diversion the user does not
    // consume, and whether the structure is on and not transmountain.
    // Read in list order, they come together as the walk goes down the
    // list.  `limit` is the right's limiting node as the walk's calls of
    // it leave it, kept from step to step (dv4.ilimnd serves its other
    // calls): what it keeps holds for any right of the same headgate and
    // user, so either is only a place to look first.
    struct WalkDiv {
        std::int32_t on = 0, l2 = 0, nd = 0, iuse = 0, iscd = 0, ndns = 0;
        float decree = 0, cap = 0, cf = 0;
        std::int32_t open = 0;
        LimitNode limit;
    };
    std::int32_t nwrdon = 0;
    Arr1<WalkDiv> nwrdiv{maxnwr};
};

TAVI_BLOCK(Sy2, sy2)

}  // namespace tav
