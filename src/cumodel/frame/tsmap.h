// The months of a monthly time-series record in the calendar of the study.
//
// A file of year type "WYR" holds water years, October to September, each
// named after the year in which it ends; every other year type is read as
// calendar years.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "cumodel/frame/tshead.h"
#include "io/text.h"

namespace cu {

bool wyr(const Tshead& h);

// The header's years narrowed to the calendar years a water-year file
// covers whole: the first year raised by one, the last lowered by one.
void wyrcut(Tshead& h);

// The last record year that holds a month of the study: nyr2, or nyr2 + 1
// for water years (its October to December are those of nyr2).
int tslast(const Tshead& h);

// Study year m and calendar month l of month k (1 to 12 in the file's
// order) of a record of `year`; false when that month is outside the
// study.
bool tsslot(const Tshead& h, int year, int k, int& m, int& l);

// A monthly record: year, structure, the twelve months of the file.
struct Tsmon {
    std::int32_t year = 0;
    io::Text<12> id;
    std::array<float, 12> q{};
};
// Reads the next monthly record of `unit`; false at the end of the file.
// A record that cannot be read stops the run, saying it was `what`.
bool tsmonrd(int unit, std::string_view what, Tsmon& rec);

}  // namespace cu
