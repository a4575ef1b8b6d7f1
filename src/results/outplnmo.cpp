#include "results/outplnmo.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/charx.h"
#include "common/cid.h"
#include "common/columns.h"
#include "common/ind.h"
#include "common/opr2.h"
#include "common/plancom.h"
#include "common/sy1.h"
#include "common/sy3.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/record.h"
#include "io/units.h"
#include "results/layout.h"

namespace tav {

namespace {

constexpr std::int32_t planUnit = 68;

// Places of a month's values; a T&C plan writes 28 of them.
using PlanValues = std::array<float, 41>;

[[noreturn]] void noSupply(std::int32_t np) {
    logBlock({" OutPlnMo; Problem cannot find a supply or demand for ",
              io::formatf("('           Plan number ',i5,' Plan Type ',i5,' Plan ID ',a12)",
                          {np, plancom.iplntyp(np), cid.cplnid(np)})});
    const std::string_view stopped = " Stopped in OutPlnMo, see log file (*.log)";
    stopin(stopped, stopped);
}

// Values the plan's type keeps before its total: the demand-type plans
// (T&C and well augmentation) end in their shortage and total.
std::int32_t valuesOf(std::int32_t type) {
    if (type == 1 || type == 2 || type == 10) return 24;
    return type == 8 ? 23 : 22;
}

// The plan's own supply or demand in the first places; the place before
// the first source or use.
std::int32_t ownValues(std::int32_t np, PlanValues& v) {
    const std::int32_t type = plancom.iplntyp(np);
    const std::int32_t is = plancom.ipsta(np);
    std::int32_t k = 0;
    if (plancom.pon(np) <= 0) return type == 1 || type == 2 || type == 8 || type >= 10 ? 2 : 1;
    if (type == 1 || type == 2 || type >= 10) {
        v[1] = plancom.pdivp(np);
        v[2] = plancom.pdemT(np);
        k = 2;
    }
    switch (type) {
        case 3: case 5: case 4: case 6: case 11:
            // An accounting plan (11) keeps its demand in the second place.
            v[1] = sy3.qdiv(qdPlanSupply, is);
            return 1;
        case 7:
            v[1] = sy3.qdiv(qdCarried, is);
            return 1;
        case 8:
            v[1] = plancom.pdivp(np);
            v[2] = plancom.psuplyT(np);
            return 2;
        case 9:
            v[1] = plancom.pdivp(np);
            return 1;
        default:
            if (k == 0) noSupply(np);
            return k;
    }
}

// What each rule tied to the plan moved, in the places after k, the
// last place before the total taking any that do not fit, each added to
// the total too; a re-diversion to storage in places 23 and 24; the
// plan's evaporation when its last slot stands for it.
void uses(std::int32_t np, std::int32_t nv, std::int32_t k, PlanValues& v) {
    const auto add = [&](float x) {
        k = std::min(k + 1, nv - 1);
        v[std::size_t(k)] += x;
        v[std::size_t(nv)] += x;
    };
    const std::int32_t n = plancom.nplnuse(np);
    for (std::int32_t j = 1; j <= n; ++j) {
        const std::int32_t source = plancom.iplnu2(np, j);
        if (source == -1) add(plancom.plnwsrc(np));
        else if (source > 0) add(opr2.divo(source));
        if (const std::int32_t l = plancom.iplnu3(np, j); l > 0) {
            v[23] += opr2.divo(l);
            v[24] += opr2.divo(l);
        }
        if (const std::int32_t l = plancom.iplnu4(np, j); l > 0) add(opr2.divo(l));
        if (const std::int32_t l = plancom.iplnu5(np, j); l > 0) add(opr2.divo(l));
    }
    // A plan without slots has no evaporation.
    if (n > 0 && plancom.iplnu1(np, n) > 0) {
        v[std::size_t(std::min(k + 1, 21))] += plancom.pevap(np);
        v[22] += plancom.pevap(np);
    }
}

}  // namespace

void outplnmo() {
    const std::int32_t mon = ind.mon;
    const float fac = ind.factor * float(sy1.mthday(mon));
    for (std::int32_t np = 1; np <= plancom.nplan; ++np) {
        const std::int32_t type = plancom.iplntyp(np);
        const bool reported = plancom.ipfail(np) == 1;
        PlanValues v{};
        const std::int32_t nv = valuesOf(type);
        uses(np, nv, ownValues(np, v), v);
        // A demand-type plan: what its sources left short, and its demand
        // as the total.
        if (type == 1 || type == 2 || type == 10) {
            v[std::size_t(nv - 1)] = v[2] - v[std::size_t(nv)];
            v[std::size_t(nv)] = v[2];
        }
        if (type == 1) plancom.plnperf(np) = fac * v[31];
        const bool performed = plancom.ipfail(np) > 0 && plancom.plnperf(np) > 0.1f;
        if (!performed) plancom.plnperf(np) = 0;

        const PlanLayout l = planLayout(type);
        if (l.values == 0) continue;
        io::Record r(resultFile(planUnit).recl);
        io::Text<12> id = cid.cplnid(np), node = cid.cstaid(plancom.ipsta(np));
        std::int32_t iyrmo = sy1.iyrmo(mon);
        io::Text<4> month = charx.xmonam(mon);
        io::Text<3> sw = reported ? " On" : "Off", status = performed ? " On" : "Off";
        float start = plancom.pstoi(np) / fac, end = plancom.psto2(np) / fac;
        const auto values = io::seq(&v[1], l.values);
        if (l.storage)
            transfer(Dir::write, l.fields, r, {id, node, iyrmo, month, values, start, end, plancom.plnperf(np)});
        else
            transfer(Dir::write, l.fields, r, {id, node, iyrmo, month, values, sw, status, plancom.plnperf(np)});
        io::writeDirect(planUnit, recmon(0, ind.iyr, ind.iystr, mon, plancom.nplan, np), r.bytes());
    }
}

}  // namespace tav
