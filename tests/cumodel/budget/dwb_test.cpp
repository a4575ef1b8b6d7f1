#include "cumodel/budget/dwb.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "cumodel/budget/wbrep.h"
#include "cumodel/budget/wsupsum.h"
#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/wsfix.h"
#include "cumodel/methods/bd1.h"
#include "io/format.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace {

using cutest::contains;
using cutest::readFile;
namespace fs = std::filesystem;

// The value fields of a row from column 18 on, in the widths of the
// diversions-alone layout.
std::string row1(const std::string& lead, std::initializer_list<float> v) {
    return lead + io::formatf("(1x,f11.0,1x,f7.0,1x,f11.0,1x,f9.0,3(1x,f11.0),1x,f9.0,1x,f11.0,3(1x,f9.0),1x,f11.0,"
                              "2(1x,f9.0))",
                              {io::seq(std::data(v), int(v.size()))});
}

std::string pad(const std::string& s, std::size_t n) { return s + std::string(n - s.size(), ' '); }

// The lines of the report from the line that begins with `first`.
std::vector<std::string> from(const std::vector<std::string>& lines, const std::string& first, std::size_t n) {
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].starts_with(first)) return {lines.begin() + long(k), lines.begin() + long(std::min(k + n, lines.size()))};
    ADD_FAILURE() << "no line begins with " << first;
    return {};
}

// Two structures over 1990-1991 on the same farm: 60 acres of flood
// (0.5) and 40 of sprinklers (0.8) behind a canal of 0.8, a soil of 20
// acre-feet, alfalfa and grass.  July 1990 needs 80 acre-feet of 150
// diverted, July 1991 70 of 100.  The first structure lacks its March 1991
// diversion, so its tables come from the second pass.
class Tables : public cutest::WsRead {
protected:
    Tables() { extra(); }
    void extra() override {
        cutest::structures({"A1|Upper Ditch", "B2|Lower Ditch"});
        cu::files.basnam = "scen";
        cu::files.lbase = 5;
        cu::opts.ISUPLY = 1;
        cu::opts.ismshr = 1;
        cu::crops.ncrop = 2;
        cu::crops.cpname(1) = "ALFALFA.TR21";
        cu::crops.cpname(2) = "GRASS_PASTURE";
        std::string ipy = "# practice\n" + cutest::tsheader(1990, 1991);
        for (int i = 1; i <= 2; ++i) {
            cu::wrdat.sentot(i) = 1e6f;
            for (int m = 1; m <= 2; ++m) {
                cu::acre.t_area(i, m) = 100;
                cu::acre.nparce(i, m) = 2;
                cu::acre.icrop(i, 1, m) = 1;
                cu::acre.parea(i, 1, m) = 60;
                cu::acre.icrop(i, 2, m) = 2;
                cu::acre.parea(i, 2, m) = 40;
                cu::cures.soilcap(i, m) = 20;
                for (int l = 1; l <= 12; ++l) cu::wrdat.senfrac(i, m, l) = 1;
                ipy += io::formatf("(i4,1x,a12,3a6,4f8.1,f12.1,i4)",
                                   {std::int32_t(1989 + m), cu::strs.bas_id(i).sub(1, 12), "0.80", "0.50", "0.80",
                                    60.0f, 40.0f, 0.0f, 0.0f, 0.0f, std::int32_t(2)}) +
                       "\n";
            }
            cu::cures.etpot(i, 1, 7) = 100;
            cu::cures.effppt(i, 1, 7) = 20;
            cu::cures.iwrcu(i, 1, 7) = 80;
            cu::cures.divsup(i, 1, 7) = 150;
            cu::cures.etpot(i, 2, 7) = 90;
            cu::cures.effppt(i, 2, 7) = 20;
            cu::cures.iwrcu(i, 2, 7) = 70;
            cu::cures.divsup(i, 2, 7) = 100;
        }
        cu::cures.divsup(1, 2, 3) = -999;
        input("ipy", ipy);
    }
};

