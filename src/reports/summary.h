// What the standard summaries share: the structures a writer prints, the
// banner it shows, the reading of the binary records month by month and
// the output units of their values.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/datx.h"
#include "common/ind.h"
#include "common/sy1.h"
#include "common/wel.h"
#include "io/items.h"
#include "io/text.h"
#include "io/units.h"
#include "reports/getid.h"
#include "results/layout.h"

namespace tav {

// The request of a writer of kind itype: every structure, or the IDs of
// the output request (datx.cidreq and itypreq, 1..n) when the request file
// is open (ibinop 1) and names some.
struct Request {
    bool all = true;
    std::int32_t n = 0;
};
Request request(std::int32_t itype);

// The banner of a writer to the screen and the log: a blank line, 72
// underscores and "  Subroutine " with the name in 8 columns.
void banner(std::string_view name);

// The progress of a writer on the screen: `lead`, i (i5), " of ", n (i5),
// "; or ", i / n in percent (f8.0) and " % Complete".  Writers of many
// structures show it for the first, every 25th after it and the last
// (every25).
void progress(std::string_view lead, std::int32_t i, std::int32_t n, bool every25 = false);

// How a writer stops when a record cannot be read: its problem line on the
// log, then the stop of the river routines (older: "  Stopped in <Name>;
// see the log file (*.log)" on the screen, "  Stopped in <Name>" on the log).
struct Trap {
    std::string_view problem;
    std::string_view routine;
    bool older = false;
};
[[noreturn]] void trapped(const Trap& t);
// The same for record rec of the binary file on unit `unit`, which the
// log names after the problem line: "   Record <rec> of file <name>".
[[noreturn]] void trapped(const Trap& t, std::int32_t unit, std::int32_t rec);

// The calendar of study year iyr (iyrmo, imomo).
void studyYear(std::int32_t iyr);

// Record k of month mon of study year iyr in a block of n records a month,
// counted from the first simulated year (iystr0), after the header of a
// headed file.
std::int32_t record(const ResultFile& f, std::int32_t iyr, std::int32_t mon, std::int32_t n, std::int32_t k);

// The values of record rec of file f into v; a record the file does not
// hold (or cannot give) stops the run as t says.
void readrec(const ResultFile& f, std::int32_t rec, std::span<float> v, const Trap& t);

// The values of one record, 1-based (v[1] is value 1), room for the
// longest record.
using Values = std::array<float, ndivO + 1>;

// The tables of one structure, a table a year of the report period, from
// record k of each month's block of n records of file f.  For each year:
// head(); then for each month m, row(m, v) with the record's values, the
// first `converted` of them in output units; then year(total) with their
// sums over the year (the means in cfs output).  A record the file does not
// hold stops the run as trap says.
template <class Head, class Row, class Year>
void yearTables(const ResultFile& f, std::int32_t n, std::int32_t k, std::int32_t converted, const Trap& trap,
                Head&& head, Row&& row, Year&& year) {
    for (std::int32_t iyr = ind.iystr; iyr <= ind.iyend; ++iyr) {
        studyYear(iyr);
        head();
        Values total{};
        for (std::int32_t m = 1; m <= 12; ++m) {
            Values v{};
            readrec(f, record(f, iyr, m, n, k), std::span(v).subspan(1), trap);
            for (std::int32_t i = 1; i <= converted; ++i) {
                v[std::size_t(i)] *= ind.fmo(m);
                total[std::size_t(i)] += v[std::size_t(i)] * ind.ftot;
            }
            row(m, v);
        }
        year(total);
    }
}

// The divisor of a month line of the daily summaries: the month's days
// wherever the daily unit is a flow (every output unit but acre-feet), so
// that the line is the month's mean; 1 in acre-feet, so that it is the
// month's total.
float monthDivisor(std::int32_t m);

// The month blocks of one structure's daily records, from record k of each
// day's block of n records of daily file f (31 day slots a month), for
// every month of the report period: head(); then for each day d of month m
// day(m, d, v) with the day's values, the first `converted` of them in
// output units, a blank line on unit nf before the 6th, 11th, ... day; then
// month(m).  A record the file does not hold stops the run as trap says.
template <class Head, class Day, class Month>
void dayTables(std::int32_t nf, const ResultFile& f, std::int32_t n, std::int32_t k, std::int32_t converted,
               const Trap& trap, Head&& head, Day&& day, Month&& month) {
    for (std::int32_t iyr = ind.iystr; iyr <= ind.iyend; ++iyr) {
        studyYear(iyr);
        for (std::int32_t m = 1; m <= 12; ++m) {
            head();
            for (std::int32_t d = 1; d <= sy1.mthday(m); ++d) {
                if (d > 1 && (d - 1) % 5 == 0) io::writeLine(nf, "");
                Values v{};
                readrec(f, recday(ind.numtop, iyr, ind.iystr0, m, d, n, k), std::span(v).subspan(1), trap);
                for (std::int32_t i = 1; i <= converted; ++i) v[std::size_t(i)] *= ind.fdy(m);
                day(m, d, v);
            }
            month(m);
        }
    }
}

// Each structure a writer prints, when it has a request list: f(node,
// index) for each requested ID, in file order, that getid finds with kind
// `kind` (asRequested: the kind the request gives it), of those whose
// request kind is `only` (anyKind: every one).
inline constexpr std::int32_t asRequested = -99, anyKind = -99;
template <class F>
void eachRequested(const Request& r, std::int32_t kind, std::int32_t only, F&& f) {
    for (std::int32_t j = 1; j <= r.n; ++j) {
        if (only != anyKind && datx.itypreq(j) != only) continue;
        std::int32_t node = 0, index = 0, count = 0;
        getid(kind == asRequested ? datx.itypreq(j) : kind, node, index, count, datx.cidreq(j));
        if (index > 0) f(node, index);
    }
}

// What the page of a river node shows of the structure at it, from the
// node's structure code (rid) and count (xstr) of its records: the label
// and name of the structure and the node it reaches down to.  Several
// structures are "Multiple", without a name; a stream gage alone is
// labelled "Baseflow", or by its ID when gageId; a node of no structure
// known gets a blank label.
struct Page {
    io::Text<12> label;
    io::Text<24> name;
    std::int32_t to = 0;
};
Page structureAt(std::int32_t ip, std::int32_t rid, std::int32_t xstr, bool gageId = false);

// The water rights under the page of node ip on unit nf, by its
// structure's code: of the diversions and instream flows at the node, of
// its reservoir, or of its well-only structure.
void rightsOf(std::int32_t ip, std::int32_t rid, std::int32_t nf);

// Where the river called out the structure of node ip, as a node record v
// (1-based) gives it: the ID of the calling node, "Hgate_Limit" when it
// is the node itself and "Cap/Wr_Limit" when none called and the node was
// short (both set v's control right to -1), else "NA".
io::Text<12> control(std::int32_t ip, Values& v);

// The two title lines of a page on unit nf, the second with the page
// number after `gap` blanks, and a blank line.
void pageTitles(std::int32_t nf, std::int32_t gap, std::int32_t page);

// Each river node a writer of the nodes prints: every node, or the node of
// each structure requested (found by the kind its request gives it; a rule
// has no node and is passed over).
template <class F>
void eachNode(const Request& r, F&& f) {
    if (r.all) {
        for (std::int32_t ip = 1; ip <= ind.numsta; ++ip) f(ip);
        return;
    }
    eachRequested(r, asRequested, anyKind, [&](std::int32_t node, std::int32_t) {
        if (node >= 1 && node <= ind.numsta) f(node);
    });
}

// Each well structure a writer of the wells prints: every one, or each
// requested as a well.
template <class F>
void eachWell(const Request& r, F&& f) {
    if (r.all) {
        for (std::int32_t iw = 1; iw <= wel.numdivw; ++iw) f(iw);
        return;
    }
    eachRequested(r, 6, 6, [&](std::int32_t, std::int32_t iw) { f(iw); });
}

// The descriptor of a table value: f8.1 when the run asks for one decimal
// (isigfig not 0) and the report honours it, else f8.0.
std::string_view valueEdit(bool decimals);
// n values in that descriptor, as a format group ("29f8.0").
std::string values(std::int32_t n, bool decimals);

// The numbers 1..n (n up to 31), the column numbers of a table header.
io::Seq<const std::int32_t> numbers(std::int32_t n);


}  // namespace tav
