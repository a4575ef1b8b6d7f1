#include "cumodel/methods/othuse.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/initcon.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace {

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

}  // namespace
