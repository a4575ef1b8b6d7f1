#include "reports/outifr.h"

#include "common/cid.h"
#include "common/datx.h"
#include "common/ifr.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/sy1.h"
#include "common/words.h"
#include "frame/downstream.h"
#include "frame/messages.h"
#include "frame/outtop.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/getid.h"
#include "reports/summary.h"
#include "reports/yearly.h"

namespace tav {

namespace {

constexpr std::int32_t nf = 48;
const Trap nodeTrap{"  Outifr; Problem with binary diversion data *.b43", "Outifr", true};
const Trap reachTrap{"  Outifr; Problem with binary instream data *.b47", "Outifr", true};

// The head of a block: the station, then the place the block is about.
void head(std::int32_t k, std::string_view place, std::int32_t is) {
    io::writeLine(nf, "");
    io::writef(nf, "('Instream Reach Summary ',a5)", {names.cunitm});
    io::writeLine(nf, "");
    io::writef(nf, "('Name _ ',a24,' ID _ ',a12,' On(1)/Off(0) _ ',i3)",
               {name24(sy1.ifrnam, k), cid.cifsid(k), ifr.ifrson(k)});
    io::writef(nf, "(a,' At ',a12,1x,a24)", {place, cid.cstaid(is), name24(sy1.stanam, is)});
    io::writeLine(nf, "");
}

void station(std::int32_t k) {
    const std::int32_t is = ifr.ifrnod(k);
    // The station's node: the water kept in the river for the instream flow.
    head(k, "Minimum Data         ", is);
    yearlyTable(nf, resultFile(43), ind.numsta, is, false, nodeTrap, sForInstream);

    // The reach, node by node down the river; it must not run past the outlet.
    const std::int32_t n = ifr.ifrcnt(k);
    std::int32_t j = 0;
    walkDownChecked("Outifr", is, n, [&](std::int32_t node) {
        ++j;
        head(k, io::formatf("('Subreach Data ',i3,'/',i3)", {j, n}), node);
        yearlyTable(nf, resultFile(47), ind.ifrnxt, ifr.ifrbeg(k) + j - 1, false, reachTrap);
    });
}

}  // namespace

void outifr() {
    outtop(nf, 1, 27);
    io::screen("");
    io::screen(rule72());
    io::screen(io::formatf("(' Subroutine ',a8)", {"Outifr"}));
    if (ind.numifr == 0) return;
    const Request r = request(4);
    if (r.all) {
        for (std::int32_t k = 1; k <= ind.numifr; ++k) station(k);
        return;
    }
    eachRequested(r, -2, anyKind, [](std::int32_t, std::int32_t k) { station(k); });
}

}  // namespace tav
