#include "reports/getpar.h"

#include <algorithm>
#include <string>

#include "common/ind.h"
#include "common/parmcom.h"
#include "frame/messages.h"
#include "io/format.h"

namespace tav {

namespace {

// Values of a record that a name can stand for.
constexpr std::int32_t lookedAt = 37;
constexpr std::int32_t carriedValue = 13;

// The name of value k of a record of kind itype ("" for a kind without names).
io::Text<24> valueName(std::int32_t itype, std::int32_t k) {
    switch (itype) {
        case 0: case 1: return parmcom.prmdiv(k);
        case 2: return parmcom.prmres(k);
        case 6: return wellValueName(k);
        default: return {};
    }
}

void list(std::string_view caption, std::int32_t itype, std::int32_t n) {
    logLine("");
    logLine(caption);
    for (std::int32_t k = 1; k <= n; ++k) io::writef(ind.nlog, "(2x,i5,1x,a24)", {k, valueName(itype, k)});
}

void listAll() {
    list(" Available diversion or streamflow parameters:", 0, 37);
    list(" Available reservoir parameters:", 2, 26);
    list(" Available well parameters:", 6, nwelO);
}

std::string_view kindWord(std::int32_t itype) {
    switch (itype) {
        case 0: return "Diversion";
        case 1: return "StreamGage";
        case 2: return "Reservoir";
        case 6: return "Well";
        default: return "          ";
    }
}

}  // namespace

io::Text<24> wellValueName(std::int32_t k) {
    const auto& t = parmcom.prmwel;
    // A table that already names the carried water is the record's own.
    if (t(carriedValue) == "Carried" || k < carriedValue) return t(k);
    if (k == carriedValue) return "Carried";
    return t(std::min(k - 1, mamparm));
}

void getpar(std::int32_t itype, std::int32_t& number, const io::Text<24>& name) {
    ind.io99 = 99;
    if (itype == 99) {
        listAll();
        return;
    }
    if (itype == 0 || itype == 1 || itype == 2 || itype == 6)
        for (std::int32_t k = 1; k <= lookedAt; ++k)
            if (valueName(itype, k).view() == name.view()) {
                number = k;
                return;
            }
    logLine(" ");
    logLine("   Getpar; For type = " + std::string(kindWord(itype)));
    logLine("           Parameter not found = " + std::string(name.view()));
    listAll();
    stopin("Getpar");
}

}  // namespace tav
