#pragma once

namespace tav {

// The operating-rule summary *.xop (unit 46): for every operating rule (or
// each one requested), a block of what the rule moved in each month of each
// year, the year's total and the average of each month over the years.
// Reads *.b45.
void outopr();

}  // namespace tav
