#include "simulate/bomsec.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/common.h"
#include "frame/compact.h"
#include "frame/downstream.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "io/format.h"
#include "io/units.h"
#include "oprules/intersup.h"
#include "river/demand.h"
#include "river/gwsub.h"
#include "river/roundof.h"
#include "river/seteff.h"
#include "simulate/stepzero.h"

namespace tav {

namespace {

constexpr float overfill = -0.1f;   // af: a right this far past its decree is full
constexpr float targetTol = 0.1f;   // af: a target closer to 0 is neither negative nor a goal
constexpr float soilTol = 0.01f;    // af: soil moisture this far above capacity is cut back

// The compact result file (frame/compact.h) is filled for as many record
// kinds a slot as the compact results have places.
constexpr std::int32_t compactKinds = maxrgr;

// The month being prepared.
struct Month {
    std::int32_t mon = 0;
    float fac = 0;     // af per cfs over the month
    float facp = 0;    // the same over the month before
    bool first = false;  // the first month of the run
};

void trace(std::string_view line) {
    if (ind.ichk == 4) logLine(line);
}

// The one stop of bomsec, after its message lines.
[[noreturn]] void stopBomsec(std::initializer_list<std::string_view> lines) {
    logBlock(lines);
    stopSeeLog("Bomsec");
}

// ---- the compact result file ----------------------------------------------------

// The reader's initial compact surplus for "none".
constexpr float noInitialSurplus = 9999999.0f;

// The compact accounting counts months 1 to 12 as January to December: a
// compact rule needs a run in calendar years.
void compactYear() {
    const std::string type = names.cyr1.str();
    if (type.find("WYR") == std::string::npos && type.find("IYR") == std::string::npos) return;
    for (std::int32_t k = 1; k <= ind.numopr; ++k) {
        if (opr2.ityopr(k) != 17 && opr2.ityopr(k) != 18) continue;
        stopBomsec({"  Bomsec; Problem operating rule " + cid.corid(k).str() + " of type " +
                        std::to_string(opr2.ityopr(k)) + " (compact accounting)",
                    "          needs a run in calendar years; the year type is" + type});
    }
}

// Every record the compact rules may write reads back as zeros, whether
// they write it or not.
void prefillCompact() {
    const std::vector<std::byte> year(std::size_t(compactSlots * compactKinds) * std::size_t(compactRecl));
    for (std::int32_t y = ind.iystr; y <= ind.iyend; ++y)
        io::writeDirectRecords(compactUnit, rgrec(compactKinds, y, ind.iystr, 1, 1), year);
}

// ---- storage rights ---------------------------------------------------------------

// Whether storage right l takes part in this year's one-fill reset: by the
// switch as read, so that a right an operating rule turned off still has
// its share of the storage.
bool fillsThisYear(std::int32_t l) {
    const std::int32_t sw0 = rs1.irsrsw0(l);
    if (sw0 > 0) return ind.iyr >= rs1.irsrsw(l);
    if (sw0 < 0) return ind.iyr <= -rs1.irsrsw(l);
    return false;
}

// The storage already in reservoir nr charged to its rights from the most
// senior on: the first-fill accounts' water against the first-fill rights,
// the later-fill accounts' against the later-fill rights.  What a right
// is not charged with it may still store this year.
void oneFill(std::int32_t nr) {
    float firstFill = 0, laterFill = 0;
    for (std::int32_t i = rs1.nowner(nr); i < rs1.nowner(nr + 1); ++i)
        (account.iowntyp(i) <= 1 ? firstFill : laterFill) += rs1.curown(i);

    for (std::int32_t iw = 1; iw <= ind.ntorig; ++iw) {
        if (sy2.nwrord(1, iw) != 2) continue;
        const std::int32_t l = sy2.nwrord(2, iw);
        if (rs1.irsrsw0(l) == 0 || !fillsThisYear(l) || rs1.irsres(1, l) != nr) continue;
        if (rs1.ityrsr(l) == -1) {
            rs1.ritrem(l) = rs1.dcrres(l);
            continue;
        }
        float& stored = rs1.n2fill(l) <= 1 ? firstFill : laterFill;
        const float rem = rs1.dcrres(l) - stored;
        if (rem < overfill) {
            // Full: the rest of the water belongs to the junior rights.
            rs1.ritrem(l) = 0;
            stored -= rs1.dcrres(l);
        } else {
            // The right holds all the water, a little past its decree
            // included (ritrem then slightly negative); none is left for
            // the junior rights.
            rs1.ritrem(l) = rem;
            stored = 0;
        }
        rs1.RitPaper(l) = rs1.ritrem(l);
    }
}

void storageRights(const Month& m) {
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        if (rs1.iressw(nr) == 0) continue;
        const std::int32_t fillMonth = std::int32_t(rs1.rdate(nr));
        if (fillMonth == m.mon || fillMonth < 0 || m.first) oneFill(nr);
    }
    trace("  Bomsec; End of Reservoir Loop");
    if (ind.ichk == 4) io::writel(ind.nlog, {"  Bomsec; X OOP right ", ind.numrsr});

