/*
 * Reads the output request on unit 22 in one pass: two header records, then the ID list, which
 * ends in a return or in a stop of the run. Each ID taken is stored with its kind at the same
 * place in two parallel lists. A request for everything is signalled by ioutreq alone. Neither
 * stopGetin nor badId returns, so the loop needs no exit after a call to them.
 */
#include "reports/getin.h"

#include <string>

#include "common/ind.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr int reqUnit = 22;
constexpr std::string_view idRecord = "(a12,1x,a24,1x,a3,1x,i5)";

[[noreturn]] void stopGetin(std::initializer_list<std::string_view> lines) {
    for (std::string_view l : lines) logLine(l);
    stopin("Getin");
}

[[noreturn]] void badId(const io::Text<12>& last, std::int32_t n) {
    stopGetin({"   Getin; End of file or error reading ID " + text(last), "          Remember to end with a -999",
               "          Number of IDs read (should be > or = 1): The number read = " + i5(n)});
}

// Whether a request of type `type` is one the writer of kind itype reads.
bool ofKind(std::int32_t itype, const io::Text<3>& type) {
    switch (itype) {
        case 0: return !(type == "OPR");
        case 2: return type == "RES";
        case 3: return type == "OPR";
        case 4: return type == "ISF";
        case 6: return type == "WEL";
        case 7:
            // Kind 7 is defined by exclusion, so DIV, WEL and a type that requestKind does not
            // know all count as its own.
            return !(type == "ISF" || type == "FLO" || type == "RES" || type == "OPR" || type == "OTH");
        default: return false;
    }
}

}  // namespace

std::int32_t requestKind(std::string_view type) {
    if (io::textEqual(type, "DIV") || io::textEqual(type, "ISF")) return 0;
    if (io::textEqual(type, "FLO")) return 1;
    if (io::textEqual(type, "RES")) return 2;
    if (io::textEqual(type, "OPR")) return 3;
    if (io::textEqual(type, "OTH")) return 4;
    if (io::textEqual(type, "WEL")) return 6;
    return noKind;
}

void getin(std::int32_t itype, std::int32_t& nidreq, std::int32_t maxsta, std::int32_t& ioutreq,
           Arr1<std::int32_t>& itypreq, io::Text<24>& cftype, io::Text<24>& cptype, Arr1<io::Text<12>>& cidreq) {
    io::rewind(reqUnit);
    skipn(reqUnit);
    if (!io::readf(reqUnit, "(a24)", {cftype}).ok()) stopGetin({"   End of file or error reading file type"});
    skipn(reqUnit);
    if (!io::readf(reqUnit, "(a24)", {cptype}).ok()) stopGetin({"   End of file or error reading parameter type"});
    nidreq = 0;
    skipn(reqUnit);
    ioutreq = 1;

    io::Text<12> id;
    for (;;) {
        io::Text<24> name;
        io::Text<3> type;
        std::int32_t iswitch = 0;
        if (!io::readf(reqUnit, idRecord, {id, name, type, iswitch}).ok()) badId(id, nidreq);
        const std::string_view first3 = id.sub(1, 3), first4 = id.sub(1, 4);
        // Only the first three characters decide: "0" padded with blanks asks for every structure,
        // while "0900" stays an ordinary ID. IDs taken earlier stay in the lists, and nidreq keeps
        // their number.
        if (first3 == "All" || first3 == "all" || first3 == "ALL" || first3 == "0  ") {
            ioutreq = 0;
            return;
        }
        if (first4 == "-999" || first4 == "    ") {
            // nidreq counts only the IDs taken, so a list whose switches are all 0 ends as an
            // empty one.
            if (nidreq >= 1) return;
            logLine("  Getin.for; Problem no output stations requested in file *.out");
            io::screen("  Getin.for; Problem no output  stations requested in file *.out");
            badId(id, nidreq);
        }
        // Tested after the end marks, because an end record with a blank switch gives 0 and would
        // otherwise be passed over.
        if (iswitch == 0) continue;
        // Checked before the count goes up: with maxsta 5 the sixth ID taken stops the run, and
        // the message names the fifth.
        if (nidreq >= maxsta)
            stopGetin({"   Getin; Problem more IDs requested than the list holds (" + std::to_string(maxsta) + ")",
                       "          The last one taken = " + text(cidreq(nidreq))});
        ++nidreq;
        cidreq(nidreq) = id;
        itypreq(nidreq) = requestKind(type.view());
        if (ofKind(itype, type) && id.at(1) == '#')
            stopGetin({"   Problem with ID provided = " + text(id), "   Remember to end the list of IDs with -999"});
    }
}

}  // namespace tav
