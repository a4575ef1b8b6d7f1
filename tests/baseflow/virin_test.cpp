// The base-flow input on the chain (baseflow_fixture.h): the estimate
// equations, the gage list and the end-of-month contents.
#include "baseflow/virin.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "baseflow/baseflow_fixture.h"
#include "common/common.h"
#include "frame/messages.h"
#include "input/datinp.h"
#include "input/mdainp.h"
#include "input/riginp.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

using testkit::lines;
using testkit::writeFile;

// Checks what virin leaves in the shared tables (basef, vir1, sy2, cid, ind, rs1) more than any
// output file. setUp takes the mode through start-up, data set, rights and monthly set-up to
// virin(0), after which the estimate equations and the gage list can be read from the tables.
// contentsOf then makes the yearly call for the reservoir contents, and its years must be asked
// for in file order. Stops come back as codes, and their messages are looked for on the screen or
// in the log.
class Virin : public BaseflowRun {
protected:
    // The mode up to its input's set-up: the data set, the rights, the
    // first call of the monthly input, then virin(0).  The code it stopped
    // with (-1: none).
    int setUp(std::int32_t option = 1) {
        fresh();
        // The unit that startUp returns is handed to every later step. datinp has to come before
        // virin, which looks up the gages among the network's nodes.
        const int code = stopCode([option] {
            const std::int32_t nf = startUp(option, "chain");
            datinp(nf, 0, maxsta);
            riginp(nf);
            mdainp(nf, 0);
            virin(0, nf);
        });
        // Copied after a stop as well, so that a test can look at the message.
        screen = console.screen();
        return code;
    }
    // The yearly call for year iyr.
    static int contentsOf(std::int32_t iyr) {
        // virin takes the expected year from the shared ind.iyr, not from an argument; its first
        // argument, 1 instead of 0, makes this the yearly call. The member screen is not renewed
        // here.
        ind.iyr = iyr;
        return stopCode([] { virin(1, rspUnit); });
    }
    // A record of *.rib: the node ID or blank, the factor or blank, the
    // count and the terms.
    static std::string rib(const std::string& node, const std::string& factor, int n,
                           const std::vector<std::pair<const char*, const char*>>& terms) {
        // Fixed columns: the head takes 28 (12 + 8 + 8) and a term 21 (8 + 1 + 12), so the first
        // term's ID stands in columns 38 to 49. The count is written as given, not taken from
        // terms, so the caller keeps the two equal. Numbers are passed as text already set to the
        // right of their 8 columns, which lets a factor stay blank.
        std::string r = io::formatf("(a12,a8,i8)", {io::Text<12>(node), io::Text<8>(factor), std::int32_t(n)});
        for (const auto& [c, id] : terms) r += io::formatf("(a8,1x,a12)", {io::Text<8>(c), io::Text<12>(id)});
        return r;
    }
    // Twelve characters replace twelve, so the factor, count and terms keep their columns.
    static std::string afterFactor(std::string r) { return r.replace(0, 12, std::string(12, ' ')); }
    // A record of *.rig.
    static std::string rig(const char* id, const char* name, const char* node, const char* daily) {
        // The node stands in columns 37 to 48 and the daily ID, after one blank, from column 50.
        return io::formatf("(a12,a24,a12,1x,a12)",
                           {io::Text<12>(id), io::Text<24>(name), io::Text<12>(node), io::Text<12>(daily)});
    }

    // The month is the first index and the entry the second, both from 1. The result is compared
    // with ==, so the factors read must be exactly the floats of the literals.
    static std::vector<float> factors(std::int32_t i) {
        std::vector<float> v;
        for (std::int32_t m = 1; m <= 12; ++m) v.push_back(basef.pfgain(m, i));
        return v;
    }
};

