// The example data set of the repository (examples/kestrane), read by the
// data check with its two response files.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/example_fixture.h"
#include "app/tavile.h"
#include "common/common.h"
#include "io/clock.h"
#include "io/console.h"
#include "input/outdeb_records.h"
#include "io/format.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using testkit::lines;
using testkit::readFile;

TEST_F(Example, DataCheckReadsTheExample) {
    EXPECT_EQ(run("kestrane -check"), 0);
    const std::string log = readFile("kestrane.log");
    EXPECT_NE(echo(log).find("   ** Output Unit: af"), std::string::npos) << log;
    EXPECT_NE(log.find("  Number of Inflow nodes                    =     4\n"), std::string::npos);
    EXPECT_NE(log.find("  Number of Minimum Instream nodes          =     2\n"), std::string::npos);
    EXPECT_NE(log.find("  GetRes; Number of Reservoirs =     1\n"), std::string::npos);
    EXPECT_NE(log.find("  GetDiv; Number of Diversions       =     2\n"), std::string::npos);
    EXPECT_NE(log.find("  Number of Diversion nodes                 =     2\n"), std::string::npos);
    // Pine Ditch returns part of its water to Pine Creek, above its headgate.
    EXPECT_NE(readFile("kestrane.chk").find("    1 09152001     Pine Ditch               09152000     09151500"),
              std::string::npos);
    EXPECT_FLOAT_EQ(divownc.pctown(divownc.ndowner(2)), 0.6f);  // Canyon Canal's first owner
    EXPECT_EQ(rs1.cursto(1), 2500.0f);                   // Elk Lake: its two accounts
    // Return nodes: the reservoir's one, the ditches' three and the wells'
    // three, each reader's anew.
    EXPECT_EQ(ind.nstrnd, 7);
    EXPECT_NE(log.find("  Total of River nodes                      =     8\n"), std::string::npos);
    EXPECT_TRUE(console.screen().ends_with(" Xdebug; Successful Termination\n"
                                           "  Tavile; See detailed messages in file: kestrane.log\nStop 0\n"));
    EXPECT_EQ(ifr.ifrcnt(1), 2);  // the canyon reach covers two nodes
    EXPECT_EQ(sy2.ndnnod(2), 6);  // from Pine Creek at Gage to the state line, both included
}

