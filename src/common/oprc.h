// Block oprc: the IDs of the operating-rule record as read.
#pragma once

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "common/opr2.h"
#include "io/text.h"

namespace tav {

struct Oprc {
    Arr1<io::Text<12>> ciopdeX{maxopr};    // destination ID, "NA" for none
    Arr1<io::Text<12>> ciopsoX1{maxopr};   // source 1 ID
    Arr1<io::Text<12>> ciopsoX2{maxopr};   // source 2 ID, "NA" for none
    Arr1<io::Text<12>> creuse{maxopr};     // reuse plan ID, "NA" for none
    Arr1<io::Text<12>> CdivTyp{maxopr, io::Text<12>("Diversion")};  // "Diversion" or "Depletion"
    Arr1<io::Text<12>> cntern{maxintern};  // intervening IDs of the rule being read
};

TAVI_BLOCK(Oprc, oprc)

}  // namespace tav
