#include "river/rtnmax.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "common/common.h"
#include "frame/downstream.h"
#include "river/dnmfso.h"
#include "river/lagring.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr float noLimit = 1.0e10f;

// The return fraction of a diversion: 1 - efficiency by the average or the
// maximum rule; all of it with iflag 2.
float returnFraction(std::int32_t iflag, std::int32_t iuse, bool average) {
    if (iflag == 2) return 1.0f;
    return average ? 1.0f - 0.01f * dv3.diveff(ind.mon, iuse) : 1.0f - 0.01f * effmaxc.effmax(iuse);
}

void returnLimit(std::int32_t ir1, std::int32_t ir2, std::int32_t iscd, std::int32_t ndns, float small, float cf,
                 float fshare, bool addCurrtn, bool planNodes, float& divmax) {
    returnBounds(ir1, ir2, iscd, ndns, small, cf, fshare, addCurrtn, planNodes);
    std::int32_t imcd = iscd;
    dnmfso(sy4.avwret, iscd, ndns, imcd);
    divmax = std::max(sy4.avwret(imcd), 0.0f);
}

}  // namespace

void returnBounds(std::int32_t ir1, std::int32_t ir2, std::int32_t iscd, std::int32_t ndns, float small, float cf,
                  float fshare, bool addCurrtn, bool planNodes) {
    Arr1<float>& avtemp = sy4.avtemp;
    Arr1<float>& avwret = sy4.avwret;
    copyFlows(sy2b.avail, avtemp, ind.numsta);
    if (ind.numsta > 0) std::fill_n(&avwret(1), ind.numsta, 0.0f);
    if (addCurrtn) avtemp(iscd) += sy3.currtn(iscd);

    // avwret: the share of a diversion that comes back in this step at or
    // above each node, per unit of unconsumed water.
    for (std::int32_t ir = ir1; ir <= ir2; ++ir) {
        const std::int32_t irn = dv2.irnsta(ir);
        if (!planNodes && plancom.iplnod(irn) != 0) continue;
        const float f = firstReturn(ir) * fshare;
        takou2(avwret, -f, sy2.ndnnod(irn), irn);
    }

    // The largest diversion each node allows.  A chain shorter than ndns
    // stops in the caller's search of the bounds.
    walkDown(iscd, ndns, [&](std::int32_t is) {
        const float x = cf * avwret(is);
        avwret(is) = std::fabs(x - 1.0f) > small ? avtemp(is) / (1.0f - x) : noLimit;
    });
    avwret(iscd) = avtemp(iscd);
}

