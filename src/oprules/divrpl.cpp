#include "oprules/divrpl.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "oprules/accall.h"
#include "oprules/expot.h"
#include "oprules/relframe.h"
#include "river/chekava.h"
#include "river/chekres.h"
#include "river/dnmfso.h"
#include "river/rtnmax.h"
#include "river/rtnsec.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr std::int32_t checkCode = 4;   // "Divrpl" in the name tables of chekava and chekres
constexpr std::int32_t rtnsecCode = 6;
constexpr std::string_view name = "Divrpl";
constexpr float negative = -0.001f;     // cfs: a node below it is short

constexpr std::string_view detailRow = "(a12,i5,1x,a4,i5,1x,a12,1x,a12,1x,5i5,14f12.2,i5,1x,a45)";

struct DivrplCall : ReleaseCall {
    std::int32_t irep = 0;
    float tranlim = 0, dcrdivx = 0, divdx = 0;  // the decree that limits and what of it is used
    std::int32_t nr = 0, iown = 0;              // the source and its account (0: all accounts)
    std::int32_t ipcd = 0, ndnp = 0;
    std::int32_t nd = 0, iuse = 0, ipv = 0, ir = 0;
    std::int32_t idcd = 0, ndnd = 0, iexp = 0;
    std::int32_t imcd = 0, imcd3 = 0;
    bool depletion = false;
    std::string_view destType = "NA";
    io::Text<12> source{"NA"}, dest{"NA"};

    float held = 0;     // af: what the source account (or all of them) holds
    float divreq1 = 0;  // the demand at entry
    float avail1 = 0;   // avail at the headgate, then below the exchange point
    float avail0 = 0, avail2 = 0, avail3 = 0;
    float divalo = 0;   // the demand limit
    float iwr = 0;      // the demand by the irrigation requirement
    std::int32_t ieff = -1;
    float alocfs = 0;   // the supply limit
    float pavail = 0;   // the exchange potential
    float first = 0;    // the amount first found
    float divact = 0;   // diverted
    float relact = 0;   // released, negative
};

// ---- reports -------------------------------------------------------------------------

void detailHeader(const DivrplCall& c) {
    logLine("");
    io::writef(ind.nlog,
               "(' DivRpl (Type 4); Operation Right ID = ',a12,' Destination Type = ',a12,' Carrier (Y/N) = ',a3,"
               "' Reuse Plan (Y/N) = ',a3,' Release Type = ',a12,' Called by Replace = ',a3)",
               {cid.corid(c.l2), io::Text<12>(c.destType), io::Text<3>("No"), io::Text<3>("No"),
                io::Text<12>(c.depletion ? "Depletion" : "Diversion"), io::Text<3>(c.irep != 0 ? "Yes" : "No")});
    io::writef(ind.nlog, "(' Source Location ',i5,' Destination Location ',i5,' Exchange Location ',i5)",
               {c.ipcd, c.idcd, opr2.iExPoint(c.l2)});
    logLine(io::formatf("(a12,a5,1x,a4,a5,1x,a12,1x,a12,1x,5a5,14a12,a5,1x,a)",
                        {io::Text<12>("DivRpl"), "Iyr", "Imo", "Day", io::Text<12>("Source ID"),
                         io::Text<12>("Dest ID"), "Iter", "LR", "NR", "ND", "Nrig", "Capacity", "Decree", "Divreq1",
                         "IWR", "DivAlo", "Eff_opr", "Eff_max", "Eff_used", "Dem f(iwr)", "Avail1", "Pavail",
                         "Alocfs", "Divmon", "DIVACT", "iwhy", "Comment"}));
    logLine(columnRule({{1, 12}, {1, 5}, {1, 5}, {1, 5}, {2, 13}, {5, 5}, {14, 12}, {1, 5}, {1, 46}}));
}

