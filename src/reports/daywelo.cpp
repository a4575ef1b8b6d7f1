/*
 * Prints the daily pages of the well structures: daywelo walks the requested ones, reports
 * progress and calls print, which writes the page head, the water rights and then the month
 * tables. The tables come from three callbacks given to dayTables, which share the array of sums
 * that the header callback clears, the day callback fills and the month callback prints.
 */
#include "reports/daywelo.h"

#include <array>
#include <string>

#include "common/charx.h"
#include "common/cid.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/sy1.h"
#include "common/sy1c.h"
#include "common/wel.h"
#include "common/words.h"
#include "frame/outtop.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/outwr2.h"
#include "reports/summary.h"

namespace tav {

namespace {

constexpr std::int32_t nf = 37;
const Trap trap{"   Daywelo; Requested data exceeds binary file size", "Daywelo"};

// Program text: the column header of a month, with the column numbers.
constexpr std::string_view head =
    R"x((/2(12X),2(5X),4X,'     Demand              Water  Supply          ','      Short     ',)x"
    R"x('                 Water Use              ','               Water Source             '/)x"
    R"x(2(12X),2(5X),4X,' _______________ _______________________________',' _______________',)x"
    R"x(' _______________________________________',' _______________________________________'/)x"
    R"x('                                      ','   Total      CU    From    From    From   Total',)x"
    R"x('   Total      CU','   Total      To   Total                   Total',)x"
    R"x('    From    From    From    From   Total'/)x"
    R"x('Structure   River                     ','  Demand  Demand    Well      SW    Soil  Supply',)x"
    R"x('   Short   Short','      CU    Soil  Return    Loss Carried     Use',)x"
    R"x('   River  GwStor Salvage    Soil  Source'/)x"
    R"x('ID          ID           Year   Mo Day','     N/A     N/A     (+)     (+)     (+)     N/A',)x"
    R"x('     N/A     N/A','     (+)     (+)     (+)     (+)     (+)     (+)','     N/A',)x"
    R"x('     (+)     (+)     (+)     N/A'/38X,19('    (',I2,')')/)x"
    R"x(2('___________ '),2(' ____'),' ___',18(' _______')))x";
// The values print as whole numbers, but the sums are made from the unrounded ones, so a month
// line need not match its printed days: with a divisor of 1, three days of 0.4 each show as 0 and
// their sum of 1.2 as 1.
constexpr std::string_view row = "(2a12,i5,2x,a3,i4,20f8.0)";

void print(std::int32_t iw, std::int32_t pageNo) {
    const ResultFile& f = resultFile(65);
    // n is the number of records in a day's block and iw the place within it, so the records must
    // stand in the file in the order of the wel tables.
    const std::int32_t n = wel.numdivw;
    const std::int32_t is = wel.idvstaw(iw);
    Values v{};
    readrec(f, recday(ind.numtop, ind.iystr0, ind.iystr0, 2, 1, n, iw), std::span(v).subspan(1), trap);

    io::writeLine(nf, "\f");
    io::writef(nf,
               "('    Well Water Only Summary - Daily',a5/3x,a80/3x,a80,33x,'PAGE NO. ',i3//"
               "'    STRUCTURE ID (0 _ total)  : ',a12/'    STRUCTURE ACCT (0 _ total): ',a12/"
               "'    STRUCTURE NAME            : ',a24/)",
               {names.cunitd, sy1c.ctitle(1), sy1c.ctitle(2), pageNo, wel.cdividw(iw), "0", name24(wel.divnamw, iw)});
    outwr2(0, 6, is, iw, nf);

    std::array<float, nwelO + 1> sum{};
    dayTables(
        nf, f, n, iw, nwelO, trap,
        [&] {
            io::writef(nf, head, {numbers(nwelO)});
            sum.fill(0);
        },
        [&](std::int32_t m, std::int32_t d, const Values& x) {
            const float div = monthDivisor(m);
            // All columns are treated alike here, demand and shortage included. The division by
            // the month's divisor makes the sum a mean or, with a divisor of 1, a total, so
            // nothing is left to do at the end of the month.
            for (std::int32_t i = 1; i <= nwelO; ++i) sum[std::size_t(i)] += x[std::size_t(i)] / div;
            io::writef(nf, row, {wel.cdividw(iw), cid.cstaid(is), sy1.iyrmo(m), charx.xmonam(m), d, io::seq(&x[1], nwelO)});
        },
        [&](std::int32_t m) {
            io::writef(nf, "(2('___________ '),2(' ____'),' ___',19(' _______'))", {});
            io::writef(nf, row,
                       {wel.cdividw(iw), cid.cstaid(is), sy1.iyrmo(m), "TOT", std::int32_t(-1), io::seq(&sum[1], nwelO)});
            io::writeLine(nf, " ");
            // A second blank line after the twelfth month sets the years apart.
            if (m == 12) io::writeLine(nf, " ");
        });
}

}  // namespace

void daywelo() {
    io::screen(" Subroutine Daywelo");
    io::screen(" ");
    outtop(nf, 1, 35);
    const Request r = request(6);
    std::int32_t pageNo = 0;
    // The progress of every structure when there are fewer than 25, else
    // of every 25th and the last.
    const std::int32_t n = wel.numdivw;
    eachWell(r, [&](std::int32_t iw) {
        // iw is the structure's place in the table, not a count of pages: with 60 structures,
        // lines appear at 25, 50 and 60, and a request for number 7 alone shows none.
        if (n < 25 || iw % 25 == 0 || iw == n) progress("   Printing Diversion & Stream Summary", iw, n);
        print(iw, ++pageNo);
    });
}

}  // namespace tav
