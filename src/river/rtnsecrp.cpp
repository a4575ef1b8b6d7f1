/*
 * Spreads one seepage amount over a list of return entries and logs each step. The plan, if there
 * is one, decides which list is used. Each entry's share is split by its delay table into a part
 * added to the river now and parts stored for later steps, and a plan is credited with the same
 * parts. sepsec calls this once per seeping reservoir, after it has cleared the loss total passed
 * as acc.
 */
#include "river/rtnsecrp.h"

#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "river/lagring.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr std::string_view supplyHeader =
    "  RtnSecRP      #  iyr  mon  imo iord ipln   kk       Ret   Psuply1   Psuply2  PsuplyT1  PsuplyT2";
constexpr std::string_view supplyRule =
    " ___________ ____ ____ ____ ____ ____ ____ ____ _________ _________ _________ _________ _________";
constexpr std::string_view supplyRow = "('  RtnSecRP  ',7i5,5f10.2)";
constexpr std::string_view laterHeader =
    "  RtnSecRP      #  iyr  mon  imo iord ipln   kk    psuply    rettot   rlossR1      rett cstaid";
constexpr std::string_view laterRule =
    " ___________ ____ ____ ____ ____ ____ ____ ____ _________ _________ _________ _________ ____________";
constexpr std::string_view laterRow = "('  RtnSecRP  ',7i5,4f10.2,1x,a12)";

// The flag belongs to the caller's current call, so each call that logs rows writes its headings
// anew, just before the first row of that table.
void header(bool& written, std::string_view columns, std::string_view rule) {
    if (written) return;
    written = true;
    logLine("");
    logLine("  RtnSecRP; Recharge Plan Supply Summary");
    logLine(columns);
    logLine(rule);
}

}  // namespace

void rtnsecrp(std::int32_t ipln, std::int32_t nr, std::int32_t ircd, float rett, float pct, float& acc) {
    const std::int32_t nlog = ind.nlog;
    io::writel(nlog, {" RtnSecRP;", ipln});
    dv2.ireop = 0;
    // pf scales logged figures only; what is stored in the plan and the rings stays in cfs.
    const float pf = daycom.iday == 0 ? stepFac() : 1.0f;  // prints af per month, or cfs
    acc += pct * rett * 0.01f;

    // The entries: the reservoir's, or those of its recharge plan when the
    // plan has a return table of its own.
    bool planEntries = false;
    if (ipln > 0) {
        plancom.prech(ipln) += rett;
        planEntries = plancom.iprf(ipln) != noPlanReturns;
    }
    const std::int32_t first = planEntries ? plancom.nrtnp(ipln) : plancom.nrtnr(nr);
    const std::int32_t last = (planEntries ? plancom.nrtnp(ipln + 1) : plancom.nrtnr(nr + 1)) - 1;
    if (last < first) {
        if (ipln > 0) return;
        // Replaces the pct share added above instead of adding to it, so the loss is not counted
        // twice: rett 5 with pct 10 first gives 0.5, then 5.
        acc = rett;
        io::writel(nlog, {" RtnSecRP; Reservoir Seepage Loss", " for reservoir nr of rettot", ircd, pf * rett, first,
                          last});
        return;
    }
    io::writel(nlog, {" RtnSecRP; Canal Seepage Loss", " for Canal nr of rettot", ircd, pf * acc, first, last});

    bool supplyHead = false, laterHead = false;
    for (std::int32_t ir = first; ir <= last; ++ir) {
        const std::int32_t irn = planEntries ? plancom.irnstap(ir) : plancom.irnstr(ir);
        const std::int32_t iord = sy2.iordnd(irn);
        io::writel(nlog, {" RtnsecRP; nr, irn, ircd, iord"});
        io::writel(nlog, {" RtnsecRP;", ircd, ir, irn, iord});

        // The entry value is in hundredths of a percent: 4000 of a rett of 5 gives x = 2, which
        // the delay table then divides over the steps.
        const float x = rett * (planEntries ? plancom.pcttotp(ir) : plancom.pcttotr(ir)) * 0.0001f;
        const std::int32_t idly = planEntries ? plancom.iprf(ipln) : plancom.idlytbr(ir);
        const float cur = x * firstDelay(idly);
        // takout takes flow out, so the minus sign turns the share into a gain at irn and
        // downstream.
        takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, -cur, sy2.ndnnod(irn), irn, 1);

        // These stay at -1 in the log row when no plan is credited.
        float sup1 = -1, sup2 = -1, supT1 = -1, supT2 = -1;
        if (ipln > 0) {
            sup1 = pf * plancom.psuply(ipln);
            supT1 = pf * plancom.psuplyT(ipln);
            plancom.psuply(ipln) += cur;
            plancom.psuplyT(ipln) += cur;
            sup2 = pf * plancom.psuply(ipln);
            supT2 = pf * plancom.psuplyT(ipln);
        }
        header(supplyHead, supplyHeader, supplyRule);
        logLine(io::formatf(supplyRow, {1, ind.iyr, ind.mon, ind.imo, iord, ipln, 1, pf * cur, sup1, sup2, supT1,
                                        supT2}));

        if (daycom.iday == 0) {
            float sum = 0;
            spreadLag(x, idly, [&](std::int32_t s, float v) {
                // The ring is indexed by iord, the position iordnd gives for station irn, not by
                // irn itself.
                sy3.retur(s, iord, 1) += v;
                float credit = -1;
                if (ipln > 0) {
                    plancom.pcredm(s, ipln) += v;
                    credit = pf * plancom.pcredm(s, ipln);
                }
                // Running total of this entry's later shares; it starts again at 0 for the next
                // entry and is only logged.
                sum += v;
                header(laterHead, laterHeader, laterRule);
                logLine(io::formatf(laterRow, {1, ind.iyr, ind.mon, ind.imo, iord, ipln, s, credit, pf * rett,
                                               pf * acc, pf * sum, cid.cstaid(sy2.istrnd(iord))}));
            });
        } else {
            spreadLag(x, idly, [&](std::int32_t s, float v) {
                sy3.retd(s, iord) += v;
                if (ipln > 0) plancom.pcredd(s, ipln) += v;
            });
        }
    }
}

}  // namespace tav
