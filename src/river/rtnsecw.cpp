/*
 * Works out what a pumped amount returns, books the well's loss share and lets placeEntries put
 * the rest on the well's entries. The two public functions differ only in the plan flag and number
 * they hand to wellReturn.
 */
#include "river/rtnsecw.h"

#include "common/common.h"
#include "river/lagring.h"
#include "river/return.h"

namespace tav {

namespace {

// plan: the well is tied to augmentation plan np.
void wellReturn(float divact, float& cur, float& tot, float& cuact, std::int32_t ipv, std::int32_t nw,
                std::int32_t nd, std::int32_t& ieff2, std::int32_t ispr, bool plan, std::int32_t np) {
    dv2.ireop = 0;
    cur = 0;
    // Done before the entry test, so with a plan tot is 0 even for a well without entries.
    if (plan) tot = 0;
    const Entries entries{wel.irnstaw, wel.pcttotw, wel.idlytbw, wel.nrtnw(nw), wel.nrtnw(nw + 1) - 1};
    if (entries.last < entries.first) return;

    float ret = 0;
    const WaterUser user = WaterUser::well(nw, nd, ispr);
    if (plan || newcu.icuapp == 0)
        return_(user, divact, ieff2, ret, cuact);
    else
        return2(user, divact, ieff2, ret, cuact);
    // rtnstrw accumulates over calls, and tot reads the sum back: with 0.6 booked before, 10
    // percent of a ret of 4 makes both 1.0.
    wel.rtnstrw(nw) += ret * wel.pctrtnw(nw) * 0.01f;
    tot = wel.rtnstrw(nw);
    cur = placeEntries(entries, ret, {.everyShareAsks = true, .ipv = ipv, .augPlan = plan ? np : 0});
}

}  // namespace

void rtnsecw(float divact, float& cur, float& tot, float& cuact, float spare, std::int32_t ipv, float spare2,
             std::int32_t nw, std::int32_t nd, std::int32_t& ieff2, std::int32_t ispr) {
    (void)spare;
    (void)spare2;
    wellReturn(divact, cur, tot, cuact, ipv, nw, nd, ieff2, ispr, false, 0);
}

void rtnsecwp(float divact, float& cur, float& tot, float& cuact, float spare, std::int32_t ipv, float spare2,
              std::int32_t nw, std::int32_t nd, std::int32_t& ieff2, std::int32_t ispr, std::int32_t np) {
    (void)spare;
    (void)spare2;
    wellReturn(divact, cur, tot, cuact, ipv, nw, nd, ieff2, ispr, true, np);
}

}  // namespace tav
