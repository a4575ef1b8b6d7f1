/*
 * Prints the daily diversion and stream pages: daydivo settles which nodes are wanted and hands
 * each one to a small lambda that writes a page head and then the month tables. pageHead reads one
 * record of the node to choose between a gage page and a structure page, and the label it returns
 * is needed before months can run, since the rows begin with it. months gives dayTables three
 * callbacks that share one array of sums: the first prints the header and clears the array, the
 * second adds and prints a day, the third prints the month line.
 */
#include "reports/daydivo.h"

#include <array>
#include <string>

#include "common/charx.h"
#include "common/cid.h"
#include "common/daycom.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/sy1.h"
#include "common/sy1c.h"
#include "common/words.h"
#include "frame/outtop.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/summary.h"

namespace tav {

namespace {

constexpr std::int32_t nf = 35;
// The same 29 is written out in head, row and underline, so a change here must be made in those
// formats too. The header numbers two columns more, the control location and the control right,
// which is why it is given numbers(31).
constexpr std::int32_t shown = 29;      // values in a row
constexpr std::int32_t converted = 33;  // values in output units
const Trap trap{"   Daydivo; Requested data exceeds binary size", "Daydivo"};

// Program text: the column header of a month, with the column numbers.
constexpr std::string_view head =
    R"x((/'                                             ','                                                        ',)x"
    R"x('                                              Shortage    ','            Water Use                        ',)x"
    R"x('Station In/Out                       ','Station Balance     '/)x"
    R"x('                                             ','                   From River By             ',)x"
    R"x('         From Carrier By','     Carried                ________________',)x"
    R"x(' _______________________________',' _______________________________________',)x"
    R"x(' _______________________________'/)x"
    R"x('                                    ','     Total      CU _______________________________    From ',)x"
    R"x('_______________________','      or    From   Total   Total      CU        ',)x"
    R"x('      To   Total          Upstrm   Reach','  Return    Well From/To   River   River   River   River',)x"
    R"x('   Avail Control      Control'/)x"
    R"x('Structure   River                     ','  Demand  Demand Priorty Storage Exc_Pln    Loss    Well',)x"
    R"x(' Priorty Sto_Exc    Loss Exchang   SoilM  Supply   Short','   Short',)x"
    R"x('      CU   SoilM  Return    Loss  Inflow    Gain',)x"
    R"x('    Flow Deplete GW Stor  Inflow  Divert by Well Outflow','    Flow Location       Right'/)x"
    R"x('ID          ID           Year   Mo Day      NA      NA',3('     (+)'),'(    (-)',3('     (+)'),)x"
    R"x('(    (-)','     (+)      NA      NA      NA      NA','      NA      NA      NA      NA',)x"
    R"x(3('     (+)'),'     (-)     (+)     (+)',2('     (-)'),'     (+)','      NA  NA               NA'/)x"
    R"x('                                      ',29('    (',I2,')'),' (',I2,')            (',I2,')'/)x"
    R"x('___________ ____________ ____ ____ ___',29(' _______'),' ____________ _______'))x";
constexpr std::string_view row = "(2a12,i5,2x,a3,i4,29f8.1,1x,a12,f8.3,i8)";
constexpr std::string_view underline = "(2('___________ '),2(' ____'),' ___',29(' _______'),' ____________ _______')";

io::Text<24> nodeName(std::int32_t is) { return name24(sy1.stanam, is); }

// The page of node ip; the label its rows carry.
io::Text<12> pageHead(std::int32_t ip, std::int32_t page) {
    const ResultFile& f = resultFile(49);
    Values v{};
    // The values are numbered from 1: the span begins at v[1], so the record's first value lands
    // there and v[0] stays unused. The sums in months are laid out the same way.
    readrec(f, recday(ind.numtop, ind.iystr0, ind.iystr0, 2, 1, ind.numsta, ip), std::span(v).subspan(1), trap);
    const std::int32_t rid = std::int32_t(v[sRid]);
    const std::int32_t xstr = std::int32_t(v[sXstr]);

    io::writeLine(nf, "\f");
    // With no structure in the record the node is headed as a gage: it stands as both ends of the
    // reach, no rights are listed, and NA fills the structure column of its rows.
    if (rid == 0) {
        io::writef(nf,
                   "('    Gage  Summary ',a5/3x,a80/3x,a80,33x,'PAGE NO. ',i3//'    RIVER LOCATION - FROM     : ',"
                   "a12,1x,a24/'    RIVER LOCATION - TO       : ',a12,1x,a24/)",
                   {names.cunitd, sy1c.ctitle(1), sy1c.ctitle(2), page, cid.cstaid(ip), nodeName(ip), cid.cstaid(ip),
                    nodeName(ip)});
        return " NA";
    }
    const Page p = structureAt(ip, rid, xstr, true);
    io::writef(nf,
               "(/'    Diversion Summary ',a5/3x,a80/3x,a80,33x,'PAGE NO. ',i3//"
               "'    STRUCTURE ID (0 = total)  : ',a12/'    STRUCTURE ACCT (0 = total): ',a12/"
               "'    STRUCTURE NAME            : ',a24/'    RIVER LOCATION - FROM     : ',a12,1x,a24/"
               "'    RIVER LOCATION - TO       : ',a12,1x,a24/)",
               {names.cunitd, sy1c.ctitle(1), sy1c.ctitle(2), page, p.label, "0", p.name, cid.cstaid(ip), nodeName(ip),
                cid.cstaid(p.to), nodeName(p.to)});
    // Writes to the same unit as the head above, so it has to come after it and before the first
    // month table.
    rightsOf(ip, rid, nf);
    return p.label;
}

void months(std::int32_t ip, const io::Text<12>& label) {
    // Under the daily demand option a node's demand is what was left of the
    // month's on the day: the month's is the first day's, and what was left
    // short of it the last day's shortage.
    const bool left = daycom.idaydem == 1;
    std::array<float, shown + 1> sum{};
    dayTables(
        nf, resultFile(49), ind.numsta, ip, converted, trap,
        [&] {
            io::writef(nf, head, {numbers(31)});
            // Cleared along with the header, or a month's line would carry the sums of the months
            // before it.
            sum.fill(0);
        },
        [&](std::int32_t m, std::int32_t d, Values& v) {
            const float div = monthDivisor(m);
            // Each day is divided as it is added, so the sums are finished when the month ends.
            // With a divisor of 31, 31 days of 62 add 2 each and give their mean, 62; with a
            // divisor of 1 they give their total, 1922.
            for (std::int32_t i = 1; i <= shown; ++i) {
                // Adding these two would count the same water again each day. With a divisor of 1,
                // three days with demands of 100, 60 and 20 and shortages of 60, 20 and 5 must
                // give a month line of 100 and 5, not 180 and 85.
                if (left && (i == sTotalDemand || i == sTotalShort)) continue;
                sum[std::size_t(i)] += v[std::size_t(i)] / div;
            }
            if (left) {
                if (d == 1) sum[sTotalDemand] = v[sTotalDemand] / div;
                // Overwritten on each day, so what remains at the end of the month is the last
                // day's shortage, without a test for which day is the last.
                sum[sTotalShort] = v[sTotalShort] / div;
            }
            const io::Text<12> called = control(ip, v);
            io::writef(nf, row,
                       {label, cid.cstaid(ip), sy1.iyrmo(m), charx.xmonam(m), d, io::seq(&v[1], shown), called,
                        v[sControlRight]});
        },
        [&](std::int32_t) {
            io::writef(nf, underline, {});
            // The month line shares the day row's format, so the columns that mean nothing for a
            // month take fillers: -1 for the day, NA for the control location and -1 for the
            // right.
            io::writef(nf, row,
                       {label, cid.cstaid(ip), sy1.iyrmo(13), "TOT", std::int32_t(-1), io::seq(&sum[1], shown),
                        io::Text<12>("NA"), -1.0f});
            io::writeLine(nf, " ");
        });
}

}  // namespace

void daydivo() {
    io::screen(" Subroutine Daydivo");
    io::screen(" ");
    io::writel(ind.nlog, {" Daydivo; iresop, cunitd", ind.iresop, names.cunitd});
    outtop(nf, 1, 30);
    const Request r = request(0);
    const std::int32_t last = r.all ? ind.numsta : r.n;
    std::int32_t page = 0, count = 0;
    auto print = [&](std::int32_t ip) {
        ++count;
        progress("   Printing Diversion & Stream Summary", count, ind.numsta);
        if (count % 25 == 0 || count == last) progress("   Printing Diversion & Stream Summary", count, ind.numsta);
        const io::Text<12> label = pageHead(ip, ++page);
        months(ip, label);
    };
    eachNode(r, print);
}

}  // namespace tav
