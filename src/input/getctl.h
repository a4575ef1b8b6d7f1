// The control file (*.ctl): the run titles, the study period, the time
// step, the year type, the output unit and the switches of the optional
// features.
//
// Two forms:
//   keyword     records "Key = value", searched by key from the top of the
//               file for every value (getctlc);
//   positional  two title records, then one value per record in a fixed
//               order, comment records ("#") allowed between them (getctl).
//
// readctl decides the form from the first record after the leading
// comments and reads every value into its variable of the data model.  The
// caller presets the variables before and echoes and checks them after.
//
// Stops (code 1) write their lines to the log (ind.nlog), then a line of 72
// underscores and "  GetCtlC; Stopped in GetCtlC, see the log file (*.log)"
// (positional form: "  Getcl; Stopped in Getctl, ...") to the log and
// "  Stopped in GetCtlC" ("  Stopped in Getctl") and "Stop 1" to the screen.
#pragma once

#include <cstdint>

#include "io/text.h"

namespace tav {

// Value kinds of getctlc and getctl.
inline constexpr std::int32_t ctlInteger = 0;
inline constexpr std::int32_t ctlReal = 1;
inline constexpr std::int32_t ctlText12 = 2;
inline constexpr std::int32_t ctlText80 = 3;  // getctlc only

// Finds `key` in the keyword-form control file on unit nf and returns its
// value in the result of `kind` (0 ival, 1 rval, 2 cval, 3 ctitle).  At
// entry ival and rval are set to 0 and cval to blanks; ctitle changes only
// when the key is found.  iok 0 marks a required key: not finding it stops
// the run with a message naming the key.  An optional key not found is 0
// (blanks), with "  GetCtlC; Data type <key> NOT FOUND" in the log when the
// search ended at a "Stop" or blank record.  A found value is logged.
// Messages go to the run's log (ind.nlog); nlog is kept for the callers.
void getctlc(std::int32_t nlog, std::int32_t nf, std::int32_t iok, std::int32_t kind,
             const io::Text<24>& key, std::int32_t& ival, float& rval, io::Text<12>& cval,
             io::Text<80>& ctitle);

// Reads the next value of the positional-form control file on unit nf,
// skipping comment records: kind 0 an integer (a real truncated toward
// zero), 1 a real, 2 columns 1-12 of the record as they stand.  The results
// are cleared at entry.  A value that cannot be read (end of file, read
// error) stops the run when iok is 0 and leaves the cleared results
// otherwise.
void getctl(std::int32_t nf, std::int32_t iok, std::int32_t kind, std::int32_t& ival, float& rval,
            io::Text<12>& cval);

// Reads the control file open on unit nf and positioned at its start:
// the keyword form when the first record after the leading comments begins
// with "Title" (blanks before it allowed), the positional form otherwise.
// gwmaxrc receives the maximum stream loss.
void readctl(std::int32_t nf, float& gwmaxrc);

}  // namespace tav
