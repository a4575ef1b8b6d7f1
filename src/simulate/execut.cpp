#include "simulate/execut.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/calendar.h"
#include "frame/downstream.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "frame/openout.h"
#include "frame/outtop.h"
#include "frame/textutil.h"
#include "input/datinp.h"
#include "input/dayest.h"
#include "input/demcons.h"
#include "input/getplnw.h"
#include "input/mdainp.h"
#include "input/riginp.h"
#include "input/rigsor.h"
#include "io/clock.h"
#include "io/console.h"
#include "io/format.h"
#include "io/stop.h"
#include "io/units.h"
#include "oprules/rgrg.h"
#include "reports/outpln.h"
#include "reports/outrg.h"
#include "reports/outstd.h"
#include "results/bintop.h"
#include "results/daymon.h"
#include "results/layout.h"
#include "results/outcalls.h"
#include "results/outmon.h"
#include "river/evasec.h"
#include "river/lagring.h"
#include "river/netorder.h"
#include "river/planeva.h"
#include "river/sepsec.h"
#include "simulate/bomsec.h"
#include "simulate/calldat.h"
#include "simulate/dayset.h"
#include "simulate/walk.h"

namespace tav {

namespace {

constexpr std::int32_t rspUnit = 20;
constexpr std::int32_t reqUnit = 22;   // the output request of a daily run
constexpr std::int32_t xtpUnit = 96;
constexpr std::int32_t planUnit = 68;  // the plan results, opened last
constexpr std::int32_t simulateX = 8;  // ioptio of -simulatex: no standard reports

const Reader execReader{"Execut", stopExecut};

[[noreturn]] void cannotOpen(const io::Text<256>& name) {
    bothBlock({io::formatf("('  Execut; Problem opening file: ',a72)", {name})});
    stopExecut();
}

// The text reports opened with the result files, in their order.
struct TextFile {
    std::int32_t unit;
    std::string_view ext;
    io::Open status;
};
constexpr TextFile textFiles[] = {
    {33, "xdd", io::Open::replace}, {34, "xre", io::Open::replace}, {41, "xwe", io::Open::replace},
    {46, "xop", io::Open::replace}, {48, "xir", io::Open::replace}, {51, "xrp", io::Open::replace},
    {53, "xca", io::Open::replace}, {52, "xrg", io::Open::replace}, {40, "xss", io::Open::replace},
    {21, "xpl", io::Open::unknown}};

void openResult(std::int32_t unit) {
    if (!openres(resultFile(unit), io::Open::replace, "Execut")) cannotOpen(charx.filena);
}

void openText(std::int32_t unit, std::string_view ext, io::Open status) {
    namext(maxfn, charx.filbas, ext, charx.filena);
    if (!openout(execReader, unit, charx.filena.trimmed(), status)) cannotOpen(charx.filena);
}

// Every result file and text report of the run, created empty.
void openOutputs() {
    for (const ResultFile& f : resultFiles)
        if (f.unit != planUnit) openResult(f.unit);
    for (const TextFile& t : textFiles) openText(t.unit, t.ext, t.status);
    openResult(planUnit);
}

void openResponse() {
    io::Text<256> rsp;
    rspname(charx.filbas, rsp);
    logLine(io::formatf("('  Execut; ',a40)", {io::Text<40>("Response File (*.rsp)")}));
    io::writef(ind.nlog, "(5x,a72)", {rsp});
    if (!io::open(rspUnit, rsp.trimmed(), io::Open::old)) cannotOpen(rsp);
}

bool dailyModel() { return daycom.iday != 0; }

// The daily summaries a daily run writes at its end, created with the
// result files.
constexpr TextFile dailyFiles[] = {
    {35, "xdy", io::Open::replace}, {36, "xry", io::Open::replace}, {37, "xwy", io::Open::replace}};

// The output request of a daily run, open on unit 22 for the whole run
// (ibinop 1): the keyword form names it in the registry, the sequential
// form in the record after five more names (six with wells).
void dailyRequest() {
    io::Text<256> name;
    bool named = false;
    if (ind.infile == 1) {
        name = charx.filreg(slotOutputRequest);
        named = !name.blank() && !nofile(name);
    } else {
        skip(rspUnit, wel.iwell != 0 ? 6 : 5);
        std::string rec;
        named = io::readRecord(rspUnit, rec) == io::Status::ok;
        name = io::Text<72>(rec).str();
    }
    if (!named) {
        logBlock({"  Execut; Problem daily model requires a *.out file"});
        stopExecut();
    }
    putpath(maxfn, name, charx.fpath1);
    logLine(io::formatf("('  Execut; ',a40)", {io::Text<40>("Output Request File (*.out or *.xou)")}));
    io::writef(ind.nlog, "(5x,a72)", {name});
    if (!io::open(reqUnit, name.trimmed(), io::Open::old)) cannotOpen(name);
    ind.ibinop = 1;
}

// The restart threshold of the walk (cfs): every move above a small flow,
// or the moves of one walk adding up to |ireopx| acre-feet a month.
void reoperationCheck() {
    if (dv2.ireopx >= 0)
        dv2.reopchk = daycom.iday == 0 ? 0.01f : 0.001f;
    else
        dv2.reopchk = float(-dv2.ireopx) * 43560.0f / 24.0f / 3600.0f / 31.0f;
    logBlock({io::formatf("('  Execut; FYI Reoperation check = ',f10.3,' cfs')", {dv2.reopchk}),
              io::formatf("(32x,'= ',f10.3,' af/mo')", {dv2.reopchk * ind.factor * 31.0f})});
}

void planWells() {
    const io::Text<72> name(charx.filreg(slotPlanWells).view());
    if (!name.view().starts_with("-1")) getplnw();
}

// What the driver keeps over the run.
struct Run {
    io::Timer timer;
    float fac = 0;               // af per cfs over the step
    std::int32_t itertot = 0;    // passes of the walk summed over the steps
    WalkRun walk;
    const HandlerTable handlers = defaultHandlers();  // what the walk calls
    bool reports = true;         // -simulate: the standard reports at the end
};

// The compact accounting after a step (annual 0) or a year (annual 1),
// for each basin whose rule operated in the (last) step: it writes the
// month's record of *.b66, or carries the year over and writes its record.
void compact(Run& run, std::int32_t annual) {
    WalkRun& w = run.walk;
    if (opr2.irgrg > 0 && w.rgidx != 0) rgrg(w.iw, w.rgidx, 1, w.rgnrg, annual, 1);
    if (opr2.irgco > 0 && w.coidx != 0) rgrg(w.iw, w.coidx, 2, w.conrg, annual, 1);
}

// The end of a month: its results, its call lines, and its slot of the
// monthly rings emptied for the month it will stand for next.
void endOfMonth() {
    outmon(maxsta);
    outcallr();
    const std::int32_t imo = ind.imo;
    for (std::int32_t j = 1; j <= ind.nstrnd; ++j) {
        sy3.retur(imo, j, 1) = 0;
        sy3.retur(imo, j, 2) = 0;
        sy3.depl(imo, j) = 0;
    }
    for (std::int32_t np = 1; np <= plancom.nplan; ++np) {
        plancom.pobl(imo, np) = 0;
        plancom.pcredm(imo, np) = 0;
    }
}

void month(Run& run) {
    const std::int32_t mon = ind.mon;
    const bool daily = dailyModel();
    if (!run.reports)
        io::progress(" Execut;  Year" + i5(sy1.iyrmo(mon)) + " Month " + text(charx.xmonam(mon)));
    if (++ind.imo > monthRingLength()) ind.imo = 1;
    run.fac = stepFac();
    // A step a day in the daily model (28 in every February).
    const std::int32_t imd = daily ? sy1.mthday(mon) : 1;
    bomsec();
    if (daily) dayest(rspUnit, 12);
    if (ind.ichk >= 90)
        logBlock({"  Execut; Year and month = " + i5(sy1.iyrmo(mon)) + " " + text(charx.xmonam(mon))});
    if (ind.icall > 0) calldat(0, 0, 0, run.walk.callRows, 0, run.fac);
    run.walk.callRows = 0;

    for (std::int32_t step = 1; step <= imd; ++step) {
        daycom.idy = step;
        if (++daycom.idcyc > dayRingLength()) daycom.idcyc = 1;
        if (daily) dayset();
        run.itertot += walkRights(run.fac, run.walk, run.handlers);
        if (ind.numres != 0) {
            sepsec();
            evasec();
            if (plancom.nplan > 0) planeva();
        }
        if (daily) daymon(0);
        compact(run, 0);
    }
    if (daily) daymon(1);
    endOfMonth();
}

void loops(Run& run) {
    for (ind.iyr = ind.iystr;; ++ind.iyr) {
        year(ind.iyr, sy1.iyrmo, sy1.imomo, names.cyr1);
        if (ind.iyr > ind.iyend) break;
        logBlock({"  Execut;  Year = " + i5(ind.iyr)});
        mdainp(rspUnit, 12);
        run.walk.recovery = 0;
        demcons(1);
        for (ind.mon = 1; ind.mon <= 12; ++ind.mon) month(run);
        compact(run, 1);
    }
}

// The times of a run: seconds in all and per year, the same in minutes.
// A period of no years has no time per year.
void timeLines(std::string_view title, double seconds, std::int32_t years) {
    const double perYear = years > 0 ? seconds / years : 0.0;
    logLine(title);
    io::writef(ind.nlog, "(41x,'= ',f8.3,' seconds')", {seconds});
    io::writef(ind.nlog, "(41x,'= ',f8.3,' seconds/year')", {perYear});
    io::writef(ind.nlog, "(41x,'= ',f8.3,' minutes')", {seconds / 60.0});
    io::writef(ind.nlog, "(41x,'= ',f8.3,' minutes/year')", {perYear / 60.0});
}

std::int32_t studyYears() { return ind.iyend - ind.iystr + 1; }

void performance(const Run& run) {
    const WalkRun& w = run.walk;
    // A run of no step has no month of its maximum.
    const io::Text<4> name = w.maxitMon >= 1 && w.maxitMon <= 12 ? charx.xmonam(w.maxitMon) : io::Text<4>();
    bothBlock({"  Execut; On Year " + i5(w.maxitYear) + " Month " + text(name) + " Day " + i4(w.maxitDay),
               "          The maximum number of iterations = " + i5(w.maxit)});

    // Averages over the months of the period; a period of no years has
    // none.
    const std::int32_t months = 12 * studyYears();
    const auto perMonth = [months](double total) { return months > 0 ? float(total / months) : 0.0f; };
    logLine("  Execut; Performance Info:");
    io::writef(ind.nlog, "('    Reoperation switch (ireopx fr *.ctl) = ',i12)", {dv2.ireopx});
    io::writef(ind.nlog, "('    Reoperation comparison (cfs)         = ',f16.3)", {dv2.reopchk});
    io::writef(ind.nlog, "('    Reoperation comparison (af/mo)       = ',f16.3)", {dv2.reopchk * run.fac});
    io::writef(ind.nlog, "('    Ave iterations per month             = ',f16.3)", {perMonth(run.itertot)});
    io::writef(ind.nlog, "('    Ave calls to replace per month       = ',f16.3)", {perMonth(w.reptot)});

    timeLines("  Execut; Time to Process:", run.timer.seconds(), studyYears());
}

// The standard reports from the result files.
void standardReports() {
    bothBlock({"  Execut; Writing reports"});
    // In the sequential response file the output request follows five
    // more names, six with wells.
    outstd(execReader, wel.iwell >= 1 ? 6 : 5, true);
    if (opr2.irgrg + opr2.irgco >= 1) outrg();
    if (plancom.nplan > 0) outpln();
}

void outputList(const Run& run) {
    bothBlock({"  Execut; Successful Run output files are:"});
    if (!run.reports) {
        bothLine("");
        bothLine(" No standard reports generated");
        bothLine(" To get them run report -xst");
        return;
    }
    struct Entry {
        const char* line;
        bool on;
    };
    const Entry entries[] = {
        {" Diversion output:             *.xdd", true},
        {" Reservoir output:             *.xre", true},
        {" Operating Rule Info:          *.xop", true},
        {" Instream Reach Info:          *.xir", true},
        {" Structure Summary:            *.xss", true},
        {" Call (Control) Summary:       *.xca", true},
        {" Well output:                  *.xwe", wel.iwell >= 1},
        {" SJRIP Output:                 *.xsj", sjripc.isjrip >= 1},
        {" Plan Output:                  *.xpl", plancom.nplan >= 1},
        {" Replacement Reesrvoir Output: *.xrp", repx.irepn >= 1},
        {" Rio Grande Compact Info:      *.xrg", opr2.irgrg + opr2.irgco >= 1},
        {" Daily Diversion output:       *.xdy", dailyModel()},
        {" Daily Reservoir output:       *.xry", dailyModel()},
        {" Daily Well output:            *.xwy", dailyModel() && wel.iwell >= 1},
        {" Daily Naturalized Streamflow  *.xtp", dailyModel() && ind.ichk == 8},
        {" Note, other daily data not available", dailyModel()},
    };
    bothLine("");
    for (const Entry& e : entries)
        if (e.on) bothLine(e.line);
}

// Exchanges, bypasses and releases for a depletion need an engineering
// analysis the program does not make.
void depletionWarning() {
    bool exchange = false;
    for (std::int32_t k = 1; k <= ind.numopr; ++k) exchange = exchange || opr2.ityopr(k) == 24 || opr2.ityopr(k) == 25;
    if (opr2.idepl != 1 && !exchange) return;
    logBlock({"  Execut; Warning at least one operating rule specified an ",
              "          EXCHANGE or BYPASS (Type 24 or 25) or a Plan or ",
              "          Reservoir release to meet a structures DEPLETION",
              "          not its DIVERSION (Types 27, 28, 32 or 33). These",
              "          activities typically require an engineering",
              "          analysis to insure no injury occurs. ",
              "          Note Tavilent can provide an estimate of the",
              "          associated Terms and Conditions and weather or",
              "          not they are satisfied in the plan output file",
              "          (*.xpl). However because this information is often",
              "          negotiated Tavilent assumes the user is applying ",
              "          these rules properly and does not provide any",
              "          additional warnings or checks."});
}

void closeUnits(std::initializer_list<std::int32_t> units) {
    for (std::int32_t u : units)
        if (io::isOpen(u)) io::close(u);
}

void setUp(Run& run) {
    io::screen("");
    io::screen(" Subroutine Execut");
    logBlock({"  Execut; Execut Option", "", ""});
    callcom.ioutcl = 0;

    openOutputs();
    openResponse();
    skipn(rspUnit);
    datinp(rspUnit, 0, maxsta);
    run.fac = dailyModel() ? ind.factor : ind.factor * 31.0f;
    if (dailyModel())
        for (const TextFile& t : dailyFiles) openText(t.unit, t.ext, t.status);

    year(ind.iystr, sy1.iyrmo, sy1.imomo, names.cyr1);
    if (ind.ichk == 8) {
        namext(maxfn, charx.filbas, "xtp", charx.filena);
        logLine(io::formatf("('  Execut; ',a40)", {io::Text<40>("Temporary File (*.xtp)")}));
        io::writef(ind.nlog, "(5x,a72)", {charx.filena});
        if (!openout(execReader, xtpUnit, charx.filena.trimmed(), io::Open::unknown)) cannotOpen(charx.filena);
    }

    ind.iystr0 = ind.iystr;
    ind.iyend0 = ind.iyend;
    for (std::int32_t u : {42, 43, 44, 49, 50, 65, 67}) bintop(u, 0, ind.nlog, ind.ichk);
    outtop(51, 2, 32);
    outtop(53, 1, 51);

    reoperationCheck();
    // The walk writes the rows of the right followed through the driver's
    // report.
    if (ind.icall > 0) calldat(-1, 0, 0, run.walk.callRows, 0, run.fac);

    riginp(rspUnit);
    rigsor(maxnwr);
    planWells();
    demcons(0);
    mdainp(rspUnit, 0);
    if (dailyModel()) {
        dailyRequest();
        year(ind.iystr, sy1.iyrmo, sy1.imomo, names.cyr1);
        dayest(rspUnit, 0);
        // The day's river is carried down the network in its order.
        networkOrder();
    }

    ind.imo = 0;
    daycom.idcyc = 0;
    io::screen(" Subroutine Execut");
    io::screen("");
}

void endOfRun(Run& run) {
    closeUnits({1, 2, 3, 4, 55});
    if (dailyModel()) closeUnits({13, 14, 15, 16});
    performance(run);
    if (run.reports) standardReports();
    outputList(run);
    depletionWarning();
    closeUnits({9, 10, 12, 14, 15, 20, 24, 25, 31, 36, 37});
    for (std::int32_t u = 41; u <= 53; ++u) closeUnits({u});
    closeUnits({55, 65, 67, 77});
    timeLines("  Execut; Time to Process & Report:", run.timer.seconds(), studyYears());
    bothBlock({"  Execut; Successful Termination"});
}

}  // namespace

void execut() {
    Run run;
    run.reports = ind.ioptio != simulateX;
    setUp(run);
    {
        // The walks down the river go by the laid-out network while the
        // steps run, and by idncod again after them (or after a stop).
        struct LaidOut {
            LaidOut() { layChains(ind.numsta); }
            ~LaidOut() { dropChains(); }
            LaidOut(const LaidOut&) = delete;
            LaidOut& operator=(const LaidOut&) = delete;
        } laidOut;
        loops(run);
    }
    endOfRun(run);
}

}  // namespace tav
