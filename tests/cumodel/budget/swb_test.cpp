// The water budget's project summary (*.swb), its four-land-category
// report (*.4wb) and its efficiency files for tavilent (*.def, *.wef).
#include "cumodel/budget/swb.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "cumodel/budget/defwef.h"
#include "cumodel/budget/wb4.h"
#include "cumodel/budget/wsupsum.h"
#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/initcon.h"
#include "cumodel/frame/wsfix.h"
#include "io/format.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using cutest::contains;
using cutest::readFile;
using cutest::tsheader;
using cutest::writeFile;
using cutest::starting;
using testkit::lines;

void base(const char* name) {
    cu::files.basnam = name;
    cu::files.lbase = std::int32_t(std::string_view(name).size()) + 1;
}

// ---- the counting rules, by hand -------------------------------------------

// Two structures of 100 acres of flood land at 0.5, one with a canal of
// 0.8: the budget whole, from its irrigation-practice file.
class Project : public cutest::WsRead {
protected:
    Project() { extra(); }
    void extra() override {
        cutest::structures({"12A|Upper Ditch", "12B|Lower Ditch"});
        cu::opts.ISUPLY = 1;
        cu::opts.ismshr = 1;
        cu::opts.imiss2 = 0;
        for (int i = 1; i <= 2; ++i) {
            cu::wrdat.sentot(i) = 1e6f;
            for (int m = 1; m <= 2; ++m) {
                cu::cures.iwrcu(i, m, 7) = 100;
                for (int l = 1; l <= 12; ++l) cu::wrdat.senfrac(i, m, l) = 1;
            }
        }
        std::string ipy = "# practice\n" + tsheader(1990, 1991);
        for (int y = 1990; y <= 1991; ++y)
            for (const char* id : {"12A", "12B"}) {
                cu::acre.t_area(id[2] == 'A' ? 1 : 2, y - 1989) = 100;
                ipy += io::formatf("(i4,1x,a12,3a6,4f8.1,f12.1,i4)",
                                   {std::int32_t(y), io::Text<12>(id), id[2] == 'B' ? "0.80" : "1.00", "0.50", "0.80",
                                    100.0f, 0.0f, 0.0f, 0.0f, 0.0f, std::int32_t(2)}) +
                       "\n";
            }
        input("ipy", ipy);
        base("proj");
    }
};

// 1990: 160 and 120 acre-feet diverted; the farms get 160 and 96, the
// crops use 80 and 48 (half of it, within the 100 needed), and 24 is lost
// in the canal.  1991: 200 at the upper ditch, whose crops use 100; the
// lower ditch lacks January, and the year is left out.
TEST_F(Project, AYearLeftOutKeepsItsAcreageAndProratesEveryRow) {
    cu::cures.divsup(1, 1, 7) = 160;
    cu::cures.divsup(2, 1, 7) = 120;
    cu::cures.divsup(1, 2, 7) = 200;
    cu::cures.divsup(2, 2, 1) = -999;
    ASSERT_EQ(stops([] { cu::wsupsum(); }), -1) << out();
    const cu::Wsproj& p = cu::wsproj;
    EXPECT_FLOAT_EQ(p.pyr(cu::qdivsup, 1), 280);
    EXPECT_FLOAT_EQ(p.pyr(cu::qdivsup, 2), 200);
    EXPECT_FLOAT_EQ(p.tarea(2), 200);
    EXPECT_FLOAT_EQ(p.carea(2), 100);
    // The system efficiency of the project, not the mean of the ditches'
    // 50 and 40 %: 128 / (160 + 96 + 24).
    EXPECT_NEAR(p.pyr(cu::qeffsys, 1), 100.0f * 128 / 280, 1e-3);
    EXPECT_NEAR(p.pyr(cu::qeffsys, 2), 50, 1e-3);
    // The average year adds the ditches' averages: (160 + 200) / 2 of the
    // upper ditch and the 120 of the lower one's only year.
    EXPECT_FLOAT_EQ(p.pava(cu::qdivsup), 300);
    EXPECT_FLOAT_EQ(p.pavm(cu::qdivsup, 7), 300);
    EXPECT_NEAR(p.pava(cu::qeffsys), 100.0f * (90 + 48) / (180 + 96 + 24), 1e-3);
    // July 1991 counts the upper ditch alone.
    EXPECT_FLOAT_EQ(p.pmo(cu::qdivsup, 2, 7), 200);
    EXPECT_FLOAT_EQ(p.pmo(cu::qdivcu, 2, 7), 100);

    // K, the method and the year; river diversion (columns 80-91), farm
    // delivery to CU (92-103), not consumed (114-125), efficiency (136-145).
    const std::string swb = readFile("proj.swb");
    const auto row = [&](const std::string& lead) {
        const std::vector<std::string> r = starting(swb, lead);
        EXPECT_EQ(r.size(), 1u) << lead;
        return r.empty() ? std::string(187, ' ') : r[0];
    };
    const std::string r90 = row(" 100.0%  Prorated    1990"), r91 = row("  50.0%  Prorated    1991");
    EXPECT_EQ(r90.substr(79, 24), "        280.        128.");
    EXPECT_EQ(r90.substr(113, 12), "        128.");  // 80 + 48, the canal's 24 apart
    EXPECT_EQ(r90.substr(135, 10), "       46.");
    EXPECT_EQ(r91.substr(79, 24), "        200.        100.");
    EXPECT_EQ(r91.substr(135, 10), "       50.");
    const std::string a = row("         Prorated    Ave.");
    EXPECT_EQ(a.substr(79, 12), "        300.");
    EXPECT_EQ(a.substr(135, 10), "       46.");
    EXPECT_EQ(row("         Prorated    Tot.").substr(25), a.substr(25));
    EXPECT_TRUE(contains(swb, "\n  50.0% 1991" + std::string(187 - 12, ' ') + "\n"));
    EXPECT_TRUE(contains(swb, "\nYearly Totals for Scenario   1990 - 1991" + std::string(187 - 40, ' ') + "\n"));
}

