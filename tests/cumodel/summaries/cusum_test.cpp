#include "cumodel/summaries/cusum.h"

#include <filesystem>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/initcon.h"
#include "cumodel/frame/wsfix.h"
#include "testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using cutest::readFile;
using testkit::lines;

const std::string blank120(120, ' ');
const std::string eq120(120, '='), dash120(120, '-');
const std::string columns = " Year    Area   Jan    Feb    Mar     Apr     May     Jun     Jul     Aug     Sep     Oct"
                            "    Nov   Dec    Annual   AF/ac";
const std::string iwrTitle =
    std::string(37, ' ') + "CROP IRRIGATION WATER REQUIREMENT (acre-ft)" + std::string(40, ' ');
const std::string bcLine = std::string(41, ' ') + "Based on Blaney-Criddle Methodology" + std::string(44, ' ');

std::string pad(const std::string& s, std::size_t n = 120) { return s + std::string(n - s.size(), ' '); }

// The start of every summary: the header of the run and the titles.
std::string head() {
    return lines({"Drumlex Version 12.14  07/06/07 11:11PM", "Scenario name: " + pad("scen", 200),
                  "Model execution time: 03-05-2024  14:03:09", pad("Title 1"), pad("Title 2"), pad("Title 3"), ""});
}

// One structure's table: its rows and mean row, worked out by hand.
std::string table(const std::string& id, const std::string& title, const std::string& method,
                  std::initializer_list<std::string_view> rows) {
    std::string s = lines({"_" + pad(id, 40) + std::string(79, ' '), title});
    if (!method.empty()) s += method + "\n";
    s += lines({eq120, columns, dash120});
    for (std::string_view r : rows) {
        if (r.starts_with(" Mean")) s += dash120 + "\n";
        s += std::string(r) + "\n";
    }
    return s;
}

// Two structures over 2000-2001.  Pine Ditch: 10 acre-feet x month in
// 2000 on 100 acres, 6 more each month in 2001 on 120.  Canyon Canal: 100
// a month in 2000 on no area, and in 2001 on 80 acres from June on
// missing (the method leaves a month missing and the months after it).
class Cusum : public cutest::CuTest {
protected:
    Cusum() {
        cu::initcon();
        cu::files.basnam = "scen";
        cu::files.lbase = 5;
        cu::runid.rundat = "20240305";
        cu::runid.runtim = "140309.070";
        for (int t = 1; t <= 3; ++t) cu::runid.title(t) = "Title " + std::to_string(t);
        cutest::structures({"P1|Pine Ditch", "P2|Canyon Canal"});
        cutest::study(2000, 2001);
        cu::opts.ietmeth = 1;
        cu::opts.iacre = 1;
        cu::opts.iprtst(1) = cu::opts.iprtst(2) = 1;
        for (int m = 1; m <= 12; ++m) {
            cu::cures.iwrcu(1, 1, m) = 10.0f * float(m);
            cu::cures.iwrcu(1, 2, m) = 10.0f * float(m) + 6;
            cu::cures.iwrcu(2, 1, m) = 100;
            cu::cures.iwrcu(2, 2, m) = m <= 5 ? 100.0f : -999.0f;
        }
        cu::acre.t_area(1, 1) = 100;
        cu::acre.t_area(1, 2) = 120;
        cu::acre.t_area(2, 1) = 0;
        cu::acre.t_area(2, 2) = 80;
        cu::acre.tareay(1) = 100;
        cu::acre.tareay(2) = 200;
    }
};

const std::string pine2000 =
    " 2000     100.   10.    20.    30.     40.     50.     60.     70.     80.     90.    100.   110.  120.      780."
    "   7.80";
const std::string pine2001 =
    " 2001     120.   16.    26.    36.     46.     56.     66.     76.     86.     96.    106.   116.  126.      852."
    "   7.10";
// The means of both years; 816 acre-feet on 110 acres.
const std::string pineMean =
    " Mean     110.   13.    23.    33.     43.     53.     63.     73.     83.     93.    103.   113.  123.      816."
    "   7.42";
// No area: 0 acre-feet per acre.
const std::string canyon2000 =
    " 2000       0.  100.   100.   100.    100.    100.    100.    100.    100.    100.    100.   100.  100.     1200."
    "   0.00";
const std::string canyon2001 =
    " 2001      80.  100.   100.   100.    100.    100.   -999.   -999.   -999.   -999.   -999.  -999. -999.     -999."
    "-999.00";
// The missing months of 2001 stay out of the means, and the year out of
// the mean total: 1200 on the mean area of 40.
const std::string canyonMean =
    " Mean      40.  100.   100.   100.    100.    100.    100.    100.    100.    100.    100.   100.  100.     1200."
    "  30.00";

TEST_F(Cusum, TheRequirementOfEachStructureAndOfTheProject) {
    cu::cusum();
    EXPECT_FALSE(fs::exists("scen.wsl"));  // no water supply
    const std::string project =
        lines({pad(" Project Total"), iwrTitle, bcLine, eq120, columns, dash120,
               // 2000: both structures' months, 1980 acre-feet on 100 acres.
               " 2000     100.  110.   120.   130.    140.    150.    160.    170.    180.    190.    200.   210.  "
               "220.     1980.  19.80",
               // 2001: Canyon Canal's missing months are missing months of
               // the project, not months of Pine Ditch alone.
               " 2001     200.  116.   126.   136.    146.    156.   -999.   -999.   -999.   -999.   -999.  -999. "
               "-999.     -999.-999.00",
               dash120,
               // January: (110 + 116) / 2; July: 2000 alone; the mean total
               // of 2000 alone on the mean area of 150.
               " Mean     150.  113.   123.   133.    143.    153.    160.    170.    180.    190.    200.   210.  "
               "220.     1980.  13.20"});
    EXPECT_EQ(readFile("scen.iwr"),
              head() + table("P1          Pine Ditch", iwrTitle, bcLine, {pine2000, pine2001, pineMean}) +
                  lines({blank120, blank120}) +
                  table("P2          Canyon Canal", iwrTitle, bcLine, {canyon2000, canyon2001, canyonMean}) +
                  lines({blank120, blank120}) + project);
}

