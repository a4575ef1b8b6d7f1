// The result files of the base-flow mode.
#pragma once

#include <cstdint>

#include "common/array.h"

namespace tav {

// The units of the result files: the information at the gages (*.xbi),
// the yearly records of the gage nodes (*.xbg), of the gage and estimate
// nodes for a simulation (*.xbm) and of the estimate nodes (*.xbe); the
// scratch file of one record per gage and step; in a daily run the daily
// records of the gage and estimate nodes for a simulation (*.xby), the
// daily information at the gages (*.xbx), the daily records of the gage
// nodes (*.xgy) and of the estimate nodes (*.xey).  None is a unit of the
// daily input.
inline constexpr std::int32_t xbiUnit = 71;
inline constexpr std::int32_t xbgUnit = 72;
inline constexpr std::int32_t xbmUnit = 73;
inline constexpr std::int32_t xbeUnit = 74;
inline constexpr std::int32_t scratchUnit = 75;
inline constexpr std::int32_t xbyUnit = 76;
inline constexpr std::int32_t xbxUnit = 78;
inline constexpr std::int32_t xgyUnit = 79;
inline constexpr std::int32_t xeyUnit = 80;

// A scratch record: the fourteen components of one gage and step, 4-byte
// reals, in acre-feet over the step.
inline constexpr std::int32_t scratchRecord = 56;

// irec is the number of the last scratch record written (vir3.irec),
// advanced by each record written.  The records of a step stand one gage
// after another; each month of a daily run takes 31 days of them.
//
// Mode 1, at the end of a month: one row of *.xbi for every gage, the
// fourteen components at its node in acre-feet over the month (in a daily
// run the month's averages times the month's acre-feet per cfs); a gage
// without a record for the month (in a daily run: for a day of it) shows
// -999 as its gaged flow and its base flows.  A monthly run writes the
// same values as the gages' scratch records of the month.
// Mode 2, at the end of the year: the year's base flows of every gage and
// estimate node turned into acre-feet (in vir2.qyear), and its record
// with the annual total written to *.xbm, and to *.xbg (a gage node) or
// *.xbe (an estimate node).
// Mode 3, at the end of a month of a daily run: the month's record of
// every gage and estimate node, its 31 days in cfs (0 after the month's
// last) and its total in acre-feet, to *.xby, and to *.xgy (a gage node)
// or *.xey (an estimate node).
// Mode 4, after the last year: for every gage the averages over the years
// of each month's and of the year's components, read back from the
// scratch records, into *.xbi; and the negative base flows of the run at
// the gages and at the estimate nodes, with their totals, to the log.  A
// component without data in a month of any year (the gaged flow, the base
// flows and the columns after them) averages -999 in that month and in the
// year; the other months keep their averages.
// Mode 5, every day of a daily run before the gage results: the day's row
// of every gage in *.xbx (with detailed output 25 only of the gage whose
// node is the control file's Call_ID), its total the sum of the terms
// (a gage without a record for the day: -999), and every gage's scratch
// record; after the month's last day the records of the days up to 31,
// zeros, each with its line in the log.
// Any other mode does nothing.
void virout(std::int32_t mode, std::int32_t& irec);

// The last two lines of the column heads of the information tables: the
// column numbers 1 to 15 and their underlines.
void columnNumbers(std::int32_t unit);

// The annual total of node is of the year's acre-feet: the sum of its
// months, or -999 from the first month without data (-999 within 0.1) on.
float annualTotal(const Arr2<float>& qyear, std::int32_t is);

}  // namespace tav
