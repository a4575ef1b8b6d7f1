// The compact accounting file *.b66: what the compact operation of rule
// types 17 (Rio Grande, basin 1) and 18 (Conejos, basin 2) writes each
// step and each year, and the compact summary reads.  The one description
// of its records, for the writer among the rule handlers and the reader
// among the reports.
//
// A direct-access file without a header, of 96-byte records: 23 reals
// (4-byte, little-endian), then 4 zero bytes.  For each year of the run 13
// slots, the 12 months of the study year and then the year, each of
// `irgmode` records (2 once a compact rule is read), one a basin.
//
//   CompactValues v{};
//   v[cObligation] = obligation;
//   putrg(rgrec(opr2.irgmode, ind.iyr, ind.iystr, ind.mon, irg), v);
//   ...
//   if (getrg(rgrec(2, iyr, ind.iystr0, 13, 1), v) != io::Status::ok) ...
#pragma once

#include <array>
#include <cstdint>

#include "io/units.h"

namespace tav {

inline constexpr std::int32_t compactUnit = 66;
inline constexpr std::int32_t compactRecl = 96;
inline constexpr std::int32_t compactValues = 23;
inline constexpr std::int32_t compactSlots = 13;  // the months, then the year
inline constexpr std::int32_t compactYear = 13;   // the slot of the year

// The values of a record, in their order (1-based).  A month's record
// holds the accounting of the year so far, volumes in acre-feet; the
// year's record the year's.
enum CompactValue : std::int32_t {
    cForecast = 1,      // season forecast ("Forcast")
    cIndexJanMar,       // index flow, January to March
    cIndexAprMo1,       // index flow, April to the month before
    cAdjForecast,       // forecast less what came since April ("AdjFor")
    cIndexOct,          // October index (estimate until known)
    cIndexNovDec,       // November and December index
    cIndexTotal,        // index supply of the year ("Total")
    cObligation,        // delivery obligation ("Oblig")
    cDeliveryJanMar,    // delivered, January to March
    cDeliveryAprMo1,    // delivered, April to the month before
    cNeed,              // still owed for the rest of the year
    cCbp,               // closed-basin project contribution
    cDeliveryNovDec,    // November and December delivery estimate
    cNorton,            // drain contribution
    cPaper,             // paper credit
    cSurplus,           // surplus (+) or shortage (-) carried
    cDeliveryTotal,     // deliveries and credits ("Total")
    cDemand,            // demand at the state line
    cDivert,            // protected at the state line
    cDelivery,          // actual delivery
    cCurtail,           // curtailment percent
    cPaybackYear,       // year payback begins
    cSpill,             // spill: month (integer part) and share of the surplus owned (fraction); 0 none
};
static_assert(cSpill == compactValues);

// v[1 .. compactValues]; v[0] is not used.
using CompactValues = std::array<float, compactValues + 1>;

// Record of basin irg in slot s (1 .. 12 a month of the study year, 13 the
// year) of year iyr, with irgmode records a slot, counted from the first
// year iyr1 of the file (iystr in a simulation, iystr0 in a report run).
std::int32_t rgrec(std::int32_t irgmode, std::int32_t iyr, std::int32_t iyr1, std::int32_t s, std::int32_t irg);

// Writes v[1 .. 23] into record rec of *.b66 (the unit open).
void putrg(std::int32_t rec, const CompactValues& v);
// Reads record rec into v[1 .. 23]; end when the file does not hold it.
io::Status getrg(std::int32_t rec, CompactValues& v);

}  // namespace tav
