/*
 * Turns a rule's source account field into the account to charge: 0 stays 0, a positive field is
 * resolved by ruleAccount and a negative one stops the run.
 */
#include "oprules/spill.h"

#include <string>

#include "frame/messages.h"
#include "io/format.h"
#include "oprules/relframe.h"

namespace tav {

std::int32_t spillAccount(std::string_view name, std::int32_t l2, std::int32_t nr, std::int32_t iacc) {
    if (iacc < 0) {
        logLine("  " + std::string(name) + "; Can only make a target release");
        logLine(io::formatf("('to 1 or all accounts. iopsou(2,l2) = ',i5)", {iacc}));
        stopin(name);
    }
    return iacc == 0 ? 0 : ruleAccount(name, l2, "source account iopsou(2)", nr, iacc);
}

}  // namespace tav
