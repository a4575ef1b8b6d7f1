/*
 * Checks the acreage reader cu::rdcds, which turns the parcels of each structure-year into areas
 * in cu::acre. The fixture first fills the structures, the crops and the study period, because the
 * reader matches the ids and crop names of the file against them. A text then goes through read(),
 * and the tests look at the tables, the console and the log. Areas are total times fraction, with
 * the fractions scaled to a sum of 1. After again(), setup() must run once more before the next
 * read.
 */
#include "cumodel/readers/rdcds.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"

namespace {

using cutest::replaced;

// The period of the file, January 1989 to December 1992, starts a year before the study; the
// reader takes its years into fyr1 and fyr2.
const std::string header = "    1/1989  -     12/1992 ACRE  CYR\n";

class Rdcds : public cutest::CuRead {
protected:
    Rdcds() { setup(); }
    // Structures P1 and P2, crops A, B and C, the study 1990 to 1992 in acres.
    void setup() {
        cu::strs.nbasin = 2;
        // The id fills the first 12 characters and the name follows, so the blanks after P1
        // matter: the file's "P1" is matched with the id alone.
        cu::strs.bas_id(1) = "P1          Pine Ditch";
        cu::strs.bas_id(2) = "P2          Canyon Canal";
        cu::crops.ncrop = 3;
        cu::crops.cpname(1) = "A";
        cu::crops.cpname(2) = "B";
        cu::crops.cpname(3) = "CORN_GRAIN";
        cu::opts.nyr1 = 1990;
        cu::opts.nyr2 = 1992;
        cu::opts.nyrs = 3;
        // With 1 the areas come from the acres in the file; with 0 each total counts as 100.
        cu::opts.iacre = 1;
    }
    int read(const std::string& text) {
        input("cds", text);
        return stops([] { cu::rdcds(); });
    }
};

TEST_F(Rdcds, TheParcelsOfEveryStructureYear) {
    const std::string text = "# acreage\n" + header +
                             "1989 P1 50.0 1\nNOT_A_CROP_YET 1.0\n"  // before the study
                             "1990 P1 100.0 2\nA 0.4\nB 0.6\n"
                             "1990 X9 75.0 1\nA 1.0\n"  // not a structure of *.str: dropped
                             "1990 P2 200 1\nCORN_GRAIN 1\n"
                             "1991 P1 100.0 2\nA 0.5\nB 0.6\n"
                             "1991 P2 -5.0 1\nCORN_GRAIN 1.0\n"
                             "1992 P1, 110.0, 2\n'A', 0.5\nB 0.6\n";
    // The first run needs a known crop in the 1989 record; the second, further down, keeps the
    // unknown name.
    const std::string named = replaced(text, "NOT_A_CROP_YET", "B");
    ASSERT_EQ(read(named), -1);
    EXPECT_EQ(out(), "Reading Acreage File\n");
    EXPECT_EQ(cu::opts.fyr1, 1989);
    EXPECT_EQ(cu::opts.fyr2, 1992);

    // The last index is the year of the study, 1 for 1990. The parcel index is in the middle for
    // icrop and parea.
    EXPECT_EQ(cu::acre.nparce(1, 1), 2);
    EXPECT_EQ(cu::acre.icrop(1, 1, 1), 1);
    EXPECT_EQ(cu::acre.icrop(1, 2, 1), 2);
    EXPECT_FLOAT_EQ(cu::acre.parea(1, 1, 1), 40);  // 100 x 0.4
    EXPECT_FLOAT_EQ(cu::acre.parea(1, 2, 1), 60);
    // The crop is stored as its position in cu::crops, where CORN_GRAIN is third. The dropped X9
    // record and its parcel come just before in the file and must not shift this one.
    EXPECT_EQ(cu::acre.icrop(2, 1, 1), 3);
    EXPECT_FLOAT_EQ(cu::acre.parea(2, 1, 1), 200);
    // 0.5 and 0.6 rescaled to 0.5 + (1 - 1.1) x 0.5 / 1.1 = 0.4545 and
    // 0.6 - 0.1 x 0.6 / 1.1 = 0.5455, in a middle year without a warning.
    EXPECT_NEAR(cu::acre.parea(1, 1, 2), 45.4545f, 1e-3f);
    EXPECT_NEAR(cu::acre.parea(1, 2, 2), 54.5455f, 1e-3f);
    EXPECT_EQ(cu::acre.parea(2, 1, 2), 0.0f);  // a negative total is 0
    // The 1992 records use commas and a quoted name, which are read like the plain ones.
    EXPECT_NEAR(cu::acre.parea(1, 1, 3), 50.0f, 1e-3f);  // 110 x 0.4545
    EXPECT_NEAR(cu::acre.parea(1, 2, 3), 60.0f, 1e-3f);
    // P2 has no record for 1992, so it has no parcels in that year.
    EXPECT_EQ(cu::acre.nparce(2, 3), 0);
    // The warnings: the negative total, and the fractions of the last year.
    EXPECT_EQ(log(), "Reading Acreage File\n"
                     " WARNING: CDS file: Year: 1991 Structure: P2           Total acreage < 0.  Reset to 0.\n"
                     "warning: The crop percentages do not add up to 1.000 for  structure P1          "
                     "(total percentage= 1.100),\n"
                     "   Adjusting crop types proportionally so total = 1.000\n");
    EXPECT_TRUE(cu::runid.lwarn);

    // A year before the study is not stored, but its crops must be known.
    again();
    setup();
    // The unknown crop stops the run with status 1, although its year lies outside the study.
    EXPECT_EQ(read(text), 1);
    EXPECT_EQ(out(), "Reading Acreage File\n"
                     " File *.cds crop name NOT_A_CROP_YET                 does not match crops identified in crop "
                     "characteristic *.cch file\n");
}

TEST_F(Rdcds, FractionsOfANominal100Acres) {
    // The totals 640 and 10 no longer matter: 100 x 0.25 = 25, and the single parcel of P2 gets
    // the full 100.
    cu::opts.iacre = 0;
    ASSERT_EQ(read(header + "1990 P1 640.0 2\nA 0.25\nB 0.75\n1990 P2 10 1\nA 1\n"), -1);
    EXPECT_FLOAT_EQ(cu::acre.parea(1, 1, 1), 25);
    EXPECT_FLOAT_EQ(cu::acre.parea(1, 2, 1), 75);
    EXPECT_FLOAT_EQ(cu::acre.parea(2, 1, 1), 100);
}

TEST_F(Rdcds, AStructureTheFileLacksHasNoAcreage) {
    // A count planted beforehand, to show that the reader clears it for a structure that the file
    // does not mention.
    cu::acre.nparce(2, 3) = 4;
    ASSERT_EQ(read(header + "1990 P1 100.0 1\nA 1.0\n"), -1);
    const std::string lines = " Warning: structure P2          not in .cds file\n"
                              "         Acreage assumed to be 0\n";
    EXPECT_EQ(out(), "Reading Acreage File\n" + lines);
    EXPECT_EQ(log(), "Reading Acreage File\n" + lines);
    EXPECT_TRUE(cu::runid.lwarn);
    for (int y = 1; y <= 3; ++y) EXPECT_EQ(cu::acre.nparce(2, y), 0);
}

TEST_F(Rdcds, AtMost50ParcelsInAStructureYear) {
    std::string parcels;
    // 50 x 0.02 = 1, so the fractions need no real adjustment, and each parcel gets 100 x 0.02 = 2
    // acres.
    for (int p = 1; p <= 50; ++p) parcels += "A 0.02\n";
    ASSERT_EQ(read(header + "1990 P1 100.0 50\n" + parcels + "1990 P2 1 1\nB 1\n"), -1);
    EXPECT_EQ(cu::acre.nparce(1, 1), 50);
    EXPECT_NEAR(cu::acre.parea(1, 50, 1), 2.0f, 1e-4f);

    again();
    setup();
    // The 51 on the structure-year record is enough for the stop, and this record is the one
    // quoted, not a parcel. The count for P1 is still 0 afterwards.
    EXPECT_EQ(read(header + "1990 P1 100.0 51\n" + parcels + "A 0.02\n"), 1);
    const std::string lines = " File scen.cds: more than 50 crop parcels in one structure-year, the limit of "
                              "drumlex's tables.  Exiting Drumlex.\n"
                              "  Problem record: 1990 P1 100.0 51\n";
    EXPECT_EQ(out(), "Reading Acreage File\n" + lines);
    EXPECT_TRUE(log().ends_with(lines));
    EXPECT_EQ(cu::acre.nparce(1, 1), 0);
}

TEST_F(Rdcds, StopsOfTheAcreageFile) {
    struct Case {
        const char* name;
        std::string text;
        std::string out, log;  // the log's lines when they differ
    } cases[] = {
        {"a period short of the study", "    1/1991  -     12/1992 ACRE  CYR\n1991 P1 1 1\nA 1\n",
         "STOP-Acreage data not available for requested simu lation period\n",
         "STOP-Acreage data not available for requested simulation period\n"},
        // The first record of the parcels is not stored undefined.
        {"the file ending inside the parcels", header + "1990 P2 5 1\nA 1\n1990 P1 100.0 3\nA 0.5\nB 0.5\n",
         "Problem reading parcel 3 of 3 of structure P1 in 1990 in file scen.cds: the file ends after line 6\n"
         "  Problem record: 1990 P1 100.0 3\n",
         ""},
        {"the file ending inside a structure-year", header + "1990 P2 5 1\nA 1\n1990 P1 100.0\n",
         "Problem reading a structure-year record in file scen.cds: the file ends after line 4\n"
         "  Problem record: 1990 P1 100.0\n",
         ""},
        {"a fraction that cannot be read", header + "1990 P1 100.0 1\nA 0.5x\n",
         "Problem reading parcel 1 of 1 of structure P1 in 1990 in file scen.cds: bad real \"0.5x\" in columns 3-6 "
         "(item 2)\n"
         "  Problem record: A 0.5x\n",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the tables and the output of the case before; setup() then fills in the
        // structures, crops and study again.
        again();
        setup();
        EXPECT_EQ(read(c.text), 1);
        EXPECT_EQ(out(), "Reading Acreage File\n" + c.out);
        EXPECT_EQ(log(), "Reading Acreage File\n" + (c.log.empty() ? c.out : c.log));
        // A structure-year that breaks off leaves no parcel count behind, even when its first
        // parcels were good.
        EXPECT_EQ(cu::acre.nparce(1, 1), 0);
    }
}

}  // namespace
