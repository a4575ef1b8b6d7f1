// Irrigation data of the monthly input: the soil parameters, the yearly
// irrigation practice (the annual time series) and the monthly irrigation
// water requirement (IWR), the files the consumptive-use model shares.
#pragma once

#include <cstdint>

namespace tav {

// The first call: the soil file, when soil moisture is on.  Its name comes
// from the registry (SoilMoisture, a *.par file; else Drumlex_Structure, a
// *.str file) or from the response file nf (a *.str file).  Every
// structure's available water capacity (awcr, af) is its soil's capacity
// times its area and the soil depth; its soil starts half full.  The file
// is read to its end, each record placed by its ID; the structures it
// leaves without a capacity are listed in the check file.
void soilpar(std::int32_t nf);

// Each year: the annual time series (unit 10) of the year, every record of
// the year placed by its ID: efficiencies, areas by water source and
// method, well capacity and ground-water mode.  A record of a later year
// waits for its year; one of a year already read is reported and passed
// over.
void ipyyr(bool firstYear);

// Each year: the irrigation water requirement (unit 14) of the year, by
// structure; a structure without a record takes the consumptive part of
// its demand.
void iwryr(bool firstYear);

}  // namespace tav
