#include "results/daymon.h"

#include <array>
#include <span>
#include <stdexcept>
#include <utility>

#include "common/account.h"
#include "common/daycom.h"
#include "common/daysum.h"
#include "common/dv1.h"
#include "common/effmaxc.h"
#include "common/ifr.h"
#include "common/ind.h"
#include "common/limits.h"
#include "common/opr1.h"
#include "common/opr2.h"
#include "common/plancom.h"
#include "common/rs1.h"
#include "common/soilc.h"
#include "common/sy1.h"
#include "common/sy2b.h"
#include "common/sy3.h"
#include "common/wel.h"
#include "results/dayoutr.h"

namespace tav {

namespace {

// A step variable and its month sum.
using Kept = std::pair<Arr1<float>*, Arr1<float>*>;

// The flows of every node, every well structure and every plan.
std::array<Kept, 5> nodeFlows() {
    return {{{&sy2b.river, &daysum.river},
             {&sy2b.avail, &daysum.avail},
             {&sy2b.avinp, &daysum.avinp},
             {&wel.gw2riv, &daysum.gw2riv},
             {&wel.gw2gw, &daysum.gw2gw}}};
}
std::array<Kept, 9> wellFlows() {
    return {{{&wel.divreqw, &daysum.divreqw},
             {&wel.divmonw, &daysum.divmonw},
             {&wel.rtnstrw, &daysum.rtnstrw},
             {&wel.salvw, &daysum.salvw},
             {&wel.rivdepw, &daysum.rivdepw},
             {&effmaxc.cuaccw, &daysum.cuaccw},
             {&effmaxc.cuacc2w, &daysum.cuacc2w},
             {&soilc.soilxw, &daysum.soilxw},
             {&soilc.soilx2w, &daysum.soilx2w}}};
}
std::array<Kept, 9> planFlows() {
    return {{{&plancom.pdem, &daysum.pdem},
             {&plancom.pdemT, &daysum.pdemT},
             {&plancom.psuply, &daysum.psuply},
             {&plancom.psuplyT, &daysum.psuplyT},
             {&plancom.pevap, &daysum.pevap},
             {&plancom.pwelpr, &daysum.pwelpr},
             {&plancom.pplnuse, &daysum.pplnuse},
             {&plancom.pdivp, &daysum.pdivp},
             {&plancom.plnwsrc, &daysum.plnwsrc}}};
}
// The flows of a diversion structure, and of its users.
std::array<Kept, 5> diversionFlows() {
    return {{{&dv1.rtnstr, &daysum.rtnstr},
             {&effmaxc.cuacc, &daysum.cuacc},
             {&effmaxc.cuacc2, &daysum.cuacc2},
             {&soilc.soilx, &daysum.soilx},
             {&soilc.soilx2, &daysum.soilx2}}};
}

void add(std::span<const Kept> kept, std::int32_t i) {
    for (const auto& [x, sum] : kept) (*sum)(i) += (*x)(i);
}
// A variable at a time: each loop then runs over two plain tables.
void add(std::span<const Kept> kept, std::int32_t n1, std::int32_t n2) {
    for (const auto& [x, sum] : kept)
        for (std::int32_t i = n1; i <= n2; ++i) (*sum)(i) += (*x)(i);
}
// Each flow the mean of its days.
void mean(std::span<const Kept> kept, std::int32_t i, float days) {
    for (const auto& [x, sum] : kept) (*x)(i) = (*sum)(i) / days;
}
void mean(std::span<const Kept> kept, std::int32_t n1, std::int32_t n2, float days) {
    for (const auto& [x, sum] : kept)
        for (std::int32_t i = n1; i <= n2; ++i) (*x)(i) = (*sum)(i) / days;
}

// Columns 1..n of the sums, and of the step's table of the same rows.
void addColumns(Arr2<float>& sum, const Arr2<float>& x, std::int32_t n) {
    const std::span<float> s = columns(sum, n);
    const std::span<const float> v = columns(x, n);
    if (s.size() != v.size()) throw std::logic_error("daymon: sums and step table of other rows");
    for (std::size_t k = 0; k < s.size(); ++k) s[k] += v[k];
}

// The reach entries of instream station i.
std::int32_t firstEntry(std::int32_t i) { return ifr.ifrbeg(i); }
std::int32_t lastEntry(std::int32_t i) { return ifr.ifrbeg(i) + ifr.ifrcnt(i) - 1; }

// The account columns that hold states, not the water of the step.
bool state(std::int32_t c) { return c == qrStart || c == qrFillLimit; }

// 1. The day's results into the month sums.
void addDay() {
    const std::int32_t idcyc = daycom.idcyc;
    add(nodeFlows(), 1, ind.numsta);
    addColumns(daysum.qdiv, sy3.qdiv, ind.numsta);
    for (std::int32_t k = 1; k <= ind.nstrnd; ++k) {
        daysum.retd(k) += sy3.retd(idcyc, k);
        daysum.depld(k) += sy3.depld(idcyc, k);
    }
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        if (dv1.idvon(nd) == 0) continue;
        add(diversionFlows(), nd);
        for (std::int32_t iu = dv1.iusbeg(nd); iu < dv1.iusbeg(nd + 1); ++iu) daysum.divreq(iu) += sy2b.divreq(iu);
    }
    add(wellFlows(), 1, wel.numdivw);
    for (std::int32_t i = 1; i <= ind.numifr; ++i) {
        daysum.flowrq(i) += ifr.flowrq(i);
        for (std::int32_t e = firstEntry(i); e <= lastEntry(i); ++e) daysum.ifrrch(e) += ifr.ifrrch(e);
    }
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        daysum.evap(nr) += rs1.evap(nr);
        daysum.sepres(nr) += rs1.sepres(nr);
        daysum.rtnstrr(nr) += plancom.rtnstrr(nr);
    }
    addColumns(daysum.qres, sy3.qres, ind.numres);
    for (std::int32_t a = 1; a <= ind.numown; ++a)
        for (std::int32_t c = 1; c <= maxacc; ++c)
            if (!state(c)) daysum.accr(c, a) += account.accr(c, a);
    for (std::int32_t k = 1; k <= ind.numopr; ++k) daysum.divo(k) += opr2.divo(k);
    add(planFlows(), 1, plancom.nplan);
}

