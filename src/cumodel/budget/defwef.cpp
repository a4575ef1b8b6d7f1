#include "cumodel/budget/defwef.h"

#include <string>
#include <string_view>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/openout.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

constexpr int ndef = 143;
constexpr int nwef = 144;
constexpr const char* effrec = "(5x,a12,12f8.0,1x,a12)";

void comments(int unit, std::string_view title) {
    io::writeLine(unit, "# " + std::string(title) + " Station Efficiency file for TAVILENT");
    for (const char* l : {"#", "#     Card 1   Control", "#     format:  (Free)",
                          "#     NOTE EFF1 IS JANUARY, EFF2 IS FEBRUARY, ETC.", "#", "#     ID       cwelid:   Well ID",
                          "#     Eff1     eff(1)    Efficiency in month 1", "#     Eff1     eff(2)    Efficiency in month 2",
                          "#     ...      ....      ...", "#     Eff1     eff(12)   Efficiency in month 12", "#", "#",
                          "#1 ID           Eff1    Eff2    Eff3    Eff4    Eff5    Eff6'Eff7    Eff8    Eff9   Eff10   "
                          "Eff11   Eff12",
                          "#----------eb------eb------eb------eb------eb------eb------eb---'---eb------eb------eb------eb"
                          "------eb------exb----------eb-----",
                          "#"})
        io::writeLine(unit, l);
}

// A presimulation's file stays open where it ended: the final call's block
// follows its own.
void start(int unit, std::string_view ext, std::string_view title) {
    if (!io::isOpen(unit)) openout(unit, ext);
    comments(unit, title);
}

void record(int unit, int i, const float* eff) {
    const io::Text<40>& id = strs.bas_id(i);
    io::writef(unit, effrec, {io::Text<12>(id.sub(1, 12)), io::seq(eff, 12), io::Text<12>(id.sub(13, 24))});
}

}  // namespace

void wefopen() {
    if (opts.iddcfl <= 0) return;
    start(ndef, ".def", "*.def: Diversion");
    if (opts.ISUPLY == 4) start(nwef, ".wef", "*.wef:      Well");
}

void wefrec(int i) {
    // The records of the call that opened the files.
    if (!io::isOpen(ndef) || (opts.ISUPLY != 1 && opts.ISUPLY != 4)) return;
    const int s = opts.nyrs + 1;
    float eff[12];
    // A system efficiency of nothing (below half a percent, or an average
    // year without any budgeted year) gives way to the structure's average
    // conveyance and application efficiencies.
    for (int l = 1; l <= 12; ++l) {
        float e = wsbud.effsys(s, l) / 100;
        if (e < 0.005f) e = budin.ceff(i, s) * budin.effsw(i, s);
        eff[l - 1] = e * 100;
    }
    record(ndef, i, eff);
    if (opts.ISUPLY != 4) return;
    // A ground-water efficiency of nothing gives way to the structure's
    // average application efficiency of its wells; so does the -999 of an
    // average year without any budgeted year, which would hand tavilent an
    // efficiency of -99900 %.
    for (int l = 1; l <= 12; ++l) {
        float& g = wsbud.effgwc(s, l);
        if (g == 0 || g < -998) g = budin.effgw(i, s);
        eff[l - 1] = g * 100;
    }
    record(nwef, i, eff);
}

void wefclose() {
    if (opts.ipresim == 1) return;
    for (int u : {ndef, nwef})
        if (io::isOpen(u)) io::close(u);
}

}  // namespace cu
