// The standard summaries every run leaves behind, written at the end of a
// simulation and again by the report mode (-xst): the reservoir summary
// *.xre, the diversion and stream summary *.xdd, the operating-rule summary
// *.xop, the well structure summary *.xwe (wells on), the structure summary
// *.xss and the instream reach summary *.xir (instream reaches on); in a
// daily data set the daily diversion, reservoir and well summaries *.xdy,
// *.xry and *.xwy.
#pragma once

#include <cstdint>

#include "frame/getfile.h"

namespace tav {

// Opens the output request of the data set on unit 22 when it names one
// (ind.ibinop 1), and logs what it found.  The keyword form takes the
// registered OutputRequest; the sequential form passes over seqSkip records
// of the response file on unit 20 and takes the next.  r names the caller
// in its lines.  The end of a simulation labels the file and the lack of
// one as its own lines do (afterRun).
void openreq(const Reader& r, std::int32_t seqSkip, bool afterRun = false);

// Writes the six summaries from the binary result files, which must be open
// with their headers read or written (numtop, iystr0), for the report
// period iystr..iyend in the output units of the run; in a daily data set
// also the daily summaries from the daily result files, right after the
// operating-rule summary (*.xdy, *.xry and *.xwy; at the end of a run
// *.xwy only with wells).  The data set, its
// rights and operating rules must be read.  First looks for the output
// request (openreq), unless at the end of a daily run, which holds its own
// open from the start (ibinop 1); closes it and the summaries at the end.  A summary
// that cannot be opened stops the run as r does.
void outstd(const Reader& r, std::int32_t seqSkip, bool afterRun = false);

}  // namespace tav
