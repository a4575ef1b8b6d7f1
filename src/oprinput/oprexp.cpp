#include "oprinput/oprexp.h"

#include <string_view>

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/messages.h"
#include "io/format.h"

namespace tav {

namespace {

// The first node of the path of `from` (to the outlet, `from` first) that
// lies on the path of `onto`, 0 when the paths never meet.  onPath tells
// where on the path of `onto` the match lies: 1 for `onto` itself.
std::int32_t meeting(std::int32_t from, std::int32_t onto, std::int32_t& onPath) {
    std::int32_t point = 0;
    onPath = 0;
    if (from < 1 || onto < 1) return 0;
    walkToOutlet(from, [&](std::int32_t s) {
        std::int32_t at = 0;
        walkToOutlet(onto, [&](std::int32_t d) {
            ++at;
            if (d != s) return true;
            point = s;
            onPath = at;
            return false;
        });
        return point == 0;
    });
    return point;
}

}  // namespace

std::int32_t oprexp(std::int32_t idcd, std::int32_t iss, const io::Text<12>& cidx) {
    std::int32_t at = 0;
    const std::int32_t point = meeting(iss, idcd, at);
    // A match at the destination itself: it lies at or below the source.
    if (point != 0 && at > 1) return point;
    logBlock({io::formatl({"  OprExp; Problem with Operating Rule ", cidx}),
              "          The exchange point cannot be found", "          Check if it can be served directly"});
    constexpr std::string_view line = "  OprExp (Oprinp); Problem see log file (*.log)";
    stopin(line, line);
}

std::int32_t getexpt(std::int32_t mode, std::int32_t ns, std::int32_t idest, std::int32_t iplan,
                     const io::Text<12>& cidx) {
    const std::int32_t iss = ns >= 1 && ns <= ind.numdiv ? dv1.idvsta(ns) : 0;
    std::int32_t idcd = 0;
    if (iplan > 0)
        idcd = iplan <= plancom.nplan ? plancom.ipsta(iplan) : 0;
    else if (idest < 0)
        idcd = -idest <= ind.numres ? rs1.irssta(-idest) : 0;
    else if (idest > 0)
        idcd = idest <= ind.numdiv ? dv1.idvsta(idest) : 0;

    const auto problem = [&](std::string_view why) {
        logBlock({io::formatl({"  GetExPt; Problem with Operation Right ", cidx}),
                  io::formatl({"The destination pointer = ", idcd, " and Source pointer = ", iss}), why});
        constexpr std::string_view line = " GetExPt; Stopped in GetExPt";
        stopin(line, line);
    };
    const auto unplaced = [](std::int32_t node) { return node < 1 || sy2.ndnnod(node) < 2; };
    if (unplaced(iss)) problem("have a problem related to the network");
    if (mode == 0) return 0;
    if (unplaced(idcd)) problem("have a problem related to the network");

    std::int32_t at = 0;
    const std::int32_t point = meeting(iss, idcd, at);
    if (point == 0) problem("The destination cannot be served by exchange");
    return point;
}

}  // namespace tav