TEST_F(Cusum, AStructureLeftOutOfTheSummariesStillCountsInTheProject) {
    cu::opts.iprtst(1) = 0;
    cu::opts.ietmeth = 0;  // no method ran: no method line
    cu::cusum();
    const std::string iwr = readFile("scen.iwr");
    EXPECT_EQ(iwr.find("Pine Ditch"), std::string::npos);
    EXPECT_TRUE(iwr.starts_with(head() + table("P2          Canyon Canal", iwrTitle, "",
                                               {canyon2000, canyon2001, canyonMean})))
        << iwr;
    EXPECT_TRUE(cutest::contains(iwr, "\n 2000     100.  110.   120.   130.    140.  "));

    // The daily methods name themselves.
    const char* names[] = {"    Penman-Monteith", "Modified Hargreaves", "ASCEPenman-Monteith"};
    for (int meth = 3; meth <= 5; ++meth) {
        cu::opts.ietmeth = meth;
        cu::cusum();
        EXPECT_TRUE(cutest::contains(readFile("scen.iwr"), iwrTitle + "\n" + std::string(42, ' ') +
                                                               names[meth - 3] + std::string(59, ' ') + "\n" + eq120))
            << meth;
    }
}

TEST_F(Cusum, PerAcreOnANominalHundredAcres) {
    // The parcels' fractions of 100 acres: requirements per acre, no
    // project table.
    cu::opts.iacre = 0;
    cu::cusum();
    const std::string pine =
        table("P1          Pine Ditch", iwrTitle, bcLine,
              {" 2000       1.  0.10   0.20   0.30    0.40    0.50    0.60    0.70    0.80    0.90    1.00   1.10  1.20"
               "      7.80   7.80",
               // 120 % of the nominal area: 8.52 x 100 / 120.
               " 2001       1.  0.16   0.26   0.36    0.46    0.56    0.66    0.76    0.86    0.96    1.06   1.16  1.26"
               "      8.52   7.10",
               " Mean       1.  0.13   0.23   0.33    0.43    0.53    0.63    0.73    0.83    0.93    1.03   1.13  1.23"
               "      8.16   7.42"});
    const std::string canyon =
        table("P2          Canyon Canal", iwrTitle, bcLine,
              {// No area: 0, where the per-acre rate would divide by it.
               " 2000       0.  1.00   1.00   1.00    1.00    1.00    1.00    1.00    1.00    1.00    1.00   1.00  1.00"
               "     12.00   0.00",
               // A year with a missing month goes without decimals, so that
               // every field holds the mark.
               " 2001       1.    1.     1.     1.      1.      1.   -999.   -999.   -999.   -999.   -999.  -999. -999."
               "     -999.-999.00",
               " Mean       0.  1.00   1.00   1.00    1.00    1.00    1.00    1.00    1.00    1.00    1.00   1.00  1.00"
               "     12.00  30.00"});
    EXPECT_EQ(readFile("scen.iwr"), head() + pine + lines({blank120, blank120}) + canyon + lines({blank120, blank120}));
}

TEST_F(Cusum, TheSupplyLimitedUseWithAWaterSupply) {
    cu::opts.ISUPLY = 1;
    cu::opts.iprtst(2) = 0;
    for (int y = 1; y <= 2; ++y)
        for (int m = 1; m <= 12; ++m) cu::cures.wslcu(1, y, m) = cu::cures.iwrcu(1, y, m) / 2;
    cu::cusum();
    // *.iwr as without a supply, and *.wsl of the same layout.
    EXPECT_TRUE(readFile("scen.iwr").starts_with(head() + table("P1          Pine Ditch", iwrTitle, bcLine,
                                                                 {pine2000, pine2001, pineMean})));
    const std::string wslTitle =
        std::string(38, ' ') + " SUPPLY-LIMITED CONSUMPTIVE USE (acre-ft)" + std::string(41, ' ');
    const std::string wsl = readFile("scen.wsl");
    EXPECT_TRUE(wsl.starts_with(
        head() +
        table("P1          Pine Ditch", wslTitle, bcLine,
              {// Half the requirement: 390 acre-feet on 100 acres.
               " 2000     100.    5.    10.    15.     20.     25.     30.     35.     40.     45.     50.    55.   60."
               "      390.   3.90",
               " 2001     120.    8.    13.    18.     23.     28.     33.     38.     43.     48.     53.    58.   63."
               "      426.   3.55",
               " Mean     110.    7.    12.    17.     22.     27.     32.     37.     42.     47.     52.    57.   62."
               "      408.   3.71"}) +
        lines({blank120, blank120, pad(" Project Total"), wslTitle})))
        << wsl;
    // Canyon Canal's supply-limited use is 0: the project holds Pine
    // Ditch's alone.
    EXPECT_TRUE(cutest::contains(wsl, "\n 2000     100.    5.    10.    15.     20.  ")) << wsl;
}

}  // namespace
