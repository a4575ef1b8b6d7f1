// What every part of the monthly data input shares: the two record layouts
// of the monthly series, the reads of one record, and the messages and the
// stop of its problems.
//
// Every stop of the monthly input writes its lines to the log, then
// "  Stopped in Mdainp, see log file (*.log)" to the screen, " Stopped in
// Mdainp" to the log and "Stop 1" to the screen; the run ends with code 1.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "common/array.h"
#include "common/sy4.h"
#include "frame/messages.h"
#include "io/text.h"

namespace tav {

// One station and year: year (1-4), ID (6-17), the twelve months in the
// order of the year type (18-113), the annual total the producing program
// writes (not read) and an extra value (124-131, two decimals without a
// point) that only the instream and compact series carry.  A read takes as
// many of the fields as it has items.
inline constexpr std::string_view monthlySeriesRecord = "(i4,1x,a12,12f8.0,10x,f8.2)";
// The base-flow mode's yearly record of a node (*.xbm, *.xbg, *.xbe): the
// same year, ID and months, then the annual total (114-121) and no more.
// A simulation reads *.xbm as a monthly series.
inline constexpr std::string_view baseflowYearRecord = "(i4,1x,a12,12f8.0,f8.0)";
static_assert(baseflowYearRecord.substr(0, 17) == monthlySeriesRecord.substr(0, 17));
// One station of a table of monthly averages: the year field of the
// monthly form is not read.
inline constexpr std::string_view annualAverageRecord = "(5x,a12,12f8.0)";

// The base-flow modes (run options 1 and 9) read historic series in the
// place of the demands.
bool baseflowMode();

// The stop of the monthly input, after its message.
[[noreturn]] void stopMdainp();

// The lines of a message block (blank line and 72 underscores first, or a
// blank line alone), then the stop.
[[noreturn]] void mdaStop(std::initializer_list<std::string_view> lines);
[[noreturn]] void mdaStopAfterBlank(std::initializer_list<std::string_view> lines);

// A line of 72 underscores, then the lines, to the log.
void logRule(std::initializer_list<std::string_view> lines);

// The stop at the end of a file that should have held more, and at a
// record that cannot be read; name is the file's name or its extension
// mask.
[[noreturn]] void mdaEnd(std::int32_t unit, const io::Text<256>& name);
[[noreturn]] void mdaBadRecord(std::int32_t unit, const io::Text<256>& name);

// The stop at a record of another year than the one being read (or of a
// station the data set does not have).
[[noreturn]] void recordYear(std::string_view fileLabel, std::string_view stationLabel, std::int32_t yearRead,
                             std::int32_t yearExpected);

// The next record of a monthly series (year, ID left-justified, months),
// or of a table of averages (ID, months).  False at the end of the data:
// the end of the file, a record beginning with the end mark, or a unit
// that is not open.  A record that cannot be read stops the run.
bool readMonthly(std::int32_t unit, const io::Text<256>& name, std::int32_t& year, io::Text<12>& id,
                 Arr1<float>& xrow);
bool readAnnual(std::int32_t unit, const io::Text<256>& name, io::Text<12>& id, Arr1<float>& xrow);
// The same with the extra value of columns 124-131.
bool readMonthly(std::int32_t unit, const io::Text<256>& name, std::int32_t& year, io::Text<12>& id,
                 Arr1<float>& xrow, float& extra);

// Values of a file in volumes per month as cfs: each divided by the
// file's factor and the days of its month.
void toCfs(Arr1<float>& xrow, float factor);

// The name of a file that the monthly input opens itself: the name
// registered in slot `slot`, or, from an old sequential response file nf,
// its next record (a failing read names `failName`).
void mdaName(std::int32_t nf, std::int32_t slot, std::string_view failName, io::Text<256>& filena);

// A file the monthly input opens itself: a line of underscores and its
// heading to the log, then its name into charx.filena (mdaName); true when
// the data set names one.
bool ownFile(std::int32_t nf, std::int32_t slot, std::string_view failName, std::string_view heading);

// The log warning of a check-file list of the monthly input: the list is
// about the file `label` names.
void listWarning(std::string_view label);

// One row of a check-file list of the monthly input: before its first row
// of the call its heading goes to the check file, and when the call reads
// the first year of the run the log warning names `label` (none when
// empty).  list.rows counts the rows of the call.
template <class Heading>
void listRow(MdaList& list, bool firstYear, std::string_view label, Heading heading, std::string_view row) {
    if (list.rows++ == 0) heading();
    if (firstYear && !label.empty() && !list.warned) {
        list.warned = true;
        listWarning(label);
    }
    chkLine(row);
}

// The twelve values of a row read, times a factor.
void storeRow(Arr2<float>& table, std::int32_t column, const Arr1<float>& xrow, float factor);

}  // namespace tav