    for (std::int32_t l = 1; l <= ind.numrsr; ++l) {
        if (rs1.ityrsr(l) != -1) continue;
        stopBomsec({"  Bomsec; Problem reservoir right " + cid.crrsid(l).str(),
                    "          is an Out-of-Priority water right.",
                    "          Out-of-Priority diversions to a reservoir or",
                    "          diversion are now controlled by a type 38", "          operating rule",
                    "          Reconmend you delete the OOP reservoir right", "          and add a type 38 operating rule"});
    }
}

// ---- reservoir targets ------------------------------------------------------------

// A negative maximum target t in the month asks to draw the reservoir down
// evenly towards the next positive target T, n months away counting the
// start (the months of negative targets on the way and one more).  A
// month whose target is near 0 neither counts nor ends the search.
float drawdown(std::int32_t k, std::int32_t nr, float t, std::int32_t mon) {
    std::int32_t n = 1;
    std::int32_t goal = 0;
    bool found = false;
    // The months from this one to the end of next year.
    for (std::int32_t j = mon; j <= 24 && !found; ++j) {
        const float v = j <= 12 ? rs1.tarmx(j, k) : rs1.tarmx2(j - 12, k);
        if (v < -targetTol) {
            ++n;
        } else if (v > targetTol) {
            goal = std::int32_t(v);
            found = true;
        }
    }
    if (!found)
        stopBomsec({"  Bomsec; Problem reservoir " + cid.cresid(nr).str() + " has a negative maximum target in " +
                        charx.xmonam(mon).str() + " of year " + std::to_string(ind.iyr),
                    "          but no positive target after it in the rest of the year or the next year",
                    "          to draw it down to.", "          To Do; Revise the reservoir target file (*.tam)"});
    const float cursto = rs1.cursto(nr);
    return std::max(rs1.volmin(nr), cursto - (cursto - t - float(goal)) / float(n));
}

void targets(const Month& m) {
    for (std::int32_t k = 1; k <= rs1.numtar; ++k) {
        const std::int32_t nr = rs1.itarsq(k);
        if (nr == 0) continue;  // the target file ended before record k
        rs1.volmin(nr) = rs1.tarmin(m.mon, k);
        const float t = rs1.tarmx(m.mon, k);
        rs1.tarmax(nr) = t;
        if (t < -targetTol) rs1.tarmx(m.mon, k) = rs1.tarmax(nr) = drawdown(k, nr, t, m.mon);
    }
}

// The reservoirs' and accounts' step values, and what their rights may
// still store.
void reservoirs() {
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        if (rs1.iressw(nr) == 0) continue;
        for (Arr1<float>* a : {&rs1.relres, &rs1.relexc, &opr1.tarrel, &rs1.rfillim, &rs1.sepres, &rs1.rsepp})
            (*a)(nr) = 0;
        rs1.cursto0(nr) = rs1.cursto(nr);
        rs1.volint(nr) = rs1.cursto(nr);
        for (std::int32_t i = rs1.nowner(nr); i < rs1.nowner(nr + 1); ++i) {
            for (std::int32_t c = 1; c <= maxacc; ++c) account.accr(c, i) = 0;
            account.accr(qrStart, i) = rs1.curown(i);
        }
    }
    // A reservoir that is off keeps its values as they were, rather than
    // gathering its rights' volumes again every month.
    for (std::int32_t l = 1; l <= ind.numrsr; ++l) {
        const std::int32_t nr = rs1.irsres(1, l);
        if (rs1.iressw(nr) == 0) continue;
        rs1.rfillim(nr) += rs1.ritrem(l);
        const std::int32_t ia = rs1.nowner(nr) + rs1.irsres(2, l) - 1;
        for (std::int32_t i = ia; i < ia + rs1.nrown(l); ++i) account.accr(qrFillLimit, i) += rs1.ritrem(l);
    }
    for (std::int32_t i = 1; i <= ind.numown; ++i) rs1.ownacc(1, i) = 0;
    zero(ind.numown, {&rs1.ownmon});
}

