// Block opr2: the operating-rule record: type, switch, destination,
// sources, intervening structures.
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

struct Opr2 {
    Arr1<std::int32_t> ityopr{maxopr};                 // rule type 1..45
    Arr1<std::int32_t> ioprsw{maxopr};                 // year switch
    Arr1<std::int32_t> ioBeg{maxopr};                  // first year of operation
    Arr1<std::int32_t> ioEnd{maxopr};                  // last year of operation
    Arr2<std::int32_t> iopdes{maxopdes, maxopr};       // destination, its account, its kind
    Arr2<std::int32_t> iopsou{maxopsou, maxopr};       // sources and their accounts
    Arr2<std::int32_t> intern{maxopr, maxintern};      // intervening structures
    Arr2<float> OprLossC{maxopr, maxintern};           // their loss percents
    Arr1<float> OprLoss{maxopr};                       // operating loss percent
    Arr1<float> OprLimit{maxopr};                      // operating limit
    Arr1<std::int32_t> iExPoint{maxopr};               // exchange point
    Arr1<float> divo{maxopr};                          // water the rule moved in the step, cfs
};

TAVI_BLOCK(Opr2, opr2)

}  // namespace tav