TEST_F(Virin, TheEstimateEquations) {
    const std::string n5 = rib("N5", "", 1, {{"     1.0", "N4"}});
    // An entry is two records, the flow terms and then the gain. Together with n5 this one reads
    // N5 = 1.0 N4 + 0.5 (1.0 N4 - 1.0 N2).
    const std::string gain = afterFactor(rib("", "     0.5", 2, {{"     1.0", "N4"}, {"    -1.0", "N2"}}));
    struct Case {
        const char* name;
        std::string text;
        std::int32_t numbas;
        std::vector<float> n5factors;  // of the first entry
    } cases[] = {
        {"a factor for all months", "# comment\n" + n5 + "\n" + gain + "\n", 1, std::vector<float>(12, 0.5f)},
        // -1: the twelve factors are the next record's.
        {"twelve factors",
         n5 + "\n# between the records of an entry\n" + afterFactor(rib("", "    -1.0", 1, {{"     1.0", "N4"}})) +
             "\n 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0 1.1 1.2\n",
         1, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f}},
        // The last entry has no second record: dropped.
        {"a last entry without its second record", n5 + "\n" + gain + "\n" + rib("N3", "", 0, {}) + "\n# end\n", 1,
         std::vector<float>(12, 0.5f)},
        // A record 1 of ID "0" ends the entries, though more follow.
        {"the end record", n5 + "\n" + gain + "\n0\n" + gain + "\n" + n5 + "\n" + gain + "\n", 1,
         std::vector<float>(12, 0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("chain.rib", c.text);
        ASSERT_EQ(setUp(), -1) << log();
        EXPECT_EQ(basef.numbas, c.numbas);
        EXPECT_EQ(basef.cnodbas(1), "N5");
        EXPECT_EQ(basef.nupper(1), 1);
        EXPECT_EQ(basef.cupper(1, 1), "N4");
        EXPECT_FLOAT_EQ(basef.coefup(1, 1), 1.0f);
        EXPECT_EQ(factors(1), c.n5factors);
        // The type is 2 for a node with an equation, 1 for a gage and 0 for neither. N3 must stay
        // 0 even in the case whose file names it, because that entry is dropped whole.
        EXPECT_EQ(vir1.ibtyp(N5), 2);
        EXPECT_EQ(vir1.ibtyp(N3), 0) << "no entry of N3";
        EXPECT_TRUE(logHas("  Virin; Number of Non Gage (Base) river stations (*.rib) =     " +
                           std::to_string(c.numbas) + "\n"));
    }
    // The tables still hold the last case, whose first entry has the two gain terms N4 and N2. The
    // twelve-factor case, with its single gain term, would give 1, so the order of the cases
    // matters here.
    EXPECT_EQ(basef.ngain(1), 2);
    EXPECT_EQ(basef.cagex(2, 1), "N2");
    EXPECT_FLOAT_EQ(basef.coefgn(2, 1), -1.0f);
}

TEST_F(Virin, NoEstimateEquations) {
    // A file name of -1 means that there is no such file: the run goes on, and N5 gets no type
    // because no equation claims it.
    replace("chain.rsp", "StreamEstimate_Coefficients", "StreamEstimate_Coefficients = -1");
    ASSERT_EQ(setUp(), -1) << log();
    EXPECT_EQ(basef.numbas, 0);
    EXPECT_EQ(vir1.ibtyp(N5), 0);
    EXPECT_TRUE(logHas("  Virin; Base Flow File (*.rib) - NA\n  Virin; FYI no baseflow estimates (*.rib) "
                       "data provided-1\n"))
        << log();
}

TEST_F(Virin, AListOfMoreTermsThanAnEquationHoldsStopsBeforeAnythingIsStored) {
    // One more than the 26 that a list holds, the smallest count that must be refused.
    std::vector<std::pair<const char*, const char*>> many(27, {"     1.0", "N4"});
    const std::string n5 = rib("N5", "", 1, {{"     1.0", "N4"}});
    const std::string gain = afterFactor(rib("", "     0.5", 1, {{"     1.0", "N4"}}));
    // The first text has the long list in the entry's first record, the second text in its second.
    // In the latter the first record is valid and already read, so empty tables show that nothing
    // of an entry is stored until both counts have passed.
    for (const std::string& text : {rib("N5", "", 27, many) + "\n" + gain + "\n",
                                    n5 + "\n" + afterFactor(rib("", "     0.5", 27, many)) + "\n"}) {
        writeFile("chain.rib", text);
        ASSERT_EQ(setUp(), 1);
        EXPECT_TRUE(shows("\n  Virin; Warning, dimension exceeded, max= 26\n"
                          "  Stopped in Virin, see the log file (*.log)\nStop 1\n"))
            << screen;
        EXPECT_TRUE(logHas("  Stopped in Virin\n"));
        EXPECT_EQ(basef.numbas, 0);
        EXPECT_TRUE(basef.cnodbas(1).blank());
        EXPECT_EQ(basef.nupper(1), 0);
        EXPECT_TRUE(basef.cupper(1, 1).blank());
        EXPECT_EQ(basef.coefup(1, 1), 0.0f);
        EXPECT_EQ(basef.ngain(1), 0);
    }
}

TEST_F(Virin, MoreEstimatesThanTheTablesHoldStopNamingTheFile) {
    const std::string entry =
        rib("N5", "", 1, {{"     1.0", "N4"}}) + "\n" + afterFactor(rib("", "     0.5", 0, {})) + "\n";
    // The same node in every entry: repeats are not merged, each takes a place in the tables. The
    // empty gain list (count 0) is accepted too.
    writeFile("chain.rib", testkit::repeat(entry, maxbase + 1));
    ASSERT_EQ(setUp(), 1);
    EXPECT_TRUE(logHas("  Virin; Problem too many base flow estimates in file chain.rib\n"
                       "          Maximum =  3000\n  Stopped in Virin\n"))
        << log();
    // The 3000 entries that fit are kept and counted; only the one after them is refused.
    EXPECT_EQ(basef.numbas, maxbase);
}

TEST_F(Virin, TheGagesOfTheRiverGageFileAndTheirDailyCodes) {
    // Comment lines are skipped and the empty line ends the list, so N3 is not read and three
    // gages remain. The X in N4's node column does no harm, since the gage is placed by its own
    // ID.
    writeFile("chain.rig", "# gages\n" + rig("N2", "Gage two", "N2", "3") + "\n# between gages\n" +
                               rig("N4", "Gage four", "X", "4") + "\n" + rig("N1", "Gage one", "N1", "") + "\n\n" +
                               rig("N3", "after a blank gage ID", "N3", "") + "\n");
    writeFile("chain.rih", "    1/1990  -     12/1991 ACFT  CYR\n" + monthly(1990, "N2", {6000}) + "\n" +
                               monthly(1990, "N4", {9000}) + "\n" + monthly(1990, "N1", {1000}) + "\n");
    ASSERT_EQ(setUp(), -1) << log();
    EXPECT_EQ(ind.numrun, 3);
    const char* ids[] = {"N2", "N4", "N1"};
    const char* names[] = {"Gage two", "Gage four", "Gage one"};
    // "3" and "4" take the gage's own ID; no daily ID is code 0.
    const char* daily[] = {"N2", "N4", ""};
    const std::int32_t codes[] = {3, 4, 0};
    const std::int32_t nodes[] = {N2, N4, N1};
    for (std::int32_t i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cid.crisid(i), ids[i - 1]);
        EXPECT_EQ(name1.runnm(i), names[i - 1]);
        EXPECT_EQ(daycomc.crunidy(i), daily[i - 1]);
        EXPECT_EQ(daycom.idays(i), codes[i - 1]);
        EXPECT_EQ(sy2.irusta(i), nodes[i - 1]);
        // irusta leads from gage to node and irunod back, so the two must be each other's inverse.
        EXPECT_EQ(sy2.irunod(nodes[i - 1]), i);
        EXPECT_EQ(vir1.ibtyp(nodes[i - 1]), 1);
    }
    EXPECT_EQ(vir1.ibtyp(N3), 0);
    // A place beyond the last gage holds "NA", unlike N1's daily ID, which was read as blank.
    EXPECT_EQ(daycomc.crunidy(4), "NA");
    // The next gage down: N1's is N2, N2's N4, N4 has none.
    EXPECT_EQ(sy2.irudn(1), 2);
    // These are gage numbers in file order, not nodes, and 0 means no gage below. Gage 3 is N1,
    // whose next gage down is N2, gage 1.
    EXPECT_EQ(sy2.irudn(2), 0);
    EXPECT_EQ(sy2.irudn(3), 1);
    EXPECT_TRUE(logHas("  Virin; River Gage Structure (*.rig)\n     chain.rig\n  Virin; idays(np) 4 3\n"
                       "  Virin; idays(np) 4 4\n  Virin; idays(np) 4 0\n"
                       "  Virin; Number of historic stream gages (from *.rig) =     3\n"))
        << log();
}

