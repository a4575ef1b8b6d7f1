#include "river/rtnsecw.h"

#include "common/common.h"
#include "river/lagring.h"
#include "river/return.h"

namespace tav {

namespace {

// The use of pumping divact; returns what is left to return.
float wellUse(bool singleCategory, float divact, std::int32_t nw, std::int32_t nd, std::int32_t& ieff2,
              std::int32_t ispr, float fac, float& cuact) {
    // A well tied to a diversion uses the diversion's requirement and soil.
    const bool alone = nd == 0;
    float& diwrreq = alone ? effmaxc.diwrreqw(nw) : effmaxc.diwrreq(nd);
    float& cuacc2 = alone ? effmaxc.cuacc2w(nw) : effmaxc.cuacc2(nd);
    float& soils = alone ? soilc.soilsw(nw) : soilc.soils(nd);
    const float awcr = alone ? soilc.awcrw(nw) : soilc.awcr(nd);
    const io::Text<12>& id = alone ? wel.cdividw(nw) : cid.cdivid(nd);
    const float eff = ispr == 1 ? effmaxc.effmaxs(nw) : effmaxc.effmaxw(nw);
    const float effave = wel.diveffw(ind.mon, nw);
    float ret = 0;
    if (singleCategory || newcu.icuapp == 0) {
        return_(ind.nlog, nd, nw, effmaxc.ieffmax, ieff2, divact, effave, eff, fac, ret, diwrreq, cuacc2,
                effmaxc.cuaccw(nw), cuact, soilc.isoil, soils, awcr, soilc.soilxw(nw), ind.ichk, id);
    } else {
        // Only the ground-water land of the structure is served.
        float none = 0, none2 = 0;
        if (alone)
            return2(ind.nlog, ind.iyr, ind.mon, nd, nw, effmaxc.ieffmax, ieff2, divact, 3, tsfilec.effconw(nw),
                    tsfilec.effflw(nw), tsfilec.effsprw(nw), 0, 0, tsfilec.AreaGFw(nw), tsfilec.AreaGSw(nw), none,
                    none2, effmaxc.dIwrGFw(nw), effmaxc.dIwrGSw(nw), wel.divcapw(nw), ispr, effave, eff, fac, ret,
                    diwrreq, cuacc2, effmaxc.cuaccw(nw), cuact, soilc.isoil, soils, awcr, soilc.soilxw(nw),
                    ind.ichk, id, charx.ccall);
        else
            return2(ind.nlog, ind.iyr, ind.mon, nd, nw, effmaxc.ieffmax, ieff2, divact, 2, tsfilec.effcon(nd),
                    tsfilec.EffF(nd), tsfilec.EffS(nd), 0, 0, tsfilec.AreaGF(nd), tsfilec.AreaGS(nd), none, none2,
                    effmaxc.dIwrGF(nd), effmaxc.dIwrGS(nd), wel.divcapw(nw), ispr, effave, eff, fac, ret, diwrreq,
                    cuacc2, effmaxc.cuaccw(nw), cuact, soilc.isoil, soils, awcr, soilc.soilxw(nw), ind.ichk, id,
                    charx.ccall);
    }
    return ret;
}

// plan: the well is tied to augmentation plan np.
void wellReturn(float divact, float& cur, float& tot, float& cuact, std::int32_t ipv, std::int32_t nw,
                std::int32_t nd, std::int32_t& ieff2, std::int32_t ispr, bool plan, std::int32_t np) {
    dv2.ireop = 0;
    cur = 0;
    if (plan) tot = 0;
    const float fac = stepFac();
    const Entries entries{wel.irnstaw, wel.pcttotw, wel.idlytbw, wel.nrtnw(nw), wel.nrtnw(nw + 1) - 1};
    if (entries.last < entries.first) return;

    const float ret = wellUse(plan, divact, nw, nd, ieff2, ispr, fac, cuact);
    wel.rtnstrw(nw) += ret * wel.pctrtnw(nw) * 0.01f;
    tot = wel.rtnstrw(nw);
    cur = placeEntries(entries, ret, {.everyShareAsks = true, .ipv = ipv, .augPlan = plan ? np : 0});
}

}  // namespace

void rtnsecw(float divact, float& cur, float& tot, float& cuact, float spare, std::int32_t ipv, float spare2,
             std::int32_t nw, std::int32_t nd, std::int32_t& ieff2, std::int32_t ispr) {
    (void)spare;
    (void)spare2;
    wellReturn(divact, cur, tot, cuact, ipv, nw, nd, ieff2, ispr, false, 0);
}

void rtnsecwp(float divact, float& cur, float& tot, float& cuact, float spare, std::int32_t ipv, float spare2,
              std::int32_t nw, std::int32_t nd, std::int32_t& ieff2, std::int32_t ispr, std::int32_t np) {
    (void)spare;
    (void)spare2;
    wellReturn(divact, cur, tot, cuact, ipv, nw, nd, ieff2, ispr, true, np);
}

}  // namespace tav
