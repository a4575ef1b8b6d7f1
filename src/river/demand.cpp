#include "river/demand.h"

#include <algorithm>
#include <limits>
#include <string>

#include "common/common.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "io/format.h"
#include "river/coeffa.h"

namespace tav {

namespace {

constexpr float effTolerance = 0.001f;  // an efficiency at or below 0.1 % divides nothing

// One row of the detail table: the counts and codes, the ID, thirteen
// values and the name.
constexpr std::string_view detailRow = "(5i5,1x,a12,13f8.0,1x,a24)";

// The demands of the step as the series of the year give them.
void fromSeries(std::int32_t icaller, Arr1<float>& divreqd) {
    const bool iwr = effmaxc.ieffmax >= 1;
    const std::int32_t mon = ind.mon;
    if (icaller == 0) {
        daycom.idy = 0;
        for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
            dv1.demtot(nd) = divreqd(nd) = dv4.diver(mon, nd);
            dv1.demcu(nd) = iwr ? effmaxc.diwr(mon, nd) : dv4.diverir(mon, nd);
        }
        for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
            wel.demtotw(nw) = wel.diverw(mon, nw);
            wel.demcuw(nw) = iwr ? effmaxc.diwrw(mon, nw) : wel.diverirw(mon, nw);
        }
        return;
    }
    const std::int32_t idy = daycom.idy;
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        divreqd(nd) = daycom.diverd(idy, nd);
        if (daycom.idaydem == 0)
            dv1.demtot(nd) = daycom.diverd(idy, nd);
        else if (idy == 1)
            // The month's demand as one volume for the month, met day by day.
            dv1.demtot(nd) = daycom.diverd(32, nd) * float(sy1.mthday(mon));
        else
            dv1.demtot(nd) = sy2b.divreq(nd);
        dv1.demcu(nd) = iwr ? daycom.diwrd(idy, nd) : daycom.diverird(idy, nd);
    }
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        wel.demtotw(nw) = daycom.diverwd(idy, nw);
        wel.demcuw(nw) = iwr ? daycom.diwrwd(idy, nw) : daycom.diverirwd(idy, nw);
    }
}

// Demand on ground water of well nw whose requirement is diwrreqw: the
// requirement over the flood efficiency; with sprinklers, the sprinkler
// land's requirement sprinklerIwr over the sprinkler efficiency (at most
// cap) plus the flood land's floodIwr over the flood efficiency.
void groundWater(std::int32_t nw, float effw, float effs, float sprinklerIwr, float floodIwr,
                 float cap = std::numeric_limits<float>::max()) {
    if (effw <= effTolerance || effs <= effTolerance) return;
    if (sprinkc.isprink == 0) {
        wel.divgw(nw) = effmaxc.diwrreqw(nw) / effw;
        return;
    }
    wel.demspr(nw) = std::max(std::min(sprinklerIwr / effs, cap), 0.0f);
    wel.divgw(nw) = floodIwr / effw + wel.demspr(nw);
}

// A well structure with land of its own.
void wellOnly(std::int32_t nw, float effw, float effs) {
    wel.divreqw(nw) = wel.demtotw(nw);
    effmaxc.diwrreqw(nw) = wel.demcuw(nw);
    wel.demspr(nw) = 0;
    wel.divgw(nw) = wel.demtotw(nw);
    const float fsp = coeffa(tsfilec.areasp(nw), tsfilec.areawa(nw));
    const float iwr = effmaxc.diwrreqw(nw);
    groundWater(nw, effw, effs, fsp * iwr, iwr * (1.0f - fsp));
}

// The well nw of D&W structure nd (user iuse).
void tiedWell(std::int32_t nw, std::int32_t nd, std::int32_t iuse, float effw, float effs, Arr1<float>& divreqd) {
    const std::int32_t mon = ind.mon;
    if (wel.idemtyp == 2) {
        // The well's demand joins the structure's, as much of it as the
        // canal would have to carry at the structure's efficiency.
        const float e = dv3.diveff(mon, iuse);
        float ratio = 0;
        if (e <= 0.0001f) {
            logLine("  Demand; Warning canal efficiency is < 0. May ");
            logLine("          have a problem calculating total demand");
        } else {
            ratio = wel.diveffw(mon, nw) / e;
        }
        divreqd(iuse) += ratio * wel.demtotw(nw);
        effmaxc.diwrreq(iuse) += wel.demcuw(nw);
        sy2b.divreqx(iuse) = sy2b.divreq(iuse);
        dv1.demcu(iuse) += ratio * wel.demcuw(nw);
    } else {
        sy2b.divreqx(iuse) = sy2b.divreq(iuse);
    }

    // The well's share of the structure's land.
    const float area = dv1.area(nd);
    const float r = tsfilec.itsfile == 1 || tsfilec.itsfile == 10 ? coeffa(tsfilec.areawa(nw), area) : 1.0f;
    wel.divreqw(nw) = r * divreqd(iuse);
    effmaxc.diwrreqw(nw) = r * dv1.demcu(nd);
    wel.demspr(nw) = 0;
    wel.divgw(nw) = wel.divreqw(nw);
    // With the supply demand types the sprinklers take no more than the
    // well's demand.
    const float cu = dv1.demcu(nd);
    const float fsp = coeffa(tsfilec.areasp(nw), area);
    const float fgf = coeffa(std::max(tsfilec.areawa(nw) - tsfilec.areasp(nw), 0.0f), area);
    if (wel.idemtyp >= 3)
        groundWater(nw, effw, effs, fsp * cu, fgf * cu, wel.divreqw(nw));
    else
        groundWater(nw, effw, effs, fsp * cu, fgf * cu);
}

