// Block names: identifiers and the year type.
#pragma once

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "io/text.h"

namespace tav {

struct Names {
    io::Text<5> cyr1;  // year type, right-justified: "  CYR", "  WYR" or "  IYR"

    // Unit labels of the output: monthly, daily, fixed flow and volume values.
    io::Text<5> cunitm;
    io::Text<5> cunitd;
    io::Text<5> cunitf;
    io::Text<5> cunitv;
    io::Text<5> cunitb;  // base-flow results
    io::Text<5> cunitx;  // the label the last report header printed

    Arr1<io::Text<24>> plnnam{maxplan};   // plan names
    Arr1<io::Text<25>> cplntyp{20};       // names of the plan types
    Arr1<io::Text<25>> cplntyp2{maxplan}; // type name of each plan
    Arr1<io::Text<24>> rifnam{maxfrr};    // instream-flow right names
    Arr1<io::Text<24>> rrsnam{maxrsr};    // reservoir right names
    Arr1<io::Text<24>> rdvnam{maxdvr};    // diversion right names
    Arr1<io::Text<24>> nameo{maxopr};     // operating rule names
};

TAVI_BLOCK(Names, names)

}  // namespace tav
