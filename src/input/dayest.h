// The daily input of a daily run.
//
// The first call (ntype 0), once at the start of a daily run after the
// first call of the monthly input, opens the daily series of the run mode
// on their units (simulation: base flows 81, demands 82, instream demands
// 83, well demands 84, targets 85, irrigation water requirement 88;
// base-flow modes: the historic flows 81, diversions 82, pumping 84 and
// reservoir contents 85, and the requirement 88), reads the daily delay
// tables (*.dld), which replace the monthly ones for the return entries,
// checks the return data against them and positions the daily
// downstream-call file (unit 90).
//
// Each month call (any other ntype), once the month's monthly values are
// set, reads the month's daily records of every kind and spreads the
// monthly values over the days (daydist), giving the daily arrays of
// daycom (virind, diverd, diverird, diwrd, divertd, diverirtd, ifrdemd,
// diverwd, diverirwd, diwrwd, tarmxd); puts the month's averages back into
// the monthly arrays; and reads the administration numbers of the
// downstream call of each day into dcallc.dcalld.  In the base-flow modes
// the historic gage flows keep their totals in virindx before the gain
// rule, whose gain made from a day without data (-999) has none.
//
// With an old sequential response file (unit iin) the names are its next
// records, one for each file opened, in the order of the first call.
#pragma once

#include <cstdint>

namespace tav {

void dayest(std::int32_t iin, std::int32_t ntype);

// v = the first value of delay table it: of the monthly table when iday is
// 0, of the daily one otherwise.
void dayrate(std::int32_t iday, std::int32_t it, float& v);

}  // namespace tav