// ---- structures -------------------------------------------------------------------

void structures() {
    zero(ind.numdiv, {&dv1.divmon, &dv1.rtnstr, &soilc.soilx, &soilc.soilx2});
    zero(divownc.numdown, {&divownc.divown});
    trace("  Bomsec; 11 Wells ");
    // Pumping, capacity used, returns, the depletion now and the salvage,
    // water carried away, soil moisture.
    zero(wel.numdivw, {&wel.pumpw, &wel.divmonw, &wel.rtnstrw, &wel.depcurw, &wel.deptotw, &wel.carryw,
                       &soilc.soilxw, &soilc.soilx2w});
}

// Soil moisture above the capacity (land gone out of the structure) is cut
// back to it; the water is lost to the balance, and listed.
class SoilCut {
public:
    explicit SoilCut(const Month& m) : m_(m) {}

    void run() {
        for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd)
            cut(soilc.soils(nd), soilc.awcr(nd), cid.cdivid(nd), name1.divnm(nd), true);
        for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw)
            if (wel.idvdivw(nw) == 0) cut(soilc.soilsw(nw), soilc.awcrw(nw), wel.cdividw(nw), wel.divnmw(nw), false);
        if (m_.first && lost_ > soilTol) chkLine(" Total" + std::string(36, ' ') + io::formatf("(f10.2)", {lost_}));
    }

private:
    void cut(float& soils, float awc, const io::Text<12>& id, const io::Text<24>& name, bool diversion) {
        const float e = soils - awc;
        if (e <= soilTol) return;
        const float before = soils;
        soils = awc;
        if (diversion && soilc.isoilw == 0) {
            logBlock({"  BomSec;  Warning See *.chk for details in year" + i5(ind.iyr) + " regarding " +
                          "Soil Moisture Storage   ",
                      "           Note only first occurance (year) is printed"});
            soilc.isoilw = 1;
        }
        if (rows_ == 0)
            chkBlock({"", "  Bomsec; Soil moisture > AWC.",
                      "          This occurs when area gets smaller over time.",
                      "          Setting soilM to AWC and balance is lost.", "",
                      "     # Structure ID  Soil (af)   AWC (af)  Lost (af) Name",
                      " _____ ____________ __________ __________ __________" + std::string(24, '_')});
        ++rows_;
        io::writef(ind.nchk, "(1x,i5,1x,a12,3(1x,f10.2),1x,a24)", {rows_, id, before, awc, e, name});
        lost_ += e;
    }

    const Month& m_;
    std::int32_t rows_ = 0;
    float lost_ = 0;
};

