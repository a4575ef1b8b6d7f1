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
#include "input/datinp.h"
#include "input/demcons.h"
#include "input/mdainp.h"
#include "input/outtbl.h"
#include "input/outdeb.h"
#include "input/riginp.h"
#include "input/rigsor.h"
#include "io/console.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::int32_t rspUnit = 20;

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

    // Every study year of the monthly series, read as a simulation reads
    // them, and its demands against the decrees.  The calendar follows the
    // year, so that the listings date its months.
    io::screen("");
    for (ind.iyr = ind.iystr; ind.iyr <= ind.iyend; ++ind.iyr) {
        io::progress(" Data check for Year = " + i5(ind.iyr));
        year(ind.iyr, sy1.iyrmo, sy1.imomo, names.cyr1);
        mdainp(rspUnit, 12);
        demcons(1);
    }

    // The documentation tables, after the last year (until the yearly
    // listings write them).
    outtbl(0);
    outdeb(1);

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