// The monthly series of the example over its three water years, against
// values worked out by hand from its files.
TEST_F(Example, DataCheckReadsEveryMonthlySeriesOfTheStudyPeriod) {
    EXPECT_EQ(run("kestrane -check"), 0);
    const std::string log = readFile("kestrane.log");
    EXPECT_NE(log.find("\n\n  Mdainp; Number of delay tables read =     2\n"), std::string::npos) << log;
    // Precipitation in inches against a control factor of 1.
    EXPECT_NE(log.find("  Mdainp; WARNING FILE *.pre\n"
                       "          HAS A UNIT CONVERSION FACTOR         =     0.0833\n"),
              std::string::npos);
    // Elk Creek's missing August of 1951.
    EXPECT_NE(log.find("has missing data (-999)  temporarily set to 0.0\n1951 09153000"), std::string::npos);
    EXPECT_EQ(ind.numdly, 2);
    EXPECT_EQ(ind.ndlymx, 12);
    EXPECT_FLOAT_EQ(sy3.dlytot(1), 100.0f);
    EXPECT_FLOAT_EQ(sy3.dlyrat(12, 2), 2.0f);
    // Every structure returns all of its water through tables of 100 %.
    EXPECT_FLOAT_EQ(dv2.pctrtn(1), 0.0f);
    EXPECT_FLOAT_EQ(wel.pctrtnw2(2), 0.0f);
    EXPECT_FLOAT_EQ(plancom.pctrtnr(1), 0.0f);
    // The last year read, 1952: 1.20 inches is 0.1 ft; evaporation in feet.
    EXPECT_NEAR(rs1.preprt(1, 1), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(rs1.evaprt(1, 1), 0.28f);
    // October at the state line: 1015 af gaged, less 560, 140 and 210 af
    // above it, over the 31 days of October.
    EXPECT_NEAR(sy2.virinx(1, 4), 1015.0f / (1.9835f * 31.0f), 1e-4f);
    EXPECT_NEAR(sy2.virinp(1, 4), 105.0f / (1.9835f * 31.0f), 1e-4f);
    // Elk Lake: the 1952 targets, and September 1951's maximum before them.
    EXPECT_EQ(rs1.tarmx(1, 1), 4800.0f);
    EXPECT_EQ(rs1.tarmin(1, 1), 600.0f);
    EXPECT_EQ(rs1.reseom(1), 5000.0f);
}

// The demand series of the example, its instream demands and its compact
// spill, in its last year (1952, a water year: July is month 10), by hand.
TEST_F(Example, DataCheckReadsTheDemandsOfEveryYear) {
    EXPECT_EQ(run("kestrane -check"), 0);
    const std::string log = readFile("kestrane.log"), chk = readFile("kestrane.chk");
    const auto cfs = [](float af, int days) { return af / (1.9835f * float(days)); };
    // Pine Ditch in June 1952: 2400 af over 30 days, 60 % consumed.
    EXPECT_NEAR(dv4.diver(9, 1), cfs(2400, 30), 1e-4f);
    EXPECT_NEAR(dv4.diverir(9, 1), 0.6f * cfs(2400, 30), 1e-4f);
    // Its well's 300 af of July join its 2600 af (Historical: as they are),
    // at 70 % and 60 %.
    EXPECT_NEAR(wel.diverw(10, 1), cfs(300, 31), 1e-4f);
    EXPECT_NEAR(dv4.divert(10, 1), cfs(2600 + 300, 31), 1e-4f);
    EXPECT_NEAR(dv4.diverirt(10, 1), 0.7f * cfs(300, 31) + 0.6f * cfs(2600, 31), 1e-4f);
    EXPECT_NEAR(wel.diverw(5, 2), cfs(125, 28), 1e-4f);
    // The node of Pine Ditch asks for its total in June 1952.
    EXPECT_NEAR(sy4.demcon(9, 4), cfs(2400 + 240, 30), 1e-3f);
    // The annual instream demands, in cfs.
    EXPECT_EQ(ifr.ifrdem(1, 1), 15);
    EXPECT_EQ(ifr.ifrdem(7, 2), 6);
    // The spill of June 1952 at the canyon reach.
    EXPECT_EQ(ifr.qrgidx(1), 90);
    // The override file: one record a year, checked, not applied.
    EXPECT_EQ(ind.numovr, 1);
    EXPECT_NE(log.find("  Mdainp; Warning the demand override file (*.ddo) is checked for its period only;\n"),
              std::string::npos);
    // The call file waits at October 1949 for a call rule to read it.
    EXPECT_NE(log.find("   Mdainp; iystr1 = 1949\n"), std::string::npos);
    // Canyon Town Wells' negative February of 1951, listed once.
    EXPECT_NE(chk.find("    1 09154001      1951     -0.09     -5.00\n"), std::string::npos) << chk;
    // Pine Ditch past its 40 cfs of rights in June 1950 (2450 af, 41.2
    // cfs) and 1952, Pine Creek past its 5 cfs in April of every year, and
    // Canyon Canal past its 60 cfs in May (3689 af in 31 days: its junior
    // right is carried by rule Canyon.01 and so does not count); one row a
    // structure and year, in af, numbered by the months counted past a
    // limit.
    for (const char* row : {"    1 1950 1950  JUN  09152001     Pine Ditch                  2450.    2380.    2380.  Div\n",
                            "    2 1950 1950  MAY  09153501     Canyon Canal                4200.    3689.    7379.  Div\n",
                            "    6 1950 1950  APR  09151500_M   Pine Creek Minimum           357.     298.      -1.  Isf\n",
                            "   16 1952 1952  JUN  09152001     Pine Ditch                  2400.    2380.    2380.  Div\n"})
        EXPECT_NE(chk.find(row), std::string::npos) << row << chk;
    EXPECT_NE(log.find("  DemCons; Warning See *.chk for details in year 1950 regarding: Demand Vs Div Rights"),
              std::string::npos);
}

// The second data set of the example, kestranv.rsp: a structure of every
// demand code, variable efficiencies from the irrigation practice and the
// requirement file, sprinklers, soil moisture, Decreed Demand, the compact
// series and the recovery program.  The values of its last year, 1952, by
// hand.
TEST_F(Example, TheIrrigationPracticeDataSetReadsEveryFileOfItsYears) {
    EXPECT_EQ(run("kestranv -check"), 0) << readFile("kestranv.log");
    const std::string log = readFile("kestranv.log"), chk = readFile("kestranv.chk");
    const auto cfs = [](float af, int days) { return af / (1.9835f * float(days)); };
    // Head Pipeline (5): its negative months are imports to the plan of its
    // ID (4); April and August imported in 1951 and not in 1952.
    EXPECT_NEAR(plancom.pimpmon(8, 4), cfs(250, 31), 1e-4f);
    EXPECT_NEAR(plancom.pimpmon(9, 4), cfs(450, 30), 1e-4f);
    EXPECT_EQ(plancom.pimpmon(7, 4), 0);
    EXPECT_EQ(plancom.pimpmon(11, 4), 0);
    EXPECT_EQ(dv4.diver(8, 5), 0);
    EXPECT_NE(chk.find("    1 09150501     1950     -2.52   -150.00\n"), std::string::npos) << chk;
    // Canyon Canal (2) gives its requirement: 2900 af of July at 55 %; the
    // year's requirement is the *.ddc's 3000 af; Decreed Demand asks for
    // its 120 cfs of rights.
    EXPECT_NEAR(dv4.diverir(10, 2), cfs(2900, 31), 1e-4f);
    EXPECT_NEAR(effmaxc.diwr(10, 2), cfs(3000, 31), 1e-4f);
    EXPECT_NEAR(dv4.diverirt(10, 2), cfs(3000, 31), 1e-4f);
    EXPECT_EQ(dv4.diver(10, 2), 120);
    EXPECT_EQ(dv4.divert(10, 2), 120);
    // Pine Ditch (1): 2300 af of July, raised to its 40 cfs; none in
    // November stays none.
    EXPECT_EQ(dv4.diver(10, 1), 40);
    EXPECT_EQ(dv4.diver(2, 1), 0);
    // The annual demands: Upper Pine (3), 480 af of July raised to its 12
    // cfs; Canyon Mesa (4), a requirement of 800 af at 65 % above its 20.
    EXPECT_EQ(dv4.diver(10, 3), 12);
    EXPECT_NEAR(dv4.diverir(10, 3), 0.5f * cfs(480, 31), 1e-4f);
    EXPECT_NEAR(dv4.diver(10, 4), cfs(800, 31) / 0.65f, 1e-3f);
    // The mill race (6) has no demand, whatever its record says.
    EXPECT_EQ(dv4.diver(1, 6), 0);
    // Canyon Town Wells (2) give a requirement: 100 af at 80 %; the year's
    // requirement from the *.ddc, 80 af.
    EXPECT_NEAR(wel.diverw(10, 2), cfs(100, 31) / 0.8f, 1e-4f);
    EXPECT_NEAR(wel.diverirw(10, 2), cfs(80, 31), 1e-4f);
    EXPECT_NEAR(effmaxc.diwrw(10, 2), cfs(80, 31), 1e-4f);
    // The irrigation practice of 1952.  Pine Ditch: 200 of 1200 acres on
    // sprinklers from the canal: 90 x (0.6 x 5/6 + 0.8 x 1/6) = 57.
    EXPECT_NEAR(effmaxc.effmax(1), 57.0f, 1e-3f);
    EXPECT_NEAR(tsfilec.AreaSS(1), 1.0f / 6, 1e-6f);
    EXPECT_EQ(effmaxc.effconp(1), 90);
    // Canyon Canal: 300 of its 500 well acres sprinkled, of 3500.
    EXPECT_NEAR(tsfilec.AreaGS(2), 300.0f / 3500, 1e-6f);
    EXPECT_NEAR(tsfilec.AreaSF(2), 3000.0f / 3500, 1e-6f);
    EXPECT_NEAR(effmaxc.effmax(2), 85 * (0.55f * 3200 / 3500 + 0.75f * 300 / 3500), 1e-3f);
    // Its wells by the canal's record: areas, 495.88 af a month of
    // capacity (8.33 cfs over 30 days), mode 1, efficiencies.
    EXPECT_EQ(tsfilec.areawa(1), 500);
    EXPECT_EQ(tsfilec.areasp(1), 300);
    EXPECT_NEAR(tsfilec.divcapt(1), 495.88f / 1.9835f / 30, 1e-4f);
    EXPECT_EQ(tsfilec.igwmode(1), 1);
    EXPECT_EQ(effmaxc.effmaxs(1), 75);
    EXPECT_NEAR(tsfilec.AreaGSw(2), 0.4f, 1e-6f);
    EXPECT_NEAR(wel.divcapw(2), 3.0f, 1e-3f);
    // Canyon Mesa's 750 acres of 1952; its soil as it started in 1950 (800
    // acres, 1.2 x 3 ft), its capacity of this year.
    EXPECT_EQ(dv1.area(4), 750);
    EXPECT_NEAR(soilc.awcr(4), 750 * 1.2f * 3, 1e-2f);
    EXPECT_NEAR(soilc.soils(4), 0.5f * 800 * 1.2f * 3, 1e-2f);
    EXPECT_NEAR(soilc.awcrw(2), 150 * 1.4f * 3, 1e-2f);
    // The instream demands: July's obligation of 4 cfs at the canyon reach
    // carried to September (31 / 30 days); the forecast's 20 cfs of June
    // at the state line carried to July; the compact indexes; the annual
    // Pine Creek demand.
    EXPECT_EQ(ifr.ifrdem(10, 1), 0);
    EXPECT_EQ(ifr.ifrdem(11, 1), 0);
    EXPECT_EQ(ifr.qrgobl(10, 1), -4);
    EXPECT_NEAR(ifr.qrgobl(12, 1), -4.0f * 31 / 30, 1e-5f);
    EXPECT_EQ(ifr.ifrdma(11, 1), 16);
    EXPECT_NEAR(ifr.qrgidx(1), 9.80f, 1e-5f);
    EXPECT_NEAR(ifr.qrgobl(10, 3), -20.0f * 30 / 31, 1e-5f);
    EXPECT_NEAR(ifr.qrgidx(3), 45.20f, 1e-4f);
    EXPECT_EQ(ifr.ifrdem(7, 2), 5);
    // The recovery program's sediment; its decision file gets its header
    // on a unit of its own, beside the data check's reach listing on 22.
    EXPECT_NEAR(sjripc.sjsed, 1.10f, 1e-6f);
    EXPECT_TRUE(readFile("kestranv.xsj").starts_with("#\n# ___"));
    EXPECT_NE(readFile("kestranv.xsj").find("San Juan RIP"), std::string::npos);
    EXPECT_NE(readFile("kestranv.xrh").find("# ID           Name"), std::string::npos);
    // The structures without soil data are listed.
    EXPECT_NE(chk.find("     1   -1 09150501     Div  Head Pipeline               0.00\n"), std::string::npos) << chk;
}

TEST_F(Example, DelayTablesAsFractionsGiveTheSameTables) {
    EXPECT_EQ(run("kestrane -check"), 0);
    std::vector<float> percent;
    for (int k = 1; k <= 2; ++k)
        for (int j = 1; j <= ind.ndly(k); ++j) percent.push_back(sy3.dlyrat(j, k));
    fs::copy_file(testkit::dataFile("kestrane/fractions.ctl"), "kestrane.ctl", fs::copy_options::overwrite_existing);
    fs::copy_file(testkit::dataFile("kestrane/fractions.dly"), "kestrane.dly", fs::copy_options::overwrite_existing);
    EXPECT_EQ(run("kestrane -check"), 0);
    EXPECT_EQ(ind.interv, -100);
    std::vector<float> fractions;
    for (int k = 1; k <= 2; ++k)
        for (int j = 1; j <= ind.ndly(k); ++j) fractions.push_back(sy3.dlyrat(j, k));
    ASSERT_EQ(percent.size(), 18u);
    for (std::size_t i = 0; i < percent.size(); ++i) EXPECT_NEAR(fractions[i], percent[i], 1e-4f) << i;
    EXPECT_NEAR(sy3.dlytot(2), 100.0f, 1e-4f);
}

TEST_F(Example, AReturnNamingATableThatDoesNotExistStopsAfterListingEveryMiss) {
    // Only the return table: both well depletions name table 2.
    testkit::writeFile("kestrane.dly", " 1  6  40.0  25.0  15.0  10.0   6.0   4.0\n");
    EXPECT_EQ(run("kestrane -check"), 1);
    const std::string miss = "  Mdainp; Problem with return data for structure type Well Depletion  \n"
                             "          Could not find return or depletion table id          2\n";
    const std::string log = readFile("kestrane.log");
    const std::size_t first = log.find(miss);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find(miss, first + 1), std::string::npos);
    EXPECT_TRUE(log.ends_with(" Stopped in Mdainp\n"));
    EXPECT_NE(console.screen().find("  Stopped in Mdainp, see log file (*.log)\nStop 1\n"), std::string::npos);
}

