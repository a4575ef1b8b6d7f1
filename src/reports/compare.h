// What the comparison reports (diversions and gages, reservoirs, wells)
// share: the copy of a historic series in a scratch file, the comparison of
// one month, and the tables of sums with their annual, average, reach and
// basin lines.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

#include "common/array.h"
#include "io/text.h"
#include "results/layout.h"

namespace tav {

// ---- the historic series in a scratch file ------------------------------------

// A record of the scratch copy: the year and its twelve months.
inline constexpr Field histRecord[] = {{"year", FieldKind::int4}, {"values", FieldKind::real4, 4, 12}};
inline constexpr std::int32_t histRecl = 52;

// The historic series of a comparison, read "(i4,1x,a12,12f8.0)".
struct HistCopy {
    std::int32_t from = 0;      // the series, at the first record of the report's first year (closed: none)
    std::int32_t to = 0;        // the scratch file, direct access of histRecl bytes
    std::string_view mask;      // what the messages call the file: "*.ddh"
    std::string_view routine;   // the writer, whose stops these are: "Outdivc"
    float floor = -std::numeric_limits<float>::infinity();  // values below it become 0
};

// Copies every record of the series to the scratch file, record 1 on, and
// returns the records of a year: those of the first year read, whose n-th
// record (ID, year) goes to first(n, id, year).  Each later record of the
// report period must name the station of its place in the first year, in
// the year its place gives: one that does not stops the run in the writer,
// naming the file, the year and the record.  A record that cannot be read
// is shown on the log and stops the run there too.
std::int32_t histcopy(const HistCopy& h,
                      const std::function<void(std::int32_t, const io::Text<12>&, std::int32_t)>& first);

// The twelve values of scratch record rec; false when the copy has none.
bool histyear(std::int32_t unit, std::int32_t rec, std::array<float, 12>& v);

// ---- one month --------------------------------------------------------------

// A historic value beside its estimate: the difference (historic minus
// estimate) and the difference in percent of the historic value, or -999
// for both when the historic value is missing (flag 0).
struct Compared {
    float h = 0, e = 0, d = 0, p = 0;
    std::int32_t flag = 0;
};
// zeroPct: the percent of a historic value of 0.001 or less.
Compared compare(float h, float e, float zeroPct = 0);

// ---- the sums ------------------------------------------------------------------

// The tables of average (reports/average.h) for nyears years and nreaches
// reaches (the catch-all reach included), with the years of data by month
// (1..12) and the complete years (13), and the months with data of the
// year being added.
struct Sums {
    Sums(std::int32_t nyears, std::int32_t nreaches);
    std::int32_t nyears, nreaches;
    Arr2<float> t, b;
    Arr3<float> r;
    std::array<std::int32_t, 14> years{};
    std::int32_t nmon = 0;

    void clearAll();        // the basin and reach tables
    void clearStructure();  // the structure table and its counts
    // Month m of year iy: counted when the historic value is there, then
    // added (into the basin and reach tables too with basin).
    void add(std::int32_t m, std::int32_t iy, const Compared& c, bool basin, std::int32_t reach);
    // Row 13: the years whose historic sum is there, summed (into the basin
    // table too with basin) and counted.
    void closeYears(bool basin);
};

// ---- the lines -------------------------------------------------------------------

// How a writer prints its blocks.  The structure lines begin with its ID
// and end with its name and a flag (or a count of years); the reach and
// basin lines begin with 17 characters of their own and end as `tail` and
// `avgTail` do.
struct CompareLines {
    std::int32_t nf;
    std::string_view line;     // ID, year, month, four values, name, flag
    std::string_view average;  // ID, month, four values, name, count
    std::string_view tail;     // year, month, four values, flag
    std::string_view avgTail;  // month, four values, count
    std::string_view under;    // the rule over a reach's average
    std::string_view gap;      // the line before a structure's row 13
    bool basinRule;            // a rule (else a blank line) before the basin's row 13
    void (*head)();            // the column header
};

// The annual lines of the structure table.
void annualLines(const CompareLines& l, const Sums& s, const io::Text<12>& id, const io::Text<24>& name);
// The thirteen average lines of the structure table: each month's and the
// annual sums by the years of data; none when the period has no year.
// Returns the averages of row 13.
std::array<float, 4> averageLines(const CompareLines& l, const Sums& s, const io::Text<12>& id, const io::Text<24>& name);
// The reach blocks of reaches 1..nreach: lead(k) begins the lines of reach
// k, ids(k) is its ID.  A unit y (not 0) takes each reach's average as a
// comma-separated line.
void reachBlocks(const CompareLines& l, const Sums& s, std::int32_t nreach,
                 const std::function<std::string(std::int32_t)>& lead, const Arr1<io::Text<12>>& ids,
                 std::int32_t y);
// The basin block: its annual lines and its thirteen averages over the
// years of the period; y as above.
void basinBlock(const CompareLines& l, const Sums& s, std::int32_t y);

// A comma-separated summary line: an ID, four values and a name.
void summaryLine(std::int32_t unit, const io::Text<12>& id, const std::array<float, 4>& v, std::string_view name);

// The reach of a structure whose reach ID is id: the last of 1..nreach
// with that ID, else nreach + 1.
std::int32_t reachOf(const io::Text<12>& id, const Arr1<io::Text<12>>& ids, std::int32_t nreach);

// Whether the station ID argument of the report run is the selector word
// ("Report", "BasinTotal", "Annual").
bool isSelector(const io::Text<12>& cplot, std::string_view word);

// Opens a writer's own file under the base name with extension ext on
// unit (created or replaced); one that cannot be opened stops the run in
// the writer.
void openOwn(std::int32_t unit, std::string_view ext, std::string_view routine);

}  // namespace tav
