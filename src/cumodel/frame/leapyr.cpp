/*
 * Tests for leap years and writes February's length into the shared days-per-month table.
 */
#include "cumodel/frame/leapyr.h"

#include "cumodel/data/consts.h"

namespace cu {

bool leapyr(std::int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

void febset(std::int32_t year) { consts.mdays(2) = leapyr(year) ? 29 : 28; }

}  // namespace cu
