// The days of a month of a daily run, as the daily driver runs them, for
// the tests of the daily results and of the reports made from them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "common/common.h"
#include "results/daymon.h"
#include "results/outmon.h"

namespace tav {

// Month mon of study year ind.iyr.  At its start the monthly setup's
// resets (the month's storage volint, the target release, the plans'
// storage at the start of the month pstoi), the daily
// setup's month sums cleared and its month-start copies taken; each day
// (in the next slot of the daily rings) the step cleared, the accounts'
// contents in their start column and their fill limits (fill, by account;
// 0 past its end) in theirs, the storage at the start of the day in
// cursto0 and no call; then day(d) sets what the day's handlers and
// end-of-day processes leave, and daymon(0).  After the last day daymon(1)
// and outmon.
inline void dailyMonth(std::int32_t mon, std::int32_t& slot, const std::vector<float>& fill,
                       const std::function<void(std::int32_t)>& day) {
    auto fillOf = [&](std::int32_t a) { return std::size_t(a) <= fill.size() ? fill[std::size_t(a - 1)] : 0.0f; };
    ind.mon = mon;
    ind.imo = 1;
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        rs1.volint(nr) = rs1.cursto(nr);
        opr1.tarrel(nr) = 0;
    }
    daysum = Daysum{};
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        daysum.cursto(nr) = rs1.cursto(nr);
        daysum.rfillim(nr) = rs1.rfillim(nr);
    }
    for (std::int32_t a = 1; a <= ind.numown; ++a) {
        daysum.accrStart(a) = rs1.curown(a);
        daysum.accrFill(a) = fillOf(a);
    }
    for (std::int32_t np = 1; np <= plancom.nplan; ++np) {
        plancom.pstoi(np) = plancom.psto2(np);
        daysum.psto1(np) = plancom.psto1(np);
    }
    for (std::int32_t d = 1; d <= sy1.mthday(mon); ++d) {
        daycom.idy = d;
        daycom.idcyc = ++slot;
        for (std::int32_t c = 1; c <= maxacc; ++c) {
            for (std::int32_t is = 1; is <= ind.numsta; ++is) sy3.qdiv(c, is) = 0;
            for (std::int32_t nr = 1; nr <= ind.numres; ++nr) sy3.qres(c, nr) = 0;
            for (std::int32_t a = 1; a <= ind.numown; ++a) account.accr(c, a) = 0;
        }
        for (std::int32_t a = 1; a <= ind.numown; ++a) {
            account.accr(qrStart, a) = rs1.curown(a);
            account.accr(qrFillLimit, a) = fillOf(a);
        }
        for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
            rs1.cursto0(nr) = rs1.cursto(nr);
            rs1.evap(nr) = rs1.sepres(nr) = 0;
        }
        for (std::int32_t is = 1; is <= ind.numsta; ++is) callcom.icallo(is) = -1;
        day(d);
        daymon(0);
    }
    daymon(1);
    outmon(maxsta);
}

}  // namespace tav