void detailLine(const DivrplCall& c) {
    const float f = c.fac;
    const std::int32_t nd = c.nd, iuse = c.iuse;
    const float capacity = nd > 0 ? (dv1.divcap(nd) - dv1.divmon(nd)) * f : -1.0f;
    const float divmon = nd > 0 ? dv1.divmon(nd) * f : -1.0f;
    const float iwr = iuse > 0 ? effmaxc.diwrreq(iuse) * f : -1.0f;
    const float effmax = iuse > 0 ? effmaxc.effmax(iuse) : -1.0f;
    io::writef(ind.nlog, detailRow,
               {io::Text<12>(" DivRpl"), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, c.source, c.dest,
                ind.iter, c.l2, c.nr, nd, repx.iopdesr(c.l2), capacity, c.dcrdivx * f, c.divreq1 * f, iwr,
                c.divalo * f, float(opr2.iopsou(6, c.l2)), effmax, float(c.ieff), c.iwr * f, c.avail1 * f,
                c.pavail * f, c.alocfs * f, divmon, c.divact * f, c.iwhy, io::Text<45>(c.cwhy)});
}

// The fatal exit: the detail title and row whatever the switch, then the
// stop.
[[noreturn]] void fatal(const DivrplCall& c) {
    detailHeader(c);
    detailLine(c);
    stopSeeLog(name);
}

// The headgate's river is already short on entry.
[[noreturn]] void print1(const DivrplCall& c) {
    const float f = c.fac;
    logLine("");
    logLine("  Divrpl; Print 1");
    logLine(std::string(10, ' ') + "  Iyr  Mon   Iw nwrd   Lr Iuse Idcd Imcd    Divreq    Divact     Avail");
    logLine(std::string(10, ' ') + columnRule({{8, 5}, {3, 10}}));
    io::writef(ind.nlog, "(10x,8i5,3f10.2)",
               {ind.iyr, ind.mon, c.iw, sy2.nwrord(2, c.iw), c.l2, c.iuse, c.idcd, c.imcd,
                sy2b.divreq(c.iuse) * f, -1.0f, c.avail0 * f});
    fatal(c);
}

// The exchange left a node below the headgate or the reservoir short.
[[noreturn]] void print5(const DivrplCall& c) {
    const float f = c.fac;
    logLine("");
    io::writef(ind.nlog, "('  Divrpl; Print 5 Problem negative avail2 or avail3',' Destination = ',a12,"
               "' Operation right ',a12,1x,a24)", {c.dest, cid.corid(c.l2), names.nameo(c.l2)});
    logLine("");
    logLine("       Iyr       mon        iw     nwrord       lr      iuse    divreq      idcd      ipcd      imcd"
            " iopsou(4,)   divact    avail0    avail2    avail3");
    logLine(columnRule({{15, 10}}));
    io::writef(ind.nlog, "(6i10,f10.2,4i10,4f10.2)",
               {ind.iyr, ind.mon, c.iw, sy2.nwrord(2, c.iw), c.l2, c.iuse, sy2b.divreq(c.iuse) * f, c.idcd, c.ipcd,
                c.imcd3, opr2.iopsou(4, c.l2), c.divact * f, c.avail0 * f, c.avail2 * f, c.avail3 * f});
    fatal(c);
}

void depletionWarning(const DivrplCall& c) {
    const std::string lead(10, ' ');
    logLine("  Divrpl; Warning operation right");
    logLine(lead + cid.corid(c.l2).str() + " " + names.nameo(c.l2).str());
    for (std::string_view line : {"is running an exchange with ", "a depletion option on when lots of available flow ",
                                  "exists.  This might occur if the diversion does ",
                                  "not have a water right in which case running to ",
                                  "offset a depletion probabaly does not make sense ",
                                  "To do; turn off the depletion option"})
        logLine(lead + std::string(line));
}

// ---- the water ------------------------------------------------------------------------

// The release enters the river at the reservoir's node, whose available
// flow stays as it was: the release raises it only below.
void release(const DivrplCall& c, float amount) {
    const float kept = sy2b.avail(c.ipcd);
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, amount, c.ndnp, c.ipcd, c.ipv);
    setAvail(c.ipcd, kept);
}

