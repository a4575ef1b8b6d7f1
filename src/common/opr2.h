// Block opr2: the operating-rule record: type, switch, destination,
// sources, intervening structures, losses and limits, one column per rule;
// the scalars the rule reader leaves for the simulation; and the run-time
// fields the handlers own.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

// Values per rule of the source and destination fields.
inline constexpr std::int32_t maxopsou = 10;
inline constexpr std::int32_t maxopdes = 3;
// Intervening structures per rule.
inline constexpr std::int32_t maxintern = 10;
// Interstate-compact basins.
inline constexpr std::int32_t maxrgbas = 5;

struct Opr2 {
    Arr1<std::int32_t> ityopr{maxopr};                 // rule type 1..maxoprt
    Arr1<std::int32_t> ioprsw{maxopr};                 // year switch, 0 off
    Arr1<std::int32_t> ioBeg{maxopr};                  // first year of operation
    Arr1<std::int32_t> ioEnd{maxopr, 9999};            // last year of operation
    // (1, k) the destination, its sign by type; (2, k) its account; (3, k)
    // its kind for type 39: 3 a diversion, 6 a well.
    Arr2<std::int32_t> iopdes{maxopdes, maxopr};
    // (1, k) source 1, its sign by type; (2, k) its account or a switch;
    // (3, k) source 2; (4, k) its account or a per-type value; (5, k) a
    // limiting rule or a tied structure; (6, k) a release switch, or with
    // (8, k) and (10, k) the compact values.
    Arr2<std::int32_t> iopsou{maxopsou, maxopr};
    Arr2<std::int32_t> intern{maxopr, maxintern};      // intervening structures, in their order
    Arr2<float> OprLossC{maxopr, maxintern};           // their loss percents
    Arr1<float> OprLoss{maxopr};                       // operating loss percent
    Arr1<float> OprLimit{maxopr};                      // operating limit
    Arr1<std::int32_t> iExPoint{maxopr};               // exchange point (a river node)

    // Set by the rule reader.
    std::int32_t irgrg = 0;    // 1 when a type 17 compact rule is on
    std::int32_t irgco = 0;    // 1 when a type 18 compact rule is on
    std::int32_t irgmode = 0;  // 2 when a compact rule exists
    Arr1<std::int32_t> iopty13{3};  // 1 when a rule of type 13, 14, 15 is read
    std::int32_t idepl = 0;    // 1 when a rule has the diversion type "Depletion"
    std::int32_t iexchg = 0;   // 1 when a rule of type 24 or 25 is read
    Arr1<float> rgPayBeg{maxrgbas};  // compact: year the payback begins, by basin
    Arr1<float> rgSur0{maxrgbas};    // compact: initial surplus (9999999 none), by basin
    Arr1<float> dcrdivS{maxopr};     // types 24, 25: decree of the source share, cfs
    Arr1<float> dcrdivE{maxopr};     // types 24, 25: decree of the exchanged share, cfs

    // Run-time fields, owned by the simulation once the reader has cleared them.
    Arr1<float> divo{maxopr};     // amount moved by the rule in the step, cfs
    Arr1<float> divopr{maxopr};   // remaining diversion limit
    Arr1<float> divopl{maxopr};   // the rule's plan amount of the step
    Arr1<float> rgSur{maxrgbas};  // compact: surplus (+) or shortage (-) carried from year to year, af
    // Compact accounting by basin: the index and state-line delivery flows
    // of each month of the year (cfs, slot 13 spare), the largest need and
    // monthly demand of the step (cfs), and the index volumes of November
    // and December as last worked out (af).
    Arr2<float> rgind{13, maxrgbas};
    Arr2<float> rgdel{13, maxrgbas};
    Arr1<float> rgneed{maxrgbas};
    Arr1<float> rgdmax{maxrgbas};
    Arr1<float> rgnov{maxrgbas};
    Arr1<float> rgdec{maxrgbas};
    Arr1<float> oprmaxM{maxopr};  // remaining monthly limit, af
    Arr1<float> oprmaxA{maxopr};  // remaining annual limit, af
    Arr1<float> divdS{maxopr};    // types 24, 25: used in the step of the source share
    Arr1<float> divdE{maxopr};    // types 24, 25: used in the step of the exchanged share
    // Type 5: the destination room and the source supply (af) of the last
    // call that reached them, which the detail rows of later calls show.
    float stoalo5 = 0;
    float rplalo5 = 0;
    // Type 9: the storage before the spill, the target, the volume above it
    // and the outlet room (af) of the last call that reached them.
    float cursto9 = 0;
    float tarmax9 = 0;
    float resval9 = 0;
    float floavl9 = 0;
    // Type 6: the limit of the second source (cfs) and the destination's
    // room (af) of the last call that reached them.
    float caprem6 = 0;
    float resalo6 = 0;
};

TAVI_BLOCK(Opr2, opr2)

}  // namespace tav
