/*
 * Checks three readers on one small model: soil capacities, the annual series of efficiencies,
 * acres and pumping, and the irrigation water requirement. Of the two wells one is tied to a
 * diversion and gets its annual data through it; the other is a structure under its own ID. A test
 * writes records, calls a reader and looks at the arrays for diversions and wells, the log and the
 * check listing. The two yearly readers match records by ID and leave the first record of a later
 * year on the unit for the next call; an ID without a station is listed and does not stop the run.
 */
#include "input/getiwr.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "input/mda_fixture.h"
#include "input/reader_data.h"

namespace tav {
namespace {

using Row = std::vector<float>;

constexpr float af = 1.9835f;

// Diversions D1 (100 acres) and D2 (50 acres, tied to well DW) and the
// well-only structure W3 (40 acres); a soil depth of 2 ft; wells on.
class Irrigation : public MdaTest {
protected:
    Irrigation() { model(); }
    void model() override {
        ind.numdiv = ind.numuse = 2;
        const char* ids[] = {"D1", "D2"};
        const float area[] = {100, 50};
        for (std::int32_t nd = 1; nd <= 2; ++nd) {
            cid.cdivid(nd) = ids[nd - 1];
            name1.divnm(nd) = std::string("Ditch ") + ids[nd - 1];
            dv1.iusbeg(nd) = nd;
            dv1.area(nd) = area[nd - 1];
            for (std::int32_t m = 1; m <= 12; ++m) dv3.diveff(m, nd) = 50;
        }
        dv1.iusbeg(3) = 3;
        wel.iwell = 1;
        wel.numdivw = 2;
        const char* wells[] = {"DW", "W3"};
        for (std::int32_t nw = 1; nw <= 2; ++nw) {
            wel.cdividw(nw) = wells[nw - 1];
            wel.divnmw(nw) = std::string("Well ") + wells[nw - 1];
        }
        // The link is kept in both directions: well 1 points to diversion 2, and diversion 2 to
        // well 1. Well 2 is given no link, which makes it a structure of its own, with its own
        // acres and capacity.
        wel.idvdivw(1) = 2;
        wel.idvwel(2) = 1;
        wel.areaw(2) = 40;
        wel.divcapw(2) = 9;
        soilc.isoil = 1;
        soilc.soild = 2;
        tsfilec.itsfile = 10;
        effmaxc.ieffmax = 1;
        ind.iyr = 1950;
    }
};

// ---- soil parameters -------------------------------------------------------------

TEST_F(Irrigation, TheSoilFileInBothFormsIsReadToItsEndByMatch) {
    // Structures of other data sets first, more of them than this one has
    // structures: a read of so many records would miss D1 and W3.
    std::string par = "# soils\n", str = "# structures\n";
    for (const char* other : {"Z1", "Z2", "Z3", "Z4"}) {
        par += io::formatf("(a12,1x,f6.2)", {io::Text<12>(other), 9.f}) + "\n";
        // The 2 before the capacity announces two climate-station records, here 1 and 2, which
        // have to be passed over before the next structure.
        str += io::formatf("(a12,71x,i4,f8.2)", {io::Text<12>(other), 2, 9.f}) + "\n 1\n 2\n";
    }
    // The *.par form: ID, blank, capacity (one decimal without a point).
    par += "D1            15\n" + io::formatf("(a12,1x,f6.2)", {io::Text<12>("W3"), 0.25f}) + "\n";
    // The *.str form: structure records with their climate-station records.
    str += io::formatf("(a12,71x,i4,f8.2)", {io::Text<12>("D1"), 1, 1.5f}) + "\n 7\n" +
           io::formatf("(a12,71x,i4,f8.2)", {io::Text<12>("W3"), 0, 0.25f}) + "\n";
    struct Case {
        const char* name;
        int slot;
        std::string text;
    } cases[] = {{"*.par", slotSoilMoisture, par}, {"*.str", slotDrumlexStructure, str}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both passes expect the same values, so the model is emptied in between; otherwise the
        // second form could pass on what the first one left.
        resetModel();
        again();
        file(c.slot, "run.soil", c.text);
        ASSERT_EQ(stopCode([] { soilpar(20); }), -1) << log();
        // 1.5 x 100 acres x 2 ft.
        EXPECT_FLOAT_EQ(soilc.awcd(1), 1.5f);
        EXPECT_FLOAT_EQ(soilc.awcr(1), 300);
        // soils is set to half of awcr, 150 of 300. The well goes the same way: 0.25 x 40 acres x
        // 2 ft = 20, and half of it is 10.
        EXPECT_FLOAT_EQ(soilc.soils(1), 150);
        EXPECT_FLOAT_EQ(soilc.awcrw(2), 0.25f * 40 * 2);
        EXPECT_FLOAT_EQ(soilc.soilsw(2), 10);
        EXPECT_FALSE(io::isOpen(55));
        // D2 has no soil data; its well is tied, not listed.
        const std::string rule(72, '_');
        EXPECT_EQ(chk(), rule + "\n"
                                "  Mdainp; Warning the parameter file (*.par or *.str)\n"
                                "          has no soil parameter data for the following.\n"
                                "          Note: The value is set to zero\n"
                                "                OK if not an agricultural structure\n\n"
                                "     # Year Station ID   Type Station Name                 AWC\n"
                                " _____ ____ ____________ ____ ________________________ _______\n"
                                "     1   -1 D2           Div  Ditch D2                    0.00\n");
        EXPECT_TRUE(logHas("  Mdainp; Warning See *.chk for details in year 1950\n"
                           "          Regarding file: Annual Time Series File (*.ipy or *.tsp)\n"))
            << log();
        // The two messages differ only in the blank at the end of the line.
        EXPECT_TRUE(logHas(c.slot == slotSoilMoisture ? "  Mdainp; Soil Moisture Parameter File *.str or *.par \n"
                                                      : "  Mdainp; Soil Moisture Parameter File *.str or *.par\n"));
    }
}

TEST_F(Irrigation, AStructureRecordWhoseStationRecordsAreNotCountsEndsTheSoilFile) {
    // D1 announces one station record, but the next line is text and no number. Reading ends there
    // without a stop, so W3 behind it is not taken and its capacity stays 0.
    file(slotDrumlexStructure, "run.str",
         io::formatf("(a12,71x,i4,f8.2)", {io::Text<12>("D1"), 1, 1.5f}) + "\nDenver\n" +
             io::formatf("(a12,71x,i4,f8.2)", {io::Text<12>("W3"), 0, 0.25f}) + "\n");
    ASSERT_EQ(stopCode([] { soilpar(20); }), -1) << log();
    EXPECT_FLOAT_EQ(soilc.awcr(1), 300) << "the structure itself counts";
    EXPECT_FLOAT_EQ(soilc.awcrw(2), 0);

    // Soil moisture off: every capacity cleared, no file.
    resetModel();
    again();
    soilc.isoil = 0;
    // A leftover value, to show that soilpar clears the capacity when the switch is off rather
    // than leaving it alone.
    soilc.awcr(1) = 5;
    ASSERT_EQ(stopCode([] { soilpar(20); }), -1);
    EXPECT_EQ(soilc.awcr(1), 0);
    EXPECT_EQ(log(), "");
}

// ---- the annual time series ----------------------------------------------------

// A record: year, ID, conveyance, flood and sprinkler efficiencies, acres
// on ground water and on sprinklers, maximum pumping (af a month), mode,
// total acres.
std::string ipy(int year, std::string_view id, float conv, float flood, float spr, float gw, float sp, float pump,
                float mode, float total) {
    // The format rounds: efficiencies keep two decimals, acres and the mode none. A mode of 1.4 is
    // therefore written as 1. before the reader sees it.
    return io::formatf("(i4,1x,a12,3f6.2,2f8.0,f12.3,f3.0,f8.0)",
                       {std::int32_t(year), io::Text<12>(id), conv, flood, spr, gw, sp, pump, mode, total}) +
           "\n";
}

class Practice : public Irrigation {
protected:
    int year(int y, bool firstYear = true) {
        ind.iyr = y;
        return stopCode([firstYear] { ipyyr(firstYear); });
    }
};

TEST_F(Practice, EfficienciesAreasAndCapacitiesOfTheYear) {
    newcu.icuapp = 1;
    sprinkc.isprink = 1;
    soilc.awcd(1) = 1.5f;
    // D1: 90 % conveyance, 60 % flood: 54 % before the shares; T 100, G 40,
    // S 30.  W3: 59.505 af a month is 1 cfs over 30 days.
    openText("run.ipy",
             ipy(1950, "D1", 0.9f, 0.6f, 0.8f, 40, 30, 0, 0, 100) + ipy(1950, "W3", 1, 0.5f, 0.75f, 30, 10, 59.505f, 1.4f, 40) +
                 ipy(1951, "D1", 0.9f, 0.6f, 0.8f, 40, 30, 0, 0, 100),
             10);
    ASSERT_EQ(year(1950), -1) << log();
    EXPECT_FLOAT_EQ(effmaxc.effconp(1), 90);
    EXPECT_FLOAT_EQ(effmaxc.effflp(1), 60);
    // Shares of the total of 100 acres: ground water with sprinklers 30, the rest of the ground
    // water 40 - 30 = 10, and land without ground water 100 - 40 = 60. No sprinklers are left for
    // surface water, since all 30 acres fit on ground water. The four shares add up to 1.
    EXPECT_FLOAT_EQ(tsfilec.AreaGS(1), 0.30f);
    EXPECT_FLOAT_EQ(tsfilec.AreaSS(1), 0);
    EXPECT_FLOAT_EQ(tsfilec.AreaGF(1), 0.10f);
    EXPECT_FLOAT_EQ(tsfilec.AreaSF(1), 0.60f);
    // 90 x (0.6 x 0.7 + 0.8 x 0.3) = 59.4
    EXPECT_NEAR(effmaxc.effmax(1), 59.4f, 1e-4f);
    EXPECT_FLOAT_EQ(dv1.area(1), 100);
    // soilpar does not run here: ipyyr works out the capacity from awcd and the year's acres, 1.5
    // x 100 x 2 = 300.
    EXPECT_FLOAT_EQ(soilc.awcr(1), 300);
    EXPECT_FLOAT_EQ(soilc.soils(1), 150);
    EXPECT_EQ(tsfilec.itsdiv(1), 1);
    EXPECT_EQ(tsfilec.itsdiv(2), 0);
    // 59.505 / (1.9835 x 30) = 1: a month counts as 30 days here whatever its length. The result
    // replaces the 9 that the fixture gave as capacity.
    EXPECT_NEAR(tsfilec.divcapt(2), 1.0f, 1e-5f);
    EXPECT_NEAR(wel.divcapw(2), 1.0f, 1e-5f);
    EXPECT_EQ(tsfilec.igwmode(2), 1);
    // A well alone keeps its flood and sprinkler efficiencies apart, while those of D1 are blended
    // into the single 59.4 above.
    EXPECT_FLOAT_EQ(effmaxc.effmaxw(2), 50);
    EXPECT_FLOAT_EQ(effmaxc.effmaxs(2), 75);
    // Shares of W3's 40 acres: ground water with sprinklers 10 / 40 = 0.25, and the rest of the
    // ground water (30 - 10) / 40 = 0.5.
    EXPECT_FLOAT_EQ(tsfilec.AreaGSw(2), 0.25f);
    EXPECT_FLOAT_EQ(tsfilec.AreaGFw(2), 0.5f);
    EXPECT_EQ(tsfilec.itswel(2), 1);
    EXPECT_EQ(next(10).substr(0, 7), "1951 D1") << "the next year's record waits for its year";
}

TEST_F(Practice, ASprinklerAreaAboveTheGroundWaterAreaIsListedAndCut) {
    // W3 alone: S 50 over G 30, and G over its total of 20.
    tsfilec.itsfile = 10;
    openText("run.ipy", ipy(1950, "W3", 1, 0.5f, 0.75f, 30, 50, 0, 0, 20) + ipy(1950, "ZZ", 1, 1, 1, 0, 0, 0, 0, 0), 10);
    ASSERT_EQ(year(1950), -1) << log();
    // The sprinkler area is held to the ground-water area as read, 30, and not to the 20 that the
    // latter is cut to. So 30 stands here beside the 20 below.
    EXPECT_FLOAT_EQ(tsfilec.areasp(2), 30);
    EXPECT_FLOAT_EQ(tsfilec.areawa(2), 20);
    EXPECT_FLOAT_EQ(wel.areaw(2), 20);
    const std::string rule(72, '_');
    // W3 breaks both limits and gets a row for each; both rows carry the areas as read, with 50 -
    // 30 = 20 and 30 - 20 = 10 as the deltas.
    EXPECT_EQ(chk(), rule + "\n\n  Mdainp; Warning in *.ipy or *.tsp\n"
                            "          Sprinker area > ground water area,  setting sprinkler = GW area or\n"
                            "          GW area > Total Area  setting GW area = Total area\n\n"
                            "    # Year ID             Spr Area   GW Area     Delta   GW Area  Tot Area     Delta\n"
                            " ____ ____ _____________ _________ _________ _________ _________ _________ _________\n"
                            "    1 1950 W3                50.00     30.00     20.00     30.00     20.00     10.00\n"
                            "    2 1950 W3                50.00     30.00     20.00     30.00     20.00     10.00\n" +
                            rule + "\n\n  Mdainp; Warning. \n"
                                   "          The following Structures are in the annual time series\n"
                                   "          file (*.ipy or *.tsp) but are not in a diversion\n"
                                   "          (*.dds) or a well (*.wes) station file.\n"
                                   "          Non Fatal Error Analysis Proceeding\n\n"
                                   "    # ID            Year\n"
                                   " ____ ____________ _____\n"
                                   "    1 ZZ            1950\n");
    EXPECT_TRUE(logHas("          Regarding file: Annual Time Series File (*.ipy or *.tsp)\n"));

    // Under the new approach the sprinkler area stands.
    resetModel();
    again();
    newcu.icuapp = 1;
    // A total of 100 keeps the other limit out of play, so the empty listing speaks for the
    // sprinkler rule alone.
    openText("run.ipy", ipy(1950, "W3", 1, 0.5f, 0.75f, 30, 50, 0, 0, 100), 10);
    ASSERT_EQ(year(1950), -1) << log();
    EXPECT_FLOAT_EQ(tsfilec.areasp(2), 50);
    EXPECT_EQ(chk(), "");
}

TEST_F(Practice, ARepeatedRecordDoesNotCutTheYearShortAndALateRecordOfAnEarlierYearIsReported) {
    // Three structures, four records in 1950 (D1 twice, the second holds);
    // then 1951, with a stray 1950 record of D2 among its records.
    openText("run.ipy",
             ipy(1950, "D1", 1, 0.5f, 0.5f, 0, 0, 0, 0, 100) + ipy(1950, "D1", 1, 0.6f, 0.6f, 0, 0, 0, 0, 100) +
                 ipy(1950, "D2", 1, 0.7f, 0.7f, 0, 0, 0, 0, 50) + ipy(1950, "W3", 1, 0.8f, 0.8f, 0, 0, 0, 0, 40) +
                 ipy(1951, "D1", 1, 0.4f, 0.4f, 0, 0, 0, 0, 100) + ipy(1950, "D2", 1, 0.9f, 0.9f, 0, 0, 0, 0, 50) +
                 ipy(1951, "D2", 1, 0.3f, 0.3f, 0, 0, 0, 0, 50),
             10);
    ASSERT_EQ(year(1950), -1) << log();
    // The year is not over after as many records as there are structures: a reader that counted to
    // three would miss W3 and its 80. D1's second record replaces the 50 of the first by 60.
    EXPECT_FLOAT_EQ(effmaxc.effmax(1), 60);
    EXPECT_FLOAT_EQ(effmaxc.effmax(2), 70);
    EXPECT_FLOAT_EQ(effmaxc.effmaxw(2), 80);
    EXPECT_EQ(tsfilec.itswel(1), 1) << "the well of D2, by D2's record";
    // The stray record lies between two records of 1951. It must neither end the year nor be
    // taken: D2 gets 30 from its own 1951 record, not 90.
    ASSERT_EQ(year(1951, false), -1) << log();
    EXPECT_FLOAT_EQ(effmaxc.effmax(1), 40);
    EXPECT_FLOAT_EQ(effmaxc.effmax(2), 30);
    EXPECT_TRUE(logHas("  Mdainp; Warning the annual time series (*.ipy or *.tsp) has a record of year 1950 for D2"
                       "          \n"
                       "          after the records of that year; it cannot be placed in year 1951 and is not used\n"))
        << log();
}

TEST_F(Practice, EfficienciesOutOfRangeAndTiesStop) {
    // The message gives percentages: 120.00 is the 1.2 of the record. A zero stops the run too,
    // for the conveyance and for the sprinkler efficiency of a well alone. Type 4 allows nothing
    // below 100 %, so a flood efficiency of 0.9 stops although it is in range. DW's data belong
    // under D2, the diversion it is tied to.
    struct Case {
        const char* name;
        std::string record;
        std::int32_t irturn;  // of D1
        std::string lines;
    } cases[] = {
        {"conveyance 1.2", ipy(1950, "D1", 1.2f, 0.6f, 0, 0, 0, 0, 0, 0), 0,
         "  Mdainp; Problem Structure ID D1           in *.ipy or *.tsp has conveyance, flood or\n"
         "           sprinker efficiency less than 0 or greater than 1.\n"
         "           To do; Revise efficiency data.  120.00   60.00\n"},
        {"no efficiency", ipy(1950, "D1", 0, 0.6f, 0, 0, 0, 0, 0, 0), 0, "           To do; Revise efficiency data."},
        {"transmountain below 100 %", ipy(1950, "D1", 1, 0.9f, 0, 0, 0, 0, 0, 0), 4,
         "  Mdainp; Problem for Div or Well station = D1          \n"
         "          The type = 4 which indicates transmountain, but\n"},
        {"a well of its own sprinkler efficiency 0", ipy(1950, "W3", 1, 0.5f, 0, 0, 0, 0, 0, 0), 0,
         "           To do; Revise efficiency data.   50.00    0.00\n"},
        {"a tied well under its own ID", ipy(1950, "DW", 1, 0.5f, 0.5f, 0, 0, 0, 0, 0), 0,
         "  Mdainp; Problem Annual time series data (*.ipy or *.tsp)\n"
         "          Well ID = DW           is tied to Diversion ID = D2          \n"
         "          To do; provide data in *.ipy or *.tsp once under diversion ID\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetModel();
        again();
        dv2.irturn(1) = c.irturn;
        openText("run.ipy", c.record, 10);
        EXPECT_EQ(year(1950), 1);
        EXPECT_TRUE(logHas(c.lines)) << log();
    }
    resetModel();
    again();
    // A diversion may have a sprinkler efficiency of 0, unlike the well alone above. With no acres
    // given either, the flood value holds in full: 90 x 0.6 = 54.
    openText("run.ipy", ipy(1950, "D1", 0.9f, 0.6f, 0, 0, 0, 0, 0, 0), 10);
    ASSERT_EQ(year(1950), -1) << log();
    EXPECT_NEAR(effmaxc.effmax(1), 54, 1e-4f);
}

// ---- the irrigation water requirement --------------------------------------

TEST_F(Irrigation, TheRequirementOfTheYearAndTheFallbackToTheDemandsOwn) {
    ind.dfactoi = af;
    // The requirement that comes with the demands, in place before the file is read. No record
    // below converts to 3 or 4, so finding these values afterwards means they were left alone.
    for (std::int32_t m = 1; m <= 12; ++m) {
        dv4.diverir(m, 2) = 3;
        wel.diverirw(m, 2) = 4;
    }
    // D1 and a structure of no station file in 1950; a record of 1949 is
    // passed over, the 1951 record waits.
    openText("run.ddc",
             monthly(1949, "D2", {31}) + monthly(1950, "D1", {62}) + monthly(1950, "QQ", {1}) +
                 monthly(1951, "D1", {31}),
             14);
    ASSERT_EQ(stopCode([] { iwryr(true); }), -1) << log();
    // 62 af over January's 31 days is 2 af a day, and 2 / 1.9835 = 1.008 cfs.
    EXPECT_NEAR(effmaxc.diwr(1, 1), 2 / af, 1e-6f);
    EXPECT_EQ(effmaxc.iddcdv(1), 1);
    EXPECT_EQ(months(effmaxc.diwr, 2), Row(12, 3)) << "D2 keeps the requirement of its demand";
    EXPECT_EQ(months(effmaxc.diwrw, 2), Row(12, 4)) << "so does the well alone";
    EXPECT_EQ(next(14).substr(0, 7), "1951 D1");
    const std::string rule(72, '_');
    // QQ is listed for want of a station, D2 and W3 because they have acres but no record. None of
    // this stops the run, as the -1 above shows.
    EXPECT_NE(chk().find("    1 QQ            1950\n"), std::string::npos) << chk();
    EXPECT_NE(chk().find(rule + "\n\n  Mdainp; Warning the IWR (CIR) file (*.ddc) has no data\n"
                                "          for a structure with acres > 0 \n\n"
                                "     # Year Station ID   Station Name              Acres\n"
                                " _____ ____ ____________ ________________________ _______\n"
                                "     1 1951 D2           Ditch D2                     50.\n"),
              std::string::npos)
        << chk();
    EXPECT_NE(chk().find(rule + "\n\n  Mdainp; Warning the IWR file (*.ddc) has no data for  Well ID = W3           year "
                                "1950. Set to IWR via demand\n    1   -1 W3          Well W3                      40.\n"),
              std::string::npos)
        << chk();
    EXPECT_TRUE(logHas("          Regarding file: Irrigation Water Requirement (*.ddc)\n"));
    EXPECT_TRUE(logHas("          Regarding file: Consumptive Water Requirement (*.ddc)\n"));

    // A well with its record: its requirement is the well's consumptive
    // demand too.
    ind.iyr = 1951;
    // The new text takes the place of the one whose 1951 record of D1 was waiting, so D1 has no
    // data this year and its mark has to fall back to 0.
    openText("run.ddc", monthly(1951, "W3", {28}), 14);
    ASSERT_EQ(stopCode([] { iwryr(false); }), -1) << log();
    // 28 af is 0.455 cfs over January's 31 days and 0.504 cfs over February's 28. In wel.diverirw
    // the converted record replaces the 4 set at the start.
    EXPECT_NEAR(effmaxc.diwrw(1, 2), 28 / (af * 31), 1e-6f);
    EXPECT_NEAR(wel.diverirw(2, 2), 28 / (af * 28), 1e-6f);
    EXPECT_EQ(effmaxc.idum2(2), 1);
    EXPECT_EQ(effmaxc.iddcdv(1), 0) << "cleared at each call";
}

}  // namespace
}  // namespace tav
