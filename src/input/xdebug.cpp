#include "input/xdebug.h"

#include "frame/messages.h"

namespace tav {

void xdebug() {
    bothLine("  Xdebug; The Data Check mode is not yet available");
    stopin("Xdebug");
}

}  // namespace tav
