// The begin of a month of the simulation.
#pragma once

namespace tav {

// Prepares the month before any right is served, on the named blocks
// alone:
//   - in the first month of the run, the compact balances and the compact
//     result file (*.b66, open on unit 66) as zeros at every record;
//   - in its one-fill month (every month for a negative one, and in the
//     first month of the run), the storage already in a reservoir charged
//     to its storage rights in priority order, which leaves each right the
//     volume it may still store (ritrem); an out-of-priority storage right
//     stops the run;
//   - the month's target contents, a negative maximum target drawing the
//     reservoir down evenly towards the next positive one (none in the
//     rest of this year and the next stops the run);
//   - every step total of reservoirs, accounts, diversions, wells, rights,
//     rules and instream flows cleared, and the instream demands of the
//     month set; soil moisture above capacity cut back and listed;
//   - the demands of the month (seteff, demand), and the river built from
//     the gages' base flows and the lagged returns and depletions due, with
//     the ground water settled (gwsub) and small negatives rounded off;
//   - the interruptible-supply switches, the downstream call, the plans'
//     demands and supplies, and the demand of the index-flow instream
//     rules; with ichk 91 in the year's first month the demand table of
//     every month of the year goes to the log.
// Called by the driver once per month, after the year's series are read
// and the month's ring slot (imo) and calendar are set.
void bomsec();

}  // namespace tav