TEST_F(Example, KeywordAndPositionalControlFilesGiveTheSameEcho) {
    EXPECT_EQ(run("kestrane -check"), 0);
    const std::string keyword = echo(readFile("kestrane.log"));
    fs::copy_file(testkit::dataFile("kestrane/positional.ctl"), "kestrane.ctl", fs::copy_options::overwrite_existing);
    EXPECT_EQ(run("kestrane -check"), 0);
    const std::string positional = echo(readFile("kestrane.log"));
    EXPECT_FALSE(keyword.empty());
    EXPECT_EQ(keyword, positional);
}


// The diversion and well tables, one line per structure and per return or
// depletion entry, as text that a failing comparison shows readably.
std::vector<std::string> stationTables() {
    std::vector<std::string> t;
    for (int nd = 1; nd <= ind.numdiv; ++nd) {
        t.push_back(io::formatf("('div ',a12,a24,3i5,f8.2,i5,f8.2,f9.1,i3)",
                                {cid.cdivid(nd), name1.divnm(nd), dv1.idvsta(nd), dv1.idvon(nd), dv1.idvcom(nd),
                                 dv1.divcap(nd), dv2.irturn(nd), dv3.diveffa(nd), dv1.area(nd), daycom.idayd(nd)}));
        t.push_back(io::formatf("('  eff',12f7.2)", {dv3.diveff.seq1(1, 12, nd)}));
        for (int k = dv2.nrtn(nd); k < dv2.nrtn(nd + 1); ++k)
            t.push_back(io::formatf("('  rtn',i5,f8.2,i5)", {dv2.irnsta(k), dv2.pcttot(k), dv2.idlytb(k)}));
    }
    for (int nw = 1; nw <= wel.numdivw; ++nw) {
        t.push_back(io::formatf("('wel ',a12,a24,4i5,f8.2,f9.1,i5,i3)",
                                {wel.cdividw(nw), wel.divnmw(nw), wel.idvstaw(nw), wel.idvonw(nw), wel.idvcomw(nw),
                                 wel.idvdivw(nw), wel.divcapw(nw), wel.areaw(nw), wel.irturnw(nw), daycom.idayw(nw)}));
        t.push_back(io::formatf("('  eff',12f7.2)", {wel.diveffw.seq1(1, 12, nw)}));
        for (int k = wel.nrtnw(nw); k < wel.nrtnw(nw + 1); ++k)
            t.push_back(io::formatf("('  rtn',i5,f8.2,i5)", {wel.irnstaw(k), wel.pcttotw(k), wel.idlytbw(k)}));
        for (int k = wel.nrtnw2(nw); k < wel.nrtnw2(nw + 1); ++k)
            t.push_back(io::formatf("('  dep',i5,f8.2,i5)", {wel.irnstaw2(k), wel.pcttotw2(k), wel.idlytbw2(k)}));
    }
    t.push_back(io::formatf("('counts',6i5)", {ind.numdiv, ind.numrtn, wel.numdivw, wel.numrtnw, wel.numrtnw2,
                                                 ind.nstrnd}));
    return t;
}

TEST_F(Example, FixedAndFreeFormatStationFilesGiveTheSameStations) {
    EXPECT_EQ(run("kestrane -check"), 0);
    const std::vector<std::string> fixed = stationTables();
    EXPECT_EQ(run("kestranf -check"), 0);
    const std::vector<std::string> free = stationTables();
    EXPECT_EQ(fixed.size(), 16u);
    EXPECT_EQ(fixed, free);
}

TEST_F(Example, CrLineEndsGiveTheSameDataCheck) {
    // The data set as an older system writes it, every line ended by a CR
    // alone: the same stations, rights and listings as with LF.
    EXPECT_EQ(run("kestrane -check"), 0);
    const std::vector<std::string> lf = stationTables();
    const std::string xwr = readFile("kestrane.xwr"), xou = readFile("kestrane.xou");
    for (const auto& f : fs::directory_iterator(".")) {
        const std::string ext = f.path().extension().string();
        if (ext == ".log" || ext == ".chk" || ext.starts_with(".x")) continue;
        std::string text = readFile(f.path());
        ASSERT_EQ(text.find('\r'), std::string::npos) << f.path();
        std::replace(text.begin(), text.end(), '\n', '\r');
        testkit::writeFile(f.path(), text);
    }
    EXPECT_EQ(run("kestrane -check"), 0);
    EXPECT_EQ(ind.numsta, 8);
    EXPECT_EQ(ind.numrun, 4);
    EXPECT_EQ(wel.numdivw, 2);
    EXPECT_EQ(stationTables(), lf);
    EXPECT_EQ(readFile("kestrane.xwr"), xwr);
    EXPECT_EQ(readFile("kestrane.xou"), xou);
}

