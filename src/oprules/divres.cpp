#include "oprules/divres.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/messages.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"
#include "oprules/accall.h"
#include "oprules/relframe.h"
#include "oprules/reldep.h"
#include "river/accou.h"
#include "river/chekava.h"
#include "river/chekres.h"
#include "river/dnmfso.h"
#include "river/lagring.h"
#include "river/rtnsec.h"
#include "river/takout.h"

namespace tav {

namespace {

// The three forms of the handler: divres, and the earlier divres1 and
// divres2.
enum class Form { divres, first, second };

constexpr std::int32_t chekavaCode = 2;   // "Divres" in the check's name table
constexpr std::int32_t chekava2Code = 3;  // "Divres2"
constexpr std::int32_t chekresCode = 2;   // "Divres"
constexpr std::int32_t rtnsecCode = 2;
constexpr std::int32_t riverPlane = 2;    // a release's returns enter the river only: plane 2, no tributary inflow
constexpr std::int32_t byOwnership = 0;   // accou's split by the accounts' capacities

// Why a call released nothing, by iwhy.
constexpr std::array<std::string_view, 10> whyText = {
    "NA",
    "Monthly switch is off",
    "Source Reservoir is off",
    "Source Reservoir 2 is off",
    "Destination Reservoir is off",
    "Destination Diversion is off",
    "Demand is zero",
    "Demand is zero",
    "Source reservoir storage = zero",
    "Demand is zero"};
constexpr std::array<std::string_view, 11> whyText2 = {
    "NA",
    "Monthly switch is off",
    "Source reservoir is off",
    "Source reservoir 2 is off",
    "Destination reservoir is off",
    "Destination diversion is off",
    "Demand is zero",
    "Demand is zero",
    "Reservoir volume is zero",
    "Demand or Available Supply is zero",
    "Demand or Supply is zero"};  // (no step of divres2 ends with it)

constexpr std::string_view detailRow = "(i6,i6,2x,a4,i6,1x,a12,1x,a12,1x,5i6,i8,18f12.0,i5,1x,a45)";
constexpr std::string_view detailRow2 = "(5i6,16f12.2,i5,1x,a45)";

struct DivresCall : ReleaseCall {
    Form form = Form::divres;
    std::string_view name;  // the routine's name in its messages and stop
    std::int32_t type = 0;
    std::int32_t irep = 0;
    float tranlim = 0, dcrdivx = 0, divdx = 0;

    std::int32_t nr = 0, iown = 0;  // the source and its account (0: all accounts)
    std::int32_t nra = 0, iown2 = 0;
    bool toReservoir = false;
    std::int32_t nd = 0, iuse = 0;    // the destination: a structure and its user, or a reservoir
    std::int32_t irow = 0, nro = 0;   // a reservoir destination's accounts
    bool carriers = false;            // the rule has carriers (never for type 10)
    bool depletion = false;           // release only the depletion
    std::int32_t ipcd = 0, ndnp = 0;  // the source's node
    std::int32_t idcd = 0, ndnd = 0;  // where the water leaves the river
    std::int32_t imcd = 0;

