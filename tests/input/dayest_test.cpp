#include "input/dayest.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/chekts.h"
#include "input/getris.h"
#include "input/mda_fixture.h"
#include "input/reader_data.h"
#include "io/format.h"

namespace tav {
namespace {

using Days = std::vector<float>;

// A daily simulation of calendar year 1950 set up by hand: stations are
// added by the tests, the files of the registry are named by them.
class Daily : public MdaTest {
protected:
    Daily() { model(); }
    void model() override {
        daycom.iday = 1;
        ind.ioptio = 2;
        wel.iwell = 1;
        ind.interv = -1;
    }

    // A fresh model, log and screen for the next case.
    void anew() {
        resetModel();
        again();
    }

    // A station's daily ID gives its code as the station readers give it.
    static std::int32_t code(io::Text<12>& daily, const io::Text<12>& own) { return dailyCode(daily, own); }
    static std::int32_t gage(std::string_view id, std::string_view daily = "") {
        const std::int32_t k = ++ind.numrun;
        cid.crisid(k) = id;
        daycomc.crunidy(k) = daily;
        daycom.idays(k) = code(daycomc.crunidy(k), cid.crisid(k));
        return k;
    }
    // A diversion of demand type `type` at `eff` percent in every month.
    static std::int32_t diversion(std::string_view id, std::string_view daily, std::int32_t type = 1,
                                  float eff = 100) {
        const std::int32_t nd = ++ind.numdiv;
        ind.numuse = nd;
        cid.cdivid(nd) = id;
        name1.divnm(nd) = "ditch " + std::string(id);
        daycomc.cdividy(nd) = daily;
        daycom.idayd(nd) = code(daycomc.cdividy(nd), cid.cdivid(nd));
        dv1.idvcom(nd) = type;
        for (int m = 1; m <= 12; ++m) dv3.diveff(m, nd) = eff;
        return nd;
    }
    static std::int32_t well(std::string_view id, std::string_view daily, std::int32_t tied = 0, float eff = 100) {
        const std::int32_t nw = ++wel.numdivw;
        wel.cdividw(nw) = id;
        wel.divnmw(nw) = "well " + std::string(id);
        daycomc.cdividyw(nw) = daily;
        daycom.idayw(nw) = code(daycomc.cdividyw(nw), wel.cdividw(nw));
        wel.idvcomw(nw) = 1;
        wel.idvdivw(nw) = tied;
        for (int m = 1; m <= 12; ++m) wel.diveffw(m, nw) = eff;
        return nw;
    }

