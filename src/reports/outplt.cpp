/*
 * Writes comma-separated graph files on unit 9 for a single ID: outpltd for a river node, outpltr
 * for a reservoir and its accounts, outpltw for a well structure. Each turns the ID into an index,
 * writes the titles with header, then for each month of the report period reads one record, scales
 * it and prints a line. Failures go through stopped, where istop decides between ending the run
 * and returning. istatus is set only there, so after a success it still holds what the caller put
 * in.
 */
#include "reports/outplt.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "common/charx.h"
#include "common/cid.h"
#include "common/dv1.h"
#include "common/ifr.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/rs1.h"
#include "common/sy1.h"
#include "common/wel.h"
#include "frame/idfind.h"
#include "frame/messages.h"
#include "io/console.h"
#include "io/format.h"
#include "io/stop.h"
#include "io/units.h"
#include "reports/summary.h"
#include "results/layout.h"

namespace tav {

namespace {

constexpr std::int32_t nf = 9;

// The titles of a graph file's value columns, column by column, `rows`
// cells of 8 characters a column; each row of the header carries one
// field per field of the lines.
struct Titles {
    std::span<const std::string_view> lead;   // the leading fields of each row, then of the underline
    std::span<const std::string_view> cells;  // value column c, row r: cells[c * rows + r]
    std::size_t rows;
};

// Runs at compile time in the assertions below. A cell must be as wide as an f8.0 field for the
// titles to stand above their numbers.
constexpr bool eightWide(std::span<const std::string_view> cells) {
    for (std::string_view c : cells)
        if (c.size() != 8) return false;
    return true;
}

// Program text: the columns of the diversion graph, station values 1 to 31.
constexpr std::string_view stationLead[] = {
    "            ,            ,     ,     ,", "            ,            ,     ,     ,",
    "Structure   ,River       ,     ,     ,", "ID          ,ID          , Year,   Mo,",
    "___________ ,___________ , ____, ____,"};
// A heading may run on across neighbouring columns: in the second row, column 3 ends with From Ri
// and column 4 goes on with ver By. Moving or inserting a column there breaks the words apart.
constexpr std::string_view stationCells[] = {
    "        ", "        ", "   Total", "  Demand",  // 1
    "        ", "        ", "      CU", "  Demand",  // 2
    "        ", " From Ri", " _______", " Priorty",  // 3
    "        ", "ver By  ", "________", " Storage",  // 4
    "        ", "        ", "________", " Exc_Pln",  // 5
    "        ", "        ", "   River", "    Loss",  // 6
    "        ", "        ", "    From", "    Well",  // 7
    "        ", "    From", " _______", " Priorty",  // 8
    "   WATER", " Carrier", "________", " Sto_Exc",  // 9
    " USE    ", " By     ", "________", "    Loss",  // 10
    "        ", "        ", " Carried", "   Water",  // 11
    "        ", "        ", "    From", "    Soil",  // 12
    "        ", "        ", "   Total", "  Supply",  // 13
    "        ", "        ", "   Total", "   Short",  // 14
    "        ", "        ", "      CU", "   Short",  // 15
    "        ", "        ", "        ", "      CU",  // 16
    "        ", "        ", "      To", "    Soil",  // 17
    "        ", "        ", "   Total", "  Return",  // 18
    "        ", "        ", "        ", "    Loss",  // 19
    "        ", " _______", "  Upstrm", "  Inflow",  // 20
    "        ", "________", "   Reach", "    Gain",  // 21
    "        ", "________", "  Return", "    Flow",  // 22
    "        ", "________", "    Well", " Deplete",  // 23
    "   STATI", "________", " To/From", " GW Stor",  // 24
    "ON BALAN", "________", "   River", "  Inflow",  // 25
    "CE      ", "________", "   River", "  Divert",  // 26
    "        ", "________", "   River", " by Well",  // 27
    "        ", "________", "   River", " Outflow",  // 28
    "        ", "________", "   Avail", "    Flow",  // 29
    "        ", "________", "  Divert", "Instream",  // 30
    "        ", "________", "  Divert", "   Power",  // 31
};
// Also catches a lost comma between two cells: the compiler would join them into one text of 16
// characters, and both the count and the width would be wrong.
static_assert(std::size(stationCells) == 31 * 4 && eightWide(stationCells));

// Program text: the columns of the reservoir graph, values 1 to 26.
constexpr std::string_view reservoirLead[] = {
    "            ,     ,     ,     ,", "            ,     ,     ,     ,", "Reservoir   ,     ,     ,     ,",
    "ID          ,  Acc, Year,   Mo,", "____________, ____, ____, ____,"};
constexpr std::string_view reservoirCells[] = {
    "        ", "        ", " Initial", " Storage",  // 1
    "        ", " From Ri", " _______", " Priorty",  // 2
    "        ", "ver by  ", "________", " Storage",  // 3
    "        ", "        ", "________", " Exc_Pln",  // 4
    "        ", "        ", "   River", "    Loss",  // 5
    "        ", " From Ca", " _______", " Priorty",  // 6
    "        ", "rrier by", "________", " Sto_Exc",  // 7
    "        ", "        ", " Carrier", "    Loss",  // 8
    "        ", "        ", "   Total", "  Supply",  // 9
    "     Fro", " _______", "   River", " For Use",  // 10
    "m Storag", "________", "   River", " For Exc",  // 11
    "e to    ", "________", " Carrier", " for Use",  // 12
    "        ", "        ", "   Total", " Release",  // 13
    "        ", "        ", "        ", "    Evap",  // 14
    "        ", "        ", "  Seep &", "   Spill",  // 15
    "        ", "        ", "     EOM", " Content",  // 16
    "        ", " Targt_0", "  Stor_n", "   Limit",  // 17
    "        ", "     BOM", "  Decree", "   Limit",  // 18
    "     Sta", " _______", "   River", "  Inflow",  // 19
    "tion  Da", "________", "   Total", " Release",  // 20
    "ta      ", "________", "   Total", "  Supply",  // 21
    "        ", "________", "   River", " by Well",  // 22
    "        ", "________", "   River", " Outflow",  // 23
    "        ", "        ", "    From", " Carrier",  // 24
    "        ", "        ", "    Seep", "    Loss",  // 25
    "        ", "        ", "        ", "    Seep",  // 26
};
static_assert(std::size(reservoirCells) == 26 * 4 && eightWide(reservoirCells));

// Program text: the columns of the well graph, values 1 to 19.
constexpr std::string_view wellLead[] = {"            ,            ,       ,   ,",
                                         "ID          ,ID          , Year,   Mo,",
                                         "___________ ,___________ , ____, ____,"};
// Two title rows instead of four, so each column has two cells.
constexpr std::string_view wellCells[] = {
    "   Total", "  Demand",  // 1
    "      CU", "  Demand",  // 2
    "    From", "    Well",  // 3
    "    From", "      SW",  // 4
    "    From", "    Soil",  // 5
    "   Total", "  Supply",  // 6
    "   Total", "   Short",  // 7
    "      CU", "   Short",  // 8
    "   Total", "      CU",  // 9
    "      To", "    Soil",  // 10
    "   Total", "  Return",  // 11
    "        ", "    Loss",  // 12
    " Carried", "   Water",  // 13
    "   Total", "     Use",  // 14
    "    From", "   River",  // 15
    "    From", "  GwStor",  // 16
    "    From", " Salvage",  // 17
    "    From", "    Soil",  // 18
    "   Total", "  Source",  // 19
};
static_assert(std::size(wellCells) == 19 * 2 && eightWide(wellCells));

// The last figure is the number of title rows. The lead list must have one entry more than that,
// since header takes the entry after the last row for the underline.
constexpr Titles stationTitles{stationLead, stationCells, 4};
constexpr Titles reservoirTitles{reservoirLead, reservoirCells, 4};
constexpr Titles wellTitles{wellLead, wellCells, 2};

// The lines of the graphs: the structure's fields, then the values shown.
constexpr std::int32_t stationShown = sForPower, reservoirShown = rSeep;
// The repeat counts 31, 26 and 19 in these formats match the title columns asserted above. A new
// column needs its cells, the assertion and the format changed together.
constexpr std::string_view stationLine = "(2(a12,','),i5,',',2x,a3,',',31(f8.0,','))";
constexpr std::string_view reservoirLine = "(a12,',',2(i5,','),2x,a3,',',26(f8.0,','))";
constexpr std::string_view wellLine = "(2(a12,','),i5,',',2x,a3,',',19(f8.0,','))";

// The period, units and year type, then the titles and the underline.
void header(const Titles& t) {
    io::writef(nf, "(i5,',',i5,',',a5,',',a5,',')", {ind.iystr, ind.iyend, names.cunitb, names.cyr1});
    // The cells hold whole columns one after the other: 124 cells in 4 rows make 31 columns.
    const std::size_t columns = t.cells.size() / t.rows;
    for (std::size_t r = 0; r < t.rows; ++r) {
        std::string line(t.lead[r]);
        // Picks out one row by stepping over whole columns. For the third row of the station
        // titles, r is 2 and the cells taken are 2, 6, 10 and so on, beginning with Total and CU.
        for (std::size_t c = 0; c < columns; ++c) (line += t.cells[c * t.rows + r]) += ',';
        io::writeLine(nf, line);
    }
    std::string underline(t.lead[t.rows]);
    for (std::size_t c = 0; c < columns; ++c) underline += " _______,";
    io::writeLine(nf, underline);
}

// The stop of a graph writer.  With istop 0 the run ends ("Stop 1");
// otherwise the writer returns with istatus 2, or the run ends without the
// "Stop" line (ends).
void stopped(std::string_view name, std::int32_t istop, std::int32_t& istatus, bool ends = false) {
    // Callers leave with return stopped(...), because when istop is not 0 this can come back, and
    // they must not go on with an ID or a record that was not found.
    if (istop == 0) stopSeeLog(name);
    const std::string line = "    Stopped in " + std::string(name);
    io::screen(line);
    io::screen("    See the *.log file");
    logLine(line);
    if (ends) io::halt(1);
    istatus = 2;
}

// The values of record rec of file f (v[1] value 1); false when the file
// does not hold it.
bool readValues(const ResultFile& f, std::int32_t rec, Values& v) {
    // Cleared first, so that places the read does not fill are 0 and nothing is left in v from
    // before.
    v.fill(0);
    // The place is tested before the file is touched. The span starts at the second element, so
    // value i of the record lands in v[i], in step with the numbering of the columns.
    return rec >= 1 && getvals(f, rec, std::span(v).subspan(1)) == io::Status::ok;
}

// Values after n stay as read. outpltd uses this to keep sControlLocation out of the scaling.
void toOutput(Values& v, std::int32_t n, std::int32_t m) {
    for (std::int32_t i = 1; i <= n; ++i) v[std::size_t(i)] *= ind.fmo(m);
}

}  // namespace

void outpltd(std::int32_t istop, std::int32_t& istatus, const io::Text<12>& id) {
    io::screen(" Subroutine Outpltd");
    io::screen(" ");
    // The first table that holds the ID: diversions, instream flows, nodes.
    std::int32_t node = 0;
    // The order decides when an ID is in more than one table: a diversion wins over an instream
    // flow, and both win over a node.
    if (std::int32_t k = findFirst(cid.cdivid, ind.numdiv, id); k > 0)
        node = dv1.idvsta(k);
    else if (k = findFirst(cid.cifsid, ind.numifr, id); k > 0)
        node = ifr.ifrnod(k);
    else
        node = findFirst(cid.cstaid, ind.numsta, id);
    // Covers an ID found nowhere, which leaves 0, as well as a structure whose node lies outside 1
    // to numsta.
    if (node < 1 || node > ind.numsta) {
        bothLine(io::formatf("('  Outdiv: Diversion id ',a12,' not found')", {id}));
        // With ends true, a failure here ends the run whatever istop is, so outpltd does not come
        // back with istatus 2.
        return stopped("Outpltd", istop, istatus, true);
    }

    header(stationTitles);
    const ResultFile& f = resultFile(43);
    for (std::int32_t iyr = ind.iystr; iyr <= ind.iyend; ++iyr) {
        studyYear(iyr);
        for (std::int32_t m = 1; m <= 12; ++m) {
            Values v;
            // The record is chosen by node alone, so two structures at the same node give the same
            // figures under different IDs.
            if (!readValues(f, record(f, iyr, m, ind.numsta, node), v)) {
                bothLine("   Outdiv; Requested data exceeds binary file size");
                return stopped("Outpltd", istop, istatus, true);
            }
            toOutput(v, sControlLocation - 1, m);
            io::writef(nf, stationLine,
                       {id, cid.cstaid(node), sy1.iyrmo(m), charx.xmonam(m), io::seq(&v[1], stationShown)});
        }
    }
}

void outpltr(std::int32_t istop, std::int32_t& istatus, const io::Text<12>& id) {
    io::screen(" Subroutine Outplr");
    io::screen(" ");
    const std::int32_t nr = findFirst(cid.cresid, ind.numres, id);
    if (nr == 0) {
        io::writef(nf, "('  Outplr: Reservoir id ',a12,' not found')", {id});
        return stopped("Outplr", istop, istatus);
    }
    // A reservoir that is switched off is treated like a failure, before any title is written.
    if (rs1.iressw(nr) == 0) {
        io::writel(ind.nlog, {"  Outplr; Reservoir ID ", id, " is turned off"});
        return stopped("Outplr", istop, istatus);
    }

    // The total first, then each account: the record after the last one
    // read while the records say more accounts follow.
    const ResultFile& f = resultFile(44);
    // A month's block in the results has nrsact + numown records, and k below is a place within
    // that block.
    const std::int32_t block = ind.nrsact + ind.numown;
    // acc and rnr outlive the year loop because the test at the end needs them. If the period is
    // empty they stay 0, and the loop ends after a single header.
    std::int32_t k = recres(nr), acc = 0, rnr = 0;
    do {
        header(reservoirTitles);
        for (std::int32_t iyr = ind.iystr; iyr <= ind.iyend; ++iyr) {
            studyYear(iyr);
            for (std::int32_t m = 1; m <= 12; ++m) {
                Values v;
                if (!readValues(f, record(f, iyr, m, block, k), v)) {
                    bothLine("   Outplr; Requested data exceeds binary file size");
                    return stopped("Outplr", istop, istatus);
                }
                // Taken before toOutput, which scales values 1 to rAccount and would change the
                // account number.
                acc = std::int32_t(v[rAccount]);
                rnr = std::int32_t(v[rAccounts]);
                toOutput(v, rAccount, m);
                io::writef(nf, reservoirLine,
                           {cid.cresid(nr), acc, sy1.iyrmo(m), charx.xmonam(m), io::seq(&v[1], reservoirShown)});
            }
        }
        // Moves on to the next account, which is read over the whole period under titles of its
        // own. With rnr 3 and records numbered 0, 1 and 2, the differences 3 and 2 go on and the
        // difference 1 stops.
        ++k;
    } while (rnr - acc > 1);
}

void outpltw(std::int32_t istop, std::int32_t& istatus, const io::Text<12>& id) {
    io::screen(" Subroutine Outpltw");
    io::screen(" ");
    // Takes the last match, so of two wells with the same ID the later one is reported; the other
    // writers take the first.
    const std::int32_t iw = findLast(wel.cdividw, wel.numdivw, id);
    if (iw == 0) {
        io::writel(ind.nlog, {"  Otupltw; Problem well ID not found ", id});
        return stopped("Outpltw", istop, istatus);
    }

    header(wellTitles);
    const ResultFile& f = resultFile(42);
    for (std::int32_t iyr = ind.iystr; iyr <= ind.iyend; ++iyr) {
        studyYear(iyr);
        for (std::int32_t m = 1; m <= 12; ++m) {
            Values v;
            if (!readValues(f, record(f, iyr, m, wel.numdivw, iw), v)) {
                bothLine("   Outpltw; Requested data .gt. binary file size");
                return stopped("Outpltw", istop, istatus);
            }
            // Logged before the scaling, so the log shows the values as the results file holds
            // them, while the graph shows output units.
            io::writel(ind.nlog, {io::seq(&v[1], nwelO)});
            toOutput(v, nwelO, m);
            io::writef(nf, wellLine,
                       {id, cid.cstaid(wel.idvstaw(iw)), sy1.iyrmo(m), charx.xmonam(m), io::seq(&v[1], nwelO)});
        }
    }
}

}  // namespace tav