// The maximum efficiency of the ground-water layout: the mean of the
// structures' application efficiencies of the year.  A project without
// structures prints 0, not the quotient of nothing by nothing.
TEST(Swb, TheMaximumEfficiencyOfAProjectWithAndWithoutStructures) {
    testkit::ScratchDir dir;
    cu::resetData();
    cutest::study(1990, 1991);
    cu::initcon();
    cu::opts.ISUPLY = 4;
    base("emax");
    const struct {
        int n;
        const char* y90;
        const char* y91;
        const char* ave;
    } cases[] = {
        // (0.5 + 0.8) / 2 and (0.5 + 0.6) / 2; their mean 60 %
        {2, "    65.", "    55.", "    60."},
        {0, "     0.", "     0.", "     0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        cutest::structures({"12A", "12B"});
        cu::strs.nbasin = c.n;
        cu::swbzero();
        cu::budin.effsw(1, 1) = 0.5f;
        cu::budin.effsw(2, 1) = 0.8f;
        cu::budin.effsw(1, 2) = 0.5f;
        cu::budin.effsw(2, 2) = 0.6f;
        for (int i = 1; i <= 2; ++i)
            for (int m = 1; m <= 2; ++m) cu::acre.t_area(i, m) = 100;
        for (int i = 1; i <= c.n; ++i) cu::swbadd(i);
        cu::swbeff();
        EXPECT_TRUE(std::isfinite(cu::wsproj.effmaxa));
        cu::swbrep();
        const std::string swb = readFile("emax.swb");
        // The column after the recharge: columns 126-132.
        const std::vector<std::string> y = starting(swb, c.n ? " 100.0%  Calculated  199" : "   0.0%  Calculated  199");
        ASSERT_EQ(y.size(), 2u);
        EXPECT_EQ(y[0].substr(125, 7), c.y90);
        EXPECT_EQ(y[1].substr(125, 7), c.y91);
        EXPECT_EQ(starting(swb, "         Calculated  Ave.")[0].substr(125, 7), c.ave);
        // The rows of 1990's months take 1990's.
        const std::vector<std::string> jul = starting(swb, "         Calculated  Jul");
        ASSERT_EQ(jul.size(), 3u);
        EXPECT_EQ(jul[0].substr(125, 7), c.ave);
        EXPECT_EQ(jul[1].substr(125, 7), c.y90);
        EXPECT_EQ(jul[2].substr(125, 7), c.y91);
        // Nothing diverted: a conveyance efficiency of 0 (columns 93-98).
        EXPECT_EQ(y[0].substr(92, 6), "  0.00");
        EXPECT_EQ(jul[1].substr(92, 6), "  0.00");
    }
}

// The crop line lists nine crops of the project at the most, then the
// total over all of them.
TEST(Swb, TenCropsShowNineAndTheTotal) {
    testkit::ScratchDir dir;
    cu::resetData();
    cutest::study(1990, 1990);
    cu::initcon();
    cu::opts.ISUPLY = 1;
    base("crops");
    for (int j = 1; j <= 10; ++j) {
        cu::crops.cpname(j) = "CROP" + std::to_string(j) + "_WITH_A_LONG_NAME";
        cu::acre.carea(1, j) = float(10 * j);
    }
    cu::swbzero();
    cu::swbeff();
    cu::swbrep();
    const std::string swb = readFile("crops.swb");
    std::string crops = "Crops ", acres = "Acres ";
    for (int j = 1; j <= 9; ++j) {
        crops += " " + io::formatf("(a10)", {"CROP" + std::to_string(j) + "_WITH"});
        acres += " " + io::formatf("(f10.0)", {float(10 * j)});
    }
    crops += "      Total" + std::string(5 * 11 + 16, ' ');
    acres += "       550." + std::string(5 * 11 + 16, ' ');  // 10 + 20 + ... + 100
    EXPECT_TRUE(contains(swb, "\n" + crops + "\n" + acres + "\n")) << swb;
}

// ---- the four-land-category report ----------------------------------------

// Cell k (1-81) of a row of the report.
std::string cell(const std::string& row, int k) { return row.substr(std::size_t(8 * k), 8); }

// A structure without acreage: its requirement is on no land category, so
// each category's shortage is minus what it used; ground water shows only
// where the supply has it, the wells' capacity always.  A structure the
// control file does not name has no rows.
TEST(Wb4, AStructureWithoutAcreage) {
    testkit::ScratchDir dir;
    cu::resetData();
    cutest::structures({"P1|Pine Ditch", "P2|Canyon Canal"});
    cutest::study(1990, 1990);
    cu::opts.ISUPLY = 1;
    cu::opts.id4wb = "P1";
    base("land");
    cu::Wsbud& b = cu::wsbud;
    b.iwrwp(1, 7) = 80;
    b.lcu(cu::lsf) = 10;
    b.cudivs = 10;
    cu::soil.smsf = cu::soil.smcu = 2;
    b.gwfld(1, 7) = 5;  // left over: not shown without ground water in the supply
    cu::budin.gwcap(1, 1, 7) = 150;
    cu::wb4open();
    cu::wb4row(2, 1, 7);
    cu::wb4row(1, 1, 7);
    cu::wb4close();
    const std::vector<std::string> l = lines(readFile("land.4wb"));
    ASSERT_EQ(l.size(), 16u);
    const std::string& r = l[15];
    EXPECT_EQ(r.substr(0, 8), "1990   7");
    for (int k : {16, 17, 18, 19}) EXPECT_EQ(cell(r, k), "     0.0") << k;
    EXPECT_EQ(cell(r, 20), "    80.0");
    EXPECT_EQ(cell(r, 72), "    12.0");  // 10 of the delivery and 2 from the soil
    EXPECT_EQ(cell(r, 77), "   -12.0");
    EXPECT_EQ(cell(r, 81), "    68.0");  // 80 - 10 - 2
    EXPECT_EQ(cell(r, 62), "     0.0");
    EXPECT_EQ(cell(r, 65), "   150.0");

    cu::opts.id4wb = "P3";
    cu::wb4open();
    cu::wb4row(1, 1, 7);
    cu::wb4close();
    EXPECT_EQ(lines(readFile("land.4wb")).size(), 15u);
    // The presimulation call writes no report.
    fs::remove("land.4wb");
    cu::opts.ipresim = 1;
    cu::wb4open();
    cu::wb4row(1, 1, 7);
    cu::wb4close();
    EXPECT_FALSE(fs::exists("land.4wb"));
}

// ---- the efficiency files ---------------------------------------------------

class Efficiency : public cutest::CuTest {
protected:
    Efficiency() {
        cutest::structures({"09152001|Pine Ditch", "09153501|Canyon Canal and more"});
        cutest::study(1990, 1991);
        cu::opts.iddcfl = 1;
        cu::opts.ISUPLY = 4;
        base("eff");
        const int s = 3;  // the average year
        cu::budin.ceff(1, s) = 0.8f;
        cu::budin.effsw(1, s) = 0.55f;
        cu::budin.effgw(1, s) = 0.7f;
    }
    static std::vector<std::string> records(const std::string& name) { return starting(readFile(name), " "); }
};

// The system efficiency of the average year, in percent rounded; below
// half a percent (also the -999 of an average without years) it gives way
// to the conveyance times the application efficiency, 0.8 x 0.55.  The
// ground-water efficiency is replaced only when it is 0, and the
// replacement stays in the structure's table.
TEST_F(Efficiency, TheAverageYearsEfficienciesAndTheirReplacements) {
    const float sys[12] = {62.6f, 0.4f, 0.5f, -999, 0, 45.4f, 100, 0.49f, 1, 2, 3, 4};
    // The -999 of an average year without years is replaced too, rather
    // than handed over as -99900 %.
    const float gw[12] = {0.001f, 0, 0.626f, 0.5f, 0, 0, -999, 0, 0, 0, 0.8f, 1};
    for (int l = 1; l <= 12; ++l) {
        cu::wsbud.effsys(3, l) = sys[l - 1];
        cu::wsbud.effgwc(3, l) = gw[l - 1];
    }
    cu::wefopen();
    cu::wefrec(1);
    cu::wefclose();
    EXPECT_EQ(records("eff.def"), std::vector<std::string>({"     09152001         63.     44.      1.     44.     44."
                                                            "     45.    100.     44.      1.      2.      3.      4."
                                                            " Pine Ditch  "}));
    EXPECT_EQ(records("eff.wef"), std::vector<std::string>({"     09152001          0.     70.     63.     50.     70."
                                                            "     70.     70.     70.     70.     70.     80.    100."
                                                            " Pine Ditch  "}));
    EXPECT_FLOAT_EQ(cu::wsbud.effgwc(3, 2), 0.7f);
    EXPECT_FLOAT_EQ(cu::wsbud.effgwc(3, 1), 0.001f);
    EXPECT_FLOAT_EQ(cu::wsbud.effgwc(3, 7), 0.7f);
    const std::vector<std::string> head = lines(readFile("eff.def"));
    ASSERT_EQ(head.size(), 17u);
    EXPECT_EQ(head[0], "# *.def: Diversion Station Efficiency file for TAVILENT");
    EXPECT_EQ(head[13], "#1 ID           Eff1    Eff2    Eff3    Eff4    Eff5    Eff6'Eff7    Eff8    Eff9   Eff10   Eff11"
                        "   Eff12");
    EXPECT_EQ(head[14].size(), 128u);
    // The name is cut to its first 12 characters.
    cu::wefopen();
    cu::wefrec(2);
    cu::wefclose();
    EXPECT_TRUE(records("eff.def")[0].ends_with(" Canyon Canal"));
}

// Which files each mode and hand-over switch writes; a presimulation's
// comment block stays ahead of the final call's.
TEST_F(Efficiency, TheFilesOfEachModeAndCall) {
    const struct {
        const char* name;
        int isuply, iddcfl;
        std::size_t def, wef;  // records; none: no file
    } cases[] = {
        {"diversions alone", 1, 1, 1, std::string::npos},
        {"water rights", 2, 1, 0, std::string::npos},
        {"ground water on water years", 4, 2, 1, 1},
        {"no hand-over", 4, 0, std::string::npos, std::string::npos},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove("eff.def");
        fs::remove("eff.wef");
        cu::opts.ISUPLY = c.isuply;
        cu::opts.iddcfl = c.iddcfl;
        cu::wefopen();
        cu::wefrec(1);
        cu::wefclose();
        const auto count = [](const char* f) { return fs::exists(f) ? records(f).size() : std::string::npos; };
        EXPECT_EQ(count("eff.def"), c.def);
        EXPECT_EQ(count("eff.wef"), c.wef);
    }
    cu::opts.iddcfl = 1;
    cu::opts.ipresim = 1;
    cu::wefopen();
    cu::wefclose();
    cu::opts.ipresim = 2;
    cu::wefopen();
    cu::wefrec(1);
    cu::wefclose();
    const std::vector<std::string> def = lines(readFile("eff.def"));
    ASSERT_EQ(def.size(), 33u);
    EXPECT_EQ(def[16], def[0]);
    EXPECT_TRUE(def[32].starts_with("     09152001"));
}

}  // namespace
