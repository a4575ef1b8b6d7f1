/*
 * Writes lines and ruled blocks to the units ind.nlog and ind.nchk and to the screen, and ends the
 * run. Blocks are built from the single-line writers, so a change to one of those reaches its
 * blocks too. The other stop routines end in the two-text stopin, which writes its lines before it
 * stops with code 1.
 */
#include "frame/messages.h"

#include <algorithm>

#include "common/ind.h"
#include "io/console.h"
#include "io/format.h"
#include "io/stop.h"
#include "io/units.h"

namespace tav {

std::string_view rule72() {
    static constexpr char u[] =
        "________________________________________________________________________";
    // 72 underscores and the terminating zero; the view returned leaves the zero out.
    static_assert(sizeof(u) == 73);
    return {u, 72};
}

void logLine(std::string_view line) { io::writeLine(ind.nlog, line); }

void bothLine(std::string_view line) {
    io::screen(line);
    logLine(line);
}

void logBlock(std::initializer_list<std::string_view> lines) {
    logLine("");
    logLine(rule72());
    for (std::string_view l : lines) logLine(l);
}

void bothBlock(std::initializer_list<std::string_view> lines) {
    bothLine("");
    bothLine(rule72());
    for (std::string_view l : lines) bothLine(l);
}

void chkLine(std::string_view line) { io::writeLine(ind.nchk, line); }

void chkBlock(std::initializer_list<std::string_view> lines) {
    chkLine("");
    chkLine(rule72());
    for (std::string_view l : lines) chkLine(l);
}

bool problemRecord(std::string_view routine, int unit, std::string_view name, int width, long back,
                   std::string_view eof) {
    const std::string lead = " " + std::string(routine) + "; ";
    const std::string unitNo = io::formatf("(i4)", {std::int32_t(unit)});
    logLine(lead + "Problem reading file # " + unitNo);
    logLine("   File name: " + std::string(name));
    logLine("   Problem record (next line):");
    std::string rec;
    const long read = io::isOpen(unit) ? io::recordsRead(unit) : 0;
    if (read > 0) {
        // The first record of the read, or the oldest the unit still has the place of.
        long n = std::clamp(back, 0L, read - 1) + 1;
        // With 10 records read and back 2, n is 3 and record 8 is read again. With 3 read and back
        // 5, n is held at 3, the first record. The limit of recordsKept applies only when the step
        // stops short of the first record.
        if (n < read) n = std::min(n, io::recordsKept(unit));
        io::backspace(unit, int(n));
    }
    // With nothing read yet, or a record that cannot be read back, the eof text is logged instead,
    // and false lets the caller choose to go on.
    if (read == 0 || io::readRecord(unit, rec) != io::Status::ok) {
        logLine(lead + std::string(eof) + " # " + unitNo + " encountered");
        logLine("   File name: " + std::string(name));
        return false;
    }
    // A width of 0 or less logs the record whole.
    if (width > 0 && rec.size() > std::size_t(width)) rec.resize(std::size_t(width));
    logLine(rec);
    return true;
}

void stopin(std::string_view routine) {
    std::string r(routine);
    stopin("  Stopped in " + r + ", see the log file (*.log)", "  Stopped in " + r);
}

void stopSeeLog(std::string_view routine) {
    const std::string stopped = "    Stopped in " + std::string(routine);
    io::screen(stopped);
    stopin("    See the *.log file", stopped);
}

void stopin(std::string_view screenLine, std::string_view logText) {
    io::screen(screenLine);
    // An empty logText keeps the stop out of the log, as chekin wants; a stop before the log is
    // open still reaches the screen.
    if (!logText.empty() && io::isOpen(ind.nlog)) logLine(logText);
    io::stop(1);
}

}  // namespace tav
