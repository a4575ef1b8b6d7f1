#include "input/xdebug.h"

#include <string>

#include "common/common.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "frame/openout.h"
#include "frame/outtop.h"
#include "frame/textutil.h"
#include "frame/calendar.h"
#include "frame/chekts.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "input/datinp.h"
#include "input/demcons.h"
#include "input/mdainp.h"
#include "input/ouflow.h"
#include "input/outdeb.h"
#include "input/outrch.h"
#include "input/riginp.h"
#include "input/rigsor.h"
#include "io/console.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::int32_t rspUnit = 20;
constexpr std::int32_t hisUnit = 18;

// The output files of the mode, in the order they are opened.
struct Output {
    std::int32_t unit;
    const char* ext;
    std::int32_t title;  // of the common header, 0 for none
};
constexpr Output outputs[] = {{7, "xcb", 23},  {8, "xcd", 24},  {11, "xwr", 4},  {13, "xci", 25},
                              {12, "xcw", 0},  {19, "xtb", 0},  {21, "xou", 0},  {22, "xrh", 0}};

void openOutputs() {
    for (const Output& o : outputs) {
        io::Text<256> name;
        namext(maxfn, charx.filbas, o.ext, name);
        if (!openout(Reader{"Xdebug"}, o.unit, name.trimmed(), io::Open::replace)) {
            logBlock({"  Xdebug; Problem opening file: ", name.str()});
            stopin("Xdebug");
        }
    }
}

// The historic gage flows, opened at the first study year.  A data set
// without them (none named, not found, blank or ending before the study)
// leaves the unit closed: the listings then check no historic flows.
void openHistoric() {
    logLine("");
    logLine(" Xdebug; Historic Streamflow File (*.rih) ");
    io::screen("");
    io::screen("  Xdebug; Historic Streamflow File (*.rih) ");
    io::Text<256>& filena = charx.filena;
    if (ind.infile == 1) filena = charx.filreg(slotStreamGageHistoricMonthly);
    // A name the data set does not give is not looked for.
    const std::int32_t count = ind.infile == 1 && nofile(filena) ? 0 : 999;
    float factor = 0;
    std::int32_t idummy = 0;
    chekpor(rspUnit, hisUnit, ind.nlog, 0, ind.ioptio, count, ind.iystr, daycom.imstr, 0, 8, factor, names.cyr1,
            maxfn, ind.infile, idummy, charx.fpath1, filena);
    if (idummy != 0) logLine(" Xdebug; FYI no historic streamflow data; the historic flows are not checked");
}

}  // namespace

void xdebug() {
    logLine("");
    logLine(" Check Option");
    logLine("");
    logLine("");

    openOutputs();

    io::Text<256> rsp;
    rspname(charx.filbas, rsp);
    if (!io::open(rspUnit, rsp.trimmed(), io::Open::old)) {
        logLine("  Xdebug; Problem opening file: ");
        logLine(rsp.str());
        stopin("Xdebug");
    }
    skipn(rspUnit);

    datinp(rspUnit, 0, maxsta);
    riginp(rspUnit);
    rigsor(maxnwr);
    demcons(0);
    mdainp(rspUnit, 0);

    // The old response file names two more files before the historic
    // gage flows.
    if (ind.infile == 0) skip(rspUnit, 2);
    openHistoric();

    ind.iyr = ind.iystr - 1;
    ouflow(0);
    io::screen("");

    // Every study year of the monthly series, read as a simulation reads
    // them, its demands against the decrees, and its listings.  The
    // calendar follows the year, so that the listings date its months.
    for (std::int32_t k = 1; k <= ind.iyend - ind.iystr + 1; ++k) {
        ind.iyr = ind.iystr + k - 1;
        io::progress(" Data check for Year = " + i5(ind.iyr));
        year(ind.iyr, sy1.iyrmo, sy1.imomo, names.cyr1);
        mdainp(rspUnit, 12);
        demcons(1);
        ouflow(k);
    }

    outdeb(1);
    outrch(ind.nlog, ind.numdiv, cid.cdivid, name1.divnm, "Div ", rchcom.crchdiv);
    outrch(ind.nlog, wel.numdivw, wel.cdividw, wel.divnmw, "Well", rchcom.crchwel);

    for (std::int32_t u : {1, 2, 3, 4, 55, 7, 8, 9, 10, 11, 12, 18, 19, 20, 21, 22, 77}) io::close(u);

    io::screen("");
    for (const char* l : {" Base flow data output in        *.xcb", " Direct Demand by River ID in    *.xcd",
                          " Instream Demand by River ID in  *.xci", " Well Demand by River ID in      *.xcw",
                          " Water Right List in             *.xwr", " Summary Tables in               *.xtb",
                          " Preliminary Output Control      *.xou", " Preliminary Reach Assignment    *.xrh"})
        io::screen(l);
    io::screen("");
    io::screen(" Xdebug; Successful Termination");
}

}  // namespace tav
