/*
 * Prints a page heading, the water rights and the yearly tables of each requested well structure.
 * outwel picks the structures and numbers their pages, print lays out one structure, and
 * yearTables goes through the records and calls back for the table head, the month rows and the
 * total row. Unit 41 is opened and closed by outstd, so it must be open before outwel is called.
 */
#include "reports/outwel.h"

#include <array>
#include <string>

#include "common/charx.h"
#include "common/cid.h"
#include "common/datx.h"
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
#include "reports/getid.h"
#include "reports/outwr2.h"
#include "reports/summary.h"

namespace tav {

namespace {

constexpr std::int32_t nf = 41;
const Trap trap{"   Outwel; Requested data exceeds binary file size", "Outwel"};

// Adjacent literals join into one line. Each line must keep the layout of the rows: 34 columns of
// labels, then 19 values of 8 columns.
constexpr std::string_view heads[] = {
    "",
    "                        " "          " "     Demand              Water  Supply          "
    "      Short     " "                 Water Use              " "               Water Source             ",
    "                                  " " _______________ _______________________________"
    " _______________" " _______________________________________________"
    " _______________________________________",
    "                                  " "   Total      CU    From    From    From   Total"
    "   Total      CU" "   Total      To   Total                   Total"
    "    From    From    From    From   Total",
    "Structure   River                 " "  Demand  Demand    Well      SW    Soil  Supply"
    "   Short   Short" "      CU    Soil  Return    Loss Carried     Use"
    "   River  GwStor Salvage    Soil  Source",
    "ID          ID           Year   Mo" "     N/A     N/A     (+)     (+)     (+)     N/A"
    "     N/A     N/A" "     (+)     (+)     (+)     (+)     (+)     N/A"
    "     (+)     (+)     (+)     (+)     N/A",
};

void tableHead() {
    for (std::string_view h : heads) io::writeLine(nf, h);
    // The 34 columns skipped are the row's labels, 12 + 12 + 5 + 2 + 3. Each number takes 8
    // columns (four blanks, two parentheses, two digits) and so stands under its heading.
    io::writef(nf, "(34x,19('    (',i2,')'))", {numbers(nwelO)});
    io::writef(nf, "(2('___________ '),2(' ____'),19(' _______'))", {});
}

void print(std::int32_t iw, std::int32_t pageNo) {
    const ResultFile& f = resultFile(42);
    const std::int32_t n = wel.numdivw;
    // The river node of the structure, which gives the second ID of each row and is passed on for
    // the water rights.
    const std::int32_t is = wel.idvstaw(iw);
    Values v{};
    readrec(f, record(f, ind.iystr0, 2, n, iw), std::span(v).subspan(1), trap);

    io::writeLine(nf, "\f");
    io::writef(nf, "('   Well Water Only Summary ',a5)", {names.cunitm});
    io::writef(nf, "(3x,a80)", {sy1c.ctitle(1)});
    io::writef(nf, "(3x,a80,33x,'PAGE NO. ',i3)", {sy1c.ctitle(2), pageNo});
    io::writeLine(nf, "");
    io::writef(nf, "('    STRUCTURE ID (0 _ total)  : ',a12)", {wel.cdividw(iw)});
    io::writef(nf, "('    STRUCTURE ACCT (0 _ total): ',a12)", {"0"});
    io::writef(nf, "('    STRUCTURE NAME            : ',a24)", {name24(wel.divnamw, iw)});
    io::writeLine(nf, "");
    outwr2(0, 6, is, iw, nf);

    // One format serves the month rows and the total row, which keeps their columns aligned.
    const std::string row = "(a12,a12,i5,2x,a3," + values(nwelO, false) + ")";
    yearTables(
        f, n, iw, nwelO, trap, tableHead,
        [&](std::int32_t m, const Values& v) {
            // Record values are numbered from 1, so the sequence starts at v[1].
            io::writef(nf, row, {wel.cdividw(iw), cid.cstaid(is), sy1.iyrmo(m), charx.xmonam(m), io::seq(&v[1], nwelO)});
        },
        [&](const Values& total) {
            io::writef(nf, "(2('___________ '),2(' ____'),18(' _______'))", {});
            // Slot 13, after the twelve months, holds the year and month labels of the total row.
            io::writef(nf, row,
                       {wel.cdividw(iw), cid.cstaid(is), sy1.iyrmo(13), charx.xmonam(13), io::seq(&total[1], nwelO)});
            io::writeLine(nf, " ");
        });
}

}  // namespace

void outwel() {
    io::screen(" Subroutine Outwel");
    io::screen(" ");
    outtop(nf, 1, 33);
    const Request r = request(6);
    std::int32_t pageNo = 0;
    // Pages count the structures printed, not their place in the list: a request matching only
    // structures 3 and 7 gives pages 1 and 2.
    eachWell(r, [&](std::int32_t iw) {
        progress("", iw, wel.numdivw, true);
        print(iw, ++pageNo);
    });
}

}  // namespace tav