// The structure diverts at its headgate and the reservoir releases the
// same; the returns come back now and later, before the take-outs for a
// structure whose water leaves the river (case 1), after them otherwise.
void exchange(DivrplCall& c, bool returnsFirst) {
    std::int32_t ieff2 = 1;
    if (returnsFirst) rtnsec(rtnsecCode, c.divact, 0, c.iuse, c.ipv, c.idcd, c.nd, ieff2);
    const float kept = sy2b.avail(c.ipcd);
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, c.divact, c.ndnd, c.idcd, c.ipv);
    c.relact = -c.divact;
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, c.relact, c.ndnp, c.ipcd, c.ipv);
    setAvail(c.ipcd, kept);
    if (!returnsFirst) rtnsec(rtnsecCode, c.divact, 0, c.iuse, c.ipv, c.idcd, c.nd, ieff2);
}

// A release of the depletion only (step 17): the reservoir releases the
// consumed water, or more where the river below the exchange point cannot
// spare the rest of the diversion; the first release is cut back by the
// difference.
void cutToDepletion(DivrplCall& c) {
    const std::int32_t iexp = c.iexp;
    std::int32_t imcd = iexp;
    dnmfso(sy2b.avail, iexp, sy2.ndnnod(iexp), imcd);
    c.avail1 = sy2b.avail(imcd);
    const float a = c.avail1;
    if (a <= small) return;
    const float cu = effmaxc.effmax(c.iuse) / 100 * c.divact;
    const float relact1 = c.relact;
    c.relact = std::min(-cu, a + relact1);
    float repadj = c.relact - relact1;
    if (c.relact > small) {
        depletionWarning(c);
        c.relact = 0;
        repadj = -relact1;
    }
    release(c, repadj);
}

void book(DivrplCall& c) {
    const std::int32_t nr = c.nr, nd = c.nd, iuse = c.iuse;
    const float divact = c.divact, r = -c.relact, raf = c.fac * r;
    dv1.divusr(iuse) += divact;
    sy2b.divreq(iuse) -= divact;
    dv1.divmon(nd) += divact;
    const bool elsewhere = dv2.irturn(iuse) == 4;
    sy3.qdiv(elsewhere ? qdStorageTmtn : qdRiverStorage, c.idcd) += divact;
    sy3.qdiv(qdStorageExchange, c.idcd) += divact;
    const std::int32_t use = elsewhere ? qrToElsewhere : qrToDiversion;
    sy3.qres(qrStorageExchange, nr) += raf;
    sy3.qres(use, nr) += raf;
    rs1.cursto(nr) -= raf;
    rs1.relexc(nr) += r;
    if (c.iown == 0) {
        accall(nr, raf, c.held, {qrStorageExchange, use});
        return;
    }
    account.accr(qrStorageExchange, c.iown) += raf;
    account.accr(use, c.iown) += raf;
    rs1.curown(c.iown) -= raf;
}

// ---- the call ------------------------------------------------------------------------

