/*
 * Builds a water budget from the station records of unit 43 and the reservoir records of unit 44.
 * Each month's records are summed into a row of 34 columns, from which totals and groundWater
 * derive the balance columns; the row is then added to a year row and to the period table. Month
 * and year lines are written while the loop runs, but the averages, notes and comma-separated
 * reports come after it because they need the whole period. The reservoir corrections have to be
 * in a month's row before its totals are taken.
 */
#include "reports/outbal2.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/charx.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/plancom.h"
#include "common/rs1.h"
#include "common/sy1.h"
#include "common/sy2.h"
#include "common/wel.h"
#include "frame/messages.h"
#include "frame/outtop.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/compare.h"
#include "reports/summary.h"

namespace tav {

namespace {

constexpr std::int32_t xwb = 27, xgw = 28, ywb = 113, ycu = 115;
// A row holds the surface columns at 1 to 21 and the ground-water columns at 22 to 34, so
// ground-water column k sits at nsurf + k.
constexpr std::int32_t nsurf = 21, ngw = 13, ncol = nsurf + ngw;

[[noreturn]] void stopOutbal2(std::string_view problem) {
    bothLine(problem);
    stopin("", "  Stopped in OutBal2");
}

// A column of a budget: its two heading words and its sign; the words of
// the comma-separated copy when they differ.
struct Column {
    std::string_view w1, w2, sign, y1 = {}, y2 = {};
};

// The order here fixes the numbers used as c[k] further down: Total Inflow is 6, Divert 7, Total
// Outflow 16, Delta 17. Moving an entry means changing the sums, the totals and the padding under
// Divert as well.
constexpr Column surface[nsurf] = {
    {"Stream", "Inflow", "(+)"},       {"", "Return", "(+)"},
    {"From/To", "GWStorage", "(+)"},   {"From", "SoilM", "(+)"},
    {"From", "Plan (6)", "(+)", "From", "Plan"},
    {"Total", "Inflow", "NA"},         {"", "Divert (5)", "(-)", "", "Divert"},
    {"From River", "by Well", "(-)", "Fr River", "by Well"},
    {"Well", "Depletion", "(-)"},      {"Reservoir", "Evaporation", "(-)", "Reservoir", "Evap"},
    {"Reservoir", "Seepage", "(-)"},   {"Stream", "Outflow", "(-)"},
    {"Reservoir", "Change", "(-)"},    {"To", "SoilM", "(-)"},
    {"SoilM", "Change", "(-)"},        {"Total", "Outflow", "NA"},
    {"", "Delta", "NA"},               {"", "CU (1)", "NA", "", "CU"},
    {"", "Loss (2)", "NA", "", "Loss"}, {"", "Pumping (3)", "NA", "", "Pumping"},
    {"", "Salvage (4)", "NA", "", "Salvage"},
};

// Column k here is g[k] in groundWater. Columns 4 and 10, the flows that are not modeled, carry -1
// as a mark instead of an amount.
constexpr Column ground[ngw] = {
    {"", "Recharge(1)", "(+)"},      {"From River", "by Well", "(+)"}, {"Well", "Depletion", "(+)"},
    {"Other", "Inflows(2)", "(+)"},  {"Total", "Inflow", "NA"},        {"Total", "Pumping", "(-)"},
    {"", "Return", "(-)"},           {"", "Loss", "(-)"},              {"To/Fr", "GwStorage", "(-)"},
    {"Other", "Outflows(3)", "(-)"}, {"Total", "Outflow", "NA"},       {"", "Delta(4)", "NA"},
    {"", "Salvage(5)", "NA"},
};

// A text longer than w comes back whole, so it would push the later columns to the right instead
// of being cut.
std::string rjust(std::string_view s, std::int32_t w) {
    return w > std::int32_t(s.size()) ? std::string(std::size_t(w) - s.size(), ' ') + std::string(s) : std::string(s);
}

// The ten characters at the start match the year and month that lead a value line; each further
// piece is 12 wide, like an F12 value.
std::string underline(std::int32_t n) {
    std::string s = " ____ ____";
    for (std::int32_t k = 0; k < n; ++k) s += " ___________";
    return s;
}

// The column heading of *.xwb or *.xgw.
void heading(std::int32_t nf, std::string_view title, std::span<const Column> cols, bool ground) {
    io::writeLine(nf, "");
    io::writeLine(nf, std::string(30, ' ') + std::string(title) + std::string(names.cunitm.view()));
    io::writeLine(nf, "");
    std::string l1(10, ' '), l2 = " Year   Mo", l3(10, ' '), l4(10, ' ');
    for (std::size_t k = 0; k < cols.size(); ++k) {
        l1 += rjust(cols[k].w1, 12);
        l2 += rjust(cols[k].w2, 12);
        l3 += rjust(cols[k].sign, ground && k + 1 == cols.size() ? 11 : 12);
        l4 += io::formatf("('        (',i2,')')", {std::int32_t(k + 1)});
    }
    for (const std::string& l : {l1, l2, l3, l4}) io::writeLine(nf, l);
    io::writeLine(nf, underline(std::int32_t(cols.size())));
}

// The heading of a half of *.Ywb: columns first .. first + n - 1.
void commaHeading(std::int32_t first, std::int32_t n, bool blankCell) {
    io::writeLine(ywb, "");
    io::writeLine(ywb, std::string(30, ' ') + " Water Budget Report Format" + std::string(names.cunitm.view()));
    io::writeLine(ywb, "");
    std::string l1 = "     ,     ,", l2 = " Year,   Mo,", l3 = "     ,     ,";
    for (std::int32_t c = first; c < first + n; ++c) {
        const Column& col = surface[c - 1];
        // w1 is used only when both comma words are empty. Divert has an empty y1 but a y2, so its
        // upper cell is blank and its lower one reads "Divert" without the note number.
        l1 += rjust(col.y1.empty() && col.y2.empty() ? col.w1 : col.y1, 10) + ",";
        l2 += rjust(col.y2.empty() ? col.w2 : col.y2, 10) + ",";
        l3 += io::formatf("(8x,i2,',')", {c});
    }
    if (blankCell) l1 += std::string(10, ' ');
    for (const std::string& l : {l1, l2, l3}) io::writeLine(ywb, l);
}

// A line of values, each F12.0, or F12.1 with one decimal.
std::string valueLine(std::string_view lead, std::span<const float> v, bool decimals) {
    std::string s(lead);
    const std::string edit = decimals ? "(f12.1)" : "(f12.0)";
    for (float x : v) s += io::formatf(edit, {x});
    return s;
}

// The month of the budget, column c at c[c] (1..34).
using Row = std::array<float, ncol + 1>;

// The table of the budget: row m, column c.
struct Budget {
    Arr2<float> t{13, ncol};
    // The result counts from 0, so column c stands at r[c - 1], unlike a Row, where it stands at
    // c[c]. Callers therefore start their spans at first - 1.
    std::array<float, ncol> row(std::int32_t m, float scale) const {
        std::array<float, ncol> r{};
        for (std::int32_t c = 1; c <= ncol; ++c) r[std::size_t(c - 1)] = t(m, c) * scale;
        return r;
    }
};

// The ground-water columns from the surface ones; cu is the consumptive
// use of the structures alone (no reservoir evaporation).
void groundWater(Row& c, float cu) {
    // Points at surface column 21, so that g[1] is the first ground-water column; g[0] must not be
    // written.
    float* g = &c[nsurf];  // g[k]: ground-water column k
    // Recharge is the water applied that was neither consumed nor kept in the soil. With pumping
    // 40, Divert 100, cu 90, soil change 10 and no plan water it is 40 + 100 - 90 - 10 = 40.
    g[1] = c[20] + c[7] - cu - c[15] + c[5];
    g[2] = c[8];
    g[3] = c[9];
    g[4] = -1.0f;
    // The marks in g[4] and g[10] are left out of this sum and of the outflow sum; adding them
    // would shift both totals by one.
    g[5] = g[1] + g[2] + g[3];
    g[6] = c[20];
    g[7] = c[2];
    g[8] = c[19];
    // The same amount is an inflow in the surface budget and an outflow here, so it keeps its sign
    // in both.
    g[9] = c[3];
    g[10] = -1.0f;
    g[11] = g[6] + g[7] + g[8] + g[9];
    g[12] = g[5] - g[11];
    g[13] = c[21];
}

void totals(Row& c) {
    c[6] = c[1] + c[2] + c[3] + c[4] + c[5];
    // Cleared first because a year row arrives with the sum of its monthly totals already in this
    // column. Delta is not set here, which lets the year keep the sum of its months.
    c[16] = 0;
    for (std::int32_t k = 7; k <= 15; ++k) c[16] += c[k];
}

constexpr std::string_view exceeds = "   Outbal2; Requested data exceeds binary file size";

constexpr std::string_view notes[] = {
    "  Note: (1) Consumptive Use (CU) = Diversion (Divert) * Efficiency + From Well * Efficiency ",
    "           + max (Resevoir Evaporation (Evap), 0.0).",
    "        (2) Loss is not part of the Stream Water Balance.",
    "            It is the portion of a diversion, well pumping",
    "            and reservoir seepage that does not return to",
    "            the stream        (3) Pumping is not part of the Stream Balance.",
    "            Its impact on the stream is included in the From River by Well and Well Depletion columns",
    "        (4) Salvage is not part of the Stream Water Balance.",
    "            It is the portion of well pumping that does not",
    "            impact the stream",
};
constexpr std::string_view doubleCount =
    "            This adjustment avoids double accounting with the Reservoir (Storage) Change value";

constexpr std::string_view groundNotes[] = {
    "  Note: (1) Recharge = Divert + Pumping - CU - Soil Moisture Change. Recharge and CU are for both surface and "
    "ground water. CU does not include reservoir evaporation.",
    "        (2) Other Inflows to ground water not modeled include natural stream loss, precipitation  recharge, "
    "boundary inflow, etc.",
    "        (3) Other Outflows from ground water not modeled include natural stream gain, boundary outflow, CU by "
    "native species, etc.",
    "        (4) Delta is Total Inflow - Total Outflow but remember Other Inflows and Other Outflows are not "
    "included.",
    "        (5) Salvage is not part of the Ground Water Balance because it is a net change from native ET to "
    "agricultural CU.",
};

std::string f8(float x) { return io::formatf("(f8.0)", {x}); }

}  // namespace

// Moves j on to the next record whose account is 0, the reservoir's total, and leaves it there for
// the following call. With accounts 0, 1, 2, 0 the first call stops at 1 and the second at 4. The
// caller sets j to 0 for each month. False means that the month's block ran out or a read failed.
bool nextTotal(std::int32_t iyr, std::int32_t m, std::int32_t& j, Values& v) {
    const ResultFile& f = resultFile(44);
    const std::int32_t block = ind.nrsact + ind.numown;
    do {
        if (++j > block) return false;
        v = {};
        // Reading starts at element 1, so value k of the record is v[k] and the r and s position
        // names index it directly.
        if (getvals(f, record(f, iyr, m, block, j), std::span(v).subspan(1)) != io::Status::ok) return false;
    } while (std::int32_t(v[rAccount]) != 0);
    return true;
}

void outbal2(std::int32_t iystrx, std::int32_t iyendx, const io::Text<12>& option) {
    // Held to at least 1, so an empty range of years does not divide by zero; 1975 to 2005 gives
    // 31.
    const float years = float(std::max(iyendx - iystrx + 1, 1));
    bothLine("");
    bothLine(rule72());
    bothLine("  Subroutine Outbal2");
    // Values are picked out of the records by fixed position, so files with another number of
    // values per record would be summed into the wrong columns.
    if (ind.ndivOh != ndivO || ind.nresOh != nresO)
        stopOutbal2("   Outbal2; Problem the result files hold " + std::to_string(ind.ndivOh) + " values a station and " +
                    std::to_string(ind.nresOh) + " a reservoir; the budget reads " + std::to_string(ndivO) + " and " +
                    std::to_string(nresO));

    const bool annual = isSelector(option, "Annual"), report = isSelector(option, "Report");
    const bool wells = wel.numdivw > 0, decimals = ind.isigfig != 0;
    if (report) {
        openOwn(ywb, "Ywb", "Outbal2");
        outtop(ywb, 1, 56);
        openOwn(ycu, "Ycu", "Outbal2");
        outtop(ycu, 1, 59);
        io::writeLine(ycu, "Item       ,   Drumlex,  Tavilent,     Delta,   Delta %");
    }
    outtop(xwb, 1, 3);
    if (wells) outtop(xgw, 1, 34);

    Budget b;
    std::vector<bool> outlet(std::size_t(ind.numsta) + 1, false);
    // Stream Outflow is taken only at stations whose idncod is 0. Adding the outflow of every
    // station would count the same water again at each one it passes.
    for (std::int32_t is = 1; is <= ind.numsta; ++is) outlet[std::size_t(is)] = sy2.idncod(is) == 0;
    double carrierSto = 0, planSto = 0, instream = 0;  // period sums
    if (annual) heading(xwb, " Water Budget ", surface, false);

    const ResultFile& f43 = resultFile(43);
    for (std::int32_t iyr = iystrx; iyr <= iyendx; ++iyr) {
        studyYear(iyr);
        io::progress(io::formatf("(' Processing Year = ',i5)", {iyr}));
        if (!annual) {
            heading(xwb, " Water Budget ", surface, false);
            if (wells) heading(xgw, " Ground Water Budget ", ground, true);
        }
        Row ysum{};
        // Inside the year loop this name hides the unit number ycu; it sums the structures'
        // consumptive use for groundWater. After the loop ycu is the unit again.
        float ycu = 0;
        for (std::int32_t m = 1; m <= 12; ++m) {
            Row c{};
            float cu = 0;
            const float fm = ind.fmo(m);
            for (std::int32_t i = 1; i <= ind.numsta; ++i) {
                Values v{};
                if (getvals(f43, record(f43, iyr, m, ind.numsta, i), std::span(v).subspan(1)) != io::Status::ok)
                    stopOutbal2(exceeds);
                // Scaled before any sum, because the month factor can differ from month to month
                // and could not be applied to the year afterwards.
                for (std::int32_t k = 1; k <= sSalvage; ++k) v[std::size_t(k)] *= fm;
                c[1] += v[sReachGain];
                c[2] += v[sReturnFlow];
                c[3] += v[sToFromGw];
                c[4] += v[sFromSoil];
                for (std::int32_t p = 1; p <= plancom.nplan; ++p) {
                    if (plancom.ipsta(p) != i) continue;
                    const std::int32_t t = plancom.iplntyp(p);
                    // Plans of these types add the station's carried water to From Plan. Types 3
                    // and 5 go to planSto instead, which only supplies the reduction quoted in
                    // note 6.
                    if (t == 1 || t == 4 || t == 6 || t == 7 || t == 8 || t == 11) c[5] += v[sCarried];
                    if (t == 3 || t == 5) planSto += v[sCarried];
                }
                // Takes the instream and power water out of the river diversions. With 60, 20 and
                // 10 from the river, 15 and 5 taken out and 8 from a carrier, Divert gets 78 and
                // instream 12, which together give the 90 again.
                c[7] += v[sRiverPriority] + v[sRiverStorage] + v[sRiverExchange] - v[sForInstream] - v[sForPower] +
                        v[sFromCarrier];
                instream += v[sForInstream] + v[sForPower] - v[sFromCarrier];
                c[8] += v[sRiverByWell];
                c[9] += v[sWellDepletion];
                if (outlet[std::size_t(i)]) c[12] += v[sRiverOutflow];
                c[14] += v[sToSoil];
                // Together with To SoilM this comes to the water taken from the soil, which column
                // 4 holds as inflow, so soil water cancels in Delta. With 5 out of and 8 into the
                // soil: inflow 5, outflow 8 - 3 = 5.
                c[15] += v[sFromSoil] - v[sToSoil];
                // Kept apart from column 18, which also receives reservoir evaporation further
                // down; groundWater needs the use without it.
                cu += v[sConsumptiveUse];
                c[18] += v[sConsumptiveUse];
                c[19] += v[sLoss];
                c[20] += v[sFromWell];
                c[21] += v[sSalvage];
            }
            // Each reservoir by its total record; the accounts are passed over.
            if (ind.numres != 0 && ind.nrsact != 0) {
                std::int32_t j = 0;
                for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
                    // A reservoir that is switched off must be passed over without calling
                    // nextTotal, which would hand it the total of the next one.
                    if (rs1.iressw(nr) == 0) continue;
                    Values v{};
                    if (!nextTotal(iyr, m, j, v)) stopOutbal2(exceeds);
                    for (std::int32_t k = 1; k <= rSeep; ++k) v[std::size_t(k)] *= fm;
                    c[11] += v[rSeep];
                    c[19] += v[rSeepLoss];
                    c[10] += v[rEvap];
                    c[13] += v[rEom] - v[rInitial];
                    // Water a carrier brought to storage is not a diversion.
                    c[7] -= v[rFromCarrier];
                    // Applied after each reservoir, so Divert never goes on below zero: 50 less 70
                    // leaves 0.
                    if (c[7] <= 0) c[7] = 0;
                    if (v[rFromCarrier] > 0.01f) carrierSto += v[rFromCarrier];
                    // Only positive evaporation counts as consumptive use, while column 10 takes
                    // the value with its sign: -3 lowers column 10 by 3 and leaves column 18 as it
                    // was.
                    c[18] += std::max(v[rEvap], 0.0f);
                }
            }
            // Divert is final only now that the carrier water has been taken off, so the totals,
            // Delta and ground-water columns cannot be worked out earlier.
            totals(c);
            c[17] = c[6] - c[16];
            groundWater(c, cu);
            for (std::int32_t k = 1; k <= ncol; ++k) {
                ysum[std::size_t(k)] += c[std::size_t(k)];
                if (k == nsurf + 4 || k == nsurf + 10) {
                    // The marks are set, not added; otherwise the period table would show a
                    // growing negative count in the two unmodeled columns.
                    b.t(m, k) = b.t(13, k) = -1.0f;
                } else {
                    b.t(m, k) += c[std::size_t(k)];
                    b.t(13, k) += c[std::size_t(k)];
                }
            }
            ycu += cu;
            // Comes after the sums, so an annual run leaves out the month lines but still has the
            // months in its year lines and averages.
            if (annual) continue;
            const std::string lead = io::formatf("(i5,1x,a4)", {sy1.iyrmo(m), charx.xmonam(m)});
            io::writeLine(xwb, valueLine(lead, std::span(c).subspan(1, nsurf), decimals));
            if (wells) io::writeLine(xgw, valueLine(lead, std::span(c).subspan(nsurf + 1, ngw), decimals));
        }

        // The year: its sums, the totals of inflow and outflow from them,
        // and the Delta of its months.
        Row y = ysum;
        // Replaces the summed totals with totals of the year's own sums, while Delta stays the sum
        // of the months. The ground-water columns are all worked out anew from the year's values.
        totals(y);
        groundWater(y, ycu);
        for (float& x : y) x *= ind.ftot;
        // Set after the scaling, which would have changed the marks along with the amounts.
        y[nsurf + 4] = y[nsurf + 10] = -1.0f;
        const std::string lead = io::formatf("(i5,1x,a4)", {sy1.iyrmo(13), "Tot "});
        if (!annual) io::writeLine(xwb, underline(nsurf));
        io::writeLine(xwb, valueLine(lead, std::span(y).subspan(1, nsurf), decimals));
        if (wells) {
            if (!annual) io::writeLine(xgw, underline(ngw));
            io::writeLine(xgw, valueLine(lead, std::span(y).subspan(nsurf + 1, ngw), decimals));
        }
    }