TEST_F(Virin, OtherGagesThanTheStationFileMakeTheGainsFollowTheNewLinks) {
    // The river-gage file lists the station file's two gages the other way
    // round: the gain of N4 (now gage 1) is over N2 (gage 2).
    writeFile("chain.rig", "N4          Gage 4                  N4\nN2          Gage 2                  N2\n");
    ASSERT_EQ(setUp(), -1) << log();
    EXPECT_EQ(sy2.irudn(1), 0);
    EXPECT_EQ(sy2.irudn(2), 1);
    // No yearly loop runs here, so the year is set by hand before the monthly input reads it.
    ind.iyr = 1990;
    ASSERT_EQ(stopCode([] { mdainp(rspUnit, 12); }), -1) << log();
    // The flows are held in cfs; 1.9835 af per cfs-day times 31 days brings them back to
    // acre-feet, so 3000 af are stored as about 48.79. With links in the old order, N2 would lose
    // N4's flow instead: 6000 - 9000.
    EXPECT_NEAR(sy2.virinp(1, 1) * 1.9835f * 31, 3000.0f, 0.01f);  // 9000 - 6000
    EXPECT_NEAR(sy2.virinp(1, 2) * 1.9835f * 31, 6000.0f, 0.01f);
    // And the whole run gives the chain's base flows.
    ASSERT_EQ(run(), -1) << log();
    EXPECT_NEAR(yearly("chain.xbm").at({1990, "N4"})[0], 11780.0f, 0.5f);
}

