/*
 * Writes the base-flow results from the shared commons: table rows for the gages, month and day
 * records for gage and estimate nodes, and averages at the end of the run. virout picks the step
 * by mode. Steps that write scratch records advance irec, and the final summaries find each record
 * again by calculating its position, so the number and order of records per step must stay fixed.
 * Flows arrive as rates and are turned into acre-feet here, and missing data appears as -999.
 */
#include "baseflow/virout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "baseflow/carry.h"
#include "common/common.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "input/daydata.h"
#include "input/mdaread.h"
#include "io/format.h"
#include "io/series.h"
#include "io/units.h"

namespace tav {

namespace {

// A gage's month: year, month, days, node ID, components 1 to 9, a bar,
// components 10 to 14, node name.  A gage's day in *.xbx, in cfs.
constexpr std::string_view monthRow = "(i4,1x,a4,i5,1x,a12,9f10.0,' |',5f10.0,1x,6a4)";
// Date and node ID take 27 characters in this row, in the month row and in the average row, which
// matches the 27 blanks that open the column heads.
constexpr std::string_view dayRow = "(i4,1x,a4,i5,1x,a12,9f10.2,' |',5f10.2,1x,6a4)";
// An average row of the end-of-run information: "Ave", the month (or
// "Ann"), the node ID, the fourteen averages, the node name.
constexpr std::string_view averageRow = "(' Ave',1x,a4,6x,a12,9f10.0,' |',5f10.0,1x,6a4)";
// A row of the negative-flow summaries in the log.
constexpr std::string_view negativeRow = "(i5,1x,a12,1x,6a4,1x,i8,1x,3f12.2,i12)";
constexpr std::string_view negativeTotal = "(5x,1x,'Total Ave   ',1x,24x,1x,i8,1x,3f12.2)";
constexpr std::string_view summaryRule = " ____ ____________ ________________________ ________  ___________ ___________"
                                         " ___________ ___________";

// A value of the scratch records without data, within 0.1.
bool noData(float v) { return std::fabs(v - missingFlow) <= 0.1f; }

// The components with the mark of a gage step without a record: the gaged
// flow and the two base flows.
constexpr std::array<std::size_t, 3> marked = {0, 7, 8};

// The fourteen components at node n.
std::array<float, numComponents> at(std::int32_t n) {
    std::array<float, numComponents> v{};
    const auto comp = components();
    for (std::size_t c = 0; c < v.size(); ++c) v[c] = (*comp[c])(n);
    return v;
}

// The scratch records of the step just filled in vir3.qrec, one per gage,
// after record irec.
void writeRecords(std::int32_t& irec) {
    const std::size_t n = std::size_t(ind.numrun);
    if (n == 0) return;
    // All gages of the step go out in one write, as vir3.qrec holds the components of a gage side
    // by side. With irec 40 and 5 gages it fills records 41 to 45 and leaves irec at 45.
    io::writeDirectRecords(scratchUnit, irec + 1,
                           std::as_bytes(std::span(vir3.qrec.data(), n * std::size_t(numComponents))));
    irec += ind.numrun;
}

void keepRecord(std::int32_t i, const std::array<float, numComponents>& v) {
    for (std::int32_t c = 1; c <= numComponents; ++c) vir3.qrec(c, i) = v[std::size_t(c - 1)];
}

// ---- mode 1: the month rows of *.xbi -------------------------------------------------

void monthRows(std::int32_t& irec) {
    const std::int32_t mon = ind.mon;
    const float fac = ind.faf(mon);
    const bool daily = dailyRun();
    for (std::int32_t i = 1; i <= ind.numrun; ++i) {
        const std::int32_t n = sy2.irusta(i);
        std::array<float, numComponents> v = at(n);
        // Scaling first and marking after keeps the mark at exactly -999; the other way round it
        // would be multiplied by fac.
        for (float& x : v) x *= fac;
        if (daily ? vir3.nogage(i) > 0 : gageWithoutData(i))
            for (std::size_t c : marked) v[c] = missingFlow;
        io::writef(xbiUnit, monthRow,
                   {sy1.iyrmo(mon), charx.xmonam(mon), sy1.mthday(mon), cid.cstaid(n), io::seq(v.data(), 9),
                    io::seq(v.data() + 9, 5), sy1.stanam.seq1(1, 6, n)});
        keepRecord(i, v);
    }
    // In a daily run dayRows has already written the month's 31 steps; a further one here would
    // shift all later record positions.
    if (!daily) writeRecords(irec);
}

// ---- mode 2: the yearly records -------------------------------------------------------

void yearRecords() {
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        const std::int32_t kind = vir1.ibtyp(is);
        if (kind != 1 && kind != 2) continue;
        // vir2.qyear is changed in place, so a second call for the same year would scale it twice.
        // A mark held as -999 / faf comes back to about -999, which annualTotal accepts within its
        // tolerance.
        for (std::int32_t m = 1; m <= 12; ++m) vir2.qyear(m, is) *= ind.faf(m);
        const float total = annualTotal(vir2.qyear, is);
        for (std::int32_t unit : {xbmUnit, kind == 1 ? xbgUnit : xbeUnit})
            io::writef(unit, io::tsBaseflowYear, {ind.iyr, cid.cstaid(is), vir2.qyear.seq1(1, 12, is), total});
    }
}

// ---- mode 3: the daily records --------------------------------------------------------

void dayRecords() {
    const std::int32_t mon = ind.mon;
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        const std::int32_t kind = vir1.ibtyp(is);
        if (kind != 1 && kind != 2) continue;
        // Slot 32 must already hold the month's average, which virset mode 3 makes from the sum of
        // the days. An average of 10 cfs and a faf of 60 give 600 acre-feet.
        const float total = vir3.qvird(32, is) * ind.faf(mon);
        for (std::int32_t unit : {xbyUnit, kind == 1 ? xgyUnit : xeyUnit})
            io::writef(unit, dailyRecord,
                       {sy1.iyrmo(mon), sy1.imomo(mon), cid.cstaid(is), vir3.qvird.seq1(1, 31, is), total});
    }
}

