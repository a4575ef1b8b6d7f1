/*
 * Builds crop coefficient files, reads them with cu::rdkbc and checks the curves in cu::kbc and
 * the curve kinds in cu::crops. The crop table has to be filled first, since the reader finds the
 * crop of a curve by its name and stops on a name it does not know. The extension of that name, as
 * cu::cropext gives it, then settles the sub-method in ktsw, and the log tells when it overrules
 * the header or is not recognized.
 */
#include "cumodel/readers/rdkbc.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cropidx.h"
#include "cumodel/frame/cutest.h"

namespace {

using cutest::contains;

// n points of a curve: abscissas from x0 by dx, coefficients from k0 by 0.01.
std::string points(int n, int x0, int dx, float k0) {
    // points(25, 1, 15, 0.5f) runs from day 1 to 1 + 24 x 15 = 361 and from 0.50 to 0.74.
    std::string s;
    for (int i = 0; i < n; ++i)
        s += std::to_string(x0 + dx * i) + " " + std::to_string(k0 + 0.01f * float(i)) + "\n";
    return s;
}

class Rdkbc : public cutest::CuRead {
protected:
    Rdkbc() { crops({"ALFALFA.TR21", "GRASS_PASTURE", "BLUEGRASS.POCHOP", "CORN_GRAIN.TR21"}); }
    // Crops are numbered from 1 in the order given, and ncrop marks the end of the names in use.
    static void crops(std::initializer_list<const char*> names) {
        int c = 0;
        for (const char* n : names) cu::crops.cpname(++c) = n;
        cu::crops.ncrop = c;
    }
    int read(const std::string& text) {
        input("kbc", text);
        return stops([] { cu::rdkbc(); });
    }
};

TEST_F(Rdkbc, CropNamesAndTheirExtensions) {
    // The whole name has to match; "GRASS" does not find GRASS_PASTURE.
    EXPECT_EQ(cu::cropidx("GRASS_PASTURE"), 2);
    EXPECT_EQ(cu::cropidx("GRASS"), 0);
    EXPECT_EQ(cu::cropidx(""), 0);  // not an empty slot past the crops read
    // What follows the dot is the extension, even when an underscore comes earlier; without a dot,
    // the part after the underscore serves. It is cut to 10 characters, and a name with neither
    // has a blank one.
    EXPECT_EQ(cu::cropext("ALFALFA.TR21").str(), "TR21");
    EXPECT_EQ(cu::cropext("GRASS_PASTURE.TR21").str(), "TR21");
    EXPECT_EQ(cu::cropext("GRASS_PASTURE").str(), "PASTURE");
    EXPECT_EQ(cu::cropext("A.VERYLONGEXTENSION").str(), "VERYLONGEX");
    EXPECT_TRUE(cu::cropext("ALFALFA").blank());
}

TEST_F(Rdkbc, CurvesByDateAndBySeasonEachWithItsOwnPoints) {
    // A date curve takes 25 points and a percent curve 21, from 0 to 100 by 5. Lines with # before
    // the title are skipped, and "D" serves as well as "Date".
    const std::string text = "# coefficients\n# of the crops\nTitle of the file\n 3\n"
                             "1 ALFALFA.TR21 Date 2\n" + points(25, 1, 15, 0.50f) +
                             "2 GRASS_PASTURE D\n" + points(25, 10, 14, 0.40f) +
                             "3 CORN_GRAIN.TR21 Percent\n" + points(21, 0, 5, 0.30f);
    ASSERT_EQ(read(text), -1) << out();
    EXPECT_EQ(cu::crops.ckind(1), 1);
    EXPECT_EQ(cu::crops.ckind(2), 1);
    // BLUEGRASS.POCHOP is in the crop table but not in the file. The third curve belongs to
    // CORN_GRAIN.TR21, crop 4, so curves are stored by the crop's index and not by their number in
    // the file.
    EXPECT_EQ(cu::crops.ckind(3), 0);  // no curve
    EXPECT_EQ(cu::crops.ckind(4), 2);
    // Two date curves with their own days.
    EXPECT_EQ(cu::kbc.kcday(2, 1), 16);
    EXPECT_EQ(cu::kbc.kcday(25, 1), 361);
    EXPECT_EQ(cu::kbc.kcday(2, 2), 24);
    EXPECT_EQ(cu::kbc.kcday(25, 2), 346);
    EXPECT_FLOAT_EQ(cu::kbc.kcdat(25, 1), 0.74f);
    EXPECT_FLOAT_EQ(cu::kbc.kcdat(1, 2), 0.40f);
    EXPECT_EQ(cu::kbc.kcpct(21, 4), 100);
    EXPECT_FLOAT_EQ(cu::kbc.kcper(21, 4), 0.50f);
    // The header of crop 1 states 2 and TR21 accepts it. The other two headers state nothing and
    // end at 0, but just GRASS_PASTURE is logged, for its unknown extension.
    EXPECT_EQ(cu::kbc.ktsw(1), 2);
    EXPECT_EQ(cu::kbc.ktsw(2), 0);
    EXPECT_EQ(cu::kbc.ktsw(4), 0);
    EXPECT_EQ(out(), "");
    // An unknown extension is told in the log.
    EXPECT_EQ(log(), " WARNING: 2 GRASS_PASTURE                  Unrecognized crop name extension: PASTURE   "
                     "  Used ET method flag found on record: 0\n");
    EXPECT_TRUE(cu::runid.lwarn);
}

TEST_F(Rdkbc, TheSubMethodFromTheExtension) {
    // A recognized extension can overrule the stated digit: HA turns 0 into 1, VORG turns 3 into
    // 0. An unrecognized one leaves the digit as stated but is still warned of. " 2x" counts as 2,
    // by its leading digit.
    struct Case {
        const char* name;
        const char* stated;  // the header's fourth field
        int sub;
        const char* warning;  // the end of the log's line, "" for none
    } cases[] = {
        {"ALFALFA.TR21", " 2", 2, ""},
        {"ALFALFA.TR21", " 1", 0, "Matched crop name extension: TR21        Changed ET method flag from 1 to 0"},
        {"ALFALFA.TR21", " 2x", 2, ""},
        {"BLUEGRASS.POCHOP", "", 4, "Matched crop name extension: POCHOP      Changed ET method flag from 0 to 4"},
        {"SORGHUM.MIHA", " 1", 1, ""},
        {"SORGHUM.HA", " 0", 1, "Matched crop name extension: HA          Changed ET method flag from 0 to 1"},
        {"CORN.VORG", " 3", 0, "Matched crop name extension: VORG        Changed ET method flag from 3 to 0"},
        {"CORN.VADU", "", 0, ""},
        {"CORN.ASCEPM", " 3", 3, ""},
        {"GRASS_PASTURE", " 1", 1,
         "Unrecognized crop name extension: PASTURE     Used ET method flag found on record: 1"},
        {"ALFALFA", " 3", 3,
         "Unrecognized crop name extension:             Used ET method flag found on record: 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + c.stated);
        again();
        crops({c.name});
        // The curve needs its full 25 points, or the read would stop before the sub-method could
        // be checked.
        ASSERT_EQ(read("Title\n1\n1 " + std::string(c.name) + " D" + c.stated + "\n" + points(25, 1, 15, 0.5f)), -1)
            << out();
        EXPECT_EQ(cu::kbc.ktsw(1), c.sub);
        // An empty warning demands an empty log, so a change made without need would fail the case
        // as well.
        if (*c.warning) {
            EXPECT_TRUE(log().ends_with(std::string(c.warning) + "\n")) << log();
            EXPECT_TRUE(cu::runid.lwarn);
        } else {
            EXPECT_EQ(log(), "");
            EXPECT_FALSE(cu::runid.lwarn);
        }
    }
}

TEST_F(Rdkbc, StopsOfTheCoefficientFile) {
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Title\n1\n1 SORGHUM D\n",
         " Stop:Crop characteristics not available for crop type SORGHUM                       \n"},
        {"Title\n1\n1 ALFALFA.TR21 Weekly\n1 0.5\n",
         "STOP:  NO VALID CROP SELECTED\n  Problem record: 1 ALFALFA.TR21 Weekly\n"},
        {"Title\n1\n1 ALFALFA.TR21 D\n1 0.5\n2 x\n",
         "Problem reading point 2 of 25 of the curve of ALFALFA.TR21 in file scen.kbc: "},
        {"Title\n1\n1 ALFALFA.TR21 D\n1 0.5\n",
         "Problem reading point 2 of 25 of the curve of ALFALFA.TR21 in file scen.kbc: the file ends after line 4\n"},
        {"Title\nthree\n", "Problem reading the number of curves in file scen.kbc: "},
        {"Title\n1\n1 ALFALFA.TR21 D x2\n",
         "Problem reading the curve header in file scen.kbc: its fourth field is not the sub-method, a digit\n"
         "  Problem record: 1 ALFALFA.TR21 D x2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        again();
        crops({"ALFALFA.TR21"});
        EXPECT_EQ(read(c.text), 1);
        EXPECT_TRUE(contains(out(), c.shown)) << out();
        // Stops for an unknown crop or an invalid kind carry their own "Stop" or "STOP" text; the
        // others are format errors and must also show the Error 12 line. Both spellings are tested
        // because the comparison heeds case.
        const bool numbered = !contains(c.shown, "Stop") && !contains(c.shown, "STOP");
        EXPECT_EQ(contains(out(), " Error 12. ->  Crop Coefficient File does not have correct data format!"),
                  numbered)
            << out();
    }
    // The log has its own words for the kind.
    again();
    crops({"ALFALFA.TR21"});
    // Standard output has this message in capitals, so the log is checked separately.
    EXPECT_EQ(read("Title\n1\n1 ALFALFA.TR21 W\n"), 1);
    EXPECT_TRUE(contains(log(), "Stop:  No Valid Crop Selected\n")) << log();

    again();
    // A file that is named but does not exist gives Error 5, not the Error 12 of bad contents.
    cu::files.fnkbc = "none.kbc";
    EXPECT_EQ(stops([] { cu::rdkbc(); }), 1);
    EXPECT_TRUE(contains(out(), " Error 5. ->  Crop Coefficient File is not found!")) << out();
}

}  // namespace
