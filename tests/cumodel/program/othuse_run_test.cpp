// The run of drumlex on the example of the other uses.
#include <filesystem>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/program/runs.h"
#include "io/clock.h"
#include "testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using cutest::contains;
using cutest::readFile;
using testkit::lines;
using testkit::repeat;

std::string pad(const std::string& s) { return s + std::string(120 - s.size(), ' '); }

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
