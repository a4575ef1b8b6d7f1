// The daily climate of the daily methods: six files of one value per
// station and day, a record per station and month.
#pragma once

#include "io/array.h"
#include "io/text.h"

namespace cu {

// A data record: year, month, station, the values of days 1 to 31; the
// first three alone name the station of a record.
inline constexpr const char* dlyrecfmt = "(i4,2x,i2,1x,a12,31f8.0)";

// The six files in the order they are read, f = 1 .. 6: maximum and
// minimum temperature, precipitation, solar radiation, vapour pressure,
// wind; each on unit ndyfile + f - 1.
constexpr int ndyf = 6;
struct Dlyfile {
    const char* key;       // response-file type
    const char* label;     // its name in the progress lines
    const char* period;    // the study period not covered
    const char* stations;  // its stations not those of the maximum temperatures (none for that file)
};
const Dlyfile& dlyfile(int f);
// Its table of values.
io::Arr4<float>& dlytab(int f);
// Whether a run reads its values: precipitation only when the response
// file names a file, vapour pressure only for methods 3 and 5.
bool dlyread(int f);

// Every value of the study period into the tables, -999 where a file has
// none.  Records of other stations or years are passed over; a month
// outside 1-12 in a record to keep stops the run with the record.  With
// `progress` each step is told on standard output and in the log.
void rddaily(bool progress = false);

// The number of the first station of the daily files whose identifier is
// `id`, trailing blanks aside (leading blanks count); 0 for none.
int staidx(const io::Text<12>& id);

}  // namespace cu
