// Block runid: what identifies the run in the log and the report headers,
// and the warning flag that chooses its last lines.
#pragma once

#include "io/array.h"
#include "io/block.h"
#include "io/text.h"

namespace cu {

constexpr float cuver = 12.14f;                 // version, in the banner and every header
constexpr const char* cudate = "07/06/07 11:11PM";  // its date

struct Runid {
    io::Text<8> rundat;                // date of the start, CCYYMMDD
    io::Text<10> runtim;               // time of the start, hhmmss.sss
    io::Arr1<io::Text<120>> title{3};  // the three titles of the control file
    io::Text<1> rptsep;                // delimiter around report headings
    bool lwarn = false;                // a warning was written: the run ends "with warnings"
};
TAVI_BLOCK(Runid, runid)

}  // namespace cu
