/*
 * Both ways out pass through halt, which closes the units before throwing.
 */
#include "io/stop.h"

#include <string>

#include "io/console.h"
#include "io/units.h"

namespace io {

void stop(int code) {
    screen("Stop " + std::to_string(code));
    halt(code);
}

void halt(int code) {
    closeAll();
    throw StopRun{code};
}

}  // namespace io
