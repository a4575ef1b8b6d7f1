// The walk over the priority list within one step: every right and rule,
// most senior first, served by its handler; the year switches, the
// downstream call, the replacement of a short diversion, and the restarts
// from the top when water moved in a way that can change what a senior
// right gets.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// What the walk keeps over the run; the driver owns it, clears what it says
// below and reads the rest for its performance figures.
struct WalkRun {
    // The largest pass count of any step so far, with the calendar year,
    // the month of the study year and the day where it was reached (a later
    // step that reaches the same count takes its place).
    std::int32_t maxit = 0;
    std::int32_t maxitYear = 0;
    std::int32_t maxitMon = 0;
    std::int32_t maxitDay = 0;
    std::int32_t reptot = 0;  // calls of the replacement routine over the run
    // The switch handed to the recovery-program rule (type 20); the driver
    // clears it at the start of every year.
    std::int32_t recovery = 0;
    // Rows of the detailed call report since the start of the month; the
    // driver clears it at the start of every month.
    std::int32_t callRows = 0;
    // The compact rules that operated in the step: the index of the last
    // type 17 and type 18 rule served (0 none) and the result it returned,
    // and the calls of each basin's accounting in the step (the walk's and
    // those after it).  All are cleared before each step's walk, not at its
    // restarts.
    std::int32_t rgidx = 0;
    std::int32_t coidx = 0;
    std::int32_t rgnrg = 0;
    std::int32_t conrg = 0;
    float rgres = 0;
    float cores = 0;
    std::int32_t iw = 0;  // the list position the walk of the step ended at
    std::int64_t visits = 0;  // entries of the list visited over the run, every pass counted
};

// Walks the priority list once for the current step (ind.iyr, ind.mon,
// daycom.idy), serving each entry through the handlers of table h; fac is
// acre-feet per cfs over the step.  Returns the step's pass count, 1 when
// the walk never started again (also left in ind.iter).
std::int32_t walkRights(float fac, WalkRun& run, const HandlerTable& h);

// The table of a simulation: the right handlers (rightHandlers), the rule
// handlers (ruleHandlers) and the detailed call report.
HandlerTable defaultHandlers();

}  // namespace tav
