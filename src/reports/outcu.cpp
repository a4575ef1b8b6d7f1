/*
 * Turns the monthly station and well records into tables of consumptive use, shortage and supply.
 * After the limit checks, outcu reads the records year by year; its add step puts a month's
 * quantities into the structure's year, the year's total, the period sums and the reach sums at
 * once, so one pass feeds all tables. yearLines and totalLines print while the years run; the
 * averages and reach tables have to wait for the last year. The quantities keep the order of Kind
 * throughout, and place 13 of a row is the year.
 */
#include "reports/outcu.h"

#include <array>
#include <string>
#include <vector>

#include "common/cid.h"
#include "common/dv1.h"
#include "common/ind.h"
#include "common/limits.h"
#include "common/rchcom.h"
#include "common/sy1.h"
#include "common/wel.h"
#include "common/words.h"
#include "frame/messages.h"
#include "frame/outtop.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/summary.h"

namespace tav {

namespace {

constexpr std::int32_t xcu = 33, xsh = 34, xsu = 35, xwd = 37;
enum Kind { cu = 0, sh = 1, su = 2 };  // consumptive use, shortage, supply
// Indexed in the order of Kind, so it must stay cu, sh, su: totalLines and averageLines pick unit,
// values and percentage with one index. The reach unit xwd is apart because its tables carry no
// percentage.
constexpr std::int32_t files[] = {xcu, xsh, xsu};

[[noreturn]] void stopOutcu() {
    const std::string s = "  Stopped in Outcu, see the log file (*.log)";
    stopin(s, s);
}

[[noreturn]] void dimension(std::string_view problem, std::int32_t have, std::int32_t need) {
    io::screen(problem);
    io::screen(io::formatf("('         Dimension = ',i5,' Need = ',i5)", {have, need}));
    stopOutcu();
}

// Months 1..12 and the year (13) of the three quantities.
using Year = std::array<std::array<float, 14>, 3>;

// Percent short and supplied of a year's shortage and supply, and whether
// there was a demand.
struct Shares {
    // The defaults hold when shortage and supply together are at most 0.001: nothing was asked
    // for, so nothing is short and the structure counts as fully supplied, with flag 0.
    float shortPct = 0, supplied = 100;
    std::int32_t flag = 0;
};
Shares shares(float shortage, float supply) {
    Shares s;
    const float d = shortage + supply;
    if (d <= 0.001f) return s;
    // With a shortage of 25 and a supply of 75, d is 100 and the result is 25 percent short, 75
    // percent supplied, flag 1.
    s.shortPct = 100.0f * shortage / d;
    s.supplied = 100.0f * supply / d;
    s.flag = 1;
    return s;
}

std::string valuesOf(const std::array<float, 14>& v, float scale = 1.0f) {
    std::string s;
    const std::string edit = ind.isigfig != 0 ? "(f8.1)" : "(f8.0)";
    for (std::int32_t m = 1; m <= 13; ++m) s += io::formatf(edit, {v[std::size_t(m)] * scale});
    return s;
}

std::string pct(float p) { return io::formatf("(f8.2)", {p}); }

// The first 17 columns match the lead of the lines: i4, a blank and a12. A group of 8 follows for
// each f8 value; totalLines asks for 14 groups, 13 values and the percentage, the reach tables for
// 13.
std::string rule(std::int32_t n) {
    std::string s = "____ ____________";
    for (std::int32_t k = 0; k < n; ++k) s += " _______";
    return s;
}

// A structure of the report: a diversion structure or a well-only one.
struct Structure {
    io::Text<12> id;
    io::Text<24> name;  // its own (the *.xcu year line), and its node's
    io::Text<24> node;
    float aux = 0;
    std::int32_t column = 0;
};

// The three year lines of a structure.
void yearLines(std::int32_t iyr, const Structure& s, const Year& y) {
    const Shares p = shares(y[sh][13], y[su][13]);
    const std::string lead = io::formatf("(i4,1x,a12)", {iyr, s.id});
    io::writeLine(xcu, lead + valuesOf(y[cu]) + pct(p.supplied) + " " + std::string(s.name.view()) +
                           io::formatf("(i8)", {p.flag}) +
                           io::formatf(ind.isigfig != 0 ? "(f8.1)" : "(f8.0)", {s.aux}));
    io::writeLine(xsh, lead + valuesOf(y[sh]) + pct(p.shortPct) + " " + std::string(s.node.view()));
    io::writeLine(xsu, lead + valuesOf(y[su]) + pct(p.supplied) + " " + std::string(s.node.view()));
}

// The lines of totals: the rule, then `lead` with each quantity and its
// percent, and a blank line.
void totalLines(const std::string& lead, const Year& y, float scale) {
    // The percentages use the sums before scaling. The scale would cancel in the quotient, but the
    // 0.001 limit of shares thus applies to the whole period's sum, not to the average.
    const Shares p = shares(y[sh][13], y[su][13]);
    const float pcts[] = {p.supplied, p.shortPct, p.supplied};
    for (std::int32_t k = 0; k < 3; ++k) {
        io::writeLine(files[k], rule(14));
        io::writeLine(files[k], lead + valuesOf(y[std::size_t(k)], scale) + pct(pcts[k]));
        io::writeLine(files[k], "");
    }
}

// The reach of a reach ID: its place in the list, else "Reach_NA".
std::int32_t reachOf(const io::Text<12>& id, std::int32_t nrch, bool& unassigned) {
    for (std::int32_t k = 1; k <= nrch; ++k)
        if (rchcom.rchdiv(k) == id) return k;
    unassigned = true;
    // One past the list is the collecting row, which outcu names Reach_NA before the first call.
    // unassigned is never cleared, so one such structure is enough to bring the row into the reach
    // tables.
    return nrch + 1;
}

}  // namespace

void outcu(std::int32_t maxdivwx, std::int32_t maxwdx, std::int32_t nrch, std::int32_t) {
    logLine("");
    logLine(rule72());
    logLine("  OutCU; CU Report ");
    rchcom.rchdiv(nrch + 1) = "Reach_NA";

    const std::int32_t numdiv = ind.numdiv, numdivw = wel.numdivw;
    // One column per diversion, one per well structure and one for the total: 3 diversions and 2
    // well structures need 6. Well structures tied to a diversion are counted too, though their
    // columns stay zero.
    const std::int32_t need = numdiv + numdivw + 1;
    if (maxdiv < need) dimension("  Outcu; Dimension problem for storing average", maxdiv, need);
    if (numdivw > maxdivwx) dimension("  Outcu; Dimension problem for wells", maxdivwx, numdivw);

    // The water districts: structures whose IDs begin alike.
    std::vector<bool> divIn(std::size_t(numdiv) + 1, false), welIn(std::size_t(numdivw) + 1, false);
    std::int32_t districts = 0;
    // Marks the diversions from fromDiv on and the well structures whose first two ID characters
    // are code, so that a district met among the diversions is not counted again among the wells.
    auto group = [&](std::string_view code, std::int32_t fromDiv) {
        for (std::int32_t k = fromDiv; k <= numdiv; ++k)
            if (!divIn[std::size_t(k)] && cid.cdivid(k).view().substr(0, 2) == code) divIn[std::size_t(k)] = true;
        for (std::int32_t k = 1; k <= numdivw; ++k)
            if (!welIn[std::size_t(k)] && wel.cdividw(k).view().substr(0, 2) == code) welIn[std::size_t(k)] = true;
    };
    for (std::int32_t nd = 1; nd <= numdiv; ++nd)
        if (!divIn[std::size_t(nd)]) {
            ++districts;
            group(cid.cdivid(nd).view().substr(0, 2), nd);
        }
    for (std::int32_t iw = 1; iw <= numdivw; ++iw)
        if (!welIn[std::size_t(iw)]) {
            ++districts;
            // By now the diversions are all marked; starting at numdiv + 1 makes the diversion
            // loop run zero times, so just the wells are searched.
            group(wel.cdividw(iw).view().substr(0, 2), numdiv + 1);
        }
    if (districts + 1 > maxwdx)
        dimension("  Outcu; Dimension problem for water districtgroups", maxwdx, districts + 1);

    if (numdiv == 0) {
        for (std::int32_t u : {6, xcu, xsh, xwd}) {
            if (u == 6) io::screen("No active diversions for the current job");
            else io::writel(u, {"No active diversions for the current job"});
        }
        return;
    }

    outtop(xcu, 0, 10);
    outtop(xsh, 0, 14);
    outtop(xsu, 0, 5);
    auto section = [](std::string_view title, std::int32_t ntitle) {
        io::writeLine(xwd, "# ");
        io::writef(xwd, "('# ',a32)", {title});
        outtop(xwd, 0, ntitle);
    };
    section("Consumptive Use by Reach", 28);
    io::screen("");

    // The sums of the period: by structure (diversions, then well
    // structures, then the total), and by reach (the reaches of the list,
    // then "Reach_NA").
    const std::int32_t total = need;
    std::array<Arr2<float>, 3> sums{Arr2<float>(13, total), Arr2<float>(13, total), Arr2<float>(13, total)};
    std::vector<Year> reaches(std::size_t(nrch) + 2, Year{}), current(std::size_t(nrch) + 2, Year{});
    bool unassigned = false;

    const ResultFile& f43 = resultFile(43);
    const ResultFile& f42 = resultFile(42);
    auto readOrStop = [&](const ResultFile& f, std::int32_t rec, Values& v) {
        v = {};
        // Values are numbered from 1, so reading starts at the second element. A failed read stops
        // the run, so the callers need no check of their own.
        if (getvals(f, rec, std::span(v).subspan(1)) == io::Status::ok) return;
        bothLine("   Outcu; Requested data exceeds binary file size");
        stopOutcu();
    };

    for (std::int32_t iyr = ind.iystr; iyr <= ind.iyend; ++iyr) {
        io::progress(io::formatf("('   Printing CU, Shortage & Supply Data for Year ',i5)", {iyr}));
        Year years{};
        // current holds one year and is added to reaches at the year's end; without this reset
        // earlier years would count again.
        for (Year& r : current) r = Year{};
        // A month of structure s in reach k.
        auto add = [&](const Structure& s, std::int32_t k, std::int32_t m, const float (&x)[3], Year& y) {
            for (std::size_t q = 0; q < 3; ++q) {
                for (std::int32_t at : {m, 13}) {
                    const float v = at == 13 ? x[q] * ind.ftot : x[q];
                    y[q][std::size_t(at)] += v;
                    years[q][std::size_t(at)] += v;
                    sums[q](at, s.column) += v;
                    sums[q](at, total) += v;
                    current[std::size_t(k)][q][std::size_t(at)] += v;
                }
            }
        };
        for (std::int32_t nd = 1; nd <= numdiv; ++nd) {
            const std::int32_t is = dv1.idvsta(nd);
            const Structure s{cid.cdivid(nd), name24(sy1.divnam, nd), name24(sy1.stanam, is), dv1.dvaux(nd), nd};
            // Looked up before the record is read, so a structure skipped below for sharing its
            // node can still set unassigned and bring in a Reach_NA row.
            const std::int32_t k = reachOf(rchcom.crchdiv(nd), nrch, unassigned);
            Year y{};
            bool alone = true;
            for (std::int32_t m = 1; m <= 12 && alone; ++m) {
                Values v;
                readOrStop(f43, record(f43, iyr, m, ind.numsta, is), v);
                // Another structure at the node shares its record.
                alone = std::abs(std::int32_t(v[sRid])) <= 5000 && std::int32_t(v[sXstr]) <= 1;
                // Leaves before add, so a record that fails the test in month 1 adds nothing to
                // the sums, and no year line is printed.
                if (!alone) break;
                const float fm = ind.fmo(m);
                add(s, k, m, {fm * v[sConsumptiveUse], fm * v[sTotalShort], fm * v[sTotalSupply]}, y);
            }
            if (alone) yearLines(iyr, s, y);
        }
        for (std::int32_t iw = 1; iw <= numdivw; ++iw) {
            // Well structures tied to a diversion get no lines of their own. The averages below
            // use the same test, and the two have to agree.
            if (wel.idvdivw(iw) != 0) continue;
            const Structure s{wel.cdividw(iw), name24(wel.divnamw, iw), name24(sy1.stanam, wel.idvstaw(iw)),
                              wel.dvauxw(iw), numdiv + iw};
            const std::int32_t k = reachOf(rchcom.crchwel(iw), nrch, unassigned);
            Year y{};
            for (std::int32_t m = 1; m <= 12; ++m) {
                Values v;
                readOrStop(f42, record(f42, iyr, m, numdivw, iw), v);
                const float fm = ind.fmo(m);
                add(s, k, m, {fm * v[wTotalCu], fm * v[wTotalShort], fm * v[wFromWell]}, y);
            }
            yearLines(iyr, s, y);
        }
        totalLines(io::formatf("(i4,' Total       ')", {iyr}), years, 1.0f);
        for (std::size_t k = 1; k < reaches.size(); ++k)
            for (std::size_t q = 0; q < 3; ++q)
                for (std::size_t m = 1; m <= 13; ++m) reaches[k][q][m] += current[k][q][m];
        // reaches is a running sum, so the logged value covers the years up to this one, not this
        // year alone.
        if (reaches[1][cu][1] > 0.01f) io::writel(ind.nlog, {"Outcu; im, ig, dumave", 1, 1, reaches[1][cu][1]});
    }

    // The averages over the period.
    const float perYear = 1.0f / float(std::max(ind.iyend - ind.iystr + 1, 1));
    for (std::int32_t u : files) {
        io::writeLine(u, "");
        io::writeLine(u, "");
        io::writef(u, "(' Average from ',2i5)", {ind.iystr, ind.iyend});
        io::writeLine(u, "");
    }
    auto averageLines = [&](const io::Text<12>& id, const io::Text<24>& node, std::int32_t col) {
        Year y{};
        for (std::size_t q = 0; q < 3; ++q)
            for (std::int32_t m = 1; m <= 13; ++m) y[q][std::size_t(m)] = sums[q](m, col);
        const Shares p = shares(y[sh][13], y[su][13]);
        const float pcts[] = {p.supplied, p.shortPct, p.supplied};
        const std::string lead = io::formatf("('Ave ',1x,a12)", {id});
        for (std::int32_t k = 0; k < 3; ++k)
            io::writeLine(files[k], lead + valuesOf(y[std::size_t(k)], perYear) + pct(pcts[k]) + " " +
                                        std::string(node.view()));
    };
    // Diversions skipped in all years for sharing a node still get a line here: their sums are
    // zero, which prints as 0.00 percent short and 100.00 percent supplied.
    for (std::int32_t nd = 1; nd <= numdiv; ++nd)
        averageLines(cid.cdivid(nd), name24(sy1.stanam, dv1.idvsta(nd)), nd);
    for (std::int32_t iw = 1; iw <= numdivw; ++iw)
        if (wel.idvdivw(iw) == 0) averageLines(wel.cdividw(iw), name24(sy1.stanam, wel.idvstaw(iw)), numdiv + iw);
    Year all{};
    for (std::size_t q = 0; q < 3; ++q)
        for (std::int32_t m = 1; m <= 13; ++m) all[q][std::size_t(m)] = sums[q](m, total);
    totalLines("Ave  Total       ", all, perYear);

    // By reach: each reach of the list (and "Reach_NA" when a structure
    // fell in it) and their total.
    const std::int32_t rows = nrch + (unassigned ? 1 : 0);
    // The total adds up the printed rows, so Reach_NA is in it whenever that row is shown. reaches
    // keeps sums of the period; perYear turns them into averages at printing.
    auto byReach = [&](Kind q) {
        std::array<float, 14> sum{};
        for (std::int32_t k = 1; k <= rows; ++k) {
            const auto& r = reaches[std::size_t(k)][q];
            io::writeLine(xwd, io::formatf("('Ave ',1x,a12)", {rchcom.rchdiv(k)}) + valuesOf(r, perYear));
            for (std::size_t m = 1; m <= 13; ++m) sum[m] += r[m];
        }
        io::writeLine(xwd, rule(13));
        io::writeLine(xwd, "Ave  Total       " + valuesOf(sum, perYear));
    };
    byReach(cu);
    section("Supply Summary by Reach", 52);
    byReach(su);
    section("Shortage by Reach", 53);
    byReach(sh);
}

}  // namespace tav