// 3. The day's slot of the daily rings, for the day that comes to it next.
void clearSlot() {
    const std::int32_t idcyc = daycom.idcyc;
    for (std::int32_t k = 1; k <= ind.nstrnd; ++k) sy3.retd(idcyc, k) = sy3.depld(idcyc, k) = 0;
    for (std::int32_t np = 1; np <= plancom.nplan; ++np) plancom.pobld(idcyc, np) = plancom.pcredd(idcyc, np) = 0;
}

void afterDay() {
    addDay();
    if (ind.ichk99 != 30) dayoutr(maxsta);
    // The target release runs on over the month: the next day's own is
    // what it grows by from here.
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) daysum.tarrel(nr) = opr1.tarrel(nr);
    clearSlot();
}

// The month's values as a monthly step leaves them: flows the mean of the
// days, volumes their total, states as they stood at the start of the
// month.
void endOfMonth() {
    const float days = float(sy1.mthday(ind.mon));
    const std::int32_t imo = ind.imo;
    mean(nodeFlows(), 1, ind.numsta, days);
    {
        const std::span<float> q = columns(sy3.qdiv, ind.numsta);
        const std::span<const float> s = columns(std::as_const(daysum.qdiv), ind.numsta);
        for (std::size_t k = 0; k < q.size(); ++k) q[k] = s[k] / days;
    }
    // The returns and depletions that arrived, as those of a month: the
    // returns in the plane that enters the river only (the month's writers
    // read both planes), the other left empty.
    for (std::int32_t k = 1; k <= ind.nstrnd; ++k) {
        sy3.retur(imo, k, 1) = 0;
        sy3.retur(imo, k, 2) = daysum.retd(k) / days;
        sy3.depl(imo, k) = daysum.depld(k) / days;
    }
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        if (dv1.idvon(nd) == 0) continue;
        mean(diversionFlows(), nd, days);
        for (std::int32_t iu = dv1.iusbeg(nd); iu < dv1.iusbeg(nd + 1); ++iu)
            sy2b.divreq(iu) = daysum.divreq(iu) / days;
    }
    mean(wellFlows(), 1, wel.numdivw, days);
    for (std::int32_t i = 1; i <= ind.numifr; ++i) {
        ifr.flowrq(i) = daysum.flowrq(i) / days;
        for (std::int32_t e = firstEntry(i); e <= lastEntry(i); ++e) ifr.ifrrch(e) = daysum.ifrrch(e) / days;
    }
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        plancom.rtnstrr(nr) = daysum.rtnstrr(nr) / days;
        rs1.evap(nr) = daysum.evap(nr);
        rs1.sepres(nr) = daysum.sepres(nr);
        for (std::int32_t c = 1; c <= maxacc; ++c) sy3.qres(c, nr) = daysum.qres(c, nr);
        rs1.volint(nr) = rs1.cursto0(nr) = daysum.cursto(nr);
        rs1.rfillim(nr) = daysum.rfillim(nr);
        // The month's target release is the mean of its days' too.
        opr1.tarrel(nr) /= days;
    }
    for (std::int32_t a = 1; a <= ind.numown; ++a)
        for (std::int32_t c = 1; c <= maxacc; ++c)
            account.accr(c, a) = c == qrStart ? daysum.accrStart(a)
                                 : c == qrFillLimit ? daysum.accrFill(a)
                                                    : daysum.accr(c, a);
    for (std::int32_t k = 1; k <= ind.numopr; ++k) opr2.divo(k) = daysum.divo(k) / days;
    mean(planFlows(), 1, plancom.nplan, days);
    // The import used runs on over the month (dayset clears it on day 1
    // only): the month's is what it came to, a day's mean.
    for (std::int32_t np = 1; np <= plancom.nplan; ++np) plancom.pimpdiv(np) /= days;
    // The plans' storage at the start of the month (pstoi) is the monthly
    // setup's, which no day changes.
    for (std::int32_t np = 1; np <= plancom.nplan; ++np) plancom.psto1(np) = daysum.psto1(np);
}

}  // namespace

void daymon(std::int32_t ioption) {
    if (ioption == 0) afterDay();
    if (ioption == 1) endOfMonth();
}

}  // namespace tav
