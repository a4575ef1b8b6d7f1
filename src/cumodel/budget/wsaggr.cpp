/*
 * Turns one structure's monthly results into yearly and study-period figures. wsaggr() first
 * averages the efficiencies, then copies the run's series into the shared wsbud tables, builds the
 * study-period year from the budgeted years, and last works out the months of the average year. In
 * these tables column 13 holds a year's total and row nyrs + 1 the study period. The steps add to
 * and divide those cells in place, so the other tables' monthly and yearly sums must be there
 * beforehand, and a second call on uncleared tables would count amounts twice.
 */
#include <initializer_list>

#include "cumodel/budget/wsupsum.h"
#include "cumodel/data/cudata.h"
#include "cumodel/data/wsbud.h"

namespace cu {

namespace {

// The cut lies just above the missing mark -999, so no exact comparison of floats is needed.
bool valid(float v) { return v > -998; }

// A use of 30 out of 40 gives 75. The test on use also turns a missing -999 into 0, and the test
// on del keeps out a division by zero.
float pct(float use, float del) { return use < 0 || del <= 0 ? 0.0f : use / del * 100; }

// The amounts of the structure's tables that average over the budgeted
// months and years.
template <class F>
void amounts(F f) {
    Wsbud& b = wsbud;
    // A table left out of this list gets neither the missing mark nor the average. wco is absent
    // because its yearly figure comes from soil.wcoann, so years() and months() treat it
    // separately.
    for (Budtab* t : {&b.iwrwp, &b.divtot, &b.divsen, &b.divjun, &b.divoth, &b.convloss, &b.farmdel, &b.divcus,
                      &b.divcuj, &b.divcuo, &b.divcu, &b.divcusm, &b.divncs, &b.divncj, &b.divnco, &b.divnc, &b.cus,
                      &b.cuj, &b.cuo, &b.rets, &b.retj, &b.reto, &b.rett, &b.rpvs, &b.rpvj, &b.rpvo, &b.rpvt,
                      &b.rettot, &b.deps, &b.depj, &b.depo, &b.dept, &b.recharge, &b.gwdiv, &b.gwspr, &b.gwfld,
                      &b.gwcu, &b.gwnc, &b.totnc, &soil.soil_cus, &soil.soil_cuj, &soil.soil_cuo, &soil.soil_cu,
                      &soil.cusoil, &b.etpot, &b.effppt, &b.iwrcu, &b.divsup, &b.wslcu})
        f(*t);
    for (int k = 1; k <= opts.IFLOOD; ++k) {
        f(b.sbiwr[k - 1]);
        f(b.sbarea[k - 1]);
    }
}

// The soil's contents at the end of each month, and its use by class and
// what was pushed out: a year that was not budgeted keeps their sums.
template <class F>
void soilsums(F f) {
    for (Budtab* t : {&soil.eomsms, &soil.eomsmj, &soil.eomsmo, &soil.eomsmt}) f(*t);
}
// Kept apart from soilsums() because months() divides these by the number of budgeted months, but
// the contents by all the years.
template <class F>
void soilcls(F f) {
    for (Budtab* t : {&soil.cusoils, &soil.cusoilj, &soil.cusoilo, &soil.pushj, &soil.pusho}) f(*t);
}

// Step 1: the year's efficiencies into the study-period row.
void weights(int i) {
    const int n = opts.nyrs, s = n + 1;
    for (io::Arr2<float>* a : {&budin.ceff, &budin.fleff, &budin.seff}) {
        float sum = 0;
        for (int m = 1; m <= n; ++m) sum += (*a)(i, m);
        (*a)(i, s) = sum / float(n);
    }
    // Years at zero or below do not count here: 0.6, 0 and 0.8 average to 0.7, not 0.47.
    for (io::Arr2<float>* a : {&budin.effsw, &budin.effgw}) {
        float sum = 0;
        int k = 0;
        for (int m = 1; m <= n; ++m)
            if ((*a)(i, m) > 0) {
                sum += (*a)(i, m);
                ++k;
            }
        (*a)(i, s) = k > 0 ? sum / float(k) : 0.0f;
    }
}

// Step 2: the series of the run into the structure's tables, each month
// with its requirement and diversion counted in the year and the sum row.
void series(int i) {
    Wsbud& b = wsbud;
    const int s = opts.nyrs + 1;
    // The drain sums live in budin and are built up with += below, so they must restart at zero
    // for the structure.
    for (int m = 1; m <= s; ++m) budin.drnsup(i, m, 13) = 0;
    for (int l = 1; l <= 12; ++l) budin.drnsup(i, s, l) = 0;
    for (int m = 1; m <= opts.nyrs; ++m)
        for (int l = 1; l <= 12; ++l) {
            b.etpot(m, l) = cures.etpot(i, m, l);
            b.effppt(m, l) = cures.effppt(i, m, l);
            b.iwrcu(m, l) = cures.iwrcu(i, m, l);
            b.divsup(m, l) = cures.divsup(i, m, l);
            b.wco(m, l) = cures.wco(i, m, l);
            for (int k = 1; k <= opts.IFLOOD; ++k) {
                // The run keeps the months of all k in one row: k = 2 and l = 3 is column 15.
                b.sbiwr[k - 1](m, l) = wsmis.sbiwr(i, m, (k - 1) * 12 + l);
                b.sbarea[k - 1](m, l) = wsmis.sbarea(i, m, (k - 1) * 12 + l);
            }
            // Only a month with both values enters the sums; otherwise a -999 would be added into
            // the year and the study-period row.
            if (valid(b.iwrwp(m, l)) && valid(b.divsup(m, l))) {
                for (Budtab* t : {&b.divsup, &b.effppt, &b.etpot, &b.iwrcu, &b.iwrwp, &b.divtot}) {
                    (*t)(m, 13) += (*t)(m, l);
                    (*t)(s, l) += (*t)(m, l);
                }
                b.wco(s, l) += b.wco(m, l);  // its year is the sum of the balances
                budin.drnsup(i, m, 13) += budin.drnsup(i, m, l);
                budin.drnsup(i, s, l) += budin.drnsup(i, m, l);
                for (int k = 1; k <= opts.IFLOOD; ++k)
                    for (Budtab* t : {&b.sbiwr[k - 1], &b.sbarea[k - 1]}) {
                        // One value below -1 turns the year's total into -999, and the valid()
                        // test then holds it there for the remaining months. The study-period row
                        // just passes over a missing value.
                        const float v = (*t)(m, l);
                        (*t)(m, 13) = valid((*t)(m, 13)) && v >= -1 ? (*t)(m, 13) + v : -999.0f;
                        if (valid(v)) (*t)(s, l) += v;
                    }
            } else if (!valid(b.iwrwp(m, l))) {
                for (Budtab* t : {&b.etpot, &b.effppt, &b.wco, &b.iwrcu, &b.iwrwp, &b.divtot}) (*t)(m, l) = -999;
                cures.etpot(i, m, l) = cures.effppt(i, m, l) = cures.wco(i, m, l) = cures.iwrcu(i, m, l) = -999;
            }
        }
}

// Steps 3 and 4: the years not budgeted are missing, the others make the
// study-period year.
void years(int i) {
    Wsbud& b = wsbud;
    const int s = opts.nyrs + 1;
    b.nbud = 0;
    float wcos = 0;
    for (int m = 1; m <= opts.nyrs; ++m) {
        b.wco(m, 13) = soil.wcoann(i, m);
        if (b.notbud(m) == 1) {
            // The continue below keeps these marks out of the study-period sums and the year out
            // of nbud.
            amounts([m](Budtab& t) { t(m, 13) = -999; });
            for (Budtab* t : {&b.effapp, &b.effsys, &b.effgwc, &b.wco}) (*t)(m, 13) = -999;
            soil.wcoann(i, m) = -999;
            budin.drnsup(i, m, 13) = -999;
            continue;
        }
        ++b.nbud;
        const auto add = [m, s](Budtab& t) { t(s, 13) += t(m, 13); };
        amounts(add);
        soilsums(add);
        soilcls(add);
        add(b.wco);
        wcos += soil.wcoann(i, m);
        budin.drnsup(i, s, 13) += budin.drnsup(i, m, 13);
    }
    const int nb = b.nbud;
    const auto avg = [nb, s](Budtab& t) { t(s, 13) = nb == 0 ? -999.0f : t(s, 13) / float(nb); };
    amounts(avg);
    soilsums(avg);
    soilcls(avg);
    avg(b.wco);
    soil.wcoann(i, s) = nb == 0 ? -999.0f : wcos / float(nb);
    budin.drnsup(i, s, 13) = nb == 0 ? -999.0f : budin.drnsup(i, s, 13) / float(nb);
    // These are ratios of the averages, not averages of the yearly ratios: uses of 10 and 30 from
    // deliveries of 20 and 40 give 20 / 30, or 66.7 percent, not 62.5. With no budgeted year the
    // amounts are -999 and the three results come out as 0.
    const float del = b.divsen(s, 13) + b.divjun(s, 13) + b.divoth(s, 13) - b.recharge(s, 13);
    b.effapp(s, 13) = pct(b.divcusm(s, 13), del);
    b.effsys(s, 13) = pct(b.divcusm(s, 13), del + b.convloss(s, 13));
    b.effgwc(s, 13) = b.gwdiv(s, 13) > 0 ? b.gwcu(s, 13) / b.gwdiv(s, 13) : 0.0f;
}

// Step 5: the months of the average year, and their efficiencies weighted
// by what each year's crops used.
void months(int i) {
    Wsbud& b = wsbud;
    const int n = opts.nyrs, s = n + 1;
    for (int l = 1; l <= 12; ++l) {
        // wsmonth() counts the budgeted months in nmon; wsskip() does not, so c can be smaller
        // than n.
        const int c = b.nmon(l);
        if (c == 0) {
            const auto gone = [l, s](Budtab& t) { t(s, l) = -999; };
            amounts(gone);
            soilsums(gone);
            soilcls(gone);
            gone(b.wco);
            for (Budtab* t : {&b.effapp, &b.effsys, &b.effgwc}) (*t)(s, l) = -999;
            budin.drnsup(i, s, l) = -999;
            continue;
        }
        // The contents at the end of the month average over every year.
        const auto bymonths = [l, s, c](Budtab& t) { t(s, l) /= float(c); };
        const auto byyears = [l, s, n](Budtab& t) { t(s, l) /= float(n); };
        amounts(bymonths);
        soilcls(bymonths);
        soilsums(byyears);
        byyears(b.wco);
        budin.drnsup(i, s, l) /= float(c);

        float app = 0, sys = 0, use = 0, gw = 0, gwuse = 0;
        for (int m = 1; m <= n; ++m) {
            // A skipped month holds -999 and fails the test on u. Each year's efficiency is
            // weighted by its use: 10 of 20 and 30 of 40 give (5 + 22.5) / 40, or 68.75 percent. A
            // year with use but no delivery still adds to the weight.
            const float u = b.divcusm(m, l);
            if (u > 0) {
                const float del = b.divsen(m, l) + b.divjun(m, l) + b.divoth(m, l) - b.recharge(m, l);
                const float sup = cures.divsup(i, m, l) + budin.drnsup(i, m, l) - b.recharge(m, l);
                if (del > 0) app += u * (u / del);
                if (sup > 0) sys += u * (u / sup);
                use += u;
            }
            const float g = b.gwcu(m, l);
            if (g > 0) {
                if (b.gwdiv(m, l) > 0) gw += g * (g / b.gwdiv(m, l));
                gwuse += g;
            }
        }
        // These tests read the averages set above, so they must follow the division by c.
        const bool none = !(b.divcusm(s, l) > 0) ||
                          !(b.divsen(s, l) + b.divjun(s, l) + b.divoth(s, l) - b.recharge(s, l) > 0);
        b.effapp(s, l) = none || use <= 0 ? 0.0f : app / use * 100;
        b.effsys(s, l) = none || use <= 0 ? 0.0f : sys / use * 100;
        b.effgwc(s, l) = !(b.gwdiv(s, l) > 0) || !(b.gwcu(s, l) > 0) || gwuse <= 0 ? 0.0f : gw / gwuse;
    }
}

}  // namespace

void wsaggr(int i) {
    weights(i);
    series(i);
    years(i);
    months(i);
    // The yearly totals of the run's series.
    Wsbud& b = wsbud;
    // Column 13 now holds -999 for a year that was not budgeted, and that mark goes back to the
    // run's arrays too.
    for (int m = 1; m <= opts.nyrs; ++m) {
        cures.etpot(i, m, 13) = b.etpot(m, 13);
        cures.effppt(i, m, 13) = b.effppt(m, 13);
        cures.iwrcu(i, m, 13) = b.iwrcu(m, 13);
        cures.divsup(i, m, 13) = b.divsup(m, 13);
        cures.wslcu(i, m, 13) = b.wslcu(m, 13);
    }
}

}  // namespace cu