// The tables of both structures, the one of the second pass in its place
// first, against the file kept in tests/data/budget, with the numbers of
// the rows worked out by hand.
TEST_F(Tables, BothPassesMergeInStructureOrder) {
    ASSERT_EQ(stops([] { cu::wsupsum(); }), -1) << out();
    EXPECT_EQ(cu::wsmis.missst(1), 1);
    EXPECT_EQ(cu::wsmis.missst(2), 0);
    EXPECT_EQ(err(), "Writing water budget output: \n");
    const std::string dwb = readFile("scen.dwb");
    EXPECT_EQ(dwb, readFile(testkit::dataFile("budget/twopass.dwb")));
    const std::vector<std::string> lines = testkit::lines(dwb);
    for (const std::string& l : lines) ASSERT_EQ(l.size(), 179u) << l;
    const std::size_t a = dwb.find("    ID:    A1          Upper Ditch"),
                      b = dwb.find("    ID:    B2          Lower Ditch");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_TRUE(dwb.starts_with("    ID:    A1"));

    // B2, July 1990: 150 diverted reach the farm as 120, 72 on the flood
    // land and 48 on the sprinklers; they use 36 and 32 (68) and leave 6.4
    // to the soil, 45.6 + 30 of the canal not consumed; the flood land
    // draws 3.84 of the soil back: 71.84 used, 2.56 left in the soil;
    // 74.4 of 150 used or stored, 49.6 %.
    const std::vector<std::string> b2 = from(testkit::lines(dwb.substr(b)), "1990", 12);
    ASSERT_EQ(b2.size(), 12u);
    EXPECT_EQ(b2[1], pad("Crops  ALFALFA.TR GRASS_PAST     Total " + std::string(12 * 11, ' '), 179));
    EXPECT_EQ(b2[2], pad("Acres         60.        40.       100. " + std::string(12 * 11, ' '), 179));
    EXPECT_EQ(b2[9], row1("  Jul  Calculated", {100, 20, 80, 0, 80, 150, 68, 6.4f, 75.6f, 74.4f, 49.6f, 2.56f, 68,
                                                    3.84f, 71.84f}));
    // July 1991: 100 reach the farm as 80 (48 and 32), used 24 and 25.6
    // (49.6) of the 42 and 28 needed, nothing to store; the soil's 2.56
    // goes to the crops: 52.16.  30.4 + 20 not consumed.
    const std::vector<std::string> y2 = from(testkit::lines(dwb.substr(b)), "1991", 12);
    ASSERT_EQ(y2.size(), 12u);
    EXPECT_EQ(y2[9], row1("  Jul  Calculated", {90, 20, 70, 0, 70, 100, 49.6f, 0, 50.4f, 49.6f, 49.6f, 0, 49.6f,
                                                    2.56f, 52.16f}));
    // The years, their average and its repeat: the soil of December in
    // the year rows; its mean month-end contents in the average, 2.56 in
    // the six months from July 1990 to June 1991: 15.36 + 15.36 over 24
    // months.  The average year's 62 of 125 (with its canal's 25) is 49.6 %.
    const std::vector<std::string> yr = from(testkit::lines(dwb.substr(b)), " 1990  Calculated", 4);
    ASSERT_EQ(yr.size(), 4u);
    EXPECT_EQ(yr[0], row1(" 1990  Calculated", {100, 20, 80, 0, 80, 150, 68, 6.4f, 75.6f, 74.4f, 49.6f, 2.56f, 68,
                                                    3.84f, 71.84f}));
    EXPECT_EQ(yr[1], row1(" 1991  Calculated", {90, 20, 70, 0, 70, 100, 49.6f, 0, 50.4f, 49.6f, 49.6f, 0, 49.6f,
                                                    2.56f, 52.16f}));
    const std::string ave =
        row1("  Ave  Calculated", {95, 20, 75, 0, 75, 125, 58.8f, 3.2f, 63, 62, 49.6f, 1.28f, 58.8f, 3.2f, 62});
    EXPECT_EQ(yr[3], ave);
    EXPECT_TRUE(contains(dwb.substr(b), "\n" + pad("", 179) + "\n" + "  Tot  " + ave.substr(7) + "\n"));
    // The July average: its soil averaged over both years.
    EXPECT_TRUE(contains(dwb.substr(b), "\n" + row1("  Jul  Calculated", {95, 20, 75, 0, 75, 125, 58.8f, 3.2f, 63, 62,
                                                                          49.6f, 1.28f, 58.8f, 3.2f, 62}) +
                                            "\n"));

    // A1 is left out in 1991: its rows show the missing mark, "Prorated"
    // stands for the year and the study, and the average is 1990's.  The
    // non-consumed column of a missing month is missing, not -999 - 999;
    // the soil keeps its 2.56 through 1991, but only the budgeted months
    // count for its mean: 2.56 x 6 / 24.
    const std::string a1 = dwb.substr(a, b - a);
    EXPECT_TRUE(contains(a1, "\n" + row1(" 1991  Prorated  ", {-999, -999, -999, -999, -999, -999, -999, -999, -999,
                                                               -999, -999, 2.56f, -999, -999, -999}) +
                                 "\n"));
    EXPECT_TRUE(contains(a1, "\n" + row1("  Ave  Prorated  ", {100, 20, 80, 0, 80, 150, 68, 6.4f, 75.6f, 74.4f, 49.6f,
                                                               0.64f, 68, 3.84f, 71.84f}) +
                                 "\n"));
    EXPECT_TRUE(contains(a1, "\n  Jul  Prorated  ") && contains(a1, "\n 1990  Calculated"));
    EXPECT_FALSE(contains(dwb, "-1998."));

    // The records of the binary file follow the passes: B2's, then A1's.
    const std::string bd1 = readFile("scen.BD1");
    const std::size_t data = 20 + 3 * 93 + 28 * 43 + 2 * 28;
    ASSERT_EQ(bd1.size(), data + 48 * 117);
    EXPECT_EQ(bd1[data], 2);
    EXPECT_EQ(bd1[data + 24 * 117], 1);
    // A1's records of 1990 are calculated, those of 1991 prorated.
    EXPECT_EQ(bd1.substr(data + 24 * 117 + 12 + 7, 10), "Calculated");
    EXPECT_EQ(bd1.substr(data + 36 * 117 + 12 + 7, 10), "Prorated  ");
    EXPECT_FALSE(fs::exists("temp1") || fs::exists("temp2"));
    EXPECT_FALSE(io::isOpen(cu::ntemp1) || io::isOpen(cu::ntemp2) || io::isOpen(cu::ndwb));
}

