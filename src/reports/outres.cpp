/*
 * Prints the reservoir summary by walking the reservoirs in order and, for each one switched on,
 * writing a page for its total and then one for each account, each followed by yearly tables. Two
 * counters run side by side: r is the place of a record within a month's block of the results, a
 * is the place of an account in the owner arrays. page() writes the heading, and years() hands
 * yearTables one callback for the month lines and one for the annual line, which share the account
 * number and the year's first and last storage.
 */
#include "reports/outres.h"

#include <array>
#include <cmath>
#include <string>

#include "common/charx.h"
#include "common/cid.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/rs1.h"
#include "common/sy1.h"
#include "common/sy1c.h"
#include "common/words.h"
#include "frame/outtop.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/outwr2.h"
#include "reports/summary.h"

namespace tav {

namespace {

constexpr std::int32_t nf = 34;
constexpr std::int32_t shown = 23;      // values in a row
// Larger than shown: values 24 to 26 are scaled with the others although the printed rows stop at
// 23.
constexpr std::int32_t converted = 26;  // values in output units
const Trap trap{"   Outres; Requested data exceeds binary file size", "Outres"};

// Adjacent literals join into one printed line and a comma ends it, so a comma lost or added moves
// the titles off their columns.
constexpr std::string_view heads[] = {
    "                                                    "
    "                                                    " "From Storage to"
    "                                                                " "Station Balance",
    "                                             From River"
    " by              From Carrier by             ___________"
    "____________                                " " Targt_0     BOM "
    "_______________________________________",
    "                           " " Initial _______________________________"
    " _______________________   Total" "   River   River Carrier   Total          Seep &     EOM"
    "  Stor_n  Decree   River   River   River   River   River",
    "Reservoir                  " " Storage Priorty Storage Exc_Pln    Loss Priorty Sto_Exc"
    "    Loss  Supply" " For Use For Exc for Use Release    Evap   Spill Content"
    "   Limit   Limit  Inflow Release  Divert by Well Outflow",
    "ID            Acc Year   Mo      NA" "     (+)     (+)     (+)" "     (-)" "     (+)     (+)"
    "     (-)" "      NA" "     (-)     (-)     (-)" "      NA" "     (-)     (-)"
    "      NA      NA      NA" "     (+)     (+)" "     (-)     (-)" "      NA",
};
// The first part is 27 wide, as the row's a12, i5, i5, 2x and a3 are (12+5+5+2+3); each value then
// takes 8. Change the widths here, in the titles and in the row together.
constexpr std::string_view underline = "('___________  ____ ____ ____',23(' _______'))";

void tableHead() {
    for (std::string_view h : heads) io::writeLine(nf, h);
    io::writef(nf, "(27x,23('    (',i2,')'))", {numbers(shown)});
    io::writef(nf, underline, {});
}

// A page: the reservoir's total (account 0) or one of its accounts.
void page(std::int32_t nr, std::int32_t acc, const io::Text<12>& owner, float amount, std::int32_t pageNo) {
    io::writef(nf, "('   Reservoir Summary ',a5)", {names.cunitm});
    io::writef(nf, "(3x,a80)", {sy1c.ctitle(1)});
    io::writef(nf, "(3x,a80,53x,'PAGE NO. ',i3)", {sy1c.ctitle(2), pageNo});
    io::writeLine(nf, "");
    io::writef(nf, "('    RESERVOIR ID              : ',a12)", {cid.cresid(nr)});
    io::writef(nf, "('    RESERVOIR NAME            : ',a24)", {name24(sy1.resnam, nr)});
    io::writef(nf, "('    RESERVOIR ACCOUNT & AMOUNT: ',i2,1x,f8.0,'; where account 0 is the total')", {acc, amount});
    io::writef(nf, "('    RESERVOIR OWNER           : ',a12)", {owner});
    io::writef(nf, "('    RIVER LOCATION            : ',a24)", {name24(sy1.stanam, rs1.irssta(nr))});
    io::writeLine(nf, "");
    if (acc == 0) outwr2(0, 2, rs1.irssta(nr), nr, nf);
}

// The years of the record at place r of each month's block.  The year's
// storage is January's start and December's end; its limits are none.
void years(std::int32_t nr, std::int32_t r) {
    const std::string row = "(a12,i5,i5,2x,a3," + values(shown, true) + ")";
    std::int32_t acc = 0;
    float start = 0, end = 0;
    yearTables(
        resultFile(44), ind.nrsact + ind.numown, r, converted, trap, tableHead,
        [&](std::int32_t m, const Values& v) {
            // The record holds the account number as a float, so it is rounded to the nearest
            // whole number.
            acc = std::int32_t(std::lround(v[rAccount]));
            if (m == 1) start = v[rInitial];
            end = v[rEom];
            io::writef(nf, row, {cid.cresid(nr), acc, sy1.iyrmo(m), charx.xmonam(m), io::seq(&v[1], shown)});
        },
        [&](Values total) {
            // total arrives by value, so these changes reach the printed line only.
            total[rInitial] = start;
            total[rEom] = end;
            total[rTarget] = total[rFillLimit] = -1.0f;
            io::writef(nf, underline, {});
            io::writef(nf, row, {cid.cresid(nr), acc, sy1.iyrmo(13), charx.xmonam(13), io::seq(&total[1], shown)});
            io::writeLine(nf, " ");
        });
}

}  // namespace

void outres() {
    outtop(nf, 1, 17);
    banner("OutRes  ");
    if (ind.numres == 0 && ind.nrsact == 0) {
        io::writeLine(nf, " NO ACTIVE RESERVOIR FOR THE CURRENT JOB");
        return;
    }
    // r and a must outlive the reservoir loop, since both go on counting from one reservoir to the
    // next.
    std::int32_t r = 0, a = 0, pageNo = 0;
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        // Reads the entry after nr, so for the last reservoir nowner must also be filled at numres
        // + 1.
        const std::int32_t accounts = rs1.nowner(nr + 1) - rs1.nowner(nr);
        if (rs1.iressw(nr) == 0) {
            // A reservoir switched off has entries in the owner arrays but no records counted
            // here, so a moves on and r stays. With 2 accounts on a first reservoir that is off
            // and 3 on a second that is on, the second gets r 1 to 4 and a 3 to 5.
            a += accounts;
            continue;
        }
        progress("   Printing Reservoir Summary", nr, ind.numres);
        for (std::int32_t acc = 0; acc <= accounts; ++acc) {
            ++r;
            if (acc == 0) {
                page(nr, acc, "Total", rs1.volmax(nr), ++pageNo);
            } else {
                ++a;
                page(nr, acc, cid.cownam(a), rs1.ownmax(a), ++pageNo);
            }
            years(nr, r);
        }
    }
}

}  // namespace tav