TEST_F(Example, ADataCheckListingThatIsAnInputStopsTheCheck) {
    // The well rights kept under the name of the listing of the direct
    // demands: the check stops before it opens that listing.
    fs::rename("kestrane.wer", "kestrane.xcd");
    std::string rsp = readFile("kestrane.rsp");
    rsp.replace(rsp.find("kestrane.wer"), 12, "kestrane.xcd");
    testkit::writeFile("kestrane.rsp", rsp);
    const std::string rights = readFile("kestrane.xcd");
    EXPECT_EQ(run("kestrane -check"), 1);
    EXPECT_EQ(readFile("kestrane.xcd"), rights);
    const std::string message = "  Xdebug; Problem output file kestrane.xcd is an input of the data set:\n"
                                "          record 28 of the response file kestrane.rsp: "
                                "Well_Right             = kestrane.xcd\n"
                                "          Opening it would empty it; rename that input or use another base name\n";
    EXPECT_NE(readFile("kestrane.log").find(message + "  Stopped in Xdebug\n"), std::string::npos);
    EXPECT_NE(console.screen().find(message + "  Stopped in Xdebug, see the log file (*.log)\nStop 1\n"),
              std::string::npos);
    // The listing opened before it is written; none after it.
    EXPECT_TRUE(fs::exists("kestrane.xcb"));
    EXPECT_FALSE(fs::exists("kestrane.xwr"));
}

// The files kept in tests/data/kestrane were written by the data check of
// the example and read through against its files by hand; what they must
// hold is asserted on its own as well, so that a file kept from a wrong run
// cannot pass.
//
// The right list, from kestrane.ifr, .rer, .ddr, .wer and .opr: the eight
// rights and eight rules by administration number, and at a tie the
// instream right first (the reader gathers instream, reservoir, diversion
// rights, the rules, then the well rights, and the sort keeps that order
// among equal numbers): 09153500_I1, then the diversion right 09153501_D2,
// then the rule Canyon.01 at 20000, and 09151500_I1 before the well right
// 09154001_W1 at 30000.  Canyon.01 carries the Canyon Canal junior right
// 09153501_D2 to Elk Lake: the right is switched off as an ordinary right
// (0), and the rule, read as 20000.5, takes the right's number 20000.0.  The
// rules that are off in kestrane.opr show 0.  A blank line stands at each
// change between rules (type 100 + the rule type) and rights.  Elk Lake's
// right is a volume ("a"); the Pine Ditch Well supplements Pine Ditch
// (kestrane.wes) and so names it as its second structure, with its type and
// index; ElkLake.01, a release of type 2 to Canyon Canal, names the canal as
// its structure.
void expectKestraneList(const std::string& xwr) {
    struct Row {
        const char* id;
        const char* type;
        const char* admin;
        const char* onOff;
        const char* unit;
        const char* str1;
        const char* str2;
    } want[] = {
        {"09152001_D1", "3", "10000.00000", "1", "c", "09152001", "-1"},
        {"09153501_D1", "3", "12000.00000", "1", "c", "09153501", "-1"},
        {""},
        {"ElkLake.01", "102", "12500.00000", "1", "x", "09153501", "-1"},
        {"ElkLake.02", "104", "12600.00000", "1", "x", "-1", "-1"},
        {""},
        {"09153001_R1", "2", "15000.00000", "1", "a", "09153001", "-1"},
        {""},
        {"ElkLake.03", "106", "15000.50000", "1", "x", "-1", "-1"},
        {""},
        {"09153500_I1", "1", "20000.00000", "1", "c", "09153500_M", "-1"},
        {"09153501_D2", "3", "20000.00000", "0", "c", "09153501", "-1"},
        {""},
        {"Canyon.01", "111", "20000.00000", "1", "x", "-1", "-1"},
        {"Reuse.01", "127", "22000.00000", "1", "x", "-1", "-1"},
        {""},
        {"09152002_W1", "6", "25000.00000", "1", "c", "09152002", "09152001"},
        {""},
        {"Off.01", "124", "26000.00000", "0", "x", "-1", "-1"},
        {""},
        {"09151500_I1", "1", "30000.00000", "1", "c", "09151500_M", "-1"},
        {"09154001_W1", "6", "30000.00000", "1", "c", "09154001", "-1"},
        {""},
        {"Off.02", "109", "40000.00000", "0", "x", "-1", "-1"},
        {"Off.03", "110", "40001.00000", "0", "x", "-1", "-1"},
    };
    const std::vector<std::string> lines = xwrLines(xwr);
    ASSERT_EQ(lines.size(), std::size(want));
    std::int32_t rank = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        if (*want[i].id == '\0') {
            EXPECT_EQ(lines[i], "");
            continue;
        }
        const XwrRecord r = xwrRecord(lines[i]);
        EXPECT_EQ(r.rank, std::to_string(++rank));
        EXPECT_EQ(r.id, want[i].id);
        EXPECT_EQ(r.type, want[i].type);
        EXPECT_EQ(r.admin, want[i].admin);
        EXPECT_EQ(r.onOff, want[i].onOff);
        EXPECT_EQ(r.unit, want[i].unit);
        EXPECT_EQ(r.str1, want[i].str1);
        EXPECT_EQ(r.str2, want[i].str2);
    }
    EXPECT_EQ(rank, 16);
    const XwrRecord tied = xwrRecord(lines[16]);
    EXPECT_EQ(tied.strName2, "Pine Ditch");
    EXPECT_EQ(tied.t + " " + tied.k, "6 1");
    EXPECT_EQ(tied.width, 180u);
    const XwrRecord release = xwrRecord(lines[3]);
    EXPECT_EQ(release.strName1, "Canyon Canal");
    EXPECT_EQ(release.amount, "-1.000");
    EXPECT_EQ(xwrRecord(lines[4]).width, 120u);  // a rule without structure names
}

