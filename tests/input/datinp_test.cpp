/*
 * Writes small control, network and station files, runs datinp on them and checks the model
 * globals, the log, the console and the stop code. The fixture names the files in the slots of
 * charx.filreg and writes a default network and gage file; a test may then change slots, files or
 * model settings. read() writes the control file from a map of keys and must come after those
 * changes, as it calls datinp itself. Tests that loop over cases call fresh() first, so that the
 * log checks see one case only.
 */
#include "input/datinp.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "frame/frame_fixture.h"
#include "frame/getfn.h"
#include "io/console.h"
#include "io/format.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using testkit::readFile;
using testkit::writeFile;

// The keys of a small control file; a test changes what it needs.
std::map<std::string, std::string> baseKeys() {
    // A monthly run of two calendar years with output in af. The optional switches, such as wells,
    // variable efficiency and soil moisture, are left out, so a test that needs one has to add its
    // key.
    return {{"Title_1", "Test basin"},     {"Title_2", "Second title"}, {"Starting_Year", "1950"},
            {"Ending_Year", "1951"},       {"Time_Step", "0"},          {"Year_Type", "CYR"},
            {"Output_Units", "2"},         {"Streamflow_Type", "1"}};
}

// A two-node network with one gage.
const char* network = "A           Upper node              B\n"
                      "B           Outlet node\n";
// Fixed columns: 12 for the station ID, 24 for the name, then the ID of the river node the gage
// stands on. That node must be one of the network above.
const char* gages = "A           Gage at A               A\n";

class Datinp : public FrameTest {
protected:
    Datinp() {
        ind.infile = 1;
        // Mode 4 is the data check. A test of a simulation (2) or a report (3) sets its own mode
        // before read().
        ind.ioptio = 4;
        // Each slot starts at -1, which names no file, and the tests then fill in just the slots
        // they use.
        for (int k = 1; k <= maxfile; ++k) charx.filreg(k) = "-1";
        charx.filreg(slotControl) = "basin.ctl";
        charx.filreg(slotRiverNetwork) = "basin.rin";
        charx.filreg(slotStreamGageStation) = "basin.ris";
        writeFile("basin.rin", network);
        writeFile("basin.ris", gages);
    }
    // Reads a data set whose control file has these keys; returns the code
    // of a stop, -1 when the read went through.
    int read(const std::map<std::string, std::string>& keys, int ionly = 0) {
        std::string ctl;
        // This list decides what reaches the control file and in which order. A key of the map
        // that is not listed here is dropped without a word, so a test that uses a new key must
        // add it here too, spelled the same way.
        for (const char* k : {"Title_1", "Title_2", "Starting_Year", "Ending_Year", "Time_Step", "Year_Type",
                              "Output_Units", "Streamflow_Type", "Demand_Type", "Well_Control",
                              "Variable_Efficiency", "Annual_Time_Series", "Sprinker_Approach",
                              "Soil_Moisture_Depth", "Detailed_Output", "Reoperation_Control"})
            if (keys.count(k)) ctl += std::string(k) + " = " + keys.at(k) + "\n";
        writeFile("basin.ctl", ctl);
        return stopCode([&] { datinp(20, ionly, maxsta); });
    }
};

TEST_F(Datinp, ControlFileOnly) {
    // With ionly at 1 datinp must go no further than the control file. The network named here is
    // never written, and the counts of 0 below confirm that no stations were read.
    charx.filreg(slotRiverNetwork) = "missing.rin";
    EXPECT_EQ(read(baseKeys(), 1), -1);
    EXPECT_EQ(ind.iystr, 1950);
    EXPECT_EQ(ind.numsta, 0);
    EXPECT_EQ(ind.numrun, 0);
    EXPECT_FALSE(logHas("River Network File"));
}

TEST_F(Datinp, ReadsTheNetworkAndGagesAndSummarises) {
    EXPECT_EQ(read(baseKeys()), -1);
    EXPECT_EQ(ind.numsta, 2);
    EXPECT_EQ(ind.numrun, 1);
    EXPECT_TRUE(logHas("\n" + std::string(72, '_') + "\n  Datinp; River Node Summary\n\n"
                       "  Number of Inflow nodes                    =     1\n"
                       "  Number of Diversion nodes                 =     0\n"));
    // The other nodes are the total less the nodes with a listed activity: 2 nodes less 1 inflow
    // leaves 1. A node with several activities is subtracted more than once, which is how the
    // figure can fall below 0.
    EXPECT_TRUE(logHas("  Number of Other nodes (1)                 =     1\n"
                       "  ______________________________________________\n"
                       "  Total of River nodes                      =     2\n\n"
                       "  (1) May be negative if multiple activities occur at the  same node\n\n\n"));
    EXPECT_EQ(charx.xmonam(1), "JAN ");
    // A calendar year starts in January, so its first month belongs to the starting year itself.
    EXPECT_EQ(sy1.iyrmo(1), 1950);
}

