/*
 * Builds the banner and writes the three heading records to a unit. The start date and time in
 * runid must be set before the call.
 */
#include "cumodel/frame/cuhead.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

std::string banner() { return io::formatf("(a,f5.2,2x,a16)", {"Drumlex Version ", cuver, cudate}); }

void cuhead(int unit) {
    const io::Text<8>& d = runid.rundat;
    const io::Text<10>& t = runid.runtim;
    io::writeLine(unit, banner());
    io::writeLine(unit, "Scenario name: " + std::string(files.basnam.view()));
    // Positions count from 1, both ends included: 20240315 and 142530.123 print as 03-15-2024
    // 14:25:30, without the fraction.
    io::writeLine(unit, "Model execution time: " + std::string(d.sub(5, 6)) + "-" + std::string(d.sub(7, 8)) + "-" +
                            std::string(d.sub(1, 4)) + "  " + std::string(t.sub(1, 2)) + ":" +
                            std::string(t.sub(3, 4)) + ":" + std::string(t.sub(5, 6)));
}

}  // namespace cu