void rightsAndRules(const Month& m) {
    zero(ind.numfrr, {&ifr.divi});
    zero(maxirc, {&ifr.divirr});
    zero(ind.numrsr, {&rs1.divrsr});
    zero(ind.numdvr, {&dv3.divd});
    zero(welr.numdvrw, {&welr.divdw});
    zero(ind.numopr, {&opr2.divo, &opr2.divdS, &opr2.divdE, &opr2.divopl});
    // What a rule released to a plan is the amount of the step.
    zero(ind.numopr, {&plancom.relplan});
    for (std::int32_t k = 1; k <= ind.numopr; ++k) {
        opr2.oprmaxM(k) = opr1.oprmax(k, m.mon);
        if (m.mon == 1) opr2.oprmaxA(k) = opr1.oprmax(k, 13);
    }
    trace("  Bomsec; 14 Diversions ");
    zero(ind.numuse, {&dv1.divusr, &effmaxc.cuacc, &effmaxc.cuacc2});
    zero(wel.numdivw, {&effmaxc.cuaccw, &effmaxc.cuacc2w});
    trace("  Bomsec; 15 ISF ");
    for (std::int32_t i = 1; i <= ind.numifr; ++i) {
        ifr.flowrq(i) = ifr.ifrdem(m.mon, i);
        for (std::int32_t j = ifr.ifrbeg(i); j < ifr.ifrbeg(i) + ifr.ifrcnt(i); ++j) {
            ifr.flowrr(j) = ifr.flowrq(i);
            ifr.ifrrch(j) = 0;
        }
    }
}

// The storage rights, targets and step resets of the month.
void firstHalf(const Month& m) {
    // The annual limits of the carriers with a diversion limit.
    if (opr2.iopty13(2) > 0 && m.mon == 1)
        for (std::int32_t k = 1; k <= ind.numopr; ++k)
            if (opr2.ityopr(k) == 14 && opr2.iopsou(2, k) > 1) opr2.divopr(k) = float(opr2.iopsou(2, k));

    trace("  Bomsec; Rio Grande Compact");
    if (m.first) {
        compactYear();
        // An initial surplus of "none" starts the account at 0.
        for (std::int32_t j = 1; j <= maxrgbas; ++j)
            opr2.rgSur(j) = opr2.rgSur0(j) >= noInitialSurplus ? 0.0f : opr2.rgSur0(j);
        prefillCompact();
    }

    trace("  Bomsec; 3 Reservoirs");
    storageRights(m);

    if (ind.numres != 0) {
        trace("  Bomsec; 6 Monthly Reservoirs ");
        targets(m);
        trace("  Bomsec; 8 Reservoirs ");
        reservoirs();
        trace("  Bomsec; 10 Diversions ");
    }
    structures();
    trace("  Bomsec; 12 Soil Moisture ");
    SoilCut(m).run();
    trace("  Bomsec; 13 Rights ");
    rightsAndRules(m);
}

// ---- the river of the month -----------------------------------------------------

// The check of the skip of a zero inflow: x + 0 is x but for x = -0.
void noNegativeZero(std::int32_t below) {
    walkSpansToOutletChecked("Bomsec", below, [](std::int32_t first, std::int32_t count) {
        for (const Arr1<float>* a : {&sy2b.river, &sy2b.avinp})
            for (const float x : stretch(*a, first, count))
                if (x == 0 && std::signbit(x)) shortcutFault("passDown: a -0 below a zero inflow");
    });
}

// Inflow q at node n reaches every node below it, where it arrives from
// upstream.
// The month's river and avinp start at +0 and only gather sums, which
// are never -0, so adding a zero inflow changes nothing below: it is not
// passed.
void passDown(std::int32_t n, float q) {
    const std::int32_t below = sy2.idncod(n);
    if (below == 0) return;
    if (q == 0) {
        if (checkingShortcuts()) noNegativeZero(below);
        return;
    }
    // By stretches of nodes that follow one another: each a loop the
    // compiler turns into vector adds.
    walkSpansToOutletChecked("Bomsec", below, [q](std::int32_t first, std::int32_t count) {
        float* river = stretch(sy2b.river, first, count).data();
        float* avinp = stretch(sy2b.avinp, first, count).data();
        for (std::int32_t k = 0; k < count; ++k) {
            river[k] += q;
            avinp[k] += q;
        }
    });
}