namespace {

// The stretches of the whole chain of iscd (ndns nodes) that return
// entries ir1..ir2 reach alike, from the node where each return's own
// chain joins it, with the share of a unit of unconsumed water that comes
// back above each (summed in the order of the entries as the work array
// sums it); none when they cannot be worked: too many returns, a return
// off the tables or a share below 0.  Nothing it reads changes in a run
// (the return and delay tables, the plan nodes and the tree are laid
// before it starts), so rtnmax keeps them by user.
void layStretches(std::int32_t ir1, std::int32_t ir2, std::int32_t iscd, std::int32_t ndns, Stretches& s) {
    s = Stretches{};
    s.node = iscd;
    s.ir1 = ir1;
    s.ir2 = ir2;
    s.iday = daycom.iday;
    constexpr std::int32_t most = Stretches::most - 1;
    std::int32_t count = 0;
    std::array<float, most> share{};      // each return's current share, entry order
    std::array<std::int32_t, most> at{};  // where it joins the chain: nodes below iscd, -1 never
    for (std::int32_t ir = ir1; ir <= ir2; ++ir) {
        const std::int32_t irn = dv2.irnsta(ir);
        if (plancom.iplnod(irn) != 0) continue;
        if (count == most || irn < 1 || irn > sy2.nchain) {
            s.none = true;
            return;
        }
        share[std::size_t(count)] = firstReturn(ir);
        if (!(share[std::size_t(count)] >= 0.0f)) {
            s.none = true;
            return;
        }
        std::int32_t join = irn;
        for (std::int32_t k = sy2.ndnnod(irn); join != 0 && !onChainOf(iscd, join) && k > 0; --k) join = sy2.idncod(join);
        at[std::size_t(count)] = join != 0 && onChainOf(iscd, join) ? sy2.ndnnod(iscd) - sy2.ndnnod(join) : -1;
        ++count;
    }
    // The stretches below iscd begin at depth 1 and at every joining node
    // below it; each reaches to the next one or to the outlet.
    std::array<std::int32_t, Stretches::most> starts{};
    std::int32_t nstart = 0;
    starts[std::size_t(nstart++)] = 1;
    for (std::int32_t k = 0; k < count; ++k) {
        const std::int32_t d = at[std::size_t(k)];
        if (d < 2 || d >= ndns) continue;
        bool known = false;
        for (std::int32_t j = 0; j < nstart; ++j) known = known || starts[std::size_t(j)] == d;
        if (!known) starts[std::size_t(nstart++)] = d;
    }
    std::sort(starts.begin(), starts.begin() + nstart);
    std::int32_t node = iscd, depth = 0;
    for (std::int32_t j = 0; j < nstart && starts[std::size_t(j)] < ndns; ++j) {
        const std::int32_t from = starts[std::size_t(j)];
        float w = 0.0f;
        for (std::int32_t k = 0; k < count; ++k)
            if (at[std::size_t(k)] >= 0 && at[std::size_t(k)] <= from) w -= -share[std::size_t(k)];
        while (depth < from) {
            node = sy2.idncod(node);
            ++depth;
        }
        s.from[std::size_t(j)] = from;
        s.first[std::size_t(j)] = node;
        s.w[std::size_t(j)] = w;
        s.count = j + 1;
    }
}

bool sameStretches(const Stretches& a, const Stretches& b) {
    if (a.node != b.node || a.ir1 != b.ir1 || a.ir2 != b.ir2 || a.iday != b.iday || a.count != b.count ||
        a.none != b.none)
        return false;
    for (std::size_t k = 0; k < std::size_t(a.count); ++k)
        if (a.from[k] != b.from[k] || a.first[k] != b.first[k] ||
            std::bit_cast<std::uint32_t>(a.w[k]) != std::bit_cast<std::uint32_t>(b.w[k]))
            return false;
    return true;
}

// returnLimit without its work arrays, for a whole chain in the walk, by
// the stretches of the chain that the same returns of user iuse reach
// (layStretches).  Over a stretch each node's limit is its avail over one
// positive divisor, which keeps the order of the flows, so the stretch's
// least limit is its least avail over that divisor; the ops are
// returnLimit's own, so the result is the same to the bit.  The divisors
// are at most 1 (no share and no return fraction below 0) and the flows
// not below 0, so no limit is a flow rounded to zero.  Returns false,
// leaving divmax alone, when it cannot say: outside those bounds, too
// many returns, or no tables.
bool limitByStretches(std::int32_t iuse, std::int32_t ir1, std::int32_t ir2, std::int32_t iscd, std::int32_t ndns,
                      float small, float cf, float& divmax) {
    if (sy2.leaston == 0 || sy2.ntree == 0 || iscd < 1 || iscd > sy2.nchain || ndns != sy2.ndnnod(iscd) ||
        !(cf >= 0.0f))
        return false;
    Stretches& s = sy4.strech(iuse);
    if (s.node != iscd || s.ir1 != ir1 || s.ir2 != ir2 || s.iday != daycom.iday) {
        layStretches(ir1, ir2, iscd, ndns, s);
    } else if (checkingShortcuts()) {
        Stretches fresh;
        layStretches(ir1, ir2, iscd, ndns, fresh);
        if (!sameStretches(s, fresh)) shortcutFault("rtnmax: the kept stretches of a user's returns differ");
    }
    if (s.none) return false;

    // At iscd no return helps.
    float least = sy2b.avail(iscd);
    for (std::int32_t j = 0; j < s.count; ++j) {
        const std::int32_t from = s.from[std::size_t(j)];
        const std::int32_t to = j + 1 < s.count ? s.from[std::size_t(j + 1)] : ndns;
        const float x = cf * s.w[std::size_t(j)];
        const bool limited = std::fabs(x - 1.0f) > small;
        if (limited && !(1.0f - x > 0.0f)) return false;
        const std::int32_t node = s.first[std::size_t(j)];
        // The least avail of the stretch, the upper node of a tie.
        float low;
        if (to == ndns) {
            std::int32_t at = node;
            if (!leastBelow(node, ndns - from, at)) return false;
            low = sy2b.avail(at);
        } else {
            low = sy2b.avail(node);
            std::int32_t k = node;
            for (std::int32_t d = from + 1; d < to; ++d) {
                k = sy2.idncod(k);
                if (sy2b.avail(k) < low) low = sy2b.avail(k);
            }
        }
        if (low < 0.0f) return false;
        const float limit = limited ? low / (1.0f - x) : noLimit;
        if (limit < least) least = limit;
    }
    divmax = std::max(least, 0.0f);
    return true;
}

}  // namespace

void rtnmax(std::int32_t iflag, std::int32_t iuse, std::int32_t ir1, std::int32_t ir2, std::int32_t iscd,
            std::int32_t ndns, float small, float& divmax, std::int32_t& ieff2) {
    if (dv2.irturn(iuse) == 3) ieff2 = 0;
    const std::int32_t ieffmax = effmaxc.ieffmax;
    const float cf = returnFraction(iflag, iuse, ieffmax <= 0 || ieffmax == 2 || ieff2 == 0);
    float quick = 0;
    if (limitByStretches(iuse, ir1, ir2, iscd, ndns, small, cf, quick)) {
        if (checkingShortcuts()) {
            returnLimit(ir1, ir2, iscd, ndns, small, cf, 1.0f, false, false, divmax);
            if (std::bit_cast<std::uint32_t>(divmax) != std::bit_cast<std::uint32_t>(quick))
                shortcutFault("rtnmax: the limit by stretches and the full limit differ");
        }
        divmax = quick;
        return;
    }
    returnLimit(ir1, ir2, iscd, ndns, small, cf, 1.0f, false, false, divmax);
}

void rtnmaxf(float cf, std::int32_t ir1, std::int32_t ir2, std::int32_t iscd, std::int32_t ndns, float small,
             float& divmax) {
    returnLimit(ir1, ir2, iscd, ndns, small, cf, 1.0f, false, false, divmax);
}

void rtnmaxe(std::int32_t iflag, std::int32_t iuse, std::int32_t ir1, std::int32_t ir2, std::int32_t iscd,
             std::int32_t ndns, float small, float fshare, float& divmax) {
    const std::int32_t ieffmax = effmaxc.ieffmax;
    const float cf = returnFraction(iflag, iuse, ieffmax <= 0 || ieffmax == 2);
    returnLimit(ir1, ir2, iscd, ndns, small, cf, fshare, dv2.irturn(iuse) != 4, false, divmax);
}

void rtnmaxc(std::int32_t iuse, std::int32_t ir1, std::int32_t ir2, std::int32_t iscd, std::int32_t ndns, float small,
             float& divmax) {
    returnLimit(ir1, ir2, iscd, ndns, small, returnFraction(1, iuse, true), 1.0f, false, true, divmax);
}

}  // namespace tav
