// Pieces of the records of drumlex's text reports.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cu {

// `s` filled with blanks (or cut) to n characters.
std::string padded(std::string_view s, std::size_t n);

// The separator lines as the summaries write them: one blank and all 130
// characters of the "=" or "-" line.
std::string eqline();
std::string dashline();

// The first 120 characters of the "=" or "-" line.
std::string eq120();
std::string dash120();

}  // namespace cu
