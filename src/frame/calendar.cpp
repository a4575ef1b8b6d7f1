#include "frame/calendar.h"

#include <array>
#include <stdexcept>
#include <string>

#include "common/sy1.h"
#include "frame/messages.h"
#include "io/clock.h"
#include "io/console.h"

namespace tav {

namespace {

constexpr std::array<std::int32_t, 12> daysOf = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<const char*, 12> monthNames = {"JAN ", "FEB ", "MAR ", "APR ", "MAY ", "JUN ",
                                                    "JUL ", "AUG ", "SEP ", "OCT ", "NOV ", "DEC "};

// Calendar month that begins the study year, 0 for an unknown year type.
std::int32_t firstMonth(const io::Text<5>& cyr1) {
    if (cyr1.view() == "  CYR") return 1;
    if (cyr1.view() == "  WYR") return 10;
    if (cyr1.view() == "  IYR") return 11;
    return 0;
}

}  // namespace

void year2(std::int32_t nlog, Arr1<std::int32_t>& mthday, Arr1<io::Text<4>>& cmon,
           Arr1<io::Text<4>>& xmonam, const io::Text<5>& cyr1, std::int32_t& imstr) {
    (void)nlog;
    for (int m = 1; m <= 12; ++m) cmon(m) = monthNames[std::size_t(m - 1)];
    xmonam(13) = "TOT ";
    xmonam(14) = "AVE ";

    imstr = firstMonth(cyr1);
    if (imstr == 0) {
        const std::string lines[] = {
            "",
            "  Datinp; Problem. Year type must be CYR, WYR or IYR",
            "     Not " + std::string(cyr1.view()),
            "          Also if reading old control format it must",
            "          be right justified (e.g. xxCYR)",
        };
        for (const std::string& l : lines) bothLine(l);
        stopin("Datinp");
    }
    for (int k = 1; k <= 12; ++k) {
        const int m = (imstr + k - 2) % 12 + 1;
        xmonam(k) = cmon(m);
        mthday(k) = daysOf[std::size_t(m - 1)];
    }
}

void year(std::int32_t iyr, Arr1<std::int32_t>& iyrmo, Arr1<std::int32_t>& imomo,
          const io::Text<5>& cyr1) {
    for (int k = 1; k <= 13; ++k) {
        iyrmo(k) = iyr;
        imomo(k) = k;
    }
    // Months before January belong to the previous calendar year.
    const std::int32_t first = firstMonth(cyr1);
    if (first == 10 || first == 11) {
        const int before = 13 - first;  // 3 for WYR, 2 for IYR
        for (int k = 1; k <= 12; ++k) {
            imomo(k) = (first + k - 2) % 12 + 1;
            if (k <= before) iyrmo(k) = iyr - 1;
        }
    }
}

std::int32_t calendarMonth(std::int32_t m) {
    const std::int32_t cm = sy1.imomo(m);
    if (cm < 1 || cm > 12) throw std::logic_error("calendarMonth: the calendar (imomo) is not set");
    return cm;
}

void dattim(Arr1<std::int32_t>& idat, Arr1<std::int32_t>& itim, std::int32_t isgi) {
    (void)isgi;
    const io::DateTime t = io::now();
    idat(1) = t.year % 100;
    idat(2) = t.day;
    idat(3) = t.month;
    itim(1) = t.hour;
    itim(2) = t.minute;
    itim(3) = t.second;
    itim(4) = t.hundredths;
}

void findmo(std::int32_t unused, const io::Text<5>& cyr1, const io::Text<3>& cmon,
            std::int32_t& imon, std::int32_t& imcal) {
    (void)unused;
    static constexpr std::array<const char*, 12> abbrev = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int cal = 0;
    for (int m = 1; m <= 12; ++m)
        if (cmon.view() == abbrev[std::size_t(m - 1)]) cal = m;
    if (cal == 0) return;
    imcal = cal;
    const std::int32_t first = firstMonth(cyr1);
    if (first != 0) imon = (cal - first + 12) % 12 + 1;
}

}  // namespace tav