// The yearly listings, the historic gage check and the reach assignment of
// the example, against the files kept in tests/data/kestrane and values
// worked out by hand from kestrane.rim, .rih, .ddm, .ifa and .wem (water
// years, acre-feet; nodes 1 Head, 2 Pine Ck Gage, 3 Pine Ck Mouth, 4 blw
// Pine Ck, 5 Elk Ck Gage, 6 blw Elk Ck, 7 Canyon, 8 Stateline).
TEST_F(Example, DataCheckListingsAndHistoricCheck) {
    EXPECT_EQ(run("kestrane -check"), 0);
    for (const char* f : {"kestrane.xcb", "kestrane.xcd", "kestrane.xci", "kestrane.xcw", "kestrane.xrh"})
        EXPECT_EQ(readFile(f), readFile(testkit::dataFile(std::string("kestrane/") + f))) << f;
    EXPECT_NE(console.screen().find(
                  "\n Base flow data output in        *.xcb\n Direct Demand by River ID in    *.xcd\n"
                  " Instream Demand by River ID in  *.xci\n Well Demand by River ID in      *.xcw\n"
                  " Water Right List in             *.xwr\n Summary Tables in               *.xtb\n"
                  " Preliminary Output Control      *.xou\n Preliminary Reach Assignment    *.xrh\n\n"
                  " Xdebug; Successful Termination\n"),
              std::string::npos)
        << console.screen();

    // Base flows (the file's gaged totals made gains): below Pine Creek in
    // October 1950 the Head's 800 af and Pine Creek's 200; Elk Creek's
    // missing August of 1951 counts as 0 (the reader's), its year 8788.
    const std::string xcb = readFile("kestrane.xcb");
    EXPECT_NE(xcb.find("\n09152000       4 1950    1000.     750."), std::string::npos);
    EXPECT_NE(xcb.find("\n09153000       5 1951     390.     312.     260.     234.     221.     312.     780."
                       "    2080.    2600.    1170.       0.     429.     8.788\n"),
              std::string::npos);
    const float tol = 0.05f;  // af, after the round trip through cfs
    // The canyon passes Head, Pine and Elk Creek: 18470 + 4750 + 7210 in
    // 1950, 24011 + 6175 + 8788 in 1951, 12929 + 3325 + 5047 in 1952.
    EXPECT_NEAR(sy4.chkcum(13, 7), 30430 + 38974 + 21301, 3 * tol);
    EXPECT_NEAR(sy4.chkcum(1, 7), 1300 + 1690 + 910, tol);
    // The state line's own gain: its total less the three above it.
    EXPECT_NEAR(sy4.chkvol(8, 3), (33660 - 30430) + (43758 - 38974) + (23562 - 21301), 3 * tol);
    EXPECT_NEAR(sy4.chkvol(1, 3), 18470 + 24011 + 12929, 3 * tol);

    // Diversion demands: Pine Ditch at node 4, Canyon Canal at node 6,
    // each year's total of kestrane.ddm.
    EXPECT_NE(readFile("kestrane.xcd").find("\nTotal            1951    1270.     210."), std::string::npos);
    EXPECT_NEAR(sy4.chkvol(4, 1), 9850 + 10070 + 10310, 3 * tol);
    EXPECT_NEAR(sy4.chkdiv(1), 9850 + 10070 + 10310, 3 * tol);
    EXPECT_NEAR(sy4.chkdiv(2), 27450 + 28550 + 26400, 3 * tol);
    // Instream demands in cfs: the canyon reach's months x days, 15 x 31 +
    // 15 x 30 + 12 x 31 + 12 x 31 + 12 x 28 + 12 x 31 + 18 x 30 + 20 x 31 +
    // 20 x 30 + 18 x 31 + 16 x 31 + 15 x 30 = 5631 cfs-days a year, 11169.1
    // af; its October 15 x 31 x 1.9835 = 922.3.
    EXPECT_NE(readFile("kestrane.xci").find("\n09153500       6 1950     922.     893."), std::string::npos);
    EXPECT_NEAR(sy4.chkvol(6, 2), 3 * 5631 * 1.9835f, 3 * tol);
    EXPECT_NEAR(sy4.chkifr(1), 3 * 5631 * 1.9835f, 3 * tol);
    // Well demands: Canyon Town Wells' negative February of 1951 is none.
    EXPECT_NEAR(sy4.chkwel(2), 1440 + (1405 + 5) + 1500, 3 * tol);
    EXPECT_NEAR(sy4.chkvol(7, 5), 1440 + 1410 + 1500, 3 * tol);
    EXPECT_NEAR(sy4.chkwel(1), 1030 + 1085 + 1055, 3 * tol);

    // The historic file: five records a year (the four gages and the
    // canyon), at nodes 1, 2, 5, 7 and 8.
    ASSERT_EQ(sy4.numhis, 5);
    const float nodes[] = {1, 2, 5, 7, 8};
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(sy4.chkvol(j, 4), nodes[j - 1]) << j;
    EXPECT_EQ(sy4.chkhis(13, 7), 12000 + 13200 + 10800);
    EXPECT_EQ(sy4.chkhis(13, 8), 33660 + 43758 + 23562);
    // Elk Creek: its total missing for good, its Augusts summed without the
    // missing one.
    EXPECT_EQ(sy4.chkhis(13, 5), -999);
    EXPECT_EQ(sy4.chkhis(11, 5), 450 + 315);

    // Every structure ID begins with water district 09.
    EXPECT_EQ(rchcom.crchdiv(2), "Reach_09");
    EXPECT_EQ(rchcom.crchwel(1), "Reach_09");

    // The documentation tables average these totals over the three years.
    const std::string xtb = readFile("kestrane.xtb");
    for (const char* line : {
             // Five historic records a year.
             " Stream Flow    ,       5\n",
             // The canyon: 90705 / 3 = 30235 of base flow against 36000 / 3 =
             // 12000 gaged; Elk Creek's gage missing.
             "    4, 09154000    , Kestrane R at Canyon    ,     30235.,     12000.,     18235.\n",
             "    3, 09153000    , Elk Creek at Gage       ,      7015.,      -999.,      -999.\n",
             // Pine Ditch 30230 / 3 and Canyon Canal 82400 / 3 of demand.
             ",  10077., Mon-Tot,       1\n", ",  27467., Mon-Tot,       1\n",
             // The canyon reach's 11169.1 af a year; the wells' 3170 / 3 and
             // 4350 / 3.
             ",  11169., Ann-Tot,       1\n", ",   1057., Mon-Tot,       1\n", ",   1450., Mon-Tot,       1\n",
             // The state line's own gain 10275 / 3, its total flow 100980 / 3.
             "    4, 09155000    , Kestrane R at Stateline ,      3425.,     33660.,\n"})
        EXPECT_NE(xtb.find(line), std::string::npos) << line;
}

// The water-right list, the output request and the dimension table of the
// example, against the files kept in tests/data/kestrane.
TEST_F(Example, RightListOutputRequestAndDimensionTable) {
    EXPECT_EQ(run("kestrane -check"), 0);
    const std::string xwr = readFile("kestrane.xwr");
    EXPECT_EQ(xwr, readFile(testkit::dataFile("kestrane/kestrane.xwr")));
    expectKestraneList(xwr);
    const std::string xou = readFile("kestrane.xou");
    EXPECT_EQ(xou, readFile(testkit::dataFile("kestrane/kestrane.xou")));
    const std::string log = readFile("kestrane.log");
    const std::size_t table = log.find("\f\n");
    ASSERT_NE(table, std::string::npos);
    // The reach assignment follows the table in the log.
    const std::size_t reaches = log.find("\n\"", table);
    ASSERT_NE(reaches, std::string::npos);
    EXPECT_EQ(log.substr(table, reaches + 1 - table), readFile(testkit::dataFile("kestrane/dimension.log")));

    // The request file: the two ditches, the two instream stations, the
    // lake, the two wells and the four gages (on); every one of the eight
    // nodes carries a station, so none is listed as a bare node; the eight
    // rules of kestrane.opr, in the order of the file.
    EXPECT_EQ(xouRecords(xou),
              (std::vector<std::string>{"09152001 DIV 0", "09153501 DIV 0", "09153500_M ISF 0", "09151500_M ISF 0",
                                        "09153001 RES 0", "09152002 WEL 0", "09154001 WEL 0", "09150500 FLO 1",
                                        "09151000 FLO 1", "09153000 FLO 1", "09155000 FLO 1", "ElkLake.01 OPR 0",
                                        "ElkLake.02 OPR 0", "ElkLake.03 OPR 0", "Canyon.01 OPR 0", "Off.01 OPR 0",
                                        "Reuse.01 OPR 0", "Off.02 OPR 0", "Off.03 OPR 0", "-999  "}));

    // The dimension table: 8 nodes, 4 gages, 2 ditches with one user each
    // and three rights, one lake with two accounts and one right, two
    // instream stations and rights, two wells and rights, 8 rights and 8
    // rules, 16 in all; returns: Pine Ditch 2 and Canyon Canal 1, each well one
    // return and one depletion; two delay tables, the longer of 12
    // values, one precipitation and one evaporation station.  The
    // base-flow gages and the replacement reservoirs show their limits.
    std::vector<std::string> used;
    for (const std::string& r : dimensionRows(log)) {
        used.push_back(columns(r, 55, 67));
        EXPECT_EQ(std::stoi(columns(r, 44, 54)) - std::stoi(used.back()), std::stoi(columns(r, 68, 80))) << r;
    }
    EXPECT_EQ(used, (std::vector<std::string>{"8", "4", "26", "2", "2", "2", "3", "1", "1", "25", "2", "1", "2",
                                              "2", "2", "2", "8", "8", "16", "3", "2", "2", "2", "12", "1", "1"}));
}

