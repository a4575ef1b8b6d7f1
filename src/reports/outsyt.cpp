#include "reports/outsyt.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "common/charx.h"
#include "common/cid.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/rs1.h"
#include "common/sy1.h"
#include "common/sy1c.h"
#include "common/sy2.h"
#include "common/sy2b.h"
#include "common/words.h"
#include "frame/messages.h"
#include "frame/outtop.h"
#include "frame/textutil.h"
#include "io/console.h"
#include "io/format.h"
#include "io/stop.h"
#include "io/units.h"
#include "reports/summary.h"
#include "results/bintop.h"
#include "results/layout.h"

namespace tav {

namespace {

constexpr std::int32_t nf = 16;

// Program text: the rows of a station node and of a reservoir node, the
// value of the same number in the record.
constexpr std::string_view stationRows[] = {
    " Total Demand",         " CU Demand",          " Fr River by Priority", " Fr River by Storage",
    " Fr River by Exchange", " Fr River Loss",      " Fr Well",              " Fr Carrier by Priority",
    " Fr Carrier by Storage", " Fr Carrier Loss",   " Carried Water",        " Fr Soil",
    " Total Supply",         " Total Short",        " CU Short",             " Consumptive Use",
    " To Soil",              " Total Return",       " Loss",                 " Upstream Inflow",
    " Reach Gain",           " Return Flow",        " Well Depletion",       " To / From GW Storage",
    " River Inflow",         " River Divert",       " River by Well",        " River Outflow",
    " Available Flow"};
constexpr std::string_view reservoirRows[] = {
    " Initial Storage",      " Fr River by Priority", " Fr River by Storage", " Fr River by Exchange",
    " Fr River Loss",        " Fr Carrier by Priority", " Fr Carrier by Storage", " Fr Carrier Loss",
    " Total Supply",         " To River for Use",   " To River for Exchange", " To Carrier for Use",
    " Total Release",        " Evap",               " Seep & Spill",         " EOM Content",
    " Target",               " One Fill Constraint", " River Inflow",        " River Release",
    " River Divert",         " River by Well",      " River Outflow"};
static_assert(std::size(stationRows) == sAvailable && std::size(reservoirRows) == rRiverOutflow);

// The last row of each group but the last; a blank line follows it.
constexpr std::int32_t stationGroups[] = {sCuDemand, sTotalSupply, sCuShort, sLoss, sToFromGw};
constexpr std::int32_t reservoirGroups[] = {rInitial, rTotalSupply, rTotalRelease, rSeepSpill, rFillLimit};
constexpr std::int32_t reservoirGroupsAve[] = {rInitial, rTotalSupply, rTotalRelease, rEom, rFillLimit};

// The values of a station record that are flows (the structure code and
// count, the call location and right behind them are not), and of a
// reservoir record (its account, count of records and number are not).
constexpr std::int32_t stationFlows = sSalvage, reservoirFlows = rSeep;

// A node's table: 12 months and the total of each value.
using Slots = std::array<std::array<float, 13>, ndivO + 1>;

// The file a node's table comes from, its step's block and the node's
// place in it, and how many of its values are flows.
struct Source {
    const ResultFile& f;
    std::int32_t block, k, flows;
};

// A station node reads its own record; a reservoir node the total record
// of its reservoir.
bool reservoirNode(std::int32_t l) { return sy2b.irsord(2, l) != 0; }
bool reservoirsOn() { return ind.numres != 0 && ind.nrsact != 0; }
Source stationSource(std::int32_t l) { return {resultFile(43), ind.numsta, l, stationFlows}; }
Source reservoirSource(std::int32_t l) {
    return {resultFile(44), ind.nrsact + ind.numown, recres(sy2b.irsord(1, l)), reservoirFlows};
}

// A record the file does not hold: the writer's line, then "Stop 1".
[[noreturn]] void exceeds(std::string_view routine) {
    bothLine("   " + std::string(routine) + "; Requested data exceeds binary file size");
    io::stop(1);
}

void readValues(const ResultFile& f, std::int32_t rec, Values& v, std::string_view routine) {
    v.fill(0);
    if (rec < 1 || getvals(f, rec, std::span(v).subspan(1)) != io::Status::ok) exceeds(routine);
}

// Adds year iyr of s to t: month m of each flow in output units, and the
// year's total (a mean in cfs output).
void addYear(const Source& s, std::int32_t iyr, Slots& t, std::string_view routine) {
    for (std::int32_t m = 1; m <= 12; ++m) {
        Values v;
        readValues(s.f, record(s.f, iyr, m, s.block, s.k), v, routine);
        for (std::int32_t i = 1; i <= s.flows; ++i) {
            const float x = v[std::size_t(i)] * ind.fmo(m);
            t[std::size_t(i)][std::size_t(m - 1)] += x;
            t[std::size_t(i)][12] += x * ind.ftot;
        }
    }
}

// The node's rows, each its 12 months and total divided by `years`, in
// their groups.
void rows(std::span<const std::string_view> labels, std::span<const std::int32_t> groups, const Slots& t,
          float years) {
    std::size_t g = 0;
    for (std::size_t i = 1; i <= labels.size(); ++i) {
        std::array<float, 13> r = t[i];
        for (float& x : r) x /= years;
        io::writef(nf, "(a24,12f8.0,f10.0)", {io::Text<24>(labels[i - 1]), io::seq(r.data(), 12), r[12]});
        if (g < groups.size() && std::int32_t(i) == groups[g]) {
            io::writeLine(nf, "");
            ++g;
        }
    }
}

// The node header: its name and ID, the node it goes to (blank at the
// end of the network) and the month heads; `rule` puts a line of 130
// underscores above it.
void nodeHead(std::int32_t l, const io::Text<24>& name, bool rule) {
    const std::int32_t d = sy2.idncod(l);
    const io::Text<12> to = d > 0 ? cid.cstaid(d) : io::Text<12>();
    const std::string_view lead = rule ? "(/1x,130('_')/" : "(/";
    io::writef(nf,
               std::string(lead) +
                   "/1x,a24,' (',a12,') goes to (',a12,')'//25x,12(4x,a4),'    TOTAL'/24x,12(' _______'),' _________')",
               {name, cid.cstaid(l), to, charx.xmonam.seq(1, 12)});
}

// The banner and title of both node reports.
void opening(std::string_view routine) {
    io::screen(" ");
    io::screen(" Subroutine " + std::string(routine));
    outtop(nf, 1, 19);
    io::writef(nf, "(8(/),49x,'***  DETAILED SIMULATION OUTPUT ',a5,' ***')", {names.cunitm});
    io::screen(" ");
}

}  // namespace

void outsyt(std::int32_t iy1, std::int32_t iy2) {
    opening("Outsyt");
    std::int32_t page = 0, budget = 0;
    auto pageHead = [&](std::int32_t iyr) {
        ++page;
        budget = 50;
        io::writef(nf, "(' WATER YEAR ',i4,8x,a80/24x,a80,15x,'PAGE NO. ',i3)",
                   {iyr, sy1c.ctitle(1), sy1c.ctitle(2), page});
    };
    for (std::int32_t iyr = iy1; iyr <= iy2; ++iyr) {
        io::progress("   Printing Year = " + i5(iyr));
        pageHead(iyr);
        // Every node but the last of the list.
        for (std::int32_t l = 1; l <= ind.numsta - 1; ++l) {
            const bool reservoir = reservoirNode(l);
            if (reservoir && !reservoirsOn()) continue;
            Slots t{};
            addYear(reservoir ? reservoirSource(l) : stationSource(l), iyr, t, "Outsyt");
            if (budget < 20) pageHead(iyr);
            if (reservoir) {
                nodeHead(l, name24(sy1.resnam, sy2b.irsord(1, l)), true);
                rows(reservoirRows, reservoirGroups, t, 1.0f);
            } else {
                nodeHead(l, name24(sy1.stanam, l), true);
                rows(stationRows, stationGroups, t, 1.0f);
            }
            budget -= 20;
        }
    }
}

void outsyta(std::int32_t iy1, std::int32_t iy2) {
    opening("Outsyta");
    const float years = float(iy2 - iy1 + 1);
    std::int32_t page = 0;
    for (std::int32_t l = 1; l <= ind.numsta - 1; ++l) {
        const bool reservoir = reservoirNode(l);
        ++page;
        if (reservoir && !reservoirsOn()) continue;
        Slots t{};
        const Source s = reservoir ? reservoirSource(l) : stationSource(l);
        for (std::int32_t iyr = iy1; iyr <= iy2; ++iyr) addYear(s, iyr, t, "Outsyta");
        io::writef(nf, "(/1x,130('_')//'       YEAR ',' Ave',8x,a80/24x,a80,15x,'PAGE NO. ',i3)",
                   {sy1c.ctitle(1), sy1c.ctitle(2), page});
        // At the end of the network, and at a reservoir, the header under
        // its line of underscores.
        if (reservoir) {
            nodeHead(l, name24(sy1.resnam, sy2b.irsord(1, l)), true);
            rows(reservoirRows, reservoirGroupsAve, t, years);
        } else {
            nodeHead(l, name24(sy1.stanam, l), sy2.idncod(l) <= 0);
            rows(stationRows, stationGroups, t, years);
        }
    }
}

void outsys(std::int32_t iy1, std::int32_t iy2) {
    constexpr std::int32_t nodes = 25, reservoirs = 26;
    io::screen(" ");
    io::screen(" Subroutine Outsys");
    outtop(nodes, 1, 18);
    outtop(reservoirs, 1, 49);
    bintop(43, 1, nodes, ind.ichk);
    bintop(44, 1, reservoirs, ind.ichk);

    const std::string row = "(2i5,3x,a12,100f10.0)";
    const ResultFile& b43 = resultFile(43);
    for (std::int32_t iyr = iy1; iyr <= iy2; ++iyr) {
        io::progress(" Processing Year = " + i5(iyr));
        studyYear(iyr);
        for (std::int32_t m = 1; m <= 12; ++m) {
            io::writef(nodes,
                       "(/'  Stream and Diversion data as follows ',a5,':',' irecs, IS, CSTAID(IS), DAT1(I), "
                       "I=1,ndivO)'//'  Year ',i5,' Month ',a3)",
                       {names.cunitm, sy1.iyrmo(m), charx.xmonam(m)});
            for (std::int32_t is = 1; is <= ind.numsta; ++is) {
                const std::int32_t rec = record(b43, iyr, m, ind.numsta, is);
                Values v;
                readValues(b43, rec, v, "Outsys");
                for (std::int32_t i = 1; i <= stationFlows; ++i) v[std::size_t(i)] *= ind.fmo(m);
                io::writef(nodes, row, {rec, is, cid.cstaid(is), io::seq(&v[1], ndivO)});
            }
        }
    }

    const ResultFile& b44 = resultFile(44);
    for (std::int32_t iyr = iy1; iyr <= iy2; ++iyr) {
        io::progress(" Processing Year = " + i5(iyr));
        studyYear(iyr);
        for (std::int32_t m = 1; m <= 12; ++m) {
            if (!reservoirsOn()) return;
            io::writef(reservoirs,
                       "(/'  Reservoir data (Total and by Account) as follows ',a5,':',' irecr,  IR, CSTAID(IS), "
                       "DAT2(I), I=1,',i2//'  Year ',i5,' Month ',a3)",
                       {names.cunitm, nresO, sy1.iyrmo(m), charx.xmonam(m)});
            io::writef(reservoirs, "(25x,100i10)", {numbers(nresO)});
            std::int32_t n = 0;
            for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
                if (rs1.iressw(nr) == 0) continue;
                // The total, then each account.
                for (std::int32_t j = 0; j <= rs1.nowner(nr + 1) - rs1.nowner(nr); ++j) {
                    ++n;
                    const std::int32_t rec = record(b44, iyr, m, ind.nrsact + ind.numown, n);
                    Values v;
                    readValues(b44, rec, v, "Outsys");
                    for (std::int32_t i = 1; i <= reservoirFlows; ++i) v[std::size_t(i)] *= ind.fmo(m);
                    io::writef(reservoirs, row, {rec, n, cid.cstaid(rs1.irssta(nr)), io::seq(&v[1], nresO)});
                }
            }
        }
    }
}

}  // namespace tav
