// The water-right files of a data set: instream flow rights (*.ifr),
// reservoir storage rights (*.rer), direct diversion rights (*.ddr) and
// well rights (*.wer), all in one 116-column record layout.
//
// riginp ties every right to its structure (instream station, reservoir
// and its accounts, diversion structure, well station), switches off the
// rights of switched-off structures, has the operating-rule reader read the
// operating rules, lists in the check file the zero decrees, the one-fill
// reservoirs and the structures without a usable right, and writes the
// water-right summary to the log.  It fills the right tables of cid, names,
// ifr, rs1, dv4, welc, welr and right, and the counts numfrr, numrsr,
// numdvr, numdvrw, numpow, nwrtot and ntorig.
//
// It needs every structure reader run first.  A file named "-1" means the
// data set has no rights of that type.  A right that cannot be tied to its
// structure, and every limit exceeded, stops the run (code 1).
#pragma once

#include <cstdint>

namespace tav {

// iin: the response file; in the sequential form its next records name the
// right files (*.ifr, *.rer, *.ddr and, with wells on, *.wer), then the
// operating-rule file.
void riginp(std::int32_t iin);

}  // namespace tav
