/*
 * Drives one run from the command line to the exit status. run calls the steps in a fixed order,
 * and they pass their results on through the shared data structures such as opts, files and acre.
 * The options read early decide which later steps take place. run never returns: normal ends and
 * stops alike leave it as an io::StopRun, which cumain turns into the exit status.
 */
#include "cumodel/program/cumain.h"

#include <exception>
#include <string>

#include "cumodel/budget/wrdiv.h"
#include "cumodel/budget/wsupsum.h"
#include "cumodel/data/cudata.h"
#include "cumodel/frame/cuhead.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/initcon.h"
#include "cumodel/frame/openout.h"
#include "cumodel/frame/rculine.h"
#include "cumodel/methods/bcmeth.h"
#include "cumodel/methods/etdaily.h"
#include "cumodel/methods/othuse.h"
#include "cumodel/program/getcmd.h"
#include "cumodel/program/steps.h"
#include "cumodel/readers/areatot.h"
#include "cumodel/readers/chkdaily.h"
#include "cumodel/readers/rdcch.h"
#include "cumodel/readers/rdccu.h"
#include "cumodel/readers/rdcds.h"
#include "cumodel/readers/rdcli.h"
#include "cumodel/readers/rddaily.h"
#include "cumodel/readers/rdfd.h"
#include "cumodel/readers/rdkbc.h"
#include "cumodel/readers/rdstr.h"
#include "cumodel/readers/tmpchk.h"
#include "cumodel/summaries/cusum.h"
#include "cumodel/summaries/insum.h"
#include "cumodel/summaries/supsum.h"
#include "cumodel/summaries/wrddc.h"
#include "cumodel/summaries/wxsum.h"
#include "io/clock.h"
#include "io/console.h"
#include "io/format.h"
#include "io/stop.h"
#include "io/units.h"

