/*
 * Makes up short nodes after a well's depletion, charges its plan, and ends the run on a node
 * still negative. The functions work on shared network arrays, so the depletion and returns must
 * already be booked there.
 */
#include "rights/wellpump.h"

#include <string>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "river/dnmfso.h"
#include "river/lagring.h"
#include "river/takout.h"
#include "rights/handler.h"

namespace tav {

GroundWater groundWater() {
    GroundWater g;
    dnmfsow(sy2b.avail, ind.numsta, g.imcd);
    g.before = sy2b.avail(g.imcd);
    if (g.before < -small) {
        for (std::int32_t i = 1; i <= ind.numsta; ++i) {
            const float gx = sy2b.avail(i);
            if (gx >= -small) continue;
            // gx is negative: at avail -3, gw2riv rises by 3, made falls by 3, and takout of -3
            // puts 3 cfs back into the river.
            wel.gw2riv(i) -= gx;
            g.made += gx;
            takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, gx, sy2.ndnnod(i), i, 2);
        }
    }
    dnmfsow(sy2b.avail, ind.numsta, g.imcd);
    g.after = sy2b.avail(g.imcd);
    return g;
}

float chargePlan(std::int32_t ip, std::int32_t iscd, float divact) {
    plancom.pdrive(ip) += divact;
    std::int32_t imcd = iscd;
    dnmfso(sy4.avtemp, iscd, sy2.ndnnod(iscd), imcd);
    // A least avtemp of -2 charges the plan 2; a least of +1 gives -1 and lowers its obligation.
    const float netObl = -sy4.avtemp(imcd);
    (daycom.iday == 0 ? plancom.pobl : plancom.pobld)(currentSlot(), ip) += netObl;
    plancom.pdemT(ip) += netObl;
    return netObl;
}

void negativeRiver(const NegativeRiver& n) {
    // The name is spliced into quoted format text, so an apostrophe in it would end the literal
    // early.
    const std::string name(n.routine);
    io::writef(ind.nlog, "('  " + name + " Print 5',6i10,f10.2,3i10,3f10.2)",
               {ind.iyr, ind.mon, n.iw, sy2.nwrord(1, n.iw), n.l, n.nw, n.demand, n.iscd, n.iscd, n.imcd, n.divact,
                sy2b.avail(n.imcd), wel.gw2riv(n.imcd)});
    io::writef(ind.nlog, "(' " + name + ": avail  ',10f10.2)", {io::seq(&sy2b.avail(1), ind.numsta)});
    io::writef(ind.nlog, "(' " + name + ": river  ',10f10.2)", {io::seq(&sy2b.river(1), ind.numsta)});
    stopSeeLog(n.routine);
}

}  // namespace tav
