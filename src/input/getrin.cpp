#include "input/getrin.h"

#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/idfind.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::string_view routine = "Datinp";
constexpr std::int32_t nf = 2;  // unit of the network file

// A node: ID, name, downstream ID, 14 columns not read, maximum recharge.
constexpr std::string_view nodeRecord = "(a12,a24,a12,14x,f8.0)";
// Check file: the echo of a node, the link summary, the outlet table.
constexpr std::string_view echoLine = "(i5,1x,a12,a24,a12,1x,f8.0)";
constexpr std::string_view summaryLine = "(i4,1x,a12,1x,a12,1x,2i8)";
constexpr std::string_view outletLine = "(2x,i5,1x,i8,1x,a24,2i8)";

void echoHeader() {
    chkLine("");
    chkLine(rule72());
    chkLine("  Datinp; Network file (*.rin)");
    chkLine("");
    chkLine("    # ID          Name                    DownStream   GWMax    Comment");
    chkLine(" ___exb__________eb______________________eb__________exb______exb__________________e");
}

// Reads the nodes into the tables; returns how many were read.
std::int32_t readNodes(const io::Text<256>& filena, float gwmaxrc) {
    io::Text<12> id, down;
    io::Text<24> name;
    float gwmax = 0;
    for (std::int32_t is = 1;; ++is) {
        std::int32_t iocode = 0;
        comment(nf, ind.nlog, iocode);
        if (iocode == 2) return is - 1;
        if (iocode == 3) readError(routine, nf, filena);
        const io::ReadResult r = io::readf(nf, nodeRecord, {id, name, down, gwmax});
        if (r.end()) return is - 1;
        if (r.error()) readError(routine, nf, filena);
        if (id.blank()) return is - 1;

        if (is > maxsta) {
            bothBlock({io::formatf("(a,i5)", {" Datinp; Problem. Too Many Stations, Maximum = ", maxsta})});
            stopin(routine);
        }
        cid.cstaid(is) = id;
        name1.stanmc(is) = name;
        setWords(sy1.stanam, is, name.view());
        cid.cstand(is) = down;
        wel.gwmaxr(is) = gwmax;

        if (ind.ichk > 0) io::writef(ind.nchk, echoLine, {is, id, name, down, gwmax});
        if (wel.iwell == 2) wel.gwmaxr(is) = gwmaxrc;

        if (down == id) {
            bothBlock({"  Datinp; Problem. Network file (*.rin), station " + text(id.view()) + " goes to " +
                       text(down.view())});
            stopin(routine);
        }
    }
}

// idncod: the first node whose ID is the downstream ID, 0 for none (a
// blank downstream ID never matches, node IDs are not blank).
void link(std::int32_t n) {
    const IdIndex nodes(cid.cstaid, n);
    for (std::int32_t is = 1; is <= n; ++is) sy2.idncod(is) = nodes.first(cid.cstand(is));
}

// ndnnod: the nodes from each node to its outlet, both counted.  Nodes are
// walked in file order; a walk that meets a node whose length is known
// adds that length and ends, and every node of the walk gets its length.
// A walk that reaches a node for the second time (the start node counts
// from its second visit on) has found a loop: the run stops naming that
// node, the one a walk from every node in turn would name first.
void pathLengths(std::int32_t n) {
    std::vector<std::int32_t> flaggedBy(std::size_t(n) + 1, 0);  // the walk that visited the node
    std::vector<bool> known(std::size_t(n) + 1, false);
    std::vector<std::int32_t> path;
    for (std::int32_t is = 1; is <= n; ++is) {
        if (known[std::size_t(is)]) continue;
        path.assign(1, is);
        std::int32_t tail = 0;  // length below the walk, from a node already known
        // No count bounds the walk: it ends at the outlet, at a node whose
        // length is known, or at a loop.
        walkDown(sy2.idncod(is), std::numeric_limits<std::int32_t>::max(), [&](std::int32_t j) {
            if (known[std::size_t(j)]) {
                tail = sy2.ndnnod(j);
                return false;
            }
            if (flaggedBy[std::size_t(j)] == is) {
                logBlock({"  Datinp; Problem the network loops onto itself",
                          "          Check the *.rin file ID = " + text(cid.cstaid(j).view())});
                stopin(routine);
            }
            flaggedBy[std::size_t(j)] = is;
            path.push_back(j);
            return true;
        });
        const std::int32_t len = std::int32_t(path.size());
        for (std::int32_t k = 0; k < len; ++k) {
            sy2.ndnnod(path[std::size_t(k)]) = len - k + tail;
            known[std::size_t(path[std::size_t(k)])] = true;
        }
    }
}

void summary(std::int32_t n) {
    chkLine("");
    chkLine(rule72());
    chkLine("  Datinp; River Network Summary");
    chkLine("");
    chkLine("  Is cstaid       cstand         idncod  ndnnod");
    chkLine("____ ___________ ____________    _______ _______");
    for (std::int32_t is = 1; is <= n; ++is)
        io::writef(ind.nchk, summaryLine, {is, cid.cstaid(is), cid.cstand(is), sy2.idncod(is), sy2.ndnnod(is)});
}

}  // namespace

void getrin(std::int32_t iin, float gwmaxrc) {
    bothLine(rule72());
    bothLine("  Datinp; River Network File (*.rin)");
    io::Text<256>& filena = charx.filena;
    getfile(routine, iin, slotRiverNetwork, filena);
    openfile(routine, nf, filena);
    skipn(nf);
    if (ind.ichk > 0) echoHeader();

    const std::int32_t n = readNodes(filena, gwmaxrc);
    ind.numsta = n;
    logLine(io::formatl({" Datinp; Stations read from the network (*.rin) = ", n}));

    if (n > 0 && !cid.cstand(n).blank()) {
        bothBlock({" Datinp; Problem The last downstream station should be blank"});
        stopin(routine);
    }
    io::close(nf);

    link(n);
    pathLengths(n);
    if (ind.ichk == 1) summary(n);
}

void outlet() {
    std::int32_t outlets = 0;
    for (std::int32_t is = 1; is <= ind.numsta; ++is)
        if (sy2.idncod(is) == 0) ++outlets;
    if (outlets <= 1) return;

    chkLine("");
    chkLine(rule72());
    chkLine("  Datinp;  Warning more than one final outlet");
    chkLine("           Will treat tributary like a futile call");
    chkLine("");
    chkLine("           See column To node = 0 in the following table");
    chkLine("      #  Fr node Fr Name                  To node  # down");
    chkLine("  _____ ________ ________________________ _______ _______");
    std::int32_t k = 0;
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        if (sy2.idncod(is) != 0) continue;
        ++k;
        io::writef(ind.nchk, outletLine, {k, is, name1.stanmc(is), sy2.idncod(is), sy2.ndnnod(is)});
    }
}

}  // namespace tav
