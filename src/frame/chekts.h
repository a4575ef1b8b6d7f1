// The header of a time-series file and the opening of such a file at the
// start of the simulation.
//
// After its leading comments every time-series file has one header record
// that gives the period of its data, their units and the year type:
//
//   # MoB  YrB       MoE  YrE Unit YTyp
//       1/1950  -     12/2005 ACFT  CYR
//
// The units decide the factor the readers apply (volumes per month become
// cfs, inches become feet); the year type must be the control file's.  A
// file without a header, or whose header is blank, is a dummy: it holds no
// data and is closed.  The layout of the header is io/series.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "io/text.h"

namespace tav {

// The number of file types, and the label of type itype (1..45) that the
// messages print in place of a file name (blank outside the table).  The
// downstream-call file, which its readers pass as the registry number of
// its keyword (downstreamCallType), has a label of its own.
inline constexpr std::int32_t numFileTypes = 45;
inline constexpr std::int32_t downstreamCallType = 51;
std::string_view fileTypeLabel(std::int32_t itype);

// Checks the header at the position of nf (its leading comments skipped).
// facx = what the units call for: 1.9835 for volumes per month (a value
// divided by facx and by the days of its month is cfs), 1/12 for inches (a
// value times facx is feet), 0 for values used as read.  idummy 1 for a
// dummy file, nf then closed; else 0, with nf at its first data record.  cyrx is the year
// type expected (the control file's cyr1).  Stops on a header that cannot
// be read, unknown units or a year type that does not match.
void chekts(std::int32_t nlog, std::int32_t nf, std::int32_t itype, float& facx, std::int32_t& idummy,
            const io::Text<5>& cyrx);

// Opens the time-series file filena on nf and positions it at the first
// record of the simulation start:
//   idayx 0  standard monthly, at year iystrx;
//         1  standard daily, at year iystrx and calendar month imstrx;
//         2  daily downstream call, the same;
//   any other value: right after the header.
// ifinx 0 reads the name from the response file nin (the old sequential
// form); otherwise filena already holds it.  The directory fpath1 goes in
// front of the name.  ihead 1 stops after the header check.  ioptiox 1 or
// nx 0 logs the name and opens nothing.  idummy 1: no data (not opened, not
// found, blank, or data ending before the start); nf is then closed.
void chekpor(std::int32_t nin, std::int32_t nf, std::int32_t nlog, std::int32_t ihead, std::int32_t ioptiox,
             std::int32_t nx, std::int32_t iystrx, std::int32_t imstrx, std::int32_t idayx, std::int32_t itype,
             float& facx, const io::Text<5>& cyrx, std::int32_t maxfn, std::int32_t ifinx,
             std::int32_t& idummy, const io::Text<256>& fpath1, io::Text<256>& filena);

}  // namespace tav