// The operating rules of kestrane.opr as the reader leaves them, and the
// rule tables of kestrane.xtb, against the file kept in tests/data/kestrane.
// Worked out by hand from the network of kestrane.rin (nodes in file order:
// 1 Head, 2 Pine Ck Gage, 3 Pine Ck Mouth, 4 blw Pine Ck, 5 Elk Ck Gage,
// 6 blw Elk Ck, 7 Canyon, 8 Stateline).
TEST_F(Example, TheRulesAreReadCheckedAndTabled) {
    EXPECT_EQ(run("kestrane -check"), 0);
    ASSERT_EQ(ind.numopr, 8);
    // ElkLake.01: Elk Lake (at 5) releases down Elk Creek to Canyon Canal
    // (structure 2, at 6).
    EXPECT_EQ(opr2.iopdes(1, 1), 2);
    EXPECT_EQ(opr2.iopsou(1, 1), 1);
    // ElkLake.02: by exchange to Pine Ditch (at 4): the paths from Elk Lake
    // (5, 6, 7, 8) and from Pine Ditch (4, 6, 7, 8) meet below Elk Creek.
    EXPECT_EQ(opr2.iopdes(1, 2), 1);
    EXPECT_EQ(opr2.iExPoint(2), 6);
    EXPECT_EQ(cid.cstaid(6).str(), "09153500");
    // ElkLake.03: the bookover from account 1 to account 2, in April, May
    // and June only (the 7th to 9th months of a water year).
    EXPECT_EQ(opr2.iopdes(2, 3), 2);
    EXPECT_EQ(opr2.iopsou(2, 3), 1);
    for (std::int32_t m = 1; m <= 12; ++m) EXPECT_EQ(opr1.imonsw(3, m), m >= 7 && m <= 9 ? 1 : 0) << m;
    // Canyon.01 carries the junior right (diversion right 3) to Elk Lake,
    // at the right's number.
    EXPECT_EQ(opr2.iopsou(1, 4), -3);
    EXPECT_EQ(repx.iopdesr(4), 1);
    EXPECT_EQ(opr2.iopdes(1, 4), -1);
    EXPECT_EQ(dv4.idvron(3), 0);
    EXPECT_DOUBLE_EQ(right.roprnk(4), 20000.0);
    EXPECT_FLOAT_EQ(opr2.OprLimit(4), 9999.0f);
    // Reuse.01: the Elk Lake reuse plan (plan 1, at 5) to Canyon Canal, its
    // T&C plan CanyonTC (plan 3); the exchange point is the canal's node.
    EXPECT_EQ(opr2.iopsou(1, 6), 1);
    EXPECT_EQ(opr2.iopsou(3, 6), 3);
    EXPECT_EQ(opr2.iExPoint(6), 6);
    // The rules that are off are stored, their records skipped, nothing
    // looked up.
    for (std::int32_t k : {5, 7, 8}) {
        EXPECT_EQ(opr2.ioprsw(k), 0) << k;
        EXPECT_EQ(opr2.iopsou(1, k), 0) << k;
    }
    EXPECT_EQ(opr2.ityopr(8), 10);
    EXPECT_EQ(repx.irepn, 0);
    // The check file lists the number Canyon.01 took.
    EXPECT_NE(readFile("kestrane.chk")
                  .find("      1 Canyon.01      20000.00000   20000.50000   20000.00000\n"),
              std::string::npos);

    const std::string xtb = readFile("kestrane.xtb");
    EXPECT_EQ(xtb, readFile(testkit::dataFile("kestrane/kestrane.xtb")));
    // The group ElkLake draws on Elk Lake: its two accounts of 3000 and
    // 2000 af, 5000 in all, and its storage right; Canyon, Off, Reuse and
    // Off again follow as groups 2 to 5, the second Off a group of its own.
    for (const char* line : {"Table 4.5. 1a\n", "Elk Lake                ,     1, Irrigation  ,    3000.\n",
                             "Elk Lake                ,     2, Municipal   ,    2000.\n",
                             "Total (1)               ,      ,             ,    5000.\n",
                             "    1, 09153001    , Elk Lake                ,  15000.00000,    5000.00,          1,       1\n",
                             "Table 4.5. 1c\nOperating Rules for ID = ElkLake     \n", "Table 4.5. 2a\n",
                             "Table 4.5. 3a\nOperating Rules for ID = Off         \n", "Table 4.5. 4a\n",
                             "Table 4.5. 5a\nOperating Rules for ID = Off         \n"})
        EXPECT_NE(xtb.find(line), std::string::npos) << line;
    EXPECT_EQ(xtb.find("Table 4.5. 2b"), std::string::npos);
    EXPECT_EQ(xtb.find("Table 4.5. 6"), std::string::npos);
}

