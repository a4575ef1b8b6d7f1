// The climate at the reservoirs: precipitation and evaporation, each as
// one table of monthly values for the whole run or as a series read year
// by year.  Stations are kept in the order of their file; the reservoirs
// name them by ID.
#pragma once

#include <cstdint>
#include <string_view>

namespace tav {

// The stop when a climate file holds more stations (k) than its table
// has room for; file names the file when the count comes from it.
[[noreturn]] void tooManyPrecipitation(std::int32_t k, std::string_view file = {});
[[noreturn]] void tooManyEvaporation(std::int32_t k, std::string_view file = {});

// The tables of monthly averages (precipitation when its file is annual,
// evaporation when moneva is 1), read once; their files are closed after.
void climann();

// One year of the precipitation and evaporation series.
void climyr();

}  // namespace tav
