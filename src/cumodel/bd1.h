// The binary budget file (*.BD1): a byte stream of little-endian 4-byte
// integers and reals and blank-padded texts that describes its own
// columns.  A header (structures, monthly steps, 3 structure columns, the
// data columns, 12), the catalogue of the 3 structure columns and of the
// data columns, the list of structures, then one record per structure,
// study year and month.
#pragma once

#include <cstdint>
#include <span>

namespace cu {

// A column of the catalogue: "I" integer, "R" real or "C" text, its width
// in bytes, name (24 characters), flag, and its unit (10 characters) for a
// data column or its description (60 characters) for a structure column.
struct Bd1col {
    char type;
    std::int32_t width;
    const char* name;
    std::int32_t flag;
    const char* text;
};

// Creates the file beside the base name and writes everything before the
// data records: header, catalogue and structure list.
void bd1head(std::span<const Bd1col> data);

// The file of the evapotranspiration methods without a water budget:
// potential evapotranspiration (effective precipitation + requirement),
// effective precipitation and irrigation water requirement of every
// structure, year and month, in acre-feet (per acre of the nominal 100
// when the crop distribution is in fractions); all three -999 when the
// requirement or the effective precipitation is missing.
void bd1et();

}  // namespace cu
