/*
 * Protects flow at an instream station for two rule types, both charged to a decree. Each handler
 * works out what is left of the decree from the rule's running total divo, takes the smallest of
 * its limits, and passes a usable amount to protect, which lowers the station node's avail and
 * open demand. The total is raised only afterwards, so the next call sees a smaller remainder. A
 * call that moves nothing carries a reason to the detail row.
 */
#include "oprules/ifrrigx.h"

#include <algorithm>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "oprules/ruleswitch.h"
#include "river/dnmfso.h"
#include "river/lagring.h"
#include "river/takout.h"
#include "rights/handler.h"

namespace tav {

namespace {

constexpr float noDecree = 1.0e10f;  // cfs: a rule that names no instream right

// The reason a call moved nothing, and its text (type 13, type 40).
struct Why {
    std::int32_t iwhy = 0;
    std::string_view cwhy;
};

// Called only when the switch is not on, so whatever is not a month off is reported as a daily
// one; sp selects the wording of type 40.
Why switchWhy(RuleSwitch sw, bool sp) {
    if (sw == RuleSwitch::monthOff) return {1, sp ? "Monthly switch Off" : "Month switch is off"};
    return {1, "Daily switch Off"};
}

// Protects u at the station: its node's avail, its open demand and the
// node's instream column.
void protect(std::int32_t nf, std::int32_t ns, float u) {
    // The count of 1 limits the take to the station's node; nodes further down keep their avail.
    takou2(sy2b.avail, u, 1, ns);
    ifr.flowrq(nf) = std::max(ifr.flowrq(nf) - u, 0.0f);
    sy3.qdiv(qdInstream, ns) += u;
}

void header(std::string_view who, std::int32_t l2, std::string_view columns) {
    logLine("");
    logLine(std::string(72, '_'));
    operationTitle(who, cid.corid(l2), "Instream Flow");
    logLine("");
    logLine(columns);
}

}  // namespace

// The decree that limits a type 13 rule: its instream right's, or none
// when the rule names no right.
float indexDecree(std::int32_t right) { return right >= 1 && right <= ind.numfrr ? ifr.dcrifr(right) : noDecree; }

void ifrrigx(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    (void)iw;
    ++a.ncallx;
    const float fac = stepFac();
    const std::int32_t nf = opr2.iopdes(1, l2), ns = ifr.ifrnod(nf), right = opr2.iopsou(3, l2);
    // Saved before protect lowers the open demand, so the detail row shows what the call started
    // from.
    const float demand0 = ifr.flowrq(nf);
    float decrem = 0, u = 0;
    Why why{0, "N/A"};

    const RuleSwitch sw = ruleSwitch(l2);
    if (sw != RuleSwitch::on) {
        why = switchWhy(sw, false);
    } else {
        // A decree of 20 with 15 already in divo leaves 5. A rule without a right starts from
        // noDecree, so in practice demand and flow decide.
        decrem = std::max(indexDecree(right) - opr2.divo(l2), 0.0f);
        if (decrem < small) {
            why = {2, "Remaining decree is zero"};
        } else {
            // The remaining decree has passed its test by now, so reason 3 stands for lack of
            // demand or lack of flow at the node.
            u = std::min({ifr.flowrq(nf), decrem, sy2b.avail(ns)});
            if (u < small) {
                u = 0;
                why = {3, "Demand is zero"};
            } else {
                protect(nf, ns, u);
            }
        }
    }
    opr2.divo(l2) += u;
    if (ind.numifr > 0)
        for (std::int32_t k = ifr.ifrbeg(nf); k < ifr.ifrbeg(nf) + ifr.ifrcnt(nf); ++k) {
            // Runs for every entry of the station, also after a call that moved nothing, when u is
            // 0 and changes nothing.
            ifr.flowrr(k) -= u;
            ifr.ifrrch(k) += u;
        }

    if (!detailWanted(113, cid.corid(l2))) return;
    if (a.ncallx == 1)
        header("IfrrigX (Type 13)", l2,
               "    iyr mon  day Iter   nf  Decree IndexQ% Factor IndexDem  Demand  DecRem   Avail  Amount iwhy cwhy");
    const std::int32_t index = opr2.iopsou(1, l2);
    // avail is read after the protection and shows what remains at the node, whereas the demand
    // and the remaining decree are those from before it.
    io::writef(ind.nlog, "(i7,1x,a4,3i5,f8.0,f8.0,i7,5f8.0,i5,1x,a45)",
               {sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, ind.iter, nf, indexDecree(right) * fac,
                sy2b.river(index) * fac, opr2.iopsou(2, l2), ifr.ifrdem(ind.mon, nf) * fac, demand0 * fac,
                decrem * fac, sy2b.avail(ns) * fac, u * fac, why.iwhy, io::Text<45>(why.cwhy)});
}

void ifrrigsp(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    (void)iw;
    const float fac = stepFac();
    const std::int32_t nf = opr2.iopdes(1, l2), ns = ifr.ifrnod(nf);
    const std::int32_t up = opr2.iopsou(1, l2), down = opr2.iopsou(3, l2);
    const float demand = ifr.flowrq(nf);
    float decrem = 0, availx = 0, pavail = 0, u = 0;
    Why why{0, "NA"};

    const RuleSwitch sw = ruleSwitch(l2);
    if (sw != RuleSwitch::on) {
        why = switchWhy(sw, true);
    } else {
        // intern(1) is used as an index directly, so it must name an instream right; type 13's
        // unlimited fallback does not apply here.
        decrem = std::max(ifr.dcrifr(opr2.intern(l2, 1)) - opr2.divo(l2), 0.0f);
        if (decrem < small) {
            why = {2, "Remaining decree (Aloifr) is zero"};
        } else if (demand < small) {
            why = {3, "Demand (Demand) is zero"};
        } else {
            u = std::min(decrem, demand);
            // Flows of 42 above and 50 below give a gain of 8; a reach that loses water gives 0
            // and not a negative amount.
            availx = std::max(sy2b.avail(down) - sy2b.avail(up), 0.0f);
            if (availx < small) {
                why = {4, "Available Flow (AvailX) is zero"};
            } else {
                u = std::min(u, availx);
                std::int32_t imcd = ns;
                // The search starts at the station's node, so a lower node with little flow left
                // limits the rule even though only the station's avail is reduced.
                dnmfso(sy2b.avail, ns, sy2.ndnnod(ns), imcd);
                pavail = sy2b.avail(imcd);
                if (pavail < small) {
                    why = {5, "Available Flow (Pavail) is zero"};
                } else {
                    // With a remaining decree of 20, a demand of 12, a gain of 8 and a least flow
                    // of 5, the rule protects 5.
                    u = std::max(std::min(u, pavail), 0.0f);
                    // The station's own node gives the water, wherever it
                    // lies between or below the two nodes.
                    protect(nf, ns, u);
                }
            }
        }
    }
    // A stop for reason 4 or 5 leaves a trial amount in u; without this reset it would be added to
    // divo and use up decree for water never protected.
    if (why.iwhy != 0) u = 0;
    opr2.divo(l2) += u;

    if (!detailWanted(140, cid.corid(l2))) return;
    // Counted only when detail is written, so the header comes before the first row even if
    // earlier calls were silent.
    if (++a.ncallx == 1)
        header("IfrRigSP (Type 40)", l2,
               "    iyr mon  day Iter   nf  Demand  DecRem  AvailU  AvailD  AvailX  Pavail    Divo   Short  Amount"
               " iwhy cwhy");
    io::writef(ind.nlog, "(i7,1x,a4,3i5,9f8.0,i5,1x,a45)",
               {sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, ind.iter, nf, demand * fac, decrem * fac,
                sy2b.avail(up) * fac, sy2b.avail(down) * fac, availx * fac, pavail * fac, opr2.divo(l2) * fac,
                std::max(demand - u, 0.0f) * fac, u * fac, why.iwhy, io::Text<45>(why.cwhy)});
}

}  // namespace tav
