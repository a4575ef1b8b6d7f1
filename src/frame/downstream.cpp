#include "frame/downstream.h"

#include <string>

#include "common/cid.h"
#include "common/ind.h"
#include "frame/messages.h"
#include "io/format.h"

namespace tav {

void brokenChain(std::string_view routine, std::int32_t is, std::int32_t n, std::int32_t visited) {
    const std::string id = (is >= 1 && is <= ind.numsta) ? cid.cstaid(is).str() : std::string();
    bothBlock({"  " + std::string(routine) + "; Problem the river network below node " +
                   io::formatf("(i5)", {is}) + " " + id,
               "          reaches the outlet after " + std::to_string(visited) + " of the " + std::to_string(n) +
                   " nodes its downstream count gives; check the network tables"});
    stopin(routine);
}

}  // namespace tav
