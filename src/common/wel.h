// Block wel: well structures, their return and depletion tables, and
// ground water.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "io/text.h"

namespace tav {

struct Wel {
    std::int32_t iwell = 0;    // wells: 0 off, < 0 skipped, 1..3 on (maximum recharge off, constant, by node)
    std::int32_t idemtyp = 0;  // demand type used
    std::int32_t numdivw = 0;  // well structures
    std::int32_t numdxw = 0;   // structures of the monthly structure summary
    Arr1<float> gwmaxr{maxsta};  // maximum recharge from the river at each node
    Arr1<float> gw2riv{maxsta};  // ground water put into the river in the step, cfs
    Arr1<float> gw2gw{maxsta};   // river water given to ground-water storage in the step, cfs
    // Monthly use of the well-only structures at each node, cfs, as the
    // result writer leaves it for the demand constraint.
    Arr2<float> demwmo{12, maxsta};
    // Ground water at each node, cfs: the storage balance (negative a
    // deficit).
    Arr1<float> gwstor{maxsta};

    Arr1<io::Text<12>> cdividw{maxdivw};   // well IDs
    Arr1<io::Text<24>> divnmw{maxdivw};    // well names
    Arr2<io::Text<4>> divnamw{6, maxdivw};  // well names as six words
    std::int32_t nsupw = 0;    // wells tied to a diversion structure
    std::int32_t nsolew = 0;   // well-only structures
    std::int32_t iadmnw = 0;   // 1 when some well has a positive administration adjustment
    Arr1<std::int32_t> idvstaw{maxdivw};   // river node
    Arr1<std::int32_t> idvonw{maxdivw};    // on/off switch
    Arr1<float> divcapw{maxdivw};          // pumping capacity, cfs
    Arr1<double> admnw{maxdivw};           // administration-number adjustment of its rights
    Arr1<std::int32_t> idvcomw{maxdivw};   // demand-data code
    Arr1<float> areaw{maxdivw};            // area served, acres
    Arr2<float> diveffw{12, maxdivw};      // monthly efficiency, percent, year-type order
    Arr1<float> diveffwa{maxdivw};         // average efficiency as read, percent
    Arr1<std::int32_t> irturnw{maxdivw};   // use type, 4 transmountain
    Arr1<float> dvauxw{maxdivw};           // last value of the well data
    Arr1<std::int32_t> idvdivw{maxdivw};   // diversion the well supplements, 0 well only
    Arr1<std::int32_t> idvwel{maxdiv};     // per diversion: the well tied to it

    // Demand of the year by month, cfs, and of the step.
    Arr2<float> diverw{12, maxdivw};       // total
    Arr2<float> diverirw{12, maxdivw};     // consumptive part
    Arr1<float> divreqw{maxdivw};          // pumping demand of the step still unmet
    Arr1<float> divgw{maxdivw};            // demand on ground water
    Arr1<float> demspr{maxdivw};           // its sprinkler part
    Arr1<float> demtotw{maxdivw};          // the step's total and consumptive demand from the series
    Arr1<float> demcuw{maxdivw};
    Arr1<std::int32_t> inegw{maxdivw};     // 1 once a negative pumping value was listed

    // Return entries of well nw are nrtnw(nw) .. nrtnw(nw+1)-1; depletion
    // entries nrtnw2(nw) .. nrtnw2(nw+1)-1.
    std::int32_t numrtnw = 0;
    Arr1<std::int32_t> nrtnw{maxdivw + 1};
    Arr1<std::int32_t> irnstaw{maxrtnw};
    Arr1<float> pcttotw{maxrtnw};
    Arr1<std::int32_t> idlytbw{maxrtnw};
    Arr1<io::Text<12>> crtndlw{maxrtnw};
    std::int32_t numrtnw2 = 0;
    Arr1<std::int32_t> nrtnw2{maxdivw + 1};
    Arr1<std::int32_t> irnstaw2{maxrtnw};
    Arr1<float> pcttotw2{maxrtnw};
    Arr1<std::int32_t> idlytbw2{maxrtnw};
    Arr1<io::Text<12>> crtndlw2{maxrtnw};
    Arr1<float> pctrtnw{maxdivw};   // percent of a well's return that never comes back
    Arr1<float> pctrtnw2{maxdivw};  // percent of its pumping that depletes no river node

    // Step values, cfs.
    Arr1<float> rtnstrw{maxdivw};   // return water lost
    Arr1<float> deptotw{maxdivw};   // pumping that depletes no river node
    Arr1<float> depcurw{maxdivw};   // depletion taken from the river now
    Arr1<float> divmonw{maxdivw};   // pumped through the structure
    Arr1<float> pumpw{maxdivw};     // pumped by the well rights, for the results
    Arr1<float> ispruse{maxdivw};   // sprinkler demand still open
    Arr1<float> carryw{maxdivw};    // well water carried away (alternate points, recharge)
    Arr1<float> rivdepw{maxdivw};   // part of the depletion the river supplied
    Arr1<float> salvw{maxdivw};     // part of the depletion salvage supplied
};

TAVI_BLOCK(Wel, wel)

}  // namespace tav