// A run without missing years takes every table from the first pass; a
// presimulation writes no table and no record.
TEST_F(Tables, OnePassAndThePresimulation) {
    cu::cures.divsup(1, 2, 3) = 0;
    cu::opts.ipresim = 1;
    ASSERT_EQ(stops([] { cu::wsupsum(); }), -1) << out();
    EXPECT_FALSE(fs::exists("scen.dwb"));
    EXPECT_FALSE(fs::exists("scen.BD1"));
    cu::opts.ipresim = 2;
    ASSERT_EQ(stops([] { cu::wsupsum(); }), -1) << out();
    EXPECT_EQ(cu::wsmis.missst(1), 0);
    const std::string dwb = readFile("scen.dwb");
    EXPECT_LT(dwb.find("    ID:    A1"), dwb.find("    ID:    B2"));
    EXPECT_EQ(readFile("scen.BD1").size(), std::size_t(20 + 3 * 93 + 28 * 43 + 2 * 28 + 48 * 117));
    EXPECT_EQ(readFile("scen.BD1")[20 + 3 * 93 + 28 * 43 + 2 * 28], 1);
}

// A table of structure 1 written by hand: its budget's tables set in a
// test, one pass.
class Block : public cutest::WsRead {
protected:
    Block() { extra(); }
    void extra() override {
        cutest::structures({"G1|Well Farm"});
        cutest::study(1990, 1990);
        cu::files.basnam = "scen";
        cu::files.lbase = 5;
        cu::wsmis.itime = 1;
        cu::acre.t_area(1, 1) = 100;
    }
    std::vector<std::string> write() {
        cu::dwbopen();
        cu::bd1open();
        cu::dwbstr(1);
        cu::dwbclose();
        cu::bd1close();
        return testkit::lines(readFile("scen.dwb"));
    }
};

