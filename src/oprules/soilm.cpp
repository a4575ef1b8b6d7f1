#include "oprules/soilm.h"

#include <algorithm>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/ruleswitch.h"
#include "river/lagring.h"
#include "rights/handler.h"

namespace tav {

void soilcu(std::int32_t nd, std::int32_t nw, float tiny, float fac, float& demand, float& cudem, float& soils,
            float& cuacc, float& supplied, std::string_view id) {
    const float dem0 = demand, cu0 = cudem, soil0 = soils, acc0 = cuacc;
    supplied = 0;
    if (soils > tiny) {
        const float s = std::max(std::min(soils / fac, cudem), 0.0f);
        supplied = s;
        soils -= fac * s;
        demand = std::max(demand - s, 0.0f);
        cudem -= s;
        cuacc += s;
    }
    if (ind.ichk != 92) return;
    logLine(io::formatl({"  SoilCU; for ID = " + std::string(id), " Div# = ", nd, " Well# = ", nw}));
    logLine("   Dem-1   IWR-1 Soils-1    CU-1  Divact   Dem-2   IWR-2 Soils-2    CU-2");
    io::writef(ind.nlog, "(9f8.2)",
               {dem0 * fac, cu0 * fac, soil0, acc0 * fac, supplied * fac, demand * fac, cudem * fac, soils,
                cuacc * fac});
}

void soilm(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    (void)iw;
    if (ind.ichk == 92) logBlock({"", std::string(72, '_'), "  Into Soilm"});
    // The base-flow mode has no rule of this type: it runs the operation
    // every step and books it to no rule.
    const bool rule = !baseFlowRun();
    if (rule && ruleSwitch(l2) != RuleSwitch::on) return;
    const float fac = stepFac();
    float total = 0;
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd)
        for (std::int32_t iuse = dv1.iusbeg(nd); iuse < dv1.iusbeg(nd + 1); ++iuse) {
            // The soil is kept by structure and the demands by user: the two
            // must be one.
            if (iuse != nd) {
                logBlock({"  Soilm; Problem structure " + cid.cdivid(nd).str() +
                              " must have one user, of its own number, for soil moisture",
                          io::formatl({"          structure", nd, " user", iuse})});
                stopin("Soilm");
            }
            soilcu(nd, 0, small, fac, sy2b.divreq(iuse), effmaxc.diwrreq(iuse), soilc.soils(nd),
                   effmaxc.cuacc2(nd), soilc.soilx2(nd), cid.cdivid(nd).str());
            total += soilc.soilx2(nd);
        }
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        // A well tied to a ditch draws on the ditch's soil.
        if (wel.idvdivw(nw) != 0) continue;
        soilcu(0, nw, small, fac, wel.divreqw(nw), effmaxc.diwrreqw(nw), soilc.soilsw(nw), effmaxc.cuacc2w(nw),
               soilc.soilx2w(nw), wel.cdividw(nw).str());
        total += soilc.soilx2w(nw);
    }
    if (rule) opr2.divo(l2) += total;
    a.divact = total;
}

}  // namespace tav
