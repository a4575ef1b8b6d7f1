#include "frame/messages.h"

#include "common/ind.h"
#include "io/console.h"
#include "io/stop.h"
#include "io/units.h"

namespace tav {

std::string_view rule72() {
    static constexpr char u[] =
        "________________________________________________________________________";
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

void stopin(std::string_view routine) {
    std::string r(routine);
    stopin("  Stopped in " + r + ", see the log file (*.log)", "  Stopped in " + r);
}

void stopin(std::string_view screenLine, std::string_view logText) {
    io::screen(screenLine);
    if (io::isOpen(ind.nlog)) logLine(logText);
    io::stop(1);
}

}  // namespace tav
