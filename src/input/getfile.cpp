/*
 * Settles the name of an input file, opens it and reports the failures that end a run. A name
 * comes either from the keyword registry or from the next record of the response file, then
 * openfile adds the path and logs the result.
 */
#include "input/getfile.h"

#include <string>

#include "common/common.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

// In the record form each call uses up one record of iin and slot plays no part, so calls must
// follow the order of names in the file.
void getfile(std::string_view routine, std::int32_t iin, std::int32_t slot, io::Text<256>& filena) {
    if (ind.infile == 1) {
        filena = charx.filreg(slot);
        return;
    }
    std::string rec;
    const io::Status st = io::readRecord(iin, rec);
    if (st == io::Status::end) {
        filena = "*.rsp";
        endOfFile(routine, iin, filena);
    }
    if (st == io::Status::error) {
        filena = "*.rsp";
        readError(routine, iin, filena);
    }
    filena = rec;
}

void openfile(std::string_view routine, std::int32_t unit, io::Text<256>& filena) {
    putpath(maxfn, filena, charx.fpath1);
    if (!io::open(unit, filena.trimmed(), io::Open::old)) {
        logBlock({"  " + std::string(routine) + "; Problem opening file: " + filena.str()});
        stopin(routine);
    }
    logLine("    " + filena.str());
}

void endOfFile(std::string_view routine, std::int32_t unit, const io::Text<256>& filena) {
    logBlock({" " + std::string(routine) + "; Problem. End of file # " + io::formatf("(i4)", {unit}) +
                  " encountered",
              "   File name: " + filena.str()});
    stopin(routine);
}

void readError(std::string_view routine, std::int32_t unit, const io::Text<256>& filena) {
    logBlock();
    problemRecord(routine, unit, filena.str(), 256);
    stopin(routine);
}

}  // namespace tav
