/*
 * Splits diverted or pumped water into crop use, soil intake and return flow, either with one
 * efficiency for the structure or by four land categories. arraysOf and landOf turn a WaterUser
 * into references and pointers to the shared arrays, so the two rules change requirement, soil and
 * accumulators in place, and a second call for the same water counts it twice. Each rule works out
 * the use first, then the soil intake, then the return as the rest, and stops the run if the parts
 * do not add up. extraUse reads the same data to estimate the next bit of water and changes
 * nothing.
 */
#include "river/return.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "river/lagring.h"
#include "river/soilin.h"

namespace tav {

namespace {

constexpr float balance = 0.001f;  // cfs by which diverted may differ from use + soil + return

// Shared by return_, return2 and extraUse, so that the estimate and the split choose the same
// efficiency. With ieffmax 1 it is ieff2 that decides; with ieffmax 2 the average holds whatever
// ieff2 is.
bool averageRule(std::int32_t ieffmax, std::int32_t ieff2) { return ieffmax < 1 || ieffmax == 2 || ieff2 == 0; }

// The unmet requirement after the use: no limit when the requirement plays
// no part, else lowered by the use.
float averageRequirement(std::int32_t ieffmax, std::int32_t ieff2, float diwrreq, float cuact, float fac) {
    // The value -1/fac marks "no limit"; the listings multiply by fac and so print it as -1. With
    // ieffmax 2 and ieff2 not 0 the average rule still lowers the requirement, down to 0 at the
    // least: 4 cfs less a use of 6 gives 0.
    return ieffmax < 1 || ieff2 == 0 ? -1.0f / fac : std::max(diwrreq - cuact, 0.0f);
}

// The share of divact consumed and put into the soil, percent.
float actualEfficiency(float cuact, float tosoil, float divact) {
    // The threshold avoids dividing by zero or by a rounding remnant. A use of 3 and a soil intake
    // of 1 out of 5 cfs give 80.
    return divact <= 0.001f ? 0.0f : (cuact + tosoil) / divact * 100.0f;
}

// ---- return_ ---------------------------------------------------------------------------

constexpr std::string_view returnColumns =
    "  Return  Divert  EffAve  EffMax     Eff   IWR-1   CUmax   CUact    CUsx  Return  EFFact   TotCU   IWR-2  "
    "Soil-1  ToSoil   Soil2   Delta";
constexpr std::string_view returnRow = "('  Return',16f8.2)";

// ---- return2 ---------------------------------------------------------------------------

constexpr std::array<std::string_view, 5> typeNames = {"Diversion", "Diversion & Well", "Well Only", "NA", "NA"};

constexpr std::string_view return2Columns =
    " Year  Mon ID              ispr  Divert  ToFarm  EffAve    EffC    EffF    EffS  AreaSF  AreaSS  AreaGF  "
    "AreaGS   AreaT  dIwrSF  dIwrSS, dIwrGF, dIwrGS,  dIwrT   IWR-1   CUmax   CUact  Return  EffMax  EffAct   "
    "TotCU   IWR-2  Soil-1  ToSoil   Soil2   Delta";
constexpr std::string_view return2Row = "(2i5,1x,a12,i8,2f8.0,4f8.2,5f8.3,17f8.0)";
// One integer and 2 + 4 + 5 + 17 reals of return2Row. It sets the number of underscore groups, so
// it has to change along with the row format and the headings.
constexpr int return2Values = 29;  // columns after the ID

// Each group is eight characters wide, like the numeric columns of both row formats.
std::string underscores(int groups) {
    std::string s;
    for (int k = 0; k < groups; ++k) s += " _______";
    return s;
}

// What the rules read and change of one water user.
struct Arrays {
    // Both returns of arraysOf fill the fields by position, so a field added or moved here must be
    // moved in both lists. The reference members write through to the shared arrays; effave,
    // effmax and awcr are copies.
    std::int32_t nd, nw;  // printed
    float effave, effmax;
    float& diwrreq;
    float& cuacc2;
    float& cuacc;
    float& soils;
    float awcr;
    float& tosoil;
    const io::Text<12>& id;
};

Arrays arraysOf(const WaterUser& u) {
    const std::int32_t nd = u.nd, nw = u.nw;
    // The test is on the caller's nw. The nw handed back for diverted water is idvwel(nd), which
    // is only listed and does not tell the two kinds of user apart.
    if (nw == 0)
        return {nd,
                wel.idvwel(nd),
                dv3.diveff(ind.mon, u.iuse),
                effmaxc.effmax(u.iuse),
                effmaxc.diwrreq(nd),
                effmaxc.cuacc2(nd),
                effmaxc.cuacc(nd),
                soilc.soils(nd),
                soilc.awcr(nd),
                soilc.soilx(nd),
                cid.cdivid(nd)};
    // A well tied to a diversion uses the diversion's requirement and soil.
    const bool alone = nd == 0;
    // For a tied well cuacc2 is the diversion's while cuacc and tosoil stay the well's own, so
    // pumping adds to the structure's total use and is still booked by well.
    return {nd,
            nw,
            wel.diveffw(ind.mon, nw),
            u.ispr == 1 ? effmaxc.effmaxs(nw) : effmaxc.effmaxw(nw),
            alone ? effmaxc.diwrreqw(nw) : effmaxc.diwrreq(nd),
            alone ? effmaxc.cuacc2w(nw) : effmaxc.cuacc2(nd),
            effmaxc.cuaccw(nw),
            alone ? soilc.soilsw(nw) : soilc.soils(nd),
            alone ? soilc.awcrw(nw) : soilc.awcr(nd),
            soilc.soilxw(nw),
            alone ? wel.cdividw(nw) : cid.cdivid(nd)};
}

// The land of one water user, its categories in the order SF, SS, GF, GS.
struct Land {
    std::int32_t itype;  // 1 a diversion, 2 a diversion with a well, 3 a well alone
    float effcon, EffF, EffS;
    std::array<float, 4> area;
    // Pointers, so that return2 can lower a category's requirement in the shared arrays.
    std::array<float*, 4> iwr;
};

// A well serves the ground-water land only: the surface-water categories
// have no area, and their requirements (`none`) are not touched.
Land landOf(const WaterUser& u, std::array<float, 2>& none) {
    // The result may point into none, so the caller's array has to outlive the Land.
    const std::int32_t nd = u.nd, nw = u.nw;
    if (nw == 0)
        return {1,
                tsfilec.effcon(nd),
                tsfilec.EffF(nd),
                tsfilec.EffS(nd),
                {tsfilec.AreaSF(nd), tsfilec.AreaSS(nd), tsfilec.AreaGF(nd), tsfilec.AreaGS(nd)},
                {&effmaxc.dIwrSF(nd), &effmaxc.dIwrSS(nd), &effmaxc.dIwrGF(nd), &effmaxc.dIwrGS(nd)}};
    const bool alone = nd == 0;
    return {alone ? 3 : 2,
            alone ? tsfilec.effconw(nw) : tsfilec.effcon(nd),
            alone ? tsfilec.effflw(nw) : tsfilec.EffF(nd),
            alone ? tsfilec.effsprw(nw) : tsfilec.EffS(nd),
            {0, 0, alone ? tsfilec.AreaGFw(nw) : tsfilec.AreaGF(nd), alone ? tsfilec.AreaGSw(nw) : tsfilec.AreaGS(nd)},
            {&none[0], &none[1], alone ? &effmaxc.dIwrGFw(nw) : &effmaxc.dIwrGF(nd),
             alone ? &effmaxc.dIwrGSw(nw) : &effmaxc.dIwrGS(nd)}};
}

}  // namespace

void return_(const WaterUser& user, float divact, std::int32_t ieff2, float& ret, float& cuact) {
    const Arrays a = arraysOf(user);
    const std::int32_t nlog = ind.nlog, ieffmax = effmaxc.ieffmax, isoil = soilc.isoil, ichk = ind.ichk;
    const std::int32_t nd = a.nd, nw = a.nw;
    const float fac = stepFac(), effave = a.effave, effmax = a.effmax, awcr = a.awcr;
    float &diwrreq = a.diwrreq, &cuacc2 = a.cuacc2, &cuacc = a.cuacc, &soils = a.soils, &tosoil = a.tosoil;
    const io::Text<12>& ID = a.id;
    // Kept for the listing, since both are references whose targets change below.
    const float diwrreq1 = diwrreq, soils1 = soils;
    // Cleared first because the soil step is skipped unless isoil is 1, and an earlier intake
    // would otherwise enter the balance.
    tosoil = 0;

    const bool average = averageRule(ieffmax, ieff2);
    const float eff = average ? effave : effmax;
    const float cupot = divact * eff * 0.01f;
    // With 10 cfs at 60 percent cupot is 6; an unmet requirement of 4 holds cuact to 4 under the
    // maximum rule, and without soil intake 6 cfs return. Under the average rule all 6 are
    // consumed.
    cuact = average ? cupot : std::min(cupot, diwrreq);

    // What the requirement left unmet may go into the soil.
    if (isoil == 1) soilin(0, awcr, soils, 0, 0, cupot, cuact, tosoil, fac);
    // Needs the soil intake, so it follows soilin. The floor at 0 lets an excess of use show up in
    // delta: 10 cfs at 120 percent consume 12, return 0 and leave a delta of 2, which stops the
    // run.
    ret = std::max(divact - cuact - tosoil, 0.0f);
    // Serves the maximum rule too: there ieffmax is at least 1 and ieff2 is not 0, so the
    // requirement is simply lowered by the use.
    diwrreq = averageRequirement(ieffmax, ieff2, diwrreq, cuact, fac);
    cuacc2 += cuact;
    cuacc += cuact;

    const float delta = std::fabs(divact - cuact - ret - tosoil);
    // An imbalance forces the listing whatever ichk is, so the figures are in the log before the
    // stop.
    if ((ichk >= 90 && ichk <= 100) || delta > balance) {
        io::writeLine(nlog, "");
        io::writeLine(nlog, "  Return; Detailed outut because iout > 0 or delta > 0");
        io::writef(nlog, "('          ID = ',a12,' Div# = ',i5,' Well# = ',i5)", {ID, nd, nw});
        io::writef(nlog, "('          Note ieffmax = ',i5,' and ieff2 = ',i5)", {ieffmax, ieff2});
        io::writeLine(nlog, returnColumns);
        io::writeLine(nlog, underscores(17));
        // Flows are multiplied by fac for printing; soils1 and soils are already volumes and go
        // out as they are.
        io::writef(nlog, returnRow,
                   {fac * divact, effave, effmax, eff, fac * diwrreq1, fac * cupot, fac * cuact, fac * cuacc,
                    fac * ret, actualEfficiency(cuact, tosoil, divact), fac * cuacc2, fac * diwrreq, soils1,
                    fac * tosoil, soils, fac * delta});
    }
    if (delta > balance) {
        io::writef(nlog, "('  Return; Problem delta see above = ',f10.4)", {fac * delta});
        stopSeeLog("Return");
    }
}

void return2(const WaterUser& user, float divact, std::int32_t ieff2, float& ret, float& cuact) {
    const Arrays a = arraysOf(user);
    std::array<float, 2> none{};
    const Land land = landOf(user, none);
    const std::int32_t nlog = ind.nlog, iyr = ind.iyr, mon = ind.mon, ieffmax = effmaxc.ieffmax;
    const std::int32_t isoil = soilc.isoil, ichk = ind.ichk, nd = a.nd, nw = a.nw;
    const std::int32_t itype = land.itype, ispr = user.ispr;
    const float fac = stepFac(), effave = a.effave, effmax = a.effmax, awcr = a.awcr;
    const float effcon = land.effcon, EffF = land.EffF, EffS = land.EffS;
    const float AreaSF = land.area[0], AreaSS = land.area[1], AreaGF = land.area[2], AreaGS = land.area[3];
    float &diwrreq = a.diwrreq, &cuacc2 = a.cuacc2, &cuacc = a.cuacc, &soils = a.soils, &tosoil = a.tosoil;
    const io::Text<12>& ID = a.id;
    const io::Text<12>& ccall = charx.ccall;

    // 2 asks for the full table, 1 only for the short sprinkler line of a well. The ichk test
    // comes second and so overrides a match with ccall.
    std::int32_t iout = ID == ccall ? 2 : 0;
    if (ichk >= 90 && ichk <= 100) iout = 1;

    // The categories in the order SF, SS, GF, GS.
    const std::array<float, 4>& area = land.area;
    const std::array<float, 4> appEff = {EffF, EffS, EffF, EffS};
    const std::array<float*, 4>& iwr = land.iwr;
    // Copied before the loop lowers the categories; the well branch takes its limit from here and
    // the listing prints these opening values.
    const std::array<float, 4> iwr1 = {*iwr[0], *iwr[1], *iwr[2], *iwr[3]};
    std::array<float, 4> pot{}, act{}, soil{};
    const float diwrreq1 = diwrreq, soils1 = soils;

    tosoil = 0;
    cuact = 0;
    float cupot = 0;
    // What reaches the farm and the land it serves; the average rule and a
    // well that applies no water keep the whole diversion and the
    // structure's land.
    float toFarm = divact;
    float areaT = AreaSF + AreaSS + AreaGF + AreaGS;

    const bool average = averageRule(ieffmax, ieff2);
    // Unlike in return_, no water goes to the soil here: tosoil stays 0 and everything not
    // consumed returns.
    if (average) {
        cupot = cuact = divact * effave * 0.01f;
        ret = std::max(divact - cuact, 0.0f);
        diwrreq = averageRequirement(ieffmax, ieff2, diwrreq, cuact, fac);
    } else {
        if (itype == 1) {
            toFarm = effcon * divact;
            for (std::size_t k = 0; k < 4; ++k) {
                // With effcon 0.8, 10 cfs bring 8 to the farm; a category with area share 0.5 and
                // efficiency 0.6 can use 2.4, and if its requirement is 1 it consumes 1.
                pot[k] = toFarm * area[k] * appEff[k];
                act[k] = std::min(pot[k], *iwr[k]);
                *iwr[k] -= act[k];
                cupot += pot[k];
                cuact += act[k];
            }
        } else if (itype == 2 || itype == 3) {
            // A structure with a well: the ground-water land only, and the
            // category requirements stay as they are.
            areaT = AreaGF + AreaGS;
            // Index 3 is GS and 2 is GF. With ispr neither 0 nor 1 the category uses stay 0.
            const std::size_t k = ispr == 1 ? 3 : 2;
            if (ispr == 1 && iout == 1) io::writel(nlog, {" Return2;", fac * *iwr[3], EffS, fac * EffS * divact});
            if (ispr == 0 || ispr == 1) {
                // The efficiency applies to all the pumping, without an area share. The potential
                // is capped along with the use, so the two are equal: 10 cfs at 0.8 against a
                // requirement of 5 give 5 for both.
                pot[k] = act[k] = std::min(appEff[k] * divact, iwr1[k]);
                cupot = pot[k];
                cuact = act[k];
            }
        }
        if (isoil == 1) {
            // The categories draw on one soil store in turn, each passing its area and the total
            // served, so their order matters.
            for (std::size_t k = 0; k < 4; ++k)
                soilin(0, awcr, soils, area[k], areaT, pot[k], act[k], soil[k], fac);
            tosoil = soil[0] + soil[1] + soil[2] + soil[3];
        }
        ret = std::max(divact - cuact - tosoil, 0.0f);
        // The structure's total is lowered separately from the category requirements and kept from
        // going below 0.
        diwrreq = std::max(diwrreq - cuact, 0.0f);
    }
    cuacc2 += cuact;
    cuacc += cuact;

    const float effAct = actualEfficiency(cuact, tosoil, divact);
    // The balance of the average rule is checked as return_ checks it; the
    // categories only for a structure with land.
    const float delta = !average && areaT <= 0.001f ? 0.0f : std::fabs(divact - cuact - ret - tosoil);

    // An iout of 1 does not print this table; an imbalance does in any case, ahead of the stop.
    if (iout == 2 || delta > balance) {
        const io::Text<16> typeName(itype >= 1 && itype <= 5 ? typeNames[std::size_t(itype - 1)] : "");
        io::writeLine(nlog, "");
        io::writef(nlog,
                   "('  Return2; for ID = ',a12,' Type = ',a16,' Div # = ',i5,' Well # = ',i5,' ieffmax = ',i5,"
                   "' and ieff2 = ',i5)",
                   {ID, typeName, nd, nw, ieffmax, ieff2});
        io::writeLine(nlog, return2Columns);
        io::writeLine(nlog, " ____ ____ ____________" + underscores(return2Values));
        const float iwrT = iwr1[0] + iwr1[1] + iwr1[2] + iwr1[3];
        io::writef(nlog, return2Row,
                   {iyr, mon, ID, ispr, fac * divact, fac * toFarm, effave, effcon, EffF, EffS, AreaSF, AreaSS,
                    AreaGF, AreaGS, areaT, fac * iwr1[0], fac * iwr1[1], fac * iwr1[2], fac * iwr1[3], fac * iwrT,
                    fac * diwrreq1, fac * cupot, fac * cuact, fac * ret, effmax, effAct, fac * cuacc2,
                    fac * diwrreq, soils1, fac * tosoil, soils, fac * delta});
    }
    if (delta > balance) {
        io::writef(nlog, "('  Return2; Problem delta see above = ',f10.4)", {fac * delta});
        stopSeeLog("Return2");
    }
}

// Follows the choices of return_ and return2 without calling them, so a change to their
// efficiencies or limits has to be made here as well.
float extraUse(std::int32_t nd, std::int32_t iuse, std::int32_t ieff2, bool categories) {
    const WaterUser user = WaterUser::diversion(nd, iuse);
    const Arrays a = arraysOf(user);
    if (averageRule(effmaxc.ieffmax, ieff2)) return 0.01f * a.effave;
    const bool room = soilc.isoil == 1 && std::max(a.awcr - a.soils, 0.0f) > 0.001f / stepFac();
    // A single requirement covers the structure, so the whole efficiency counts or none of it.
    if (!categories) return a.diwrreq > 0 || room ? 0.01f * a.effmax : 0.0f;
    std::array<float, 2> none{};
    const Land land = landOf(user, none);
    const std::array<float, 4> appEff = {land.EffF, land.EffS, land.EffF, land.EffS};
    float share = 0;
    // Suppose effcon 0.8 and two categories with shares 0.5 and efficiencies 0.6 and 0.8. If only
    // the first is unmet the result is 0.8 x 0.3 = 0.24; with room in the soil both count, giving
    // 0.8 x 0.7 = 0.56.
    for (std::size_t k = 0; k < 4; ++k)
        if (*land.iwr[k] > 0 || room) share += land.area[k] * appEff[k];
    return land.effcon * share;
}

}  // namespace tav
