// Reading the blocks of the other-uses file (*.oth, on unit nin): a line
// that cannot be read, or the end of the file inside a block, stops the
// run with the file, what was being read and the record.
#pragma once

#include <string>
#include <string_view>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/skipcom.h"
#include "io/array.h"
#include "io/format.h"

namespace cu {

// Stops the run when r did not read `what`.
void othchk(const io::ReadResult& r, std::string_view what);

// A title or label line: read, not used.
void othlin(std::string_view what);
// The title and the label line that begin every block of a county; `of`
// names the county.
void othtop(std::string_view name, std::string_view of);

// A free-format line of numbers.
inline void othnum(std::string_view what, io::InList items) { othchk(io::readl(nin, items), what); }

// " of county <name>", for what is being read.
std::string othof(int j);

// A yearly series: the file's lines of the years before the study are
// passed over, one line is read by `read(m)` for each study year m, and
// the lines of the years after it are passed over.  The year on a line is
// not looked at: the lines are counted from the file's first year.
template <class F>
void othyrs(std::string_view what, F read) {
    skiplin(nin, opts.nyr1 - oth.oyr1);
    for (int m = 1; m <= opts.nyrs; ++m)
        othchk(read(m), std::string(what) + " of " + std::to_string(opts.nyr1 + m - 1));
    skiplin(nin, oth.oyr2 - opts.nyr2);
}

// A yearly series of 12 values in acre-feet, added month by month into
// tab.
void othadd(std::string_view what, io::Arr2<float>& tab);

}  // namespace cu
