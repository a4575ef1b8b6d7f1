/*
 * Runs the demand-reading routines on small text files and compares the demands, log and check
 * listing they leave behind. Routines and tests share state through global common blocks: the
 * fixture fills these, a test puts input on a unit, runs a routine and reads the same arrays back.
 * Monthly diversion records come from unit 4, annual ones from 55 and well records from 9, while
 * the override check opens its own file. A stop code of -1 means the routine returned normally,
 * and 1 that it stopped the run. The files are read sequentially, so a later year can only be read
 * after the earlier one.
 */
#include "input/getdem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "input/mda_fixture.h"
#include "input/reader_data.h"

namespace tav {
namespace {

using Row = std::vector<float>;

// Flows in cfs are af / (af a cfs-day x days of the month), so the same volume gives a different
// flow each month: 31 af in January and 28 af in February are both 1/1.9835 = 0.504 cfs.
constexpr float af = 1.9835f;  // af in a cfs-day

// Structures X (user demand type 1, efficiency 50 %), A2 (type 2), I3
// (type 3), A4 (type 4) and N5 (type 5), one user each, all at 50 %; plans
// X (the import plan of X) and P; wells WX tied to I3 and W alone (80 %).
// Calendar years from 1950; demands in af a month.
class Demand : public MdaTest {
protected:
    // During construction a virtual call reaches Demand's own model(), so a class derived from
    // this one would not have its override run here.
    Demand() { model(); }
    void model() override {
        const char* ids[] = {"X", "A2", "I3", "A4", "N5"};
        ind.numdiv = ind.numuse = 5;
        ind.ndivin = 4;
        ind.idemsrc = 3;
        for (std::int32_t nd = 1; nd <= 5; ++nd) {
            cid.cdivid(nd) = ids[nd - 1];
            name1.divnm(nd) = std::string("Ditch ") + ids[nd - 1];
            dv1.idvon(nd) = 1;
            dv1.iusbeg(nd) = nd;
            // The demand type equals the structure's index, so in the tests below dv4.diver(m, 3)
            // is both the third structure, I3, and the type 3 case.
            dv1.idvcom(nd) = nd;
            for (std::int32_t m = 1; m <= 12; ++m) dv3.diveff(m, nd) = 50;
        }
        // One entry past the last structure, it closes the user range of N5: 6 - 5 = 1 user, as
        // for the others.
        dv1.iusbeg(6) = 6;
        plancom.nplan = 2;
        cid.cplnid(1) = "P";
        // The plan shares its id with structure X but has index 2 where the structure has 1. The
        // tests can therefore tell a match by id from a match by position.
        cid.cplnid(2) = "X";
        wel.iwell = 1;
        wel.numdivw = 2;
        wel.idemtyp = 1;
        const char* wells[] = {"WX", "W"};
        for (std::int32_t nw = 1; nw <= 2; ++nw) {
            wel.cdividw(nw) = wells[nw - 1];
            wel.divnmw(nw) = std::string("Well ") + wells[nw - 1];
            wel.idvcomw(nw) = 1;
            for (std::int32_t m = 1; m <= 12; ++m) wel.diveffw(m, nw) = 80;
        }
        // The tie is stored in both directions and the two must agree: well 1 names structure 3,
        // and structure 3 names well 1. W gets no entry and so stands alone.
        wel.idvdivw(1) = 3;
        wel.idvwel(3) = 1;
        ind.iyr = 1950;
    }
    // A year of the monthly file: a record for each structure.
    static std::string ddm(int year, float x, float i3 = 31, float others = 62) {
        return monthly(year, "X", {x}) + monthly(year, "A2", {others}) + monthly(year, "I3", {i3}) +
               monthly(year, "A4", {others}) + monthly(year, "N5", {others});
    }
    static int read(int y) {
        ind.iyr = y;
        // The flag passed to demyr is true only for the first study year, so reading 1950 and then
        // 1951 covers both the starting call and a following one.
        return stopCode([y] { demyr(y == ind.iystr); });
    }
};

TEST_F(Demand, ANegativeMonthlyDemandIsAnImportToThePlanOfTheStructuresId) {
    // -50 af in January and -28 af in February (31 and 28 days).
    std::string x1950 = monthly(1950, "X", {-50, -28, 31});
    const std::string x1951 = monthly(1951, "X", {-50, 28});
    // Only X needs several months here, so its record from ddm() is cut off and replaced by the
    // longer list. Cutting at x1950.size() works because a record's length does not depend on how
    // many values it was given; otherwise the A2 record would start in the wrong place.
    openText("run.ddm", x1950 + ddm(1950, 0).substr(x1950.size()) + x1951 + ddm(1951, 0).substr(x1951.size()), 4);
    ASSERT_EQ(read(1950), -1) << log();
    EXPECT_NEAR(plancom.pimpmon(1, 2), 50 / (af * 31), 1e-5f);
    // A plain number beside the formula: 50 / (1.9835 x 31) = 0.813. It is also the flow listed,
    // with its sign, as -0.81 in the check file below.
    EXPECT_NEAR(plancom.pimpmon(1, 2), 0.81f, 0.005f);
    EXPECT_NEAR(plancom.pimpmon(2, 2), 1 / af, 1e-5f);
    EXPECT_EQ(plancom.pimpmon(1, 1), 0) << "not to another plan";
    EXPECT_EQ(dv4.diver(1, 1), 0);
    EXPECT_EQ(dv4.diver(2, 1), 0);
    EXPECT_NEAR(dv4.diver(3, 1), 31 / (af * 31), 1e-6f);
    // Half of the demand, because X is of type 1 and its efficiency is 50 %.
    EXPECT_NEAR(dv4.diverir(3, 1), 0.5f * 31 / (af * 31), 1e-6f);
    const std::string rule(72, '_');
    // February is negative too, but only January is listed: one line for each structure, the first
    // negative value found.
    EXPECT_EQ(chk(), rule + "\n\n"
                            "  Mdainp; FYI at least one diversion is less than 0 for  the following\n"
                            "          Note: OK if an import.\n"
                            "          Note: Only the first negative value is printed for each structure.\n\n"
                            "    # ID           Year   Q (cfs)    Q (af)\n"
                            " ____ ____________ ____ _________ _________\n"
                            "    1 X            1950     -0.81    -50.00\n");
    EXPECT_EQ(log(), rule + "\n  Mdainp; Warning See *.chk for details in year 1950\n"
                            "          Regarding file: Negative Diversions (*.ddm)\n"
                            "          Note only first occurance (year) is printed\n");

    // The next year: January still the plan's, not listed again; February
    // a demand, and no import left from last year.
    const std::string before = chk();
    // January is cleared by hand so that the value checked after the read must come from the 1951
    // record. February keeps its 0.504 cfs from 1950, so finding 0 there shows that the read
    // itself clears old imports.
    plancom.pimpmon(1, 2) = 0;
    ASSERT_EQ(read(1951), -1) << log();
    EXPECT_NEAR(plancom.pimpmon(1, 2), 50 / (af * 31), 1e-5f);
    EXPECT_EQ(plancom.pimpmon(2, 2), 0);
    EXPECT_NEAR(dv4.diver(2, 1), 1 / af, 1e-6f);
    EXPECT_EQ(chk(), before);
}

TEST_F(Demand, AnImportWithoutItsPlanIsReportedOnceAndASmallNegativeIsNoImport) {
    // With the second plan renamed, no plan carries the id X and the import has nowhere to go. The
    // run still continues, with a warning.
    cid.cplnid(2) = "Y";
    openText("run.ddm", ddm(1950, -50) + ddm(1951, -50), 4);
    ASSERT_EQ(read(1950), -1) << log();
    ASSERT_EQ(read(1951), -1) << log();
    const std::string warning = "\n  Mdainp; Warning.  Structure ID X            in the diversion file (*.ddm)\n"
                                "          is an import but it is not in the plan file (*.pln)\n";
    const std::string all = log();
    ASSERT_NE(all.find(warning), std::string::npos) << all;
    // The second search starts one character after the first match, so it finds a repeat from
    // either year but not the match itself.
    EXPECT_EQ(all.find(warning, all.find(warning) + 1), std::string::npos) << "once for the run";
    EXPECT_EQ(dv4.diver(5, 1), 0);

    // -0.31 af in January is -0.005 cfs: a demand, not an import.
    resetModel();
    again();
    openText("run.ddm", ddm(1950, -0.31f), 4);
    ASSERT_EQ(read(1950), -1) << log();
    // The small negative value stays in the demand as it is, -0.31 / 61.49 = -0.005 cfs; it is
    // neither set to zero nor listed in the check file. The -28 af of the test above, -0.504 cfs,
    // does count as an import.
    EXPECT_NEAR(dv4.diver(1, 1), -0.31f / (af * 31), 1e-6f);
    EXPECT_EQ(plancom.pimpmon(1, 2), 0);
    EXPECT_EQ(chk(), "");
}

TEST_F(Demand, EachDemandTypeOfTheMonthlyFile) {
    // The annual values of types 2 and 4 stand.
    for (std::int32_t m = 1; m <= 12; ++m) dv4.diver(m, 2) = dv4.diver(m, 4) = 7;
    // A stale value for type 5: the read must bring it to 0 although the file has 93 af for N5.
    dv4.diver(1, 5) = 9;
    openText("run.ddm", ddm(1950, 31, 62, 93), 4);
    ASSERT_EQ(read(1950), -1) << log();
    // January, 31 days: 31 af is 1/1.9835 cfs.
    EXPECT_NEAR(dv4.diver(1, 1), 1 / af, 1e-6f);
    EXPECT_NEAR(dv4.diverir(1, 1), 0.5f / af, 1e-6f);
    // A requirement of 2/1.9835 cfs at 50 %.
    EXPECT_NEAR(dv4.diverir(1, 3), 2 / af, 1e-6f);
    EXPECT_NEAR(dv4.diver(1, 3), 4 / af, 1e-6f);
    EXPECT_EQ(dv4.diver(1, 2), 7);
    EXPECT_EQ(dv4.diver(12, 4), 7);
    EXPECT_EQ(dv4.diver(1, 5), 0);
    // All five records have been consumed, those of the ignored types included. A record left
    // behind would be taken for the start of the next year.
    EXPECT_EQ(next(4), eof);
}

TEST_F(Demand, ARequirementWithoutEfficiencyIsZeroOrStops) {
    for (std::int32_t m = 1; m <= 12; ++m) dv3.diveff(m, 3) = 0;
    // A requirement of 0 at an efficiency of 0 would be 0/0; the expected result is a plain 0 for
    // both arrays and no stop.
    openText("run.ddm", ddm(1950, 31, 0), 4);
    ASSERT_EQ(read(1950), -1) << log();
    EXPECT_EQ(dv4.diver(1, 3), 0);
    EXPECT_EQ(dv4.diverir(1, 3), 0);

    again();
    for (std::int32_t m = 1; m <= 12; ++m) dv3.diveff(m, 3) = 0;
    // Now 31 af is required at an efficiency of 0, for which no demand exists, so the run stops.
    // The message gives the demand in af as read, not in cfs.
    openText("run.ddm", ddm(1950, 31, 31), 4);
    EXPECT_EQ(read(1950), 1);
    EXPECT_TRUE(logHas("\n  Mdainp; Problem division by zero\n"
                       "          Demand data provided as IWR is > 0 and efficiency is < 0 for: \n"
                       "          ID: I3           Name: Ditch I3                 Date:  1950    1 Demand:      31. "
                       "Efficiency:       0.\n Stopped in Mdainp\n"))
        << log();
}

TEST_F(Demand, TheMonthlyFileStopsOnAnotherYearAnUnknownStructureOrItsEnd) {
    struct Case {
        const char* name;
        std::string text;
        std::string lines;
    } cases[] = {
        {"another year", ddm(1951, 1),
         "  Mdainp; Problem Reading File = Diversion Demand (*.ddm)        \n"
         "          The file is inconsistent with the number of\n"
         "          stations in the Station file = (*.dds or *.dst)\n"
         "          Year read =  1951 Year expected =  1950\n"},
        {"an unknown structure", monthly(1950, "Q", {1}),
         "  Mdainp; Problem ID = Q            of File = Diversion Demand (*.ddm)\n"
         "          is not found in the station file = (*.dds)\n"
         "          Year read =  1950 Year expected =  1950\n"},
        {"too few records", monthly(1950, "X", {1}), "\n  Mdainp; Problem. NOT ENOUGH DATA IN DIVERSION FILE (*.ddm)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        openText("run.ddm", c.text, 4);
        EXPECT_EQ(read(1950), 1);
        EXPECT_TRUE(logHas(c.lines)) << log();
    }
}

TEST_F(Demand, TheAnnualFileGivesEveryUserOfAnAnnualTypeItsRecordInOrder) {
    // A2 (type 2) and A4 (type 4, a requirement) in af a month.
    ind.dfactoa = af;
    openText("run.dda", average("A2", {31, 56}) + average("A4", {31}), 55);
    ASSERT_EQ(stopCode([] { demann(); }), -1) << log();
    EXPECT_NEAR(dv4.diver(1, 2), 1 / af, 1e-6f);
    EXPECT_NEAR(dv4.diver(2, 2), 2 / af, 1e-6f);
    EXPECT_NEAR(dv4.diverir(2, 2), 1 / af, 1e-6f);
    // A requirement of 1/1.9835 cfs at 50 %.
    EXPECT_NEAR(dv4.diverir(1, 4), 1 / af, 1e-6f);
    EXPECT_NEAR(dv4.diver(1, 4), 2 / af, 1e-6f);

    struct Case {
        const char* name;
        std::string text;
        bool off;  // A2 switched off
        std::string lines;
    } cases[] = {
        {"a structure switched off consumes its record", average("Z", {1}) + average("A4", {31}), true, ""},
        {"out of order", average("A4", {1}) + average("A2", {1}), false,
         "\n  Mdainp; Problem station A4           of the annual diversion  file (*.dda)\n"
         "          cannot be found. Check order or demand \n"
         "          type (idvcom) in *.dds\n"},
        {"too few", average("A2", {1}), false,
         "\n  Mdainp; Problem Not Enough Data In The Annual Diversion File (*.dda)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetModel();
        again();
        dv1.idvon(2) = c.off ? 0 : 1;
        openText("run.dda", c.text, 55);
        EXPECT_EQ(stopCode([] { demann(); }), c.lines.empty() ? -1 : 1);
        EXPECT_TRUE(logHas(c.lines)) << log();
        if (c.off) EXPECT_EQ(dv4.diver(1, 2), 0) << "nothing kept";
    }
}

TEST_F(Demand, WellDemands) {
    // W alone gives a requirement (type 3); WX's record is for the well
    // tied to I3.
    wel.idvcomw(2) = 3;
    ind.wfacto = af;
    openText("run.wem",
             monthly(1950, "WQ", {1}) + monthly(1950, "WX", {-5, 62}) + monthly(1950, "W", {31}) +
                 monthly(1951, "WX", {-3, 62}) + monthly(1951, "W", {31}),
             9);
    ASSERT_EQ(stopCode([] { welyr(); }), -1) << log();
    EXPECT_TRUE(logHas("\n  Mdainp;  Warning Structure WQ           of well demand file (*.wem) in year 1950 not found\n"))
        << log();
    EXPECT_EQ(wel.diverw(1, 1), 0) << "a negative pumping value is none";
    EXPECT_NEAR(wel.diverw(2, 1), 62 / (af * 28), 1e-6f);
    EXPECT_NEAR(wel.diverirw(2, 1), 0.8f * 62 / (af * 28), 1e-6f);
    EXPECT_NEAR(wel.diverirw(1, 2), 1 / af, 1e-6f);
    // W is of type 3, so its 31 af is a requirement: 0.504 cfs at 80 % makes a demand of 0.630
    // cfs.
    EXPECT_NEAR(wel.diverw(1, 2), 1 / af / 0.8f, 1e-6f);
    const std::string rule(72, '_');
    EXPECT_EQ(chk(), rule + "\n\n"
                            "  Mdainp; FYI at least one pumping value is less than 0 for  the following\n"
                            "          Note: Set to zero.\n"
                            "          Note: Only the first negative value is printed for each structure.\n\n"
                            "    # ID            Year   Q (cfs)    Q (af)\n"
                            " ____ ____________ _____ _________ _________\n"
                            "    1 WX            1950     -0.08     -5.00\n");
    // Listed once for the run.
    ind.iyr = 1951;
    const std::string before = chk();
    ASSERT_EQ(stopCode([] { welyr(); }), -1) << log();
    EXPECT_EQ(chk(), before);

    // With the supply demand types the diversion's demand holds the D&W
    // structure's whole demand.
    again();
    wel.idemtyp = 3;
    openText("run.wem", monthly(1950, "WX", {1}) + monthly(1950, "W", {1}), 9);
    EXPECT_EQ(stopCode([] { welyr(); }), 1);
    EXPECT_TRUE(logHas("\n  Mdainp; Problem.\n"
                       "          Demand control (icondem) from control file (*.ctl) =     3\n"
                       "          which means the diversion demand file (*.ddm) has\n"
                       "          total demands for D&W structures.  Structure WX          \n"
                       "          is tied to a SW structure in the well station file\n"
                       "          (*.wes) but it has data in the well demand file\n"
                       "          (*.wem) year  1950\n"))
        << log();

    again();
    openText("run.wem", monthly(1950, "WX", {1}), 9);
    EXPECT_EQ(stopCode([] { welyr(); }), 1);
    EXPECT_TRUE(logHas("\n  Mdainp; Problem. NOT ENOUGH DATA IN WELL DEMAND (*.wem)\n"));

    // A requirement of a well without efficiency stops like a diversion's.
    again();
    wel.idvcomw(2) = 3;
    ind.wfacto = af;
    for (std::int32_t m = 1; m <= 12; ++m) wel.diveffw(m, 2) = 0;
    // January's 0 passes without an efficiency and February's 28 af stops the run, so the message
    // names month 2.
    openText("run.wem", monthly(1950, "WX", {1}) + monthly(1950, "W", {0, 28}), 9);
    EXPECT_EQ(stopCode([] { welyr(); }), 1);
    EXPECT_TRUE(logHas("          ID: W            Name: Well W                   Date:  1950    2 Demand:      28. "
                       "Efficiency:       0.\n"))
        << log();
    EXPECT_EQ(wel.diverw(1, 2), 0) << "January's requirement of 0 is no demand";
}

TEST_F(Demand, TheDemandOfTheYearAddsTheTiedWellAndRaisesDecreedDemandsToTheDecrees) {
    // I3 (50 %) with WX (80 %): 10 cfs of its own, 5 of the well.
    const auto set = [] {
        for (std::int32_t m = 1; m <= 12; ++m) {
            dv4.diver(m, 3) = 10;
            wel.diverw(m, 1) = 5;
            effmaxc.diwr(m, 3) = 4;
            effmaxc.diwrw(m, 1) = 3;
        }
        dv4.diver(1, 1) = 1;
        dv4.diver(2, 1) = 0;
        dv4.idemfl(1) = 5;
    };
    struct Case {
        const char* name;
        std::int32_t idemtyp, ieffmax;
        float divert, diverirt;  // of I3
        float x1, x2;            // X's January and February demand after
    } cases[] = {
        {"historical", 1, 0, 15, (5 * 80 + 10 * 50) * 0.01f, 1, 0},
        // The well's demand at the canal's efficiency: 1.6 x 5.
        {"historical sum", 2, 0, 18, (5 * 80 + 10 * 50) * 0.01f, 1, 0},
        {"with the requirement file", 1, 1, 15, 7, 1, 0},
        // A month of 1 cfs asks for the 5 of the decrees; one of 0 for none.
        // (The well's part is not kept then.)
        {"decreed demand", 5, 1, 10, 7, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetModel();
        again();
        set();
        wel.idemtyp = c.idemtyp;
        effmaxc.ieffmax = c.ieffmax;
        dtotyr();
        EXPECT_FLOAT_EQ(dv4.divert(1, 3), c.divert);
        EXPECT_FLOAT_EQ(dv4.diverirt(1, 3), c.diverirt);
        EXPECT_FLOAT_EQ(dv4.diver(1, 1), c.x1);
        EXPECT_FLOAT_EQ(dv4.divert(1, 1), c.x1);
        EXPECT_FLOAT_EQ(dv4.diver(2, 1), c.x2);
        // Without a well the total is the demand.
        EXPECT_FLOAT_EQ(dv4.diverirt(1, 5), c.ieffmax == 0 ? 0.0f : effmaxc.diwr(1, 5));
    }
}

// The override file: a comment, its header, 1949 of two records and 1950 of
// two records.
std::string overrides(int first = 1949) {
    return "# overrides\n" + header() + std::to_string(first) + " X 1 2 3\n" + std::to_string(first) + " A2 1\n" +
           std::to_string(first + 1) + " X 1\n" + std::to_string(first + 1) + " A2 1\n";
}

TEST_F(Demand, TheOverrideFileIsCheckedAndPositionedButItsValuesAreNotApplied) {
    // The file is registered by name and not opened on a unit as in the tests above, because
    // ovrchk does the opening itself.
    file(slotDemandOverrideMonthly, "run.ddo", overrides());
    ASSERT_EQ(stopCode([] { ovrchk(20); }), -1) << log();
    // Two is the number of records in one year, X and A2, not the four in the whole file.
    EXPECT_EQ(ind.numovr, 2);
    EXPECT_EQ(ind.dfactoo, af);
    EXPECT_TRUE(logHas("   Mdainp; numovr 0\n   Mdainp; numovr 1\n")) << log();
    // The 1949 records are passed over and unit 23 is left so that the next line read is the first
    // one of 1950.
    EXPECT_EQ(next(23), "1950 X 1") << "at the first study year";
    EXPECT_TRUE(logHas("  Mdainp; Warning the demand override file (*.ddo) is checked for its period only;\n"
                       "          its values do not change the demands of this run: run.ddo\n"))
        << log();
    EXPECT_NE(screen().find("  Mdainp; Warning the demand override file (*.ddo) is not applied"), std::string::npos);

    struct Case {
        const char* name;
        std::string text;
        std::string lines;
    } cases[] = {
        {"data from a later year", overrides(1951),
         "\n  Mdainp; Problem THE REQUESTED YEAR 1950 OF DIVERSION OVERRRIDING DATA (*.ddo) IS NOT WITHIN THE STUDY "
         "PERIOD\n"},
        {"data ending before it", "# overrides\n" + header() + "1949 X 1\n",
         "\n  Mdainp; Problem THE DIVERSION OVERRIDING DATA (*.ddo) IS NOT IN THE SIMULATION PERIOD\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        file(slotDemandOverrideMonthly, "run.ddo", c.text);
        EXPECT_EQ(stopCode([] { ovrchk(20); }), 1);
        EXPECT_TRUE(logHas(c.lines)) << log();
    }

    again();
    charx.filreg(slotDemandOverrideMonthly) = "none.ddo";
    EXPECT_EQ(stopCode([] { ovrchk(20); }), 1);
    EXPECT_TRUE(logHas("\n  Mdainp; Problem opening file: none.ddo")) << log();

    // Not in the base-flow modes, and not without a name.
    for (std::int32_t option : {1, 2}) {
        again();
        ind.ioptio = option;
        // The missing file stopped the run just above, but under option 1 it must not, so the
        // routine has to return before trying to open it. Option 2 is tried with "-1", which
        // stands for no name.
        charx.filreg(slotDemandOverrideMonthly) = option == 1 ? "none.ddo" : "-1";
        EXPECT_EQ(stopCode([] { ovrchk(20); }), -1);
        EXPECT_FALSE(io::isOpen(23));
    }
}

}  // namespace
}  // namespace tav