TEST_F(Virin, WithoutARiverGageFileTheGagesAreThoseOfTheFirstYear) {
    replace("chain.rsp", "RiverGage_Structure", "# no river-gage file");
    std::string rih = "    1/1990  -     12/1991 ACFT  CYR\n";
    for (const char* id : {"N1", "N2", "N3", "N4", "N5"}) rih += monthly(1990, id, {100}) + "\n";
    // The first record of another year ends the gage list. N1 is therefore not counted again, and
    // numrun is 5, not 6.
    rih += monthly(1991, "N1", {}) + "\n";
    writeFile("chain.rih", rih);
    ASSERT_EQ(setUp(), -1) << log();
    EXPECT_EQ(ind.numrun, 5);
    // The file lists the nodes in network order, so gage i is also node i.
    for (std::int32_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(cid.crisid(i), "N" + std::to_string(i));
        EXPECT_EQ(sy2.irusta(i), i);
        EXPECT_EQ(vir1.ibtyp(i), 1) << "the gage list comes after the equations";
    }
    EXPECT_TRUE(logHas("  Virin; Number of historic stream gages (from *.rih) =     5\n"));
    EXPECT_FALSE(logHas("River Gage Structure"));
    // The monthly input reads the first year from its first record.
    EXPECT_EQ(next(3), monthly(1990, "N1", {100}));

    // A file that ends with the first year holds all its gages.
    writeFile("chain.rih", "    1/1990  -     12/1990 ACFT  CYR\n" + monthly(1990, "N2", {6000}) + "\n" +
                               monthly(1990, "N4", {9000}) + "\n");
    // Matches the file just written, which has no second year. Here the end of the file, not a
    // record of 1991, closes the gage list.
    control("Ending_Year", "1990");
    ASSERT_EQ(setUp(), -1) << log();
    EXPECT_EQ(ind.numrun, 2);
    EXPECT_EQ(next(3), monthly(1990, "N2", {6000}));

    // A gage that is no river node, and a file without the first year.
    struct Case {
        const char* name;
        std::string rih;
        std::string message;
    } cases[] = {
        {"no node", "    1/1990  -     12/1991 ACFT  CYR\n" + monthly(1990, "N9", {1}) + "\n",
         "Virin; station N9           of historic stream file (*.rih)\n       or RiverGage Station file (*.rig)\n"
         "       not found in the network file\n"},
        {"no records", "    1/1990  -     12/1991 ACFT  CYR\n", " not enough data in the historic stream flow file\n"},
    };
    // There is no restore() in this loop: the cases still need the response file without its river
    // gages, and write only *.rih anew.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("chain.rih", c.rih);
        ASSERT_EQ(setUp(), 1);
        EXPECT_TRUE(shows(c.message + "  Stopped in Virin, see the log file (*.log)\nStop 1\n")) << screen;
        EXPECT_TRUE(logHas(c.message + "  Stopped in Virin\n")) << log();
    }
}

TEST_F(Virin, ARiverGageFileGageThatIsNoNodeStops) {
    // The node column names a real node, N2, yet the run stops: the gage's ID is what is looked up
    // in the network.
    writeFile("chain.rig", "G2          Gage 2                  N2\n");
    ASSERT_EQ(setUp(), 1);
    EXPECT_TRUE(logHas("Virin; station G2           of historic stream file (*.rih)\n"));
}

