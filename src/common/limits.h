// Dimension limits of the data model: the fixed maximum of every table.
// Readers compare their counts with these names, never with the numbers.
#pragma once

#include <cstdint>

#include "io/units.h"

namespace tav {

inline constexpr std::int32_t maxsta = 3000;    // river stations (network nodes)
inline constexpr std::int32_t maxrun = 3000;    // stream gages (base-flow stations)
inline constexpr std::int32_t maxbas = 26;      // gages in one base-flow equation
inline constexpr std::int32_t maxbase = 3000;  // estimate nodes of the base-flow equations (*.rib)
inline constexpr std::int32_t maxdiv = 2288;    // diversion stations
inline constexpr std::int32_t maxuse = 3000;    // diversion users (demands and owners)
inline constexpr std::int32_t maxdvr = 5500;    // diversion rights
inline constexpr std::int32_t maxdown = 2400;   // diversion owners
inline constexpr std::int32_t maxres = 555;     // reservoir stations
inline constexpr std::int32_t maxown = 555;     // reservoir accounts
inline constexpr std::int32_t maxrsr = 201;     // reservoir rights
inline constexpr std::int32_t maxrep = 25;      // replacement reservoirs
inline constexpr std::int32_t maxpre = 555;     // precipitation stations
inline constexpr std::int32_t maxeva = 555;     // evaporation stations
inline constexpr std::int32_t maxprc = 555;     // precipitation-station combinations of reservoirs
inline constexpr std::int32_t maxevc = 555;     // evaporation-station combinations of reservoirs
inline constexpr std::int32_t maxrtnrs = 555;   // reservoir return entries
inline constexpr std::int32_t maxifr = 546;     // instream-flow stations
inline constexpr std::int32_t maxfrr = 546;     // instream-flow rights
inline constexpr std::int32_t maxirc = 2299;    // instream reach values
inline constexpr std::int32_t maxdivw = 602;    // well structures
inline constexpr std::int32_t maxdvrw = 4000;   // well rights
inline constexpr std::int32_t maxrtnw = 10000;  // well return and depletion entries
inline constexpr std::int32_t maxrtn = 5001;    // diversion return-location entries
inline constexpr std::int32_t maxrtnst = 1725;  // river locations of returns and depletions
                                                // (columns of the daily return rings)
inline constexpr std::int32_t maxdly = 3100;    // delay (return pattern) tables
inline constexpr std::int32_t maxdlm = 240;     // values per monthly delay table (monthly ring length)
inline constexpr std::int32_t maxdld = 7320;    // values per daily delay table (daily ring length)
inline constexpr std::int32_t maxopr = 601;     // operating rules
inline constexpr std::int32_t maxoprt = 45;     // highest operating-rule type
inline constexpr std::int32_t maxnwr = 6285;    // entries of the priority list of all rights
inline constexpr std::int32_t maxplan = 501;    // plans
inline constexpr std::int32_t maxplnu = 20;     // uses (rules) tied to one plan
inline constexpr std::int32_t maxplnus = maxplnu + 2;  // slots of a plan's use table: its rules, its
                                                       // well-augmentation source and its evaporation
inline constexpr std::int32_t maxrch = 150;     // reaches of the reach reports
inline constexpr std::int32_t maxrchn = 200;    // second reach limit of the plan reports
inline constexpr std::int32_t maxrchdiv = 3000;  // reach IDs kept for the diversion structures
inline constexpr std::int32_t maxacc = 34;      // columns of the node and reservoir accounting tables
inline constexpr std::int32_t maxqdv = 34;      // the same, as the carrier-loss handlers pass it
inline constexpr std::int32_t maxwr = 201;      // work tables of the right readers and summaries
inline constexpr std::int32_t maxdat = 40;      // work rows of the daily result writer
inline constexpr std::int32_t maxcus = 57;      // work tables of the consumptive-use summary
inline constexpr std::int32_t maxrgr = 5;       // values per slot of the compact results
inline constexpr std::int32_t maxfn = 256;      // length of a file name
inline constexpr std::int32_t maxfile = 75;     // slots of the file registry
inline constexpr std::int32_t mamparm = 40;     // output-parameter names per structure kind
inline constexpr std::int32_t ndivO = 37;       // values per station record of the binary results
inline constexpr std::int32_t nresO = 29;       // values per reservoir record of the binary results
inline constexpr std::int32_t nwelO = 19;       // values per well record of the binary results
inline constexpr std::int32_t nsumO = 31;       // values per record of the structure summary

// The historic gage file is stepped back over one year of its records, a
// record per gage and the first of the next year.
static_assert(maxrun + 1 <= io::backspaceDepth);

}  // namespace tav