void detailTable(std::int32_t icaller, float fac, const Arr1<float>& divreqd) {
    const std::int32_t u = ind.io99;
    const std::int32_t mon = ind.mon;
    io::writeLine(u, "");
    io::writef(u, "('  Demand; Demand data for Div, D&W & Well Only',' Year ',i5,' Month ',a4,' Day ',i5)",
               {sy1.iyrmo(mon), charx.xmonam(mon), daycom.idy});
    io::writef(u, "('          Called by ',i5,' where 0=bomsec & 1=dayest')", {icaller});
    io::writeLine(u, "    # Idem DTyp   Nd   Nw ID          "
                     "  AreaSP  AreaGW AreaTot effmaxs effmaxw     IWR"
                     "  demspr divreqw   divgw   divsw  divreq divreqd diwrreq"
                     " Name");
    std::string underline = " ____ ____ ____ ____ ____ ____________";
    for (int k = 1; k <= 13; ++k) underline += " _______";
    io::writeLine(u, underline + " " + std::string(24, '_'));

    std::int32_t row = 0;
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t nw = wel.idvwel(nd);
        ++row;
        if (nw > 0) {
            io::writef(u, detailRow,
                       {row, daycom.idaydem, wel.idemtyp, nd, nw, cid.cdivid(nd), tsfilec.areasp(nw),
                        tsfilec.areawa(nw), dv1.area(nd), effmaxc.effmaxs(nw), effmaxc.effmaxw(nw),
                        dv1.demcu(nd) * fac, wel.demspr(nw) * fac, wel.divreqw(nw) * fac, wel.divgw(nw) * fac,
                        sy2b.divreqx(nd) * fac, sy2b.divreq(nd) * fac, divreqd(nd) * fac,
                        effmaxc.diwrreq(nd) * fac, name1.divnm(nd)});
        } else {
            // A structure without a well: its own area, no well areas.
            io::writef(u, detailRow,
                       {row, daycom.idaydem, wel.idemtyp, nd, 0, cid.cdivid(nd), 0.0f, 0.0f, dv1.area(nd), 0.0f,
                        effmaxc.effmax(nd), dv1.demcu(nd) * fac, 0.0f, 0.0f, 0.0f, sy2b.divreqx(nd) * fac,
                        sy2b.divreq(nd) * fac, divreqd(nd) * fac, effmaxc.diwrreq(nd) * fac, name1.divnm(nd)});
        }
    }
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        if (wel.idvdivw(nw) > 0) continue;
        ++row;
        io::writef(u, detailRow,
                   {row, daycom.idaydem, wel.idemtyp, 0, nw, wel.cdividw(nw), tsfilec.areasp(nw), tsfilec.areawa(nw),
                    tsfilec.areawa(nw), effmaxc.effmaxs(nw), effmaxc.effmaxw(nw), wel.demcuw(nw) * fac,
                    wel.demspr(nw) * fac, wel.divreqw(nw) * fac, wel.divgw(nw) * fac, 0.0f, 0.0f, 0.0f, 0.0f,
                    wel.divnmw(nw)});
    }
}

}  // namespace

void demand(std::int32_t icaller, std::int32_t maxdiv, std::int32_t maxdivw) {
    (void)maxdivw;
    // The users' demands with the wells' added, for this call only.
    Arr1<float> divreqd(maxdiv);
    const float fac = daycom.iday == 0 ? ind.factor * float(sy1.mthday(ind.mon)) : ind.factor;

    fromSeries(icaller, divreqd);
    for (std::int32_t iuse = 1; iuse <= ind.numuse; ++iuse) {
        sy2b.divreq(iuse) = dv1.demtot(iuse);
        effmaxc.diwrreq(iuse) = dv1.demcu(iuse);
        sy2b.divreqx(iuse) = dv1.demtot(iuse);
    }

    // In order: the well of a D&W structure changes the structure's demand
    // before a later well of it reads it.
    const bool average = effmaxc.ieffmax < 1;
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        const float effw = 0.01f * (average ? wel.diveffw(ind.mon, nw) : effmaxc.effmaxw(nw));
        const float effs = 0.01f * (average ? wel.diveffw(ind.mon, nw) : effmaxc.effmaxs(nw));
        const std::int32_t nd = wel.idvdivw(nw);
        if (wel.idemtyp == 1 || nd <= 0)
            wellOnly(nw, effw, effs);
        else
            tiedWell(nw, nd, dv1.iusbeg(nd), effw, effs, divreqd);
        // The sprinkler demand the step's well rights may still serve.
        wel.ispruse(nw) = wel.demspr(nw);
        effmaxc.dIwrGFw(nw) = tsfilec.AreaGFw(nw) * effmaxc.diwrreqw(nw);
        effmaxc.dIwrGSw(nw) = tsfilec.AreaGSw(nw) * effmaxc.diwrreqw(nw);
    }

    if (ind.ichk99 == 5) detailTable(icaller, fac, divreqd);
}

}  // namespace tav
