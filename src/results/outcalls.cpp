#include "results/outcalls.h"

#include <string>

#include "common/callcom.h"
#include "common/charx.h"
#include "common/cid.h"
#include "common/daycom.h"
#include "common/dv4.h"
#include "common/ifr.h"
#include "common/ind.h"
#include "common/outwrk.h"
#include "common/rs1.h"
#include "common/sy1.h"
#include "common/sy3.h"
#include "common/wel.h"
#include "common/welr.h"
#include "frame/downstream.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::int32_t xcaUnit = 53;

// The rights' tables by kind: the structure of each right and its decree.
enum Kind : std::int32_t { diversionRights = 1, instreamRights, reservoirRights, wellRights };

std::int32_t rightCount(Kind kind) {
    switch (kind) {
    case diversionRights: return ind.numdvr;
    case instreamRights: return ind.numfrr;
    case reservoirRights: return ind.numrsr;
    case wellRights: return welr.numdvrw;
    }
    return 0;
}

std::int32_t structureOf(Kind kind, std::int32_t k) {
    switch (kind) {
    case diversionRights: return dv4.idivco(1, k);
    case instreamRights: return ifr.iifcod(k);
    case reservoirRights: return rs1.irsres(1, k);
    case wellRights: return welr.idivcow(1, k);
    }
    return 0;
}

const Arr1<float>& decrees(Kind kind) {
    switch (kind) {
    case diversionRights: return dv4.dcrdiv;
    case instreamRights: return ifr.dcrifr;
    case reservoirRights: return rs1.dcrres;
    case wellRights: break;
    }
    return welr.dcrdivw;
}

// The lists of the rights of each structure for this step: laid from the
// last right back, so that each list runs in the table's order.
void layRights() {
    auto& w = outwrk;
    const std::int32_t slots = w.rfirst.dim1().hi;
    for (Kind kind : {diversionRights, instreamRights, reservoirRights, wellRights}) {
        for (std::int32_t s = 1; s <= slots; ++s) w.rfirst(s, kind) = 0;
        for (std::int32_t k = rightCount(kind); k >= 1; --k) {
            const std::int32_t s = structureOf(kind, k);
            if (s < 1 || s > slots) continue;
            w.rnext(k, kind) = w.rfirst(s, kind);
            w.rfirst(s, kind) = k;
        }
    }
    w.rightsAt = w.ncall;
}

// Walks the rights of structure s: every right whose running sum passes the
// amount taken sets the result, so the last one does.  strict: the sum must
// exceed the amount.  The lists of the step serve when they are laid, the
// whole table otherwise.
bool lastCalling(Kind kind, std::int32_t s, float taken, bool strict, bool listed, float& callRight) {
    const Arr1<float>& dcr = decrees(kind);
    bool found = false;
    float sum = 0;
    auto take = [&](std::int32_t k) {
        sum += dcr(k);
        if (strict ? sum > taken : sum >= taken) {
            callRight = dcr(k);
            found = true;
        }
    };
    if (listed && s >= 1 && s <= outwrk.rfirst.dim1().hi) {
        for (std::int32_t k = outwrk.rfirst(s, kind); k != 0; k = outwrk.rnext(k, kind)) take(k);
    } else {
        const std::int32_t n = rightCount(kind);
        for (std::int32_t k = 1; k <= n; ++k)
            if (structureOf(kind, k) == s) take(k);
    }
    return found;
}

}  // namespace

void outcalls(std::int32_t icall, std::int32_t /*ns*/, float& callRight, std::string_view /*type*/,
              io::Text<12>& id) {
    callRight = -1.0f;
    id = "N/A";
    if (icall <= 0) return;
    const std::int32_t s = callcom.icalst(icall);
    const auto& q = sy3.qdiv;
    const float taken =
        q(qdRiverPriority, icall) + q(qdPriorityTmtn, icall) + q(qdInstream, icall) + q(qdCarrierPriority, icall);

    Kind kind = diversionRights;
    std::int32_t at = s;
    if (s >= 5001 && s <= 7500) {
        kind = instreamRights;
        at = s - 5000;
    } else if (s >= 7501 && s <= 10000) {
        kind = reservoirRights;
        at = s - 7500;
    } else if (s >= 12501 && s <= 15000) {
        kind = wellRights;
        at = s - 12500;
    } else if (s < 1 || s > 5000) {
        return;
    }
    const bool strict = kind == reservoirRights || kind == wellRights;
    // A step's writer asks for many calling nodes: the rights are listed by
    // structure once a step (a call outside a step's writer walks them all).
    const bool listed = outwrk.ncall > 0;
    if (listed && outwrk.rightsAt != outwrk.ncall) layRights();
    const bool found = lastCalling(kind, at, taken, strict, listed, callRight);
    if (listed && checkingShortcuts()) {
        float full = -1.0f;
        if (lastCalling(kind, at, taken, strict, false, full) != found || full != callRight)
            shortcutFault("outcalls: the rights listed by structure give another call right at node " +
                          std::to_string(icall));
    }
    if (!found) return;
    switch (kind) {
    case diversionRights: id = cid.cdivid(at); break;
    case instreamRights: id = cid.cifsid(at); break;
    case reservoirRights: id = cid.cresid(at); break;
    case wellRights: id = wel.cdividw(at); break;
    }
}

void outcallr() {
    const std::int32_t day = daycom.iday == 0 ? 1 : daycom.idy;
    const std::int32_t year = sy1.iyrmo(ind.mon);
    const io::Text<4>& month = charx.xmonam(ind.mon);
    if (++callcom.ioutcl == 1) {
        io::writeLine(xcaUnit, "");
        io::writeLine(xcaUnit, std::string(" OutCallR    Year Mon   Day Imcd ") +
                                   "Call Location  Call Right Call Location Name");
        io::writeLine(xcaUnit, std::string(" ___________ ____ ____ ____ ____ ") + "_____________  __________ " +
                                   std::string(24, '_'));
    }

    // Each calling node once a month, with the call of the first node it called.
    auto& called = outwrk.called;
    std::int32_t lines = 0;
    for (std::int32_t n = 1; n <= ind.numsta; ++n) {
        const std::int32_t m = callcom.icallo(n);
        if (m <= 0 || m == n || called(m) != 0) continue;
        called(m) = 1;
        ++lines;
        io::writef(xcaUnit, "(a12,i5,1x,a4,i5,i5,1x,a12,1x,f12.4,1x,6a4)",
                   {" OutCallR   ", year, month, day, m, cid.cstaid(m), callcom.rcallo(n), sy1.stanam.seq1(1, 6, m)});
    }
    for (std::int32_t n = 1; n <= ind.numsta; ++n) {
        const std::int32_t m = callcom.icallo(n);
        if (m > 0) called(m) = 0;
    }
    if (lines == 0)
        io::writef(xcaUnit, "(a12,i5,1x,a4,i5,i5,1x,a12,1x,f12.4)",
                   {" OutCallR   ", year, month, day, -1, io::Text<12>("N/A"), -1.0f});
}

}  // namespace tav
