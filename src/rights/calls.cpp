/*
 * Fills a handler table by right type and ends the run, with notOperated passing through
 * stopExecut.
 */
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

// Assigns these seven slots and leaves the rest of t as it was.
void rightHandlers(HandlerTable& t) {
    t.right[rightInstream] = &ifrrig;
    t.right[rightReservoir] = &resrg1;
    t.right[rightDiversion] = &divrig;
    t.right[rightPower] = &powrig;
    t.right[rightWell] = &welrig2;
    t.instreamReach = &ifrrig2;
    t.wellPlan = &welrigp;
}

void stopExecut() {
    bothBlock({"  Execut; Stopped in Execut"});
    io::stop(1);
}

// The problem must be logged first, since stopExecut does not return.
void notOperated(std::string_view what, std::string_view line) {
    logBlock({"  Execut; Problem " + std::string(what), "          " + std::string(line)});
    stopExecut();
}

}  // namespace tav