// The documentation tables of kestrane.xtb, against the file kept in
// tests/data/kestrane, and their key values from the example's files.
TEST_F(Example, TheDocumentationTablesOfTheExample) {
    EXPECT_EQ(run("kestrane -check"), 0);
    const std::string xtb = readFile("kestrane.xtb");
    EXPECT_EQ(xtb, readFile(testkit::dataFile("kestrane/kestrane.xtb")));
    for (const char* line : {
             // kestrane.dds, .res, .ifs, .wes, .pln: 2 ditches, 1 lake, 2
             // instream stations, 2 wells, 3 plans; kestrane.rih holds 5
             // records a year (the four gages and the canyon): 15.
             " Diversion      ,       2\n", " Reservoirs     ,       1\n", " Instream Flow  ,       2\n",
             " Wells          ,       2\n", " Plans          ,       3\n", " Stream Flow    ,       5\n",
             " Total          ,      15\n",
             // Averages of the water years 1950-1952.  At the head, the base
             // flow is the gaged flow: (18470 + 24011 + 12929) / 3 = 18470.
             "    1, 09150500    , Kestrane River at Head  ,     18470.,     18470.,         0.\n",
             // Elk Creek: (7210 + 8788 + 5047) / 3 = 7015 of base flow (the
             // missing August of 1951 read as 0); its gage missed a month.
             "    3, 09153000    , Elk Creek at Gage       ,      7015.,      -999.,      -999.\n",
             // The canyon has no gage of its own: the three gages above it,
             // (30430 + 38974 + 21301) / 3 = 30235, against the 12000 af a
             // year gaged there, 18235 more.
             "    4, 09154000    , Kestrane R at Canyon    ,     30235.,     12000.,     18235.\n",
             // Pine Ditch: 40 cfs on 1200 acres at an average 60 %, monthly
             // demands of kestrane.ddm, (9850 + 10070 + 10310) / 3 = 10077
             // af a year; Canyon Canal 120 cfs, 3500 acres, 55 %, (27450 +
             // 28550 + 26400) / 3 = 27467 af.
             "    1, 09152001    , Pine Ditch              , Kestrane R blw Pine Ck  ,     40.,   1200.,     60.,"
             "      0.,  10077., Mon-Tot,       1\n",
             "    2, 09153501    , Canyon Canal            , Kestrane R blw Elk Ck   ,    120.,   3500.,     55.,"
             "      0.,  27467., Mon-Tot,       1\n",
             // The canyon reach's average monthly demands of kestrane.ifa,
             // 5631 cfs-days a year x 1.9835 = 11169 af.
             "    1, 09153500_M  , Canyon Reach Minimum    , Kestrane R blw Elk Ck   ,  11169., Ann-Tot,       1\n",
             // Its returns: 70 % below Elk Creek and 30 % to Pine Creek's
             // mouth, both through table 1 (40 + 25 + 15 + 10 + 6 + 4 =
             // 100 %): 70 and 100 % in all, nothing lost.
             ", 09153500    , Kestrane R blw Elk Ck   ,   70.00,       1,  100.00,   70.00,   70.00\n",
             ", 09151500    , Pine Creek at Mouth     ,   30.00,       1,  100.00,   30.00,  100.00\n",
             // Canyon Canal's rights, 60 + 60 = 120 cfs; the junior one is
             // off, carried by Canyon.01.
             "     ,             ,                         ,  20000.00000,      60.00,    120.00,       0,       3\n",
             // Elk Lake: 5000 af, two accounts, its right of 5000 af a first
             // fill.
             "    1, 09153001    , Elk Lake                , Elk Creek at Gage       ,       5000.,           2,       1\n",
             "    1, 09153001    , Elk Lake                ,  15000.00000,    5000.00,          1,       1\n",
             // The wells: 5 cfs on 300 acres at 70 %, (1030 + 1085 + 1055) / 3
             // = 1057 af a year; Canyon Town Wells (1440 + 1410 + 1500) / 3 =
             // 1450, its negative February of 1951 left out.  Each depletes
             // its river node through table 2 (it adds up to 100 % as well).
             "    1, 09152002    , Pine Ditch Well         , Kestrane R blw Pine Ck  ,      5.,    300.,      0.,     70.,"
             "      0.,      0.,   1057., Mon-Tot,       1\n",
             "    2, 09154001    , Canyon Town Wells       , Kestrane R at Canyon    ,      3.,      0.,      0.,     80.,"
             "      0.,      0.,   1450., Mon-Tot,       1\n",
             ", 09152000    , Kestrane R blw Pine Ck  ,  100.00,       2,  100.00,  100.00,  100.00\n",
             "    2, 09154001    , Canyon Town Wells       ,  30000.00000,       3.00,      3.00,       1,       2\n",
             // The state line's own gain is what its gage adds to those above
             // it, 33660 - 30235 = 3425, of (33660 + 43758 + 23562) / 3 =
             // 33660 af a year.
             "    4, 09155000    , Kestrane R at Stateline ,      3425.,     33660.,\n",
             // The plans with their types of kestrane.pln.
             "    1, ElkLakeReuse, Elk Lake Reuse          ,            3\n",
             "    3, CanyonTC    , Canyon T&C              ,            1\n",
         })
        EXPECT_NE(xtb.find(line), std::string::npos) << line;
    // The tables in their order, the rule tables last.
    std::size_t at = 0;
    for (const char* title : {"Table 4.1.1a", "Table 4.1.4a", "Table 4.2.1a", "Table 4.2.1b", "Table 4.2.5a",
                              "Table 4.3.1a", "Table 4.3.5a", "Table 4.4.1a", "Table 4.4.3a", "Table 4.5.1a",
                              "Table 4.5.1b", "Table 4.5.1c", "Table 4.5.5a", "Table N/A\nBase Flow Summary",
                              "Table N/A\nPlan Data Summary", "Table 4.5. 1a"}) {
        const std::size_t next = xtb.find(std::string("\n") + title + "\n", at);
        EXPECT_NE(next, std::string::npos) << title;
        if (next != std::string::npos) at = next;
    }
}

TEST_F(Example, TwoDataChecksFromTheMenuReadTheSameDataSet) {
    testkit::Console typed("4\n4\n0\n");
    io::setCommandLine("kestrane");
    EXPECT_EQ(tavile(), 0);
    const std::string screen = typed.screen();
    const std::size_t first = screen.find(" Xdebug; Successful Termination");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(screen.find(" Xdebug; Successful Termination", first + 1), std::string::npos);
    // The second run starts from a fresh model: the same counts, not twice them.
    EXPECT_EQ(ind.numsta, 8);
    EXPECT_EQ(ind.ntorig, 16);
    EXPECT_EQ(ind.nstrnd, 7);
    const std::string xwr = readFile("kestrane.xwr");
    EXPECT_EQ(xwr, readFile(testkit::dataFile("kestrane/kestrane.xwr")));
    expectKestraneList(xwr);
}


// The example by calendar years and without wells (examples/kestrane-cal):
// base flows given as gains, three ditches of which two share a node and
// one is switched off, one instream reach; against the files kept in
// tests/data/kestrane-cal and by hand from its kestrane.rim, .rih, .ddm and
// .ifa (nodes as in kestrane.rin: 4 blw Pine Ck, 6 blw Elk Ck, 8
// Stateline).
class CalendarExample : public Example {
protected:
    CalendarExample() : Example("kestrane-cal") {}
};

