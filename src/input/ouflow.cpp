#include "input/ouflow.h"

#include <array>
#include <string>

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/idfind.h"
#include "frame/messages.h"
#include "frame/outtop.h"
#include "frame/textutil.h"
#include "input/getflow.h"
#include "input/mdaread.h"
#include "input/outtbl.h"
#include "io/format.h"
#include "io/series.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::int32_t nxcb = 7;   // base flows
constexpr std::int32_t nxcd = 8;   // diversion demands
constexpr std::int32_t nxcw = 12;  // well demands
constexpr std::int32_t nxci = 13;  // instream demands
constexpr std::int32_t nhis = 18;  // the historic gage flows, read

// A value counts in a demand listing from this size on, so that missing
// (-999) and negative months add nothing.
constexpr float least = 0.00001f;

// The node line: river node ID, node number, year, the twelve months in
// the order of the year type and their sum in thousands; the total line
// puts "Total" in the place of the ID and the node number.
constexpr std::string_view nodeLine = "(a12,i4,i5,1x,12(f8.0,1x),f9.3)";
constexpr std::string_view totalLine = "('Total',11x,i5,1x,12(f8.0,1x),f9.3)";

const io::Text<256> hisName{"*.rih"};

// The listing units: af or kaf as the control file asks for its output,
// else flow times days.
float listingUnits() {
    if (ind.iresop == 2) return ind.factor;
    if (ind.iresop == 3) return ind.factor * 0.001f;
    return 1.0f;
}

void columnHeader(std::int32_t nf) {
    io::writeLine(nf, "");
    io::writef(nf, "('River ID       # Year',6x,11(a4,5x),a4,2x,'TOTAL(KAF)')", {charx.xmonam.seq(1, 12)});
    io::writef(nf, "('----------- ---- ----',12(' --------'),'  ----------')", {});
}

// The twelve months of chkmon column n in volumes (flow x days x c), and
// their sum.
struct Row {
    std::array<float, 12> v{};
    float sum = 0;
};
Row volumes(std::int32_t n, float c) {
    Row r;
    for (std::int32_t m = 1; m <= 12; ++m) {
        r.v[std::size_t(m - 1)] = sy4.chkmon(m, n) * float(sy1.mthday(m)) * c;
        r.sum += r.v[std::size_t(m - 1)];
    }
    return r;
}

void nodeRow(std::int32_t nf, std::int32_t n, const Row& r) {
    io::writef(nf, nodeLine, {cid.cstaid(n), n, ind.iyr, io::seq(r.v.data(), 12), r.sum * 0.001f});
}

void totalRow(std::int32_t nf, const Row& r) {
    io::writef(nf, totalLine, {ind.iyr, io::seq(r.v.data(), 12), r.sum * 0.001f});
}

void clearMonths(std::int32_t last) {
    for (std::int32_t n = 1; n <= last; ++n)
        for (std::int32_t m = 1; m <= 12; ++m) sy4.chkmon(m, n) = 0;
}

// The node lines of a demand listing and its basin total (column
// numsta + 1), in volumes by c.
void demandLines(std::int32_t nf, float c) {
    for (std::int32_t n = 1; n <= ind.numsta; ++n)
        nodeRow(nf, n, volumes(n, c));
    totalRow(nf, volumes(ind.numsta + 1, c));
}

// A demand of month m at node n: counted at the node and in the basin, its
// volume in the listing units added to the node's total of kind col and
// to the structure's own total.
void addDemand(std::int32_t m, std::int32_t n, float v, std::int32_t col, float u, float& own) {
    if (v < least) return;
    sy4.chkmon(m, n) += v;
    sy4.chkmon(m, ind.numsta + 1) += v;
    const float volume = v * float(sy1.mthday(m)) * u;
    sy4.chkvol(n, col) += volume;
    own += volume;
}

// ---- the historic gage file -------------------------------------------------

[[noreturn]] void stopOuflow() { stopin("Ouflow"); }

[[noreturn]] void endOfFile() {
    logBlock({" Ouflow; End of file # " + i4(nhis) + " encountered", "   File name: " + text(hisName)});
    stopOuflow();
}

[[noreturn]] void badRecord() {
    logBlock();
    problemRecord("Ouflow", nhis, text(hisName), 256);
    stopOuflow();
}

bool atEnd(const io::ReadResult& r) { return r.end() || (!r.ok() && io::endsData(io::lastRecord(nhis))); }

// The records of one year of the historic file: the first record's year,
// then at most numrun more records while they are of that year.  The file
// may end with that year's block (its last year): the count ends there.
// The file is left at the record it stood at.
void countHistoric() {
    sy4.numhis = 0;
    if (!io::isOpen(nhis)) return;  // no historic file: nothing to check
    std::int32_t first = 0, year = 0;
    io::ReadResult r = io::readf(nhis, "(i4)", {first});
    if (atEnd(r)) endOfFile();
    if (!r.ok()) badRecord();
    sy4.numhis = 1;
    std::int32_t read = 1;
    for (std::int32_t k = 1; k <= ind.numrun; ++k) {
        r = io::readf(nhis, "(i4)", {year});
        if (atEnd(r)) break;
        if (!r.ok()) badRecord();
        ++read;
        if (year != first) break;
        ++sy4.numhis;
    }
    io::backspace(nhis, int(read));
}