// ---- mode 5: the day rows of *.xbx and the scratch records of the day ----------------

void dayRows(std::int32_t& irec) {
    const std::int32_t mon = ind.mon, idy = daycom.idy;
    const bool oneGage = ind.ichk == 25;
    for (std::int32_t i = 1; i <= ind.numrun; ++i) {
        const std::int32_t n = sy2.irusta(i);
        std::array<float, numComponents> v = at(n);
        // The base flow of the day as its terms give it.
        v[7] = v[0] - v[1] + v[2] - v[3] + v[4] + v[5] + v[6];
        // Terms of 10 - 1 + 5 - 2 + 0 - 20 + 0 give a total of -8, which stands as it is in the
        // eighth column and as 0 in the ninth.
        v[8] = std::max(v[7], 0.0f);
        const bool none = gageWithoutData(i);
        if (none)
            for (std::size_t c : marked) v[c] = missingFlow;
        // The choice of one gage limits just the printed row; the scratch record is kept for every
        // gage, since the record positions count them all.
        if (!oneGage || cid.cstaid(n) == charx.ccall)
            io::writef(xbxUnit, dayRow,
                       {sy1.iyrmo(mon), charx.xmonam(mon), idy, cid.cstaid(n), io::seq(v.data(), 9),
                        io::seq(v.data() + 9, 5), sy1.stanam.seq1(1, 6, n)});
        // The marks are scaled along with the rest, so they are set again: with a factor of 2,
        // -999 would become -1998 and be taken for a flow when read back.
        for (float& x : v) x *= ind.factor;
        if (none)
            for (std::size_t c : marked) v[c] = missingFlow;
        keepRecord(i, v);
    }
    writeRecords(irec);

    // Every month takes 31 days of records: those after its last day are
    // zeros.
    const std::int32_t imd = sy1.mthday(mon);
    // Goes on only after the last day of a month shorter than 31 days. With 28 days and 2 gages in
    // the first month, 56 records stand and 57 to 62 are added, so that the next month starts at
    // 63, where readMonth looks for it.
    if (idy != imd || imd >= 31 || ind.numrun == 0) return;
    std::int32_t rec = irec;
    for (std::int32_t d = imd + 1; d <= 31; ++d)
        for (std::int32_t i = 1; i <= ind.numrun; ++i) {
            ++rec;
            logLine(" Virout; Year  Mon  Day Irec");
            logLine(io::formatf("(9x,4i5)", {sy1.iyrmo(mon), sy1.imomo(mon), d, rec}));
        }
    // Zeros add nothing to the sums and are not taken for missing data. vir3.qrec needs no
    // restoring, as the next step fills it again for each gage.
    vir3.qrec.fill(0);
    for (std::int32_t d = imd + 1; d <= 31; ++d) writeRecords(irec);
}