// Ground water's rows with subirrigated crops: each crop's requirement and
// acreage, then the drain supply.  With five crops that field ends at
// column 381, past the 372 columns of four crops: the report keeps it.
TEST_F(Block, GroundWaterRowsKeepEveryField) {
    cu::opts.ISUPLY = 4;
    for (int k = 1; k <= 5; ++k) cu::opts.subcrp(k) = "CROP" + std::to_string(k);
    cu::budin.drnsup(1, 1, 7) = 25;
    for (int k = 1; k <= 5; ++k) {
        cu::wsbud.sbiwr[k - 1](1, 7) = 10.0f * float(k);
        cu::wsbud.sbarea[k - 1](1, 7) = 100.0f * float(k);
    }
    const struct {
        int iflood;
        std::size_t width, end;
    } cases[] = {{0, 372, 255}, {4, 372, 363}, {5, 381, 381}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iflood);
        cu::opts.IFLOOD = c.iflood;
        EXPECT_EQ(cu::dwbwidth(), int(c.width));
        const std::vector<std::string> lines = write();
        for (const std::string& l : lines) ASSERT_EQ(l.size(), c.width);
        const std::vector<std::string> jul = from(from(lines, "1990", 30), "  Jul", 1);
        ASSERT_EQ(jul.size(), 1u);
        EXPECT_EQ(jul[0].find_last_not_of(' ') + 1, c.end);
        if (c.iflood == 0) continue;
        // From column 283 on: the pairs, 10 and 100 for the first crop,
        // then the drain supply.
        EXPECT_EQ(jul[0].substr(282, 18), "      10.     100.");
        EXPECT_EQ(jul[0].substr(c.end - 9, 9), "      25.");
    }
}

// A year of a ground-water row whose use of the farm delivery is missing:
// the crop use with ground water, the total and the shortage are missing,
// and so is the year's ground-water efficiency; the ground-water lines of
// the year and the capacity of the land the soil starts on (ground water
// first on the sprinklers: 20 acres of 100 with wells and sprinklers).
TEST_F(Block, GroundWaterWithoutTheDeliverysUse) {
    cu::opts.ISUPLY = 4;
    cu::opts.IFLOOD = 1;
    cu::opts.subcrp(1) = "GRASS";
    cu::Budin& p = cu::budin;
    p.swflac(1, 1) = 50;
    p.swspac(1, 1) = 10;
    p.swgwflac(1, 1) = 20;
    p.swgwspac(1, 1) = 20;
    p.fgw(1, 1) = 0.4f;
    p.fspr(1, 1) = 0.3f;
    p.GMODE(1, 1) = 1;
    p.ceff(1, 1) = 0.8f;
    p.fleff(1, 1) = 0.5f;
    p.seff(1, 1) = 0.75f;
    cu::cures.soilcap(1, 1) = 40;
    cu::Wsbud& b = cu::wsbud;
    b.divcu(1, 13) = b.divcu(1, 7) = -999;
    b.effgwc(1, 13) = 0.5f;
    b.gwcu(1, 13) = b.gwcu(1, 7) = 30;
    const std::vector<std::string> lines = write();
    // 40 x (50 + 10 + 20) / 100; ((1 - 0.3) x 0.5 + 0.3 x 0.75) x 0.8.
    EXPECT_EQ(lines[2], pad("    Soil Moisture Capacity:                 32.00 af", 372));
    EXPECT_EQ(lines[4], pad("    Maximum Irrigation Efficiency:           0.46", 372));
    const std::vector<std::string> year = from(lines, " 1990", 1);
    ASSERT_EQ(year.size(), 1u);
    EXPECT_EQ(year[0].substr(175, 7), "-999.00");  // the year's ground-water efficiency
    EXPECT_EQ(year[0].substr(212, 13), "        -999.");
    EXPECT_EQ(year[0].substr(235, 9), "    -999.");
    EXPECT_EQ(year[0].substr(273, 9), "    -999.");
    const std::vector<std::string> gw = from(lines, "% of Acreage", 4);
    ASSERT_EQ(gw.size(), 4u);
    EXPECT_EQ(gw[0], pad("% of Acreage with Ground Water:    40.00           40. acres", 372));
    EXPECT_EQ(gw[1], pad("% of GW Acreage w/Sprinklers:      50.00           20. acres", 372));
    EXPECT_EQ(gw[2], pad("Conveyance Efficiency =   0.80  Flood Efficiency =   0.50  Sprinkler Efficiency =   0.75", 372));
    EXPECT_EQ(gw[3], pad("Analysis Uses Ground Water First on Sprinklered Lands", 372));
    const std::vector<std::string> jul = from(from(lines, "1990", 30), "  Jul", 1);
    ASSERT_EQ(jul.size(), 1u);
    EXPECT_EQ(jul[0].substr(212, 13), "        -999.");
    EXPECT_EQ(jul[0].substr(183 - 1, 11), "        30.");  // the wells' use stays
}

