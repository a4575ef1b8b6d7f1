#include "baseflow/virset.h"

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
    for (Arr1<float>* t : {&vir2.qgauge, &vir2.qimport, &vir2.qdivert, &vir2.qreturn, &vir2.qwdep, &vir2.qdsto,
                           &vir2.qevap, &vir2.qtotal, &vir2.qnoneg, &vir2.qtosoil, &vir2.qfrsoil, &vir2.qcu,
                           &vir2.qloss, &vir2.qpump})
        t->fill(0);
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
        case 4:
            for (std::int32_t is = 1; is <= ind.numsta; ++is) vir2.qyear(mon, is) = vir1.qvir(is);
            return;
        default:
            return;
    }
}

}  // namespace tav
