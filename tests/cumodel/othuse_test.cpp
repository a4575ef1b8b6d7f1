#include "cumodel/othuse.h"

#include <filesystem>
#include <string>

#include "cumodel/cudata.h"
#include "cumodel/initcon.h"
#include "cutest.h"
#include "io/clock.h"
#include "io/units.h"
#include "runs.h"
#include "testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using cutest::contains;
using cutest::readFile;
using testkit::lines;
using testkit::repeat;

// Every block of a county, with nothing in it.
const std::string emptyBlocks = "LIVESTOCK\nlabel\n0\nlabel\n"
                                "STOCK PONDS\nlabel\n0 0\n"
                                "RESERVOIRS\nlabel\n0 0\n"
                                "MUNICIPAL\nlabel\n0 0 0 0\nlabel\n0 0 0 0\nlabel\n"
                                "1990 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n1991 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                                "MINERAL\nlabel\n1990 0 0 0 0 0 0 0 0 0 0 0 0\n1991 0 0 0 0 0 0 0 0 0 0 0 0\n"
                                "THERMAL\nlabel\n1990 0 0 0 0 0 0 0 0 0 0 0 0\n1991 0 0 0 0 0 0 0 0 0 0 0 0\n"
                                "EXPORT\nlabel\n0\n"
                                "FISH\nlabel\n1990 0 0 0 0 0 0 0 0 0 0 0 0\n1991 0 0 0 0 0 0 0 0 0 0 0 0\n"
                                "RECREATION\nlabel\n1990 0 0 0 0 0 0 0 0 0 0 0 0\n1991 0 0 0 0 0 0 0 0 0 0 0 0\n";

const std::string header = "   1990      1991\n";

// The run of othuse on a file of other uses, for the study 1990-1991.
class Othuse : public cutest::CuRead {
protected:
    Othuse() { setup(); }
    void setup() {
        cu::initcon();
        cu::files.basnam = "scen";
        cu::files.lbase = 5;
        cu::opts.nyr1 = 1990;
        cu::opts.nyr2 = 1991;
        cu::opts.nyrs = 2;
    }
    int run(const std::string& oth) {
        input("oth", oth);
        return stops([] { cu::othuse(); });
    }
};

std::string pad(const std::string& s) { return s + std::string(120 - s.size(), ' '); }

// The nine project-total sections of a run without any use.
std::string zeroTotals() {
    const char* titles[] = {"Livestock", "Stockpond", "Reservoir", "Municipal", "Mineral Resource",
                            "Thermal Electric", "Export", "Fish and Wildlife", "Recreation"};
    std::string s;
    for (const char* t : titles) {
        s += pad(" Project Total ") + "\n" + pad(" " + std::string(t) + " Consumptive Use(acre-ft) ") + "\n" +
             std::string(120, '=') + "\n" +
             "  Year      Jan     Feb     Mar     Apr     May     Jun     Jul     Aug     Sep     Oct     Nov     Dec"
             "       Annual    \n" +
             std::string(120, '-') + "\n";
        for (const char* year : {"  1990  ", "  1991  "}) s += pad(year + repeat("     0.0", 12) + "         0.0") + "\n";
        s += std::string(120, '-') + "\n" + pad("  Mean  " + repeat("     0.0", 12) + "         0.0") + "\n" +
             std::string(120, ' ') + "\n" + std::string(120, ' ') + "\n";
    }
    return s;
}

