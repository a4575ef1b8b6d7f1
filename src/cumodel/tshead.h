// The time-series files drumlex reads (*.tmp, *.ppt, *.cds, *.fd) and
// writes (*.ddc): their header record and the monthly record.
#pragma once

#include <cstdint>

#include "io/text.h"

namespace cu {

// Header: first year in columns 7-10, last year in 22-25, year type
// ("CYR", "WYR", ...) in 33-35.
constexpr const char* tsheadfmt = "(6x,i4,11x,i4,7x,a3)";
// Header as drumlex writes it: first month and year, last month and year,
// unit and year type, with "/", "  -  " and "/" between them; the record
// goes on with 78 blanks.
constexpr const char* tswrhead = "(i5,a1,i4,a5,i5,a1,i4,a5,a5)";
// Monthly record: year, identifier, twelve values.
constexpr const char* tsmonfmt = "(i4,1x,a12,12f8.0)";

struct Tshead {
    std::int32_t yr1 = 0, yr2 = 0;  // first and last year of the file
    io::Text<3> ytype;              // year type
};

// Reads the header from the next record of `unit` (the caller has passed
// over the comment lines before it); a header that cannot be read, or a
// file without one, stops the run.
Tshead tshead(int unit);

// Whether the file's years hold the whole study period.
bool tscover(const Tshead& h);

}  // namespace cu
