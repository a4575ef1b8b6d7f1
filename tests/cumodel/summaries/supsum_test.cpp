#include "cumodel/summaries/supsum.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/data/limits.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/initcon.h"
#include "cumodel/frame/openout.h"
#include "cumodel/frame/wsfix.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace {

using cutest::readFile;
using testkit::lines;

const std::string blank121(121, ' ');
const std::string eq121 = std::string(120, '=') + " ", dash121 = std::string(120, '-') + " ";

// Pine Ditch diverts 10 acre-feet x month in 2000 and 6 more in 2001, but
// May 2001 is missing; Canyon Canal 5 a month in 2000 and 7 in 2001, no
// August in either year.
class Supsum : public cutest::CuTest {
protected:
    Supsum() {
        cu::initcon();
        cu::runid.rptsep = " ";
        cu::files.basnam = "scen";
        cu::files.lbase = 5;
        cutest::structures({"P1|Pine Ditch", "P2|Canyon Canal"});
        cutest::study(2000, 2001);
        for (int m = 1; m <= 12; ++m) {
            cu::cures.divsup(1, 1, m) = 10.0f * float(m);
            cu::cures.divsup(1, 2, m) = m == 5 ? -999.0f : 10.0f * float(m) + 6;
            cu::cures.divsup(2, 1, m) = m == 8 ? -999.0f : 5.0f;
            cu::cures.divsup(2, 2, m) = m == 8 ? -999.0f : 7.0f;
        }
    }
    std::string run() {
        for (int i = 1; i <= cu::strs.nbasin; ++i) cu::supsum(i);
        io::close(cu::nsum);
        return readFile("scen.sum");
    }
};

TEST_F(Supsum, OneRowOfMonthlyMeansPerStructure) {
    // A run without a method has no input summary: the supply begins it.
    EXPECT_EQ(run(), lines({blank121, " Water Supply Information " + std::string(95, ' '), eq121,
                            " ID              Jan     Feb     Mar     Apr     May     Jun     Jul     Aug     Sep"
                            "     Oct     Nov     Dec     Total",
                            dash121,
                            // May: 2000 alone.  The total: the sum of the means.
                            " P1             13.00   23.00   33.00   43.00   50.00   63.00   73.00   83.00   93.00"
                            "  103.00  113.00  123.00     813.00",
                            // No August at all: -999, and the other months' total.
                            " P2              6.00    6.00    6.00    6.00    6.00    6.00    6.00 -999.00    6.00"
                            "    6.00    6.00    6.00      66.00",
                            dash121}));
}

TEST_F(Supsum, ATableOfEachStructureWithTheDetail) {
    cu::opts.sumflg = 1;
    cutest::structures({"P1|Pine Ditch"});
    cu::openout(cu::nsum, ".sum");
    io::writeLine(cu::nsum, "the input summary");
    EXPECT_EQ(run(),
              lines({"the input summary",
                     " Water Supply Information for SubArea (acre-ft) = P1          Pine Ditch                  " +
                         std::string(1 + 30, ' '),  // sep and 30 blanks
                     eq121,
                     "  Year      Jan     Feb     Mar     Apr     May     Jun     Jul     Aug     Sep     Oct     Nov"
                     "     Dec        Total     ",
                     dash121,
                     "  2000     10.00   20.00   30.00   40.00   50.00   60.00   70.00   80.00   90.00  100.00  110.00"
                     "  120.00      780.00     ",
                     // The missing May leaves the year without a total ...
                     "  2001     16.00   26.00   36.00   46.00 -999.00   66.00   76.00   86.00   96.00  106.00  116.00"
                     "  126.00     -999.00     ",
                     dash121,
                     // ... its other months count in their means, the year
                     // not in the mean total.
                     "  Mean     13.00   23.00   33.00   43.00   50.00   63.00   73.00   83.00   93.00  103.00  113.00"
                     "  123.00      780.00     ",
                     blank121, blank121}));
}

}  // namespace
