/*
 * Sets the historic pumping of the well structures beside the simulated pumping. The historic
 * series is first copied to the scratch unit, and the place of each matched station within a year
 * is kept by structure. The structure loop then reads both series month by month, compares them
 * and adds each result to the shared sums, printing as the selector asks. The reach and basin
 * blocks come from those sums, so they have to follow the loop, just as the loop has to follow the
 * copy.
 */
#include "reports/outwelc.h"

#include <array>
#include <string>
#include <vector>

#include "common/charx.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/rchcom.h"
#include "common/sy1.h"
#include "common/wel.h"
#include "common/words.h"
#include "frame/messages.h"
#include "frame/outtop.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/compare.h"
#include "reports/outwr2.h"
#include "reports/summary.h"

namespace tav {

namespace {

// Unit numbers: 9 and 116 are the reports, 3 the historic series and 1 its scratch copy. The first
// and the last two are opened by the caller, 116 here.
constexpr std::int32_t xwc = 9, ywc = 116, weh = 3, wehCopy = 1;

[[noreturn]] void stopOutwelc(std::string_view problem) {
    bothLine(problem);
    stopin("Outwelc");
}

void columnHead() {
    io::writef(xwc,
               "(/'Structure                    Gauged    Est.   Delta   Delta'/'ID            Acc Year   Mo Pumping "
               "Pumping Pumping   Pump%',' Name',24X,'#'/'___________  ____ ____ ____ _______ _______ _______ _______ "
               "',25('_'),' ____')",
               {});
}

// Kept apart from wellLines because the month rows below use the same layout, which keeps months
// and years in line.
constexpr std::string_view lineLayout = "(a12,5x,i5,2x,a3,4f8.0,1x,a24,1x,i5)";
const CompareLines wellLines{xwc,
                             lineLayout,
                             "(a12,5x,'  Ave',2x,a3,4f8.0,1x,a24,1x,i5)",
                             "(i5,2x,a3,4f8.0,1x,24x,1x,i5)",
                             "('  Ave',2x,a3,4f8.0,1x,24x,1x,i5)",
                             "('___________  ____ ____ ____',' _______ _______ _______ _______ ',24('_'),'  ____')",
                             " ",
                             false,
                             columnHead};

}  // namespace

void outwelc(const io::Text<12>& cplot, std::int32_t nreach) {
    io::screen(" Subroutine Outwelc");
    io::screen(" ");
    io::writel(ind.nlog, {" Outwelc; cplot = ", cplot, " # of reaches = ", nreach});
    // "Report" and a blank selector both leave monthly true. "Annual" drops the month rows but
    // keeps the yearly and average ones, and "BasinTotal" leaves just the reach and basin blocks.
    const bool report = isSelector(cplot, "Report"), basinOnly = isSelector(cplot, "BasinTotal");
    const bool monthly = !basinOnly && !isSelector(cplot, "Annual");
    if (report) {
        openOwn(ywc, "Ywc", "Outwelc");
        outtop(ywc, 1, 58);
        io::writef(ywc,
                   "(/'River       ,    Gauged,      Est.,     Delta,     Delta,'/'Reach       ,   Pumping,   Pumping,"
                   "   Pumping,  Pumping %,','                   Name')",
                   {});
    }
    // Shared by the early return and the normal end. The test is needed because the unit is opened
    // for "Report" alone.
    auto closeOwn = [] {
        if (io::isOpen(ywc)) io::close(ywc);
    };
    if (wel.numdivw == 0) {
        logLine(" No Active Wells");
        closeOwn();
        return;
    }

    // Pumping below 0, and a missing month, is none.
    std::vector<std::int32_t> idum2(std::size_t(wel.numdivw) + 1, 0);
    // The callback notes where a station stands among a year's records; the returned count is the
    // stride from one year to the next in the scratch file.
    const std::int32_t perYear =
        histcopy({weh, wehCopy, "*.weh", "Outwelc", 0.0f}, [&](std::int32_t n, const io::Text<12>& id, std::int32_t iyr) {
            // The first structure with the ID takes the place, so a second one with the same ID
            // keeps 0. One place serves all years, which relies on a station standing at the same
            // position in each year.
            for (std::int32_t iw = 1; iw <= wel.numdivw; ++iw)
                if (wel.cdividw(iw) == id) {
                    idum2[std::size_t(iw)] = n;
                    io::writel(ind.nlog, {" OutwelC; ", iw, " ", id, n});
                    return;
                }
            io::writef(ind.nlog,
                       "(/'  Outwelc: Warning'/'    Station ',a12,' of Historic Well Pumping file (.weh)'/'    not "
                       "found in well station file (*.wes) in year ',i5/'    OK, moving on')",
                       {id, iyr});
        });

    const std::int32_t nyears = std::max(ind.iyend - ind.iystr + 1, 0);
    // One slot more than there are reaches: the last collects structures that match no reach.
    Sums s(nyears, nreach + 1);
    s.clearAll();
    const ResultFile& f = resultFile(42);
    const std::string lead = "   Printing Well Comparison " + std::string(names.cunitm.view());
    for (std::int32_t i = 1; i <= wel.numdivw; ++i) {
        std::int32_t reach = nreach + 1;
        // There is no early exit, so the last matching reach wins. With 4 reaches, an unmatched
        // structure stays in slot 5.
        for (std::int32_t k = 1; k <= nreach; ++k)
            if (rchcom.rchwel(k) == rchcom.crchwel(i)) {
                reach = k;
                io::writel(ind.nlog, {" OutwelC; ", wel.cdividw(i), i, k, " ", rchcom.rchwel(k)});
            }
        s.clearStructure();
        progress(lead, i, wel.numdivw);
        // A trial read whose values are dropped; it stops the run if the result file is too short,
        // even for a structure without history. The subspan leaves element 0 unused so that values
        // are counted from 1.
        Values v{};
        if (getvals(f, record(f, ind.iystr0, 2, wel.numdivw, i), std::span(v).subspan(1)) != io::Status::ok)
            stopOutwelc("   Outwelc; Request exceeds binary file 42 size");
        const std::int32_t place = idum2[std::size_t(i)];
        io::writel(ind.nlog, {"   OutdivC;  is, idum2(is) ", i, place});
        // Without a historic station there is nothing to compare, so the structure gets no rows
        // and adds nothing to the reach and basin sums.
        if (place == 0) continue;

        const io::Text<12> id = wel.cdividw(i);
        const io::Text<24> name = name24(wel.divnamw, i);
        if (monthly) {
            // The well structure's own rights.
            if (cplot.blank()) outwr2(0, 6, 0, i, xwc);
            columnHead();
        }
        for (std::int32_t iyr = ind.iystr, iy = 1; iyr <= ind.iyend; ++iyr, ++iy) {
            studyYear(iyr);
            std::array<float, 12> hist{};
            // With 50 records a year and place 7, the third year is read from record 2 * 50 + 7 =
            // 107.
            if (!histyear(wehCopy, (iyr - ind.iystr) * perYear + place, hist))
                stopOutwelc("   Outwelc; Request exceeds binary file 1 size");
            io::writel(ind.nlog, {"  Outwelc; Historic ", io::seq(hist.data(), 12)});
            for (std::int32_t m = 1; m <= 12; ++m) {
                v = {};
                if (getvals(f, record(f, iyr, m, wel.numdivw, i), std::span(v).subspan(1)) != io::Status::ok)
                    stopOutwelc("   Outwelc; Request exceeds binary file 42 size");
                io::writel(ind.nlog, {"  OutwelC; Est. ", io::seq(&v[1], nwelO)});
                // The month's factor has to be applied before the comparison, which takes its
                // simulated figure from these values.
                for (std::int32_t k = 1; k <= nwelO; ++k) v[std::size_t(k)] *= ind.fmo(m);
                const Compared c = compare(hist[std::size_t(m - 1)], v[wFromWell]);
                if (monthly)
                    io::writef(xwc, lineLayout, {id, sy1.iyrmo(m), charx.xmonam(m), c.h, c.e, c.d, c.p, name, c.flag});
                // Added whether or not the month row is printed, so the totals do not depend on
                // the selector.
                s.add(m, iy, c, true, reach);
            }
        }
        // Has to come before the basinOnly exit, so that the years are closed for "BasinTotal" as
        // well.
        s.closeYears(true);
        if (basinOnly) continue;
        columnHead();
        annualLines(wellLines, s, id, name);
        columnHead();
        averageLines(wellLines, s, id, name);
    }

    // A unit of 0 stands for no comma-separated copy, here and in the basin block.
    reachBlocks(
        wellLines, s, nreach, [](std::int32_t k) { return io::formatf("('Reach   ',i3)", {k}) + std::string(6, ' '); }, rchcom.rchwel,
        report ? ywc : 0);
    basinBlock(wellLines, s, report ? ywc : 0);
    closeOwn();
}

}  // namespace tav
