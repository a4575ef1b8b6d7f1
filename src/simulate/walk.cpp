#include "simulate/walk.h"

#include <string>

#include "common/common.h"
#include "frame/messages.h"
#include "rights/divrig.h"
#include "rights/ifrrig.h"
#include "rights/powrig.h"
#include "rights/resrg1.h"
#include "rights/welrig2.h"

namespace tav {

void ruleNotBuilt(std::int32_t iw, std::int32_t l2, RuleArgs& a) {
    (void)iw;
    (void)a;
    logBlock({"  Execut; Problem operating rule of type " + std::to_string(opr2.ityopr(l2)) + " is not available"});
    stopin("Execut");
}

WalkHandlers::WalkHandlers()
    : ifrrig(&tav::ifrrig),
      ifrrig2(&tav::ifrrig2),
      resrg1(&tav::resrg1),
      divrig(&tav::divrig),
      powrig(&tav::powrig),
      welrig2(&tav::welrig2),
      welrigp(nullptr),
      replace(nullptr),
      ifrdown(nullptr),
      calldat(nullptr) {
    rule.fill(&ruleNotBuilt);
    powres2 = &ruleNotBuilt;
}

std::int32_t walkRights(float fac, WalkRun& run) {
    (void)fac;
    (void)run;
    ind.iter = 1;
    return ind.iter;
}

}  // namespace tav
