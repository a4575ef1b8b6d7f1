/*
 * Prepares and runs the budget, comparison and consumptive-use reports. Each run opens its text
 * files, and where needed the historic series, reach tables and scratch files, calls the writer,
 * announces the results and closes its units. Unit numbers are reused between runs, so that
 * closing matters. In the sequential form the response file is read forward, which fixes the order
 * in which records are skipped and series opened. File names pass through the shared charx.filena,
 * which each opening overwrites.
 */
#include "reports/repcomp.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "common/charx.h"
#include "common/daycom.h"
#include "common/effmaxc.h"
#include "common/ifr.h"
#include "common/ind.h"
#include "common/limits.h"
#include "common/names.h"
#include "common/rchcom.h"
#include "common/sjripc.h"
#include "common/soilc.h"
#include "common/tsfilec.h"
#include "common/wel.h"
#include "frame/chekts.h"
#include "frame/getfn.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "frame/openout.h"
#include "input/riginp.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/compare.h"
#include "reports/getrch.h"
#include "reports/outbal2.h"
#include "reports/outcu.h"
#include "reports/outdivc.h"
#include "reports/outresc.h"
#include "reports/outrev.h"
#include "reports/outwelc.h"

namespace tav {

namespace {

constexpr std::int32_t rspUnit = 20, rchUnit = 55;

// A text report under the base name with its extension.
void openText(const Reader& r, std::int32_t unit, std::string_view ext) {
    // Builds the name in the shared charx.filena, which the failure message below reads back.
    namext(maxfn, charx.filbas, ext, charx.filena);
    if (openout(r, unit, charx.filena.trimmed(), io::Open::replace)) return;
    logLine("  Report; Problem opening file: " + charx.filena.str());
    stopReader(r);
}

// A scratch file of the historic copies: direct access, no name.
void openScratch(const Reader& r, std::int32_t unit) {
    if (!io::open(unit, "", io::Open::scratch, io::Access::direct, histRecl)) stopReader(r);
}

// The water rights, for the summaries a blank selector adds to the
// comparisons; then the records of the sequential response file that lie
// between the ones read and the historic series sought.
void rightsThenSkip(const io::Text<12>& id, std::int32_t off, std::int32_t on) {
    // riginp reads a number of records that is not known beforehand, so they are counted around
    // the call and taken off the skip. If 17 lie before the series and riginp took 6, 11 are left;
    // the floor of 0 covers a larger count.
    const long before = io::recordsRead(rspUnit);
    if (id.blank()) riginp(rspUnit);
    const long taken = io::recordsRead(rspUnit) - before;
    if (ind.infile == 0) skip(rspUnit, std::max(seqSkip(off, on) - std::int32_t(taken), 0));
}

// A comparison needs structures of its kind.
void needStructures(const Reader& r, std::int32_t count) {
    if (count != 0) return;
    logLine(io::formatf("('  Report; Problem number of structures for report =',i8)", {count}));
    stopReader(r);
}

}  // namespace

// With no wells, off = 15, ifr.ireach = 2 and soil on, the result is 15 + 2 = 17. An ifr.ireach of
// 1 adds nothing.
std::int32_t seqSkip(std::int32_t off, std::int32_t on) {
    std::int32_t n = wel.iwell == 0 ? off : on;
    for (bool sw : {ifr.ireach > 1, sjripc.isjrip != 0, tsfilec.itsfile != 0, effmaxc.ieffmax != 0,
                    soilc.isoil != 0})
        if (sw) ++n;
    return n;
}

void histopen(const Historic& h) {
    // Frees the unit if an earlier use left it open.
    if (io::isOpen(h.unit)) io::close(h.unit);
    io::Text<256>& filena = charx.filena;
    // Goes to chekpor as 999, or as 0 when the keyword form names no file or one that is not
    // found. In the sequential form the name is not known yet, so nothing is tested here.
    std::int32_t count = 999;
    if (ind.infile == 1) {
        filena = charx.filreg(h.slot);
        if (filena.blank() || nofile(filena)) count = 0;
    }
    // Starts as the control file's factor, so that the two differ below only if chekpor puts
    // another in its place.
    float factor = h.control;
    std::int32_t idummy = 1;
    chekpor(rspUnit, h.unit, ind.nlog, 0, ind.ioptio, count, ind.iystr, daycom.imstr, 0, h.itype, factor,
            names.cyr1, maxfn, ind.infile, idummy, charx.fpath1, filena);
    // Still nonzero after the call means there is no series to compare factors for.
    if (idummy != 0) return;
    // Contents are used as read whatever the control file's factor.
    if (h.contents && factor <= 0.001f) return;
    // Differences up to 0.001 are taken as rounding. Beyond that the run goes on and the log alone
    // tells of it.
    if (std::fabs(factor - h.control) <= 0.001f) return;
    logLine(std::string(72, '-'));
    logLine("  Mdainp; WARNING FILE " + std::string(h.label));
    logLine(io::formatf("('          HAS A UNIT CONVERSION FACTOR         = ',f10.4)", {factor}));
    logLine(io::formatf("('          WHILE THE CONTROL FILE HAS A FACTOR  = ',f10.4)", {h.control}));
    logLine(io::formatf("('          THE TIME SERIES DATA CONTROLS FACTOR = ',f10.4)", {factor}));
    logLine("          Note the above override was implemented in Tavilent Version 11.02");
}

std::int32_t rchread(const Reader& r, std::int32_t itype, std::string_view ctype, bool shown) {
    io::Text<256> name = charx.filreg(slotReachData);
    // With 0 reaches a caller still runs; outwelc, for one, then puts all structures into its
    // single extra slot.
    if (name.blank() || nofile(name)) return 0;
    // runCu calls this twice, for diversions and then for wells; the second call finds the unit
    // open and goes on without opening it or logging its name again.
    if (!io::isOpen(rchUnit)) {
        putpath(maxfn, name, charx.fpath1);
        const std::string line = "  Reach Report File (*.rch) " + name.str();
        if (shown) bothLine(line);
        else logLine(line);
        if (!io::open(rchUnit, name.trimmed(), io::Open::old)) {
            logLine("  Report; Problem opening file: " + name.str());
            stopReader(r);
        }
    }
    // Any type other than exactly "Well" fills the diversion tables, with their own size limit.
    const bool wells = ctype == "Well";
    std::int32_t count = 0, nrch = 0;
    getrch(ind.nlog, maxrch, wells ? maxdivw : maxsta, itype, io::Text<4>(ctype), count, nrch,
           wells ? rchcom.crchwel : rchcom.crchdiv, wells ? rchcom.rchwel : rchcom.rchdiv);
    return nrch;
}

// Report 3: the surface and ground-water budgets.
void runBudget(const Reader& r, const io::Text<12>& id) {
    openText(r, 27, "xwb");
    openText(r, 28, "xgw");
    outbal2(ind.iystr, ind.iyend, id);
    io::screen(" Report; Surface Water Balance:  *.xwb");
    logLine("  Report; Surface Water Balance:  *.xwb");
    // Both files are opened in any case, but the ground-water one is announced only when wells are
    // on.
    if (wel.iwell > 0) {
        io::screen(" Report; Ground Water Balance:   *.xgw");
        logLine("  Report; Ground Water Balance:   *.xgw");
    }
    closeUnits({27, 28});
}

// Report 8: the reservoirs against their historic contents.
void runResComp(const Reader& r, const io::Text<12>& id) {
    needStructures(r, ind.numres);
    logLine("EOM Content File (*.eom) ");
    if (ind.infile == 0) skip(rspUnit, seqSkip(13, 15));
    // Unit 55 is also the reach file's unit. It has to be closed at the end of this run, or
    // rchread would take the contents file for an open reach file.
    histopen({slotReservoirHistoricMonthly, 55, 25, "*.eom", ind.cfacto0, true});
    openText(r, 9, "xrc");
    openScratch(r, 1);
    outresc(id);
    logLine(" ");
    bothLine("  Report; Reservoir Comparison:  *.xrc");
    closeUnits({9, 1, 55});
}

// Report 9: the diversions and the stream gages against their historic
// records.
void runDivComp(const Reader& r, const io::Text<12>& id) {
    closeUnits({3, 4});
    // Has to come before both histopen calls: in the sequential form each takes the next record,
    // streamflow first and diversions second.
    rightsThenSkip(id, 15, 17);
    logLine("  Historic Streamflow File (*.rih) ");
    histopen({slotStreamGageHistoricMonthly, 3, 8, "*.rih", ind.rfacto0});
    logLine("  Historic Diversion File (*.ddh) ");
    histopen({slotDiversionHistoricMonthly, 4, 9, "*.ddh", ind.dfacto0});
    const std::int32_t nreach = rchread(r, -3, "Div ", true);
    openText(r, 9, "xdc");
    openText(r, 10, "xsc");
    openScratch(r, 1);
    openScratch(r, 2);
    outdivc(id, nreach);
    logLine(" ");
    bothLine("  Report; Diversion Comparison:  *.xdc");
    bothLine("  Report; Streamflow comparison: *.xsc");
    // The reach unit is closed here as well; closing it makes a later rchread open the file
    // afresh.
    closeUnits({9, 10, 1, 2, 3, 4, rchUnit});
}

// Report 10: consumptive use, shortage, supply, by reach, and the
// reservoirs' evaporation.
void runCu(const Reader& r) {
    openText(r, 33, "xcu");
    openText(r, 34, "xsh");
    openText(r, 35, "xsu");
    openText(r, 36, "xev");
    openText(r, 37, "xwd");
    const std::int32_t nrch = rchread(r, -3, "Div ", false);
    const std::int32_t nrchw = rchread(r, 6, "Well", false);
    // The two reach counts stay apart because diversions and wells have separate reach tables.
    outcu(maxdivw, maxcus, nrch, nrchw);
    outrev();
    for (std::string_view l : {"  Report; Total Consumptive Use: *.xcu", "  Report; Total Reservoir Evap:  *.xev",
                               "  Report; Total Shortage:        *.xsh", "  Report; Total Supply:          *.xsu",
                               "  Report; Total by WD:           *.xwd"})
        bothLine(l);
    closeUnits({33, 34, 35, 36, 37, rchUnit});
}

// Report 18: the well structures against their historic pumping.
void runWelComp(const Reader& r, const io::Text<12>& id) {
    needStructures(r, wel.numdivw);
    // The offset is 19 with or without wells, since needStructures has already stopped a run
    // without well structures.
    rightsThenSkip(id, 19, 19);
    logLine("  Historic Well Pumping (*.weh) ");
    histopen({slotWellHistoricMonthly, 3, 11, "*.weh", ind.wfacto0});
    const std::int32_t nreach = rchread(r, 6, "Well", false);
    // The reaches are in the rchcom tables by now, so the file can be closed before the report is
    // written.
    closeUnits({rchUnit});
    openText(r, 9, "xwc");
    // outwelc copies the historic series into this file, so it has to be open before the call.
    openScratch(r, 1);
    outwelc(id, nreach);
    logLine(" ");
    bothLine("  Report; Well Comparison:  *.xwc");
    closeUnits({9, 1, 3});
}

}  // namespace tav
