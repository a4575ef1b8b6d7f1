/*
 * Prints one page per structure from the structure result file: a heading, the water rights, then
 * a table for each year. A page starts from a small descriptor giving the structure's kind, its
 * index and its place in the month's block. With all structures wanted the descriptor is read from
 * the result file itself; for a requested ID it is looked up in the tables. The printing step then
 * uses the place to find the records and the index to find the ID, name and rights.
 */
#include "reports/outxss.h"

#include <array>
#include <cmath>
#include <string>

#include "common/charx.h"
#include "common/cid.h"
#include "common/datx.h"
#include "common/dv1.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/sy1.h"
#include "common/sy1c.h"
#include "common/wel.h"
#include "common/words.h"
#include "frame/messages.h"
#include "frame/outtop.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/getid.h"
#include "reports/outwr2.h"
#include "reports/summary.h"

namespace tav {

namespace {

constexpr std::int32_t nf = 40;
// The formats in tableHead and the rule above the year's total repeat this 28 as text, so they
// have to change together.
constexpr std::int32_t shown = 28;  // values in a row, all in output units
// Handed to the readers of the result file as the message and name for a read past its end.
const Trap trap{"   Outxss; Problem binary file size exceeded", "Outxss"};

constexpr std::string_view heads[] = {
    "                                   Area          "
    "     Demand                                  Surface Water" "      "
    "                                              Ground Water" "            "
    "                                    Consumptive Use     ",
    "                        _______________________ _______" "________"
    "  _____________________________________________________" "_________________ "
    "_______________________________________________________" "________________"
    "    Soil _______________________   Total",
    "ID            Year  Mon" "  Sprink      GW   Total" "   Total      CU  Divert  ConEff ConLoss  MaxEff"
    "   To CU To Soil  Return" "    Loss  ActEff Pumping Capacty" "  FldEff  SprEff   To CU To Soil"
    "  Return    Loss  ActEff Storage   SW&GW    Soil   Total" "  Return",
};

// Values whose annual figure is the last month's: areas, efficiencies,
// capacity and the soil content.
constexpr std::int32_t states[] = {xAreaSprinkler, xAreaGw, xArea, xConveyance, xMaxEff,
                                   xCapacity, xFloodEff, xSprinklerEff, xSoil};

void tableHead() {
    for (std::string_view h : heads) io::writeLine(nf, h);
    io::writef(nf, "(23x,28('      NA'))", {});
    io::writef(nf, "(23x,28('    (',i2,')'))", {numbers(shown)});
    io::writef(nf, "('____________  ____ ____',28(' _______'))", {});
}

// What the page of a structure is: a diversion (type below 3, with its
// index) or a well-only structure (type 3, with its well index), at place p
// of the month's block.
struct Structure {
    // Type 0, the default, means that there is nothing to print; outxss skips it.
    std::int32_t type = 0;
    std::int32_t nd = 0, iw = 0;
    std::int32_t p = 0;
};

bool within(std::int32_t k, std::int32_t n) { return k >= 1 && k <= n; }

void print(const Structure& s, std::int32_t pageNo) {
    const bool diversion = s.type < 3;
    // An index outside its table gives no page, and the test has to precede the ID and name
    // lookups below.
    if (diversion ? !within(s.nd, ind.numdiv) : !within(s.iw, wel.numdivw)) return;
    const io::Text<12> id = diversion ? cid.cdivid(s.nd) : wel.cdividw(s.iw);
    const io::Text<24> name = diversion ? name24(sy1.divnam, s.nd) : name24(wel.divnamw, s.iw);

    // The form feed starts a new page.
    io::writeLine(nf, "\f");
    io::writef(nf, "('   Structure Summary ',a5)", {names.cunitm});
    io::writef(nf, "(2x,a80)", {sy1c.ctitle(1)});
    io::writef(nf, "(2x,a80,33x,'PAGE NO. ',i3)", {sy1c.ctitle(2), pageNo});
    io::writeLine(nf, "");
    io::writef(nf, "('    STRUCTURE ID (0 _ total)  : ',a12)", {id});
    io::writef(nf, "('    STRUCTURE ACCT (0 _ total): ',a12)", {"0"});
    io::writef(nf, "('    STRUCTURE NAME            : ',a24)", {name});
    io::writeLine(nf, "");
    if (diversion) outwr2(0, 1, dv1.idvsta(s.nd), s.nd, nf);
    else outwr2(0, 6, wel.idvstaw(s.iw), s.iw, nf);

    const std::string row = "(a12,1x,i5,2x,a3," + values(shown, true) + ")";
    // Keeps the latest month's values, because the closing row needs them and is handed just the
    // totals.
    Values last{};
    yearTables(
        resultFile(67), wel.numdxw, s.p, shown, trap, tableHead,
        [&](std::int32_t m, const Values& v) {
            last = v;
            io::writef(nf, row, {id, sy1.iyrmo(m), charx.xmonam(m), io::seq(&v[1], shown)});
        },
        [&](Values total) {
            // Summing these would mislead: an area of 100 held for twelve months would come to
            // 1200.
            for (std::int32_t i : states) total[std::size_t(i)] = last[std::size_t(i)];
            // An efficiency cannot be summed either, so it is worked out again from the year's
            // amounts. With 200 supplied, 90 to use, 30 to soil and 20 used from soil, it is (90 +
            // 30 - 20) / 200 = 50 percent. A supply of about zero gives 0 instead of a division by
            // it.
            total[xSwEff] = total[xSw] <= 0.001f
                                ? 0.0f
                                : (total[xSwToCu] + total[xSwToSoil] - total[xCuFromSoil]) / total[xSw] * 100.0f;
            total[xGwEff] = total[xGw] <= 0.001f ? 0.0f : (total[xGwToCu] + total[xGwToSoil]) / total[xGw] * 100.0f;
            io::writef(nf, "('____________',2(' ____'),28(' _______'))", {});
            // Entry 13 of the month tables labels the year's row.
            io::writef(nf, row, {id, sy1.iyrmo(13), charx.xmonam(13), io::seq(&total[1], shown)});
            io::writeLine(nf, " ");
        });
}

// The structure at place p of the block, as the file describes it.
Structure atPlace(std::int32_t p) {
    const ResultFile& f = resultFile(67);
    Values v{};
    // One month's record is enough, since just the type and the two indexes are taken from it.
    readrec(f, record(f, ind.iystr0, 2, wel.numdxw, p), std::span(v).subspan(1), trap);
    // The numbers are stored as floats, so they are rounded; cutting off would turn 2.9999 into 2.
    return {std::int32_t(std::lround(v[xType])), std::int32_t(std::lround(v[xDiversion])),
            std::int32_t(std::lround(v[xWell])), p};
}

// The structure of a requested ID: a diversion, or a well-only structure;
// a well tied to a diversion is printed under the diversion's ID.
Structure requested(const io::Text<12>& id) {
    std::int32_t node = 0, index = 0, count = 0;
    getid(-3, node, index, count, id);
    // Diversions are tried first and lead the month's block, so the index is also the place.
    if (index > 0) return {2, index, wel.idvwel(index), index};
    getid(7, node, index, count, id);
    if (index == 0) return {};
    if (wel.idvdivw(index) >= 1) {
        logLine(io::formatf("('  Outxss; Warning requested output for well ID ',a12,' but it is a D&W structure.')", {id}));
        logLine("  To fix use D&W ID but for now this ID has been skipped");
        return {};
    }
    // Well-only structures follow the diversions in the block: with 100 diversions and a count of
    // 4, the place is 104.
    return {3, 0, index, ind.numdiv + count};
}

}  // namespace

void outxss() {
    outtop(nf, 1, 40);
    banner("OutXss  ");
    const Request r = request(7);
    const std::int32_t n = r.all ? wel.numdxw : r.n;
    for (std::int32_t k = 1; k <= n; ++k) {
        progress("   Printing Structure Summary (*.xss)", k, n, true);
        const Structure s = r.all ? atPlace(k) : requested(datx.cidreq(k));
        // The page number is the loop counter, so a skipped request leaves a gap in the numbering.
        if (s.type >= 1) print(s, k);
    }
}

}  // namespace tav