TEST_F(Othuse, TheCountiesAreTheLivestockBlocks) {
    // Without a livestock block there is no county: the project totals alone.
    ASSERT_EQ(run(header + "# no county yet\n"), -1);
    EXPECT_EQ(cu::oth.ncnty, 0);
    EXPECT_EQ(readFile("scen.net"), zeroTotals());
    EXPECT_FALSE(cu::runid.lwarn);

    // Two counties with nothing in them.
    again();
    setup();
    ASSERT_EQ(run(header + "Alder            0\n" + emptyBlocks + "Bravo            0\n" + emptyBlocks), -1);
    EXPECT_EQ(cu::oth.ncnty, 2);
    EXPECT_EQ(cu::oth.cnty(2).str(), "Bravo");
    const auto net = lines(readFile("scen.net"));
    ASSERT_EQ(net.size(), 27u * 11u);  // nine sections of each county and of the project
    EXPECT_EQ(net[0], pad(" Alder                 0 "));
    EXPECT_EQ(net[9 * 11], pad(" Bravo                 0 "));
    EXPECT_EQ(net[18 * 11], pad(" Project Total "));

    // A line of a block that begins with "LIVESTOCK" is one more county,
    // whose county line the file then lacks.
    again();
    setup();
    EXPECT_EQ(run(header + "Alder            0\n" +
                  cutest::replaced(emptyBlocks, "RESERVOIRS\nlabel\n", "RESERVOIRS\nLIVESTOCK ponds\n")),
              1);
    EXPECT_EQ(cu::oth.ncnty, 2);
    EXPECT_TRUE(out().starts_with("Problem reading the name and HUC code of county 2 in file scen.oth: "
                                  "the file ends after line "))
        << out();
}

TEST_F(Othuse, StopsOfTheOtherUsesFile) {
    // A county whose HUC code is not 0: the earlier counties' tables stay.
    EXPECT_EQ(run(header + "Alder            0\n" + emptyBlocks + "Bravo            5\n" + emptyBlocks), 1);
    EXPECT_EQ(out(), " STOP-Invalid County HUC Bravo     5\n");
    EXPECT_TRUE(log().ends_with(" STOP-Invalid County HUC Bravo     5\n"));
    const std::string net = readFile("scen.net");
    EXPECT_EQ(lines(net).size(), 9u * 11u);
    EXPECT_FALSE(contains(net, "Bravo"));

    // More counties than the tables hold, before any is stored.
    again();
    setup();
    EXPECT_EQ(run(header + repeat("LIVESTOCK\n", 201)), 1);
    EXPECT_EQ(out(), " File scen.oth: more than 200 counties (blocks beginning \"LIVESTOCK\"), the limit of drumlex's "
                     "tables.  Exiting Drumlex.\n  Problem record: LIVESTOCK\n");
    EXPECT_EQ(cu::oth.ncnty, 0);
    EXPECT_EQ(readFile("scen.net"), "");

    // A study outside the years of the file: its lines could not be found.
    again();
    setup();
    EXPECT_EQ(run("   1991      1995\nAlder            0\n" + emptyBlocks), 1);
    EXPECT_EQ(out(), "STOP-Other use data not available for requested simulation period\n"
                     " The file scen.oth covers 1991 to 1995, the study 1990 to 1991\n");

    // The header is the first line: a comment before it cannot be read.
    again();
    setup();
    EXPECT_EQ(run("# other uses\n" + header), 1);
    EXPECT_TRUE(out().starts_with("Problem reading the header (first and last year) in file scen.oth: bad integer"))
        << out();

    // No file of other uses.
    again();
    setup();
    EXPECT_EQ(stops([] { cu::othuse(); }), 1);
    EXPECT_EQ(out(), "No file of type oth (OtherUses) is named in the response file \n");
}

// The example data set of the other uses, copied to the test's directory.
void example() {
    const fs::path from = fs::path(TAVI_SOURCE_DIR) / "examples/kestrane-oth";
    for (const auto& e : fs::directory_iterator(from))
        if (e.path().extension() != ".log" && e.path().extension() != ".net")
            fs::copy_file(e.path(), e.path().filename());
}

// The line starting with `start` of the section of `who` (a county, or
// "Project Total") and the category title `title` in `net`.
std::string row(const std::string& net, const std::string& who, const std::string& title, const std::string& start) {
    const auto ls = lines(net);
    for (std::size_t i = 0; i + 1 < ls.size(); ++i) {
        if (!ls[i].starts_with(" " + who + " ") || ls[i + 1] != pad(" " + title + " ")) continue;
        for (std::size_t j = i + 2; j < ls.size(); ++j)
            if (ls[j].starts_with(start)) return ls[j];
    }
    ADD_FAILURE() << who << ", " << title << ": no line " << start;
    return std::string(120, ' ');
}