void demands(const Month& m) {
    trace(" Bomsec; Calling Seteff");
    seteff();
    trace(" Bomsec; Out of Seteff");
    for (std::int32_t iuse = 1; iuse <= ind.numuse; ++iuse) {
        sy2b.divreq(iuse) = dv4.diver(m.mon, iuse);
        const float x = effmaxc.diwr(m.mon, iuse);
        effmaxc.diwrreq(iuse) = x;
        effmaxc.dIwrSF(iuse) = x * tsfilec.AreaSF(iuse);
        effmaxc.dIwrSS(iuse) = x * tsfilec.AreaSS(iuse);
        effmaxc.dIwrGF(iuse) = x * tsfilec.AreaGF(iuse);
        effmaxc.dIwrGS(iuse) = x * tsfilec.AreaGS(iuse);
    }
    trace(" Bomsec; Calling Demand");
    demand(0, maxdiv, maxdivw);
    trace(" Bomsec; Out of Demand");
}

// The river built from nothing: the gages' base flows, then the returns
// and depletions that fall due this month.
void river(const Month& m) {
    const std::int32_t numsta = ind.numsta;
    for (std::int32_t is = 1; is <= numsta; ++is) {
        callcom.icallo(is) = -1;
        sy2b.river(is) = 0;
        sy2b.avinp(is) = 0;
        sy2.qtribu(is) = 0;
    }
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) sy2.qstern(nd) = 0;

    for (std::int32_t i = 1; i <= ind.numrun; ++i) {
        const std::int32_t n = sy2.irusta(i);
        const float q = sy2.virinp(m.mon, i);
        sy2.qtribu(n) += q;
        sy2b.river(n) += q;
        passDown(n, q);
    }
    // A structure's headgate before any return reaches it.
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd)
        if (dv1.idvsta(nd) != 0) sy2.qstern(nd) = sy2b.river(dv1.idvsta(nd));

    // Returns of plane 2 enter the river only; those of plane 1 count as
    // inflow at their node as well.
    const std::int32_t imo = ind.imo;
    for (std::int32_t k = 1; k <= ind.nstrnd; ++k) {
        const std::int32_t n = sy2.istrnd(k);
        const float r1 = sy3.retur(imo, k, 1), r2 = sy3.retur(imo, k, 2), dp = sy3.depl(imo, k);
        sy2.qtribu(n) += r1 - dp;
        const float q = r1 + r2 - dp;
        sy2b.river(n) += q;
        passDown(n, q);
    }

    trace(" Bomsec; Calling Gwsub");
    gwsub();
    trace(" Bomsec; Out of Gwsub");
    for (std::int32_t is = 1; is <= numsta; ++is) sy3.currtn(is) = 0;

    trace(" Bomsec; Calling RoundOf");
    std::int32_t iok = 0;
    roundof(sy2b.river, numsta, 1, 1, iok);
    roundof(sy2b.avinp, numsta, 1, 1, iok);
    roundof(sy2b.avail, numsta, 1, 1, iok);
    trace(" Bomsec; Out of RoundOf");

    std::ranges::fill(columns(sy3.qdiv, numsta), 0.0f);
    // By reservoir, and wide enough for the accounts too.
    std::ranges::fill(columns(sy3.qres, std::max(ind.numres, ind.numown)), 0.0f);
}

// ---- special rules ----------------------------------------------------------------

// Interruptible supply (type 15): the user's demand at the start of the
// month, and the rule and its right switched on in the month the rule
// marks as its end; the month it marks for a decision takes one.
void interruptible(const Month& m) {
    if (opr2.iopty13(3) <= 0) return;
    for (std::int32_t k = 1; k <= ind.numopr; ++k) {
        if (opr2.ityopr(k) != 15 || opr2.ioprsw(k) == 0) continue;
        const std::int32_t l = opr2.iopsou(2, k);
        const std::int32_t iuse = dv1.iusbeg(dv4.idivco(1, l));
        sy2b.divreqi(iuse) = sy2b.divreq(iuse);
        if (opr1.imonsw(k, m.mon) < 0) {
            opr2.ioprsw(k) = 1;
            if (dv4.idvron(l) != 0) dv4.idvron(l) = 1;
        }
    }
    for (std::int32_t k = 1; k <= ind.numopr; ++k) {
        if (opr2.ityopr(k) != 15 || opr1.imonsw(k, m.mon) != 2 || opr2.ioprsw(k) == 0) continue;
        trace(" Bomsec; Calling InterSup");
        intersup(0, k, 0);
    }
}

