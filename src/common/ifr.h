// Block ifr: instream-flow stations and their reaches.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Ifr {
    std::int32_t ireach = 0;            // instream type: 0 or 2 points only, 1 or 3 reaches
    Arr1<std::int32_t> ifrson{maxifr};  // on/off switch as read
    Arr1<std::int32_t> ifrnod{maxifr};  // river node (upstream end of a reach)
    Arr1<std::int32_t> ifrdnd{maxifr};  // downstream end node of the reach
    Arr1<std::int32_t> ifrcnt{maxifr};  // nodes covered
    Arr1<std::int32_t> ifrbeg{maxifr};  // first reach entry of the station
    Arr1<std::int32_t> iifcom{maxifr};  // demand source: 1 monthly, 2 average monthly, 3 forecast
    Arr1<float> flowrq{maxifr};         // demand of the station still unmet in the step, cfs

    // By reach entry (entries of station nf are ifrbeg(nf) ..
    // ifrbeg(nf)+ifrcnt(nf)-1, in downstream order), cfs in the step.
    Arr1<float> flowrr{maxirc};         // demand still unmet at the entry's node
    Arr1<float> divirr{maxirc};         // claimed at the node
    Arr1<float> ifrrch{maxirc};         // protected at the node
    Arr2<float> ifrdem{12, maxifr};     // demand of the year by month, cfs, year-type order

    // Instream-flow rights.
    Arr1<std::int32_t> iifcod{maxfrr};  // instream station of each right
    Arr1<float> dcrifr{maxfrr};         // decree, cfs
    Arr1<std::int32_t> iifron{maxfrr};  // year switch
    Arr1<float> divi{maxfrr};           // claimed by the right in the step, cfs
    Arr1<float> ifrdcr{maxifr};         // decrees of the rights of each station, cfs

    // Demand of the year by month, cfs.
    Arr2<float> ifrdma{12, maxifr};     // the values as given, before an obligation takes them
    Arr2<float> qrgobl{13, maxifr};     // compact obligation (negative values of the files)
    Arr1<float> qrgidx{maxifr};         // compact index value of the year
};

TAVI_BLOCK(Ifr, ifr)

}  // namespace tav
