// Block consts: the calendar and the separator lines of the reports, set
// at the start of the run by initcon.
#pragma once

#include <cstdint>

#include "io/array.h"
#include "io/block.h"
#include "io/text.h"

namespace cu {

struct Consts {
    io::Arr1<std::int32_t> mdays{12};   // days of each month; February follows the year being worked on
    io::Arr1<std::int32_t> midday{12};  // day of the year taken as the middle of each month
    io::Arr1<io::Text<3>> cmon{12};     // "Jan" .. "Dec"
    io::Text<130> eqln, dashln;         // 128 "=" or "-" and two blanks
    io::Text<87> eqln87, dashln87;      // separator lines of the method reports
};
TAVI_BLOCK(Consts, consts)

}  // namespace cu
