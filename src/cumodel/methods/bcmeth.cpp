#include "cumodel/methods/bcmeth.h"

#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cuhead.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/openout.h"
#include "cumodel/methods/bcstruc.h"
#include "cumodel/methods/bd1.h"
#include "cumodel/methods/daylite.h"
#include "cumodel/methods/grwseas.h"
#include "cumodel/methods/stwt.h"
#include "cumodel/methods/wintco.h"
#include "io/console.h"
#include "io/units.h"

namespace cu {

namespace {

std::string pad87(std::string s) {
    s.resize(87, ' ');
    return s;
}

// A station's precipitation below 0 that is not the missing mark is a
// fault of the file.
void negppt() {
    for (int k = 1; k <= clim.nwsta; ++k)
        for (int y = 1; y <= opts.nyrs; ++y)
            for (int m = 1; m <= 12; ++m) {
                const float p = wsmon.wsppt(k, y, m);
                if (p < 0 && p > -998)
                    custop({listed({"stopping - precip less than zero for:"}),
                            listed({" year=", std::int32_t(y), " month= ", std::int32_t(m), " value=", p,
                                    " weather station no.=", wsmon.wslab(k)})});
            }
}

// Structure i's climate from its weighted stations.
void climate(int i) {
    for (int y = 1; y <= opts.nyrs; ++y)
        for (int m = 1; m <= 12; ++m) {
            float t = sttemp(i, y, m), p = stprec(i, y, m);
            stclim.tmean(y, m) = t < -100 ? -999.0f : t;
            stclim.ppt(y, m) = p < -100 ? -999.0f : p;
        }
}

}  // namespace

void bcmeth() {
    openout(nobc, ".obc");
    // With a water supply the budget writes the binary file instead.
    const bool bd1 = opts.ietmeth == 1 && (opts.iacre == 0 || (opts.iacre == 1 && opts.ISUPLY == 0));

    cuhead(nobc);
    for (int t = 1; t <= 3; ++t) io::writeLine(nobc, runid.title(t).view());
    io::writeLine(nobc, "");
    io::writeLine(nobc, pad87(" Detailed Results of the Consumptive Use Calculation"));
    io::writeLine(nobc, pad87(" Blaney-Criddle Method"));
    io::writeLine(nobc, pad87(""));

    consts.mdays(2) = 28;
    outLog("Reading in *.kbc file");
    // The scratch file of the subirrigated crops has no name: it cannot
    // meet a user's file or another run's, and it goes when the run ends.
    if (opts.IFLOOD > 0 && !io::open(ngtemp, "", io::Open::scratch))
        custop({"Cannot open the scratch file of the subirrigated crops: " + io::openError()});

    for (int i = 1; i <= strs.nbasin; ++i)
        for (int y = 1; y <= opts.nyrs; ++y) {
            for (int m = 1; m <= nslot; ++m)
                cures.etpot(i, y, m) = cures.effppt(i, y, m) = cures.iwrcu(i, y, m) = 0;
            for (int m = 1; m <= 12; ++m) cures.wco(i, y, m) = 0;
            cures.soilcap(i, y) = 0;
        }

    io::screen(" Calculating consumptive use: ");
    negppt();
    for (int i = 1; i <= strs.nbasin; ++i) {
        if (i % 25 == 0) io::screen(listed({"  processed through structure #", std::int32_t(i)}));
        io::writeLine(nobc, " " + std::string(strs.bas_id(i).view()) + std::string(46, ' '));
        io::writeLine(nobc, std::string(87, ' '));
        climate(i);
        daylite(strs.stlat(i), stclim.pday, "structure " + std::string(strs.bas_id(i).sub(1, 12)));
        seasyrs(i);
        wcoyrs(Wcomode::monthly, i);
        bcstruc(i);
    }
    io::screen("  finished");
    io::close(nobc);

    if (bd1) bd1et();
    if (opts.IFLOOD > 0) io::rewind(ngtemp);
}

}  // namespace cu
