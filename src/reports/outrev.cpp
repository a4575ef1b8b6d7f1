/*
 * Prints one line a year for each reservoir switched on, with twelve monthly evaporations and
 * their sum. The year is the outer loop, so the search for total records starts again at the top
 * of the block each year. nextTotal finds a reservoir's place j from the first month, and the
 * other eleven months are read directly at that place.
 */
#include "reports/outrev.h"

#include <array>

#include "common/cid.h"
#include "common/ind.h"
#include "common/rs1.h"
#include "common/sy1.h"
#include "common/words.h"
#include "frame/messages.h"
#include "frame/outtop.h"
#include "io/console.h"
#include "io/format.h"
#include "io/stop.h"
#include "io/units.h"
#include "reports/outbal2.h"
#include "reports/summary.h"

namespace tav {

namespace {

constexpr std::int32_t xev = 36;

}  // namespace

void outrev() {
    io::screen(" Subroutine Outrev");
    io::screen("");
    if (ind.numres == 0) {
        io::writel(xev, {"No active reservoirs for the current job"});
        return;
    }
    outtop(xev, 0, 21);
    const ResultFile& f = resultFile(44);
    const std::int32_t block = ind.nrsact + ind.numown;
    for (std::int32_t iyr = ind.iystr; iyr <= ind.iyend; ++iyr) {
        std::int32_t j = 0;
        for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
            // Passes without moving j: the search counts on the block holding records for the
            // switched-on reservoirs alone, in this order.
            if (rs1.iressw(nr) == 0) continue;
            // Its total record in the year's first month gives its place.
            Values v;
            bool found = nextTotal(iyr, 1, j, v);
            std::array<float, 13> e{};
            for (std::int32_t m = 1; m <= 12 && found; ++m) {
                if (m > 1) {
                    v = {};
                    found = getvals(f, record(f, iyr, m, block, j), std::span(v).subspan(1)) == io::Status::ok;
                }
                e[std::size_t(m - 1)] = ind.fmo(m) * v[rEvap];
                // Element 12 is the annual sum. It adds months already in output units, because
                // the factor differs by month.
                e[12] += e[std::size_t(m - 1)];
            }
            // Tested before the line is written, so a year cut short by the end of the file is not
            // printed.
            if (!found) {
                bothLine("   Outrev; Requested data exceeds binary file size");
                io::stop(1);
            }
            io::writef(xev, "(i4,1x,a12,13f8.0,9x,a24)",
                       {iyr, cid.cresid(nr), io::seq(e.data(), 13), name24(sy1.resnam, nr)});
        }
    }
}

}  // namespace tav
