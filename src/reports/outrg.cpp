/*
 * Prints the Rio Grande Compact report from the compact results file. basinTable runs once for
 * each basin, writing a table for each year and leaving five figures a year in state. outrg then
 * joins both basins' figures year by year into the state summary, carrying a cumulative surplus
 * forward, and ends with averages over two sets of years. The order matters: opr2.irgmode must be
 * set before the first record is read, because it enters the record number, and both basin tables
 * must be done before the summary uses state.
 */
#include "reports/outrg.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/charx.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/opr2.h"
#include "common/sy1.h"
#include "frame/compact.h"
#include "frame/messages.h"
#include "frame/outtop.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/summary.h"

namespace tav {

namespace {

constexpr std::int32_t nf = 52;
const Trap trap{"   Outrg; Requested data exceeds binary file size", "Outrg"};

// Also the bound between no spill and spill in the choice of averages, so a stored 0 counts as
// none.
constexpr float spilled = 0.001f;    // a spill value above this is a spill
constexpr float paper = 5000.0f;     // af, the paper credit of a basin
constexpr float maxSurplus = 100000.0f;  // af, the most the two basins carry
// These are printed with the operational data; the summary's cumulative figure has an upper limit
// only.
constexpr std::array<float, 3> maxDeficit = {60000.0f, 40000.0f, 100000.0f};  // Rio Grande, Conejos, both
constexpr std::array<std::string_view, 2> basins = {"Rio Grande  ", "Conejos     "};

// Program text: the legend, the tables and the state summary.
constexpr std::string_view legend =
    "('\f'/' Rio Grande Compact (*.xrg) ',A5/'    Where monthly data is:'/"
    "'    (1)  River Basin is Rio Grande or Conejos'/'    (2)  Yr is the year'/'    (3)  Mo is the month'//"
    "'    (4)  Forecast is for season (April - Sept).'/'    (6)  Apr-Mo1 is Apr to current month - 1 for',"
    "' the forecast season (April - Sept.)'/'    (7)  AdjFor is adjusted forecast (7=4-6)'/"
    "'    (8)  Oct is estimate until actual is known (Nov)'/'    (9)  Nov-Dec is estimate until actual is known',"
    "' (Nov is known in Dec)'/'    (10) Total is sum (10=5+6+7+8+9)'/' '/"
    "'    (11) Obligation is annual obligation via Article III'/' '/'    (12) Jan-Mar to delivery Jan-Mar'/"
    "'    (13) Apr-Mo1 is delivery April to current month - 1'/"
    "'    (14) Need is the amount required to meet the annual',' Obligation for the rest of the year'/"
    "'         If Year < Payback Year the Surplus (19) is not',' included (14=max(0.0, 11-12-13-15-16-17-18))'/"
    "'         If Year >= Payback Year the Surplus (19) is',' included (14=max(0.0, 11-12-13-15-16-17-18-19))'/"
    "'    (15) CBP is closed basin project contribution to',' this basin'/'    (16) Nov-Dec is an estimated inflow'"
    "/'    (17) Norton is estimated Norton drain to this basin'/'    (18) Paper is paper credit to this basin'/"
    "'    (19) Surplus is carryover from prior year'/'    (20) Total if Year < Payback Year Surplus (19) is not',"
    "' included (20=12+13+14+15+16+17+18); '/'         Total if Year >= Payback Year Surplus (19) is',"
    "' included (20=12+13+14+15+16+17+18+19)'//'    (21) Demand for Jan - Oct is the (Need)/',"
    "' (# of Months to and including October)'/'         Demand for Nov and Dec is the (Need)'/"
    "'    (22) Divert is the portion of the Demand controlled',' by compact demand.'/"
    "'         Note-1 Divert (21) may exceed the Demand (21)',' because it is the maximum from every iteration.'/"
    "'         Note-2 Divert (21) may be less than the',' Demand (21) if water is unavailable to the',"
    "' compact demand'/'    (23) Actual Delivery for Rio Grande is RG @Labatos',"
    "' less Conejos at Mouths (sum of branches at',' La Sauses)'/"
    "'         Note-3 Actual Delivery (23) may be less than',' Divert(22) for the Rio Grande since Actual '/"
    "'         Deilvery is RG @ Labatos - Conejos at Mouths',' (e.g. Conejos supplies some of diverted water)'/"
    "'    (23) Actual Delivery for Conejos is Conejos at',' Mouths (sum of branches at La Sauses)'/"
    "'    (24) Max Curtail% is min((Need/(AdjFor+Oct))',' *100, 100)')";
// Follows legend on the same page and continues its numbering with columns 25 and 26.
constexpr std::string_view legendYear =
    "('    (25) Payback Year is the year the (14) Need calcs.',' include the Surplus (19) value.'/"
    "'    (26) Spill is historic spill where the integer is the',"
    "' month of spill and decimal is % of spilled water',' owned by Kestrane'//'    Annual data is similar except:'"
    "/'    (19) Surplus is cumulative carryover to this year.'/"
    "'         If there was no spill at E. Butte then Surplus =',' Prior Surplus + Actual Delivery (25) -',"
    "' Obligation (11) + Paper Credit (19)'/'         If there was a spill at E. Butte and KE was in',"
    "' debt then Surplus = 0'/'         If there was a spill at E. Butte and KE was in',"
    "' surplus then Surplus = Prior Surplus *',' portion of spill that was a Kestrane Credit'/"
    "'    (24) Max Curtail% is (Total Divert/Total Index)*100')";
// Nine numbers, in the order surplus, deficit and payback year for each of the three lines;
// operationalData must pass them in that order.
constexpr std::string_view operational =
    "(/'    Operational data:'/'         Rio Grande: Initial Surplus/Shortage = ',F8.0,' Max Deficit = ',F8.0,"
    "' Year Payback Begins = ',F8.0/'         Conejos:    Initial Surplus/Shortage = ',F8.0,' Max Deficit = ',F8.0,"
    "' Year Payback Begins = ',F8.0/'         Total:      Initial Surplus/Shortage = ',F8.0,' Max Deficit = ',F8.0,"
    "' Year Payback Begins = ',F8.0)";
// Ends with an underline whose first part is 22 wide and whose 23 columns are 9 wide each, the
// widths of basinLine.
constexpr std::string_view basinHead =
    "(//45X,' Index Supply Calculations',54X,'Delivery Calculations'/21X,'          ',1X,53('_'),10X,80('_'),18X,"
    "'   Actual      Max  Payback'/'River Basin    Yr   Mo','  Forcast  Jan-Mar  Apr-Mo1   AdjFor',"
    "'      Oct  Nov-Dec    Total','    Oblig  Jan-Mar  Apr-Mo1     Need','      CBP  Nov-Dec   Norton    Paper',"
    "'  Surplus    Total   Demand   Divert Delivery',' Curtail%     Year    Spill'/'(1)           (2)  (3)',"
    "'      (4)      (5)      (6)      (7)','      (8)      (9)     (10)','     (11)     (12)     (13)     (14)',"
    "'     (15)     (16)     (17)     (18)','     (19)     (20)     (21)     (22)     (23)',"
    "'     (24)     (25)     (26)'/'____________ ____ ____',23(' ________'))";
// The last column alone has decimals, because a spill value carries the month before the point and
// a share after it: 6.25 is month 6 and 25 percent.
constexpr std::string_view basinLine =
    "(A12,I5,2X,A3,22F9.0,F9.2)";
constexpr std::string_view stateTitle =
    "('\f'//'    Rio Grande Compact (*.xrg) ',A5/'    State Summary (years with data only)')";
// Thirteen columns of ten after a five-wide year: four for the Rio Grande, four for the Conejos
// and five for the total and spill. The data line and the averages keep these widths.
constexpr std::string_view stateHead =
    "(//'     ','                Rio Grande             ','                 Conejos               ',"
    "'                  Total                '/'      ','_______________________________________ ',"
    "'_______________________________________ ','_______________________________________ '/'     ',"
    "'     Index            Delivery    Annual','     Index            Delivery    Annual',"
    "'     Total  Delivery    Annual Cumulative'/'     ',' RioGrande    Oblig-   Adj. RG  Surplus-',"
    "'  Conejos+    Oblig- Conejos @  Surplus-','    Oblig- RioGrande  Surplus-  Surplus-'/' Year',"
    "' @DelNorte     ation @ Labatos Short (1)','    RSA+LP     ation La Sauses Short (1)',"
    "'     ation @ Labatos Short (2) Short (3) Spill (4)'/' ____',' _________ _________ _________ _________',"
    "' _________ _________ _________ _________',' _________ _________ _________ _________ _________')";
constexpr std::string_view stateUnderline =
    "(' ____',' _________ _________ _________ _________',' _________ _________ _________ _________',"
    "' _________ _________ _________ _________ _________')";
// The label is six wide and the first value nine, together the 15 of a data line's year and first
// value, so the averages stand under their columns.
constexpr std::string_view ave5 =
    "('Ave(5)',F9.0,11F10.0,F10.2)";
constexpr std::string_view ave6 =
    "('Ave(6)',F9.0,11F10.0,F10.2)";
constexpr std::string_view closing =
    "(/' (1) Annual Surplus-Short is 0 in a spill year or',' Obligation - Delivery +  5,000 paper.',"
    "' Positives are surpluses, negatives are shortages.'/' (2) Annual Surplus-Short is 0 in a spill year or',"
    "' Obligation - Delivery + 10,000 paper.',' Positives are surpluses, negatives are shortages.'/"
    "' (3) Cumulative Surplus-Short is 0 in a spill year or',"
    "' the cumulation of Initial plus Annual Surplus-Short.'/"
    "' (4) Spill indicates a spill at Elephant Butte.  The integer',"
    "' value is the month of spill, the decimal value is the %'/"
    "'     of any surplus owned by Kestrane that spilled'/' (5) Average for years with compact operation'/"
    "' (6) Average for years with compact operation w/o a spill')";

// slot is a month from 1 to 12, or compactYear for the annual record. Record numbers count from
// iystr0, not from iystr, where the report begins. A failed read goes to trapped with the record
// number.
CompactValues record(std::int32_t iyr, std::int32_t slot, std::int32_t b) {
    const std::int32_t rec = rgrec(opr2.irgmode, iyr, ind.iystr0, slot, b);
    CompactValues v{};
    if (getrg(rec, v) != io::Status::ok) trapped(trap, compactUnit, rec);
    return v;
}

// The total line adds the two initial surpluses but takes its payback year from basin 1.
void operationalData() {
    io::writef(nf, operational,
               {opr2.rgSur0(1), maxDeficit[0], opr2.rgPayBeg(1), opr2.rgSur0(2), maxDeficit[1], opr2.rgPayBeg(2),
                opr2.rgSur0(1) + opr2.rgSur0(2), maxDeficit[2], opr2.rgPayBeg(1)});
}

// What the state summary keeps of a basin's year.
struct Year {
    float index = 0, obligation = 0, delivery = 0, spill = 0, surplus = 0;
};

// The table of basin b, a year after the other; the years it keeps.
void basinTable(std::int32_t b, std::vector<std::array<Year, 2>>& state) {
    // The legend opens a new page, so each basin starts on its own.
    io::writef(nf, legend, {names.cunitm});
    io::writef(nf, legendYear, {});
    operationalData();
    const std::string_view name = basins[std::size_t(b - 1)];
    for (std::int32_t iyr = ind.iystr; iyr <= ind.iyend; ++iyr) {
        io::writef(nf, basinHead, {});
        studyYear(iyr);
        CompactValues sum{};
        for (std::int32_t k = 1; k <= 12; ++k) {
            const CompactValues v = record(iyr, k, b);
            // Of these sums only demand, divert and delivery are used; values after cCurtail are
            // not added up.
            for (std::int32_t i = 1; i <= cCurtail; ++i) sum[std::size_t(i)] += v[std::size_t(i)];
            const io::Text<3> mo = charx.xmonam(k);
            io::writef(nf, basinLine, {name, sy1.iyrmo(k), mo, io::seq(&v[1], compactValues)});
        }
        io::writef(nf, "('____________ ____ ____',23(' ________'))", {});
        CompactValues v = record(iyr, compactYear, b);
        // The year's demand, divert and delivery are those of its months.
        for (std::int32_t i : {cDemand, cDivert, cDelivery}) v[std::size_t(i)] = sum[std::size_t(i)];
        // Curtailment is the year's diverted sum as a percentage of its index supply: 30,000 of
        // 300,000 gives 10. It is worked out anew because adding monthly percentages would mean
        // nothing, and it is 0 where there is no supply to divide by.
        v[cCurtail] = v[cIndexTotal] <= 0.001f ? 0.0f : sum[cDivert] / v[cIndexTotal] * 100.0f;
        io::writef(nf, basinLine, {name, iyr, io::Text<3>(charx.xmonam(13)), io::seq(&v[1], compactValues)});
        // Taken after the replacement above, so delivery, and with it the surplus, comes from the
        // sum of the months.
        Year& y = state[std::size_t(iyr - ind.iystr)][std::size_t(b - 1)];
        y.index = v[cIndexTotal];
        y.obligation = v[cObligation];
        y.delivery = v[cDelivery];
        y.spill = v[cSpill];
        // Without a spill, a delivery of 98,000 against an obligation of 100,000 gives -2,000 +
        // 5,000 = 3,000, a surplus; a negative result is a shortage. In a spill year the annual
        // record's own surplus value is used instead.
        y.surplus = y.spill > spilled ? v[cSurplus] : y.delivery - y.obligation + paper;
    }
}

}  // namespace

void outrg() {
    bothLine("");
    bothLine(rule72());
    bothLine("  Subroutine Outrg");
    opr2.irgmode = 2;
    outtop(nf, 1, 36);
    // Held at 0 when the period is empty, since a negative count would become a huge vector size.
    const std::int32_t years = std::max(ind.iyend - ind.iystr + 1, 0);
    std::vector<std::array<Year, 2>> state(static_cast<std::size_t>(years));
    for (std::int32_t b = 1; b <= 2; ++b) basinTable(b, state);

    // The years with compact operation: what both basins owed and
    // delivered, and the surplus carried, which a spill at the reservoir
    // below starts again from nothing.
    std::array<float, 13> with{}, without{};
    std::int32_t nwith = 0, nwithout = 0;
    // Starts from both basins' initial surplus and then runs through the years in order, so each
    // year's figure depends on those before it.
    float cumulative = opr2.rgSur0(1) + opr2.rgSur0(2);
    for (std::int32_t y = 1; y <= years; ++y) {
        const Year& rg = state[std::size_t(y - 1)][0];
        const Year& co = state[std::size_t(y - 1)][1];
        // The Rio Grande index alone decides whether a year counts, for both basins. A year passed
        // over here leaves the cumulative surplus as it was.
        if (rg.index <= 0.001f) continue;
        // The title waits for the first year that counts, so a run without one prints no empty
        // table.
        if (nwith == 0) {
            io::writef(nf, stateTitle, {names.cunitm});
            operationalData();
            io::writef(nf, stateHead, {});
        }
        // The reset comes before the year's own surpluses are added, so a spill year's figure is
        // made of those alone.
        if (rg.spill > spilled) cumulative = 0;
        // From 95,000, surpluses of 3,000 and 5,000 would give 103,000 and are cut to 100,000; the
        // excess is lost to later years as well.
        cumulative = std::min(cumulative + rg.surplus + co.surplus, maxSurplus);
        // The order is that of stateHead, and add sums by position, so a column moved here must
        // move there too.
        const std::array<float, 12> row = {rg.index,       rg.obligation, rg.delivery,
                                           rg.surplus,     co.index,      co.obligation,
                                           co.delivery,    co.surplus,    rg.obligation + co.obligation,
                                           rg.delivery + co.delivery, rg.surplus + co.surplus, cumulative};
        io::writef(nf, "(i5,12f10.0,f10.2)", {ind.iystr + y - 1, io::seq(row.data(), 12), rg.spill});
        const auto add = [&](std::array<float, 13>& s, std::int32_t& n) {
            for (std::size_t i = 0; i < 12; ++i) s[i] += row[i];
            // The last place belongs to the spill column, which has no meaningful average. Taking
            // off 1 a year makes it -1 after the division: three years give -3 / 3.
            s[12] -= 1;
            ++n;
        };
        // with takes each year that counts, spill years among them; without takes the same years
        // less those with a spill.
        add(with, nwith);
        if (rg.spill <= spilled) add(without, nwithout);
    }
    // Works on a copy, so the sums are left alone. n must be above 0, which both calls test first.
    const auto average = [](std::array<float, 13> s, std::int32_t n) {
        for (float& x : s) x /= float(n);
        return s;
    };
    if (nwith > 0) {
        io::writef(nf, stateUnderline, {});
        const std::array<float, 13> a = average(with, nwith);
        io::writef(nf, ave5, {io::seq(a.data(), 13)});
    }
    if (nwithout > 0) {
        io::writel(nf, {});
        io::writef(nf, stateUnderline, {});
        const std::array<float, 13> a = average(without, nwithout);
        io::writef(nf, ave6, {io::seq(a.data(), 13)});
    }
    io::writef(nf, closing, {});
}

}  // namespace tav
