/*
 * Runs the monthly data input on small files written for each case and checks the tables, the log
 * and where each file is left standing. A case registers its files and makes the first call, which
 * opens them and reads the tables of averages; then it makes one call a year, in order, because
 * each series is read forward. Results land in the global common blocks, so a test that loops over
 * cases has to restore what a previous case changed. A stop code of -1 means that the call
 * returned, 1 that it stopped the run.
 */
#include "input/mdainp.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "input/getclim.h"
#include "input/mda_fixture.h"
#include "input/reader_data.h"

namespace tav {
namespace {

using Row = std::vector<float>;

// A small data set: reservoir R1 (600 af), gages G1 and G2 (G1 above G2),
// and the series of every kind these files give.
class Monthly : public MdaTest {
protected:
    // The base constructor does not call model(), and a virtual call from there would reach only
    // the empty base version. The derived constructor therefore fills the model itself, and
    // again() reaches the override later.
    Monthly() { model(); }
    void model() override {
        ind.numres = ind.nrsact = 1;
        cid.cresid(1) = "R1";
        // The first year starts from this content: reseom is 600 in 1950, and in 1951 it takes the
        // upper target of 1950, 900.
        rs1.cursto(1) = 600;
        ind.numrun = 2;
        cid.crisid(1) = "G1";
        cid.crisid(2) = "G2";
        // G2 is the next gage below G1, so its gain is its own flow less that of G1: 62 - 31 = 31
        // in 1950 and 93 - 62 = 31 in 1951.
        sy2.irudn(1) = 2;
        ind.iopflo = 1;
    }
    // Every series of the data set, the climate and targets in CYR 1950-1951.
    static void files() {
        // average() repeats the last value up to twelve, so {12, 24} is 12 inches in the first
        // month and 24 in the eleven others. The comment line stands before the period record and
        // must be passed over.
        file(slotPrecipitationAnnual, "run.pra", "# precipitation\n" + header("   IN") + average("P1", {12, 24}));
        file(slotEvaporationMonthly, "run.evm",
             header("   FT") + monthly(1949, "E1", {9}) + monthly(1950, "E1", {0.5f}) + monthly(1951, "E1", {0.25f}));
        file(slotStreamBaseMonthly, "run.rim",
             header() + monthly(1950, "G1", {31}) + monthly(1950, "G2", {62}) + monthly(1951, "G1", {62}) +
                 monthly(1951, "G2", {93}));
        // One table of two values, which is what the first call reports as numdly 1 and ndlymx 2.
        file(slotDelayTableMonthly, "run.dly", "1 2 60 40\n");
        // A reservoir has two records a year, the lower target first and the upper one second.
        // Swapping them would swap tarmin and tarmx.
        file(slotReservoirTargetMonthly, "run.tam",
             header() + monthly(1950, "R1", {100}) + monthly(1950, "R1", {900}) + monthly(1951, "R1", {150}) +
                 monthly(1951, "R1", {950}));
    }
};

TEST_F(Monthly, TheFirstCallAndEveryYearReadEachSeries) {
    files();
    ASSERT_EQ(firstCall(), -1) << log();
    EXPECT_EQ(ind.monpre, 1);
    EXPECT_EQ(ind.moneva, 0);
    EXPECT_EQ(std::vector<int>({ind.numpre, ind.numeva, ind.numdly, ind.ndlymx}), std::vector<int>({1, 1, 1, 2}));
    // Inches become feet.
    EXPECT_EQ(cid.cprsta(1), "P1");
    EXPECT_NEAR(rs1.preprt(1, 1), 1.0f, 1e-6f);
    EXPECT_NEAR(rs1.preprt(12, 1), 2.0f, 1e-6f);
    EXPECT_FALSE(io::isOpen(1)) << "the table of averages is read once";
    // The 1949 evaporation record has been passed over by the first call, so the next one is that
    // of 1950.
    EXPECT_EQ(next(2).substr(0, 4), "1950") << "a series waits at the first study year";
    // Looking at the record moved the file past it. Without stepping back, the call for 1950 would
    // find 1951.
    io::backspace(2);
    EXPECT_TRUE(logHas("\n\n  Mdainp; Number of delay tables read =     1\n"));

    ASSERT_EQ(yearCall(1950), -1) << log();
    EXPECT_EQ(cid.cevsta(1), "E1");
    EXPECT_EQ(months(rs1.evaprt, 1), Row(12, 0.5f));
    // The file gives a month's volume in acre-feet and the table holds a mean flow: 31 af over the
    // 31 days of January is 31 / (1.9835 * 31), about 0.504 cfs.
    EXPECT_NEAR(sy2.virinx(1, 1), 31.0f / (1.9835f * 31), 1e-6f);
    EXPECT_NEAR(sy2.virinp(1, 2), 31.0f / (1.9835f * 31), 1e-6f) << "G2 less G1";
    EXPECT_EQ(months(rs1.tarmin, 1), Row(12, 100));
    // tarmx2 looks one year ahead: during 1950 it already holds the upper target of 1951.
    EXPECT_EQ(months(rs1.tarmx2, 1), Row(12, 950));
    EXPECT_EQ(rs1.reseom(1), 600.0f);

    ASSERT_EQ(yearCall(1951), -1) << log();
    EXPECT_EQ(months(rs1.evaprt, 1), Row(12, 0.25f));
    // The second month has 28 days, so the divisor follows the month: 62 / (1.9835 * 28) is about
    // 1.116 cfs.
    EXPECT_NEAR(sy2.virinp(2, 1), 62.0f / (1.9835f * 28), 1e-6f);
    EXPECT_EQ(months(rs1.tarmx, 1), Row(12, 950));
    EXPECT_EQ(rs1.reseom(1), 900.0f);
    // One line a call: the first call and the two years.
    EXPECT_EQ(screen(), " Mdainp\n Mdainp\n Mdainp\n");
}

TEST_F(Monthly, ARunOfOneYear) {
    ind.iyend = 1950;
    files();
    ASSERT_EQ(firstCall(), -1) << log();
    ASSERT_EQ(yearCall(1950), -1) << log();
    EXPECT_EQ(months(rs1.tarmx, 1), Row(12, 900));
    // With no following year in the run, tarmx2 repeats the year's own upper target, 900 instead
    // of 950.
    EXPECT_EQ(months(rs1.tarmx2, 1), Row(12, 900));
    EXPECT_EQ(months(rs1.evaprt, 1), Row(12, 0.5f));
    EXPECT_EQ(next(77).substr(0, 4), "1951") << "nothing of the next year is read";
}

// The factor that the file's units give replaces the control file's in rfacto, while rfacto0 keeps
// the control value for comparison. The differences tried are 0, 0.0009, 0.0035 and 0.9835, and
// the last two bring the warning.
TEST_F(Monthly, TheFileFactorHoldsAndAFactorOffByMoreThanAThousandthIsReported) {
    const std::string warning = std::string(72, '-') + "\n  Mdainp; WARNING FILE *.rih\n"
                                "          HAS A UNIT CONVERSION FACTOR         =     1.9835\n";
    struct Case {
        const char* name;
        float control;
        bool warned;
    } cases[] = {
        {"the same factor", 1.9835f, false},
        {"off by less than a thousandth", 1.9826f, false},
        {"off by more", 1.9800f, true},
        {"no factor", 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        // This has to follow again(), whose setUp() puts "-1" in each slot and so drops the
        // registrations.
        files();
        ind.rfacto = ind.rfacto0 = c.control;
        ASSERT_EQ(firstCall(), -1) << log();
        EXPECT_EQ(logHas(warning), c.warned) << log();
        EXPECT_EQ(ind.rfacto, 1.9835f);
        EXPECT_EQ(ind.rfacto0, c.control);
    }
    // The log is fresh for each case, so this looks at the last one, where the control factor was
    // 1.0.
    EXPECT_TRUE(logHas(warning + "          WHILE THE CONTROL FILE HAS A FACTOR  =     1.0000\n"
                                 "          THE TIME SERIES DATA CONTROLS FACTOR =     1.9835\n"
                                 "          Note the above override was fully implemented\n"
                                 "          in Tavilent Versions 10.726 and 11.10\n"));

    // Climate and targets: only a factor of the file's own is worth a word.
    again();
    files();
    ASSERT_EQ(firstCall(), -1);
    EXPECT_TRUE(logHas("  Mdainp; WARNING FILE *.pre\n")) << "inches against 1.0";
    EXPECT_FALSE(logHas("  Mdainp; WARNING FILE *.eva\n")) << "feet (0) against 1.0";
    EXPECT_FALSE(logHas("  Mdainp; WARNING FILE *.tam\n")) << "contents in af (0) against 1.0";
    // Feet leave a factor of 0, which means that the values stay as read: 0.5 in the file is 0.5
    // in evaprt.
    EXPECT_EQ(ind.efacto, 0.0f);
}

// The same factor of 0.0005 is used in the table of averages, 2000 * 0.0005 = 1, and ignored in
// the yearly series, where 2000 stays 2000. The two readers are called directly, each on a text
// opened on unit 2.
TEST_F(Monthly, AnAnnualEvaporationTableTakesAFactorTooSmallForASeries) {
    ind.numeva = 1;
    ind.efacto = 0.0005f;
    ind.moneva = 1;
    openText("run.eva", average("E1", {2000}), 2);
    ASSERT_EQ(stopCode([] { climann(); }), -1) << log();
    EXPECT_FLOAT_EQ(rs1.evaprt(1, 1), 1.0f);

    ind.moneva = 0;
    openText("run.evm", monthly(1950, "E1", {2000}), 2);
    ind.iyr = 1950;
    ASSERT_EQ(stopCode([] { climyr(); }), -1) << log();
    EXPECT_FLOAT_EQ(rs1.evaprt(1, 1), 2000.0f);
}

TEST_F(Monthly, MoreClimateStationsThanTheTablesHoldStopNamingTheFileAndTheLimit) {
    std::string stations;
    for (int k = 1; k <= maxpre; ++k) stations += average("P" + std::to_string(k), {1});
    files();
    // Registering the slot again replaces the table that files() put there. Exactly maxpre
    // stations must still pass.
    file(slotPrecipitationAnnual, "run.pra", header("   FT") + stations);
    ASSERT_EQ(firstCall(), -1) << log();
    EXPECT_EQ(ind.numpre, maxpre);
    EXPECT_EQ(cid.cprsta(maxpre), "P555");

    again();
    files();
    file(slotPrecipitationAnnual, "run.pra", header("   FT") + stations + average("P556", {1}));
    EXPECT_EQ(firstCall(), 1);
    EXPECT_TRUE(logHas("\n  Mdainp; Problem\n"
                       "          The number of Precipitation stations   556 exceeds tha maximum   555 in (*.pra or *.prm)\n"
                       "          File name: run.pra\n Stopped in Mdainp\n"))
        << log();

    // The monthly evaporation of one year, with more stations than that.
    std::string year;
    // All these records belong to 1950, so they count as stations and not as years. The message
    // gives the full count, 560, not the first number past the limit.
    for (int k = 1; k <= maxeva + 5; ++k) year += monthly(1950, "E" + std::to_string(k), {1});
    again();
    files();
    file(slotEvaporationMonthly, "run.evm", header("   FT") + year);
    EXPECT_EQ(firstCall(), 1);
    EXPECT_TRUE(logHas("\n  Mdainp; Problem The number of evaporation stations   560 exceeds the maximum   555 in "
                       "*.eva or *.evm\n          File name: run.evm\n"))
        << log();
}

TEST_F(Monthly, ReservoirsNeedEvaporation) {
    files();
    // "-1" stands for no file. The model still has a reservoir, so the first call stops, with
    // moneva left at -1.
    charx.filreg(slotEvaporationMonthly) = "-1";
    EXPECT_EQ(firstCall(), 1);
    EXPECT_TRUE(logHas("\n  Mdainp; Problem reservoir data but no evap data\n Stopped in Mdainp\n")) << log();
    EXPECT_EQ(ind.moneva, -1);
}

TEST_F(Monthly, ClimateRecordsOfAnotherYearOrTooFewStop) {
    struct Case {
        const char* name;
        int slot;
        std::string text;
        std::string lines;
    } cases[] = {
        {"evaporation of another year", slotEvaporationMonthly, header("   FT") + monthly(1950, "E1", {1}) +
                                                                     monthly(1952, "E1", {1}),
         "  Mdainp; Problem Reading File = Evaporation data monthly (*.evm)\n"},
        {"precipitation of another year", slotPrecipitationMonthly, header("   FT") + monthly(1950, "P1", {1}) +
                                                                         monthly(1952, "P1", {1}),
         "  Mdainp; Problem Reading File = Precipitation data (*.prm)      \n"
         "          The file is inconsistent with the number of\n"
         "          stations in the Station file = N/A             \n"
         "          Year read =  1952 Year expected =  1951\n"},
        {"evaporation ending early", slotEvaporationMonthly, header("   FT") + monthly(1950, "E1", {1}),
         "\n  Mdainp; Problem reading the monthly evaporation file (*.evm)\n"},
        {"precipitation ending early", slotPrecipitationMonthly, header("   FT") + monthly(1950, "P1", {1}),
         "\n  Mdainp; Problem. \n          Not enough data in the monthly precipitation file *.prm\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        files();
        // Without the table of averages the precipitation cases read the monthly slot instead; the
        // evaporation cases run with no precipitation at all.
        charx.filreg(slotPrecipitationAnnual) = "-1";
        file(c.slot, "run.ser", c.text);
        // The first call and 1950 find good records in all four cases. The fault is in what
        // follows them, so it shows at the call for 1951.
        ASSERT_EQ(firstCall(), -1) << log();
        ASSERT_EQ(yearCall(1950), -1) << log();
        EXPECT_EQ(yearCall(1951), 1);
        EXPECT_TRUE(logHas(c.lines)) << log();
    }

}

TEST_F(Monthly, AClimateSeriesFromBeforeTheStudyYearWithACommentAfterItsHeaderIsReadFromTheStudyYear) {
    files();
    file(slotEvaporationMonthly, "run.evm",
         header("   FT") + "# pan evaporation, 1949 on\n" + monthly(1949, "E1", {9}) + monthly(1950, "E1", {0.5f}) + monthly(1951, "E1", {0.25f}));
    ASSERT_EQ(firstCall(), -1) << log();
    // Only the records of one year count as stations; the three records of E1 are still one
    // station.
    EXPECT_EQ(ind.numeva, 1);
    ASSERT_EQ(yearCall(1950), -1) << log();
    EXPECT_EQ(months(rs1.evaprt, 1), Row(12, 0.5f));
    ASSERT_EQ(yearCall(1951), -1) << log();
    EXPECT_EQ(months(rs1.evaprt, 1), Row(12, 0.25f));
}

TEST_F(Monthly, TheOldResponseFileGivesOneNameForEveryFileInOrder) {
    files();
    // Wells and a monthly instream file ask for their names too.
    wel.iwell = 1;
    wel.numdivw = 0;
    ifr.ireach = 2;
    // With infile 0 the names come from the response file on unit 20 instead of the registry.
    ind.infile = 0;
    ind.moneva = 0;
    for (std::int32_t option : {2, 1}) {
        SCOPED_TRACE(option);
        ind.ioptio = option;
        ind.ichk = 0;
        // Eleven names in the order in which they are asked for, "-1" where there is no file. The
        // line "after" shows whether exactly eleven were taken.
        openText("run.rsp", lines({"run.prm", "run.evm", "run.rim", "-1", "-1", "-1", "-1", "-1", "-1", "run.dly",
                                   "run.tam", "after"}),
                 20);
        // The precipitation of the old form is a series.
        testkit::writeFile("run.prm", header("   FT") + monthly(1950, "P1", {1}) + monthly(1951, "P1", {2}));
        // The first call turns 2 into 0, so the value has to be set again for the second option.
        ifr.ireach = 2;
        ASSERT_EQ(firstCall(), -1) << log();
        // Both options take the same number of names, even though option 1 leaves some of the
        // files unopened.
        EXPECT_EQ(next(20), "after");
        EXPECT_EQ(ifr.ireach, 0);
        EXPECT_EQ(io::isOpen(3), option == 2) << "run option 1 opens no streamflow, targets or demands";
        EXPECT_EQ(io::isOpen(77), option == 2);
        EXPECT_TRUE(logHas("     run.tam\n"));
        EXPECT_EQ(ind.numpre, 1);
        if (option == 2) {
            ASSERT_EQ(yearCall(1950), -1) << log();
            EXPECT_EQ(rs1.preprt(1, 1), 1.0f);
        }
        io::closeAll();
        fresh();
    }
}

TEST_F(Monthly, AnInstreamTypeOfThreeBecomesReachesAndTwoPoints) {
    files();
    for (std::int32_t in : {0, 1, 2, 3}) {
        ifr.ireach = in;
        ASSERT_EQ(firstCall(), -1);
        // 2 becomes 0 and 3 becomes 1; 0 and 1 stay as they are.
        EXPECT_EQ(ifr.ireach, in == 2 ? 0 : in == 3 ? 1 : in);
        fresh();
    }
}

// Structure D1 (a monthly total at 50 %) with variable efficiencies, and
// the annual instream demands of station I1.
TEST_F(Monthly, TheDemandSeriesAreOpenedInTheFirstCallAndReadEachYearInTheirOrder) {
    files();
    ind.numdiv = ind.numuse = ind.ndivin = 1;
    ind.idemsrc = 3;
    cid.cdivid(1) = "D1";
    dv1.idvon(1) = 1;
    dv1.iusbeg(1) = 1;
    // The users of structure k run from iusbeg(k) up to just before iusbeg(k + 1), so the closing
    // entry gives D1 one user.
    dv1.iusbeg(2) = 2;
    dv1.idvcom(1) = 1;
    for (std::int32_t m = 1; m <= 12; ++m) dv3.diveff(m, 1) = 50;
    ind.numifr = ind.numifa = 1;
    ind.ifrfil = 1;
    cid.cifsid(1) = "I1";
    ifr.iifcom(1) = 2;
    effmaxc.ieffmax = 1;
    file(slotDiversionDemandMonthly, "run.ddm", header() + monthly(1950, "D1", {62}) + monthly(1951, "D1", {31}));
    file(slotInstreamDemandAverage, "run.ifa", header("  CFS") + average("I1", {7}));
    file(slotCwrMonthly, "run.ddc", header() + monthly(1950, "D1", {31}) + monthly(1951, "D1", {62}));
    ASSERT_EQ(firstCall(), -1) << log();
    EXPECT_TRUE(logHas("  Mdainp; Direct Flow Demand - Monthly (*.ddm) \n     run.ddm\n")) << log();
    EXPECT_EQ(months(ifr.ifrdem, 1), Row(12, 7)) << "the annual instream demands, read once";
    EXPECT_FALSE(io::isOpen(55));

    // The demand of the year takes the year's requirement.
    ASSERT_EQ(yearCall(1950), -1) << log();
    // The demand of 62 af over 31 days is 2 / 1.9835 cfs. The requirement of 31 af is half of
    // that, which agrees with the efficiency of 50 %.
    EXPECT_NEAR(dv4.diver(1, 1), 1 / 1.9835f * 2, 1e-6f);
    EXPECT_NEAR(dv4.divert(1, 1), 1 / 1.9835f * 2, 1e-6f);
    EXPECT_NEAR(dv4.diverirt(1, 1), 1 / 1.9835f, 1e-6f);
    ASSERT_EQ(yearCall(1951), -1) << log();
    // In 1951 the two files trade values, demand 31 and requirement 62, so a table left over from
    // 1950 or a file read out of step would show.
    EXPECT_NEAR(dv4.diver(1, 1), 1 / 1.9835f, 1e-6f);
    EXPECT_NEAR(dv4.diverirt(1, 1), 2 / 1.9835f, 1e-6f);
    EXPECT_EQ(screen().find("not read"), std::string::npos) << screen();

    // A file of the wrong year type stops as it would when read.
    again();
    files();
    ind.numdiv = 1;
    // Written out by hand because header() always gives CYR, the type of this run. The mismatch
    // stops the first call, before a year is asked for.
    file(slotDiversionDemandMonthly, "run.ddm", "    1/1950  -     12/1951 ACFT  WYR\n");
    EXPECT_EQ(firstCall(), 1);
    EXPECT_TRUE(logHas("  Chekts; Year type is does not match control data in \n"));
}

}  // namespace
}  // namespace tav