    // A daily file of the registry: the CYR header, then its records.
    static void daily(int slot, const std::string& name, const std::string& records) {
        file(slot, name, "# daily\n" + header("  CFS") + records);
    }
    // The first call, with the daily delay tables `dld`.
    int first(const std::string& dld = "1 1 100\n") {
        file(slotDelayTableDaily, "run.dld", "# daily delay tables\n" + dld);
        return stopCode([] { dayest(20, 0); });
    }
    static int month(int mon) {
        ind.mon = mon;
        return stopCode([] { dayest(20, 12); });
    }
    static Days days(const Arr2<float>& a, int k, int n) {
        Days v;
        for (int d = 1; d <= n; ++d) v.push_back(a(d, k));
        return v;
    }
};

// ---- the first call: the daily delay tables --------------------------------------------------

TEST_F(Daily, FractionsAreScaledToPercentAndTheMonthlyRingsKeepTheirLength) {
    ind.ndlymx = 12;  // the longest monthly table
    ind.interv = -100;
    ASSERT_EQ(first("1 3 0.2 0.5\n 0.3\n4 0\n"), -1) << log();
    EXPECT_EQ(ind.numdly, 2);
    EXPECT_FLOAT_EQ(daycom.dlyratd(1, 1), 20.0f);
    EXPECT_FLOAT_EQ(daycom.dlyratd(2, 1), 50.0f);
    EXPECT_FLOAT_EQ(daycom.dlyratd(3, 1), 30.0f);
    EXPECT_FLOAT_EQ(sy3.dlytot(1), 100.0f);
    EXPECT_EQ(std::vector<int>({sy3.idly(1), ind.ndly(1), sy3.idly(2), ind.ndly(2)}), std::vector<int>({1, 3, 4, 0}));
    EXPECT_EQ(sy3.dlytot(2), 0.0f);
    EXPECT_EQ(daycom.ndlymxd, 3);
    EXPECT_EQ(ind.ndlymx, 12) << "the monthly ring keeps the monthly length";
    EXPECT_FALSE(io::isOpen(87));
    EXPECT_TRUE(logHas("\n Dayest; Opening Daily Return Data (*.dld)\n     run.dld\n")) << log();
    EXPECT_TRUE(logHas("  Dayest; calling closs\n"));
}

TEST_F(Daily, APositiveIntervStopsBeforeAnyTableIsRead) {
    ind.interv = 5;
    sy3.idly(1) = 7;
    EXPECT_EQ(first("1 3 20 50 30\n"), 1);
    EXPECT_EQ(sy3.idly(1), 7);
    EXPECT_TRUE(logHas("  Dayest; The variable interv from the control file (*.ctl) must be a negative value and "
                       "data in both the monthly\n"
                       "           and daily delay tables must be formatted accordingly\n"
                       "  Stopped in Dayest\n"))
        << log();
    EXPECT_TRUE(console.screen().ends_with("  Stopped in Dayest, see the log file (*.log)\nStop 1\n"));
}

TEST_F(Daily, TheTableLimitsStopBeforeAnythingOfTheTableIsStored) {
    ASSERT_EQ(first(repeat("1 1 100\n", maxdly)), -1) << log();
    EXPECT_EQ(ind.numdly, maxdly);

    anew();
    EXPECT_EQ(first(repeat("1 1 100\n", maxdly) + "2 1 100\n"), 1);
    EXPECT_TRUE(logHas("  Dayest; Too many Daily delay tables in (*.dld),    Maximum =  3100\n  Stopped in Dayest\n"))
        << log();

    // 7320 values are taken, 7321 are not.
    anew();
    ASSERT_EQ(first("1 2 50 50\n2 7320" + repeat(" 0", maxdld) + "\n"), -1) << log();
    EXPECT_EQ(daycom.ndlymxd, maxdld);
    anew();
    EXPECT_EQ(first("1 2 50 50\n2 7321" + repeat(" 1", maxdld + 1) + "\n"), 1);
    EXPECT_EQ(sy3.idly(2), 0);
    EXPECT_EQ(daycom.dlyratd(1, 2), 0.0f);
    EXPECT_TRUE(logHas("  Dayest; Problem daily delay table     2 has 7321 values,\n")) << log();

    // A negative count would leave the table without values and lose the
    // returns through it.
    anew();
    EXPECT_EQ(first("1 2 50 50\n2 -3 1 1 1\n"), 1);
    EXPECT_EQ(sy3.idly(2), 0);
    EXPECT_TRUE(logHas("  Dayest; Problem daily delay table     2 has a negative number of values   -3\n"
                       "          in (*.dld)\n  Stopped in Dayest\n"))
        << log();

    // A table cut short, and a file the data set does not name.
    anew();
    EXPECT_EQ(first("1 3 50 50\n"), 1);
    EXPECT_TRUE(logHas("  Dayest; Problem opening or reading the Daily delay file \n          run.dld\n"
                       "           read from the response (*.rsp) file\n"))
        << log();
    anew();
    charx.filreg(slotDelayTableDaily) = "-1";
    EXPECT_EQ(stopCode([] { dayest(20, 0); }), 1);
    EXPECT_TRUE(logHas("  Dayest; Problem opening or reading the Daily delay file \n          -1\n")) << log();
}

// The return data are checked against the daily tables: a table of 100
// percent by month and 99 by day leaves 1 percent of the ditch's water
// with it in a daily run.
TEST_F(Daily, TheReturnCheckRunsOnTheDailyTotals) {
    diversion("D1", "");
    dv1.idvon(1) = 1;
    dv1.iusbeg(1) = 1;
    dv1.iusbeg(2) = 2;
    dv2.nrtn(1) = 1;
    dv2.nrtn(2) = 2;
    dv2.pcttot(1) = 100;
    dv2.idlytb(1) = 1;
    ind.numrtn = 1;
    ind.numdly = 1;
    sy3.idly(1) = 1;
    sy3.dlytot(1) = 100;
    ASSERT_EQ(first("1 2 49 50\n"), -1) << log();
    EXPECT_NEAR(dv2.pctrtn(1), 1.0f, 1e-4f);
}

// The monthly tables 1, 2 and 3 in that order; the entries refer to their
// positions.  The daily file holds them as 3, 1, 2.
TEST_F(Daily, ReturnEntriesTakeTheDailyTableOfTheirMonthlyTablesID) {
    const auto monthly = [] {
        ind.numdly = 3;
        for (int k = 1; k <= 3; ++k) sy3.idly(k) = k;
        ind.numrtn = 3;
        for (int e = 1; e <= 3; ++e) dv2.idlytb(e) = e;
        plancom.nplan = 2;
        plancom.iprf(1) = 3;
        plancom.iprf(2) = noPlanReturns;
    };
    monthly();
    ASSERT_EQ(first("3 1 100\n1 1 100\n2 1 100\n"), -1) << log();
    EXPECT_EQ(std::vector<int>({dv2.idlytb(1), dv2.idlytb(2), dv2.idlytb(3), plancom.iprf(1), plancom.iprf(2)}),
              std::vector<int>({2, 3, 1, 1, noPlanReturns}));
    EXPECT_TRUE(logHas("  Dayest; FYI the daily delay tables (*.dld) stand in another order than the monthly ones;\n"))
        << log();

    // A daily file without table 2: the positions stand, and the log lists
    // those whose IDs differ.
    anew();
    monthly();
    ASSERT_EQ(first("3 1 100\n1 1 100\n"), -1) << log();
    EXPECT_EQ(std::vector<int>({dv2.idlytb(1), dv2.idlytb(2), dv2.idlytb(3)}), std::vector<int>({1, 2, 3}));
    EXPECT_TRUE(logHas("  Dayest; Warning the daily delay tables (*.dld) do not hold a table for every ID of the\n"))
        << log();
    EXPECT_TRUE(logHas("              # Monthly ID   Daily ID\n"
                       "              1 1            3           \n"
                       "              2 2            1           \n"
                       "              3 3            none\n"))
        << log();
}

TEST_F(Daily, TheFirstValueOfATableIsTheMonthlyOrTheDailyOne) {
    sy3.dlyrat(1, 2) = 40;
    daycom.dlyratd(1, 2) = 30;
    float v = 0;
    dayrate(0, 2, v);
    EXPECT_EQ(v, 40.0f);
    dayrate(1, 2, v);
    EXPECT_EQ(v, 30.0f);
}

// ---- the first call: the files ----------------------------------------------------------------

TEST_F(Daily, EachDailyFileIsOpenedAtTheStartOfTheStudy) {
    gage("G1");
    diversion("D1", "");
    daily(slotStreamBaseDaily, "run.rid", dailyLine(1949, 12, "G1", {1}) + dailyLine(1950, 1, "G1", {2}));
    daily(slotDiversionDemandDaily, "run.ddd", dailyLine(1950, 1, "D1", {3}));
    ASSERT_EQ(first(), -1) << log();
    EXPECT_EQ(next(81).substr(0, 8), "1950   1");
    EXPECT_EQ(next(82).substr(0, 8), "1950   1");
    EXPECT_FALSE(io::isOpen(83)) << "a file the data set does not name";
    const std::string l = log();
    for (const char* line : {"\n Dayest; Opening daily streamflow (*.rid)\nDayest; numrun 1\n     run.rid\n",
                             "\n Dayest; Opening daily demands (*.ddd)\n     run.ddd\n",
                             "\n Dayest; Opening Daily InstreamFlow (*.ifd)\n     -1\n",
                             "\n Dayest; Opening daily well demand (*.wed)\n",
                             "\n Dayest; Opening Daily Reservoir Targets (*.tad)\n",
                             "\n Dayest; Opening daily call file (*.cal)\n"})
        EXPECT_NE(l.find(line), std::string::npos) << line << l;
    EXPECT_LT(l.find("(*.tad)"), l.find("(*.dld)"));
    EXPECT_EQ(l.find("Daily IWR"), std::string::npos) << "no requirement without variable efficiency";
    EXPECT_TRUE(screen().ends_with(" Dayest; Opening daily call file (*.cal)\n")) << screen();
}

TEST_F(Daily, TheBaseFlowModesOpenTheirHistoricFiles) {
    ind.ioptio = 1;
    gage("G1");
    effmaxc.ieffmax = 1;
    daily(slotStreamGageHistoricDaily, "run.riy", dailyLine(1950, 1, "G1", {2}));
    ASSERT_EQ(first(), -1) << log();
    EXPECT_EQ(next(81).substr(0, 8), "1950   1");
    const std::string l = log();
    const std::vector<std::string> order = {"Opening Daily Return Data (*.dld)", "Opening Daily IWR (*.iwd)",
                                            "Opening daily historic  streamflow (*.riy)",
                                            "Opening daily historic diversion (*.dhy)",
                                            "Opening daily historic well pumping (*.why)",
                                            "Opening Daily Historic Reservoir End-Of-Day (*.eoy)",
                                            "Opening daily call file (*.cal)"};
    std::size_t at = 0;
    for (const std::string& o : order) {
        const std::size_t p = l.find(o, at);
        EXPECT_NE(p, std::string::npos) << o << l;
        at = p == std::string::npos ? at : p;
    }
}

TEST_F(Daily, AnOldResponseFileNamesTheFilesInTheirOrder) {
    ind.infile = 0;
    wel.iwell = 0;
    gage("G1");
    testkit::writeFile("g.rid", "# gages\n" + header("  CFS") + dailyLine(1950, 1, "G1", {2}));
    testkit::writeFile("d.dld", "1 1 100\n");
    openText("run.rsp", "g.rid\n-1\n-1\n-1\nd.dld\n-1\n", 20);
    ASSERT_EQ(stopCode([] { dayest(20, 0); }), -1) << log();
    EXPECT_EQ(next(81).substr(0, 8), "1950   1");
    EXPECT_EQ(ind.numdly, 1);
    EXPECT_EQ(next(20), eof) << "the call file took the last name";
}

// The header check of the call file names it with a label of its own.
TEST_F(Daily, ABlankCallFileIsADummyNamedByItsLabel) {
    file(slotDownstreamCall, "run.cal", "");
    ASSERT_EQ(first(), -1) << log();
    EXPECT_TRUE(logHas("  Chekts; FYI, A dummy (blank) file determined for \n"
                       "          file: Downstream Call File (*.cal)\n"))
        << log();
    EXPECT_FALSE(io::isOpen(90));
}

TEST_F(Daily, WithDetail8TheDailyBaseFlowFileGetsItsHeader) {
    ind.ichk = 8;
    ASSERT_TRUE(io::open(96, "run.xtp", io::Open::replace));
    ASSERT_EQ(first(), -1) << log();
    io::flush(96);
    const std::string x = testkit::readFile("run.xtp");
    EXPECT_NE(x.find("\n# *.xtp       Temporary Data File"), std::string::npos) << x;
    EXPECT_NE(x.find("\n# Yr  Mo Station ID      ( 1)    ( 2)"), std::string::npos) << x;
}

// ---- the month call ------------------------------------------------------------------------

TEST_F(Daily, ARequirementRecordBecomesTheDemandAtTheEfficiency) {
    // Demand type 3 at 50 %: a daily record of 10 cfs is the consumptive
    // pattern, and the demand 10 / 0.5 = 20.
    diversion("D1", "3", 3, 50);
    daily(slotDiversionDemandDaily, "run.ddd", dailyLine(1950, 1, "D1", {10}));
    dv4.diver(1, 1) = 99;
    ASSERT_EQ(first(), -1) << log();
    ASSERT_EQ(month(1), -1) << log();
    EXPECT_FLOAT_EQ(daycom.qdxdivc(1, 1), 10.0f);
    EXPECT_FLOAT_EQ(daycom.qdxdiv(1, 1), 20.0f);
    EXPECT_EQ(days(daycom.diverd, 1, 31), Days(31, 20.0f));
    EXPECT_EQ(days(daycom.diverird, 1, 31), Days(31, 10.0f));
    // The month's values of the days replace the monthly ones.
    EXPECT_FLOAT_EQ(dv4.diver(1, 1), 20.0f);
    EXPECT_FLOAT_EQ(dv4.diverir(1, 1), 10.0f);
    EXPECT_FLOAT_EQ(dv4.divert(1, 1), 20.0f);
    EXPECT_FLOAT_EQ(dv4.diverirt(1, 1), 10.0f) << "20 at 50 %";
}

TEST_F(Daily, ARequirementAtNoEfficiencyStops) {
    diversion("D1", "3", 3, 0);
    daily(slotDiversionDemandDaily, "run.ddd", dailyLine(1950, 1, "D1", {0, 0, 0, 2}));
    ASSERT_EQ(first(), -1) << log();
    EXPECT_EQ(month(1), 1);
    EXPECT_TRUE(logHas("  Dayest; Problem division by zero\n"
                       "          Daily demand data provided as IWR is > 0 and efficiency is 0 for: \n"
                       "          ID: D1           Name: ditch D1                 Date:  1950    1 Day:   4"
                       " Demand:     2.00 Efficiency:       0.\n"))
        << log();

    // Nothing asked, nothing divided.
    anew();
    diversion("D1", "3", 3, 0);
    daily(slotDiversionDemandDaily, "run.ddd", dailyLine(1950, 1, "D1", {0}));
    ASSERT_EQ(first(), -1) << log();
    ASSERT_EQ(month(1), -1) << log();
    EXPECT_EQ(days(daycom.diverd, 1, 31), Days(31, 0.0f));
}

// A record in another place of the file than its structure's takes its
// own structure's demand type and efficiency; a record of an annual
// demand keeps its shape for the consumptive part.
TEST_F(Daily, ARecordTakesTheEfficiencyOfItsOwnStructure) {
    diversion("D1", "D1", 1, 40);
    diversion("D2", "3", 3, 50);
    diversion("D3", "D3", 2, 60);
    daily(slotDiversionDemandDaily, "run.ddd",
          dailyLine(1950, 1, "D3", {1, 3}) + dailyLine(1950, 1, "D2", {10}) + dailyLine(1950, 1, "D1", {5}));
    for (int nd : {1, 2, 3}) dv4.diver(1, nd) = 1;
    dv4.diverir(1, 1) = 0.4f;
    dv4.diverir(1, 3) = 0.6f;
    ASSERT_EQ(first(), -1) << log();
    ASSERT_EQ(month(1), -1) << log();
    EXPECT_EQ(days(daycom.diverd, 2, 3), Days(3, 20.0f));
    EXPECT_EQ(days(daycom.diverird, 2, 3), Days(3, 10.0f));
    EXPECT_FLOAT_EQ(daycom.qdxdivc(1, 3), 2.0f) << "D1's record at D1's 40 %";
    // D3's record averages 4 / 31: its 0.6 cfs of the month go 1 : 3 to
    // days 1 and 2.
    EXPECT_NEAR(daycom.diverird(1, 3), 0.6f * 31 / 4, 1e-4f);
    EXPECT_NEAR(daycom.diverird(2, 3), 3 * 0.6f * 31 / 4, 1e-4f);
    EXPECT_NEAR(dv4.diverir(1, 3), 0.6f, 1e-5f);
}

TEST_F(Daily, ATiedWellAddsToTheStructuresTotalByTheRatioOfEfficiencies) {
    struct Case {
        std::int32_t idemtyp;
        float diveff;
        float divertd;  // 10 cfs of the ditch and 2 of its well
    } cases[] = {
        {2, 60, 10 + 1.5f * 2},  // 90 / 60
        {1, 60, 10 + 2},
        {2, 0.01f, 10 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idemtyp);
        anew();
        wel.idemtyp = c.idemtyp;
        diversion("D1", "", 1, c.diveff);
        well("W1", "", 1, 90);
        dv4.diver(1, 1) = 10;
        dv4.diverir(1, 1) = 10 * c.diveff / 100;
        wel.diverw(1, 1) = 2;
        wel.diverirw(1, 1) = 1.8f;
        ASSERT_EQ(first(), -1) << log();
        ASSERT_EQ(month(1), -1) << log();
        EXPECT_NEAR(daycom.divertd(5, 1), c.divertd, 1e-5f);
        EXPECT_NEAR(daycom.divertd(32, 1), c.divertd, 1e-5f);
        EXPECT_NEAR(dv4.divert(1, 1), c.divertd, 1e-5f);
        // The consumptive total: 2 at 90 % and 10 at the ditch's efficiency.
        EXPECT_NEAR(daycom.diverirtd(5, 1), 1.8f + 0.1f * c.diveff, 1e-5f);
        EXPECT_NEAR(wel.diverw(1, 1), 2.0f, 1e-6f);
    }
}

TEST_F(Daily, EachGageKeepsItsFlowLessTheGagesDirectlyAboveIt) {
    // A above B: 30 and 50 cfs on day 1.
    const auto run = [this](std::int32_t iopflo, std::int32_t ioptio) {
        anew();
        ind.iopflo = iopflo;
        ind.ioptio = ioptio;
        gage("A", "3");
        gage("B", "3");
        sy2.irudn(1) = 2;
        const int slot = ioptio == 2 ? slotStreamBaseDaily : slotStreamGageHistoricDaily;
        daily(slot, "run.rid", dailyLine(1950, 1, "A", {30}) + dailyLine(1950, 1, "B", {50}));
        ASSERT_EQ(first(), -1) << log();
        ASSERT_EQ(month(1), -1) << log();
    };
    run(1, 2);
    EXPECT_EQ(daycom.virind(1, 1), 30.0f);
    EXPECT_EQ(daycom.virind(1, 2), 20.0f);
    EXPECT_EQ(daycom.virind(32, 2), 20.0f);
    EXPECT_EQ(sy2.virinx(1, 2), 50.0f) << "the month's value before the gain";
    // Gaged totals in a simulation stay totals; a base-flow run always
    // takes the gains.
    run(0, 2);
    EXPECT_EQ(daycom.virind(1, 2), 50.0f);
    run(0, 1);
    EXPECT_EQ(daycom.virind(1, 2), 20.0f);
}

TEST_F(Daily, ABaseFlowRunKeepsTheTotalsAndAGainOfADayWithoutDataHasNone) {
    // A above B: A has no record on day 2, B none on day 3.
    ind.ioptio = 1;
    ind.iopflo = 1;
    gage("A", "3");
    gage("B", "3");
    sy2.irudn(1) = 2;
    daily(slotStreamGageHistoricDaily, "run.riy",
          dailyLine(1950, 1, "A", {30, -999, 30}) + dailyLine(1950, 1, "B", {50, 50, -999}));
    ASSERT_EQ(first(), -1) << log();
    ASSERT_EQ(month(1), -1) << log();
    EXPECT_EQ(days(daycom.virindx, 1, 3), (Days{30, -999, 30}));
    EXPECT_EQ(days(daycom.virindx, 2, 3), (Days{50, 50, -999}));
    EXPECT_EQ(days(daycom.virind, 1, 3), (Days{30, -999, 30}));
    EXPECT_EQ(days(daycom.virind, 2, 3), (Days{20, -999, -999}));
    // The month of a gage with a day without data has none either.
    EXPECT_EQ(daycom.virind(32, 2), -999.0f);
    EXPECT_EQ(sy2.virinx(1, 2), -999.0f);
}

TEST_F(Daily, EachReservoirSpreadsItsOwnTargets) {
    // Target records in the order R2, R1, with maxima 800 and 500.
    ind.numres = 2;
    cid.cresid(1) = "R1";
    cid.cresid(2) = "R2";
    rs1.numtar = 2;
    rs1.itarsq(1) = 2;
    rs1.itarsq(2) = 1;
    for (int m = 1; m <= 12; ++m) {
        rs1.tarmx(m, 1) = 800;
        rs1.tarmx(m, 2) = 500;
    }
    ASSERT_EQ(first(), -1) << log();
    ASSERT_EQ(month(1), -1) << log();
    EXPECT_EQ(days(daycom.tarmxd, 1, 31), Days(31, 500.0f));
    EXPECT_EQ(days(daycom.tarmxd, 2, 31), Days(31, 800.0f));
    EXPECT_EQ(std::vector<float>({rs1.tarmx(1, 1), rs1.tarmx(1, 2)}), std::vector<float>({800, 500}));

    // In a base-flow run the historic contents of each reservoir.
    anew();
    ind.ioptio = 1;
    ind.numres = 1;
    cid.cresid(1) = "R1";
    rs1.reseomm(1, 1) = 700;
    ASSERT_EQ(first(), -1) << log();
    ASSERT_EQ(month(1), -1) << log();
    EXPECT_EQ(days(daycom.tarmxd, 1, 31), Days(31, 700.0f));
}

// The requirement records hold the diversions and then the wells; each
// station takes the record its daily ID names among them all.
TEST_F(Daily, TheRequirementOfAWellIsTheRecordOfItsDailyID) {
    effmaxc.ieffmax = 1;
    diversion("D1", "D1");
    well("W1", "W1");
    effmaxc.diwr(1, 1) = 4;
    effmaxc.diwrw(1, 1) = 3;
    daily(slotDiversionDemandDaily, "run.ddd", dailyLine(1950, 1, "D1", {5}));
    daily(slotWellDemandDaily, "run.wed", dailyLine(1950, 1, "W1", {5}));
    daily(slotCwrDaily, "run.iwd", dailyLine(1950, 1, "W1", {1}) + dailyLine(1950, 1, "D1", {2}));
    ASSERT_EQ(first(), -1) << log();
    ASSERT_EQ(month(1), -1) << log();
    EXPECT_EQ(days(daycom.diwrd, 1, 2), Days(2, 4.0f));
    EXPECT_EQ(days(daycom.diwrwd, 1, 2), Days(2, 3.0f));
    EXPECT_EQ(effmaxc.diwr(1, 1), 4.0f);

    // A well whose daily ID names no requirement record stops.
    anew();
    effmaxc.ieffmax = 1;
    diversion("D1", "D1");
    well("W1", "W9");
    daily(slotDiversionDemandDaily, "run.ddd", dailyLine(1950, 1, "D1", {5}));
    daily(slotWellDemandDaily, "run.wed", dailyLine(1950, 1, "W9", {5}));
    daily(slotCwrDaily, "run.iwd", dailyLine(1950, 1, "D1", {2}));
    ASSERT_EQ(first(), -1) << log();
    EXPECT_EQ(month(1), 1);
    EXPECT_TRUE(logHas("data type Well Only IWR via IWR data - Daily (*.iwd)")) << log();
}

// ---- the month call: the downstream call ------------------------------------------------------

// The call records of the days from..to of a month: day d calls at
// 100 x month + d.
std::string calls(int year, int month, int from, int to) {
    std::string s;
    for (int d = from; d <= to; ++d)
        s += io::formatf("(i4,2i3,f12.5)", {std::int32_t(year), std::int32_t(month), std::int32_t(d),
                                             double(100 * month + d)}) +
             "\n";
    return s;
}

class DailyCall : public Daily {
protected:
    void model() override {
        Daily::model();
        dcallc.idcall = 1;
        ind.iyend = 1950;
    }
    DailyCall() { model(); }
    int open(const std::string& records) {
        file(slotDownstreamCall, "run.cal", "# call\n" + header("   NA") + records);
        return first();
    }
};

TEST_F(DailyCall, EachMonthTakesItsDaysAndLeavesTheNextMonthsFirstRecord) {
    const std::string year = calls(1950, 1, 1, 31) + calls(1950, 2, 1, 29) + calls(1950, 3, 1, 31) +
                             calls(1950, 4, 1, 30) + calls(1950, 5, 1, 1);
    ASSERT_EQ(open(calls(1949, 12, 1, 31) + year), -1) << log();
    for (int m = 1; m <= 4; ++m) {
        SCOPED_TRACE(m);
        ASSERT_EQ(month(m), -1) << log();
        EXPECT_EQ(dcallc.dcalld(1), 100.0 * m + 1);
        EXPECT_EQ(dcallc.dcalld(sy1.mthday(m)), 100.0 * m + sy1.mthday(m));
    }
    // April's 30 values; day 31 is still March's, unused.
    EXPECT_EQ(dcallc.dcalld(31), 331.0);
    EXPECT_EQ(dcallc.dcalld(29), 429.0) << "February's 29th was read and not used";
    EXPECT_EQ(next(90).substr(0, 10), "1950  5  1");

    // With detail 6 the days of every month go to the log.
    anew();
    ind.ichk = 6;
    ASSERT_EQ(open(year), -1) << log();
    ASSERT_EQ(month(1), -1) << log();
    ASSERT_EQ(month(2), -1) << log();
    EXPECT_TRUE(logHas("  Dayest; for  Daily Call File (*.cal)             file 90\n"
                       " 1950    1    1           101.00000\n"))
        << log();
    EXPECT_TRUE(logHas(" 1950    2   28           228.00000\n")) << log();
    EXPECT_FALSE(logHas(" 1950    2   29")) << "February has 28 days";
}

TEST_F(DailyCall, AMissingDayStopsWithItsRecord) {
    ASSERT_EQ(open(calls(1950, 1, 1, 16) + calls(1950, 1, 18, 31)), -1) << log();
    EXPECT_EQ(month(1), 1);
    EXPECT_TRUE(logHas("\n  DayEst; Problem reading file #   90\n"
                       "          File name: *.cal\n"
                       "          The daily call file needs every day of year, month 1950    1 in order: day   17 is "
                       "not there\n"
                       "          Problem record (next line):\n"
                       "1950  1 18   118.00000\n"
                       "  Stopped in Dayest\n"))
        << log();

    // A month cut short by the next, and by the end of the file.
    anew();
    ASSERT_EQ(open(calls(1950, 1, 1, 30) + calls(1950, 2, 1, 28)), -1) << log();
    EXPECT_EQ(month(1), 1);
    EXPECT_TRUE(logHas("day   31 is not there\n          Problem record (next line):\n1950  2  1")) << log();
    anew();
    ASSERT_EQ(open(calls(1950, 1, 1, 30)), -1) << log();
    EXPECT_EQ(month(1), 1);
    EXPECT_TRUE(logHas("day   31 is not there, the file ends\n  Stopped in Dayest\n")) << log();
}

TEST_F(DailyCall, TheFileMayEndWithTheLastDayOfTheRun) {
    ASSERT_EQ(open(calls(1950, 1, 1, 31) + calls(1950, 2, 1, 28) + calls(1950, 3, 1, 31) + calls(1950, 4, 1, 30)),
              -1)
        << log();
    for (int m = 1; m <= 4; ++m) ASSERT_EQ(month(m), -1) << m << log();
    EXPECT_EQ(dcallc.dcalld(30), 430.0);
}

TEST_F(DailyCall, AnUnreadableRecordStops) {
    ASSERT_EQ(open(calls(1950, 1, 1, 3) + "1950  1  x  1.0\n"), -1) << log();
    EXPECT_EQ(month(1), 1);
    EXPECT_TRUE(logHas("  DayEst; Problem reading file #   90\n          File name: *.cal\n"
                       "          Problem record (next line):\n1950  1  x  1.0\n"))
        << log();
}

}  // namespace
}  // namespace tav