namespace cu {

namespace {

// Step 1: the start of the run.
void start() {
    const io::DateTime t = io::now();
    runid.rundat = io::formatf("(i4.4,2i2.2)", {t.year, t.month, t.day});
    // The clock gives hundredths and the format wants three decimals: 37 hundredths are written as
    // .370.
    runid.runtim = io::formatf("(3i2.2,'.',i3.3)", {t.hour, t.minute, t.second, t.hundredths * 10});
    runid.rptsep = " ";
    clrname();
    initcon();
    // The supply steps are skipped unless a reader raises ISUPLY above this 0.
    opts.sumflg = 0;
    opts.wceff = 0;
    opts.ISUPLY = 0;
    season.jbeg.fill(0);
    season.jend.fill(0);
}

// Step 2: the base name, from the first argument or typed at the prompt.
// It must leave room for an extension in the file names.
void basename() {
    std::string tail;
    getcmd(tail, lenfn);
    // getcmd pads with blanks, so a blank first character means that no argument was given.
    if (tail[0] == ' ') {
        io::screen(" Enter base name?");
        std::string typed;
        io::keyboardLine(typed);
        if (typed.size() > std::size_t(lenfn)) typed.resize(std::size_t(lenfn));
        files.basnam = typed;
        // lbase is the position just after the name, one more than its length: 5 for a base name
        // of 4 characters.
        files.lbase = std::int32_t(files.basnam.trimmed().size()) + 1;
        io::screen(listed({files.lbase - 1, " ", files.basnam.trimmed()}));
    } else {
        // The name ends at the first blank, so further arguments are ignored; without a blank it
        // fills the whole length.
        const std::size_t blank = tail.find(' ');
        files.basnam = tail.substr(0, blank);
        files.lbase = std::int32_t(blank == std::string::npos ? tail.size() : blank) + 1;
    }
    // A name cut to lenfn characters above is still longer than this limit, so the cut cannot hide
    // an overlong name.
    if (files.lbase - 1 > lenfn - lenext) {
        io::screen(listed({"Base name too long: more than", std::int32_t(lenfn - lenext),
                           " characters leave no room for the extensions of the", std::int32_t(lenfn),
                           "-character file names.  Exiting program"}));
        cuend(1);
    }
}

// Steps 3 and 4: the log, the response file and the banner.
void openrun() {
    const std::string base(files.basnam.sub(1, std::size_t(files.lbase - 1)));
    files.fnrcu = base + ".rcu";
    files.fnlog = base + ".log";
    files.ipdy = 0;
    // The log is created before the response file is read: it must be no
    // file the response file names.
    notinput(files.fnlog.trimmed());
    // Until the log is open, failures can go only to the screen; from here on outLog can be used.
    if (!io::open(nlog, files.fnlog.trimmed(), io::Open::replace)) {
        io::screen("Cannot create the log file " + files.fnlog.str() + ".  Exiting program");
        io::screen("  " + io::openError());
        cuend(1);
    }
    if (!io::open(nrcu, files.fnrcu.trimmed(), io::Open::old)) {
        outLog("Response file not found.  Exiting program");
        cuend(1);
    }
    io::errorScreen(banner());
    cuhead(nlog);
    outLog("Reading response file");
    logLine("Input files found in response file (.RCU):");
}

// Step 16: the evapotranspiration method.
void method() {
    // Method 2 does not arrive here, since run ends after othuse for it. In the daily methods
    // rddaily loads the station data before etdaily computes from them.
    switch (opts.ietmeth) {
        case 1:
            crops.ckind.fill(0);
            rdkbc();
            outLog("Summarizing input to file *.sum and processing");
            insum();
            outLog("Starting Blaney Criddle Process");
            bcmeth();
            break;
        case 3: case 4: case 5:
            crops.ckind.fill(0);
            outLog("Summarizing input to file *.sum and processing");
            insum();
            rddaily();
            wxsum();
            outLog(opts.ietmeth == 3   ? "Starting Penman-Monteith Process"
                   : opts.ietmeth == 4 ? "Starting Modified Hargreave Process"
                                       : "Starting ASCE Penman-Monteith Process");
            etdaily();
            break;
        default:
            break;  // no method: the summaries show zero requirements
    }
}

// Step 17: the farm water budget, after a presimulation that sets the
// starting soil moisture when the control file asks for one.
void budget() {
    errLog("Preparing Water Budget:");
    // ipresim tells wsupsum which pass it is in: 1 the presimulation, 2 the final simulation after
    // it, 0 a single simulation.
    if (opts.ismopt == 2) {
        opts.ipresim = 1;
        io::errorScreen("  presimulation to initialize soil moisture");
        wsupsum();
        io::errorScreen("  finished");
        io::errorScreen("  final simulation");
        opts.ipresim = 2;
        // The final pass must not ask for another initialization, so the option changes to 1 and
        // stays so for the rest of the run.
        opts.ismopt = 1;
        wsupsum();
    } else {
        opts.ipresim = 0;
        wsupsum();
    }
    io::errorScreen("  finished");
}

[[noreturn]] void run() {
    // Data and units left by an earlier run in the same process are cleared before anything is
    // set.
    resetData();
    io::closeAll();
    start();
    basename();
    openrun();
    rcuread();  // 5

    rdccu1();  // 6
    // cudone does not return, so a run of other uses reads no climate, structure or crop files
    // through the steps below.
    if (opts.ietmeth == 2) {
        outLog("Starting summary of other uses");  // 18a
        othuse();
        cudone();
    }
    rdcli();  // 7
    // chkdaily takes the station list from the daily files and sets clim.nwsta, which the
    // weighting of stations loops over later.
    if (opts.ietmeth > 2) {  // 8
        chkdaily();
    } else {
        tmpchk();
        if (opts.ieffp > 0) pptchk();
    }
    rdstr();   // 9
    rdccu2();  // 10
    rdcch();   // 11
    if (opts.ISUPLY > 0) {  // 12
        wrdiv();
        outLog("Reading water supply file");
    }
    rdcds();    // 13
    rdfd();     // 14
    areatot();  // 15
    method();   // 16
    // The budget follows the method step and precedes the summaries that report the supply.
    if (opts.ISUPLY > 0) budget();  // 17

    io::errorScreen("Writing consumptive use summary: ");  // 18
    logLine("Writing consumptive use summary ");
    cusum();
    if (opts.ISUPLY > 0)
        for (int i = 1; i <= strs.nbasin; ++i) supsum(i);

    if (opts.iddcfl > 0) {  // 19
        wrddc();
        if (opts.ISUPLY == 4) wrgwp();
    }
    cudone();  // 20
}

}  // namespace

// A warning anywhere in the run changes only the closing lines; the exit status remains 0.
void cudone() {
    if (runid.lwarn) {
        logLine("Successful Completion with warnings. See warnings listed above.");
        io::screen("Successful Completion with warnings. See log file.");
    } else {
        outLog("Successful Completion");
    }
    cuend(0);
}

int cumain() {
    try {
        run();
    } catch (const io::StopRun& s) {
        // The normal end comes through here too, with code 0 from cudone.
        return s.code;
    } catch (const std::exception& e) {
        // A fault of the program itself: say so, close the files, and end
        // as a stop does.
        const std::string fault = std::string("Drumlex; internal error: ") + e.what();
        io::screen(fault);
        // Writing to the log may itself fail; that second fault is swallowed so that the files are
        // still closed and 1 is returned.
        try {
            logLine(fault);
        } catch (const std::exception&) {
        }
        io::closeAll();
    }
    return 1;
}

}  // namespace cu