    float demand = 0;    // the destination's demand at entry
    float cursto1 = -1;  // af: the source's content that may go
    float held = 0;      // af: what all the source's accounts hold
    float iwr = 0;       // the demand by the irrigation requirement
    float pavail = 0;    // the least flow below the headgate (depletion)
    float cu = 0;        // the consumed share of the delivery (depletion)
    float cursa = 0;     // af: a reservoir destination's free space
    float desmax = 0;    // what the destination can take
    float alocfs = 0;    // the release limit
    float divalo = 0;    // delivered
    float relact = 0;    // released, negative
    std::int32_t ishort = 0;
};

float dayOrMonthEff(const DivresCall& c) {
    return c.form == Form::first ? dv3.diveff(ind.mon, c.iuse) : effmaxc.effmax(c.iuse);
}

// ---- reports -----------------------------------------------------------------------

io::Text<3> yesNo(bool b) { return io::Text<3>(b ? "Yes" : "No"); }

void detailTitle(const DivresCall& c) {
    logLine("");
    io::writef(ind.nlog,
               "('  ',a,' (Type 2 &3); Operation Right ID = ',a12,' Destination Type = ',a12,' Carrier (Y/N) = ',a3,"
               "' Reuse Plan (Y/N) = ',a3,' Release Type = ',a12,' Called by Replace = ',a3)",
               {c.form == Form::second ? "DivRes2" : "DivRes", cid.corid(c.l2),
                io::Text<12>(c.toReservoir ? "Reservoir" : "Diversion"), yesNo(opr2.intern(c.l2, 1) > 0),
                yesNo(opr1.ireuse(c.l2) > 0), io::Text<12>(c.depletion ? "Depletion" : "Diversion"),
                yesNo(c.irep != 0)});
}

void detailHeader(const DivresCall& c) {
    detailTitle(c);
    logLine(io::formatf("(a6,a6,2x,a4,a6,1x,a12,1x,a12,1x,5a6,a8,18a12,a5,1x,a)",
                        {"#", "Iyr", "Imo", "Day", io::Text<12>("Source ID"), io::Text<12>("Dest ID"), "Iter",
                         "lr", "nr", "nd", "irep", "ishort", "Demand", "Capacity", "Cursto1", "IWR", "ReleaseType",
                         "Eff(mon)", "Eff_max", "Dem f(iwr)", "Pavail", "Imcd1", "Avail1", "imcd2", "Avail2",
                         "Alocfs", "Divmon", "Relact", "qres291", "Divact", "Iwhy", "Cwhy"}));
    logLine(columnRule({{1, 6}, {1, 6}, {1, 6}, {1, 6}, {2, 13}, {5, 6}, {1, 8}, {18, 12}, {1, 5}, {1, 46}}));
}

void detailHeader2(const DivresCall& c) {
    detailTitle(c);
    logLine(io::formatf("(5a6,16a12,a5,1x,a)",
                        {"#", "Iyr", "Imo", "Iter", "lr", "Demand", "Capacity", "IWR", "ReleaseType", "Eff(mon)",
                         "Eff_max", "Dem f(iwr)", "Pavail", "Imcd1", "Avail1", "imcd2", "Avail2", "Alocfs", "Divmon",
                         "Relact", "Divact", "Iwhy", "Cwhy"}));
    logLine(columnRule({{5, 6}, {16, 12}, {1, 5}, {1, 46}}));
}

// The values of a row that belong to a diversion destination, -1 for a
// reservoir.
struct DestValues {
    float demand, capacity, iwr, eff, divmon;
};
DestValues destValues(const DivresCall& c) {
    const float f = c.fac;
    if (c.toReservoir) return {-1, -1, -1, -1, -1};
    return {c.demand * f, (dv1.divcap(c.nd) - dv1.divmon(c.nd)) * f, effmaxc.diwrreq(c.iuse) * f,
            effmaxc.effmax(c.iuse), dv1.divmon(c.nd) * f};
}

void detailLine(const DivresCall& c) {
    const float f = c.fac;
    const DestValues d = destValues(c);
    const io::Text<12> dest = c.toReservoir ? cid.cresid(c.nd) : cid.cdivid(c.nd);
    const float qres291 = c.toReservoir && c.carriers ? sy3.qres(qrCarrierBooked, c.nd) : -1.0f;
    io::writef(ind.nlog, detailRow,
               {2, sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, cid.cresid(c.nr), dest, ind.iter, c.l2,
                c.nr, c.nd, c.irep, c.ishort, d.demand, d.capacity, c.cursto1, d.iwr, float(opr2.iopsou(6, c.l2)),
                d.eff, d.eff, c.iwr * f, c.pavail * f, -1.0f, -1.0f, -1.0f, -1.0f, c.alocfs * f, d.divmon,
                std::fabs(c.relact) * f, qres291, c.divalo * f, c.iwhy, io::Text<45>(c.cwhy)});
}

void detailLine2(const DivresCall& c) {
    const float f = c.fac;
    const DestValues d = destValues(c);
    io::writef(ind.nlog, detailRow2,
               {2, sy1.iyrmo(ind.mon), ind.mon, ind.iter, c.l2, d.demand, d.capacity, d.iwr,
                float(opr2.iopsou(6, c.l2)), d.eff, d.eff, c.iwr * f, c.pavail * f, -1.0f, -1.0f, -1.0f, -1.0f,
                c.alocfs * f, d.divmon, std::fabs(c.relact) * f, c.divalo * f, c.iwhy, io::Text<45>(c.cwhy)});
}

// A destination that is not a diversion of the river: the release cannot
// be taken out of it.
[[noreturn]] void notADiversion(const DivresCall& c) {
    io::screen(io::formatf("(i5,'TH OPERATION RIGHT AT RIVER STATION ',i8,' ASKS RELEASE FROM RESERVOIR NUMBER ',i5,"
                           "' AT RIVER STATION ',i8,' IN YEAR ',i5,' MONTH',i5,' BUT IPV = 1')",
                           {c.l2, dv1.idvsta(c.nd), c.nr, c.ipcd, ind.iyr, ind.mon}));
    stopSeeLog(c.name);
}

// ---- the call ------------------------------------------------------------------------

// Why the call ends: the reason of the handler's form.
void stop(DivresCall& c, std::int32_t why) {
    c.because(why, c.form == Form::second ? whyText2[std::size_t(why)] : whyText[std::size_t(why)]);
}

// The rule's structures and accounts, read before its switches: an account
// that names none stops the run whenever the rule's turn comes.
void locate(DivresCall& c) {
    const std::int32_t l2 = c.l2;
    c.type = opr2.ityopr(l2);
    c.nr = opr2.iopsou(1, l2);
    const std::int32_t acc = opr2.iopsou(2, l2);
    c.iown = c.type == 10 && acc == 0 ? 0 : ruleAccount(c.name, l2, "source account iopsou(2)", c.nr, acc);
    c.ipcd = rs1.irssta(c.nr);
    c.ndnp = sy2.ndnnod(c.ipcd);
    c.nra = opr2.iopsou(3, l2);
    if (c.nra != 0)
        c.iown2 =
            ruleAccount(c.name, l2, "second source account |iopsou(4)|", c.nra, std::abs(opr2.iopsou(4, l2)));
    c.depletion = opr2.iopsou(4, l2) < 0;
    c.carriers = c.type != 10 && opr2.intern(l2, 1) > 0;

    const std::int32_t d = opr2.iopdes(1, l2);
    c.toReservoir = d < 0;
    c.nd = std::abs(d);
    c.demand = c.mark;
    if (c.toReservoir) {
        if (c.form == Form::divres) {
            ruleAccountRange(c.name, l2, "destination account iopdes(2)", c.nd, opr2.iopdes(2, l2), c.irow, c.nro);
        } else {
            c.irow = ruleAccount(c.name, l2, "destination account iopdes(2)", c.nd, opr2.iopdes(2, l2));
            c.nro = 1;
        }
        c.idcd = rs1.irssta(c.nd);
    } else {
        c.iuse = dv1.iusbeg(c.nd) + opr2.iopdes(2, l2) - 1;
        c.demand = sy2b.divreq(c.iuse);
        c.idcd = dv1.idvsta(c.nd);
    }
    if (c.carriers) c.idcd = dv1.idvsta(opr2.intern(l2, 1));
    c.ndnd = sy2.ndnnod(c.idcd);
}

// What the destination can take (steps 6 to 8).  False when the call ends.
bool destinationLimit(DivresCall& c) {
    const float f = c.fac;
    if (c.toReservoir) {
        const std::int32_t nd = c.nd;
        c.cursa = 0;
        for (std::int32_t i = c.irow; i < c.irow + c.nro; ++i) c.cursa += rs1.ownmax(i) - rs1.curown(i);
        c.desmax =
            std::max(0.0f, std::min({c.cursa, rs1.volmax(nd) - rs1.cursto(nd), rs1.tarmax(nd) - rs1.cursto(nd)}) / f);
        return true;
    }
    const std::int32_t nd = c.nd, iuse = c.iuse;
    if (c.demand <= small) {
        stop(c, 6);
        return false;
    }
    c.desmax = std::min(c.demand, dv1.divcap(nd) - dv1.divmon(nd));
    // The earlier forms receive no decree: a replacement finds none left.
    if (c.irep != 0) c.desmax = std::min(c.desmax, c.form == Form::divres ? c.dcrdivx - c.divdx : 0.0f);
    // The rule's efficiency, when below the structure's, says how much
    // water the requirement needs.
    const std::int32_t ieff = std::min(std::int32_t(effmaxc.effmax(iuse)), opr2.iopsou(6, c.l2));
    if (ieff > 0) {
        if (effmaxc.diwrreq(iuse) > small) {
            c.iwr = effmaxc.diwrreq(iuse) / (float(ieff) / 100);
            c.desmax = std::min(c.desmax, c.iwr);
        } else {
            c.desmax = 0;
        }
    }
    c.desmax = std::max(c.desmax, 0.0f);
    if (c.desmax <= small) {
        stop(c, 7);
        return false;
    }
    return true;
}

// The release limit (steps 9 to 14).  False when the call ends.
bool releaseLimit(DivresCall& c) {
    const std::int32_t nr = c.nr, l2 = c.l2;
    const float f = c.fac;
    c.held = c.iown == 0 ? accountsHeld(nr) : rs1.curown(c.iown);
    c.cursto1 = std::min(rs1.cursto(nr) - rs1.volmin(nr), c.held);
    if (std::max(c.cursto1, 0.0f) < (c.form == Form::first ? 1.0f : small)) {
        stop(c, 8);
        return false;
    }
    c.alocfs = std::max(0.0f, std::min({rs1.flomax(nr) - sy2b.river(c.ipcd), std::max(0.0f, c.cursto1) / f, c.desmax}));
    if (c.carriers) {
        std::int32_t k = 1;
        for (; k <= maxintern && opr2.intern(l2, k) > 0; ++k) {
            const std::int32_t ncar = opr2.intern(l2, k);
            c.alocfs = std::min(c.alocfs, dv1.divcap(ncar) - dv1.divmon(ncar));
        }
        if (k > maxintern) c.alocfs = std::max(c.alocfs, 0.0f);
    }
    if (c.nra != 0) c.alocfs = std::max(0.0f, std::min(c.alocfs, rs1.curown(c.iown2) / f));
    if (c.tranlim > small) c.alocfs = std::max(0.0f, std::min(c.alocfs, c.tranlim / f));
    c.divalo = std::max(0.0f, std::min(c.alocfs, c.desmax));
    c.relact = -c.divalo;
    return true;
}

// A release of the depletion only (step 15): the consumed share, or what
// the river below the headgate cannot give.  A reservoir consumes all it
// takes: its release stays whole.
void depletionRelease(DivresCall& c) {
    if (c.toReservoir) return;
    if (c.form == Form::second) {
        float ret = 0;
        for (std::int32_t j = dv2.nrtn(c.iuse); j < dv2.nrtn(c.iuse + 1); ++j)
            ret += dv2.pcttot(j) * firstDelay(dv2.idlytb(j)) * 0.01f;
        const io::Text<12> dest = cid.cdivid(c.nd);
        reldep(c.iw, cid.cresid(c.nr), dest, c.fac, effmaxc.ieffmax, opr2.iopsou(6, c.l2), dv3.diveff(ind.mon, c.iuse),
               effmaxc.effmax(c.iuse), ret, effmaxc.diwrreq(c.iuse), c.idcd, c.ndnd, c.ipcd, c.ndnp, c.divalo,
               c.relact);
        return;
    }
    dnmfso(sy2b.avail, c.idcd, c.ndnd, c.imcd);
    c.pavail = std::max(sy2b.avail(c.imcd), 0.0f);
    c.cu = c.divalo * dayOrMonthEff(c) / 100;
    c.relact = c.divalo <= c.pavail ? -c.cu : -std::max(c.cu, c.divalo - c.pavail);
}

// The returns of the step that come back to the river below the headgate
// make up part of what the river cannot give: the release falls by them at
// the node that limits (step 17.1), but never below what the diversion
// consumes, which the river does not give back.
void creditReturns(DivresCall& c) {
    Arr1<float>& avtemp = sy4.avtemp;
    Arr1<float>& avwret = sy4.avwret;
    walkDown(c.idcd, c.ndnd, [&](std::int32_t is) { avtemp(is) = sy2b.avail(is); });
    if (ind.numsta > 0) std::fill_n(&avwret(1), ind.numsta, 0.0f);
    const float back = 1 - dayOrMonthEff(c) / 100;
    for (std::int32_t j = dv2.nrtn(c.iuse); j < dv2.nrtn(c.iuse + 1); ++j) {
        const std::int32_t irn = dv2.irnsta(j);
        takou2(avwret, -back * firstDelay(dv2.idlytb(j)) * dv2.pcttot(j) * 0.0001f, sy2.ndnnod(irn), irn);
    }
    walkDown(c.idcd, c.ndnd, [&](std::int32_t is) { avtemp(is) += c.divalo * avwret(is); });
    std::int32_t imcd = c.idcd;
    dnmfso(avtemp, c.idcd, c.ndnd, imcd);
    c.relact = std::min(c.relact + std::min(c.divalo * avwret(imcd), avtemp(imcd)), -c.cu);
}

// The release enters the river at the source and the delivery leaves it
// at idcd; the source's own node keeps its available flow, which the
// release raises only below it.  Neither changes the tributary inflow.
void moveWater(DivresCall& c) {
    const float kept = sy2b.avail(c.ipcd);
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, c.divalo, c.ndnd, c.idcd, 2);
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, c.relact, c.ndnp, c.ipcd, 2);
    setAvail(c.ipcd, kept);
}

