#include "river/lagring.h"

#include "frame/downstream.h"
#include "river/takout.h"

namespace tav {

void addToRiver(std::int32_t irn, float amount) {
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, -amount, sy2.ndnnod(irn), irn, 2);
}

bool strictlyBelow(std::string_view routine, std::int32_t iscd, std::int32_t irn) {
    const std::int32_t below = sy2.idncod(iscd);
    if (below == 0) return false;
    bool found = false;
    walkDownChecked(routine, below, sy2.ndnnod(below), [&](std::int32_t is) {
        found = is == irn;
        return !found;
    });
    return found;
}

}  // namespace tav