// Steps 1 to 10, the limits; false when the call ends without its checks.
bool limits(DivrplCall& c) {
    const std::int32_t l2 = c.l2;
    switch (ruleSwitch(l2)) {
        case RuleSwitch::monthOff: c.because(1, "Monthly switch Off"); return false;
        case RuleSwitch::dayOff: c.because(1, "Daily switch Off"); return false;
        case RuleSwitch::on: break;
    }
    c.nr = opr2.iopsou(1, l2);
    const std::int32_t nr = c.nr;
    if (rs1.iressw(nr) == 0) {
        c.because(2, "Reservoir is off");
        return false;
    }
    c.ipcd = rs1.irssta(nr);
    c.ndnp = sy2.ndnnod(c.ipcd);
    c.source = cid.cresid(nr);
    c.nd = opr2.iopdes(1, l2);
    const std::int32_t nd = c.nd;
    c.destType = "Diversion";
    c.dest = cid.cdivid(nd);
    if (dv1.idvon(nd) == 0) {
        c.because(3, "Diversion is off");
        return false;
    }

    c.iuse = dv1.iusbeg(nd) + opr2.iopdes(2, l2) - 1;
    const std::int32_t iuse = c.iuse;
    c.ipv = dv1.idvcod(nd) / 10000;
    if (c.ipv != 1 && c.ipv != 2) {
        logBlock({io::formatl({"  Divrpl; Problem with operating rule ", cid.corid(l2), " ", names.nameo(l2)}),
                  io::formatl({"          its destination ", cid.cdivid(nd), " has the structure code ",
                               dv1.idvcod(nd), ", whose class ", c.ipv, " is neither 1 nor 2"})});
        stopSeeLog(name);
    }
    c.idcd = dv1.idvsta(nd);
    c.ndnd = sy2.ndnnod(c.idcd);
    c.divreq1 = sy2b.divreq(iuse);
    c.avail1 = sy2b.avail(c.idcd);
    if (sy2b.avail(c.idcd) <= small) {
        c.because(4, "Avail at diversion (avail1) is zero");
        return false;
    }

    chekava(checkCode, ind.numsta, sy2b.avail);
    dnmfso(sy2b.avail, c.idcd, c.ndnd, c.imcd);
    c.avail0 = sy2b.avail(c.imcd);
    if (c.avail0 <= negative) print1(c);

    const float room = dv1.divcap(nd) - dv1.divmon(nd);
    if (c.irep == 0) c.divalo = std::min(sy2b.divreq(iuse), room);
    c.ir = repx.iopdesr(l2);
    if (c.ir > 0) {
        // The right's decree and use limit here; the caller's are not
        // touched.
        c.dcrdivx = dv4.dcrdiv(c.ir);
        c.divdx = dv3.divd(c.ir);
        c.divalo = std::min(c.divalo, c.dcrdivx - c.divdx);
        if (dv4.dcrdiv(c.ir) <= small) {
            c.because(5, "Remaining Water Right (dcrdivX) is zero");
            return false;
        }
    }
    if (c.irep != 0) c.divalo = std::min({sy2b.divreq(iuse), c.dcrdivx - c.divdx, room});
    c.ieff = std::min(std::int32_t(effmaxc.effmax(iuse)), opr2.iopsou(6, l2));
    c.iwr = 0;
    if (c.ieff > 0) {
        if (effmaxc.diwrreq(iuse) > small) {
            c.iwr = effmaxc.diwrreq(iuse) / (0.01f * float(c.ieff));
            c.divalo = std::min(c.divalo, c.iwr);
        } else {
            c.divalo = 0;
        }
    }
    c.divalo = std::max(c.divalo, 0.0f);
    if (sy2b.divreq(iuse) <= small) {
        c.because(7, "Demand (divreq1) is zero");
        return false;
    }
    if (c.divalo <= small) {
        c.because(8, "Demand or Capacity (divalo) are zero");
        return false;
    }

    c.held = c.iown == 0 ? accountsHeld(nr) : rs1.curown(c.iown);
    c.alocfs = std::max(0.0f, std::min(c.held, rs1.cursto(nr) - rs1.volmin(nr))) / c.fac;
    if (c.alocfs <= small) {
        c.because(9, "Reservoir supply (alocfs) is zero");
        return false;
    }
    if (c.tranlim > small) c.alocfs = std::max(0.0f, std::min(c.alocfs, c.tranlim / c.fac));
    c.alocfs = std::max(0.0f, std::min(c.alocfs, rs1.flomax(nr) - sy2b.river(c.ipcd)));
    if (c.alocfs <= small) {
        c.because(10, "Available river flow (alocfs) is zero");
        return false;
    }
    return true;
}

