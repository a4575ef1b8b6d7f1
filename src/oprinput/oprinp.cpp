#include "oprinput/oprinp.h"

#include <string>

#include "common/common.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/messages.h"

namespace tav {

namespace {

void stopOprinp() {
    stopin("  Oprinp;  Stopped in Oprinp, see the log file (*.log)", " Stopped in Oprinp, see log file (*.log)");
}

const Reader reader{"Oprinp", stopOprinp};

}  // namespace

void oprinp(std::int32_t iin) {
    ind.numopr = 0;
    io::Text<256> filena;
    getfile(reader, iin, slotOperationalRight, filena);
    if (nofile(filena) || filena.blank()) {
        logLine("  Oprinp; FYI no operational rights provided");
        return;
    }
    // A data set with operating rules cannot be run without them.
    logBlock({"  Oprinp; Problem the data set names an operating-rule file (*.opr),",
              "          " + filena.str(), "          which this version does not read yet"});
    bothLine("  Oprinp; Problem operating rules are not read yet");
    stopOprinp();
}

}  // namespace tav