TEST_F(CalendarExample, DataCheckListsCalendarYearsWithoutWells) {
    EXPECT_EQ(run("kestrane -check"), 0) << readFile("kestrane.log");
    for (const char* f : {"kestrane.xcb", "kestrane.xcd", "kestrane.xci", "kestrane.xcw", "kestrane.xrh",
                          "kestrane.xwr", "kestrane.xou"})
        EXPECT_EQ(readFile(f), readFile(testkit::dataFile(std::string("kestrane-cal/") + f))) << f;
    EXPECT_TRUE(console.screen().ends_with(" Xdebug; Successful Termination\n"
                                           "  Tavile; See detailed messages in file: kestrane.log\nStop 0\n"));
    EXPECT_EQ(wel.numdivw, 0);

    // The months from January; the state line in 1950 passes every gain:
    // 14200 + 1200 + 2400 + its own 600.
    const std::string xcb = readFile("kestrane.xcb");
    EXPECT_NE(xcb.find("\nRiver ID       # Year      JAN      FEB      MAR"), std::string::npos);
    EXPECT_NE(xcb.find("\n09155000       8 1950     750."), std::string::npos);
    EXPECT_NE(xcb.find("    18.400\n"), std::string::npos);
    const float tol = 0.05f;
    EXPECT_NEAR(sy4.chkcum(13, 8), 18400 + (15400 + 1200 + 2400 + 600) + (14200 + 1440 + 2400 + 600), 3 * tol);
    EXPECT_NEAR(sy4.chkvol(8, 3), 3 * 600, 3 * tol);

    // Pine Ditch (5400, 5400 and 5750 af) and Pine Mill (3600 a year)
    // share node 4 and keep their own totals; Canyon Canal is off and adds
    // nothing at node 6.
    EXPECT_NE(readFile("kestrane.xcd").find("\nTotal            1952     300.     300.     300.     550.     950."),
              std::string::npos);
    EXPECT_NEAR(sy4.chkvol(4, 1), 5400 + 5400 + 5750 + 3 * 3600, 3 * tol);
    EXPECT_NEAR(sy4.chkdiv(1), 5400 + 5400 + 5750, 3 * tol);
    EXPECT_NEAR(sy4.chkdiv(2), 3 * 3600, 3 * tol);
    EXPECT_EQ(sy4.chkdiv(3), 0);
    EXPECT_EQ(sy4.chkvol(6, 1), 0);
    // The canyon reach in cfs by calendar month: 10 x 31 + 10 x 28 + 10 x 31
    // + 12 x 30 + 15 x 31 + 20 x 30 + 20 x 31 + 18 x 31 + 15 x 30 + 12 x 31 +
    // 10 x 30 + 10 x 31 = 4935 cfs-days, 9788.6 af a year.
    EXPECT_NE(readFile("kestrane.xci").find("     9.789\n"), std::string::npos);
    EXPECT_NEAR(sy4.chkvol(6, 2), 3 * 4935 * 1.9835f, 3 * tol);

    // A record a gage and year in the historic file; the state line's
    // 12000, 13200 and 10800 af.
    ASSERT_EQ(sy4.numhis, 4);
    EXPECT_EQ(sy4.chkvol(4, 4), 8);
    EXPECT_EQ(sy4.chkhis(13, 8), 12000 + 13200 + 10800);
    EXPECT_EQ(sy4.chkhis(13, 1), 14200 + 15400 + 14200);

    // The documentation tables: no well table; the averages of the totals
    // above (16550 / 3 for Pine Ditch, 56640 / 3 at the state line against
    // its 36000 / 3 gaged).
    const std::string xtb = readFile("kestrane.xtb");
    EXPECT_EQ(xtb, readFile(testkit::dataFile("kestrane-cal/kestrane.xtb")));
    EXPECT_EQ(xtb.find("Table 4.5.1a"), std::string::npos);
    EXPECT_NE(xtb.find("Table 4.4.3a"), std::string::npos);
    EXPECT_LT(xtb.find("Table 4.4.3a"), xtb.find("Table N/A\nBase Flow Summary"));
    for (const char* line : {" Stream Flow    ,       4\n", ",   5517., Mon-Tot,       1\n",
                             ",   3600., Mon-Tot,       1\n", ",      0., Mon-Tot,       0\n",
                             "    4, 09155000    , Kestrane R at Stateline ,     18880.,     12000.,      6880.\n",
                             ",   9789., Ann-Tot,       1\n"})
        EXPECT_NE(xtb.find(line), std::string::npos) << line;

    // The mill's ID begins with no district number.
    EXPECT_EQ(rchcom.crchdiv(2), "Reach_99");
    EXPECT_NE(readFile("kestrane.log").find(" OutRch; 0 PINEMILL    \n"), std::string::npos);
}


TEST_F(CalendarExample, TheOldResponseFileSkipsTwoNamesBeforeTheHistoricFlows) {
    // The names in the order the readers ask for them: the station files,
    // the rights and rules, the monthly series; then two records the
    // check passes over (they name no file) and the historic gage flows.
    testkit::writeFile("kestrane.rsp", lines({"kestrane.ctl", "kestrane.rin", "-1", "kestrane.dds", "kestrane.ris",
                                              "kestrane.ifs", "kestrane.ifr", "-1", "kestrane.ddr", "-1", "-1", "-1",
                                              "kestrane.rim", "kestrane.ddm", "-1", "-1", "kestrane.ifa",
                                              "kestrane.dly", "-1", "skipped-one", "skipped-two", "kestrane.rih"}));
    EXPECT_EQ(run("kestrane -check"), 0) << readFile("kestrane.log");
    EXPECT_EQ(ind.infile, 0);
    EXPECT_EQ(sy4.numhis, 4);
    EXPECT_EQ(sy4.chkhis(13, 8), 12000 + 13200 + 10800);
    for (const char* f : {"kestrane.xcb", "kestrane.xcd", "kestrane.xci", "kestrane.xwr"})
        EXPECT_EQ(readFile(f), readFile(testkit::dataFile(std::string("kestrane-cal/") + f))) << f;
    EXPECT_EQ(readFile("kestrane.log").find("skipped"), std::string::npos);
}


TEST_F(CalendarExample, AOneYearStudyEndingWithTheHistoricFileIsChecked) {
    // The study is 1950 alone and the historic file ends with 1950: the
    // count of its records meets the end of the file, which is no fault.
    std::string ctl = readFile("kestrane.ctl");
    ctl.replace(ctl.find("Ending_Year            = 1952"), 29, "Ending_Year            = 1950");
    testkit::writeFile("kestrane.ctl", ctl);
    std::string rih = readFile("kestrane.rih");
    rih.erase(rih.find("\n1951 ") + 1);
    testkit::writeFile("kestrane.rih", rih);
    EXPECT_EQ(run("kestrane -check"), 0) << readFile("kestrane.log");
    EXPECT_EQ(sy4.numhis, 4);
    EXPECT_EQ(sy4.chkhis(13, 8), 12000);
    // One yearly listing.
    const std::string xcb = readFile("kestrane.xcb");
    EXPECT_NE(xcb.find("\n09155000       8 1950"), std::string::npos);
    EXPECT_EQ(xcb.find(" 1951 "), std::string::npos);
}

TEST_F(CalendarExample, WithoutHistoricFlowsTheCheckGoesOnWithoutThem) {
    // Not named, or a file without a header (a dummy): no historic record is
    // read, the log says so, and the listings are those of the data set.
    const std::string rsp = readFile("kestrane.rsp");
    for (bool named : {false, true}) {
        SCOPED_TRACE(named);
        if (named) {
            testkit::writeFile("kestrane.rsp", rsp);
            testkit::writeFile("kestrane.rih", "# no data\n");
        } else {
            std::string other = rsp;
            other.erase(other.find("StreamGage_Historic_Monthly"), std::string("StreamGage_Historic_Monthly = kestrane.rih\n").size());
            testkit::writeFile("kestrane.rsp", other);
        }
        EXPECT_EQ(run("kestrane -check"), 0) << readFile("kestrane.log");
        EXPECT_EQ(sy4.numhis, 0);
        EXPECT_NE(readFile("kestrane.log").find(" Xdebug; FYI no historic streamflow data; the historic flows are not "
                                                "checked\n"),
                  std::string::npos);
        EXPECT_EQ(readFile("kestrane.xcb"), readFile(testkit::dataFile("kestrane-cal/kestrane.xcb")));
    }
}

}  // namespace
}  // namespace tav