    // The averages over the years.
    const float perYear = 1.0f / years, total = ind.ftot / years;
    // first and n pick the columns of one budget out of the 34. The total line has its own
    // decimals switch, because the ground-water table prints it without decimals whatever the
    // month lines use.
    auto averages = [&](std::int32_t nf, std::int32_t first, std::int32_t n, bool totalDecimals) {
        for (std::int32_t m = 1; m <= 12; ++m) {
            const std::array<float, ncol> r = b.row(m, perYear);
            io::writeLine(nf, valueLine(io::formatf("('Ave  ',1x,a4)", {charx.xmonam(m)}),
                                        std::span(r).subspan(std::size_t(first - 1), std::size_t(n)), decimals));
        }
        io::writeLine(nf, underline(n));
        const std::array<float, ncol> r = b.row(13, total);
        io::writeLine(nf, valueLine("Ave   Tot ", std::span(r).subspan(std::size_t(first - 1), std::size_t(n)),
                                    totalDecimals));
    };
    heading(xwb, " Water Budget ", surface, false);
    averages(xwb, 1, nsurf, decimals);
    // The ten characters of the line lead and six columns of 12 make 82, which puts the next value
    // under column 7, Divert.
    const std::string pad(82, ' ');
    // The carrier water taken off, then Divert with it put back. If the average is 95 and the
    // carrier water 5, the lines under Divert read 5 and 100.
    const float edit[] = {float(carrierSto) * total, (float(carrierSto) + b.t(13, 7)) * total};
    io::writeLine(xwb, valueLine(pad, std::span(edit, 1), decimals) + " (5)");
    io::writeLine(xwb, pad + " ___________");
    io::writeLine(xwb, valueLine(pad, std::span(edit + 1, 1), decimals));
    io::writeLine(xwb, "");
    for (std::string_view l : notes) io::writeLine(xwb, l);
    io::writeLine(xwb, "        (5) Divert has been reduced by " + f8(float(carrierSto) * total) +
                           " af/yr to remove water diverted to storage by a carrier.");
    io::writeLine(xwb, doubleCount);
    io::writeLine(xwb, "        (6) From Plan is water from a reuse plan. ");
    io::writeLine(xwb, "            It has been reduced by " + f8(float(planSto) * total) +
                           " af/yr to remove water diverted to storage.");
    io::writeLine(xwb, doubleCount);
    io::writeLine(xwb, "        (7) Divert has been reduced by " + f8(float(instream) * total) +
                           " af/yr to remove water diverted by an ISF or T&C Plan.");
    io::writeLine(xwb, "            This adjustment removes non consumptive diversions");

