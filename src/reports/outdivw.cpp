/*
 * Prints a table of water use and river flow for the requested nodes, a page head and then a table
 * of months for each year. outdivw takes the choice of nodes from request and lets eachNode call
 * print for them. For a node, pageHead must run first: it tells from one record what stands there,
 * writes the titles and returns the label that years puts at the start of its rows. years hands
 * yearTables the functions for the head, the monthly row and the total row.
 */
#include "reports/outdivw.h"

#include <array>
#include <cmath>
#include <string>

#include "common/charx.h"
#include "common/cid.h"
#include "common/datx.h"
#include "common/ifr.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/plancom.h"
#include "common/sy1.h"
#include "common/sy1c.h"
#include "common/wel.h"
#include "common/words.h"
#include "frame/outtop.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/getid.h"
#include "reports/outwr2.h"
#include "reports/summary.h"

namespace tav {

namespace {

constexpr std::int32_t nf = 33;
// The underline and the numbers in tableHead repeat this 29 and have to change with it. Conversion
// goes further than the printed run of values, up to 33.
constexpr std::int32_t shown = 29;      // values in a row
constexpr std::int32_t converted = 33;  // values in output units
const Trap trap{"   Outdivw; Requested data exceeds binary file size", "Outdivw"};

constexpr std::string_view heads[] = {
    "                                         " "                                                        "
    "                                              Shortage    "
    "            Water Use                        " "Station In/Out                       "
    "Station Balance     ",
    "                                      " "  Demand              From River By           "
    "           From Carrier By    " " Carried                ________________"
    " _______________________________" " _______________________________________"
    " _______________________________",
    "                                 " "  _______________ _______________________________    From "
    "_______________________" " Exchang    From   Total   Total      CU        "
    "      To   Total          Upstrm   Reach" "  Return    Well From/To   River   River   River   River"
    "   Avail Control          Control",
    "Structure   River                 " "   Total      CU Priorty Storage Exc_Pln    Loss    Well"
    " Priorty Sto_Exc    Loss  Bypass   SoilM  Supply   Short" "   Short"
    "      CU   SoilM  Return    Loss  Inflow    Gain"
    "    Flow Deplete GW Stor  Inflow  Divert by Well Outflow" "    Flow Location           Right",
    "ID          ID           Year   Mo      NA      NA" "     (+)     (+)     (+)" "     (-)"
    "     (+)     (+)     (+)" "     (-)" "     (+)      NA      NA      NA      NA"
    "      NA      NA      NA      NA" "     (+)     (+)     (+)" "     (-)     (+)     (+)"
    "     (-)     (-)" "     (+)      NA NA                    NA",
};
constexpr std::string_view underline = "('___________ ____________ ____ ____',29(' _______'),' ____________ ___________')";

void tableHead() {
    io::writeLine(nf, "");
    for (std::string_view h : heads) io::writeLine(nf, h);
    // Numbers 30 and 31 stand over the control location and its right, which follow the 29 values.
    // The 34 blanks cover the two IDs, the year and the month: 12 + 12 + 5 + 2 + 3.
    io::writef(nf, "(34x,29('    (',i2,')'),' (',i2,')                (',i2,')')",
               {numbers(29), std::int32_t(30), std::int32_t(31)});
    io::writef(nf, underline, {});
}

io::Text<24> nodeName(std::int32_t is) { return name24(sy1.stanam, is); }

void titles(std::int32_t page) { pageTitles(nf, 33, page); }

void location(std::string_view lead, std::int32_t is) {
    io::writef(nf, "(a32,a12,1x,a24)", {lead, cid.cstaid(is), nodeName(is)});
}

// The page header of node ip; the label its rows carry.
io::Text<12> pageHead(std::int32_t ip, std::int32_t page) {
    const ResultFile& f = resultFile(43);
    Values v{};
    readrec(f, record(f, ind.iystr0, 2, ind.numsta, ip), std::span(v).subspan(1), trap);
    // The index is stored as a float; rounding gives 12 from 11.9999, where cutting off would give
    // 11.
    const std::int32_t rid = std::int32_t(std::lround(v[sRid]));
    const std::int32_t xstr = std::int32_t(std::lround(v[sXstr]));

    io::writeLine(nf, "");
    // No structure is recorded at the node: from and to are the same place, no rights are listed,
    // and "NA" becomes the label of the rows.
    if (rid == 0) {
        io::writef(nf, "('    Gage  Summary ',a5)", {names.cunitm});
        titles(page);
        location("    RIVER LOCATION - FROM     : ", ip);
        location("    RIVER LOCATION - TO       : ", ip);
        io::writeLine(nf, "");
        return "NA";
    }
    const Page p = structureAt(ip, rid, xstr);
    io::writef(nf, "('   Diversion Summary ',a5)", {names.cunitm});
    titles(page);
    io::writef(nf, "('    STRUCTURE ID (0 = total)  : ',a12,1x,i8)", {p.label, rid});
    io::writef(nf, "('    STRUCTURE ACCT (0 = total): ',a12)", {"0"});
    io::writef(nf, "('    STRUCTURE NAME            : ',a24)", {p.name});
    location("    RIVER LOCATION - FROM     : ", ip);
    location("    RIVER LOCATION - TO       : ", p.to);
    io::writeLine(nf, "");
    rightsOf(ip, rid, nf);
    return p.label;
}

void years(std::int32_t ip, const io::Text<12>& label) {
    const std::string row = "(a12,a12,i5,2x,a3," + values(shown, true) + ",1x,a12,f12.3)";
    yearTables(
        resultFile(43), ind.numsta, ip, converted, trap, tableHead,
        [&](std::int32_t m, Values& v) {
            const io::Text<12> called = control(ip, v);
            // The run of values starts at v[1], since values are numbered from 1; the name found
            // by control and the right fill the last two columns of the layout.
            io::writef(nf, row,
                       {label, cid.cstaid(ip), sy1.iyrmo(m), charx.xmonam(m), io::seq(&v[1], shown), called,
                        v[sControlRight]});
        },
        [&](const Values& total) {
            io::writef(nf, underline, {});
            // The total row uses the layout of the months, so its last two columns must be filled:
            // "NA" and -1 stand there, as no one control applies to the year. Place 13 of iyrmo
            // and xmonam labels the row.
            io::writef(nf, row,
                       {label, cid.cstaid(ip), sy1.iyrmo(13), charx.xmonam(13), io::seq(&total[1], shown),
                        io::Text<12>("NA"), -1.0f});
            io::writeLine(nf, " ");
        });
}

}  // namespace

void outdivw() {
    outtop(nf, 1, 16);
    banner("OutDivW ");
    const Request r = request(0);
    std::int32_t page = 0, count = 0;
    auto print = [&](std::int32_t ip) {
        progress("   Printing Diversion & Stream Summary", ++count, ind.numsta);
        // page is raised before use, so the first page is 1. pageHead also writes the titles, so
        // this call has to come before years prints the tables below them.
        const io::Text<12> label = pageHead(ip, ++page);
        years(ip, label);
    };
    eachNode(r, print);
}

}  // namespace tav
