#include "io/stop.h"

#include <string>

#include "io/console.h"
#include "io/units.h"

namespace io {

void stop(int code) {
    screen("Stop " + std::to_string(code));
    closeAll();
    throw StopRun{code};
}

}  // namespace io
