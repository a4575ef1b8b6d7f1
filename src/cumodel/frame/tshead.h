// The header of the time-series files drumlex reads (*.tmp, *.ppt, *.cds,
// *.fd, ...); their layouts, shared with tavilent, are io/series.h.
#pragma once

#include <cstdint>

#include "io/text.h"

namespace cu {

struct Tshead {
    std::int32_t yr1 = 0, yr2 = 0;  // first and last year of the file
    io::Text<3> ytype;              // year type
};

// Reads the header's years and year type from the next record of `unit`
// (the caller has passed over the comment lines before it); a header that
// cannot be read, or a file without one, stops the run.
Tshead tshead(int unit);

// Whether the file's years hold the whole study period.
bool tscover(const Tshead& h);

}  // namespace cu
