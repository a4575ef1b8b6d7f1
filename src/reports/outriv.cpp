/*
 * Writes the river network listing in two passes over data already in memory, after reading one
 * file for the gages with historic flows. The first pass writes a line for each river node and
 * keeps one structure ID and name per node. The second walks the diversions and their return flows
 * and looks up those kept structures by node number, so it can only run once the first has
 * finished. A historic file that cannot be read ends the run before any node is written.
 */
#include "reports/outriv.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/charx.h"
#include "common/cid.h"
#include "common/dv1.h"
#include "common/dv2.h"
#include "common/ifr.h"
#include "common/ind.h"
#include "common/rs1.h"
#include "common/sy1.h"
#include "common/sy2.h"
#include "common/words.h"
#include "frame/messages.h"
#include "frame/outtop.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

// nf is the unit written and his the unit read; his must already be open and positioned, since
// nothing here opens or rewinds it.
constexpr std::int32_t nf = 33, his = 3;

// Program text: what the columns of the listing hold.
constexpr std::string_view legend =
    "('#'/'# *******************************************************'/'#'/'#     Card 1   Control'/"
    "'#     format:  (a12, a24, a12, 2i8)'/'#'/'#     ID              River Station ID'/"
    "'#     Name:           River Station name'/'#     To:             Downstream river station ID'/"
    "'#     Base:           River Baseflow data 0=no, 1=yes'/'#     Hist:           River Historic data 0=no, 1=yes'/"
    "'#     Diversion ID:   Diversion location 0=no, ID=yes'/'#     InStream ID:    Instream flow location 0=no, ID=yes'/"
    "'#     Reservoir ID:   Reservoir location 0=no, ID=yes'/'#     Number:         Number of activities at this node'/"
    "'#     Structure Name: Diversion, Instream or Reservoir Name'/'#'/'#'/"
    "'# ID        Name                    To          ','    Base    Hist',' Diversion ID InStream ID  Reservoir ID ',"
    "'  Number Structure Name'/'#----------eb----------------------eb----------e','b------eb------e',"
    "3(' b----------e'),' b------e b----------------------e'/'#')";
constexpr std::string_view returnHead =
    "(//' Return Flow Information (assuming one user per ditch)'//'Diver ID    Div Name                ',"
    "'Fr River ID Fr River Name            Percent ','To River ID To River Name           ',"
    "'To Str ID   To Str Name'/'----------- ----------------------- ','----------- ----------------------- "
    "-------- ','----------- ----------------------- ','----------- ----------------------- ')";

// Ends the run through stopin() and never returns, so callers need no path after it. atEnd chooses
// between the end-of-file message and the report of a bad record.
[[noreturn]] void unreadable(bool atEnd) {
    const std::string unit = io::formatf("(i4)", {his});
    if (atEnd) {
        logLine(" Outriv.f; End of file # " + unit + " encountered");
        logLine("   File name: " + charx.filena.str());
    } else {
        problemRecord("Outriv.f", his, charx.filena.trimmed(), 256);
    }
    stopin("Outriv");
}

// The gages with historic flows: those the file lists in its first year.
// The file may end with that year.
std::vector<io::Text<12>> historicGages() {
    // Set before the first read because unreadable() takes the file name for its messages from
    // here.
    charx.filena = "*.rih";
    std::vector<io::Text<12>> gages;
    std::int32_t first = 0, iyr = 0;
    io::Text<12> id;
    for (;;) {
        const io::ReadResult r = io::readf(his, "(i4,1x,a12)", {iyr, id});
        // Running out of records is normal once a gage is held; with none held it falls through to
        // the stop below.
        if (r.end() && !gages.empty()) break;
        // A unit that is not open is reported in the same way as an end of file.
        if (!r.ok()) unreadable(r.end() || !io::isOpen(his));
        if (gages.empty()) first = iyr;
        // The first record of another year has been consumed by the time the loop ends. Records
        // 1950 A, 1950 B, 1951 A give A and B.
        if (iyr != first) break;
        gages.push_back(id);
    }
    return gages;
}

}  // namespace

