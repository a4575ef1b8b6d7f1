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
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::int32_t xcaUnit = 53;

// Walks the rights of structure s (struct of each right in `of`, decree in
// `dcr`): every right whose running sum passes the amount taken sets the
// result, so the last one does.  strict: the sum must exceed the amount.
template <class Of>
bool lastCalling(std::int32_t s, std::int32_t nrights, Of of, const Arr1<float>& dcr, float taken, bool strict,
                 float& callRight) {
    bool found = false;
    float sum = 0;
    for (std::int32_t k = 1; k <= nrights; ++k) {
        if (of(k) != s) continue;
        sum += dcr(k);
        if (strict ? sum > taken : sum >= taken) {
            callRight = dcr(k);
            found = true;
        }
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

    if (s >= 1 && s <= 5000) {
        if (lastCalling(s, ind.numdvr, [](std::int32_t k) { return dv4.idivco(1, k); }, dv4.dcrdiv, taken, false,
                        callRight))
            id = cid.cdivid(s);
    } else if (s >= 5001 && s <= 7500) {
        if (lastCalling(s - 5000, ind.numfrr, [](std::int32_t k) { return ifr.iifcod(k); }, ifr.dcrifr, taken,
                        false, callRight))
            id = cid.cifsid(s - 5000);
    } else if (s >= 7501 && s <= 10000) {
        if (lastCalling(s - 7500, ind.numrsr, [](std::int32_t k) { return rs1.irsres(1, k); }, rs1.dcrres, taken,
                        true, callRight))
            id = cid.cresid(s - 7500);
    } else if (s >= 12501 && s <= 15000) {
        if (lastCalling(s - 12500, welr.numdvrw, [](std::int32_t k) { return welr.idivcow(1, k); }, welr.dcrdivw,
                        taken, true, callRight))
            id = wel.cdividw(s - 12500);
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
