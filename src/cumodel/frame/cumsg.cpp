/*
 * Sends messages to the screen and the log, and ends the run on bad input. Warnings pass through
 * the same writers after setting runid.lwarn, while the stops write their lines first and then
 * reach io::halt through cuend.
 */
#include "cumodel/frame/cumsg.h"

#include "cumodel/data/limits.h"
#include "cumodel/data/runid.h"
#include "io/console.h"
#include "io/format.h"
#include "io/stop.h"
#include "io/units.h"

namespace cu {

void logLine(std::string_view line) {
    if (io::isOpen(nlog)) io::writeLine(nlog, line);
}

void outLog(std::string_view line) {
    io::screen(line);
    logLine(line);
}

void errLog(std::string_view line) {
    io::errorScreen(line);
    logLine(line);
}

// Only the first item decides the leading blank: {"Error ", 5} gets one added here, {5, " rows"}
// does not. An empty list counts as text.
std::string listed(io::OutList items) {
    // A leading number brings its own blank.
    const bool number = items.size() > 0 && items.begin()->kind() != io::ItemKind::chars;
    if (number) return io::formatl(items);
    std::string r(1, ' ');
    r += io::formatl(items);
    return r;
}

void warnLog(std::string_view line) {
    runid.lwarn = true;
    logLine(line);
}

void warnErr(std::string_view line) {
    runid.lwarn = true;
    errLog(line);
}

void warnOut(std::string_view line) {
    runid.lwarn = true;
    outLog(line);
}

void badrec(int unit, std::string_view what, const io::ReadResult& r, std::string_view record) {
    const std::string why = r.end() ? "the file ends after line " + std::to_string(io::recordsRead(unit)) : r.why;
    outLog("Problem reading " + std::string(what) + " in file " + io::nameOf(unit) + ": " + why);
    // At the end of the file the last record was read without trouble, so it is shown only for a
    // failed read; a record given by the caller is shown in both cases.
    if (!record.empty()) outLog("  Problem record: " + std::string(record));
    else if (!r.end()) outLog("  Problem record: " + io::lastRecord(unit));
    cuend(1);
}

void overlim(int unit, std::string_view what, int limit) {
    outLog(listed({"File ", io::nameOf(unit), ": more than", std::int32_t(limit), " ", what,
                   ", the limit of drumlex's tables.  Exiting Drumlex."}));
    outLog("  Problem record: " + io::lastRecord(unit));
    cuend(1);
}

void custop(std::initializer_list<std::string_view> lines) {
    for (std::string_view l : lines) outLog(l);
    cuend(1);
}

void cuend(int code) { io::halt(code); }

}  // namespace cu
