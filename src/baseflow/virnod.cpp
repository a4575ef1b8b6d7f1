/*
 * Estimates the base flow of ungaged nodes from weighted gage flows and, in a separate step, turns
 * the gages' base flows into gains by taking off what lies upstream. Both work in place on
 * vir1.qvir, so virgain has to come after virnod and reads the estimates it left. Missing data
 * travels beside the values in vir1.nodata and vir1.nodatag. An ID that cannot be matched ends the
 * run.
 */
#include "baseflow/virnod.h"

#include <algorithm>
#include <string>

#include "baseflow/carry.h"
#include "common/common.h"
#include "frame/idfind.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "io/format.h"
#include "io/stop.h"
#include "river/lagring.h"

namespace tav {

namespace {

constexpr float negative = -0.01f;  // cfs: an estimate below it counts

[[noreturn]] void stopOne(std::string_view line) {
    bothLine(line);
    io::stop(1);
}

[[noreturn]] void noGainGage(const io::Text<12>& id) {
    bothLine(" Virnod; could not find gain station (cagex) = " + text(id));
    bothLine("");
    bothLine("         Following are the gage ids compared to");
    bothLine("");
    for (std::int32_t i = 1; i <= ind.numrun; ++i) logLine(io::formatf("(i5,1x,a12)", {i, cid.crisid(i)}));
    io::stop(1);
}

}  // namespace

void virnod() {
    const float fac = stepFac();
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        // Gage nodes are skipped because the equations below read their flows and marks.
        if (sy2.irunod(is) != 0) continue;
        vir1.qvir(is) = 0;
        vir1.nodata(is) = 0;
    }
    if (basef.numbas <= 0) return;

    const IdIndex nodes(cid.cstaid, ind.numsta);
    const IdIndex gages(cid.crisid, ind.numrun);
    // The node of the gage an equation names.
    const auto gageNode = [&gages](const io::Text<12>& id, bool gainList) {
        const std::int32_t g = gages.first(id);
        if (g != 0) return sy2.irusta(g);
        if (gainList) noGainGage(id);
        stopOne(" Virnog; could not find upper gage cupper(m,i) = " + text(id));
    };
    for (std::int32_t i = 1; i <= basef.numbas; ++i) {
        const float f = basef.pfgain(ind.mon, i);
        const std::int32_t k = nodes.first(basef.cnodbas(i));
        if (k == 0) stopOne(" Virgen: could not find node to be estimated = " + text(basef.cnodbas(i)));
        // q refers to the node's own entry, so the terms add up in place. With an upper term of
        // 0.6 x 100 and a gain term of 0.5 x 2 x 10 the estimate is 60 + 10 = 70.
        float& q = vir1.qvir(k);
        q = 0;
        bool none = false;
        for (std::int32_t j = 1; j <= basef.nupper(i); ++j) {
            const std::int32_t n = gageNode(basef.cupper(j, i), false);
            q += basef.coefup(j, i) * vir1.qvir(n);
            none = none || vir1.nodata(n) != 0;
        }
        for (std::int32_t j = 1; j <= basef.ngain(i); ++j) {
            const std::int32_t n = gageNode(basef.cagex(j, i), true);
            q += f * basef.coefgn(j, i) * vir1.qvir(n);
            none = none || vir1.nodata(n) != 0;
        }
        vir1.nodata(k) = 0;
        if (none) {
            markNoData(k);
            continue;
        }
        // Booked before the clip, which loses the negative amount. An estimate of -2 adds one to
        // the count and -2 x fac to the sum; -0.005 is just raised to 0.
        if (q < negative) {
            vir2.nneg(k) += 1;
            vir2.sneg(k) += q * fac;
        }
        q = std::max(q, 0.0f);
    }
}

void virgain() {
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        vir1.qgain(is) = 0;
        vir1.nodatag(is) = 0;
    }
    // The gage nodes' base flows parked by node; their marks stay.
    for (std::int32_t i = 1; i <= ind.numrun; ++i) {
        const std::int32_t n = sy2.irusta(i);
        vir1.qgage(n) = vir1.qvir(n);
        vir1.qvir(n) = 0;
    }
    // What the estimates carry at and below their nodes, and where one
    // without data lies above.
    Arr1<float>& own = vir3.qown;
    // The first pass sums flows; the second sums ones for estimates without data, so a positive
    // total there flags the node.
    for (const bool none : {false, true}) {
        for (std::int32_t k = 1; k <= ind.numsta; ++k) {
            const bool estimate = sy2.irunod(k) == 0;
            own(k) = !estimate ? 0.0f : none ? float(vir1.nodata(k) != 0) : vir1.qvir(k);
        }
        cumulate(own);
        for (std::int32_t is = 1; is <= ind.numsta; ++is) {
            if (!none)
                vir1.qgain(is) += vir3.qcum(is);
            else if (vir3.qcum(is) > 0)
                vir1.nodatag(is) = 1;
        }
    }
    for (std::int32_t i = 1; i <= ind.numrun; ++i) {
        const std::int32_t n = sy2.irusta(i);
        const bool none = vir1.nodata(n) != 0 || vir1.nodatag(n) != 0;
        if (none)
            markNoData(n);
        else
            vir1.qvir(n) = vir1.qgage(n) - vir1.qgain(n);
        // Gages further down subtract this gain when their turn comes. An estimate of 30 above
        // gage A (100) leaves A 70; with another estimate of 10 in between, gage B (150) has 30 +
        // 10 + 70 = 110 above it and keeps 40, provided A comes first in the list.
        const float v = vir1.qvir(n);
        carryDown(n, [v, none](std::int32_t is) {
            if (sy2.irunod(is) == 0) return;
            if (none)
                vir1.nodatag(is) = 1;
            else
                vir1.qgain(is) += v;
        });
    }
}

}  // namespace tav
