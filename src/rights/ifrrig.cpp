#include "rights/ifrrig.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "river/dnmfso.h"
#include "river/lagring.h"
#include "river/takout.h"
#include "rights/getcall.h"
#include "rights/handler.h"

namespace tav {

namespace {

constexpr std::string_view blockRow = "(a5,i5,1x,a4,1x,a12,i8,1x,a24,4f8.0)";
constexpr std::string_view reachRow = "(a5,i5,1x,a4,1x,a12,2i8,1x,a24,6f8.0)";

// The header of the detail output at the first call that writes it, a
// blank line before the later ones.
void detailHeader(std::int32_t& ncallx, std::string_view who, std::int32_t l2, std::string_view columns,
                  std::initializer_list<std::pair<int, int>> widths) {
    if (++ncallx > 1) {
        logLine("");
        return;
    }
    operationTitle(who, cid.crifid(l2), "N/A");
    logLine("");
    logLine(columns);
    logLine(columnRule(widths));
}

// Books what the right protected to the station, the right and the node.
void credit(std::int32_t l2, std::int32_t nf, std::int32_t ns, float amount) {
    ifr.flowrq(nf) -= amount;
    ifr.divi(l2) += amount;
    sy3.qdiv(qdInstream, ns) += amount;
}

// A right that protected less than it needed records the node below the
// station that limited it.
void callIfShort(float protectedFlow, float need, std::int32_t nf, std::int32_t ns) {
    if (protectedFlow < need - small && nf > 0) getcall(ns, callcom.icallo(ns));
}

}  // namespace

void ifrrig(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    (void)iw;
    const float fac = stepFac();
    const std::int32_t nf = ifr.iifcod(l2), ns = ifr.ifrnod(nf), n = ifr.ifrcnt(nf);
    const float used0 = ifr.divi(l2), demand0 = ifr.flowrq(nf);
    const float actwrq = std::min(ifr.flowrq(nf), ifr.dcrifr(l2) - ifr.divi(l2));

    std::int32_t imcd = ns;
    float pavail = sy2b.avail(ns);
    if (actwrq >= small) {
        dnmfso(sy2b.avail, ns, n, imcd);
        pavail = sy2b.avail(imcd);
        const float aloifr = std::min(actwrq, pavail);
        // Only avail: the water stays in the river for the rights below.
        if (aloifr >= small) {
            takou2(sy2b.avail, aloifr, n, ns);
            credit(l2, nf, ns, aloifr);
        }
        callIfShort(aloifr, actwrq, nf, ns);
    } else {
        a.spent = 1;  // the need only falls in a step
    }

    if (detailWanted(201, cid.crifid(l2))) {
        detailHeader(a.ncallx, "Ifrrig (Type 1)", l2,
                     "      iyr  mon Station ID       imcd Station Name              "
                     "  Decree    Used  Demand   Avail",
                     {{1, 5}, {2, 5}, {1, 13}, {1, 8}, {1, 25}, {4, 8}});
        const float decree = ifr.dcrifr(l2) * fac;
        io::writef(ind.nlog, blockRow,
                   {"   In", sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), cid.cifsid(nf), imcd, name1.ifrnm(nf),
                    decree, used0 * fac, demand0 * fac, pavail * fac});
        io::writef(ind.nlog, blockRow,
                   {"  Out", sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), cid.cifsid(nf), imcd, name1.ifrnm(nf),
                    decree, ifr.divi(l2) * fac, ifr.flowrq(nf) * fac, sy2b.avail(imcd) * fac});
    }
    if (traceWanted(ns)) {
        logLine("");
        std::string line;
        for (std::int32_t i = 1; i <= ind.numsta; ++i) {
            line += io::formatf("(f8.0)", {sy2b.avail(i) * fac});
            if (i % 10 == 0 || i == ind.numsta) {
                logLine(line);
                line.clear();
            }
        }
    }
}

void ifrrig2(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    const float fac = stepFac();
    const std::int32_t nf = ifr.iifcod(l2), ns = ifr.ifrnod(nf), n = ifr.ifrcnt(nf);
    const std::int32_t ib = ifr.ifrbeg(nf), ie = ib + n - 1;
    const bool trace = traceWanted(ns);
    if (trace) io::writel(ind.nlog, {"  Ifrrig2; iw, l2, nf, ib, ie ", iw, l2, nf, ib, ie});

    // The least amount protected along the reach, and its node (the upper
    // one of a tie).
    float least = 99999;
    std::int32_t iss = ns;
    float actwrq = 0;  // the need of the entry last visited
    bool needs = false;  // an entry of the reach still needs water
    std::int32_t k = ib;
    const auto entry = [&](std::string_view when, std::int32_t m) {
        io::writel(ind.nlog, {when, k, m, ifr.flowrr(k) * fac, ifr.divirr(k) * fac, ifr.ifrrch(k) * fac,
                              sy2b.avail(m) * fac});
    };
    walkDownChecked("Ifrrig2", ns, n, [&](std::int32_t m) {
        if (trace) entry("  Ifrrig2; In  ", m);
        actwrq = std::min(ifr.flowrr(k), ifr.dcrifr(l2) - ifr.divirr(k));
        float v = 0;
        if (actwrq >= small) {
            needs = true;
            v = std::min(sy2b.avail(m), actwrq);
            if (v >= small) {
                addAvail(m, -v);
                ifr.flowrr(k) -= v;
                ifr.divirr(k) += v;
                ifr.ifrrch(k) += v;
            }
        }
        if (v < least) {
            least = v;
            iss = m;
        }
        if (trace) entry("  Ifrrig2; Out ", m);
        ++k;
    });

    credit(l2, nf, ns, least);
    callIfShort(least, actwrq, nf, ns);
    // No entry needs water: a need only falls in a step, so later calls
    // would change nothing.
    if (!needs && n >= 1) a.spent = 1;

    if (detailWanted(1, cid.crifid(l2))) {
        detailHeader(a.ncallx, "Ifrrig2 (Type 1)", l2,
                     "      iyr  mon Station ID         ns     iss Station Name              "
                     "  Decree    Used  Demand  Amount   Avail    Need",
                     {{1, 5}, {2, 5}, {1, 13}, {2, 8}, {1, 25}, {6, 8}});
        io::writef(ind.nlog, reachRow,
                   {"  Min", sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), cid.cifsid(nf), ns, iss, name1.ifrnm(nf),
                    ifr.dcrifr(l2) * fac, ifr.divi(l2) * fac, ifr.flowrq(nf) * fac, least * fac,
                    sy2b.avail(iss) * fac, actwrq * fac});
    }
}

}  // namespace tav
