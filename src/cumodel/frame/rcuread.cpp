/*
 * Reads the response file record by record into the shared files block. Each line goes through
 * rculine, which stops on a malformed one, then rcutype finds the member to set; lines without a
 * known type are logged and skipped.
 */
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/rculine.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

void rcuread() {
    std::string line;
    for (;;) {
        const io::Status st = io::readRecord(nrcu, line);
        if (st == io::Status::end) break;
        if (st == io::Status::error)
            custop({"Problem reading the response file " + files.fnrcu.str() + " after line " +
                    std::to_string(io::recordsRead(nrcu))});
        Fname name;
        io::Text<60> type;
        rculine(line, name, type);
        const std::string_view t = type.trimmed();
        // Tested before the table lookup, where "comment_line" would be logged as an unknown type.
        if (t == "comment_line") continue;
        if (t.empty()) {
            logLine(listed({"  Missing filename type in RCU file", "  Skipping line."}));
            continue;
        }
        const RcuType* row = rcutype(t);
        if (!row) {
            logLine(listed({"  Unknown filename type in RCU file = "}));
            logLine(io::formatf("(4x,a200)", {t}));
            logLine(listed({"  Skipping line."}));
            continue;
        }
        Fname& fn = files.*row->var;
        // A type named twice keeps the later name, the rule inputof also follows.
        fn = name.trimmed();
        logLine(listed({row->label}));
        logLine(io::formatf("(4x,a200)", {fn}));
        // These switches are only turned on here, so their defaults must be set before the call.
        if (row->var == &Files::fndra) files.ldrain = true;
        if (row->var == &Files::fnpdy) files.ipdy = 1;
        if (row->var == &Files::fngis) logLine(listed({"  GIS Information file type is known but unused."}));
    }
}

}  // namespace cu
