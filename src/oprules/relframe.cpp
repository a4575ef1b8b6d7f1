/*
 * Fills the state a release handler carries through one call, and turns a rule's account fields
 * into indices of the account arrays. Both lookups hold the field against the reservoir's account
 * count before an index is made; a bad field goes to noAccount, which logs the rule and does not
 * return. A caller can therefore use the index it gets without a test of its own.
 */
#include "oprules/relframe.h"

#include <cstdlib>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "oprules/ruleaccounts.h"
#include "river/lagring.h"

namespace tav {

void releaseStart(ReleaseCall& c, std::int32_t iw, std::int32_t l2, std::initializer_list<std::int32_t> switches,
                  std::string_view trace, std::string_view none) {
    if (ind.ichk == 4 && !trace.empty()) io::writel(ind.nlog, {trace, cid.corid(l2)});
    c.iw = iw;
    c.l2 = l2;
    c.detail = false;
    for (std::int32_t s : switches)
        if (detailWanted(s, cid.corid(l2))) c.detail = true;
    c.fac = stepFac();
    c.mark = -1.0f / c.fac;
    c.iwhy = 0;
    c.cwhy = none;
}

void releaseMark(std::string_view name, std::int32_t step, std::int32_t i, std::int32_t j) {
    if (ind.ichk == 4) io::writel(ind.nlog, {name, step, i, j});
}

// nowner holds each reservoir's first account, so the count needs the entry after nr too:
// nowner(3) = 7 and nowner(4) = 10 give reservoir 3 three accounts, 7 to 9.
std::int32_t accountsOf(std::int32_t nr) { return rs1.nowner(nr + 1) - rs1.nowner(nr); }

namespace {

[[noreturn]] void noAccount(std::string_view routine, std::int32_t l2, std::string_view field, std::int32_t nr,
                            std::int32_t value) {
    logBlock({io::formatl({"  " + std::string(routine) + "; Problem with operating rule ", cid.corid(l2), " ",
                           names.nameo(l2)}),
              io::formatl({"          its ", field, " = ", value, " names no account of reservoir ",
                           cid.cresid(nr), ", which has ", accountsOf(nr), " accounts"}),
              "          Recommend you revise the operating rule (*.opr) data"});
    stopSeeLog(routine);
}

}  // namespace

std::int32_t ruleAccount(std::string_view routine, std::int32_t l2, std::string_view field, std::int32_t nr,
                         std::int32_t account) {
    if (account < 1 || account > accountsOf(nr)) noAccount(routine, l2, field, nr, account);
    return rs1.nowner(nr) + account - 1;
}

void ruleAccountRange(std::string_view routine, std::int32_t l2, std::string_view field, std::int32_t nr,
                      std::int32_t value, std::int32_t& first, std::int32_t& count) {
    // The size alone is checked, so a negative value within the count passes on to ruleAccounts
    // with its sign.
    if (value == 0 || std::abs(value) > accountsOf(nr)) noAccount(routine, l2, field, nr, value);
    const RuleAccounts a = ruleAccounts(nr, value);
    first = a.first;
    count = a.count;
}

}  // namespace tav