// Each case changes one key of the base set and checks both the echo in the log and the value
// stored. The two can differ: a Demand_Type of 0 is echoed as 0 but held as 1. Soil depths of
// 0.0005 and -0.001 show how small a value still counts as off or skipped.
TEST_F(Datinp, ValuesDerivedFromTheControlFile) {
    struct Case {
        const char* key;
        const char* value;
        const char* echoed;  // a line of the echo
        std::function<void()> check;
    } cases[] = {
        {"Time_Step", "2", "   ** Daily Model                              **\n"
                           "      Daily SW demands use the monthly total   **\n",
         [] { EXPECT_EQ(daycom.iday, 1); EXPECT_EQ(daycom.idaydem, 1); }},
        {"Time_Step", "0", "   ** Monthly Model                            **\n",
         [] { EXPECT_EQ(daycom.iday, 0); }},
        {"Output_Units", "5", "   ** Output Unit: cms                         **\n",
         [] {
             EXPECT_FLOAT_EQ(ind.fmo(1), 1.9835f);
             EXPECT_FLOAT_EQ(ind.fdy(1), 1.9835f);
             EXPECT_FLOAT_EQ(ind.ftot, 1.0f);
             EXPECT_EQ(names.cunitm, "  CMS");
         }},
        {"Output_Units", "1", "   ** Output Unit: cfs                         **\n",
         [] { EXPECT_FLOAT_EQ(ind.ftot, 0.0833333f); EXPECT_FLOAT_EQ(ind.fmo(2), 1.0f); }},
        {"Output_Units", "3", "   ** Output Unit: kaf                         **\n",
         [] {
             // One cfs through a day is 1.9835 af, so February's 28 days make 55.538 af, or 0.0555
             // kaf. Daily output stays in cfs, hence the two unit labels.
             EXPECT_FLOAT_EQ(ind.fmo(2), 1.9835f * 28 * 0.001f);
             EXPECT_EQ(names.cunitm, "  KAF");
             EXPECT_EQ(names.cunitd, "  CFS");
         }},
        {"Output_Units", "2", "   ** Output Unit: af                          **\n",
         [] {
             // The monthly factor follows the length of the month: 1.9835 x 31 = 61.4885 af for
             // each cfs in January.
             EXPECT_FLOAT_EQ(ind.fmo(1), 1.9835f * 31);
             EXPECT_FLOAT_EQ(ind.fdy(1), 1.9835f);
             EXPECT_FLOAT_EQ(ind.faf(2), 1.9835f * 28);
             EXPECT_EQ(names.cunitv, " ACFT");
             EXPECT_EQ(names.cunitf, "  CFS");
         }},
        {"Soil_Moisture_Depth", "0.0005", "   ** Soil Moisture                        Off **\n",
         [] { EXPECT_EQ(soilc.isoil, 0); }},
        {"Soil_Moisture_Depth", "-0.001", "   ** Soil Moisture                    Skipped **\n",
         [] { EXPECT_EQ(soilc.isoil, -1); }},
        {"Demand_Type", "0", "    icondem    =        0\n", [] { EXPECT_EQ(wel.idemtyp, 1); }},
        {"Demand_Type", "3", "    icondem    =        3\n", [] { EXPECT_EQ(wel.idemtyp, 3); }},
        {"Detailed_Output", "-2", "   ** Check information at river node = -2 **\n",
         [] { EXPECT_EQ(ind.iopout, -2); EXPECT_EQ(ind.ichk99, -2); }},
        {"Reoperation_Control", "1", "   ** Datinp; Warning reoperation off\n", [] { EXPECT_EQ(dv2.ireopx, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        fresh();
        // A new copy for each case, so that no key carries over from the case before.
        auto keys = baseKeys();
        keys[c.key] = c.value;
        EXPECT_EQ(read(keys), -1);
        EXPECT_TRUE(logHas(c.echoed)) << log();
        c.check();
    }
}

TEST_F(Datinp, SoilMoistureOnNeedsVariableEfficiency) {
    auto keys = baseKeys();
    keys["Soil_Moisture_Depth"] = "2.4";
    // The base keys leave variable efficiency out, so this depth stops the run. The switch is set
    // and echoed before the check, which is why both can still be seen after the stop.
    EXPECT_EQ(read(keys), 1);
    EXPECT_EQ(soilc.isoil, 1);
    EXPECT_TRUE(logHas("   ** Soil Moisture                         On **\n"));
    EXPECT_TRUE(logHas("  Datinp; For soil moisture on (isoil   =1)\n"));
}

TEST_F(Datinp, ASoilMoistureDepthBeyondTheIntegersStops) {
    // The soil-moisture switch is the depth truncated to an integer.
    for (const char* depth : {"1e30", "3e9", "-3e9"}) {
        SCOPED_TRACE(depth);
        fresh();
        auto keys = baseKeys();
        keys["Soil_Moisture_Depth"] = depth;
        EXPECT_EQ(read(keys), 1);
        // The message prints the depth as a float, so the expected text is formatted from the same
        // float and not from the characters of the key.
        const float x = std::stof(depth);
        EXPECT_TRUE(logHas("\n" + std::string(72, '_') + "\n" +
                           io::formatl({"  Datinp; Problem Soil_Moisture_Depth (soild) =", x}) +
                           "\n          is beyond the range of an integer (-2147483648 to 2147483647)\n"
                           "  Stopped in Datinp\n"))
            << log();
    }
}

// The checks run one after another and the first failure stops the run. A case aimed at a later
// check must therefore carry the keys that satisfy the earlier ones: sprinkler option 1 alone
// stops on max eff, and only with efficiency and the time series switched on does it get as far as
// the wells check.
TEST_F(Datinp, UnsupportedCombinationsStop) {
    const std::string block = "\n" + std::string(72, '_') + "\n";
    const std::string period = "  Datinp; Problem the ending year (iyend) = 1949\n"
                               "          is before the starting year (iystr) = 1950\n";
    auto units = [](const char* u) {
        return "  Datinp; Problem the output unit (iresop) = " + std::string(u) +
               " is not supported\n"
               "          Set it to 1 (cfs), 2 (af), 3 (kaf), 4 (cfs daily & af monthly) or 5 (cms)\n";
    };
    struct Case {
        std::map<std::string, std::string> keys;
        int ioptio;
        std::string lines;
    } cases[] = {
        {{{"Variable_Efficiency", "1"}}, 4,
         block + "  Datinp; Problem max eff is on (ieffmax =1)\n          but no max eff data file (itsfile <= 0)\n"},
        {{{"Sprinker_Approach", "2"}, {"Variable_Efficiency", "1"}, {"Annual_Time_Series", "1"}, {"Well_Control", "1"}},
         2,
         block + "  Datinp; Problem sprinkler option (isprink) = 2\n          is not supported during simulation\n"
                 "          Set isprink=0 or 1\n"},
        {{{"Sprinker_Approach", "1"}}, 4,
         "  Datinp; For sprinkler options\n          Max eff should be on (ieffmax =1) &\n"
         "          Time series file on (itsfile>0)\n"},
        {{{"Sprinker_Approach", "1"}, {"Variable_Efficiency", "1"}, {"Annual_Time_Series", "1"}}, 4,
         "  Datinp; For sprinkler options\n          Wells should be on  (iwell =1 )\n"},
        {{{"Demand_Type", "4"}}, 4, "  Datinp; For demand type = 4 or 5\n          Max eff should be on (ieffmax =1)\n"},
        {{{"Demand_Type", "6"}}, 4, "   ** Wells                                Off **\n   ** Demand type = 6   is not supported     **\n"},
        // in every mode: a simulation, the data check and a report
        {{{"Ending_Year", "1949"}}, 2, block + period},
        {{{"Ending_Year", "1949"}}, 4, block + period},
        {{{"Ending_Year", "1949"}}, 3, block + period},
        {{{"Output_Units", "6"}}, 4, block + units("6")},
        {{{"Output_Units", "0"}}, 3, block + units("0")},
        {{{"Output_Units", "-1"}}, 2, block + units("-1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        fresh();
        // Set after fresh() and before read(), because datinp looks at the mode while it checks
        // the combinations.
        ind.ioptio = c.ioptio;
        auto keys = baseKeys();
        for (const auto& [k, v] : c.keys) keys[k] = v;
        EXPECT_EQ(read(keys), 1);
        // Joining the stop line directly to the message also checks that nothing is logged between
        // the two.
        EXPECT_TRUE(logHas(c.lines + "  Stopped in Datinp\n")) << log();
        EXPECT_TRUE(console.screen().ends_with("  Stopped in Datinp, see the log file (*.log)\nStop 1\n"));
    }
}

TEST_F(Datinp, WellsOnWithoutWellStationsAreTurnedOff) {
    auto keys = baseKeys();
    keys["Well_Control"] = "1";
    EXPECT_EQ(read(keys), -1);
    // Unlike the combinations above this one is put right: the switch goes back to 0 and the read
    // carries on.
    EXPECT_EQ(wel.iwell, 0);
    EXPECT_TRUE(logHas("\n" + std::string(72, '_') + "\n  Datinp; Warning well control switch =     1 (on)\n"
                       "          but no well station data was not provided.\n"
                       "          Setting well control switch = 0 and proceeding\n"));
}

// A diversion at node `at` with one return to node `to` (or none).
std::string diversion(const char* at, const char* to) {
    using T12 = io::Text<12>;
    // The records are fixed in columns, so the widths in these formats must stay in step with the
    // values passed. The first record holds the station with its river node, the second its user.
    std::string dds = io::formatf("(a12,a24,a12,i8,f8.0,i8,i8,1x,a12)",
                                  {T12("D1"), io::Text<24>("Ditch"), T12(at), 1, 10.0f, 1, 0, T12("")}) + "\n";
    // The second integer is the number of return records that follow. It has to agree with the
    // condition below, which writes one only when a return node is given.
    dds += io::formatf("(12x,a24,12x,i8,i8,f8.2,f8.0,i8,i8)",
                       {io::Text<24>("Ditch"), 1, *to ? 1 : 0, 60.0f, 100.0f, 0, 0}) + "\n";
    if (*to) dds += io::formatf("(36x,a12,f8.0,i8)", {T12(to), 100.0f, 1}) + "\n";
    return dds;
}

TEST_F(Datinp, ReturnsAboveTheDiversionAreListed) {
    // A drains to B drains to C; returns to the own node or upstream are listed.
    writeFile("basin.rin", "A           Upper node              B\n"
                           "B           Middle node             C\n"
                           "C           Outlet node\n");
    // fresh() leaves the file slots alone, so the name set once here serves each case of the loop;
    // only the file's contents change.
    charx.filreg(slotDiversionStation) = "basin.dds";
    struct Case {
        const char* at;
        const char* to;
        bool listed;
    } cases[] = {{"B", "B", true}, {"B", "A", true}, {"A", "B", false}, {"A", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.at) + " returns to " + c.to);
        fresh();
        writeFile("basin.dds", diversion(c.at, c.to));
        EXPECT_EQ(read(baseKeys()), -1);
        // The local variable hides the fixture's method of the same name, so the call needs
        // this->.
        const std::string chk = this->chk();
        EXPECT_EQ(logHas("  Datinp; Warning See *.chk for details regarding: Upstream Return Flows"), c.listed);
        if (c.listed) {
            EXPECT_NE(chk.find("  Datinp; Warning the following structure(s) return water\n"
                               "          to at least one non-downstream node. Only the first\n"),
                      std::string::npos);
            // The IDs are padded to 12 characters, as in the listing, so the text also checks the
            // columns. A return to the diversion's own node is listed just like one further
            // upstream.
            EXPECT_NE(chk.find("    1 D1           Ditch                    " + std::string(io::Text<12>(c.at).view()) +
                               " " + std::string(io::Text<12>(c.to).view()) + "\n"),
                      std::string::npos)
                << chk;
        }
    }
}

TEST_F(Datinp, ADiversionOnAnOutletMayNotReturnWater) {
    // B is an outlet of its own (its downstream ID is not in the network).
    writeFile("basin.rin", "A           Upper node              C\n"
                           "B           Side outlet             X\n"
                           "C           Outlet node\n");
    charx.filreg(slotDiversionStation) = "basin.dds";
    // B has no node below it, so a return from B, even to a node that exists in the network,
    // cannot be placed and the read stops.
    writeFile("basin.dds", diversion("B", "A"));
    EXPECT_EQ(read(baseKeys()), 1);
    EXPECT_TRUE(logHas("  Datinp; Problem ndnnt=0 (number of downstream nodes = 0)\n"
                       "          at river node B            To fix:\n"));
    fresh();
    // The same diversion without a return goes through, which shows that the outlet alone is no
    // reason to stop.
    writeFile("basin.dds", diversion("B", ""));
    EXPECT_EQ(read(baseKeys()), -1);
}

}  // namespace
}  // namespace tav
