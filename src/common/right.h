// Block right: the administration numbers of every right, by right type;
// the smaller the number, the more senior the right.
#pragma once

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Right {
    Arr1<double> rifnk{maxfrr};    // instream-flow rights
    Arr1<double> rresnk{maxrsr};   // reservoir rights
    Arr1<double> rdvnk{maxdvr};    // diversion rights
    Arr1<double> rdvnkw{maxdvrw};  // well rights
    Arr1<double> roprnk{maxopr};   // operating rules
    Arr1<double> reprnk{maxrep};   // replacement entries, from their rules
    double reprnkx = 0;            // the most senior of them: rights junior to it may be replaced
};

TAVI_BLOCK(Right, right)

}  // namespace tav