void bookDestination(DivresCall& c) {
    const std::int32_t nd = c.nd, l2 = c.l2;
    const float divalo = c.divalo;
    bool carried = c.carriers;
    if (c.toReservoir) {
        const float divaf = c.fac * divalo;
        const std::int32_t col = c.carriers ? qrCarrierStorage : qrRiverStorage;
        rs1.cursto(nd) += divaf;
        if (c.form == Form::divres) {
            accou(nd, rs1.ownmon, rs1.curown, account.accr, col, rs1.ownmax, c.irow, c.nro, c.cursa, divaf,
                  byOwnership);
        } else {
            rs1.curown(c.irow) += divaf;
            account.accr(col, c.irow) += divaf;
        }
        sy3.qres(col, nd) += divaf;
        if (c.carriers && c.form == Form::divres) sy3.qres(qrCarrierBooked, nd) += divaf;
    } else {
        const std::int32_t iuse = c.iuse, is = dv1.idvsta(nd);
        std::int32_t ieff2 = 1;
        rtnsec(rtnsecCode, divalo, 0, iuse, riverPlane, c.idcd, nd, ieff2);
        dv1.divusr(iuse) += divalo;
        sy2b.divreq(iuse) -= divalo;
        dv1.divmon(nd) += divalo;
        if (c.type == 3 || (c.type == 2 && c.carriers)) sy3.qdiv(qdCarrierStorage, is) += divalo;
        if (c.type == 3) sy3.qdiv(qdFromCarrier, is) += divalo;
        if (dv2.irturn(iuse) != 4) {
            if (c.type != 3) sy3.qdiv(qdRiverStorage, c.idcd) += divalo;
        } else {
            sy3.qdiv(qdStorageTmtn, c.idcd) += divalo;
            carried = false;
        }
    }
    if (carried)
        for (std::int32_t k = 1; k <= maxintern && opr2.intern(l2, k) > 0; ++k) {
            const std::int32_t ncar = opr2.intern(l2, k);
            dv1.divmon(ncar) += divalo;
            sy3.qdiv(qdCarried, dv1.idvsta(ncar)) += divalo;
        }
}

