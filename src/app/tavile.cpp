/*
 * Runs one session of the program, from the command line to the exit code. run() parses the
 * options, ends early for those that only print, opens the log and check files, and then runs one
 * mode, or several from the menu. Options, names and unit numbers live in the shared ind and
 * charx, which freshModel resets before each mode. run() never returns: each way out throws, and
 * tavile() turns the exception into the exit code.
 */
#include "app/tavile.h"

#include <exception>
#include <string>

#include "app/banner.h"
#include "app/parse.h"
#include "baseflow/virgen.h"
#include "common/common.h"
#include "frame/getfn.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "frame/openout.h"
#include "frame/setpar.h"
#include "input/xdebug.h"
#include "io/console.h"
#include "io/format.h"
#include "io/stop.h"
#include "io/units.h"
#include "reports/report.h"
#include "simulate/execut.h"

namespace tav {

namespace {

constexpr int rspUnit = 20;

// The error stop of the main program.
[[noreturn]] void stopTavile() { stopin("Tavile"); }
const Reader tavileReader{"Tavile", stopTavile};

void writeHistory(int unit, bool whole) {
    const auto& parts = revisionHistory();
    // Without whole only the first part, the newest, is written; this needs the history to hold at
    // least one part.
    for (std::size_t p = 0; p < (whole ? parts.size() : 1); ++p)
        for (const std::string& l : parts[p]) io::writeLine(unit, l);
}

void showMenu() {
    static constexpr const char* menu[] = {
        "",
        " Option? ",
        "",
        "   [0] : STOP",
        "   [1] : Baseflow",
        "   [2] : Simulate",
        "   [3] : Report",
        "   [4] : Data Check",
        "   [5] : Version",
        "   [6] : Help",
        "   [7] : Update",
        "   [8] : SimulateX (without reports)",
        "   [9] : BaseflowX (ungaged locations only)",
    };
    // The numbers shown are the values of the Option enum, so what is typed goes straight into
    // ind.ioptio.
    for (const char* l : menu) io::screen(l);
    io::screen("");
}

// The mode word of the log and the mode routine of an option.
const char* modeWord(std::int32_t option) {
    switch (option) {
        case optSimulate: case optSimulateX: return "Simulate  ";
        case optReport: return "Report    ";
        case optCheck: return "Check     ";
        default: return "Baseflow  ";
    }
}

void runMode(std::int32_t option) {
    switch (option) {
        case optSimulate: case optSimulateX: execut(); break;
        case optReport: report(0, 0, ind.ioptio2, charx.getid); break;
        case optCheck: xdebug(); break;
        // Baseflow and BaseflowX both come here; the step in vircom.cpp tells them apart by
        // testing ind.ioptio for 1.
        default: virgen(); break;
    }
}

// Every mode run starts from a fresh data model; what the command line
// and the start-up set is carried over.
void freshModel() {
    // Copies are taken by value because resetModel works on the very variables they come from. A
    // new start-up setting has to be added both here and below, or it is lost before the mode
    // runs. The unit numbers are not carried over: they come from resetModel itself, as at
    // start-up.
    const std::int32_t ioptio = ind.ioptio, ioptio2 = ind.ioptio2;
    const io::Text<256> filbas = charx.filbas, fpath1 = charx.fpath1;
    const io::Text<12> getid = charx.getid;
    resetModel();
    ind.ioptio = ioptio;
    ind.ioptio2 = ioptio2;
    charx.filbas = filbas;
    charx.fpath1 = fpath1;
    charx.getid = getid;
}

[[noreturn]] void normalEnd(const io::Text<256>& logName) {
    io::screen("  Tavile; See detailed messages in file: " + logName.str());
    io::stop(0);
}

[[noreturn]] void run() {
    // Clears what an earlier call of tavile() in the same process may have left in the model and
    // on the units.
    resetModel();
    io::closeAll();

    // A provisional log takes what the command line and the base name
    // checks write before the real log is open.
    charx.filbas = "tavile";
    namext(maxfn, charx.filbas, "log", charx.filena);
    if (!io::open(ind.nlog, charx.filena.trimmed(), io::Open::unknown)) io::openNull(ind.nlog);

    parse(maxfn, ind.ioptio, ind.ioptio2, charx.filbas, charx.getid);
    getpath(maxfn, charx.filbas, charx.fpath1);

    // Until the log of the base name is open, log lines go nowhere.
    io::close(ind.nlog);
    io::openNull(ind.nlog);

    // No case falls through, since io::stop does not return. The log unit is a null unit here, so
    // banner and gnu show only what they send to the screen. Help needs nothing more, because
    // parse has already printed it.
    switch (ind.ioptio) {
        case optHelp:
            io::stop(0);
        case optVersion:
            banner(io::screenUnit);
            io::stop(0);
        case optWarranty: case optConditions: case optContact:
            banner(ind.nlog);
            gnu(ind.ioptio, ind.nlog);
            io::stop(0);
        case optTest:
            banner(ind.nlog);
            // With selector 1, a missing file TestError leads to the error stop; otherwise the
            // test option ends with code 0.
            if (ind.ioptio2 == 1 && !io::open(1, "TestError", io::Open::old)) stopTavile();
            io::stop(0);
        default:
            break;
    }

    io::Text<256> logName;
    namext(maxfn, charx.filbas, "log", logName);
    // With -NoLog the unit stays on the null unit opened above, so later log writes need no test
    // of their own.
    if (ind.ioptio2 != optNoLog) {
        if (!openout(tavileReader, ind.nlog, logName.trimmed(), io::Open::unknown)) {
            io::screen("  Tavile; Problem opening file: " + logName.str());
            io::screen("  " + io::openError());
            stopTavile();
        }
        banner(ind.nlog);
        banner(io::screenUnit);
        io::screen("");
        io::screen("  Opening log file " + logName.str());
    }

    if (ind.ioptio == optUpdate) {
        // With a log, screen and log both get the newest part; without one, the screen gets the
        // whole history.
        if (ind.ioptio2 != optNoLog) {
            banner(io::screenUnit);
            writeHistory(io::screenUnit, false);
            banner(ind.nlog);
            writeHistory(ind.nlog, false);
        } else {
            banner(io::screenUnit);
            writeHistory(io::screenUnit, true);
        }
        io::stop(0);
    }

    namext(maxfn, charx.filbas, "chk", charx.filena);
    if (!openout(tavileReader, ind.nchk, charx.filena.trimmed(), io::Open::unknown)) {
        bothLine("  Tavile; Problem opening file: " + charx.filena.str());
        stopTavile();
    }
    banner(ind.nchk);

    // The mode loop: one mode from the command line, or the menu until the
    // user ends it.
    bool menu = false;
    for (;;) {
        if (ind.ioptio == 0) {
            menu = true;
            showMenu();
            const io::ReadResult r = io::readl(io::keyboard, {ind.ioptio});
            // End of input has to stop the run: going back to the menu would meet the same end
            // again, without limit.
            if (r.end()) {
                // Nothing more will be typed: a batch run without an option.
                bothLine("  Tavile; End of input at the menu, no option was given");
                stopTavile();
            }
            if (!r.ok()) {
                // Cleared so that a value left by the failed read cannot be run as an option; 0
                // brings the menu back.
                ind.ioptio = 0;
                io::screen(" ** Invalid option, try again **");
                continue;
            }
        }
        // A 0 at this point was typed by the user, since an option not yet set has just been
        // through the menu.
        if (ind.ioptio == 0 || ind.ioptio == optHelp) normalEnd(logName);
        if (ind.ioptio == optVersion || ind.ioptio == optUpdate) {
            io::screen(" ** Invalid option (Version, Help, or Update)");
            io::screen(" ** Try again **");
            // Only the menu can lead here, as both options end the run earlier when given on the
            // command line.
            ind.ioptio = 0;
            continue;
        }

        // Has to come before the response file is read, because the reset would wipe the file
        // names getfn delivers.
        freshModel();
        io::Text<256> rspName;
        rspname(charx.filbas, rspName);
        logLine("");
        logLine(rule72());
        logLine(io::formatf("('  Tavile; ',a48)", {io::Text<48>("Response File (*.rsp)")}));
        logLine("     " + rspName.str());
        if (!io::open(rspUnit, rspName.trimmed(), io::Open::old)) {
            bothLine("  Tavile; Problem opening file: " + rspName.str());
            stopTavile();
        }
        skipn(rspUnit);
        getfn(rspUnit, ind.nlog, ind.infile, maxfile, charx.filreg, filenum.filenum, charx.filtyp);
        io::close(rspUnit);
        setpar(mamparm, ind.nlog, parmcom.prmdiv, parmcom.prmres, parmcom.prmwel);

        logLine(rule72());
        logLine(std::string("  Tavile; Option Specified = ") + modeWord(ind.ioptio));
        runMode(ind.ioptio);

        // An option from the command line runs once. After a menu choice the option goes back to
        // 0, so the loop asks again.
        if (!menu) normalEnd(logName);
        io::close(rspUnit);
        ind.ioptio = 0;
    }
}

}  // namespace

int tavile() {
    try {
        run();
    } catch (const io::StopRun& s) {
        // This handler stands first, so an ordinary stop gives its own code and is not reported as
        // an internal error.
        return s.code;
    } catch (const std::exception& e) {
        // A fault of the program itself: say so and end like a stop.
        try {
            io::screen(std::string("  Tavile; Internal error: ") + e.what());
            // The fault may have come before the log unit was opened, hence the test.
            if (io::isOpen(ind.nlog)) io::writeLine(ind.nlog, std::string("  Tavile; Internal error: ") + e.what());
            io::stop(1);
        } catch (const io::StopRun& s) {
            // io::stop above throws inside a handler, which the outer handlers do not catch; this
            // inner one takes its code.
            return s.code;
        } catch (...) {
        }
    }
    // Reached when even reporting the fault failed; the exit code is still 1.
    return 1;
}

}  // namespace tav
