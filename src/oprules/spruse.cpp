/*
 * Goes through the well rights once per call and hands each one that qualifies to the well handler
 * of the walk's table, which does the pumping. The amount comes back in a separate argument record
 * and is added to the rule's divo.
 */
#include "oprules/spruse.h"

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/ruleswitch.h"
#include "river/lagring.h"
#include "rights/handler.h"

namespace tav {

namespace {

constexpr std::int32_t sprinklerMode = 1;  // the ground-water mode the rule serves

[[noreturn]] void noEfficiency(std::int32_t nw) {
    logBlock({"  SprUse; Problem simulating baseflow with sprinkler use first (isprink=1)",
              "but no sprinkler eff data for id " + wel.cdividw(nw).str()});
    stopin("SprUse");
}

}  // namespace

void spruse(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    a.divact = 0;
    if (ruleSwitch(l2) != RuleSwitch::on) return;
    const float fac = stepFac();
    const bool detail = ind.ichk == 121;
    if (detail) {
        logLine("  SprUse;");
        logLine("      nw       k igwmode divreqw  divact    divo");
    }
    for (std::int32_t k = 1; k <= welr.numdvrw; ++k) {
        // Cleared for each right, so one in another ground-water mode shows 0 in its detail line.
        a.divact = 0;
        const std::int32_t nw = welr.idivcow(1, k);
        if (wel.idvonw(nw) == 0 || welr.idvrsww(k) == 0 || tsfilec.areasp(nw) < small) continue;
        // Tested before the mode, so a missing efficiency stops the run in other ground-water
        // modes too.
        if (tsfilec.effSw(nw) < small) noEfficiency(nw);
        if (tsfilec.igwmode(nw) == sprinklerMode && a.table != nullptr) {
            const Handler well = plancom.iplnwf == 1 ? a.table->wellPlan : a.table->right[rightWell];
            // A fresh record for each right keeps one right's results out of the next.
            HandlerArgs w;
            w.fac = a.fac;
            w.sprinklerOnly = 1;
            w.table = a.table;
            well(iw, k, w);
            a.divact = w.divact;
            opr2.divo(l2) += a.divact;
        }
        if (detail)
            io::writef(ind.nlog, "(3i8,3f8.0)",
                       {nw, k, tsfilec.igwmode(nw), wel.divreqw(nw) * fac, a.divact * fac, opr2.divo(l2) * fac});
    }
}

}  // namespace tav