// The month's demands of every structure and well, in af, to the log.
void demandTable(const Month& m) {
    const std::int32_t u = ind.nlog;
    const std::int32_t mon = m.mon;
    const float fac = m.fac;
    io::writef(u, "('  Bomsec;  Year ',i5,' Mon ',i3)", {ind.iyr, mon});
    const std::string lead(22, ' ');
    io::writeLine(u, lead + "  Tot_Dem      Eff   CU_Dem  Tot_Dem   Tot_CU      IWR  Tot_Dem   CU_Dem  Spr_Dem     "
                            "Area  Area_SP  Area_GW");
    io::writeLine(u, lead + "    diver   diveff  diverir   divert diverirt     diwr   divreq  diwrreq   demspr     "
                            "area      N/A      N/A   ");
    io::writeLine(u, "ID             Nd   Nw   diverw  diveffw diverirw   divert diverirt    diwrw  divreqw diwrreqw   "
                     "demspr    areaw   areasp   areawa");
    std::string underline(12, '_');
    for (int k = 1; k <= 2; ++k) underline += " ____";
    for (int k = 1; k <= 12; ++k) underline += " ________";
    io::writeLine(u, underline);

    constexpr std::string_view row = "(a12,2i5,12f9.0)";
    // A well's own columns after its ID and numbers; the divert columns
    // are those of its structure, or its own for a well-only structure.
    const auto wellRow = [&](std::int32_t nd, std::int32_t nw, float divert, float diverirt) {
        io::writef(u, row,
                   {wel.cdividw(nw), nd, nw, wel.diverw(mon, nw) * fac, wel.diveffw(mon, nw),
                    wel.diverirw(mon, nw) * fac, divert * fac, diverirt * fac, effmaxc.diwrw(mon, nw) * fac,
                    wel.divreqw(nw) * fac, effmaxc.diwrreqw(nw) * fac, wel.demspr(nw) * fac, wel.areaw(nw),
                    tsfilec.areasp(nw), tsfilec.areawa(nw)});
    };
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t nw = wel.idvwel(nd);
        io::writeLine(u, "");
        io::writef(u, row,
                   {cid.cdivid(nd), nd, nw, dv4.diver(mon, nd) * fac, dv3.diveff(mon, nd), dv4.diverir(mon, nd) * fac,
                    dv4.divert(mon, nd) * fac, dv4.diverirt(mon, nd) * fac, effmaxc.diwr(mon, nd) * fac,
                    sy2b.divreq(nd) * fac, effmaxc.diwrreq(nd) * fac, 0.0f, dv1.area(nd)});
        if (nw > 0) wellRow(nd, nw, dv4.divert(mon, nd), dv4.diverirt(mon, nd));
    }
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        if (wel.idvdivw(nw) != 0) continue;
        io::writeLine(u, "");
        wellRow(0, nw, wel.diverw(mon, nw), wel.diverirw(mon, nw));
    }
}