// ---- mode 4: the end-of-run summaries -------------------------------------------------

[[noreturn]] void unreadable() {
    logLine("  Virout; Problem reading file # " + i4(scratchUnit));
    logLine("   File name: ");
    logLine("Scratch");
    stopin("  Stopped in Virout, see the log file (*.log)", "  Stopped in Virout");
}

std::string label() { return text(dailyRun() ? names.cunitv : names.cunitb); }
std::string stepWord() { return dailyRun() ? "day" : "mon"; }


// summaries calls this once for each gage, so every table of averages has its own title, notes and
// column heads.
void gageHeader() {
    for (int k = 0; k < 3; ++k) io::writeLine(xbiUnit, "");
    io::writef(xbiUnit, "(' Base Flow Estimate Information ',a5,' From ',i5,1x,a4,' To ',i5,1x,a4)",
               {io::Text<5>(label()), ind.iystr, charx.xmonam(1), ind.iyend, charx.xmonam(12)});
    for (const char* l : {" Note: Annual Average Base Flows have negatives set to zero",
                          "       Divert includes diversion from stream by all sources (priority, storage, exchange)",
                          "       Return includes returns from diversions & wells",
                          "       Wel Dep includes immediate and lagged depletions",
                          "       CU does include net reservoir evaporation",
                          "       Note: Ground Water storage to maintain streamflow at or greater than zero "
                          "(To_From_GW_Stor) is not included",
                          ""})
        io::writeLine(xbiUnit, l);
    io::writeLine(xbiUnit, std::string(27, ' ') + "    Gauged    Import    Divert    Return      Well" +
                               "     Delta       Net     Total   w/o (-)" + " |" + "        To      From          ");
    io::writeLine(xbiUnit, std::string("Year  Mon  Day River ID    ") +
                               "      Flow       (-)       (+)       (-)   Dep (+)" +
                               "   Sto (+)   Evp (+) Base Flow Base Flow" + " |" +
                               "     SoilM     SoilM        CU      Loss   Pumping" + " River Name");
    columnNumbers(xbiUnit);
}

void gageSummaryHead() {
    const std::string w = stepWord();
    logLine("");
    logLine("");
    logLine(rule72());
    logLine("  Virout; Negative Flows at GAGE Summary " + io::Text<5>(label()).str() + "/" + w);
    logLine("    Note: Count is the # of months for a monthly model and");
    logLine("             the # of days for a daily model and ");
    logLine("           Est is the average negative flow estimate ");
    logLine("             on a monthly basis (af/mo) or a daily basis (af/day)");
    logLine("           Adj is the adjusted value printed to results");
    logLine("           Total is the total adjustment (abs(# * Est)");
    logLine(std::string(48, ' ') + "              Est         Adj       Total       River");
    logLine("    # ID           Name                        Count       af/" + w + "      af/" + w +
            "        acft          ID");
    logLine(summaryRule);
}

void estimateSummaryHead() {
    const std::string w = stepWord();
    logLine("");
    logLine("");
    logLine(rule72());
    logLine(" Virout; Negative Flows at BASEFLOW LOCATIONS Summary " + io::Text<5>(label()).str() + "/" + w);
    logLine("   Note: Count is the # of months for a monthly model and");
    logLine("           the # of days for a daily model and ");
    logLine("         Est is the average negative flow estimate ");
    logLine("           on a monthly basis (af/mo) or a daily basis (af/day)");
    logLine("           Total is the total adjustment (abs(# * Est)");
    logLine(std::string(53, ' ') + "         Est         Adj       Total       River");
    logLine("    # ID           Name                        Count       af/" + w + "      af/" + w +
            "        acft          ID");
    logLine(summaryRule);
}

void negativeLine(std::int32_t row, std::int32_t n, std::int32_t count, float est, float adj, float total) {
    logLine(io::formatf(negativeRow, {row, cid.cstaid(n), sy1.stanam.seq1(1, 6, n), count, est, adj, total, n}));
}

