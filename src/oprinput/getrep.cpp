/*
 * Enters an operation right in the replacement tables under its rank, then works out for each
 * structure how the right's source reservoir can reach it. The nodes downstream of the reservoir
 * are marked once, and each structure is tested against those marks. A structure that cannot be
 * reached stops the run.
 */
#include "oprinput/getrep.h"

#include <string_view>
#include <vector>

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/messages.h"
#include "io/console.h"

namespace tav {

namespace {

// An empty why selects the message that neither direct delivery nor exchange works; other text is
// printed as the reason.
[[noreturn]] void networkProblem(std::int32_t k, std::int32_t nd, std::int32_t nr, std::string_view why) {
    const bool served = why.empty();
    logBlock({"  GetRep; Warning Operation Right " + cid.corid(k).str() + " has a problem;",
              " Destination = " + std::string(cid.cdivid(nd).view()) + (served ? " and source = " : " or source = ") +
                  std::string(cid.cresid(nr).view()),
              served ? " cannot be served directly or by exchange" : std::string(why)});
    io::screen("  Getrep; Stopped because of bad data");
    stopin("          See the log file", "  Getrep; Stopped because of bad data");
}

}  // namespace

void getrep(std::int32_t n, std::int32_t k) {
    const std::int32_t nr = opr2.iopsou(1, k);
    repx.irepop(n) = k;
    repx.ireprs(n) = nr;
    repx.irepac(n) = opr2.iopsou(2, k);
    right.reprnk(n) = right.roprnk(k);
    repx.irepord(n) = n;
    right.reprnkx = right.roprnk(k);
    if (n > 1) repsort(n, maxrep, repx.irepord, right.reprnk, right.reprnkx);

    // The nodes below the reservoir, numbered down the river.
    const std::int32_t rn = rs1.irssta(nr);
    // The count in ndnnod includes the reservoir's own node, so a count of 4 marks three nodes, 1
    // to 3.
    const std::int32_t d1 = sy2.idncod(rn);
    std::vector<std::int32_t> below(static_cast<std::size_t>(ind.numsta) + 1, 0);
    std::int32_t m = 0;
    if (d1 != 0 && sy2.ndnnod(rn) > 1)
        walkDown(d1, sy2.ndnnod(rn) - 1, [&](std::int32_t node) { below[static_cast<std::size_t>(node)] = ++m; });

    // With no structures the loop body never runs, so a reservoir with nothing below it passes.
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        if (m == 0) networkProblem(k, nd, nr, " have a problem related to the network");
        const std::int32_t s = dv1.idvsta(nd);
        // A structure below the reservoir takes a release down the river.
        if (s >= 1 && below[static_cast<std::size_t>(s)] > 0) {
            // Zero means direct delivery; an exchange stores its node number, above zero.
            repx.irepexp(n, nd) = 0;
            continue;
        }
        if (s < 1 || sy2.ndnnod(s) <= 1) networkProblem(k, nd, nr, " have a problem related to the network");
        // Otherwise by exchange, down to the first node below the reservoir
        // that lies on the structure's way to the outlet.
        std::int32_t point = 0;
        // Returning false at the first marked node keeps point from moving on to a later one.
        walkToOutlet(s, [&](std::int32_t node) {
            if (below[static_cast<std::size_t>(node)] > 0) point = node;
            return point == 0;
        });
        if (point == 0) networkProblem(k, nd, nr, "");
        repx.irepexp(n, nd) = point;
    }
}

}  // namespace tav
