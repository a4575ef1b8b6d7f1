// The daily records of a month: one record per station and month, the
// records of one month together, in any order of stations.
//
// Every daily file (base flows, demands, instream demands, targets and
// contents, irrigation water requirements, the historic series of the
// base-flow modes) holds records of one layout, after the time-series
// header its opening checks (frame/chekts.h).  A record with year 0 ends
// the data.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/array.h"
#include "io/text.h"

namespace tav {

// Calendar year (1-4), calendar month (5-8), a blank, the station ID
// (10-21), the values of days 1 to 31 (31 fields of 8, two implied
// decimals: "1234" is 12.34, "1234." is 1234) and the month's total in the
// program's own files (270-277), which the readers do not take: a read
// takes as many of the fields as it has items.  Day fields past the length
// of the month are read and not used.
inline constexpr std::string_view dailyRecord = "(i4,i4,1x,a12,31f8.2,f8.0)";
// The same record with the month's volume (af) 10 wide as its last field,
// as the temporary daily base-flow file (*.xtp) holds it.
inline constexpr std::string_view dailyVolumeRecord = "(i4,i4,1x,a12,31f8.2,f10.0)";

// The label of record file itype (1..12) in the echo of daydata, 45
// characters: "Daily stream file (*.rid)             file 81", ...
std::string_view dailyFileLabel(std::int32_t itype);

// Reads the records of calendar year iyr and month imo from unit nf (open
// and at the month's first record) into columns 1, 2, ... of qdx (days 1
// to 31, and as element 32 the average over the imd days of the month)
// and ids (left-justified), at most num of them; maxn is the columns the
// tables hold.  The first record of another month is stepped back over,
// so that the next month's reading starts with it; a record of year 0
// ends the data.  The columns up to num that the month's records do not
// reach are cleared (blank ID, values 0), so that a station whose record
// is missing this month finds none rather than an earlier month's.  A unit
// that is not open (a file the data set does not give) holds no records.
// A record that cannot be read, and a month with more records than num,
// stop the run naming the file, the year and the month.  iout 1 echoes the
// records to nlog under the label of itype.  Returns the records taken.
std::int32_t daydata(std::int32_t iout, std::int32_t nf, std::int32_t itype, std::int32_t maxn, std::int32_t num,
                     std::int32_t nlog, std::int32_t iyr, std::int32_t imo, std::int32_t imd, Arr2<float>& qdx,
                     Arr1<io::Text<12>>& ids);

}  // namespace tav
