// The example data set of the repository (examples/kestrane), read by the
// data check with its two response files.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
using testkit::readFile;

// The example data set of the repository, run through the data check.
class Example : public testkit::IoTest {
protected:
    Example() {
        // The data set's own files, not what earlier runs wrote beside them.
        for (const auto& f : fs::directory_iterator(fs::path(TAVI_SOURCE_DIR) / "examples" / "kestrane")) {
            const std::string ext = f.path().extension().string();
            const std::string name = f.path().filename().string();
            // (The well reader's free-format copies of kestrane.wes and
            // kestranv.wes are outputs too, and so are a simulation's
            // binary results.)
            const bool copy = (name.starts_with("kestrane.") || name.starts_with("kestranv.") ||
                               name.starts_with("kestrans.")) &&
                              (ext == ".wst" || ext == ".wef" || ext == ".wrf" || ext == ".wde");
            const bool binary = ext.size() == 4 && ext[1] == 'b' && std::isdigit(static_cast<unsigned char>(ext[2])) &&
                                std::isdigit(static_cast<unsigned char>(ext[3]));
            const bool output =
                ext == ".log" || ext == ".chk" || (ext.size() == 4 && ext[1] == 'x') || copy || binary;
            if (!output) fs::copy_file(f.path(), f.path().filename());
        }
        io::fixClock({2026, 12, 31, 9, 30, 0, 0});
    }
    ~Example() override {
        io::releaseClock();
        resetModel();
    }
    int run(const char* line) {
        io::setCommandLine(line);
        return tavile();
    }
    // The echo of the control values: from its heading to its last line.
    static std::string echo(const std::string& log) {
        const std::size_t b = log.find("  Datinp; \n\n");
        const std::size_t e = log.find("    icuapp     = ");
        return b == std::string::npos || e == std::string::npos ? "" : log.substr(b, e - b);
    }
};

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
    // The recovery program's sediment; its decision file is left out while
    // the data check's reach listing holds unit 22.
    EXPECT_NEAR(sjripc.sjsed, 1.10f, 1e-6f);
    EXPECT_NE(log.find("  Mdainp; FYI the recovery program's decision file kestranv.xsj\n"), std::string::npos);
    EXPECT_FALSE(fs::exists("kestranv.xsj"));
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
    EXPECT_EQ(log.substr(table), readFile(testkit::dataFile("kestrane/dimension.log")));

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

}  // namespace
}  // namespace tav
