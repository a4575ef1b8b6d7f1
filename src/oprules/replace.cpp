/*
 * Goes through the table of replacement rules for one short right, and lets each usable rule
 * release until the shortage is gone. Each pass of the loop fills a Trial, which the reason codes,
 * the totals and the report lines are all taken from. A rule's shared record in opr2 is written
 * just before its release, since the release routine is handed the rule's number and not the
 * reservoir or account. Deliveries are added to the right's divd at once, so the next rule sees a
 * smaller remaining decree.
 */
#include "oprules/replace.h"

#include <array>
#include <string>
#include <string_view>

#include "common/common.h"
#include "common/words.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "rights/handler.h"
#include "river/lagring.h"

namespace tav {

namespace {

constexpr std::int32_t xrpUnit = 51;
constexpr float noLimit = -1.0f;                     // no volume limit on the releases
// Places in the walk's step counters: two are handed to the release routines as their own call
// counts, and headerSlot is a mark that the report header is out.
constexpr std::size_t directSlot = 2, exchangeSlot = 4, headerSlot = 10;

// Indexed by Trial::iwhy, so the order is fixed: 1 to 3 are set in replaceWith, 4 and 5 in
// release.
constexpr std::array<std::string_view, 6> whyText = {"NA",
                                                     "Operating rule is turned off",
                                                     "Operating rule is off this year",
                                                     "Remaining water right is zero",
                                                     "Direct Diversion is zero",
                                                     "Exchange Diversion is zero"};

// A report line and a detail line: fields 1 to 10 alike, then their own.
constexpr std::string_view reportRow = "(i5,1x,a4,2i8,1x,a12,1x,a8,1x,a12,1x,a24,1x,a12,1x,a24,7f10.2,i10)";
constexpr std::string_view detailRow =
    "(i5,1x,a4,2i8,1x,a12,1x,a8,1x,a12,1x,a24,1x,a12,1x,a24,f10.3,f10.1,3i5,i8,6f10.3,i5,1x,a48)";

// One trial: the rule, what it released and delivered (cfs), why not.
struct Trial {
    // ishort starts at -1, not 0, because 0 ends the search: a rule that is passed over must leave
    // the loop running.
    std::int32_t n = 0, k = 0, lr = 0, nd = 0, nr = 0;
    std::int32_t iwhy = 0, ishort = -1;
    std::string_view type = "NA";
    float divact = 0, divx = 0, relPct = 0;
};

void reportHeader(bool detail) {
    io::writeLine(xrpUnit, "#");
    io::writeLine(xrpUnit, "#" + std::string(rule72()));
    io::writeLine(xrpUnit,
                  "#  Yr Mon     Iter   Count Opr ID       Type     Source ID    Source Name              Dest. ID     "
                  "Dest. Name                  Release   Tot-Rel    Divert   Tot-Div    DepAdj      Rel%      Divo    "
                  "Ishort");
    io::writeLine(xrpUnit,
                  "# (1) (2)      (3)     (4) (5)          (6)      (7)          (8)                      (9)          "
                  "(10)                           (11)      (12)      (13)      (14)      (15)      (16)      (17)      "
                  "(18)");
    io::writeLine(xrpUnit,
                  "#____ ____ _______ _______ ____________ ________ ____________ ________________________ ____________ "
                  "________________________ __________ _________ _________ _________ _________ _________ _________ "
                  "_________");
    // The report on unit 51 is written in every run; the same lines in the log, with more columns,
    // only under the detail switch.
    if (!detail) return;
    logBlock({" Replace  ",
              " Year Mon     Iter   Count Opr ID       Type     Source ID    Source Name              Destin. ID   "
              "Destin. Name                Release   Tot-Rel   l2   lr nrwr  ishort    Divert   Tot-Del    DepAdj      "
              "Rel%      Divo   DivactX iwhy cwhy",
              "  (1) (2)      (3)     (4) (5)          (6)      (7)          (8)                      (9)          "
              "(10)                           (11)      (12) (13) (14) (15)    (16)      (17)      (18)      (19)      "
              "(20)      (21) (22) (23)",
              " ____ ____ _______ _______ ____________ ________ ____________ ________________________ ____________ "
              "________________________ __________ _________ ____ ____ ____ _______ _________ _________ _________ "
              "_________ _________ _________ ____ ________________________________________________"});
}

// Flows become volumes by fac here, while relsum and divsum are volumes already. With fac 2, a
// release of 5 cfs and a delivery of 4 cfs print as 10 and 8, DepAdj as -2 and Rel% as 125. The
// count is the replacement's call in the step, so all rules tried in one call show the same
// number.
void reportLine(const Trial& t, std::int32_t l2, std::int32_t ncount, float fac, bool detail) {
    const std::int32_t m = ind.mon;
    const io::Text<8> type(t.type);
    const float release = fac * t.divact, divert = fac * t.divx, depAdj = fac * (t.divx - t.divact);
    const float divo = fac * opr2.divo(t.lr);
    io::writef(xrpUnit, reportRow,
               {sy1.iyrmo(m), charx.xmonam(m), ind.iter, ncount + 1, cid.corid(t.lr), type, cid.cresid(t.nr),
                name24(sy1.resnam, t.nr), cid.cdivid(t.nd), name24(sy1.divnam, t.nd), release, repx.relsum, divert,
                repx.divsum, depAdj, t.relPct, divo, t.ishort});
    if (!detail) return;
    // The values must keep the order of detailRow and of the log header; the nrwr column is
    // written as 0 and DivactX repeats the release.
    io::writef(ind.nlog, detailRow,
               {sy1.iyrmo(m), charx.xmonam(m), ind.iter, ncount + 1, cid.corid(t.lr), type, cid.cresid(t.nr),
                name24(sy1.resnam, t.nr), cid.cdivid(t.nd), name24(sy1.divnam, t.nd), release, repx.relsum, l2, t.lr, 0,
                t.ishort, divert, repx.divsum, depAdj, t.relPct, divo, release, t.iwhy,
                io::Text<48>(whyText[std::size_t(t.iwhy)])});
}

// The working record of type 10 rule lr for structure nd and user iuse,
// from entry k of the replacement tables.
void fillRecord(std::int32_t lr, std::int32_t k, std::int32_t nd, std::int32_t iuse) {
    // Overwrites whatever the record held from the last right served, so it has to run for each
    // right and rule before the release. Reservoir and account depend on the table entry alone,
    // the replacement type on the structure, and the exchange point on both.
    opr2.iopdes(1, lr) = nd;
    opr2.iopdes(2, lr) = iuse;
    opr2.iopsou(1, lr) = repx.ireprs(k);
    opr2.iopsou(2, lr) = repx.irepac(k);
    opr2.iopsou(4, lr) = repx.ireptyp(nd);
    opr2.iExPoint(lr) = repx.irepexp(k, nd);
}

// Rule lr of place n releases for right l2: the reason 0 when it did.
void release(const ReplacementReleases& releases, Trial& t, std::int32_t iw, std::int32_t l2, float fac,
             StepCounters& ncall) {
    // An exchange point of 0 for this entry and structure means the reservoir can serve it
    // directly down the river; any other value selects the exchange.
    const bool direct = repx.irepexp(t.k, t.nd) == 0;
    t.type = direct ? "Direct" : "Exchange";
    const ShortRelease r = direct ? releases.direct(iw, t.lr, t.n, noLimit, dv4.dcrdiv(l2), dv3.divd(l2),
                                                    ncall[directSlot])
                                  : releases.exchange(iw, t.lr, t.n, noLimit, dv4.dcrdiv(l2), dv3.divd(l2),
                                                      ncall[exchangeSlot]);
    // Copied before the test below, so a release that delivered next to nothing still counts in
    // the call's a.divact and can still get a report line, though it adds nothing to the running
    // totals or to divd.
    t.divact = r.release;
    t.divx = r.delivery;
    t.ishort = r.ishort;
    if (fac * t.divx <= small) {
        t.iwhy = direct ? 4 : 5;
        return;
    }
    repx.relsum += fac * t.divact;
    repx.divsum += fac * t.divx;
    dv3.divd(l2) += t.divx;
    // The test is on the flow, not the volume as above: with fac 2 a delivery between half of
    // small and small gets this far, and its percentage stays 0.
    t.relPct = t.divx > small ? 100 * t.divact / t.divx : 0;
}

}  // namespace

void replaceWith(const ReplacementReleases& releases, std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    const float fac = stepFac();
    const bool detail = ind.ichk == 110;
    // A caller without the walk's counters gets a fresh set for the call.
    StepCounters own{};
    // With the fresh set the header mark starts at 0, so such a call writes the report header
    // again before its first line.
    StepCounters& ncall = a.counters != nullptr ? *a.counters : own;
    const std::int32_t ncount = a.nrepcal;
    // The totals live in repx and run over all the replacement calls of a step; the first call
    // clears them even if no rule then releases.
    if (ncount == 0) repx.relsum = repx.divsum = 0;
    // One year, that of the twelfth month, is held against the rule's first and last year in all
    // months; both ends are included.
    const std::int32_t year = sy1.iyrmo(12);
    a.divact = 0;
    for (std::int32_t n = 1; n <= repx.irepn; ++n) {
        Trial t;
        t.n = n;
        // Two lookups: place n in the order of trial gives table entry k, and k gives the rule and
        // its reservoir. The structure comes from the right, so it is the same for every n.
        t.k = repx.irepord(n);
        t.lr = repx.irepop(t.k);
        t.nd = dv4.idivco(1, l2);
        t.nr = repx.ireprs(t.k);
        const std::int32_t lr = t.lr;
        if (opr2.ioprsw(lr) == 0) {
            t.iwhy = 1;
        } else if (year < opr2.ioBeg(lr) || year > opr2.ioEnd(lr)) {
            t.iwhy = 2;
        } else {
            fillRecord(lr, t.k, t.nd, dv4.idivco(2, l2));
            // Tested anew for each rule, as an earlier release may have used up the decree: with a
            // decree of 10 cfs and divd 10, this rule and those after it are passed over.
            if (dv4.dcrdiv(l2) - dv3.divd(l2) <= small) {
                t.iwhy = 3;
            } else {
                release(releases, t, iw, l2, fac, ncall);
                // The releases keep within the remaining decree: beyond it
                // is a fault of ours, reported and not acted on.
                if (dv4.dcrdiv(l2) - dv3.divd(l2) <= -small)
                    io::writel(ind.nlog, {"  Replace; Problem diversion > decree", l2, dv4.dcrdiv(l2), dv3.divd(l2),
                                          dv4.dcrdiv(l2) - dv3.divd(l2)});
            }
        }
        // The walk's reoperation test sees all the call released.
        a.divact += t.divact;
        // Rules passed over have a release of 0 and so leave no line; their reason code is not
        // printed.
        if (t.divact > small) {
            if (ncall[headerSlot] == 0) {
                reportHeader(detail);
                ncall[headerSlot] = 1;
            }
            reportLine(t, l2, ncount, fac, detail);
        }
        // Stands after the report so that the release which ends the shortage is still written.
        if (t.ishort == 0) break;
    }
}

// The empty braces take the default members of ReplacementReleases, the real river routines
// divresFor and divrplFor.
void replace(std::int32_t iw, std::int32_t l2, HandlerArgs& a) { replaceWith({}, iw, l2, a); }

}  // namespace tav