void outriv() {
    outtop(nf, 1, 11);
    io::writef(nf, legend, {});
    const std::vector<io::Text<12>> gages = historicGages();

    // The structure each node keeps for the return table: its reservoir,
    // else its instream-flow station, else its diversion.
    const io::Text<12> no = "0";
    // Nodes are numbered from 1, so the extra element lets j index directly and slot 0 stays
    // unused.
    std::vector<io::Text<12>> keptId(std::size_t(ind.numsta) + 1);
    std::vector<io::Text<24>> keptName(std::size_t(ind.numsta) + 1);
    for (std::int32_t j = 1; j <= ind.numsta; ++j) {
        const io::Text<12>& node = cid.cstaid(j);
        std::int32_t base = 0, hist = 0, count = 0;
        io::Text<12> div = no, isf = no, res = no;
        io::Text<24> name;
        for (std::int32_t k = 1; k <= ind.numrun; ++k)
            if (cid.crisid(k) == node) {
                base = 1;
                ++count;
            }
        for (const io::Text<12>& g : gages)
            if (g == node) {
                hist = 1;
                ++count;
            }
        // A node with several structures of a kind shows the last.
        auto at = [&](std::int32_t n, const Arr1<std::int32_t>& nodes, const Arr1<io::Text<12>>& ids,
                      const Arr2<io::Text<4>>& names, io::Text<12>& shown) {
            // No early exit: each match adds to the count, even though only one ID per kind is
            // shown.
            for (std::int32_t k = 1; k <= n; ++k)
                if (nodes(k) == j) {
                    shown = ids(k);
                    name = name24(names, k);
                    ++count;
                }
        };
        // The order of these three calls matters: they share name, so a reservoir's name replaces
        // an instream-flow one, which replaces a diversion's. That matches the choice of keptId
        // below. A base-flow node with a historic gage, two diversions and a reservoir counts 1 +
        // 1 + 2 + 1 = 5 and shows the reservoir's name.
        at(ind.numdiv, dv1.idvsta, cid.cdivid, sy1.divnam, div);
        at(ind.numifr, ifr.ifrnod, cid.cifsid, sy1.ifrnam, isf);
        at(ind.numres, rs1.irssta, cid.cresid, sy1.resnam, res);
        io::writef(nf, "(a12,a24,a12,2i8,3(1x,a12),1x,i8,1x,a24,1x,i5)",
                   {node, name24(sy1.stanam, j), cid.cstand(j), base, hist, div, isf, res, count, name, j});
        // A node with no structure keeps the ID 0.
        keptId[std::size_t(j)] = res != no ? res : isf != no ? isf : div;
        keptName[std::size_t(j)] = name;
    }

    io::writef(nf, returnHead, {});
    // Never reset between diversions, so the return entries must be stored in diversion order.
    std::int32_t e = 0;  // the entries in order, from the first of all
    for (std::int32_t k = 1; k <= ind.numdiv; ++k) {
        const std::int32_t is = dv1.idvsta(k);
        io::writef(nf, "(a12,a24,a12,a24)", {cid.cdivid(k), name24(sy1.divnam, k), cid.cstaid(is), name24(sy1.stanam, is)});
        // Only the difference of neighbouring nrtn values is used, so nrtn needs a value at numdiv
        // + 1. Values 1, 3, 3, 4 give three diversions 2, 0 and 1 returns: entries 1 and 2, none,
        // then 3.
        for (std::int32_t n = dv2.nrtn(k + 1) - dv2.nrtn(k); n > 0; --n) {
            ++e;
            // The node may come anywhere in the network, hence the kept structures of all nodes
            // are needed by now.
            const std::int32_t to = dv2.irnsta(e);
            // The 72 blanks span the diversion and river columns above (12 + 24 + 12 + 24), so
            // returns line up to their right.
            io::writef(nf, "(72x,f8.2,1x,a12,a24,a12,a24)",
                       {dv2.pcttot(e), cid.cstaid(to), name24(sy1.stanam, to), keptId[std::size_t(to)],
                        keptName[std::size_t(to)]});
        }
    }
}

}  // namespace tav
