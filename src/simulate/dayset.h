// The begin of a day of a daily simulation.
#pragma once

namespace tav {

// Prepares day daycom.idy of month ind.mon (ring slot daycom.idcyc) before
// any right is served, on the named blocks alone, as bomsec prepares a
// month:
//   - on the first day of the month, the month's books of daymon emptied
//     (block daysum) with their month-start copies (each reservoir's
//     storage and fill limit, each account's content and fill limit, each
//     plan's psto1), the users' diversions, the wells' pumping and the
//     plans' imports cleared (they run on over the month), and the
//     operating rules' monthly (and in the first month annual) limits;
//   - every day, the step totals of rights, rules, structures and wells
//     cleared, the day's instream demands, the day's demands (demand), the
//     river rebuilt from the day's base flows and the day's slot of the
//     daily return and depletion rings (every return also counts as
//     inflow at its node) with the ground water settled (gwsub);
//   - the reservoirs' day (evaporation and seepage cleared, the storage at
//     the start of the day, the day's target), the accounts' columns
//     cleared with their content and fill limit, what each reservoir's
//     rights may still store, the day's downstream call, the plans' demands
//     and supplies from the daily rings, no call location, and the demand
//     of the index-flow instream rules (type 13) as a percent of the flow
//     at their index node, with their detail at ichk 113.
void dayset();

}  // namespace tav
