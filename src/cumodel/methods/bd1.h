// The binary budget file (*.BD1): a byte stream of little-endian 4-byte
// integers and reals and blank-padded texts that describes its own
// columns.  A header (structures, monthly steps, 3 structure columns, the
// data columns, 12), the catalogue of the 3 structure columns and of the
// data columns, the list of structures, then one record per structure,
// study year and month.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace cu {

// A month of a structure: structure, study year, month.
struct Bd1at {
    int i = 0, y = 0, l = 0;
};
using Bd1val = float (*)(const Bd1at&);

// What a column holds: a real the column's function gives, or one of the
// items every record starts with.
enum class Bd1item { real, index, year, month, mname, method };

// A column of the catalogue: "I" integer, "R" real or "C" text, its width
// in bytes, name (24 characters), flag, and its unit (10 characters) for a
// data column or its description (60 characters) for a structure column;
// and where a record takes its item from.
struct Bd1col {
    char type;
    std::int32_t width;
    std::string_view name;
    std::int32_t flag;
    std::string_view text;
    Bd1item item = Bd1item::real;
    Bd1val val = nullptr;
};

// The data columns of a layout: pieces of column tables one after the
// other, then a requirement and an acreage column for each of the first
// nsub subirrigated crops.
struct Bd1cat {
    std::array<std::span<const Bd1col>, 6> part{};
    int nsub = 0;
    int ncol() const;
    int recl() const;  // bytes of a data record
};

// The catalogue of the run's water-supply mode (and, for ground water, of
// its subirrigated crops).
Bd1cat bd1cat();

// Creates the file beside the base name and writes everything before the
// data records: header, catalogue and structure list.
void bd1head(const Bd1cat& cat);
// Appends the record of one month.
void bd1put(const Bd1cat& cat, const Bd1at& at);

// The file of the evapotranspiration methods without a water budget:
// potential evapotranspiration (effective precipitation + requirement),
// effective precipitation and irrigation water requirement of every
// structure, year and month, in acre-feet (per acre of the nominal 100
// when the crop distribution is in fractions); all three -999 when the
// requirement or the effective precipitation is missing.
void bd1et();

// The water budget's file: created before the structure loop of a final
// call, a record appended for each budgeted month of the structure whose
// tables are in the block wsbud, closed after the loop.
void bd1open();
void bd1rec(int i, int y, int l);
void bd1close();

// Crop use with ground water, row r (a study year or the average year),
// column c (a month or 13, the year), of the structure in wsbud: from the
// farm delivery and ground water; in all (with the soil); the requirement
// after the winter carry-over it leaves short.  All -999 when the farm
// delivery's crop use is missing.
float cuswgw(int r, int c);
float cutotgw(int r, int c);
float cushtgw(int r, int c);

}  // namespace cu
