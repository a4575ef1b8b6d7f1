#include "frame/downstream.h"

#include <string>

#include "common/cid.h"
#include "common/ind.h"
#include "frame/messages.h"
#include "io/format.h"

namespace tav {

void layChains(std::int32_t numsta) {
    sy2.nchain = 0;
    if (numsta < 1) return;
    for (std::int32_t is = 1; is <= numsta; ++is) sy2.ichpos(is) = 0;
    std::int32_t next = 1;  // the next free place
    for (std::int32_t is = 1; is <= numsta; ++is) {
        if (sy2.ichpos(is) != 0) continue;
        const std::int32_t first = next;
        for (std::int32_t node = is; node >= 1 && node <= numsta && sy2.ichpos(node) == 0; node = sy2.idncod(node)) {
            sy2.ichain(next) = node;
            sy2.ichpos(node) = next;
            ++next;
        }
        for (std::int32_t p = first; p < next; ++p) sy2.ichend(p) = next;
    }
    sy2.nchain = numsta;
}

void dropChains() { sy2.nchain = 0; }

void shortcutFault(std::string_view what) {
    logBlock({"  Shortcut; Problem " + std::string(what), "          the shortcut and the full work differ"});
    stopSeeLog("Shortcut");
}

void brokenChain(std::string_view routine, std::int32_t is, std::int32_t n, std::int32_t visited) {
    const std::string id = (is >= 1 && is <= ind.numsta) ? cid.cstaid(is).str() : std::string();
    bothBlock({"  " + std::string(routine) + "; Problem the river network below node " +
                   io::formatf("(i5)", {is}) + " " + id,
               "          reaches the outlet after " + std::to_string(visited) + " of the " + std::to_string(n) +
                   " nodes its downstream count gives; check the network tables"});
    stopin(routine);
}

}  // namespace tav
