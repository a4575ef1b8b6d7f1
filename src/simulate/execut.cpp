#include "simulate/execut.h"

#include "frame/messages.h"

namespace tav {

void execut() {
    bothLine("  Execut; The Simulate mode is not yet available");
    stopin("Execut");
}

}  // namespace tav
