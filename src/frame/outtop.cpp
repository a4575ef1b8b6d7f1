/*
 * Writes the comment header of a report, with the title, run date and time step, and for some
 * layouts the period of the run. outtop picks the layout from itype and the title from the table,
 * then hands both to reportHeader or seriesHeader. The two share titleLines and take the clock
 * from stamp. The layouts with a period record also leave their unit label in names.cunitx, which
 * a later call with itype below -2 prints again, so the order of calls matters there.
 */
#include "frame/outtop.h"

#include <array>
#include <string_view>

#include "common/charx.h"
#include "common/daycom.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/sy1.h"
#include "common/sy1c.h"
#include "frame/calendar.h"
#include "io/format.h"
#include "io/series.h"

namespace tav {

namespace {

// Program text, not run state.
const std::array<ReportTitle, numReportTitles> titles = {{
    {"*.xbi", " Base flow information at stream gauge locations"},
    {"*.xna", " Detailed node accounting (Summary)"},
    {"*.xwb", " Water Budget"},
    {"*.xwr", " Water rights list sorted by basin rank"},
    {"*.xsu", " Water Supply Summary"},
    {"*.xrg", " Reservoir Graph"},
    {"*.xdg", " Diversion Graph"},
    {"*.xrc", " Reservoir Comparison"},
    {"*.xdc", " Diversion Comparison"},
    {"*.xcu", " Consumptive Use Summary for the CU model or other"},
    {"*.xrx", " River data Summary"},
    {"*.xsc", " Stream Comparison"},
    {"*.xst", " Standard diversion (*.xdd) and reservoir (*.xre)"},
    {"*.xsh", " Shortage Summary"},
    {"*.xbm", " Base Flow Results - Monthly"},
    {"*.xdd", " Diversion Summary"},
    {"*.xre", " Reservoir Summary"},
    {"*.xbn", " Binary File Listing (*.xdd)"},
    {"*.xnm", " Detailed node accounting"},
    {"*.xop", " Operational Right Diversion Summary"},
    {"*.xev", " Reservoir Evaporation"},
    {"*.xdl", " Diversion Structure List"},
    {"*.xcb", " Base Flow Check"},
    {"*.xcd", " Diversion Demand Check (SW diversions only)"},
    {"*.xci", " Instream Flow Check"},
    {"*.xsp", " Special Parameter (Matrix)"},
    {"*.xir", " Instream Reach Data"},
    {"*.xwd", " CU Summary by Water District"},
    {"*.xbg", " Base Flow at Stream Gages"},
    {"*.xdy", " Daily Diversion Summary"},
    {"*.xry", " Daily Reservior Summary"},
    {"*.xrp", " Replacement Reservoir Detail"},
    {"*.xwe", " Well Structure Summary"},
    {"*.xgw", " Ground Water Budget"},
    {"*.xwy", " Daily Well Structure Summary"},
    {"*.xrg", " Rio Grande Compact"},
    {"*.xbi", " Baseflow data at gauges via BaseflowX option"},
    {"*.xbm", " Baseflows Gaged and Ungaged via BaseflowX option"},
    {"*.xsj", " San Juan RIP"},
    {"*.xss", " Structure Summary"},
    {"*.xby", " Baseflow Results - Daily"},
    {"*.xby", " Baseflow results - Daily via BaseflowX option"},
    {"*.xbx", " Baseflow Information - Daily"},
    {"*.xbx", " Baseflow Information via Baseflowx - Daily"},
    {"*.xs2", " Special Parameter (Column)"},
    {"*.xds", " Daily Special Parameter (Matrix)"},
    {"*.xd2", " Daily Special Parameter (Column)"},
    {"*.xtp", " Temporary Data File"},
    {"*.xbr", " Binary File Listing (*.xre)"},
    {"*.xpl", " Plan"},
    {"*.xca", " Call Data File"},
    {"*.xwd", " Supply Summary by Water District"},
    {"*.xwd", " Shortage Summary by Water District"},
    {"*.Ysc", " Stream Comparison Report"},
    {"*.Ydc", " Diversion Comparison Report"},
    {"*.Ywb", " Water Budget Report"},
    {"*.Yrc", " Reservoir Comparison Report"},
    {"*.Ywc", " Well Comparison Report"},
    {"*.Ycu", " Consumptive Use Report"},
    {"*.xrh", " Reach Report Data"},
    {"*.xbe", " Base Flow at Stream Estimates"},
}};

// reportTitle returns a reference, so the blank entry has to outlive the call; here it lasts for
// the whole program.
const ReportTitle blankTitle{};

// The clock fields the header shows.
struct Stamp {
    std::int32_t month, day, year, hour, minute, second;
};

Stamp stamp() {
    Arr1<std::int32_t> idat{3}, itim{4};
    dattim(idat, itim, ind.isgi);
    return {idat(3), idat(2), idat(1), itim(1), itim(2), itim(3)};
}

// The time step of the run; blank for a step that is neither.
std::string_view stepText() {
    // Each text is padded to 8 characters to fill the a8 field of the header line.
    if (daycom.iday == 0) return "Monthly ";
    if (daycom.iday == 1) return "Daily   ";
    return "        ";
}

// A format, not a text: "# " and then 80 underscores.
constexpr std::string_view rule = "('# ',80('_'))";

// Shared by both header forms: the extension and title of the report, then the two title lines of
// the run, with a bare "#" after each pair.
void titleLines(std::int32_t nf, const ReportTitle& t) {
    io::writef(nf, "('# ',a10,1x,a50)", {t.ext, t.title});
    io::writef(nf, "('#')", {});
    io::writef(nf, "('# ',a80)", {sy1c.ctitle(1)});
    io::writef(nf, "('# ',a80)", {sy1c.ctitle(2)});
    io::writef(nf, "('#')", {});
}

// Layouts 1 and 2.
void reportHeader(std::int32_t nf, const ReportTitle& t) {
    // The clock is read once, before the first line, so the date and the time printed belong to
    // the same moment.
    const Stamp s = stamp();
    io::writef(nf, "('#')", {});
    io::writef(nf, rule, {});
    titleLines(nf, t);
    io::writef(nf, "('# Tavilent Version: ',f8.3,' Date = ',a10,')')", {ind.ver, charx.vdate});
    io::writef(nf, "('# Run date:         ',i3,'/',i2,'/',i2,1x,i2,':',i2,':',i2)",
               {s.month, s.day, s.year, s.hour, s.minute, s.second});
    io::writef(nf, "('# Time Step:         ',a8)", {stepText()});
    io::writef(nf, "('# ')", {});
    io::writef(nf, rule, {});
}

// Layout 2: the period of the run in the calendar of the year set last.
void periodBlock(std::int32_t nf) {
    io::writef(nf, "('#')", {});
    io::writeLine(nf, io::tsHeaderCaption);
    io::writef(nf, "('# ___ ____      ____ ____ ____ ____')", {});
    // The months and years come from sy1 as they stand, so the calendar of the run must be set
    // before layout 2 is asked for.
    io::writef(nf, io::tsHeader,
               {sy1.imomo(1), sy1.iyrmo(1), sy1.imomo(12), ind.iyend, names.cunitv, names.cyr1});
    // Keeps the label just printed for a later header with itype below -2. Layout 1 prints no
    // label and leaves cunitx as it was.
    names.cunitx = names.cunitv;
}

// Layouts 0 and below: the header of a time-series file.
void seriesHeader(std::int32_t nf, const ReportTitle& t, bool daily, const io::Text<5>& label) {
    const Stamp s = stamp();
    io::writef(nf, "('# ')", {});
    io::writef(nf, rule, {});
    // The monthly form has one more "#" line than the daily one, so the two headers differ in
    // length.
    if (!daily) io::writef(nf, "('#')", {});
    titleLines(nf, t);
    io::writef(nf, "('# Tavilent Version:  ',f8.3,' (',a10,')')", {ind.ver, charx.vdate});
    io::writef(nf, "('# Run date and time: ',i5,'/',i2,'/',i2,1x,i2,':',i2,':',i2)",
               {s.month, s.day, s.year, s.hour, s.minute, s.second});
    io::writef(nf, "('# Time Step:         ',a8)", {stepText()});
    io::writef(nf, "('# ')", {});
    io::writef(nf, rule, {});

    if (daily) {
        // The day numbers 1 to 31 are the items of the repeated group in the next format, which
        // prints them as "( 1)" to "(31)" after padding.
        std::array<std::int32_t, 31> days{};
        for (int d = 1; d <= 31; ++d) days[std::size_t(d - 1)] = d;
        // Each day head is 8 columns wide, 4 blanks and "(dd)", and the total is 10, to match the
        // underscores of the next line. A change of width has to be made in both.
        io::writef(nf, "('# Yr  Mo Station ID  ',31('    (',i2,')'),'     TOTAL')", {io::seq(days.data(), 31)});
        io::writef(nf, "('#___ ___ ____________',31(' _______'),' _________')", {});
    } else {
        // Here the 12 months and the total are 8 columns each, which is why the underline repeats
        // 13 times.
        io::writef(nf, "('# Yr Station ID  ',12(4x,a4),'   TOTAL')", {charx.xmonam.seq(1, 12)});
        io::writef(nf, "('#___ ____________',13(' _______'))", {});
    }

    // The study years of the run, in the months of the year type; any
    // other year type is taken as calendar years.
    std::int32_t m1 = 1, y1 = ind.iystr, m2 = 12;
    // The two leading blanks are part of the year type, and the comparison needs them. With iystr
    // 1990 and iyend 1995 a "  WYR" run is shown as 10/1989 to 9/1995, and an "  IYR" run as
    // 11/1989 to 10/1995. Any other type gives 1/1990 to 12/1995.
    if (names.cyr1 == "  WYR") {
        m1 = 10;
        y1 = ind.iystr - 1;
        m2 = 9;
    } else if (names.cyr1 == "  IYR") {
        m1 = 11;
        y1 = ind.iystr - 1;
        m2 = 10;
    }
    io::writef(nf, io::tsHeaderWritten, {m1, y1, m2, ind.iyend, label, names.cyr1});
    // For itype below -2 label is names.cunitx itself, so the stored label does not change.
    names.cunitx = label;
}

}  // namespace

const ReportTitle& reportTitle(std::int32_t k) {
    // Title numbers start at 1 and are positions in the table, so a new entry in the middle would
    // shift the numbers after it. An extension does not identify an entry: "*.xbi" stands at 1 and
    // at 37.
    if (k < 1 || k > numReportTitles) return blankTitle;
    return titles[std::size_t(k - 1)];
}

void outtop(std::int32_t nf, std::int32_t itype, std::int32_t ntitle) {
    // A number outside the table does not stop the header; it is written with a blank extension
    // and title.
    const ReportTitle& t = reportTitle(ntitle);
    switch (itype) {
        case 1: reportHeader(nf, t); return;
        case 2:
            reportHeader(nf, t);
            periodBlock(nf);
            return;
        case 0: seriesHeader(nf, t, false, names.cunitm); return;
        case -1: seriesHeader(nf, t, true, names.cunitd); return;
        case -2: seriesHeader(nf, t, true, names.cunitf); return;
        default:
            // Just values below -2 get here with a header; 3 and above write nothing.
            if (itype < 0) seriesHeader(nf, t, true, names.cunitx);
            return;
    }
}

}  // namespace tav