// The crops and acres of a year, fifteen entries to a line: a year of 3
// parcels, of 14 (the line full with the total), and of 16, which goes on
// in a second pair of lines.
TEST_F(Block, TheCropsOfAYearFillAsManyLinesAsTheyNeed) {
    cu::opts.ISUPLY = 1;
    cu::crops.ncrop = 1;
    cu::crops.cpname(1) = "ALFALFA.TR21";
    const struct {
        int parcels;
        std::vector<int> entries;  // filled entries of each line
    } cases[] = {{3, {4}}, {14, {15}}, {16, {15, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parcels);
        cu::acre.nparce(1, 1) = c.parcels;
        for (int k = 1; k <= c.parcels; ++k) {
            cu::acre.icrop(1, k, 1) = 1;
            cu::acre.parea(1, k, 1) = float(k);
        }
        const std::vector<std::string> lines = write();
        const std::vector<std::string> crops = from(lines, "Crops ", 2 * c.entries.size());
        ASSERT_EQ(crops.size(), 2 * c.entries.size());
        int k = 0;
        for (std::size_t n = 0; n < c.entries.size(); ++n) {
            const std::string& cl = crops[2 * n];
            const std::string& al = crops[2 * n + 1];
            EXPECT_TRUE(cl.starts_with("Crops ") && al.starts_with("Acres "));
            for (int e = 0; e < 15; ++e) {
                const std::string crop = cl.substr(6 + 11 * std::size_t(e), 11), area = al.substr(6 + 11 * std::size_t(e), 11);
                if (e >= c.entries[n]) {
                    EXPECT_EQ(crop + area, std::string(22, ' ')) << e;
                } else if (++k <= c.parcels) {
                    EXPECT_EQ(crop, " ALFALFA.TR") << e;
                    EXPECT_EQ(area, io::formatf("(1x,f10.0)", {float(k)})) << e;
                } else {
                    EXPECT_EQ(crop, "     Total ") << e;
                    EXPECT_EQ(area, "       100.") << e;
                }
            }
            EXPECT_EQ(cl.substr(6 + 11 * 15), std::string(179 - 171, ' '));
        }
    }
}

// The heading of each mode: the soil, the rights (a cutoff, or
// administration numbers that vary), the return pattern, the drain note.
TEST_F(Block, TheHeadingsOfTheModes) {
    cu::budin.drnok(1) = 1;
    cu::wrdat.sentot(1) = 10;
    cu::wrdat.juntot(1) = 15;
    cu::wrdat.rettab(1, 1) = 0.6f;
    cu::wrdat.rettab(1, 2) = 0.25f;
    cu::wrdat.rettab(1, 24) = 0.05f;
    cu::opts.admcut = 25000;
    cu::soil.sen0 = 5;
    cu::soil.jun0 = 3;
    cu::soil.oth0 = 2;
    cu::soil.tot0 = 10;
    const struct {
        int isuply, idaily;
        std::vector<std::string> head;
    } cases[] = {
        {2, 4,
         {"    Starting Soil Moisture:  Senior =     5.00   Junior=     3.00   Other =     2.00",
          "    Maximum Irrigation Efficiency:           0.00",
          "    Note, Drain/Tailwater Supply Available to this Ditch", " Variable\t\t administration dates", " ", " ",
          " ", "", "Yearly Totals   1990 - 1990"}},
        {3, 5,
         {"    Starting Soil Moisture:  Senior =     5.00   Junior=     3.00   Other =     2.00",
          "    Maximum Irrigation Efficiency:           0.00",
          "     Note, Drain/Tailwater Supply Available to this Ditch",
          "    Return Flow Lag Pattern (%) on next line (only first24 months):", "    " + std::string(218, '-'),
          "    |Diversion|Month Following|3rd Mon|4th Mon|5th Mon|6th Mon|7th Mon|8th Mon|9th Mon|10th Mon|11th Mon|"
          "12th Mon|13th Mon|14th Mon|15th Mon|16th Mon|17th Mon|18th Mon|19th Mon|20th Mon|21st Mon|22nd Mon|"
          "23rd Mon|24th Mon|",
          "    " + std::string(218, '-'),
          "    |   60.00 |      25.00    |   0.00|   0.00|   0.00|   0.00|   0.00|   0.00|   0.00|   0.00 |   0.00 |"
          "   0.00 |   0.00 |   0.00 |   0.00 |   0.00 |   0.00 |   0.00 |   0.00 |   0.00 |   0.00 |   0.00 |"
          "   0.00 |   5.00 |",
          "    " + std::string(218, '-'), "", "    Administration Cutoff:                               25000.00000",
          "    Total Rights :                                          25.00 cfs",
          "    Water rights senior or equal to Cutoff Admin Date:      10.00 cfs",
          "    Water rights junior to Cutoff Admin Date:               15.00 cfs", "", "Yearly Totals   1990 - 1990"}},
        {1, 0,
         {"    Starting Soil Moisture:" + std::string(12, ' ') + "     10.00 af", "    Maximum Irrigation Efficiency:           0.00",
          "    Note, Drain/Tailwater Supply Available to this Ditch", "Yearly Totals   1990 - 1990"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isuply);
        cu::opts.ISUPLY = c.isuply;
        cu::opts.idaily = c.idaily;
        const std::vector<std::string> lines = write();
        const std::size_t w = std::size_t(cu::dwbwidth());
        ASSERT_GT(lines.size(), 3 + c.head.size());
        EXPECT_EQ(lines[0], pad("    ID:    G1          Well Farm", w));
        for (std::size_t k = 0; k < c.head.size(); ++k) EXPECT_EQ(lines[3 + k], pad(c.head[k], w)) << k;
        EXPECT_EQ(lines[3 + c.head.size()], std::string(w, '-'));
    }
}

// The tables show the ground-water efficiency the budget found; the
// efficiency file for tavilent, written after them, the wells' own where
// the budget found none (here in July of the average year).
TEST_F(Block, TheTablesComeBeforeTheEfficienciesReplaceTheirNothing) {
    cu::opts.ISUPLY = 4;
    cu::opts.iddcfl = 1;
    cu::budin.effgw(1, 2) = 0.7f;
    cu::wsbud.effgwc(2, 6) = 0.5f;
    cu::wbopen();
    cu::wbstruc(1);
    cu::wbclose();
    const std::vector<std::string> avg = from(testkit::lines(readFile("scen.dwb")), "Monthly Averages", 13);
    ASSERT_EQ(avg.size(), 13u);
    EXPECT_EQ(avg[6].substr(175, 7), "   0.50");
    EXPECT_EQ(avg[7].substr(175, 7), "   0.00");
    const std::vector<std::string> wef = testkit::lines(readFile("scen.wef"));
    ASSERT_FALSE(wef.empty());
    EXPECT_EQ(wef.back().substr(17 + 5 * 8, 16), "     50.     70.");
}

// Every 25th structure says so on the screen, in the tables and again in
// the merge.
TEST_F(Block, EveryTwentyFifthStructureIsReported) {
    cu::opts.ISUPLY = 1;
    cu::strs.nbasin = 25;
    for (int i = 1; i <= 25; ++i) cu::strs.bas_id(i) = io::formatf("(a2,i2.2)", {"ST", std::int32_t(i)});
    cu::dwbopen();
    cu::bd1open();
    for (int i = 1; i <= 25; ++i) cu::dwbstr(i);
    EXPECT_EQ(err(), "   processed through structure # 25\n");
    cu::dwbclose();
    cu::bd1close();
    EXPECT_EQ(err(), "   processed through structure # 25\nWriting water budget output: \n"
                     "   processed through structure # 25\n");
    const std::string dwb = readFile("scen.dwb");
    EXPECT_LT(dwb.find("    ID:    ST24"), dwb.find("    ID:    ST25"));
}

// A block whose heading is in neither scratch file stops the merge with
// its structure's identifier and name.
TEST_F(Block, AStructureMissingFromTheScratchFilesStops) {
    cutest::structures({"X1|First", "X2|Second"});
    cu::opts.ISUPLY = 1;
    cu::dwbopen();
    io::writeLine(cu::ntemp1, "    ID:    X2          Second");
    io::writeLine(cu::ntemp1, "a line of its block");
    EXPECT_EQ(stops([] { cu::dwbclose(); }), 1);
    EXPECT_TRUE(contains(out(), "Error - structure not found in temp dwb files X1          First       \n")) << out();
    EXPECT_TRUE(contains(log(), "Error - structure not found in temp dwb files X1"));
}

}  // namespace
