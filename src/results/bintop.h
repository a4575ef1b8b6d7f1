// The header of a binary result file: what data set the results belong
// to.  A simulation writes it at the top of each headed file before the
// first step; a report run reads it back into the data model before any
// report reads a record, so that the reports work on the network, the
// structures and the names the simulation had.
#pragma once

#include <cstdint>

namespace tav {

// The file open on unit nf (a headed result file):
//   iotype 0 writes the header from the data model;
//   iotype 1 reads it into the data model: the version, the simulated
//            period, the counts, the month names and days, every
//            structure's ID, name and node, the reservoir switches and
//            account pointers, the three name tables, and numtop;
//   any other iotype does nothing.
// ichkb 21 echoes a header read on unit nout (and part of it on the log),
// and lists the version on the log when writing.
// A header that cannot be read whole, whose counts pass the limits of the
// data model or its record, or whose structures stand at no river node of
// the header, stops the run naming the file (and the record).
void bintop(std::int32_t nf, std::int32_t iotype, std::int32_t nout, std::int32_t ichkb);

}  // namespace tav
