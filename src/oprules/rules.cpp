#include "oprules/rules.h"

#include <string>

#include "common/common.h"
#include "input/oprtbl.h"
#include "oprules/divimpr.h"
#include "oprules/divrigs.h"
#include "oprules/oopbook2.h"
#include "oprules/resrg1p.h"
#include "oprules/resrgp.h"

namespace tav {

void ruleHandlers(HandlerTable& t) {
    t.rule.fill(&ruleNotBuilt);
    t.rule1Reach = &ruleNotBuilt;
    // Each handler built takes the slot of its type here, after the fill.
    t.rule[8] = &oopbook2;
    t.rule[30] = &resrg1p;
    t.rule[35] = &divimpr;
    t.rule[36] = &divrigs;
    t.rule[41] = &resrgp;
}

void ruleNotBuilt(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    (void)iw;
    (void)a;
    const std::int32_t t = opr2.ityopr(l2);
    const io::Text<30> name = ruleTypeName(t);
    std::string type = "is of type " + std::to_string(t);
    if (!name.blank()) type += " (" + name.str() + ")";
    notOperated("operating rule " + cid.corid(l2).str() + " (" + names.nameo(l2).str() + ")",
                type + ", which cannot be operated yet");
}

}  // namespace tav
