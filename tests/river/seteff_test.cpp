#include "river/seteff.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/format.h"
#include "river/river_fixture.h"

namespace tav {
namespace {

// D1 (average 60 %) and D2 (80 %) with well W2 tied to D2 (70 %), in the
// first month of the run.
class Efficiencies : public RiverTest {
protected:
    Efficiencies() { model(); }
    void rebuild() {
        RiverTest::rebuild();
        model();
    }
    void model() {
        b.diversion("D1", "A", 60);
        b.diversion("D2", "B", 80);
        b.well("W2", "B", 2, 70);
        wel.divcapw(1) = 4;
        ind.iystr = 2000;
        for (std::int32_t m = 1; m <= 12; ++m) charx.xmonam(m) = "M" + std::to_string(m);
        // What an annual time series gave them.
        for (std::int32_t nd : {1, 2}) {
            effmaxc.effmax(nd) = effmaxc.effflp(nd) = 75;
            effmaxc.effconp(nd) = 90;
        }
        effmaxc.effmaxw(1) = 65;  // flood
        effmaxc.effmaxs(1) = 85;  // sprinklers, on its 10 acres of them
        tsfilec.areawa(1) = 30;
        tsfilec.areasp(1) = 10;
        tsfilec.igwmode(1) = 1;
        tsfilec.divcapt(1) = 2;
    }
};

TEST_F(Efficiencies, AStructureWithoutItsRecordTakesItsAverageAndAWellItsDefaults) {
    struct Case {
        const char* name;
        std::int32_t itsfile, itsdiv1, itswel1;
        // After: D1's maximum and conveyance, D2's, W2's sprinkler
        // maximum, ground-water area, capacity and mode.
        float effmax1, effconp1, effmax2, effconp2, effmaxs1, areawa1, divcapt1;
        std::int32_t igwmode1;
        // What the structure summary reports: D1's and D2's conveyance and
        // maximum efficiencies, W2's capacity (the well file's 4 cfs, or
        // what the series put in its place) and its flood and sprinkler
        // efficiencies.
        std::vector<float> summary;
    } cases[] = {
        // Every structure takes its average; the areas of a well with its
        // record stay.
        {"no annual series", 0, 1, 1, 60, 100, 80, 100, 70, 30, 2, 1, {100, 60, 100, 80, 4, 70, 70}},
        {"D1 with its record, D2 and W2 without", 1, 1, 0, 75, 90, 80, 100, 70, 0, 4, 0,
         {90, 75, 100, 80, 4, 70, 70}},
        {"every structure with its record", 10, 1, 1, 75, 90, 75, 90, 85, 30, 2, 1, {90, 75, 90, 75, 4, 65, 85}},
    };
    effmaxc.ieffmax = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        rebuild();
        tsfilec.itsfile = c.itsfile;
        tsfilec.itsdiv(1) = c.itsdiv1;
        tsfilec.itsdiv(2) = c.itsfile == 10 ? 1 : 0;
        tsfilec.itswel(1) = c.itswel1;
        seteff();
        EXPECT_EQ(std::vector<float>({effmaxc.effmax(1), effmaxc.effconp(1), effmaxc.effmax(2), effmaxc.effconp(2),
                                      effmaxc.effmaxs(1), tsfilec.areawa(1), tsfilec.divcapt(1)}),
                  std::vector<float>({c.effmax1, c.effconp1, c.effmax2, c.effconp2, c.effmaxs1, c.areawa1,
                                      c.divcapt1}));
        EXPECT_EQ(tsfilec.igwmode(1), c.igwmode1);
        EXPECT_EQ(std::vector<float>({tsfilec.effcv(1), tsfilec.effmx(1), tsfilec.effcv(2), tsfilec.effmx(2),
                                      tsfilec.capgw(1), tsfilec.effCw(1), tsfilec.effSw(1)}),
                  c.summary);
        EXPECT_EQ(effmaxc.effflp(2), c.effmax2);
        EXPECT_EQ(chk(), "") << "nothing is listed without variable efficiencies";
        EXPECT_EQ(log(), "");
    }
}

TEST_F(Efficiencies, TheFirstStepListsTheMissingAndTheTooLowMaximumsUnderOneCount) {
    tsfilec.itsfile = 10;
    effmaxc.ieffmax = 1;
    tsfilec.itsdiv(1) = 1;  // D1 has its record (75 % for an average of 60); D2 and W2 do not
    effmaxc.effmax(1) = 58;  // D1's maximum lies below its average by 2 %
    daycom.idy = 0;
    seteff();
    const std::string rule(72, '_');
    EXPECT_EQ(log(), "\n" + rule + "\n  SetEff;  Warning See *.chk for details in year 2000 regarding: Max Diversion "
                     "Efficiency        \n           Note only first occurance (year) is printed\n");
    std::string months = "     # Structure ID Name                    ", underline =
                                                                               " _____ ____________ ________________________";
    for (int m = 1; m <= 12; ++m) {
        months += io::formatf("(4x,a4)", {charx.xmonam(m)});
        underline += " _______";
    }
    std::string eighty, seventy;
    for (int m = 1; m <= 12; ++m) {
        eighty += "   80.00";
        seventy += "   70.00";
    }
    EXPECT_EQ(chk(), "\n" + rule + "\n\n  SetEff; FYI the following structures have no data provided\n"
                     "          in the annual time series file (*.tsp)\n"
                     "          Setting max efficiency, sprinker area, etc. to default\n"
                     "          Note OK if the structure is non agricultural\n"
                     "          Note this warning is printed only 1x per simulation\n\n" +
                         std::string(44, ' ') + testkit::repeat("  EffMax", 12) + "\n" + months + "\n" + underline +
                         "\n"
                         "     1 D2           D2                      " + eighty + "\n"
                         "     2 W2           W2                      " + seventy + "\n"
                         // The comparison continues the count, without a heading of its own.
                         "     3 D1            Div    1   60.00   58.00    2.00 D1                      \n");

    // Later steps list nothing.
    const std::string before = chk();
    ind.mon = 2;
    seteff();
    EXPECT_EQ(chk(), before);
}

}  // namespace
}  // namespace tav
