#include "river/planeva.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/common.h"
#include "river/lagring.h"

namespace tav {

namespace {

constexpr float small = 0.001f;  // af

// The reservoir account rule k stores its plan's water in: the reservoir
// and the account within it, by the rule's type; 0 for a type that names
// none, or fields that name no account of a reservoir.
std::int32_t ruleAccount(std::int32_t k) {
    std::int32_t nr = 0, iacc = 0;
    switch (opr2.ityopr(k)) {
        case 24: case 25: case 27: case 28:
            nr = -opr2.iopdes(1, k);
            iacc = opr2.iopdes(2, k);
            break;
        case 26: case 32: case 33:
            nr = opr2.iopsou(1, k);
            iacc = opr2.iopsou(2, k);
            break;
        case 38:
            nr = -opr2.iopdes(1, k);
            iacc = opr2.iopsou(2, k);
            break;
        default:
            return 0;
    }
    // A destination that is not a reservoir (a structure, a plan) leaves
    // no reservoir number here.
    if (nr < 1 || nr > ind.numres) return 0;
    const std::int32_t n = rs1.nowner(nr) + iacc - 1;
    if (iacc < 1 || n >= rs1.nowner(nr + 1)) return 0;
    return n;
}

}  // namespace

void planeva() {
    if (ind.numopr <= 0) return;
    const float fac = stepFac();
    // The rule list of a plan holds at most maxplnu places.
    const std::int32_t places = std::min(ind.numopr, maxplnu);
    for (std::int32_t np = 1; np <= plancom.nplan; ++np) {
        if (plancom.pon(np) == 0) continue;
        if (plancom.iplntyp(np) != 3 && plancom.iplntyp(np) != 5) continue;
        for (std::int32_t j = 1; j <= places; ++j) {
            const std::int32_t k = plancom.iplnopr(np, j);
            if (k <= 0) continue;
            const std::int32_t n = ruleAccount(k);
            if (n == 0) break;

            const float ev = account.accr(qrEvaporation, n);
            const float c = rs1.curown(n);
            float ps = plancom.psto2(np);
            float pe = 0;
            if (std::fabs(ev) >= small) {
                if (c >= small) {
                    // The plan's part of the account before the charge.
                    const float c0 = c + ev;
                    if (c0 > small) {
                        pe = ev * std::min(ps / c0, 1.0f);
                        ps = std::max(ps - pe, 0.0f);
                    }
                } else {
                    // The charge emptied the account: the plan loses what
                    // it held, up to the charge.
                    pe = std::max(std::min(ps, ev), 0.0f);
                    ps = std::max(ps - pe, 0.0f);
                }
            }
            plancom.psuply(np) -= plancom.pevap(np);
            plancom.psto2(np) = ps;
            plancom.pevap(np) = pe / fac;
        }
    }
}

}  // namespace tav