// Steps 11 to 18: the exchange potential, the amount and its move.
void serve(DivrplCall& c) {
    const std::int32_t iuse = c.iuse;
    c.imcd = expot(name, sy2b.avail, c.idcd, c.ndnd, c.iexp);
    c.pavail = std::max(0.0f, sy2b.avail(c.imcd));
    if (c.pavail <= small)
        c.because(11, "Available flow (Pavail) is zero");
    else
        c.because(0, "NA");
    c.divact = std::max(0.0f, std::min({c.pavail, c.divalo, c.alocfs}));
    c.first = c.divact;

    const std::int32_t nb = dv2.nrtn(iuse), ne = dv2.nrtn(iuse + 1) - 1;
    if (ne < nb && dv2.irturn(iuse) == 4) {
        // The water leaves the river: no returns to count.
        if (c.divact <= small) return;
        exchange(c, true);
        sy2.qstern(c.nd) -= c.divact;
    } else if (c.divalo <= c.pavail) {
        if (c.divact <= small) return;
        exchange(c, false);
    } else {
        // The exchange reach limits: the structure's own returns that come
        // back above a node within the step let it pass more.
        const float foret = 1 - effmaxc.effmax(iuse) / 100;
        returnBounds(nb, ne, c.idcd, c.ndnd, small, foret, 1, false, true);
        c.imcd = expot(name, sy4.avwret, c.idcd, c.ndnd, c.iexp);
        c.pavail = sy4.avwret(c.imcd);
        c.divact = std::max(0.0f, std::min({c.pavail, c.divalo, c.alocfs}));
        if (c.divact <= small) return;
        exchange(c, false);
    }

    if (c.depletion && c.divact > small) cutToDepletion(c);

    std::int32_t imcd2 = c.idcd;
    dnmfso(sy2b.avail, c.idcd, c.ndnd, imcd2);
    c.avail2 = sy2b.avail(imcd2);
    dnmfso(sy2b.avail, c.ipcd, c.ndnp, c.imcd3);
    c.avail3 = sy2b.avail(c.imcd3);
    if (c.avail2 <= negative || c.avail3 <= negative) print5(c);
    book(c);
}

}  // namespace

void divrpl(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    DivrplCall c;
    releaseStart(c, iw, l2, {104}, " Divrpl; Type 4 Processing ");
    c.divreq1 = c.avail1 = c.divalo = c.alocfs = c.pavail = c.iwr = c.mark;
    c.irep = a.irep;
    c.tranlim = a.tranlim;
    if (c.irep != 0) {
        c.dcrdivx = a.dcrdivx;
        c.divdx = a.divdx;
    }
    c.depletion = opr2.iopsou(4, l2) < 0;
    c.iexp = opr2.iExPoint(l2);
    a.ishort = 0;
    // The source account, read before the switches: one that names none
    // stops the run whenever the rule's turn comes.
    const std::int32_t acc = opr2.iopsou(2, l2);
    c.iown = opr2.ityopr(l2) == 10 && acc == 0
                 ? 0
                 : ruleAccount(name, l2, "source account iopsou(2)", opr2.iopsou(1, l2), acc);

    if (limits(c)) {
        serve(c);
        chekava(checkCode, ind.numsta, sy2b.avail);
        if (opr2.iopsou(4, l2) > 0 && c.first + c.relact > small) {
            const float f = c.fac;
            io::writel(ind.nlog, {" Divrpl Warning; Diversion .ne. Reservoir release ", c.first * f, -c.relact * f,
                                  (c.first + c.relact) * f});
            fatal(c);
        }
        chekres(ind.nlog, 1, checkCode, ind.iyr, ind.mon, c.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
    }

    if (c.divact <= small) c.divact = c.relact = 0;
    a.divact = -c.relact;
    a.result = c.divact;
    opr2.divo(l2) -= c.relact;
    a.ishort = c.divact + small < c.divalo ? 1 : 0;
    releaseMark(name, 21, l2, c.iwhy);
    if (c.detail) releaseDetail(a.ncallx, [&] { detailHeader(c); }, [&] { detailLine(c); });
}

}  // namespace tav