void bookSource(DivresCall& c) {
    const std::int32_t nr = c.nr;
    const float released = -c.fac * c.relact;  // af
    const bool elsewhere = !c.toReservoir && dv2.irturn(c.iuse) == 4;
    const std::int32_t use = elsewhere ? qrToElsewhere : qrToDiversion;
    rs1.cursto(nr) -= released;
    rs1.relres(nr) -= c.relact;
    sy3.qres(use, nr) += released;
    if (c.type == 3) sy3.qres(qrToCarrier, nr) += released;
    if (c.iown == 0) {
        accall(nr, released, c.held, {use});
        return;
    }
    rs1.curown(c.iown) -= released;
    account.accr(use, c.iown) += released;
    if (c.type == 3) account.accr(qrToCarrier, c.iown) += released;
}

// Steps 1 to 19; a stop returns with its reason.
void serve(DivresCall& c) {
    const std::int32_t l2 = c.l2;
    switch (ruleSwitch(l2, c.form == Form::divres)) {
        case RuleSwitch::monthOff: stop(c, 1); return;
        case RuleSwitch::dayOff: c.because(1, "Daily switch Off"); return;
        case RuleSwitch::on: break;
    }
    if (rs1.iressw(c.nr) == 0) {
        stop(c, 2);
        return;
    }
    chekres(ind.nlog, 0, chekresCode, ind.iyr, ind.mon, c.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
    if (c.nra != 0 && rs1.iressw(c.nra) == 0) {
        stop(c, 3);
        return;
    }
    if (c.toReservoir) {
        if (rs1.iressw(c.nd) == 0) {
            stop(c, 4);
            return;
        }
    } else {
        if (dv1.idvon(c.nd) == 0) {
            stop(c, 5);
            return;
        }
        if (dv1.idvcod(c.nd) / 10000 != 2) notADiversion(c);
    }
    if (!destinationLimit(c) || !releaseLimit(c)) return;
    if (c.depletion) depletionRelease(c);
    if (c.divalo <= small) {
        stop(c, 9);
        return;
    }
    // Type 3 carries its water outside the river.
    if (c.type != 3) {
        if (c.depletion && !c.toReservoir && dv2.irturn(c.iuse) != 4 && c.form != Form::second) creditReturns(c);
        moveWater(c);
    }
    if (c.form == Form::divres) releaseMark(c.name, 17, l2, c.nr);
    bookDestination(c);
    bookSource(c);
}

void call(Form form, std::int32_t iw, std::int32_t l2, HandlerArgs& a, float& release, float& delivery) {
    DivresCall c;
    c.form = form;
    c.name = form == Form::second ? "DivRes2" : "Divres";
    if (form == Form::divres)
        releaseStart(c, iw, l2, {102, 103}, " DivRes; Type 2 or 3 Processing ");
    else
        releaseStart(c, iw, l2, {102}, "");
    if (form != Form::divres) c.detail = form == Form::second && c.detail;
    c.iwr = c.pavail = c.mark;
    c.irep = a.irep;
    c.tranlim = a.tranlim;
    c.dcrdivx = a.dcrdivx;
    c.divdx = a.divdx;
    a.ishort = 0;
    chekavaEntry(form == Form::second ? chekava2Code : chekavaCode, ind.numsta, sy2b.avail);
    locate(c);

    serve(c);

    c.ishort = c.desmax > c.divalo + small ? 1 : 0;
    c.divalo = dropSmall(c.divalo);
    c.relact = dropSmall(c.relact);
    release = -c.relact;
    delivery = c.divalo;
    opr2.divo(l2) -= c.relact;
    a.ishort = c.ishort;
    chekava(form == Form::second ? chekava2Code : chekavaCode, ind.numsta, sy2b.avail);
    if (opr2.iopsou(4, l2) > 0 && c.divalo + c.relact > small)
        io::writel(ind.nlog, {"  Divres Concern;", c.divalo, -c.relact, c.divalo + c.relact});
    chekres(ind.nlog, 1, chekresCode, ind.iyr, ind.mon, c.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
    if (form == Form::divres) releaseMark(c.name, 20, l2, c.iwhy);
    if (!c.detail) return;
    if (form == Form::second)
        releaseDetail(a.ncallx, [&] { detailHeader2(c); }, [&] { detailLine2(c); });
    else
        releaseDetail(a.ncallx, [&] { detailHeader(c); }, [&] { detailLine(c); });
}

}  // namespace

void divres(std::int32_t iw, std::int32_t l2, HandlerArgs& a) { call(Form::divres, iw, l2, a, a.divact, a.result); }

void divres1(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    float release = 0;
    call(Form::first, iw, l2, a, release, a.divact);
}

void divres2(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    float release = 0;
    call(Form::second, iw, l2, a, release, a.divact);
}

}  // namespace tav
