#include "baseflow/virgen.h"

#include "frame/messages.h"

namespace tav {

void virgen() {
    bothLine("  Virgen; The Baseflow mode is not yet available");
    stopin("Virgen");
}

}  // namespace tav
