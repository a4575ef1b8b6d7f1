/*
 * Serves a seasonal diversion rule by handing the right and its structure to the shared diversion
 * routine divrigWith, together with word of whether the month's or the day's switch shuts the
 * rule. The table seasonalWays adapts that routine: it carries the reason codes, their texts and
 * the functions that write the detail report. Those functions only read the call record and the
 * common blocks. Once divrigWith returns, the amount in a.divact is added to the rule's own total.
 */
#include "oprules/divrigs.h"

#include <array>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/ruleswitch.h"
#include "rights/divrig.h"
#include "rights/handler.h"

namespace tav {

namespace {

// Why a call diverted nothing, by iwhy (1 is the rule's switch, its text
// the month's or the day's).
constexpr std::array<std::string_view, 9> whyText = {
    "NA", "", "", "Destination is off", "Demand is zero", "Remaining decree is zero", "Remaining capacity is zero",
    "Avail is zero", "Diversion is zero"};

// Its 26 fields must match, in order and type, the values listed in detailValues and the titles
// and column rule of detailHeader.
constexpr std::string_view detailRow = "(a14,i5,1x,a4,i5,i8,1x,a12,8i8,7f8.0,i8,2f8.0,i8,1x,a24)";

io::Text<3> yesNo(bool y) { return io::Text<3>(y ? "Yes" : "No"); }

void detailHeader(const DivCall& c) {
    io::writef(ind.nlog,
               "('  DivRigS (Type 36); Operation Right ID = ',a12,' Destination Type = ',a12,"
               "' Carrier (Y/N) = ',a3,' Reuse Plan (Y/N) = ',a3)",
               {cid.corid(c.l2), io::Text<12>("Diversion"), yesNo(opr2.intern(c.l2, 1) > 0),
                yesNo(opr1.ireuse(c.l2) > 0)});
    logLine(
        " DivRigS_X      iyr  mon  Day    Iter Source ID         Iw  nwrord      l2     ndr      nr  irsord"
        "      nd    iuse  divreq   avail  currtn  divcap  divmon  dcrdiv    divd    imcd  pavail  divact    iwhy"
        " cwhy");
    logLine(columnRule({{1, 14}, {1, 5}, {1, 5}, {1, 5}, {1, 8}, {1, 13}, {19, 8}, {1, 25}}));
}

// One line of a call in af of the step, the demand as it stands in the
// blocks (it is found as the call starts).
void detailValues(const DivCall& c, std::string_view label, float demand, std::string_view cwhy) {
    const float f = c.fac;
    io::writef(ind.nlog, detailRow,
               {label, sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, ind.iter, cid.corid(c.l2), c.iw,
                sy2.nwrord(1, c.iw), c.l2, c.ndr, sy2b.irsord(1, c.iscd), sy2b.irsord(2, c.iscd), c.nd, c.iuse,
                demand * f, c.avail0 * f, sy3.currtn(c.iscd) * f, dv1.divcap(c.nd) * f, dv1.divmon(c.nd) * f,
                dv4.dcrdiv(c.ndr) * f, dv3.divd(c.ndr) * f, c.imcd, c.pavail * f, c.divact * f, c.iwhy,
                io::Text<24>(cwhy)});
}

// The entry row takes the demand straight from the blocks rather than from c.demand: divreq for
// idemtyp up to 3, divreqx above it.
void entryLine(const DivCall& c) {
    detailValues(c, " DivRigS_In  ", wel.idemtyp <= 3 ? sy2b.divreq(c.iuse) : sy2b.divreqx(c.iuse), "");
}

void exitLine(const DivCall& c, std::string_view cwhy) { detailValues(c, "  DivRigS_Out", c.demand, cwhy); }

// The numbers are positions in whyText counted from 0: demand = 4 picks "Demand is zero". Moving a
// text there means changing its code here.
const DivWays seasonalWays = {.off = 3,
                              .demand = 4,
                              .decree = 5,
                              .capacity = 6,
                              .dry = 7,
                              .downstream = 8,
                              .why = whyText,
                              .ichk = 136,
                              .ids = &cid.corid,
                              .header = &detailHeader,
                              .line = &exitLine,
                              .entry = &entryLine,
                              .seasonal = true};

}  // namespace

void divrigs(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    DivServe s{.ndr = opr2.iopsou(1, l2), .nd = opr2.iopdes(1, l2), .shut = 0, .shutWhy = {}};
    switch (ruleSwitch(l2)) {
    case RuleSwitch::monthOff: s = {s.ndr, s.nd, 1, "Monthly switch Off"}; break;
    case RuleSwitch::dayOff: s = {s.ndr, s.nd, 1, "Daily switch Off"}; break;
    case RuleSwitch::on: break;
    }
    // Called for a shut rule too, so the reason and the detail row go through the same path.
    divrigWith(iw, l2, s, seasonalWays, a);
    // Relies on divrigWith leaving this call's amount in a.divact, also when the rule is shut.
    opr2.divo(l2) += a.divact;
}

}  // namespace tav
