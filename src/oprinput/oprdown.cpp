/*
 * Walks the river network down from the source until it meets the destination, and logs both nodes
 * and stops the run if it never does.
 */
#include "oprinput/oprdown.h"

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/messages.h"
#include "io/format.h"

namespace tav {

void oprdown(std::int32_t n, std::int32_t iss, std::int32_t iscd, const io::Text<12>& cidx) {
    // Stays false if the walk visits no node, which then counts as a misplaced destination.
    bool found = false;
    walkDown(iss, n, [&](std::int32_t node) {
        // Overwritten at each node, so the match survives only because returning false ends the
        // walk there.
        found = node == iscd;
        return !found;
    });
    if (found) return;
    logBlock({io::formatl({"  OprDown; Problem with operational right ", cidx}),
              "The destination (reservoir or diversion)", "IS NOT LOCATED PROPERLY from the source",
              "For an exchange the destination should be upstream", "For a direct release or bypass the destination",
              " should be downstream.", io::formatl({"Source River pointer (iss1)      = ", iss}),
              io::formatl({"Destination River pointer (iscd) = ", iscd})});
    constexpr std::string_view line = "  Oprinp (Oprfind) PROBLEM; see the log file (*.log)";
    stopin(line, line);
}

}  // namespace tav