// The year's records of the historic file: each of the study year and of
// a river node, its months added to the node's historic totals.  A missing
// month (-999) adds nothing to the monthly sums and marks the node's total
// missing for good.
void historicYear() {
    const IdIndex nodes(cid.cstaid, ind.numsta);
    std::int32_t year = 0;
    io::Text<12> id;
    std::array<float, 12> x{};
    for (std::int32_t j = 1; j <= sy4.numhis; ++j) {
        const io::ReadResult r = io::readf(nhis, io::tsMonthly, {year, id, io::seq(x.data(), 12)});
        if (atEnd(r)) endOfFile();
        if (!r.ok()) badRecord();
        if (year != ind.iyr) {
            bothBlock({" Ouflow; year problem with historic stream data",
                       " Station " + text(id) + " sim year = " + i5(ind.iyr) + " data year = " + i5(year)});
            stopOuflow();
        }
        const std::int32_t n = nodes.first(id);
        if (n == 0) {
            bothBlock({" Ouflow; station problem with historic stream data", " Station " + text(id) + " not found"});
            stopOuflow();
        }
        sy4.chkvol(j, 4) = float(n);
        bool missing = false;
        for (std::int32_t m = 1; m <= 12; ++m) {
            const float v = x[std::size_t(m - 1)];
            if (missingValue(v)) {
                missing = true;
                continue;
            }
            sy4.chkhis(m, n) += v;
            if (sy4.chkhis(13, n) >= -0.01f) sy4.chkhis(13, n) += v;
        }
        if (missing) sy4.chkhis(13, n) = missingFlow;
    }
}

// ---- the calls ----------------------------------------------------------------

void firstCall() {
    outtop(nxcb, 1, 23);
    outtop(nxcd, 1, 24);
    outtop(nxci, 1, 25);
    for (std::int32_t n = 1; n <= ind.numsta; ++n) {
        for (std::int32_t m = 1; m <= 13; ++m) {
            sy4.chkcum(m, n) = 0;
            sy4.chkhis(m, n) = 0;
            sy4.chkvol(n, m) = 0;
        }
    }
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) sy4.chkdiv(nd) = 0;
    for (std::int32_t i = 1; i <= ind.numifr; ++i) sy4.chkifr(i) = 0;
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) sy4.chkwel(nw) = 0;
    countHistoric();
}

void baseFlows(float u) {
    columnHeader(nxcb);
    clearMonths(ind.numsta);
    for (std::int32_t g = 1; g <= ind.numrun; ++g) {
        const std::int32_t ng = sy2.irusta(g);
        // A gage's flow passes every node below it, its own first.
        walkDown(ng, sy2.ndnnod(ng), [&](std::int32_t n) {
            for (std::int32_t m = 1; m <= 12; ++m) sy4.chkmon(m, n) += sy2.virinp(m, g);
        });
        float sum = 0;
        for (std::int32_t m = 1; m <= 12; ++m) sum += sy2.virinp(m, g) * float(sy1.mthday(m)) * u;
        sy4.chkvol(ng, 3) += sum;
    }
    for (std::int32_t n = 1; n <= ind.numsta; ++n) {
        const Row r = volumes(n, u);
        for (std::int32_t m = 1; m <= 12; ++m) {
            sy4.chkcum(m, n) += r.v[std::size_t(m - 1)];
            sy4.chkcum(13, n) += r.v[std::size_t(m - 1)];
        }
        nodeRow(nxcb, n, r);
    }
}

void diversionDemands(float u) {
    columnHeader(nxcd);
    clearMonths(ind.numsta + 1);
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        if (dv1.idvon(nd) == 0) continue;
        const std::int32_t n = dv1.idvsta(nd);
        // Only the users that divert surface water for use (types 1 to 3).
        for (std::int32_t iu = dv1.iusbeg(nd); iu < dv1.iusbeg(nd + 1); ++iu) {
            if (dv2.irturn(iu) >= 4) continue;
            for (std::int32_t m = 1; m <= 12; ++m) addDemand(m, n, dv4.diver(m, iu), 1, u, sy4.chkdiv(nd));
        }
    }
    demandLines(nxcd, u);
}

// A demand listing of n stations, each at node(i) with the demand
// demand(m, i), whatever the stations' switches; its lines in af.
template <class Node, class Demand>
void stationDemands(std::int32_t nf, std::int32_t n, Node node, Demand demand, std::int32_t col, float u,
                    Arr1<float>& own) {
    columnHeader(nf);
    clearMonths(ind.numsta + 1);
    for (std::int32_t i = 1; i <= n; ++i)
        for (std::int32_t m = 1; m <= 12; ++m) addDemand(m, node(i), demand(m, i), col, u, own(i));
    demandLines(nf, ind.factor);
}

}  // namespace

void ouflow(std::int32_t k) {
    if (k == 0) {
        firstCall();
        return;
    }
    const float u = listingUnits();
    baseFlows(u);
    diversionDemands(u);
    stationDemands(
        nxci, ind.numifr, [](std::int32_t i) { return ifr.ifrnod(i); },
        [](std::int32_t m, std::int32_t i) { return ifr.ifrdem(m, i); }, 2, u, sy4.chkifr);
    historicYear();
    stationDemands(
        nxcw, wel.numdivw, [](std::int32_t nw) { return wel.idvstaw(nw); },
        [](std::int32_t m, std::int32_t nw) { return wel.diverw(m, nw); }, 5, u, sy4.chkwel);
    if (ind.iyr == ind.iyend) outtbl(sy4.numhis);
}

}  // namespace tav