// The sums over the years of each gage's components, by month and for the
// whole run, read back from the scratch records; a component of the gaged
// flow or the base flows without data in a record has none in its month
// and in the run.
struct Sums {
    // month and run must be declared before the mark vectors, which take their sizes from them,
    // since members are initialized in the order of declaration. All four vectors start at zero.
    std::int32_t gages;
    std::vector<float> month, run;          // (c, i, m) and (c, i)
    std::vector<unsigned char> monthNone, runNone;
    explicit Sums(std::int32_t n)
        : gages(n), month(std::size_t(numComponents * n * 12)), run(std::size_t(numComponents * n)),
          monthNone(month.size()), runNone(run.size()) {}
    std::size_t byMonth(std::int32_t c, std::int32_t i, std::int32_t m) const {
        // Components vary fastest, then gages, then months, so the fourteen values of one gage and
        // month lie side by side. With 5 gages, component 1 of gage 2 in month 3 is at 0 + 14 x (1
        // + 5 x 2) = 154.
        return std::size_t((c - 1) + numComponents * ((i - 1) + gages * (m - 1)));
    }
    std::size_t byRun(std::int32_t c, std::int32_t i) const { return std::size_t((c - 1) + numComponents * (i - 1)); }
};

// The records of month m: in a monthly run one step a year, in a daily run
// the 31 day slots of every year, all the gages of a step at once.  The
// order of the additions is that of a walk gage by gage, day by day, year
// by year.
void readMonth(std::int32_t m, std::int32_t irec, Sums& s) {
    const std::int32_t n = ind.numrun;
    const std::int64_t days = dailyRun() ? 31 : 1;
    std::vector<float> block(std::size_t(numComponents * n));
    for (std::int32_t d = 1; d <= days; ++d)
        for (std::int32_t y = ind.iystr; y <= ind.iyend; ++y) {
            // Counts the records of the months before this one and of the days before d, plus one.
            // In a monthly run with 3 gages, month 2 of the second year gives (1 + 12) x 1 x 3 + 0
            // + 1 = 40, so records 40 to 42 are read.
            const std::int64_t first =
                (std::int64_t(m - 1) + 12 * std::int64_t(y - ind.iystr)) * days * n + std::int64_t(d - 1) * n + 1;
            // The last gage's record has to be among those written. As irec is a 32-bit number,
            // passing this test also means that first fits the narrowing in the read below.
            if (first + n - 1 > irec) unreadable();
            if (io::readDirectRecords(scratchUnit, std::int32_t(first), std::as_writable_bytes(std::span(block))) !=
                io::Status::ok)
                unreadable();
            for (std::int32_t i = 1; i <= n; ++i)
                for (std::int32_t c = 1; c <= numComponents; ++c) {
                    const float v = block[std::size_t((c - 1) + numComponents * (i - 1))];
                    const std::size_t km = s.byMonth(c, i, m), kr = s.byRun(c, i);
                    // Component numbers count from 1 here: 1 is the gaged flow, 8 and 9 are the
                    // base flows. In components 2 to 7 a value near -999 is a real amount and is
                    // added.
                    if ((c == 1 || c >= 8) && noData(v)) {
                        // One missing step marks the month and the run for good. The partial sums
                        // left behind are not used, as averages looks at the marks first.
                        s.monthNone[km] = s.runNone[kr] = 1;
                        continue;
                    }
                    s.month[km] += v;
                    s.run[kr] += v;
                }
        }
}

// The fourteen sums from position first on, over the years: averages.
std::array<float, numComponents> averages(const std::vector<float>& sums, const std::vector<unsigned char>& none,
                                          std::size_t first) {
    // Both end years count: 1991 to 2000 gives 10. The division is by years in a daily run too, so
    // 31 days of 2 acre-feet in every year average 62 for the month, not 2.
    const float years = float(ind.iyend - ind.iystr + 1);
    std::array<float, numComponents> v{};
    for (std::size_t c = 0; c < v.size(); ++c) v[c] = none[first + c] != 0 ? missingFlow : sums[first + c] / years;
    return v;
}

