/*
 * Converts between calendar dates and days of the year by summing month lengths from the shared
 * table, so both directions agree only while febset has not changed February in between.
 */
#include "cumodel/frame/julday.h"

#include "cumodel/data/consts.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/errmsg.h"
#include "io/console.h"

namespace cu {

std::int32_t julday(std::int32_t month, std::int32_t day) {
    // Missing values are sifted out before the range test, which would otherwise stop the run on
    // -999.
    if (day < -998) return -999;
    if (day < 0 || day > 31) {
        io::screen(listed({" THE DAY ", day, " IS NOT A VALID DATE"}));
        errmsg(71);
    }
    if (month < -998) return -999;
    if (month < 1 || month > 12) {
        io::screen(listed({" THE MONTH ", month, " IS NOT A VALID MONTH"}));
        errmsg(72);
    }
    std::int32_t doy = day;
    // 1 March gives 1 + 31 + 28 = 60, or 61 when February has 29 days.
    for (int m = 1; m < month; ++m) doy += consts.mdays(m);
    return doy;
}

void mondate(std::int32_t doy, std::int32_t& month, std::int32_t& day) {
    std::int32_t before = 0;
    for (int m = 1; m <= 12; ++m) {
        const std::int32_t through = before + consts.mdays(m);
        // Day 60 with a 28-day February passes 31 and 59, then stops at 90: month 3, day 60 - 59 =
        // 1.
        if (through >= doy) {
            month = m;
            day = doy - before;
            return;
        }
        before = through;
    }
    // No month holds it: a fault of the step that computed the day.
    custop({listed({"Mondate; day of the year", doy, " is past the last day of the year,", before})});
}

}  // namespace cu
