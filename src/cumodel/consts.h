// Block consts: the calendar and the separator lines of the reports, set
// at the start of the run by initcon.
#pragma once

#include <cstdint>

#include "cumodel/block.h"
#include "cumodel/table.h"
#include "io/text.h"

namespace cu {

struct Consts {
    Tab<std::int32_t, 12> mdays;   // days of each month; February follows the year being worked on
    Tab<std::int32_t, 12> midday;  // day of the year taken as the middle of each month
    Tab<io::Text<3>, 12> cmon;     // "Jan" .. "Dec"
    io::Text<130> eqln, dashln;    // 128 "=" or "-" and two blanks
    io::Text<87> eqln87, dashln87; // separator lines of the method reports
};
CU_BLOCK(Consts, consts)

}  // namespace cu