// Plans: the month's obligations and credits due, storage plans carrying
// last month's supply over as a volume; the storage the month starts with.
void plans(const Month& m) {
    const std::int32_t imo = ind.imo;
    zero(plancom.nplan, {&plancom.pevap, &plancom.pwellp, &plancom.pwelpr, &plancom.pdrive, &plancom.pplnuse,
                         &plancom.pimpdiv, &plancom.pdivp, &plancom.plnwsrc});
    for (std::int32_t np = 1; np <= plancom.nplan; ++np) {
        plancom.pstoi(np) = plancom.psto2(np);
        plancom.pdem(np) = plancom.pdemT(np) = plancom.pfail(np) / m.fac + plancom.pobl(imo, np);
        const std::int32_t type = plancom.iplntyp(np);
        const float credit = plancom.pcredm(imo, np);
        if (type == 3 || type == 5 || type == 9) {
            plancom.psuply(np) = m.facp * plancom.psuply(np) / m.fac + credit;
            plancom.psuplyT(np) = credit;
            plancom.psto1(np) = plancom.psto2(np);
        } else {
            plancom.psuply(np) = plancom.psuplyT(np) = credit;
        }
        plancom.pimport(np) = plancom.pimpmon(m.mon, np);
        if (type != 8) sy3.qdiv(qdPlanSupply, plancom.ipsta(np)) = plancom.psuplyT(np);
    }
}

// Instream flow by index flow (type 13): the demand is a percent of the
// flow at the index node, at most what the station asks for.
void indexFlow(const Month& m) {
    if (opr2.iopty13(1) <= 0) return;
    const float fac = m.fac;
    for (std::int32_t k = 1; k <= ind.numopr; ++k) {
        if (opr2.ityopr(k) != 13 || opr2.ioprsw(k) == 0) continue;
        const std::int32_t ifs = opr2.iopdes(1, k);
        const float riverx = sy2b.river(opr2.iopsou(1, k));
        const std::int32_t on = opr1.imonsw(k, m.mon);
        float cp = 0, demmax = -1, demlim = -1, dem = 0;
        if (on != 0) {
            cp = 0.01f * float(opr2.iopsou(2, k));
            demmax = riverx * cp;
            demlim = ifr.ifrdma(m.mon, ifs);
            dem = std::min(demlim, demmax);
        }
        ifr.flowrq(ifs) = dem;
        ifr.ifrdem(m.mon, ifs) = dem;
        if (ind.ichk != 113) continue;

        logBlock({"", "  Bomsec; (Type 13); Operation Right ID = " + text(cid.corid(k)) + " Demand Calculations",
                  std::string(53, ' ') + "  IndexQ  Factor Max_Dem Ifa_Dem Com_Dem",
                  "  BomSec   Yr   Mo  Day Iter   On   nf ifcd  isx iso2  riverx  cp (%)  demmax  demlim  avindx "
                  "Name                     "});
        std::string underline(8, ' ');
        for (int g = 1; g <= 9; ++g) underline += " ____";
        for (int g = 1; g <= 5; ++g) underline += " _______";
        logLine(underline + " " + std::string(24, '_'));
        const bool shown = on != 0;
        io::writef(ind.nlog, "('  BomSec',i5,1x,a4,7i5,5f8.0,1x,a24)",
                   {sy1.iyrmo(m.mon), charx.xmonam(m.mon), daycom.idy, ind.iter, on, ifs, ifr.ifrnod(ifs),
                    opr2.iopsou(1, k), opr2.iopsou(2, k), riverx * fac, cp * 100, shown ? demmax * fac : -1.0f,
                    shown ? demlim * fac : -1.0f, dem * fac, name24(sy1.ifrnam, ifs)});
    }
}

// The river, demands and special rules of the month.
void secondHalf(const Month& m) {
    demands(m);
    river(m);
    interruptible(m);
    if (m.mon == 1) ind.ichkyr = ind.ichk;
    if (ind.ichkyr == 91) demandTable(m);
    if (dcallc.idcall > 0) dcallc.dcalnk = dcallc.dcallm(m.mon);
    plans(m);
    indexFlow(m);
}

}  // namespace

void bomsec() {
    Month m;
    m.mon = ind.mon;
    m.fac = ind.factor * float(sy1.mthday(m.mon));
    m.facp = ind.factor * float(sy1.mthday(m.mon == 1 ? 12 : m.mon - 1));
    m.first = ind.iyr == ind.iystr && m.mon == 1;
    if (m.first) soilc.isoilw = 0;

    firstHalf(m);
    secondHalf(m);
}

}  // namespace tav
