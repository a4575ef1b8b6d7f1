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

void ifrdownNotBuilt(std::int32_t, std::int32_t k, HandlerArgs&) {
    notOperated("operating rule " + cid.corid(k).str() + " places a downstream call (type 23)",
                "the downstream call cannot be placed yet");
}

}  // namespace

void rightHandlers(HandlerTable& t) {
    t.right[rightInstream] = &ifrrig;
    t.right[rightReservoir] = &resrg1;
    t.right[rightDiversion] = &divrig;
    t.right[rightPower] = &powrig;
    t.right[rightWell] = &welrig2;
    t.instreamReach = &ifrrig2;
    t.wellPlan = &welrigp;
    t.downstreamCall = &ifrdownNotBuilt;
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
