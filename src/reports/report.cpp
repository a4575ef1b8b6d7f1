#include "reports/report.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/common.h"
#include "frame/calendar.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "frame/openout.h"
#include "frame/outtop.h"
#include "frame/textutil.h"
#include "input/datinp.h"
#include "input/outdeb.h"
#include "input/riginp.h"
#include "input/rigsor.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/outpln.h"
#include "reports/outplt.h"
#include "reports/outrg.h"
#include "reports/outriv.h"
#include "reports/outsp.h"
#include "reports/outstd.h"
#include "reports/outsyt.h"
#include "reports/repcomp.h"
#include "results/bintop.h"
#include "results/layout.h"

namespace tav {

namespace {

constexpr std::int32_t rspUnit = 20;
constexpr std::int32_t lastReport = 21;

// The error exit of the report mode.
[[noreturn]] void stopReport() { stopin("  Stopped in Report, see log file", "  Stopped in Report"); }
const Reader reportReader{"Report", stopReport, false};

// What each report number does in this version.
enum class Kind { built, none };
struct Entry {
    std::string_view option;  // the command-line option of the number
    std::string_view name;    // as the menu shows it
    Kind kind;
    std::string_view writtenBy = {};  // a report that writes nothing: where its file comes from
};
// Program text: the reports by number, 1..21.
constexpr std::array<Entry, lastReport> entries = {{
    {"-xbn", "Data Printed to Binary files", Kind::built},
    {"-xnm", "Detailed Node Accounting", Kind::built},
    {"-xwb", "Water Balance", Kind::built},
    {"-xwr", "Water Right List", Kind::built},
    {"-xsu", "Selected Output", Kind::none, "the water supply summary *.xsu comes with report 10 (-xcu)"},
    {"-xrg", "Graph Data for Reservoirs", Kind::built},
    {"-xdg", "Graph Data for Diversions and Gauges", Kind::built},
    {"-xrc", "Comparison for Reservoirs", Kind::built},
    {"-xdc", "Comparison for Diversions and Gauges", Kind::built},
    {"-xcu", "Consumptive Use Model Report", Kind::built},
    {"-xrx", "Stream Information File Report", Kind::built},
    {"-xsc", "Stream Comparison", Kind::none, "the stream comparison *.xsc comes with report 9 (-xdc)"},
    {"-xst", "Standard Reports", Kind::built},
    {"-xsh", "Shortage Summary", Kind::none, "the shortage summary *.xsh comes with report 10 (-xcu)"},
    {"-xdl", "Structure List", Kind::built},
    {"-xsp", "Selected Parameter", Kind::built},
    {"-xwg", "Graph Data for Wells", Kind::built},
    {"-xwc", "Comparison for Wells", Kind::built},
    {"-xds", "Daily Selected Parameter", Kind::built},
    {"-NoLog", "NoLog", Kind::none, "it selects no report"},
    {"-xpl", "Plan", Kind::built},
}};

constexpr std::string_view menu[] = {
    "", "", "  Report; OUTPUT OPTION :", "  0 : Stop                      ", "  1 : Data Printed to Binary files",
    "  2 : Detailed Node Accounting  ", "  3 : Water Balance             ", "  4 : Water Right List          ",
    "  5 : Selected Output           ", "  6 : Graph Data for Reservoirs ",
    "  7 : Graph Data for Diversions and Gauges", "  8 : Comparison for Reservoirs ",
    "  9 : Comparison for Diversions and Gauges", " 10 : Consumptive Use Model Report",
    " 11 : Stream Information File Report", " 12 : Graph Data for Wells", " 13 : Standard Reports",
    " 15 : Structure List", " 16 : Selected Parameter", " 17 : Graph Data for Wells", " 18 : Comparison for Wells",
    " 19 : Daily Selected Parameter ", " 20 : ??? ", " 21 : Plan",
};

void optionLines(std::int32_t ioptio2) {
    logLine("  Report Option:");
    logLine("          Primary report option (ioptio)   = " + i5(ind.ioptio));
    logLine("          Secondary report optio (ioptio2) = " + i5(ioptio2));
}

// The time of day in hours.
double hours() {
    Arr1<std::int32_t> idat{3}, itim{4};
    dattim(idat, itim, ind.isgi);
    return itim(1) + itim(2) / 60.0 + itim(3) / 3600.0 + itim(4) * 0.01 / 3600.0;
}

// The report number: as given, or as typed at the menu (0 ends the run).
std::int32_t choose(std::int32_t n) {
    if (n > lastReport) n = 0;
    while (n == 0) {
        for (std::string_view l : menu) io::screen(l);
        const io::ReadResult r = io::readf(io::keyboard, "(i5)", {n});
        if (r.end()) {
            bothLine("  Report; End of input at the menu, no report was chosen");
            stopReport();
        }
        if (!r.ok()) n = lastReport + 1;
        else io::writel(ind.nlog, {"  Report from screen option = ", n});
        if (n == 0) return 0;
        if (n > lastReport) n = 0;
    }
    return n;
}

// A number that names no report, or a report that writes nothing: say
// which, and stop.
void available(std::int32_t n) {
    if (n < 1 || n > lastReport) {
        bothLine("  Report; Report number " + std::to_string(n) + " names no report");
        stopReport();
    }
    const Entry& e = entries[std::size_t(n - 1)];
    const std::string which = "  Report; Report " + std::to_string(n) + " (" + std::string(e.option) + ", " +
                              std::string(e.name) + ")";
    if (e.kind == Kind::none) {
        bothLine(which + " writes no file of its own: " + std::string(e.writtenBy));
        stopReport();
    }
}

// The binary result files of the simulation, as existing files, with their
// headers read into the data model.
void openResults() {
    auto open = [](std::int32_t unit) {
        if (!openres(resultFile(unit), io::Open::old)) {
            logLine("  Report; Problem opening file: " + charx.filena.str());
            stopReport();
        }
    };
    for (std::int32_t u : {42, 43, 44, 45, 47, 66, 67}) open(u);
    for (std::int32_t u : {42, 43, 44, 67}) bintop(u, 1, ind.nlog, ind.ichk);
    if (daycom.iday != 1) return;
    for (std::int32_t u : {49, 50, 65}) {
        open(u);
        bintop(u, 1, ind.nlog, ind.ichk);
    }
}

void period() {
    const std::string sim = io::formatf("('  Report; Simulation period  = ',2i5)", {ind.iystr0, ind.iyend0});
    const std::string rep = io::formatf("('          Reporting period   = ',2i5)", {ind.iystr, ind.iyend});
    logLine("");
    logLine(sim);
    logLine(rep);
    if (ind.iystr >= ind.iystr0 && ind.iyend <= ind.iyend0) return;
    bothLine("");
    bothLine("  Report; Report period not within simulation period");
    bothLine(sim);
    bothLine(rep);
    stopReport();
}

// A text report under the base name with its extension.
void openReport(std::int32_t unit, std::string_view ext) {
    namext(maxfn, charx.filbas, ext, charx.filena);
    if (!openout(reportReader, unit, charx.filena.trimmed(), io::Open::replace)) {
        logLine("  Report; Problem opening file: " + charx.filena.str());
        stopReport();
    }
}

// Report 4: the water rights and operating rules in priority order.
void rightList() {
    openReport(11, "xwr");
    riginp(rspUnit);
    rigsor(maxnwr);
    outdeb(0);
    bothLine("  Report; Water Right:  *.xwr");
    io::close(11);
}

// Report 13: the standard summaries, and the compact summary of a data set
// with a compact rule (its file made only then, so that a reservoir graph
// of the same name stays).
void standard() {
    riginp(rspUnit);
    // In the sequential response file the request file's name follows the
    // names of the optional files that are on.
    outstd(reportReader, seqSkip(14, 16));
    const bool compact = opr2.irgrg + opr2.irgco > 0;
    if (compact) {
        openReport(52, "xrg");
        outrg();
        io::close(52);
    }

    io::screen("");
    bothLine("  Report; Diversion Summary:         *.xdd");
    bothLine("  Report; Reservoir Summary:         *.xre");
    bothLine("  Report; Operating Rule Summary:    *.xop");
    if (ifr.ireach == 1 || ifr.ireach == 3) {
        io::screen("  Report; Instream Reach Summary:    *.xir");
        logLine("  Report; Instream Flow Reach:       *.xir");
    }
    if (wel.iwell > 0) {
        io::screen("  Report; Well Report Summary:       *.xwe");
        logLine("  Report; Well Summary:              *.xwe");
    }
    bothLine("  Report; Structure Summary:         *.xss");
    if (compact) bothLine("  Report; Rio Grande Compact Info:   *.xrg");
    if (daycom.iday == 1) {
        bothLine("  Report; Daily Diversion output in: *.xdy");
        bothLine("  Report; Daily Reservoir output in: *.xry");
        if (wel.iwell > 0) {
            bothLine("  Report; Daily Well output in:      *.xwy");
            bothLine("  Report; Note, other daily data (opr & isf) not provided");
        }
    }
}

// Report 21: the plan summary from the plan results, which only this
// report opens.
void planSummary() {
    if (!openres(resultFile(68), io::Open::old)) {
        logLine("  Report; Problem opening file: " + charx.filena.str());
        stopReport();
    }
    openReport(21, "xpl");
    logLine("  Report; calling plan output (outpln)");
    riginp(rspUnit);
    outpln();
}

// Report 15: the diversion structures with their capacities.
void structureList() {
    constexpr std::int32_t nf = 33;
    openReport(nf, "xdl");
    outtop(nf, 1, 22);
    io::writeLine(nf, "");
    io::writeLine(nf, "");
    io::writeLine(nf, "    # ID           Name                     Cap (cfs)");
    io::writeLine(nf, " ---- ------------ ------------------------ ---------");
    for (std::int32_t k = 1; k <= ind.numdiv; ++k)
        io::writef(nf, "(i5,1x,a12,1x,a24,1x,f8.0)", {k, cid.cdivid(k), name24(sy1.divnam, k), dv1.divcap(k)});
    bothLine("  Report; Diversion Structure: *.xdl");
    io::close(nf);
}

// Report 1: the binary records of the river nodes and of the reservoirs.
void binaryListing() {
    openReport(25, "xbn");
    openReport(26, "xbr");
    outsys(ind.iystr, ind.iyend);
    bothLine("  Report; Binary Output:  *.xbn and *.xbr");
    io::close(25);
    io::close(26);
}

// Report 2: the node accounting by year, then averaged over the years.
void nodeAccounting() {
    openReport(16, "xnm");
    outsyt(ind.iystr, ind.iyend);
    bothLine("  Report; Node Accounting: *.xnm");
    io::close(16);
    openReport(16, "xna");
    outsyta(ind.iystr, ind.iyend);
    bothLine("  Report; Ave Node Accounting: *.xna");
    io::close(16);
}

// A graph needs structures of its kind.
void structuresFor(std::int32_t count) {
    if (count > 0) return;
    logLine(io::formatf("('  Report; Problem number of structures for report =',i8)", {count}));
    stopReport();
}

// The ID of a structure to graph, typed at the keyboard; the end of the
// input stops the graphs as a blank does.
io::Text<12> typedId(std::string_view what) {
    io::screen(" ");
    io::screen(" Enter the " + std::string(what) + " ID to Plot or 0 to stop");
    io::screen(" ");
    io::Text<12> id;
    if (!io::readf(io::keyboard, "(a12)", {id}).ok()) id = "";
    return id;
}

bool noGraph(const io::Text<12>& id) { return id.blank() || id == "0"; }

// Report 6: the reservoir given on the command line, or typed.
void reservoirGraph(io::Text<12> id) {
    openReport(9, "xrg");
    structuresFor(ind.numres);
    if (id.blank()) id = typedId("reservoir");
    if (noGraph(id)) {
        io::screen(" Reservoir Plot Report in:  *.xrg");
        logLine("  Report; Reservoir Plot Report in:  *.xrg");
    } else {
        std::int32_t status = 0;
        outpltr(0, status, id);
        bothLine("  Report; Reservoir Plot: *.xrg");
    }
    io::close(9);
}

// Reports 7 and 17: the structure given on the command line, or each one
// typed until a blank or 0.
void graphs(std::int32_t n, const io::Text<12>& given) {
    const bool wells = n == 17;
    openReport(9, wells ? "xwg" : "xdg");
    structuresFor(wells ? wel.numdivw : ind.numdiv);
    for (;;) {
        io::Text<12> id = given;
        if (given.blank()) {
            id = typedId("Diversion");
            io::writef(ind.nlog, "(a12)", {id});
        }
        if (noGraph(id)) break;
        std::int32_t status = 0;
        if (wells)
            outpltw(0, status, id);
        else
            outpltd(0, status, id);
        if (!given.blank()) break;
    }
    bothLine(wells ? "  Report; Well Plot:  *.xwg" : "  Report; Diversion Plot:  *.xdg");
    io::close(9);
}

// Report 11: the historic gage flows, checked and opened on unit 3 at the
// report's first year (closed again when the data set names none, or the
// file has no data there); then the river data summary.
void riverSummary() {
    constexpr std::int32_t his = 3;
    bothLine("  Historic Streamflow Report: *.xrx");
    if (ind.infile == 0) skip(rspUnit, seqSkip(15, 17));
    histopen({slotStreamGageHistoricMonthly, his, 8, "*.rih", ind.rfacto0});
    openReport(33, "xrx");
    outriv();
    bothLine("  Report; River Summary: *.xrx");
    io::close(33);
    if (io::isOpen(his)) io::close(his);
}

// Reports 16 and 19: the output request on unit 22, then the selected
// parameter's tables.
void selectedParameter(std::int32_t n) {
    const bool daily = n == 19;
    openReport(21, daily ? "xds" : "xsp");
    openReport(24, daily ? "xd2" : "xs2");
    io::Text<256> name;
    // The monthly report names a request it cannot read or open by its type.
    auto cannot = [&](bool byType) {
        if (byType)
            logLine("  Report; Problem opening file type: *.out");
        else
            logLine("  Report; Problem opening file: " + name.str());
        stopReport();
    };
    if (ind.infile == 1) {
        name = charx.filreg(slotOutputRequest);
        if (daily) logLine(" Report; *.out = " + name.str());
    } else {
        skip(rspUnit, seqSkip(23, 27));
        std::string rec;
        const io::Status read = io::readRecord(rspUnit, rec);
        if (read == io::Status::end) cannot(false);
        if (read != io::Status::ok) cannot(!daily);
        name = rec;
    }
    for (bool withPath : {false, true}) {
        if (withPath) putpath(maxfn, name, charx.fpath1);
        logLine("");
        logLine("  Report; Output Control File (*.out or *.xou)");
        io::writef(ind.nlog, "(5x,a72)", {name});
    }
    if (!daily) logLine(name.str());
    if (!io::open(22, name.trimmed(), io::Open::old)) cannot(!daily);

    if (daily) {
        outspd();
        io::screen("  Report; Daily Special Parameter (Matrix): *.xds");
        io::screen("  Report; Daily Special Parameter (Column): *.xd2");
        logLine("  Report; Daily Special Parameter -Matrix: *.xds");
        logLine("  Report; Daily Special Parameter -Column: *.xd2");
    } else {
        outsp();
        io::screen(" Report; Special Parameter Rep. (Matrix): *.xsp");
        io::screen(" Report; Special Parameter Rep. (Column): *.xs2");
        logLine(" ");
        logLine(" Report; Special Parameter Rep. (Matrix): *.xsp");
        logLine(" Report; Special Parameter Rep. (Column): *.xs2");
    }
    io::close(21);
    io::close(24);
}

void closeFiles() {
    for (std::int32_t u : {1, 2, 3, 4, 9, 11, 12, 19, 20, 21, 22, 25, 27, 28, 33, 34, 35, 36, 37, 40, 41, 46, 48, 52})
        if (io::isOpen(u)) io::close(u);
    for (const ResultFile& f : resultFiles)
        if (io::isOpen(f.unit)) io::close(f.unit);
}

}  // namespace

void report(std::int32_t, std::int32_t, std::int32_t ioptio2, const io::Text<12>& stationId) {
    logLine("");
    optionLines(ioptio2);
    const double t1 = hours();

    io::Text<256> rsp;
    rspname(charx.filbas, rsp);
    if (!io::open(rspUnit, rsp.trimmed(), io::Open::old)) {
        logLine("  Report; Problem opening file: " + rsp.str());
        stopReport();
    }
    skipn(rspUnit);

    const std::int32_t n = choose(ioptio2);
    if (n != 0) {
        available(n);
        const bool controlOnly = n == 6 || n == 7 || n == 12 || n == 16 || n == 19;
        datinp(rspUnit, controlOnly ? 1 : 0, maxsta);
        if (n != 15) {
            openResults();
            period();
        }
        logLine("");
        optionLines(n);
        year(ind.iystr, sy1.iyrmo, sy1.imomo, names.cyr1);

        switch (n) {
            case 1: binaryListing(); break;
            case 2: nodeAccounting(); break;
            case 3: runBudget(reportReader, stationId); break;
            case 4: rightList(); break;
            case 6: reservoirGraph(stationId); break;
            case 7: case 17: graphs(n, stationId); break;
            case 8: runResComp(reportReader, stationId); break;
            case 9: runDivComp(reportReader, stationId); break;
            case 10: runCu(reportReader); break;
            case 11: riverSummary(); break;
            case 13: standard(); break;
            case 15: structureList(); break;
            case 16: case 19: selectedParameter(n); break;
            case 18: runWelComp(reportReader, stationId); break;
            case 21: planSummary(); break;
            default: break;
        }
    }

    double elapsed = (hours() - t1) * 60.0 * 60.0;
    if (elapsed < 0) elapsed += 24.0 * 60.0 * 60.0;  // past midnight
    const std::int32_t years = std::max(ind.iyend - ind.iystr + 1, 1);
    logLine("");
    io::writef(ind.nlog, "('   Time to Report              = ',f8.3,' seconds  or ',f8.3,' seconds/year')",
               {elapsed, elapsed / years});
    io::screen("");
    io::screen(" Report; Successful Termination");
    closeFiles();
}

}  // namespace tav
