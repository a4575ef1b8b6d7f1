#include "reports/outsum.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "common/charx.h"
#include "common/cid.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/sy1.h"
#include "common/sy1c.h"
#include "common/sy2.h"
#include "common/sy2b.h"
#include "common/words.h"
#include "frame/calendar.h"
#include "frame/messages.h"
#include "frame/outtop.h"
#include "io/console.h"
#include "io/format.h"
#include "io/stop.h"
#include "io/units.h"
#include "reports/summary.h"
#include "results/layout.h"

namespace tav {

namespace {

constexpr std::int32_t nf = 12;

// A line of a table: a heading (no terms), a blank separator (no text) or
// a row, the sum of the record's values `terms` (a negative one is taken
// away; 0 ends the list).  The rows keep the labels of an older record:
// what they sum are the values of the current one named there.
struct Line {
    std::string_view text;
    std::array<std::int32_t, 3> terms{};
};

// Program text: the lines of a station node, by the values of its record.
constexpr Line stationLines[] = {
    {"STATION INFLOW"},
    {" FLOW FR UPSTRM NODE", {sTotalDemand}},
    {" REACH GAIN         ", {sRiverPriority}},
    {" RETURN FLOW        ", {sRiverStorage}},
    {""},
    {"CONSTRAINED DEMAND  ", {sWellDepletion}},
    {""},
    {"TRANSMT DEMAND      ", {sFromWell}},
    {" NATURAL FLOW SUPPLY", {sFromSoil}},
    {" STORAGE WATER      ", {sTotalShort}},
    {""},
    {"INBASIN DEMAND      ", {sRiverLoss}},
    {" NATURAL FLOW SUPPLY", {sCarrierStorage}},
    {" STORAGE WATER      ", {sCarried}},
    {""},
    {"INSTREAM DEMAND     ", {sConsumptiveUse}},
    {" NATURAL FLOW SUPPLY", {sTotalReturn}},
    {" STORAGE WATER      ", {sLoss}},
    {""},
    {"SHORT - DEMAND      ", {sCuShort}},
    {"SHORT - CONSTRAINED ", {sToFromGw}},
    {""},
    {"BYPASS REQ.         ", {sReachGain, -sReturnFlow}},
    {"OUTFLOW             ", {sReachGain}},
};

// Program text: the lines of a reservoir node.  Its records hold 29
// values: the value 30 of the rows that add it is none, 0.
constexpr std::int32_t none = 30;
constexpr Line reservoirLines[] = {
    {"RESERVOIR INFLOW"},
    {" NATURAL INFLOW     ", {rInitial}},
    {" DIVERSIONS         ", {rRiverExchange, rCarrierPriority}},
    {""},
    {"EVAPORATION         ", {rSeepSpill}},
    {""},
    {"PUMPING RELEASE     ", {rTotalRelease, rRiverOutflow, none}},
    {" NATURAL FLOW SUPPLY", {rRiverOutflow, none}},
    {" STORAGE WATER      ", {rTotalRelease}},
    {""},
    {"DOWNSTRM RELEASE    ", {rFillLimit}},
    {" TRANSMT USE        ", {rStorageExchange, rCarrierUse}},
    {" IN-BASIN USE       ", {rStorageUse}},
    {" IN-STREAM USE      ", {rEvap, rTarget, rFromCarrier}},
    {" SEEPAGE            ", {rSeep}},
    {" SPILL              ", {rEom}},
    {""},
    {"OUT-OF-PR DIV W/ RPL", {rRiverLoss, none}},
    {"EOM CONTENT         ", {rRiverInflow}},
    {"(PAPER FILL)        ", {rAccount, rAccounts, rReservoir}},
    {""},
    {"BYPASS REQ.         ", {rSeepLoss}},
};

// The months of a row, then its total.
using Row = std::array<float, 13>;

float sum(const Line& l, const Values& v) {
    float x = 0;
    for (std::int32_t t : l.terms)
        if (t > 0) x += v[std::size_t(t)];
        else if (t < 0) x -= v[std::size_t(-t)];
    return x;
}

// The rows of the lines of one node from file f, the node's record at
// place k of each month's block of n records: each month's mean over the
// years iy1 .. iy2.
template <std::size_t N>
std::array<Row, N> average(std::span<const Line, N> lines, const ResultFile& f, std::int32_t n, std::int32_t k,
                           std::int32_t iy1, std::int32_t iy2) {
    std::array<Row, N> r{};
    for (std::int32_t iyr = iy1; iyr <= iy2; ++iyr)
        for (std::int32_t m = 1; m <= 12; ++m) {
            const std::int32_t rec = record(f, iyr, m, n, k);
            Values v{};
            if (rec < 1 || getvals(f, rec, std::span(v).subspan(1)) != io::Status::ok) {
                bothLine("   Outsum; Requested data exceeds binary file size");
                io::stop(1);
            }
            for (std::size_t i = 0; i < N; ++i) r[i][std::size_t(m - 1)] += sum(lines[i], v);
        }
    const float years = 1.0f / float(iy2 - iy1 + 1);
    for (Row& row : r)
        for (std::size_t m = 0; m < 12; ++m) row[m] *= years;
    return r;
}

// The months in the output unit and the total in thousand acre-feet (the
// acre-feet of each month's mean flow); the edit of the unit, or none for
// a unit the table has no precision for.
std::string_view convert(Row& r) {
    float total = 0;
    for (std::int32_t m = 1; m <= 12; ++m) {
        total += r[std::size_t(m - 1)] * ind.faf(m) * 0.001f;
        r[std::size_t(m - 1)] *= ind.fmo(m);
    }
    r[12] = total;
    switch (ind.iresop) {
        case 1: return "(3x,a20,2x,12f8.1,f10.3)";
        case 2: return "(3x,a20,2x,12f8.0,f10.3)";
        case 3: return "(3x,a20,2x,12f8.3,f10.3)";
        default: return {};
    }
}

template <std::size_t N>
void lines(std::span<const Line, N> ls, std::array<Row, N>& rows) {
    for (std::size_t i = 0; i < N; ++i) {
        const std::string_view edit = convert(rows[i]);
        if (edit.empty()) return;
        const Line& l = ls[i];
        if (l.terms[0] == 0)
            io::writef(nf, "(3x,a40)", {io::Text<40>(l.text)});
        else
            io::writef(nf, edit, {io::Text<20>(l.text), io::seq(rows[i].data(), 12), rows[i][12]});
    }
}

}  // namespace

void outsum(std::int32_t iy1, std::int32_t iy2) {
    io::screen(" ");
    io::screen(" Subroutine Outsum");
    outtop(nf, 1, 2);
    io::writef(nf, "(8(/),49x,'***  SUMMARY OF SIMULATION RESULTS ',a5,'  ***'/'1')", {names.cunitm});

    Arr1<std::int32_t> idat{3}, itim{4};
    dattim(idat, itim, ind.isgi);
    std::int32_t page = 1, budget = 57;
    auto pageHead = [&] {
        io::writef(nf,
                   "(' WATER YEAR ',i4,'-',i4,5x,a80,2x,i2,'-',i2,'-',i2,' MST ',i2,':',i2,':',i2,'.',i2/"
                   "26x,a80,14x,'PAGE NO. ',i3//26x,12(4x,a4),'TOTAL(KAF)')",
                   {iy1, iy2, sy1c.ctitle(1), idat(3), idat(2), idat(1), itim(1), itim(2), itim(3), itim(4),
                    sy1c.ctitle(2), page, charx.xmonam.seq(1, 12)});
    };
    auto newPage = [&](std::int32_t need) {
        if (budget >= need) return;
        ++page;
        budget = 57;
        pageHead();
    };
    pageHead();

    for (std::int32_t j = 1; j <= ind.numsta; ++j) {
        progress("   Printing Node Accounting  ", j, ind.numsta);
        // The node it goes to; none at the end of the network.
        const std::int32_t d = sy2.idncod(j);
        const io::Text<12> to = d > 0 ? cid.cstaid(d) : io::Text<12>();
        if (sy2b.irsord(2, j) == 0) {
            auto rows = average(std::span(stationLines), resultFile(43), ind.numsta, j, iy1, iy2);
            newPage(16);
            io::writef(nf, "(/1x,a24,' (',a12,') [GO TO (',a12,')]',76('-'))",
                       {name24(sy1.stanam, j), cid.cstaid(j), to});
            lines(std::span(stationLines), rows);
            budget -= 16;
        } else if (ind.numres != 0 && ind.nrsact != 0) {
            const std::int32_t nr = sy2b.irsord(1, j);
            auto rows = average(std::span(reservoirLines), resultFile(44), ind.nrsact + ind.numown, recres(nr),
                                iy1, iy2);
            newPage(17);
            io::writef(nf, "(/1x,a24,' (',a12,') [GO TO (',a12,')]',76('+'))",
                       {name24(sy1.resnam, nr), cid.cstaid(j), to});
            lines(std::span(reservoirLines), rows);
            budget -= 16;
        }
    }
}

}  // namespace tav
