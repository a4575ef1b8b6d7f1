/*
 * Sets the historic end-of-month contents beside the simulated ones for each reservoir switched
 * on. The historic file is first copied to a scratch file that can be read by record number, while
 * ihisrec notes which record belongs to which reservoir. The main loop then reads a year of
 * history and twelve simulated totals at a time, prints each month's comparison and adds it to the
 * sums in s, from which the averages by year, by month and overall are printed. The place in the
 * simulated file, pos, is carried from one reservoir to the next, so the reservoirs must be taken
 * in file order.
 */
#include "reports/outresc.h"

#include <array>
#include <string>
#include <vector>

#include "common/charx.h"
#include "common/cid.h"
#include "common/ind.h"
#include "common/rs1.h"
#include "common/sy1.h"
#include "common/sy1c.h"
#include "common/words.h"
#include "frame/messages.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"
#include "frame/outtop.h"
#include "reports/average.h"
#include "reports/compare.h"
#include "reports/summary.h"

namespace tav {

namespace {

constexpr std::int32_t xrc = 9, yrc = 114, eom = 55, eomCopy = 1;
// The last three values of a record stay as stored.
constexpr std::int32_t converted = nresO - 3;  // values in output units

// log sends the message through bothLine instead of to the screen alone. Callers rely on this not
// returning: they go straight on to use what they failed to find or read.
[[noreturn]] void stopOutresc(std::string_view problem, bool log) {
    if (log) bothLine(problem);
    else io::screen(problem);
    stopin("Outresc");
}

// The lines of a reservoir: fixed columns with its name, or comma-separated.
struct Layouts {
    std::string_view line, average;
};
// In the average form the text "  Ave" fills the five places of the year, so both forms keep the
// same columns.
constexpr Layouts fixedLayouts{"(a12,2i5,2x,a3,4f8.0,1x,a24,1x,i5)", "(a12,i5,'  Ave',2x,a3,4f8.0,1x,a24,1x,i5)"};
constexpr Layouts commaLayouts{"(a12,',',2(i5,','),2x,a3,',',4(f8.0,','),i5,',')",
                               "(a12,',',1(i5,','),'  Ave,',2x,a3,',',4(f8.0,','),1x,a24,',',1x,i5,',')"};

void columnHead(bool fixed) {
    if (fixed)
        io::writef(xrc,
                   "(/'Structure                    Gauged    Est.   Delta   Delta'/'ID            Acc Year   Mo     "
                   "EOM     EOM     EOM   EOM %',' Name',25X,'#'/'___________  ____ ____ ____ _______ _______ _______ "
                   "_______ ',25('_'),' ____')",
                   {});
    else
        io::writef(xrc,
                   "(/'Structure  ,      ,     ,     ,  Gauged,    Est.,','   Delta,   Delta'/'ID         ,   Acc, "
                   "Year,   Mo,     EOM,     EOM,','     EOM,   EOM % Name'/'___________  ____ ____ ____ _______ "
                   "_______ _______ _______ ',25('_'),' ____')",
                   {});
}

// A line of reservoir ir by year and month: the fixed one with its name,
// or the comma-separated one without.
void monthLine(bool fixed, std::int32_t ir, std::int32_t acc, std::int32_t year, const io::Text<4>& month,
               const std::array<float, 4>& v, std::int32_t flag) {
    // The two lines need separate argument lists because the comma-separated format has no field
    // for the name.
    if (fixed)
        io::writef(xrc, fixedLayouts.line,
                   {cid.cresid(ir), acc, year, month, v[0], v[1], v[2], v[3], name24(sy1.resnam, ir), flag});
    else
        io::writef(xrc, commaLayouts.line, {cid.cresid(ir), acc, year, month, v[0], v[1], v[2], v[3], flag});
}

// An average over the years of a month (or of every month).
void averageLine(const Layouts& lay, std::int32_t ir, std::int32_t acc, const io::Text<4>& month,
                 const std::array<float, 4>& v, std::int32_t count) {
    // Both average formats do hold the name, so one argument list serves them.
    io::writef(xrc, lay.average,
               {cid.cresid(ir), acc, month, v[0], v[1], v[2], v[3], name24(sy1.resnam, ir), count});
}

}  // namespace

void outresc(const io::Text<12>& cplot) {
    io::screen(" Subroutine Outresc");
    io::screen(" ");
    // "Report" is not blank, so it also selects the comma-separated lines.
    const bool fixed = cplot.blank(), report = isSelector(cplot, "Report");
    const Layouts& lay = fixed ? fixedLayouts : commaLayouts;
    if (report) {
        openOwn(yrc, "Yrc", "Outresc");
        outtop(yrc, 1, 57);
        io::writef(yrc,
                   "(/'Structure  ,  Gauged,    Est.,   Delta,     Delta,'/'ID         ,     EOM,     EOM,     EOM,  "
                   "   EOM %,   Name')",
                   {});
    }
    // Used on both ways out; the test lets it run when *.Yrc was not asked for.
    auto closeOwn = [] {
        if (io::isOpen(yrc)) io::close(yrc);
    };
    if (ind.numres == 0 && ind.nrsact == 0) {
        io::writeLine(xrc, " NO ACTIVE RESERVOIR FOR THE CURRENT JOB");
        closeOwn();
        return;
    }

    // Indexed by reservoir number from 1; a 0 that remains means the historic file has no record
    // for that reservoir.
    std::vector<std::int32_t> ihisrec(std::size_t(ind.numres) + 1, 0);
    const std::int32_t perYear =
        histcopy({eom, eomCopy, "*.eom", "Outresc"}, [&](std::int32_t n, const io::Text<12>& id, std::int32_t) {
            // The search covers reservoirs switched off too, so their historic records are
            // accepted. An ID that matches no reservoir stops the run.
            for (std::int32_t nr = 1; nr <= ind.numres; ++nr)
                if (cid.cresid(nr) == id) {
                    ihisrec[std::size_t(nr)] = n;
                    return;
                }
            stopOutresc(" Outresc; problem finding reservoir " + id.str(), false);
        });

    const std::int32_t nyears = std::max(ind.iyend - ind.iystr + 1, 0);
    Sums s(nyears, 1);
    s.clearAll();
    const ResultFile& f = resultFile(44);
    const std::int32_t block = ind.nrsact + ind.numown;
    std::int32_t pos = 0, page = 0;
    for (std::int32_t ir = 1; ir <= ind.numres; ++ir) {
        if (rs1.iressw(ir) == 0) continue;
        s.clearStructure();
        progress("   Printing Reservoir Comparison", ir, ind.numres);
        ++page;
        if (fixed) {
            io::writeLine(xrc, "\f");
            io::writef(xrc,
                       "('    Reservoir Summary'/3x,a80/3x,a80,53x,'PAGE NO. ',i3//'    RESERVOIR ID  : ',a12/'    "
                       "RESERVOIR NAME: ',a24/'    RESERVOIR ACCT: ',i8,' (Account 0 is the ','total)'/)",
                       {sy1c.ctitle(1), sy1c.ctitle(2), page, cid.cresid(ir), name24(sy1.resnam, ir), 0});
        }
        // pos now stands on this reservoir's total record; the same place serves every month and
        // year, since record() takes the year and month separately.
        ++pos;
        columnHead(fixed);
        // A reservoir the historic file does not list would be compared with
        // another's record.
        const std::int32_t place = ihisrec[std::size_t(ir)];
        if (place == 0) {
            logBlock({" Outresc; Problem reservoir " + cid.cresid(ir).str() +
                      " has no record in the historic contents (*.eom)"});
            stopin("Outresc");
        }
        std::int32_t acc = 0, rnr = 0;
        for (std::int32_t iyr = ind.iystr, iy = 1; iyr <= ind.iyend; ++iyr, ++iy) {
            studyYear(iyr);
            std::array<float, 12> hist{};
            // The scratch file holds perYear records for each year, one after the other. With 10 a
            // year, place 4 in the third year is record 2 * 10 + 4 = 24.
            if (!histyear(eomCopy, (iyr - ind.iystr) * perYear + place, hist))
                stopOutresc(" Outresc; problem reading temp reservoir file", false);
            for (std::int32_t m = 1; m <= 12; ++m) {
                Values v{};
                // The values are read from index 1 on, to suit the r... index names; element 0 is
                // not used.
                if (getvals(f, record(f, iyr, m, block, pos), std::span(v).subspan(1)) != io::Status::ok)
                    stopOutresc("   Outresc; Request exceeds binary file 44 size", true);
                // The factor depends on the month, so each month is scaled on its own, before the
                // comparison and the sums.
                for (std::int32_t i = 1; i <= converted; ++i) v[std::size_t(i)] *= ind.fmo(m);
                acc = std::int32_t(v[rAccount]);
                rnr = std::int32_t(v[rAccounts]);
                const Compared c = compare(hist[std::size_t(m - 1)], v[rEom], -1.0f);
                monthLine(fixed, ir, acc, sy1.iyrmo(m), charx.xmonam(m), {c.h, c.e, c.d, c.p}, c.flag);
                s.add(m, iy, c, false, 1);
            }
        }
        // Steps over the account records that follow the total. With rnr 4 and acc 0, pos goes
        // from 1 to 4, and the next reservoir's ++pos lands on 5.
        if (rnr - acc > 1) pos += rnr - acc - 1;

        // Each year's months on average.
        io::writeLine(xrc, " ");
        io::writeLine(xrc, " Average Monthly by Year");
        for (std::int32_t iy = 1; iy <= nyears; ++iy) {
            // The sums share one table: a year's are at (value, year + 5), a month's at (month,
            // value), with values 1 to 3 the historic, simulated and difference.
            const float h = s.t(1, iy + 5);
            // A missing year is printed undivided, so that its marker is not changed.
            const float div = isMissing(h) ? 1.0f : 12.0f;
            // The factor 12 cancels the division by div in the line below. With a historic sum of
            // 12000 and a difference of 600 this gives 60, printed as 60 / 12 = 5 percent.
            const float pct = h > 0.001f ? 100.0f * 12.0f * s.t(3, iy + 5) / h : -1.0f;
            monthLine(fixed, ir, acc, ind.iystr + iy - 1, charx.xmonam(14),
                    {h / div, s.t(2, iy + 5) / div, s.t(3, iy + 5) / div, pct / div}, isMissing(h) ? 0 : 1);
        }
        s.closeYears(false);

        // Each month over the years, and every month.
        io::writeLine(xrc, " ");
        io::writeLine(xrc, " Average Monthly by Month and Year");
        // With no years there is nothing to average, and the *.Yrc line is skipped as well.
        if (nyears < 1) continue;
        std::array<float, 4> ave{};
        // Rows 1 to 12 are the calendar of months in report order; row 13 is the average over
        // every month.
        for (std::int32_t row = 1; row <= 13; ++row) {
            if (row == 13) io::writeLine(xrc, " ");
            const std::int32_t n = s.years[std::size_t(row)];
            // Row 13 sums twelve months for each of its n years, so 5 years divide by 60.
            float div = float(row == 13 ? 12 * n : n);
            for (std::int32_t i = 1; i <= 3; ++i) ave[std::size_t(i - 1)] = missing;
            // Without any year the averages keep the missing marker, and a divisor of 1 avoids
            // dividing by zero below.
            if (n == 0) div = 1.0f;
            else
                for (std::int32_t i = 1; i <= 3; ++i) ave[std::size_t(i - 1)] = s.t(row, i) / div;
            const float h = s.t(row, 1);
            // div cancels here too: the result is the summed difference as a percentage of the
            // summed history, not a mean of monthly percentages. A history of 2000 and a
            // difference of 100 give 5 percent.
            ave[3] = (h > 0.001f ? 100.0f * div * s.t(row, 3) / h : -1.0f) / div;
            averageLine(lay, ir, acc, charx.xmonam(row == 13 ? 14 : row), ave, n);
        }
        // Row 13 ran last, so ave now holds the averages over every month.
        if (report)
            io::writef(yrc, "(a12,',',4(f8.0,1x,','),a24)",
                       {cid.cresid(ir), ave[0], ave[1], ave[2], ave[3], name24(sy1.resnam, ir)});
    }
    closeOwn();
}

}  // namespace tav
