/*
 * Writes irrigation practice files in their long and short line forms, runs cu::rdipy on them and
 * checks the acreages, efficiencies, capacities and modes it puts in cu::budin. The reader
 * compares the land categories of a line with the acreage in cu::acre.t_area and scales or moves
 * them when they disagree, so t_area and cu::opts.ISUPLY have to be set before the read. Cases
 * change one line, that of the first structure in 1990, while read() supplies fitting lines for
 * the rest of the study. Corrections are judged by their warnings in the log, stops by the last
 * words of the output.
 */
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/wsfix.h"
#include "cumodel/readers/supinp.h"
#include "io/format.h"

namespace {

using cutest::contains;
using cutest::tsheader;

// A long-form line: the efficiencies as they stand in their fields, the
// four land categories, the capacity and GMODE.
std::string ipyl(int year, const std::string& id, float swfl, float swsp, float gwfl, float gwsp, int gmode = 2,
                 const char* ce = "0.80", const char* fe = "0.60", const char* se = "0.80") {
    // The efficiencies are passed as text so that a test can choose how they are written, such as
    // "75" or "0.75". A full line is 83 characters long, against 67 for the short form below.
    return io::formatf("(i4,1x,a12,3a6,4f8.1,f12.1,i4)", {std::int32_t(year), io::Text<12>(id), ce, fe, se, swfl,
                                                          swsp, gwfl, gwsp, 50.0f, std::int32_t(gmode)}) +
           "\n";
}
// A short-form line: the ground-water land and its sprinklers.
std::string ipys(int year, const std::string& id, float gw, float spr, int gmode = 2) {
    // Surface-water-only land has no field here; the reader has to derive it as t_area less the
    // ground-water land.
    return io::formatf("(i4,1x,a12,3f6.2,2f8.1,f12.1,i4)", {std::int32_t(year), io::Text<12>(id), 0.8f, 0.6f, 0.8f,
                                                            gw, spr, 50.0f, std::int32_t(gmode)}) +
           "\n";
}

class Rdipy : public cutest::WsRead {
protected:
    // A virtual call made while the base class is under construction would not reach this
    // override, so the constructor calls it here.
    Rdipy() { extra(); }
    void extra() override {
        // With ISUPLY 2 there is no ground water supply, and GMODE must be 2. The 100 acres per
        // structure and year match the filler lines of read(), which therefore need no scaling.
        cu::opts.ISUPLY = 2;
        for (int i = 1; i <= 2; ++i)
            for (int m = 1; m <= 2; ++m) cu::acre.t_area(i, m) = 100;
    }
    // The lines of the first structure in 1990; P2 and 1991 get lines that
    // fit.
    int read(const std::string& p1, const std::string& first = "P1") {
        // The parameter `first` names the first structure again for its 1991 line. A test that
        // renames the structure must pass the new name, or that year would have no line for it.
        input("ipy", "# irrigation practice\n" + tsheader(1990, 1991) + p1 + ipyl(1990, "P2", 100, 0, 0, 0) +
                         ipyl(1991, first, 100, 0, 0, 0) + ipyl(1991, "P2", 100, 0, 0, 0));
        return stops([] { cu::rdipy(); });
    }
    // The log's lines that begin with `head`.
    int lines(const std::string& head) {
        // Matches are counted wherever they stand in the log, not just at the start of a line; the
        // URF test uses this to count "Year: 1990" in mid-line.
        int n = 0;
        const std::string text = log();
        for (std::size_t p = 0; (p = text.find(head, p)) != std::string::npos; ++p) ++n;
        return n;
    }
};

TEST_F(Rdipy, TheLandCategoriesAddUpToTheAcreage) {
    struct Case {
        const char* name;
        std::string line;
        float t;                     // t_area of P1 in 1990
        float sf, ss, gf, gs;        // the categories stored
        // A scaling accounts for three warnings: the notice, the original values and the updated
        // values. The short line with 120 acres of sprinklers has five, two for raising the
        // ground-water land to 120 and three for bringing it back to 100.
        int warnings;
    } cases[] = {
        {"101 acres on 100: scaled, no warning", ipyl(1990, "P1", 40, 10, 30, 21), 100, 40 / 1.01f, 10 / 1.01f,
         30 / 1.01f, 21 / 1.01f, 0},
        {"103 acres on 100: scaled, three warnings", ipyl(1990, "P1", 40, 10, 30, 23), 100, 40 / 1.03f, 10 / 1.03f,
         30 / 1.03f, 23 / 1.03f, 3},
        {"no acreage on 50", ipyl(1990, "P1", 0, 0, 0, 0), 50, 50, 0, 0, 0, 3},
        {"acreage on none", ipyl(1990, "P1", 40, 10, 30, 20), 0, 0, 0, 0, 0, 3},
        {"none on none", ipyl(1990, "P1", 0, 0, 0, 0), 0, 0, 0, 0, 0, 0},
        {"short form 60 and 20 on 100", ipys(1990, "P1", 60, 20), 100, 40, 0, 40, 20, 0},
        {"short form sprinklers 120 on 100", ipys(1990, "P1", 100, 120), 100, 0, 0, 0, 100, 5},
        {"short form on none", ipys(1990, "P1", 60, 20), 0, 0, 0, 0, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        cu::acre.t_area(1, 1) = c.t;
        ASSERT_EQ(read(c.line), -1);
        // Scaling multiplies by t_area over the sum of the line: 40 of 101 acres becomes 40 / 1.01
        // = 39.604. A short line of 60 with 20 under sprinklers on 100 acres gives 60 - 20 = 40
        // flooded with wells and 100 - 60 = 40 on surface water alone.
        EXPECT_NEAR(cu::budin.swflac(1, 1), c.sf, 1e-4);
        EXPECT_NEAR(cu::budin.swspac(1, 1), c.ss, 1e-4);
        EXPECT_NEAR(cu::budin.swgwflac(1, 1), c.gf, 1e-4);
        EXPECT_NEAR(cu::budin.swgwspac(1, 1), c.gs, 1e-4);
        EXPECT_EQ(lines("WARNING"), c.warnings);
        EXPECT_EQ(cu::runid.lwarn, c.warnings > 0);
    }
    // The warnings of 103 acres.
    reset();
    // 40 + 10 + 30 + 23 is 103, so 40 becomes 40 x 100 / 103 = 38.83495. The whole log is
    // compared, which also shows that the three filler lines warn of nothing.
    ASSERT_EQ(read(ipyl(1990, "P1", 40, 10, 30, 23)), -1);
    const std::string head = " WARNING: IPY file acreage: Year: 1990 Structure: P1          Pine Ditch  ";
    EXPECT_EQ(log(), head + " Does not sum to the CDS total acreage. IPY acreage values scaled to match CDS total. \n" +
                         head +
                         " Original values: CDS File Total Acreage = 100.0 IPY SW-Only flood = 40.0 IPY SW-Only "
                         "sprinkler = 10.0 IPY SW and GW flood = 30.0 IPY SW and GW sprinkler = 23.0\n" +
                         head +
                         " Updated Values: CDS File Total Acreage = 100.0 SW-Only flood = 38.83495 SW-Only sprinkler = "
                         "9.708737 SW and GW flood = 29.12621 SW and GW sprinkler = 22.3301\n");
    // The sprinklers above the ground-water land of a short line.
    reset();
    ASSERT_EQ(read(ipys(1990, "P1", 100, 120)), -1);
    EXPECT_TRUE(contains(log(), " WARNING: IPY file: Year: 1990 Structure: P1           GW sprinkler acreage > GW "
                                "acreage. Increasing GW acreage to match GW sprinkler acreage.\n"
                                " WARNING: IPY file: Year: 1990 Structure: P1           Old values: GW acreage = "
                                "100.0GW spr acreage = 120.0 New values: GW acreage = 120.0GW spr acreage = 120.0\n"))
        << log();
    // Raising the ground-water land to 120 puts it above the 100 acres of the structure, so a
    // second correction has to follow the first.
    EXPECT_TRUE(contains(log(), " GW acreage > CDS file total acreage. Adjusted GW acreage values to match. \n"));
}

TEST_F(Rdipy, AUrfStructureHasNoSurfaceWaterOnlyLand) {
    cutest::structures({"12URF|Urban Return", "P2"});
    // The 10 flooded acres join the 50 with wells, and the 5 under sprinklers join the 35, giving
    // 60 and 40; the irrigation method of the land is kept.
    ASSERT_EQ(read(ipyl(1990, "12URF", 10, 5, 50, 35), "12URF"), -1);
    EXPECT_EQ(cu::budin.swflac(1, 1), 0.0f);
    EXPECT_EQ(cu::budin.swspac(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(cu::budin.swgwflac(1, 1), 60);
    EXPECT_FLOAT_EQ(cu::budin.swgwspac(1, 1), 40);
    EXPECT_EQ(lines("Year: 1990"), 3);  // 100 acres of 100: no scaling
    EXPECT_TRUE(contains(log(), "Urban Return URF structure SW-Only acreage must=0. Moving SW-Only acreage to GW "
                                "acreage \n"));
    reset();
    cutest::structures({"12URF|Urban Return", "P2"});
    cu::acre.t_area(1, 1) = 50;
    ASSERT_EQ(read(ipyl(1990, "12URF", 0, 0, 0, 0), "12URF"), -1);
    // A line without acreage gives the 50 acres to ground-water sprinklers here, where an ordinary
    // structure gets them as surface-water flood.
    EXPECT_FLOAT_EQ(cu::budin.swgwspac(1, 1), 50);
    EXPECT_EQ(cu::budin.swflac(1, 1), 0.0f);
}

TEST_F(Rdipy, EfficienciesAndGroundWaterModes) {
    // A value above 1 is taken as a percentage and divided by 100, so "1.5" becomes 0.015, while
    // "1.0" stays a fraction.
    struct Case {
        const char* ce;
        float frac;
    } cases[] = {{"0.75", 0.75f}, {"75", 0.75f}, {"75.0", 0.75f}, {"1.0", 1}, {"1.5", 0.015f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ce);
        reset();
        ASSERT_EQ(read(ipyl(1990, "P1", 40, 10, 30, 20, 2, c.ce, c.ce, c.ce)), -1);
        EXPECT_FLOAT_EQ(cu::budin.ceff(1, 1), c.frac);
        EXPECT_FLOAT_EQ(cu::budin.fleff(1, 1), c.frac);
        EXPECT_FLOAT_EQ(cu::budin.seff(1, 1), c.frac);
    }
    // Efficiencies weighted by acreage: 0.6 on flood, 0.8 on sprinklers.
    reset();
    // Of the 100 acres, 30 + 20 have wells, which makes fgw 0.5, and 10 + 20 are under sprinklers,
    // which makes fspr 0.3.
    ASSERT_EQ(read(ipyl(1990, "P1", 40, 10, 30, 20)), -1);
    EXPECT_FLOAT_EQ(cu::budin.effsw(1, 1), 0.66f);  // (70 x 0.6 + 30 x 0.8) / 100
    EXPECT_FLOAT_EQ(cu::budin.effgw(1, 1), 0.68f);  // (30 x 0.6 + 20 x 0.8) / 50
    EXPECT_FLOAT_EQ(cu::budin.fgw(1, 1), 0.5f);
    EXPECT_FLOAT_EQ(cu::budin.fspr(1, 1), 0.3f);
    EXPECT_EQ(cu::budin.GMODE(1, 1), 2);
    EXPECT_EQ(cu::budin.ipyok(2, 2), 1);
    // The one capacity on the line is repeated for the twelve months; slot 13 is left at 0.
    for (int l = 1; l <= 12; ++l) EXPECT_FLOAT_EQ(cu::budin.gwcap(1, 1, l), 50);
    EXPECT_EQ(cu::budin.gwcap(1, 1, 13), 0.0f);
    // P2 has no acres to weight by, so 0 is expected rather than the result of a division by zero.
    EXPECT_EQ(cu::budin.effgw(2, 1), 0.0f);  // no ground-water land
    EXPECT_FALSE(cu::runid.lwarn);

    // Without ground water another GMODE is 2, with a warning.
    reset();
    ASSERT_EQ(read(ipyl(1990, "P1", 40, 10, 30, 20, 1)), -1);
    EXPECT_EQ(cu::budin.GMODE(1, 1), 2);
    EXPECT_EQ(log(), " WARNING: IPY file: Invalid GMODE value ( = 1). GMODE must = 2 when ISUPLY = 2 Reset GMODE to "
                     "2. Year: 1990 Structure: P1          Pine Ditch  \n");
    // With ground water it is kept; ground water first leaves the
    // sprinklers with wells out of the surface water's efficiency.
    reset();
    cu::opts.ISUPLY = 4;
    ASSERT_EQ(read(ipyl(1990, "P1", 40, 10, 30, 20, 1)), -1);
    EXPECT_EQ(cu::budin.GMODE(1, 1), 1);
    EXPECT_FLOAT_EQ(cu::budin.effsw(1, 1), 0.625f);  // (70 x 0.6 + 10 x 0.8) / 80
}

TEST_F(Rdipy, StopsOfTheIrrigationPracticeFile) {
    // A valid line for P1, cut short or put out of reach in the cases below.
    const std::string p1 = ipyl(1990, "P1", 100, 0, 0, 0);
    struct Case {
        const char* name;
        int isuply;
        std::string text, out;
    } cases[] = {
        {"a sprinkler efficiency of 0", 2, ipyl(1990, "P1", 100, 0, 0, 0, 2, "0.8", "0.6", "0.0"),
         "Stop, efficiency is equal to zero for Structure P1          Pine Ditch  \n"},
        {"GMODE 0 with ground water", 4, ipyl(1990, "P1", 100, 0, 0, 0, 0),
         " invalid value for gmode in IPY file: i = 1, iyr = 1, gmode(i,iyr) = 0\n"},
        {"a line too short", 2, p1.substr(0, 63) + "\n",
         "Invalid IPY file record:\n" + p1.substr(0, 63) + "\nSee documentation for IPY file format details.\n"},
        {"a line after the study ends the file", 2, ipyl(1992, "P1", 1, 0, 0, 0) + p1,
         " Stop-no irrigation parameters found for structure P1          for year 1990\n"},
    };
    // An efficiency of 0 stops even though the line has no sprinkler land. The 63 characters kept
    // of p1 are fewer than either form needs. The 1992 line ends the reading, so the good 1990
    // line behind it is never seen and P1 counts as missing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        cu::opts.ISUPLY = c.isuply;
        EXPECT_EQ(read(c.text), 1);
        EXPECT_TRUE(out().ends_with(c.out)) << out();
        EXPECT_TRUE(log().ends_with(c.out));
    }
    // A negative acreage is told even before the study.
    reset();
    // X9 is no structure of the study, yet its line from before 1990 draws just the acreage
    // warning and does not stop the run.
    ASSERT_EQ(read(ipyl(1988, "P1", -5, 0, 0, 0) + ipys(1989, "X9", -1, 0) + p1), -1);
    EXPECT_EQ(log(), " WARNING: IPY file: Year: 1988 Structure: P1           SW flood acreage < 0.  Reset to 0.\n"
                     " WARNING: IPY file: Year: 1989 Structure: X9           GW acreage < 0.  Reset to 0.\n");

    reset();
    EXPECT_EQ(stops([] { cu::rdipy(); }), 1);
    EXPECT_EQ(out(), "Stop - An irrigation practice file (*.ipy) must be provided when ISUPLY is greater than 0\n");
    reset();
    // The file holds a header and no records: a period starting in 1991 is enough to stop a study
    // that begins in 1990.
    input("ipy", tsheader(1991, 1991));
    EXPECT_EQ(stops([] { cu::rdipy(); }), 1);
    EXPECT_EQ(out(), "Stop-irrigation practice data (*.ipy file) not available for all years\n");
}

}  // namespace