void summaries(std::int32_t irec) {
    const std::int32_t numrun = ind.numrun;
    Sums s(numrun);
    if (numrun > 0)
        for (std::int32_t m = 1; m <= 12; ++m) readMonth(m, irec, s);

    gageSummaryHead();
    std::int32_t counts = 0;
    float adjs = 0, totals = 0;
    for (std::int32_t i = 1; i <= numrun; ++i) {
        const std::int32_t n = sy2.irusta(i);
        gageHeader();
        std::array<float, numComponents> v{};
        for (std::int32_t m = 1; m <= 12; ++m) {
            v = averages(s.month, s.monthNone, s.byMonth(1, i, m));
            io::writef(xbiUnit, averageRow,
                       {charx.xmonam(m), cid.cstaid(n), io::seq(v.data(), 9), io::seq(v.data() + 9, 5),
                        sy1.stanam.seq1(1, 6, n)});
        }
        io::writeLine(xbiUnit, " ");
        io::writef(xbiUnit, "('____ ____ ____ ____________',9(' _________'),' |',4(' _________'),1x,24('_'))", {});
        v = averages(s.run, s.runNone, s.byRun(1, i));
        io::writef(xbiUnit, averageRow,
                   {io::Text<4>("Ann "), cid.cstaid(n), io::seq(v.data(), 9), io::seq(v.data() + 9, 5),
                    sy1.stanam.seq1(1, 6, n)});

        // Negatives at a gage node count down.
        const std::int32_t count = vir2.nneg(n) < 0 ? -vir2.nneg(n) : vir2.nneg(n);
        // With nneg -3 and sneg -60 the count is 3, est is -20 and total is 60; adj is 0 when
        // iopflo is 1 and otherwise equals est. A gage without negatives keeps the zeros.
        float est = 0, adj = 0, total = 0;
        if (vir2.nneg(n) < 0) {
            est = vir2.sneg(n) / float(count);
            adj = ind.iopflo == 1 ? 0.0f : est;
            total = -vir2.sneg(n);
        }
        negativeLine(i, n, count, est, adj, total);
        counts += count;
        adjs += adj;
        totals += total;
    }
    logLine(summaryRule);
    logLine(io::formatf(negativeTotal, {counts, counts != 0 ? totals / float(counts) : 0.0f, adjs, totals}));

    estimateSummaryHead();
    std::int32_t row = 0;
    counts = 0;
    float sum = 0;
    for (std::int32_t k = 1; k <= ind.numsta; ++k) {
        // virnod counts estimates up while gage nodes count down, so a positive count picks out
        // the estimates. An estimate node without negatives still gets a row of zeros.
        const std::int32_t count = vir2.nneg(k);
        if (count > 0) {
            const float est = vir2.sneg(k) / float(count);
            negativeLine(++row, k, count, est, 0.0f, est * float(count));
            counts += count;
            sum += vir2.sneg(k);
        } else if (vir1.ibtyp(k) == 2) {
            negativeLine(++row, k, count, 0.0f, 0.0f, 0.0f);
        }
    }
    logLine(summaryRule);
    logLine(io::formatf(negativeTotal, {counts, counts != 0 ? sum / float(counts) : 0.0f, 0.0f, sum}));
}

}  // namespace

void columnNumbers(std::int32_t unit) {
    std::array<std::int32_t, 15> columns{};
    for (std::int32_t c = 1; c <= 15; ++c) columns[std::size_t(c - 1)] = c;
    io::writef(unit, "(27x,9(6x,'(',i2,')'),' |',5(6x,'(',i2,')'),' (',i2,')')", {io::seq(columns.data(), 15)});
    io::writef(unit, "('____ ____ ____ ____________',9(' _________'),' |',5(' _________'),1x,24('_'))", {});
}

float annualTotal(const Arr2<float>& qyear, std::int32_t is) {
    float total = 0;
    for (std::int32_t m = 1; m <= 12; ++m) {
        // The first missing month ends the sum, as a partial one would look like a full year's
        // total. The amounts must already be in acre-feet, for the mark is -999 in that unit and
        // not in cfs.
        const float v = qyear(m, is);
        if (noData(v)) return missingFlow;
        total += v;
    }
    return total;
}

// irec is changed by mode 5 and, in a monthly run, by mode 1. Mode 4 takes it as the upper limit
// for reading, so it needs the value left by the last step written.
void virout(std::int32_t mode, std::int32_t& irec) {
    switch (mode) {
        case 1: monthRows(irec); return;
        case 2: yearRecords(); return;
        case 3: dayRecords(); return;
        case 4: summaries(irec); return;
        case 5: dayRows(irec); return;
        default: return;
    }
}

}  // namespace tav