TEST_F(Virin, TheEndOfMonthContentsOfEachYear) {
    ASSERT_EQ(setUp(), -1) << log();
    // virin(0) opens the contents and leaves unit 24 open for the yearly calls.
    EXPECT_TRUE(io::isOpen(24));
    ASSERT_EQ(contentsOf(1990), -1) << log();
    // The first year starts from the storage of the data set; the contents
    // are acre-feet as read (the header's factor is 0).
    EXPECT_FLOAT_EQ(rs1.reseom(1), 2000.0f);
    // Month first, then reservoir. January's 2500 against the starting 2000 is the rise of 500
    // that the base flow of N4 takes in.
    EXPECT_FLOAT_EQ(rs1.reseomm(1, 1), 2500.0f);
    EXPECT_FLOAT_EQ(rs1.reseomm(12, 1), 2300.0f);
    // The next year from the last month of this one.
    replace("chain.eom", "1991 R3", monthly(1991, "R3", {2400, 2400, 2400, 2400, 2400, 2400, 2400, 2400, 2400,
                                                         2400, 2400, 2600}));
    ASSERT_EQ(setUp(), -1) << log();
    // 1990 is read first although 1991 is what is checked: the starting content of a year is the
    // December left by the call before it, here 2300.
    ASSERT_EQ(contentsOf(1990), -1);
    ASSERT_EQ(contentsOf(1991), -1);
    EXPECT_FLOAT_EQ(rs1.reseom(1), 2300.0f);
    EXPECT_FLOAT_EQ(rs1.reseomm(12, 1), 2600.0f);

    // Contents in units with a factor take it; a month without a record
    // keeps its mark.
    replace("chain.eom", "    1/1990", "    1/1990  -     12/1991 AF/M  CYR");
    replace("chain.eom", "1990 R3", monthly(1990, "R3", {2500, -999, 2300}));
    ASSERT_EQ(setUp(), -1) << log();
    ASSERT_EQ(contentsOf(1990), -1);
    // 2500 x 1.9835 = 4958.75. The mark must escape the factor: as -1981.5 it would no longer be
    // known as a missing month.
    EXPECT_NEAR(rs1.reseomm(1, 1), 2500.0f * 1.9835f, 0.01f);
    EXPECT_EQ(rs1.reseomm(2, 1), -999.0f);

    const std::string yearLine = "          Year read =  1990 Year expected =  1991\n";
    struct Case {
        const char* name;
        std::string record;
        std::int32_t year;
        std::string message;
    } cases[] = {
        {"another year", monthly(1990, "R3", {2300}), 1991,
         "  Virin;  Problem Reading File = Reservoir EOM data (*.eom)      \n"
         "          The file is inconsistent with the number of\n"
         "          stations in the Station file = (*.res)         \n" +
             yearLine},
        {"an unknown reservoir", monthly(1991, "R9", {2300}), 1991,
         "  Virin;  Problem ID = R9           of File = Reservoir EOM (*.eom)           \n"
         "          is not found in the station file = (*.res) \n"
         "          Year read =  1991 Year expected =  1991\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A good 1990 record goes first, so that set-up and the first yearly call pass and the
        // stop can only come from the second record.
        testkit::writeFile("chain.eom", "    1/1990  -     12/1991 ACFT  CYR\n" + monthly(1990, "R3", {2500}) + "\n" +
                                            c.record + "\n");
        ASSERT_EQ(setUp(), -1) << log();
        ASSERT_EQ(contentsOf(1990), -1);
        // Both cases expect 1991. The first finds a record of 1990 and stops on the year; the
        // second has the right year and stops on the ID.
        EXPECT_EQ(contentsOf(c.year), 1);
        EXPECT_TRUE(logHas(std::string(rule72()) + "\n" + c.message + "  Stopped in Virin\n")) << log();
    }
    // The file ends before the year's reservoirs are read.
    testkit::writeFile("chain.eom", "    1/1990  -     12/1991 ACFT  CYR\n" + monthly(1990, "R3", {2500}) + "\n");
    ASSERT_EQ(setUp(), -1);
    ASSERT_EQ(contentsOf(1990), -1);
    EXPECT_EQ(contentsOf(1991), 1);
    // Taken from the console, because the member screen was copied in setUp, before this yearly
    // call wrote its message.
    EXPECT_NE(console.screen().find(" NOT ENOUGHT DATA IN THE EOM CONTENT DATA FILE\n"
                                    "  Stopped in Virin, see the log file (*.log)\n"),
              std::string::npos);
}

TEST_F(Virin, ADataSetWithoutReservoirsNeverOpensTheContents) {
    replace("chain.rsp", "Reservoir_Station", "# no reservoirs");
    // Text without a series header, so that set-up would have trouble with it if it were read.
    writeFile("chain.eom", "not a series file\n");
    ASSERT_EQ(setUp(), -1) << log();
    EXPECT_FALSE(io::isOpen(24));
    // Without reservoirs the yearly call has nothing to read and returns without a stop, even with
    // unit 24 closed.
    EXPECT_EQ(contentsOf(1990), -1);
    // The log still names the file, so this line is no sign that the contents were opened.
    EXPECT_TRUE(logHas("  Virin; EOM Content File (*.eom) - Monthly\n     chain.eom\n")) << log();
}

}  // namespace
}  // namespace tav
