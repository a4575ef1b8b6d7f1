/*
 * Empties the available flow along an instream station's reach and books the smallest amount met
 * to the station and the rule. The walk down the river and the index into the reach entries
 * advance together, so entry ib belongs to the first node. Amounts are kept as flows; fac only
 * scales the printed total.
 */
#include "oprules/ifrdown.h"

#include <algorithm>

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "oprules/ruleswitch.h"
#include "river/takout.h"
#include "rights/handler.h"

namespace tav {

namespace {

constexpr float noneYet = 99999;  // the least amount of the reach before its first node

void detail(std::int32_t iw, std::int32_t l2, const HandlerArgs& a) {
    const float fac = a.fac;
    logBlock({io::formatf("('  IfrDown; for ',i5,1x,a4,i5)", {ind.iyr, charx.xmonam(ind.mon), daycom.idy}),
              io::formatl({"    IwTemp                  = ", iw}),
              io::formatl({"    Iteration               = ", ind.iter}),
              io::formatl({"    L2Temp                  = ", l2}),
              io::formatl({"    Calling location (l1)   = ", a.caller}),
              io::formatl({"    Downstream call Admin # = ", dcallc.dcalnk}),
              io::formatl({"    Called prior to Admin # = ", a.rank}),
              io::formatl({"    Total Diverted (af)     = ", opr2.divo(l2) * fac})});
}

}  // namespace

void ifrdown(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    const std::int32_t nf = opr2.iopdes(1, l2), ns = ifr.ifrnod(nf);
    const std::int32_t ib = ifr.ifrbeg(nf), n = ifr.ifrcnt(nf);
    if (ruleSwitch(l2) != RuleSwitch::on) return;
    const bool trace = traceWanted(ns);
    if (trace) {
        io::writel(ind.nlog, {"  IfrDown; ncloc, iwTemp, l2Temp ", a.caller, iw, l2});
        io::writel(ind.nlog, {"  IfrDown; iopout, ifcd ", ind.iopout, ns});
        io::writel(ind.nlog, {"  IfrDown; iwTemp, l2Temp, nf, ib, ie ", iw, l2, nf, ib, ib + n - 1});
    }

    float least = noneYet;
    std::int32_t k = ib;
    walkDown(ns, n, [&](std::int32_t m) {
        if (trace) io::writel(ind.nlog, {"  IfrDown; In  ", k, m, ifr.flowrr(k), sy2b.avail(m)});
        // An entry without open demand leaves v at 0, which brings the booked amount down to zero
        // although other nodes of the reach may have been emptied.
        float v = 0;
        if (ifr.flowrr(k) >= small && sy2b.avail(m) >= small) {
            // The whole flow available is called out of the node.
            v = sy2b.avail(m);
            // The count of 1 confines the take to this node, so the nodes below still have their
            // own flow when the walk reaches them.
            takou2(sy2b.avail, v, 1, m);
            ifr.flowrr(k) -= v;
            ifr.divirr(k) += v;
            ifr.ifrrch(k) += v;
        } else if (ifr.flowrr(k) >= small) {
            // Nothing is taken from a node that is practically dry, but its flow still counts
            // toward the least.
            v = sy2b.avail(m);
        }
        least = std::min(least, v);
        if (trace) {
            io::writel(ind.nlog, {"  IfrDown; Out ", k, m, ifr.flowrr(k), sy2b.avail(m)});
            io::writel(ind.nlog, {"  IfrDown; Min ", k, m, least});
        }
        // Has to advance once per visited node, or demands would be matched to the wrong nodes; it
        // also shows below whether any node was visited.
        ++k;
    });
    // A reach of no nodes calls nothing.
    if (k == ib) least = 0;

    // Nodes that gave 10, 4 and 7 book 4: the station's demand falls by 4 and the rule's total
    // rises by 4, while each node's avail has lost its own amount.
    ifr.flowrq(nf) -= least;
    sy3.qdiv(qdInstream, ns) += least;
    opr2.divo(l2) += least;
    if (ind.ichk == 123) detail(iw, l2, a);
}

}  // namespace tav