class Example : public cutest::CuTest {
protected:
    Example() { io::fixClock({2024, 3, 5, 14, 3, 9, 7}); }
    ~Example() override { io::releaseClock(); }
};

// The report of the example, against the file kept in
// tests/data/kestrane-oth, and its key values worked out by hand.
TEST_F(Example, TheOtherUsesOfTheTwoCounties) {
    example();
    const cutest::Run r = cutest::cumainRun("kestrane");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Reading response file\nReading Control File\nStarting summary of other uses\n"
                     "Successful Completion with warnings. See log file.\n");
    const std::string net = readFile("kestrane.net");
    EXPECT_EQ(net, readFile(testkit::dataFile("kestrane-oth/kestrane.net")));

    // Livestock, January 1990: Kestrane 100 cattle at 15.0 gallons a day,
    // 31 x 1500 x 3.068883e-6 = 0.1427 acre-feet; Tarrow 3200 cattle at
    // 15.0, 450 horses at 12.0 and no sheep, 31 x 53400 x 3.068883e-6 =
    // 5.0802.
    EXPECT_NEAR(cu::oth.prjtot(1, 1, cu::clvs), 0.1427f + 5.0802f, 1e-3f);
    EXPECT_TRUE(row(net, "Kestrane", "Livestock Consumptive Use(acre-ft)", "  1990").starts_with("  1990       0.1  "));
    EXPECT_TRUE(row(net, "Tarrow", "Livestock Consumptive Use(acre-ft)", "  1990").starts_with("  1990       5.1  "));
    // Municipal, July 1990 in Tarrow: 12000 people at 1.0 x 10 + 0.5 x 30 +
    // 0.75 x 0.1 x 80 + 0.25 x 0.7 x 120 = 52 gallons a day consumed, 12
    // percent of the year: 1.44 x 12000 x 52 x 31 x 3.068883e-6 = 85.48;
    // Kestrane 20000 people at 0.5 x 100 and an even 8.333333 percent,
    // 31 x 1,000,000 x 3.068883e-6 = 95.14.
    EXPECT_NEAR(cu::oth.prjtot(1, 7, cu::cmun), 85.485f + 95.135f, 1e-2f);
    EXPECT_EQ(row(net, "Tarrow", "Municipal Consumptive Use(acre-ft)", "  1990").substr(56, 8), "    85.5");
    EXPECT_EQ(row(net, "Project Total", "Municipal Consumptive Use(acre-ft)", "  1990").substr(56, 8), "   180.6");
    // Kestrane has no export: a table of zeros.
    EXPECT_EQ(row(net, "Kestrane", "Export Consumptive Use(acre-ft)", "  Mean"),
              pad("  Mean  " + repeat("     0.0", 12) + "         0.0"));
    // Tarrow's two exports: May 1990 50 + 20 acre-feet.
    EXPECT_FLOAT_EQ(cu::oth.prjtot(1, 5, cu::cexp), 70);
    // The climate method: Kestrane's reservoirs and Tarrow's stock ponds
    // evaporate nothing, and the log says why.
    EXPECT_EQ(row(net, "Tarrow", "Stockpond Consumptive Use(acre-ft)", "  Mean"),
              pad("  Mean  " + repeat("     0.0", 12) + "         0.0"));
    EXPECT_TRUE(contains(readFile("kestrane.log"),
                         "Starting summary of other uses\n"
                         "Warning: Othuse; no input gives a county latitude, so the daylight percentages are 0 and "
                         "the climate method (method 0) estimates no evaporation for:\n"
                         "  Stockpond Consumptive Use(acre-ft): Tarrow\n"
                         "  Reservoir Consumptive Use(acre-ft): Kestrane\n"
                         "Successful Completion with warnings. See warnings listed above.\n"));
}

}  // namespace
