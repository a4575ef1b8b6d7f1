// The spread of a month's monthly values over its days, station by
// station, by each station's daily code:
//    0  every day the monthly value;
//    1  the station's own daily record, scaled to average the monthly value;
//    2  the daily record of the station its daily ID names, scaled the same way;
//    3  the daily record its daily ID names as it stands ("daily data
//       controls"): the month's value becomes the record's average;
//    4  straight lines through the mid-points of the month before, this
//       month and the month after (within the year), scaled to average the
//       monthly value;
//    5  a straight line from the content at the end of last month to this
//       month's end-of-month content (reservoirs only);
//   -1  every day the monthly value divided by the days of the month.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/array.h"
#include "io/text.h"

namespace tav {

// The label of distribution kind ityp (1..16) in the log lines, 55
// characters: 1 "Stream File - Daily (*.rid)", ... (blank outside the table).
std::string_view distributionLabel(std::int32_t ityp);

// Fills qd(1..32, k) for the stations k = 1..num of one kind: days 1 to
// imd (the days after are 0) and, as element 32, their average over the
// month, and writes that average back into qm(mon, k) (code 5: the monthly
// value stays).  qm holds the kind's values of the 12 months of the year
// (year-type order); mthday the days of each month; iyr and imo the
// calendar year and month (for the messages).  icode, cdaily and cownid
// are the stations' daily codes, daily IDs and own IDs; qdx and ids the
// month's records of the kind (daydata), of which the first nrec are
// searched for a daily ID (the first with all twelve characters equal).
// Codes 1, 2 and 4 take a ratio of 0 when the reference average is below
// 0.001 (kind 12, the historic diversions, keeps a negative average's
// ratio); codes 1 and 2 that lose a month's water so say so in the log.  A
// code outside the table, or a daily ID without a record this month,
// stops the run listing the records held.  iout 1 writes the detail to the
// log.  maxn is the columns the tables hold.
//
// The historic kinds of the base-flow modes (11 flows, 12 diversions, 14
// contents, 16 pumping) carry the mark of no data (-999): a month without
// data has none on any day unless its daily record controls (code 3); a
// record's day without data has none (codes 1, 2 and 3; a shape's ratio
// comes from its days with data); a neighbour month without data stands at
// the month's value in code 4's lines; code 5 starts from the last end of
// month with data (the content before the year, rs1.reseom, in January).
// Then a day without data of a diversion or pumping is none (0); a flow's
// or content's keeps the mark, and its month's element 32 is the mark too.
// The other kinds are spread as they stand.
void daydist(std::int32_t iout, std::int32_t ityp, std::int32_t iyr, std::int32_t imo, std::int32_t mon,
             std::int32_t imd, const Arr1<std::int32_t>& mthday, std::int32_t maxn, std::int32_t num,
             std::int32_t nrec, const Arr1<std::int32_t>& icode, Arr2<float>& qm, const Arr2<float>& qdx,
             Arr2<float>& qd, const Arr1<io::Text<12>>& cdaily, const Arr1<io::Text<12>>& ids,
             const Arr1<io::Text<12>>& cownid);

// The content of reservoir nr at the end of the month before the first
// month of the current year (rs1.reseom).
void geteomx(std::int32_t nr, float& v);

}  // namespace tav