    if (report) {
        auto half = [&](std::int32_t first, std::int32_t n, bool blankCell) {
            commaHeading(first, n, blankCell);
            auto line = [&](std::string lead, const std::array<float, ncol>& r) {
                // The first half has 11 columns and ends without a comma; the second has 10, so
                // its last value is still followed by one, and its heading gets an extra blank
                // cell.
                for (std::int32_t k = 0; k < n; ++k)
                    lead += io::formatf(k < 10 ? "(f10.0,',')" : "(f10.0)", {r[std::size_t(first - 1 + k)]});
                io::writeLine(ywb, lead);
            };
            for (std::int32_t m = 1; m <= 12; ++m) line(io::formatf("('Ave  ,',1x,a4,',')", {charx.xmonam(m)}), b.row(m, perYear));
            line("Ave  , Tot ,", b.row(13, total));
        };
        half(1, 11, false);
        half(12, 10, true);
        constexpr std::string_view cuLine = "(a12,',',3(f10.0,','),f10.0)";
        // Only the second number of each line is worked out; -1 fills the others. Taking
        // evaporation off the total makes the first two lines add up to the third.
        io::writef(ycu, cuLine, {"Ag. CU      ", -1.0f, (b.t(13, 18) - b.t(13, 10)) * total, -1.0f, -1.0f});
        io::writef(ycu, cuLine, {"Res. CU     ", -1.0f, b.t(13, 10) * total, -1.0f, -1.0f});
        io::writef(ycu, cuLine, {"Total CU    ", -1.0f, b.t(13, 18) * total, -1.0f, -1.0f});
    }

    if (wells) {
        heading(xgw, " Ground Water Budget ", ground, true);
        averages(xgw, nsurf + 1, ngw, false);
        io::writeLine(xgw, "");
        for (std::string_view l : groundNotes) io::writeLine(xgw, l);
    }

    bothLine("");
    bothLine(rule72());
    // Row 13 of column 17 holds the sum of all monthly Deltas, so this is the imbalance of an
    // average year.
    bothLine("  Outbal2; Average Inflow - Outflow = " + f8(b.t(13, 17) * total));
    // These two units are opened only for the Report option, hence the test before closing.
    for (std::int32_t u : {ywb, ycu})
        if (io::isOpen(u)) io::close(u);
}

}  // namespace tav
