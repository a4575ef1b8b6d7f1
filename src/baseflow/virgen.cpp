#include "baseflow/virgen.h"

#include <string>
#include <string_view>

#include "baseflow/vircom.h"
#include "baseflow/virin.h"
#include "baseflow/virout.h"
#include "common/common.h"
#include "frame/getfile.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "frame/openout.h"
#include "frame/outtop.h"
#include "frame/calendar.h"
#include "frame/textutil.h"
#include "input/datinp.h"
#include "input/dayest.h"
#include "input/mdainp.h"
#include "input/riginp.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::int32_t rspUnit = 20;
constexpr std::int32_t xbeTitle = 61;  // the estimate nodes' title row

const Reader virgenReader{"Virgen"};

bool standard() { return ind.ioptio == 1; }

void trace(std::string_view line) {
    if (ind.ichk == 4) logLine(line);
}

void openResult(std::int32_t unit, std::string_view ext) {
    namext(maxfn, charx.filbas, ext, charx.filena);
    if (!openout(virgenReader, unit, charx.filena.trimmed(), io::Open::replace)) {
        bothBlock({"  Virgen; Problem opening file: " + charx.filena.str()});
        stopin("Virgen");
    }
}

void openResponse() {
    io::Text<256> rsp;
    rspname(charx.filbas, rsp);
    if (io::open(rspUnit, rsp.trimmed(), io::Open::old)) return;
    logBlock({" Virin; Problem reading file # " + i4(rspUnit), "   File name: " + rsp.str(),
              "   Problem record (next line):"});
    stopin("  Stopped in Virgin, see the log file (*.log)", "  Stopped in Virgin");
}

// The scratch file of one record per gage and step, which the averages of
// the run read back: a file without a name, gone when it is closed.
void openScratch() {
    if (io::open(scratchUnit, "", io::Open::scratch, io::Access::direct, scratchRecord)) return;
    stopin("  Stopped in Virgin, see the log file (*.log)", "  Stopped in Virgin");
}

// Closes the scratch file when the run ends, a stop included, so that no
// run leaves it behind.
struct ScratchGone {
    ScratchGone() = default;
    ScratchGone(const ScratchGone&) = delete;
    ScratchGone& operator=(const ScratchGone&) = delete;
    ~ScratchGone() { io::close(scratchUnit); }
};

// The headers of the result files.  The yearly files hold acre-feet
// whatever the output units, and say so, so that a simulation that reads
// *.xbm takes them as acre-feet; the daily records hold cfs, and say so
// too.
void headers() {
    const io::Text<5> label = names.cunitm;
    names.cunitm = " ACFT";
    outtop(xbiUnit, 1, standard() ? 1 : 37);
    outtop(xbgUnit, 0, 29);
    outtop(xbmUnit, 0, standard() ? 15 : 38);
    outtop(xbeUnit, 0, xbeTitle);
    names.cunitm = label;
    if (daycom.iday != 1) return;
    const io::Text<5> daily = names.cunitd;
    names.cunitd = names.cunitf;
    outtop(xbyUnit, standard() ? -2 : -1, standard() ? 41 : 42);
    names.cunitd = daily;
    outtop(xbxUnit, 1, standard() ? 43 : 44);
}

// The daily input: the old sequential response file names the daily files
// after six more records (seven with wells); the keyword form names them
// in its registry.
void dailyInput() {
    if (ind.infile != 1) skip(rspUnit, wel.iwell != 0 ? 7 : 6);
    logLine(" " + io::formatl({"  Virgen; Calling dayest iin, i12", rspUnit, 0}));
    trace(" Virgen; Calling DayEst");
    year(ind.iystr, sy1.iyrmo, sy1.imomo, names.cyr1);
    dayest(rspUnit, 0);
    daycom.idcyc = 0;
}

void resultList() {
    bothLine("");
    bothLine(rule72());
    bothLine(" Virgen; Baseflow Results Monthly ");
    bothLine("   Monthly Base flow information:          *.xbi");
    bothLine("   Monthly Base flow data for simulation:  *.xbm");
    bothLine("   Monthly Base flow at stream gages:      *.xbg");
    bothLine("   Monthly Base flow at stream estimates:  *.xbe");
    if (daycom.iday != 1) return;
    bothLine("");
    bothLine(rule72());
    bothLine(" Virgen; Baseflow Results Daily   ");
    bothLine("   Daily Base flow information:            *.xbx");
    bothLine("   Daily Base flow data for simulation:    *.xby");
    bothLine("   Daily Base flow at stream gages:        *.xgy");
    bothLine("   Daily Base flow at stream estimates:    *.xey");
}

}  // namespace

void virgen() {
    logLine("");
    logLine(standard() ? " Baseflow Option = base (Standard)" : " Baseflow Option = basefx (Ungaged Locations Only)");
    logLine("");
    logLine("");

    const ScratchGone scratch;
    openResult(xbiUnit, "xbi");
    openResult(xbgUnit, "xbg");
    openResult(xbmUnit, "xbm");
    openScratch();
    openResult(xbeUnit, "xbe");
    openResponse();

    skipn(rspUnit);
    datinp(rspUnit, 0, maxsta);
    trace(" Virgen; Out of Datinp");
    if (daycom.iday == 1) {
        openResult(xbyUnit, "xby");
        openResult(xbxUnit, "xbx");
        openResult(xgyUnit, "xgy");
        openResult(xeyUnit, "xey");
    }

    trace(" Virgen; Calling Riginp");
    riginp(rspUnit);
    trace(" Virgen; Back from Riginp");
    trace(" Virgen; Calling Outtop");
    headers();

    trace(" Virgen; Calling Mdainp(0)");
    mdainp(rspUnit, 0);
    trace(" Virgen; Calling Virin(0)");
    virin(0, rspUnit);
    if (daycom.iday == 1) dailyInput();

    ind.iyr = ind.iystr - 1;
    ind.imo = 0;
    daycom.idcyc = 0;
    io::screen("");
    for (ind.iyr = ind.iystr; ind.iyr <= ind.iyend; ++ind.iyr) {
        trace(" Virgen; Calling Mdainp(12)");
        mdainp(rspUnit, 12);
        trace(" Virgen; Calling Virin(12)");
        virin(1, rspUnit);
        trace(" Virgen; Calling Vircom(12)");
        vircom(rspUnit);
    }

    closeUnits({1, 2, 3, 4, 9, 10, 14, 15, 23, 24, 25, 55, 61, 64, 77, 81, 82, 84, 85, 87, 88, 90, 96, rspUnit,
                xbiUnit, xbgUnit, xbmUnit, xbeUnit, scratchUnit, xbyUnit, xbxUnit, xgyUnit, xeyUnit});
    resultList();
    bothLine("");
    bothLine(" Virgen; Successful Termination");
}

}  // namespace tav
