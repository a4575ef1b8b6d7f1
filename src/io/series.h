// The time-series files of both programs: the header of their period and
// the record of one station's year.  drumlex writes its irrigation water
// requirement (*.ddc) and ground-water pumping (*.gwp) in them and reads
// its monthly climate, acreage and diversions from them; tavilent reads
// its monthly series, the *.ddc among them, and writes its own.
//
//   # MoB  YrB       MoE  YrE Unit YTyp
//       1/1950  -     12/2005 ACFT  CYR
//   1950 PINE_DITCH      101.    102. ...
#pragma once

#include <string_view>

namespace io {

// The header, the first record after the leading comments: first month
// (1-5), first year (7-10), last month (16-20), last year (22-25), units
// (26-30), year type (31-35).  Read by this layout, which passes over
// columns 6 and 11-15; written so in the period block of a report.
inline constexpr std::string_view tsHeader = "(i5,1x,i4,5x,i5,1x,i4,a5,a5)";
// The header as a time-series file carries it: "/", "  -  " and "/" in
// the columns the read passes over.
inline constexpr std::string_view tsHeaderWritten = "(i5,'/',i4,'  -  ',i5,'/',i4,a5,a5)";
// What drumlex reads of the header: the first and last year and the year
// type's last three characters (33-35).
inline constexpr std::string_view tsHeaderYears = "(6x,i4,11x,i4,7x,a3)";
// The comment that captions the header in the programs' own files.
inline constexpr std::string_view tsHeaderCaption = "# MoB  YrB       MoE  YrE Unit YTyp";

// One station and year: year (1-4), ID (6-17), the twelve months in the
// order of the year type (18-113), the annual total the producing program
// may write (not read) and an extra value (124-131, two decimals without a
// point) that only the instream and compact series carry.  A read or a
// write takes as many of the fields as it has items: a record written
// with the year, the ID and the months ends after the twelfth month.
inline constexpr std::string_view tsMonthly = "(i4,1x,a12,12f8.0,10x,f8.2)";
// The base-flow mode's yearly record of a node (*.xbm, *.xbg, *.xbe): the
// same year, ID and months, then the annual total (114-121) and no more.
// A simulation reads *.xbm as a monthly series.
inline constexpr std::string_view tsBaseflowYear = "(i4,1x,a12,12f8.0,f8.0)";
static_assert(tsBaseflowYear.substr(0, 17) == tsMonthly.substr(0, 17));

}  // namespace io
