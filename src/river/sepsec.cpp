#include "river/sepsec.h"

#include <algorithm>
#include <cstdint>

#include "common/common.h"
#include "river/interp.h"
#include "river/lagring.h"
#include "river/rtnsecrp.h"

namespace tav {

namespace {

constexpr float small = 0.0001f;  // af of seepage, or of account content, worth counting

// Takes s (af) out of the accounts of reservoir nr.
void chargeAccounts(std::int32_t nr, float s) {
    const std::int32_t first = rs1.nowner(nr), last = rs1.nowner(nr + 1) - 1;
    float sumc = 0;
    for (std::int32_t n = first; n <= last; ++n) sumc += std::max(rs1.curown(n), 0.0f);
    float rem = s;
    if (sumc > small) {
        for (std::int32_t n = first; n <= last; ++n) {
            float& cur = rs1.curown(n);
            if (cur <= small) continue;
            float share = s * cur / sumc;
            if (cur - share >= 0) {
                cur -= share;
            } else {
                share = cur;
                cur = 0;
            }
            rem -= share;
            account.accr(qrSeepage, n) = share;
        }
    }
    if (rem <= small) return;
    // What the shares left: from the last account up, each as far as it
    // can; the first account takes any rest, even below empty.
    for (std::int32_t n = last; n >= first; --n) {
        float& cur = rs1.curown(n);
        if (cur <= small) continue;
        if (cur >= rem) {
            cur -= rem;
            account.accr(qrSeepage, n) += rem;
            return;
        }
        account.accr(qrSeepage, n) += cur;
        rem -= cur;
        cur = 0;
    }
    if (first > last) return;
    rs1.curown(first) -= rem;
    account.accr(qrSeepage, first) += rem;
}

}  // namespace

void sepsec() {
    const float days = daycom.iday == 0 ? 1.0f : float(sy1.mthday(ind.mon));
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        if (rs1.iressw(nr) == 0) continue;
        interp(tableColumn(rs1.contv2, nr), tableColumn(rs1.seepv, nr), rs1.cursto(nr), rs1.sepres(nr), rs1.nrcap(nr),
               2, nr, cid.cresid(nr));
        if (rs1.sepres(nr) < small) continue;
        const float s = std::min(rs1.sepres(nr) / days, rs1.cursto(nr));
        rs1.sepres(nr) = s;
        rs1.cursto(nr) -= s;
        chargeAccounts(nr, s);
    }

    // The seepage comes back to the river; rtnstrr is what this step's
    // seepage loses, so it starts from nothing.
    const float fac = stepFac();
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        plancom.rtnstrr(nr) = 0;
        if (rs1.sepres(nr) > small)
            rtnsecrp(plancom.iplnres(nr), nr, nr, rs1.sepres(nr) / fac, plancom.pctrtnr(nr), plancom.rtnstrr(nr));
    }
}

}  // namespace tav
