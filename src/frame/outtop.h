// The common header of the text reports.
//
// Every line of it begins with "#", so that a reader that skips comment
// records starts at the first data record; the time-series layouts end
// with the period record of the run, the one record that is not a comment.
#pragma once

#include <cstdint>

#include "io/text.h"

namespace tav {

// The report-title table: entry k gives the extension and the title of
// report title number k.
inline constexpr std::int32_t numReportTitles = 61;

struct ReportTitle {
    io::Text<10> ext;    // "*.xwr", padded with blanks
    io::Text<51> title;  // starts with a blank; the header prints the first 50
};

// Entry k (1..numReportTitles); an all-blank entry for any other k.
const ReportTitle& reportTitle(std::int32_t k);

// Writes the header of title number ntitle on unit nf in layout itype:
//    1  the header alone;
//    2  the header, then the period block of the run (caption, underline,
//       period record in the calendar that was set last, volume label);
//    0  the time-series header: the header, the column heads by month and
//       the period record with the monthly label;
//   -1  the same with the daily column heads and the daily label;
//   -2  as -1, with the label of fixed flow units;
//   other negative values: as -1, with the label the last header printed
//       (names.cunitx);
//   other positive values: nothing.
// The run date and time are read from the clock at each call.
void outtop(std::int32_t nf, std::int32_t itype, std::int32_t ntitle);

}  // namespace tav
