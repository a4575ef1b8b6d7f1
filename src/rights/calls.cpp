#include "rights/calls.h"

#include <string>

#include "common/common.h"
#include "frame/messages.h"
#include "io/stop.h"
#include "rights/divrig.h"
#include "rights/ifrrig.h"
#include "rights/powrig.h"
#include "rights/resrg1.h"
#include "rights/welrig2.h"

namespace tav {

namespace {

void welrigpNotBuilt(std::int32_t, std::int32_t l2, HandlerArgs&) {
    notOperated("well right " + welc.crigidw(l2).str() + " with a plan-well file",
                "wells with plan obligations cannot be operated yet");
}

void replaceNotBuilt(std::int32_t, std::int32_t l2, HandlerArgs&) {
    notOperated("diversion right " + cid.cridid(l2).str() + " is short and replaceable",
                "replacement reservoirs (type 10) cannot be operated yet");
}

}  // namespace

void rightHandlers(HandlerTable& t) {
    t.right[rightInstream] = &ifrrig;
    t.right[rightReservoir] = &resrg1;
    t.right[rightDiversion] = &divrig;
    t.right[rightPower] = &powrig;
    t.right[rightWell] = &welrig2;
    t.instreamReach = &ifrrig2;
    t.wellPlan = &welrigpNotBuilt;
    t.replace = &replaceNotBuilt;
}

void stopExecut() {
    bothBlock({"  Execut; Stopped in Execut"});
    io::stop(1);
}

void notOperated(std::string_view what, std::string_view line) {
    logBlock({"  Execut; Problem " + std::string(what), "          " + std::string(line)});
    stopExecut();
}

}  // namespace tav
