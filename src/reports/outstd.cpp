#include "reports/outstd.h"

#include <string>

#include "common/charx.h"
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
constexpr Summary summaries[] = {{33, "xdd"}, {34, "xre"}, {46, "xop"}, {48, "xir"}, {41, "xwe"}, {40, "xss"}};

std::string lead(const Reader& r) { return "  " + std::string(r.name) + "; "; }

}  // namespace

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
    for (const Summary& s : summaries) {
        namext(maxfn, charx.filbas, s.ext, charx.filena);
        if (!openout(r, s.unit, charx.filena.trimmed(), io::Open::replace)) {
            logLine(lead(r) + "Problem opening file: " + charx.filena.str());
            logLine("  " + io::openError());
            stopReader(r);
        }
    }
    openreq(r, seqSkip, afterRun);

    outres();
    outdivw();
    outopr();
    if (wel.iwell >= 1) outwel();
    outxss();
    if (ifr.ireach == 1 || ifr.ireach == 3) outifr();

    for (const Summary& s : summaries) io::close(s.unit);
    if (io::isOpen(reqUnit)) io::close(reqUnit);
    ind.ibinop = 0;
}

}  // namespace tav
