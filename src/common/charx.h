// Block charx: file names and texts of the run.
#pragma once

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "io/text.h"

namespace tav {

struct Charx {
    io::Text<10> vdate = "2007/07/26";  // version date
    io::Text<256> filbas = "tavile";    // base name of the data set
    io::Text<256> filena;               // name of the file being opened
    io::Text<256> fpath1;               // directory of the base name
    io::Text<12> getid;                 // station identifier from the command line
    io::Text<12> ccall;                 // right or rule selected for detailed call output
    Arr1<io::Text<4>> xmonam{14};       // month names in year-type order, then TOT, AVE

    // The file registry, one slot per file type of the response file.
    Arr1<io::Text<40>> filtyp{maxfile};   // keyword registered, "-1" for none
    Arr1<io::Text<256>> filreg{maxfile};  // file name registered, "-1" for none
};

TAVI_BLOCK(Charx, charx)

}  // namespace tav
