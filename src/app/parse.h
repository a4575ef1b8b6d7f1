// The command line of tavilent: an optional base name, then up to five
// words beginning with "-": the option, the selector, a station identifier,
// a data type and a parameter type (the last two are not used).
#pragma once

#include <cstdint>
#include <string_view>

#include "io/text.h"

namespace tav {

// Primary options (rows of the option table); 0 = none.
enum Option : std::int32_t {
    optBaseflow = 1, optSimulate = 2, optReport = 3, optCheck = 4, optVersion = 5, optHelp = 6,
    optUpdate = 7, optSimulateX = 8, optBaseflowX = 9, optWarranty = 10, optConditions = 11,
    optContact = 12, optTest = 13
};
// The selector that keeps the log file closed.
inline constexpr std::int32_t optNoLog = 20;

struct OptionRow {
    std::string_view full, brief;
};
struct SelectorRow {
    std::string_view word, description;
};
// The two tables, rows 1..15 and 1..25.
const OptionRow& optionRow(int row);
const SelectorRow& selectorRow(int row);

// Reads the command line (io::commandLine()) into the base name, the
// primary and secondary options and the station identifier; shows the help
// text for -help and asks for a base name when one is needed and missing.
void parse(std::int32_t maxfn, std::int32_t& ioptio, std::int32_t& ioptio2, io::Text<256>& filbas,
           io::Text<12>& getid);

// Copies the warranty (10), conditions (11) or contact (12) text to the
// screen and to unit nlog; other options do nothing.
void gnu(std::int32_t ioptio, std::int32_t nlog);

}  // namespace tav
