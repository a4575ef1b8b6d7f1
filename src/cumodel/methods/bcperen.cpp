#include "cumodel/methods/bcperen.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/errmsg.h"
#include "cumodel/frame/julday.h"
#include "cumodel/methods/bcfact.h"
#include "cumodel/methods/intday.h"

namespace cu {

namespace {

// Whole months of the season are taken from the first mid-month day after
// their middle; a first month only up to August.
constexpr int firstMax = 8;

// Every month of parcel k at `v`: -999 for a missing season, 0 for none.
void allMonths(int k, float v) {
    for (int m = 1; m <= 12; ++m) bcwork.f(m, k) = bcwork.kt(m, k) = bcwork.kc(m, k) = v;
}

// The season as the parcel record keeps it; whether there is one to
// compute: a missing season makes every month missing, a season that
// begins and ends on one day every month 0.
bool keep(int k, int m1, int d1, int m2, int d2) {
    bcwork.m1(k) = m1;
    bcwork.d1(k) = d1;
    bcwork.m2(k) = m2;
    bcwork.d2(k) = d2;
    bcwork.t1(k) = bcwork.p1(k) = bcwork.t2(k) = bcwork.p2(k) = 0;
    bcwork.n1(k) = consts.mdays(m1) - d1 + 1;
    if (d1 < -998 || d2 < -998) {
        allMonths(k, -999);
        return false;
    }
    if (d1 == d2 && m1 == m2) {
        allMonths(k, 0);
        return false;
    }
    return true;
}

// f and kt of month m of parcel k at temperature t and daylight p.
void factors(int c, int k, int m, float t, float p) {
    bcwork.f(m, k) = t <= -998 ? -999.0f : p * t / 100;
    ktcoef(kbc.ktsw(c), t, bcwork.kt(m, k));
}

}  // namespace

std::int32_t bcperen(int c, int y, int k, std::int32_t start, std::int32_t end, int m1, int d1, int m2, int d2) {
    if (!keep(k, m1, d1, m2, d2)) return bcwork.n1(k);
    const std::int32_t n1 = bcwork.n1(k);

    // The first month, at the middle of its days in season.
    const int mid1 = d1 + n1 / 2;
    const Partial first = partmon(y, n1, m1, mid1, firstMax);
    bcwork.t1(k) = first.t;
    bcwork.p1(k) = first.p;
    bcwork.kc(m1, k) = kcdate(c, start + (mid1 - d1));
    factors(c, k, m1, first.t, first.p);

    // Whole months take the coefficient of their 15th, which the curve
    // must hold as a point.
    for (int m = m1 + 1; m <= m2 - 1; ++m) {
        const std::int32_t day = julday(m, 15);
        int i = 1;
        while (i <= nkcday && kbc.kcday(i, c) != day) ++i;
        if (i > nkcday) {
            outLog(listed({"Crop ", crops.cpname(c), " has no point of its curve by date on day", day, " (15 ",
                           consts.cmon(m), ")"}));
            errmsg(99);
        }
        bcwork.kc(m, k) = kbc.kcdat(i, c);
        factors(c, k, m, stclim.tmean(y, m), stclim.pday(m));
    }

    // The last month, at the middle of its days in season; when the season
    // lies in one month, its values stand.
    const int mid2 = (d2 + 1) / 2;
    const Partial last = partmon(y, d2, m2, mid2, 12);
    bcwork.t2(k) = last.t;
    bcwork.p2(k) = last.p;
    bcwork.kc(m2, k) = kcdate(c, end - mid2);
    factors(c, k, m2, last.t, last.p);
    return n1;
}

std::int32_t bcannual(int c, int y, int k, std::int32_t start, std::int32_t& end, int m1, int d1, int m2, int d2) {
    if (!keep(k, m1, d1, m2, d2)) return bcwork.n1(k);
    const std::int32_t n1 = bcwork.n1(k);
    const std::int32_t s = end - start;
    if (end - start + 1 > crops.cpmxln(c)) end = start + crops.cpmxln(c) - 1;
    // Winter wheat may begin its season in any month.
    const int vmax = c == crops.iwheat ? 12 : firstMax;
    auto month = [&](int m, std::int32_t days, float t, float p) {
        bcwork.days(m, k) = days;
        bcwork.pct(m, k) = 100 * days / s;
        bcfact(m, t, p, c, k);
    };

    const int mid1 = m1 == m2 ? d1 + (d2 - d1 + 1) / 2 : d1 + n1 / 2;
    const Partial first = partmon(y, n1, m1, mid1, vmax);
    bcwork.t1(k) = first.t;
    bcwork.p1(k) = first.p;
    month(m1, julday(m1, mid1) - start, first.t, first.p);
    if (m1 == m2) return n1;

    for (int m = m1 + 1; m <= m2 - 1; ++m) month(m, julday(m, 15) - start, stclim.tmean(y, m), stclim.pday(m));

    const Partial last = partmon(y, d2, m2, (d2 + 1) / 2, 12);
    bcwork.t2(k) = last.t;
    bcwork.p2(k) = last.p;
    month(m2, std::int32_t(float(s) - float(d2 + 1) * 0.5f), last.t, last.p);
    return n1;
}

}  // namespace cu
