#include "baseflow/virset.h"

#include "baseflow/carry.h"
#include "common/common.h"
#include "input/getflow.h"
#include "river/seteff.h"

namespace tav {

namespace {

void clearStep() {
    for (Arr1<float>* t : {&vir1.qvir, &vir1.rtnnod, &vir1.divnod, &vir1.impnod, &vir1.qdepst, &vir1.tosnod,
                           &vir1.frsnod, &vir1.cunod, &vir1.lossnod, &vir1.pumnod})
        t->fill(0);
    vir1.nodata.fill(0);
    vir1.nodatag.fill(0);
    for (Arr1<float>* t : components()) t->fill(0);
}

// Day idy of the month: the day's values of the daily input.  A content
// without data for the day is taken as unchanged, as a month's is.
void loadDay(std::int32_t idy) {
    for (std::int32_t i = 1; i <= ind.numrun; ++i) vir1.qgage(i) = daycom.virind(idy, i);
    // The daily input spreads the diversions and requirements by structure.
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const float iwr = daycom.diwrd(idy, nd);
        vir1.divhis(nd) = daycom.diverd(idy, nd);
        vir1.diwrhis(nd) = iwr;
        effmaxc.dIwrSF(nd) = iwr * tsfilec.AreaSF(nd);
        effmaxc.dIwrSS(nd) = iwr * tsfilec.AreaSS(nd);
        effmaxc.dIwrGF(nd) = iwr * tsfilec.AreaGF(nd);
        effmaxc.dIwrGS(nd) = iwr * tsfilec.AreaGS(nd);
        soilc.soilx(nd) = 0;
        soilc.soilx2(nd) = 0;
    }
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        const float iwr = daycom.diwrwd(idy, nw);
        vir1.pumhis(nw) = daycom.diverwd(idy, nw);
        vir1.diwrhisw(nw) = iwr;
        effmaxc.dIwrGFw(nw) = iwr * tsfilec.AreaGFw(nw);
        effmaxc.dIwrGSw(nw) = iwr * tsfilec.AreaGSw(nw);
        soilc.soilxw(nw) = 0;
        soilc.soilx2w(nw) = 0;
    }
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        const float eod = daycom.tarmxd(idy, nr);
        vir1.eomres(nr) = missingValue(eod) ? rs1.cursto(nr) : eod;
    }
}

// The day's components into the month's sums, and the day's base flows
// kept: a day without data counted, not summed.
void addDay(std::int32_t idy) {
    const auto comp = components();
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        for (std::int32_t c = 1; c <= numComponents; ++c) vir3.qmonth(c, is) += (*comp[std::size_t(c - 1)])(is);
        const float q = vir1.qvir(is);
        vir3.qvird(idy, is) = q;
        if (vir1.nodata(is) != 0)
            ++vir3.nodatad(is);
        else
            vir3.qvird(32, is) += q;
    }
    for (std::int32_t i = 1; i <= ind.numrun; ++i)
        if (gageWithoutData(i)) ++vir3.nogage(i);
}

// The month's sums over its imd days turned into averages: of the
// components, and of the base flow, which has no data (-999 acre-feet over
// the month) when a day had none.
void monthAverages(std::int32_t imd) {
    const auto comp = components();
    const float days = float(imd);
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        for (std::int32_t c = 1; c <= numComponents; ++c) {
            float& m = vir3.qmonth(c, is);
            m /= days;
            (*comp[std::size_t(c - 1)])(is) = m;
        }
        vir3.qvird(32, is) = vir3.nodatad(is) > 0 ? missingFlow / ind.faf(ind.mon) : vir3.qvird(32, is) / days;
    }
}

void loadMonth(std::int32_t mon) {
    for (std::int32_t i = 1; i <= ind.numrun; ++i) vir1.qgage(i) = sy2.virinp(mon, i);
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t iu = dv1.iusbeg(nd);
        vir1.divhis(nd) = dv4.diver(mon, iu);
        vir1.diwrhis(nd) = effmaxc.diwr(mon, iu);
        soilc.soilx(nd) = 0;
        soilc.soilx2(nd) = 0;
    }
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        vir1.pumhis(nw) = wel.diverw(mon, nw);
        vir1.diwrhisw(nw) = effmaxc.diwrw(mon, nw);
        soilc.soilxw(nw) = 0;
        soilc.soilx2w(nw) = 0;
    }
    // A content without a record for the month is taken as unchanged: the
    // change shows in the next month that has one.
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        const float eom = rs1.reseomm(mon, nr);
        vir1.eomres(nr) = missingValue(eom) ? rs1.cursto(nr) : eom;
    }
}

// The structures' accounts of the step start from nothing, booked to each
// structure's first user.
void resetAccounts() {
    if (effmaxc.ieffmax == 1) {
        for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
            const std::int32_t iu = dv1.iusbeg(nd);
            const float iwr = vir1.diwrhis(nd);
            effmaxc.diwrreq(iu) = iwr;
            effmaxc.cuacc(iu) = 0;
            effmaxc.cuacc2(iu) = 0;
            sy2b.divreq(iu) = vir1.divhis(nd);
            dv1.rtnstr(nd) = 0;
            effmaxc.dIwrSF(nd) = iwr * tsfilec.AreaSF(nd);
            effmaxc.dIwrSS(nd) = iwr * tsfilec.AreaSS(nd);
            effmaxc.dIwrGF(nd) = iwr * tsfilec.AreaGF(nd);
            effmaxc.dIwrGS(nd) = iwr * tsfilec.AreaGS(nd);
        }
        for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
            const float iwr = vir1.diwrhisw(nw);
            effmaxc.diwrreqw(nw) = iwr;
            effmaxc.cuaccw(nw) = 0;
            effmaxc.cuacc2w(nw) = 0;
            wel.rtnstrw(nw) = 0;
            wel.divreqw(nw) = vir1.pumhis(nw);
            effmaxc.dIwrGFw(nw) = iwr * tsfilec.AreaGFw(nw);
            effmaxc.dIwrGSw(nw) = iwr * tsfilec.AreaGSw(nw);
        }
        seteff();
        return;
    }
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t iu = dv1.iusbeg(nd);
        effmaxc.cuacc(iu) = 0;
        effmaxc.cuacc2(iu) = 0;
        dv1.rtnstr(nd) = 0;
    }
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        effmaxc.cuaccw(nw) = 0;
        effmaxc.cuacc2w(nw) = 0;
        wel.rtnstrw(nw) = 0;
    }
}

}  // namespace

void virset(std::int32_t mode) {
    const std::int32_t mon = ind.mon;
    switch (mode) {
        case 0:
            clearStep();
            loadMonth(mon);
            resetAccounts();
            return;
        case 1:
            // The month starts from nothing, every day slot included, so
            // that the days after the month's last hold 0.
            if (daycom.idy == 1) {
                vir3.qmonth.fill(0);
                vir3.qvird.fill(0);
                vir3.nodatad.fill(0);
                vir3.nogage.fill(0);
            }
            clearStep();
            loadDay(daycom.idy);
            resetAccounts();
            return;
        case 2:
            addDay(daycom.idy);
            return;
        case 3:
            monthAverages(sy1.mthday(mon));
            return;
        case 4:
            for (std::int32_t is = 1; is <= ind.numsta; ++is) vir2.qyear(mon, is) = vir1.qvir(is);
            return;
        case 5:
            for (std::int32_t is = 1; is <= ind.numsta; ++is) vir2.qyear(mon, is) = vir3.qvird(32, is);
            return;
        default:
            return;
    }
}

}  // namespace tav
