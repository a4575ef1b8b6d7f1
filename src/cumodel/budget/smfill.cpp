/*
 * Stores water left on the land in the soil, senior first, then junior, then other, each limited
 * by the room left and the amount offered. With sharing on, a stronger class displaces weaker
 * ones, and the holdings drop at once so that the next class sees the room that is really left.
 * The capacity spcapz must already be set for the month.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "cumodel/budget/smacct.h"
#include "cumodel/data/budin.h"
#include "cumodel/data/cudata.h"
#include "cumodel/data/soil.h"
#include "cumodel/frame/cumsg.h"

namespace cu {

namespace {

// Less than a tenth of an acre-foot is not worth storing.
float worth(float a) { return a > -0.1f && a < 0.1f ? 0.0f : a; }

// Logs the state and ends the run. soiltot is still the value from before the fill, because the
// check comes before the new sum.
[[noreturn]] void negfill(const Smat& at) {
    const int m = at.m, l = at.l;
    const std::vector<std::string> lines = {
        "Stopping in WSUPSUM-soil moisture less than zero",
        listed({"i=", std::int32_t(at.i)}),
        listed({"m=", std::int32_t(m)}),
        listed({"l=", std::int32_t(l)}),
        listed({"itime=", std::int32_t(at.itime)}),
        listed({"imiss2=", opts.imiss2}),
        listed({"ipresim=", opts.ipresim}),
        listed({"soil_cu(m,l)=", soil.soil_cu(m, l)}),
        listed({"soil_cus(m,l)=", soil.soil_cus(m, l)}),
        listed({"soil_cuj(m,l)=", soil.soil_cuj(m, l)}),
        listed({"soil_cuo(m,l)=", soil.soil_cuo(m, l)}),
        listed({"holdfj=", at.holdfj}),
        listed({"holdj=", at.holdj}),
        listed({"holds1=", soil.SS}),
        listed({"holdj1=", soil.JS}),
        listed({"fleff(i,m)=", budin.fleff(at.i, m)}),
        listed({"spcapz=", soil.spcapz}),
        listed({"soiltot=", soil.soiltot}),
    };
    for (const std::string& s : lines) outLog(s);
    cuend(1);
}

}  // namespace

void smfill(const Smat& at, float as, float aj, float ao) {
    as = worth(as);
    aj = worth(aj);
    ao = worth(ao);
    const bool share = opts.ismshr == 1;
    float& sen = soil.soilsen;
    float& jun = soil.soiljun;
    float& oth = soil.soiloth;
    const float cap = soil.spcapz;
    const int m = at.m, l = at.l;

    // With cap 100, holdings 40, 30 and 20 and 50 offered, sharing stores 50 and the plain mode
    // only 10.
    soil.SS = std::min(std::max(share ? cap - sen : cap - soil.soiltot, 0.0f), as);
    badd(soil.soil_cus, m, l, soil.SS);
    soil.pj = soil.po = soil.pjo = 0;
    if (share) {
        // What senior water overfills leaves the other class first, then
        // the junior one.
        const float over = std::max(sen + jun + oth + soil.SS - cap, 0.0f);
        // In that example the overfill is 40: other water loses its 20 and junior water the
        // remaining 20.
        soil.po = std::min(oth, over);
        soil.pj = std::max(sen + jun + soil.SS - cap, 0.0f);
        oth -= soil.po;
        jun -= soil.pj;
    }
    soil.JS = std::min(std::max(share ? cap - jun - sen - soil.SS : cap - soil.soiltot - soil.SS, 0.0f), aj);
    badd(soil.soil_cuj, m, l, soil.JS);
    if (share) {
        // Junior water just stored may in turn displace other water, but not senior water.
        soil.pjo = std::max(oth + sen + jun + soil.SS + soil.JS - cap, 0.0f);
        oth -= soil.pjo;
    }
    soil.OS = std::min(std::max(cap - oth - jun - sen - soil.SS - soil.JS, 0.0f), ao);
    badd(soil.soil_cuo, m, l, soil.OS);

    badd(soil.soil_cu, m, l, soil.SS + soil.JS + soil.OS);
    // Room is held at zero or more, so a negative store can only come from a negative amount
    // offered.
    if (soil.SS + soil.JS + soil.OS < -0.05f) negfill(at);
    sen += soil.SS;
    jun += soil.JS;
    oth += soil.OS;
    soil.soiltot = sen + jun + oth;
    badd(soil.pushj, m, l, soil.pj);
    badd(soil.pusho, m, l, soil.po + soil.pjo);
}

}  // namespace cu
