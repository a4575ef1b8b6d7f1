/*
 * Carries a diversion from its use to its return flow: diversionReturn checks the call, has
 * return_ or return2 split the water, books the loss and passes the rest to rtndist, which hands
 * the user's return entries to placeEntries. Bad calls end in rtnProblem.
 */
#include "river/rtndist.h"

#include <string>

#include "common/common.h"
#include "io/format.h"
#include "io/stop.h"
#include "io/units.h"
#include "river/lagring.h"
#include "river/return.h"

namespace tav {

void diversionReturn(std::string_view name, UseRule rule, bool credit, std::int32_t icx, float divact,
                     std::int32_t iuse, std::int32_t ipv, std::int32_t iscd, std::int32_t nd, std::int32_t& ieff2,
                     std::int32_t ipln) {
    dv2.ireop = 0;
    // Must come before any array is indexed by nd or iuse.
    if (nd <= 0 || iuse <= 0 || nd > maxdiv) rtnProblem(name, icx, nd, iuse, false);
    // A zero ieff2 selects the average efficiency, so this precedes the use rule. The caller's
    // variable is changed too.
    if (dv2.irturn(iuse) == 3) ieff2 = 0;
    float ret = 0, cuact = 0;
    const WaterUser user = WaterUser::diversion(nd, iuse);
    if (rule == UseRule::singleCategory || (rule == UseRule::byApproach && newcu.icuapp == 0))
        return_(user, divact, ieff2, ret, cuact);
    else
        return2(user, divact, ieff2, ret, cuact);
    dv1.rtnstr(nd) += ret * dv2.pctrtn(nd) * 0.01f;
    rtndist(name, ret, iuse, ipv, iscd, ipln, credit);
}

void rtndist(std::string_view routine, float ret, std::int32_t iuse, std::int32_t ipv, std::int32_t iscd,
             std::int32_t ipln, bool credit) {
    // The entries run up to the one before the next user's first; equal bounds make the range
    // empty.
    placeEntries({dv2.irnsta, dv2.pcttot, dv2.idlytb, dv2.nrtn(iuse), dv2.nrtn(iuse + 1) - 1}, ret,
                 {.iscd = iscd,
                  .routine = routine,
                  .ipv = ipv,
                  .creditHome = credit && ipv != 1 && dv2.irturn(iuse) != 5,
                  .reusePlan = ipln});
}

void rtnProblem(std::string_view name, std::int32_t icx, std::int32_t nd, std::int32_t iuse, bool withUser) {
    const std::string lead = "  " + std::string(name) + ";";
    if (nd <= 0 || iuse <= 0) {
        // The ID stays blank when nd is outside the structures, so the report itself does not
        // index out of range.
        const io::Text<12> id = nd >= 1 && nd <= ind.numdiv ? cid.cdivid(nd) : io::Text<12>();
        io::writel(ind.nlog, {lead, id});
        io::writel(ind.nlog, {lead + " nd, iuse, mon, icx", nd, iuse, ind.mon, icx});
    }
    io::writeLine(ind.nlog, lead + io::formatf("(' Problem when called by routine # ',i5)", {icx}));
    if (withUser)
        io::writeLine(ind.nlog, io::formatf("('          nd = ',i5,' iuse = ',i5)", {nd, iuse}));
    else
        io::writeLine(ind.nlog, io::formatf("(' nd = ',i15)", {nd}));
    io::stop(1);
}

}  // namespace tav
