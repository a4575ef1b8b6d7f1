/*
 * Lends a diversion right's water to an instream station in years when an index flow is low. A
 * call with mode 0 decides the year and sets the switches of the rule and the right; calls with
 * another mode read that decision and move the water, so mode 0 has to come first. The amount
 * given is charged to the right, its user's demand and the station's demand alike.
 */
#include "oprules/intersup.h"

#include <algorithm>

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

constexpr std::int32_t rightOff = -999;  // the year switch of an interrupted right
constexpr std::int32_t depletionOnly = -1;

struct Supply {
    std::int32_t nf = 0, ns = 0, isr = 0, nd = 0, iuse = 0, iscd = 0;
    float decrem = 0, dem = 0, pavail = 0, u = 0;
};

void traceLine(const Supply& s, std::int32_t iw, std::int32_t l2, std::int32_t mode, const char* when, float fac) {
    // The first letter of the label tells the entry row from the exit row, so the headings are
    // printed once per pair.
    if (when[0] == 'I')
        logLine("  Intersup  ISF  LOC  RIV   WR     Div-0  DECREE         OPR RUL Isf_Dem ADJ DEM"
                "  REM RIG Div_Dem AVAIL Q  DIVERT");
    io::writef(ind.nlog, "(a4,i5,i3,2i5,6i5,i3,1x,a12,8f8.0)",
               {when, ind.iyr, mode, ind.mon, opr1.imonsw(l2, ind.mon), s.nf, s.ns, opr2.iopsou(1, l2), s.isr, iw,
                opr2.iopsou(4, l2), cid.cridid(s.isr), dv4.dcrdiv(s.isr) * fac, dv3.diveff(ind.mon, s.iuse),
                opr2.divo(l2) * fac, ifr.flowrq(s.nf) * fac, s.decrem * fac, s.dem * fac, s.pavail * fac,
                s.u * fac});
}

}  // namespace

void intersup(std::int32_t iw, std::int32_t l2, std::int32_t mode) {
    if (ruleSwitch(l2) != RuleSwitch::on) return;
    const float fac = stepFac();
    Supply s;
    s.nf = opr2.iopdes(1, l2);
    s.ns = ifr.ifrnod(s.nf);
    s.isr = opr2.iopsou(2, l2);
    s.nd = dv4.idivco(1, s.isr);
    s.iuse = dv1.iusbeg(s.nd);
    s.iscd = dv1.idvsta(s.nd);

    if (mode == 0) {
        const float index = sy2b.river(opr2.iopsou(1, l2));
        // The threshold is a volume and the index a flow: with fac 60, a threshold of 6000 is met
        // at 100 cfs.
        if (index >= float(opr2.iopsou(3, l2)) / fac) {
            // A switch set to next year makes the other modes return early, while the current
            // year, set below, lets them go on. The right's own switch is set the opposite way, so
            // it does not divert what it lends.
            opr2.ioprsw(l2) = ind.iyr + 1;
            dv4.idvron(s.isr) = ind.iyr;
        } else {
            opr2.ioprsw(l2) = ind.iyr;
            dv4.idvron(s.isr) = rightOff;
        }
        return;
    }
    // A year without interruption: the right diverts its own water.
    if (opr2.ioprsw(l2) > 1 && opr2.ioprsw(l2) > ind.iyr) return;

    const bool trace = traceWanted(s.ns);
    if (trace) traceLine(s, iw, l2, mode, "In  ", fac);
    if (ifr.flowrq(s.nf) < small) return;
    const float eff = 0.01f * dv3.diveff(ind.mon, s.iuse);
    const bool depletion = opr2.iopsou(4, l2) == depletionOnly;
    // May be negative when the right has already taken more than its decree; the smallest-of test
    // below then gives nothing.
    s.decrem = dv4.dcrdiv(s.isr) - dv3.divd(s.isr);
    // Under depletion only the consumed share can be lent. At 60 percent a demand of 10 offers 6,
    // and giving 3 lowers the demand by 5.
    s.dem = depletion ? eff * sy2b.divreqi(s.iuse) : sy2b.divreqi(s.iuse);
    // The search for the least flow below the right's headgate reads this copy, so avail changes
    // only if water is given.
    copyFlows(sy2b.avail, sy4.avtemp, ind.numsta);
    std::int32_t imcd = s.iscd;
    dnmfso(sy4.avtemp, s.iscd, sy2.ndnnod(s.iscd), imcd);
    s.pavail = std::max(sy4.avtemp(imcd), 0.0f);
    // The station's own node gives the water: no more than it has.
    s.u = std::min({s.decrem, s.dem, s.pavail, ifr.flowrq(s.nf), sy2b.avail(s.ns)});
    if (s.u < small) {
        s.u = 0;
    } else {
        takou2(sy2b.avail, s.u, 1, s.ns);
        ifr.flowrq(s.nf) -= s.u;
        for (std::int32_t k = ifr.ifrbeg(s.nf); k < ifr.ifrbeg(s.nf) + ifr.ifrcnt(s.nf); ++k)
            ifr.flowrr(k) = std::max(ifr.flowrr(k) - s.u, 0.0f);
        // The user's demand falls by the diversion the given water stands
        // for (a consumptive share of 0 gives nothing, above).
        sy2b.divreqi(s.iuse) -= depletion && eff > small ? s.u / eff : s.u;
        // Raises the right's used amount, so a later call finds less of the decree left.
        dv3.divd(s.isr) += s.u;
        opr2.divo(l2) += s.u;
        sy3.qdiv(qdInterruptible, s.ns) += s.u;
    }
    if (trace) traceLine(s, iw, l2, mode, "Out ", fac);
}

}  // namespace tav
