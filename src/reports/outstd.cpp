/*
 * Produces the standard summaries in one pass: outstd opens the output files, finds the output
 * request, runs the report writers in turn and closes the units. The writers take no unit as
 * argument, so a summary must be open before its writer is called. openreq and outstd share
 * ind.ibinop and unit 22: the flag is 1 while a request is open and returns to 0 when the unit is
 * closed.
 */
#include "reports/outstd.h"

#include <string>

#include "common/charx.h"
#include "common/daycom.h"
#include "common/ifr.h"
#include "common/ind.h"
#include "common/limits.h"
#include "common/wel.h"
#include "frame/getfn.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "frame/openout.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/daydivo.h"
#include "reports/dayreso.h"
#include "reports/daywelo.h"
#include "reports/outdivw.h"
#include "reports/outifr.h"
#include "reports/outopr.h"
#include "reports/outres.h"
#include "reports/outwel.h"
#include "reports/outxss.h"

namespace tav {

namespace {

constexpr std::int32_t rspUnit = 20;
constexpr std::int32_t reqUnit = 22;

struct Summary {
    std::int32_t unit;
    std::string_view ext;
};
// The unit numbers are tied to the writers: outwel, for one, writes to 41. All six files are
// opened and replaced whatever the run holds, so without wells *.xwe is still created although
// outwel is not called.
constexpr Summary summaries[] = {{33, "xdd"}, {34, "xre"}, {46, "xop"}, {48, "xir"}, {41, "xwe"}, {40, "xss"}};
// The daily summaries of a daily data set.
constexpr Summary dailies[] = {{35, "xdy"}, {36, "xry"}, {37, "xwy"}};

std::string lead(const Reader& r) { return "  " + std::string(r.name) + "; "; }

// Each call overwrites the shared charx.filena, so the name must be used before the next summary
// is opened.
void open(const Reader& r, const Summary& s) {
    namext(maxfn, charx.filbas, s.ext, charx.filena);
    if (openout(r, s.unit, charx.filena.trimmed(), io::Open::replace)) return;
    logLine(lead(r) + "Problem opening file: " + charx.filena.str());
    logLine("  " + io::openError());
    stopReader(r);
}

// The end of a simulation writes the daily well summary only with wells;
// the report mode always.
bool written(const Summary& s, bool afterRun) { return s.unit != 37 || !afterRun || wel.iwell >= 1; }

}  // namespace

// Starts from ibinop 0, so a missing name, a blank one and a file that fails to open all end in
// the same message with the flag still 0.
void openreq(const Reader& r, std::int32_t seqSkip, bool afterRun) {
    ind.ibinop = 0;
    io::Text<256> name;
    bool named = false;
    if (ind.infile == 1) {
        name = charx.filreg(slotOutputRequest);
        if (!afterRun) logLine(" " + std::string(r.name) + "; *.out = " + name.str());
        named = !name.blank() && !nofile(name) && !io::Text<5>(name.view()).blank();
    } else {
        skip(rspUnit, seqSkip);
        std::string rec;
        if (io::readRecord(rspUnit, rec) == io::Status::ok) {
            name = rec;
            named = !io::Text<5>(name.view()).blank() && !nofile(name);
        }
    }
    if (named) {
        putpath(maxfn, name, charx.fpath1);
        logLine("");
        logLine(afterRun ? std::string("Output Request File 2 (*.out or *.xou)")
                         : lead(r) + "Output Control File (*.out or *.xou)");
        io::writef(ind.nlog, "(5x,a72)", {name});
        if (io::open(reqUnit, name.trimmed(), io::Open::old)) ind.ibinop = 1;
    }
    if (ind.ibinop == 0) {
        const std::string none = lead(r) + "No *.out file found, will print all stations";
        if (afterRun)
            logBlock({none});
        else
            logLine(none);
    }
}

void outstd(const Reader& r, std::int32_t seqSkip, bool afterRun) {
    const bool daily = daycom.iday == 1;
    for (const Summary& s : summaries) open(r, s);
    if (daily)
        for (const Summary& s : dailies)
            if (written(s, afterRun)) open(r, s);
    // A daily run holds its output request open from its start.
    if (!(afterRun && daily && ind.ibinop == 1 && io::isOpen(reqUnit))) openreq(r, seqSkip, afterRun);

    outres();
    outdivw();
    outopr();
    if (daily) {
        daydivo();
        dayreso();
        // dailies[2] is the *.xwy entry, so reordering that table would test the wrong unit here.
        // The same test guards the opening, which keeps daywelo from running without its file.
        if (written(dailies[2], afterRun)) daywelo();
    }
    if (wel.iwell >= 1) outwel();
    outxss();
    if (ifr.ireach == 1 || ifr.ireach == 3) outifr();

    for (const Summary& s : summaries) io::close(s.unit);
    // A monthly run opens none of these, and a daily one may have left out unit 37.
    for (const Summary& s : dailies)
        if (io::isOpen(s.unit)) io::close(s.unit);
    if (io::isOpen(reqUnit)) io::close(reqUnit);
    ind.ibinop = 0;
}

}  // namespace tav
