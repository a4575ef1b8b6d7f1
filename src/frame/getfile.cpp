/*
 * Gets a reader from a file type to an open unit, and ends the run in that reader's own manner
 * when this fails. The name comes from the registry or from the next response record, the
 * directory is put in front, and the unit is opened. The Reader passed along decides how messages
 * are laid out and how the stop ends, so every failure here leaves through stopReader.
 */
#include "frame/getfile.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/common.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

void say(const Reader& r, std::initializer_list<std::string_view> lines) {
    if (r.block) {
        logBlock(lines);
    } else {
        for (std::string_view l : lines) logLine(l);
    }
}

}  // namespace

void stopReader(const Reader& r) {
    // A stop function of the reader's own must not return; stopin serves the readers without one.
    if (r.stop) r.stop();
    stopin(r.name);
}

void getfile(const Reader& r, std::int32_t iin, std::int32_t slot, io::Text<256>& filena) {
    if (ind.infile == 1) {
        filena = charx.filreg(slot);
        return;
    }
    std::string rec;
    const io::Status st = io::readRecord(iin, rec);
    if (st != io::Status::ok) {
        // The failure is in the response file itself, so the messages name that. Neither stop
        // returns, so the assignment below sees only a good record.
        filena = "*.rsp";
        if (st == io::Status::end) endOfFile(r, iin, filena);
        readError(r, iin, filena);
    }
    filena = rec;
}

void openfile(const Reader& r, std::int32_t unit, io::Text<256>& filena) {
    putpath(maxfn, filena, charx.fpath1);
    if (!io::open(unit, filena.trimmed(), io::Open::old)) {
        say(r, {"  " + std::string(r.name) + "; Problem opening file: " + filena.str()});
        stopReader(r);
    }
    logLine("    " + filena.str());
}

bool openSlot(const Reader& r, std::int32_t unit, std::int32_t slot, std::string_view heading,
              io::Text<256>& filena) {
    // filena is set even when the result is false, and then holds the name beginning "-1".
    filena = charx.filreg(slot);
    if (nofile(filena)) return false;
    logLine(rule72());
    logLine(heading);
    openfile(r, unit, filena);
    skipn(unit);
    return true;
}

void closeUnits(std::initializer_list<std::int32_t> units) {
    for (std::int32_t u : units)
        if (io::isOpen(u)) io::close(u);
}

void endOfFile(const Reader& r, std::int32_t unit, const io::Text<256>& filena) {
    say(r, {" " + std::string(r.name) + "; Problem. End of file # " + io::formatf("(i4)", {unit}) + " encountered",
            std::string(r.fileLead) + filena.str()});
    stopReader(r);
}

std::int32_t intValue(const Reader& r, float x, std::string_view what) {
    // The range is tested in double, where both limits are exact, before the cast, which is
    // undefined outside it. So -3.7 gives -3, while 2147483648 and a NaN, which fails both
    // comparisons, go to the stop.
    const double t = std::trunc(double(x));
    if (t >= -2147483648.0 && t <= 2147483647.0) return std::int32_t(t);
    say(r, {io::formatl({"  " + std::string(r.name) + "; Problem " + std::string(what) + " =", x}),
            "          is beyond the range of an integer (-2147483648 to 2147483647)"});
    stopReader(r);
}

void readError(const Reader& r, std::int32_t unit, const io::Text<256>& filena) {
    if (r.block) logBlock();
    problemRecord(r.name, unit, filena.str(), 256);
    stopReader(r);
}

}  // namespace tav
