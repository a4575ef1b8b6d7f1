/*
 * Tests how the output request file is found and which summaries a run leaves behind. With
 * ind.infile at 1 openreq takes the file's name from its registered slot, with 0 from the response
 * file on unit 20. The outcome shows in ind.ibinop: 1 with a request to read, 0 when all stations
 * are to be printed. outstd is then run twice on one simulation, with wells and reaches on and
 * then off.
 */
#include "reports/outstd.h"

#include <string>

#include <gtest/gtest.h>

#include "frame/getfn.h"
#include "reports/reports_fixture.h"

namespace tav {
namespace {

class Outstd : public ReportsTest {
protected:
    // The name given here heads the log lines the tests look for, as in "Report; No *.out file
    // found".
    const Reader caller{"Report"};
};

TEST_F(Outstd, TheRequestIsTheRegisteredOneOrTheRecordAfterTheSkippedOnes) {
    testkit::writeFile("basin.out", "Diversion\nTotal_Supply\nAll\n");
    ind.infile = 1;
    charx.filreg(slotOutputRequest) = "basin.out";
    openreq(caller, 0);
    EXPECT_EQ(ind.ibinop, 1);
    EXPECT_TRUE(io::isOpen(22));
    EXPECT_TRUE(logHas(" Report; *.out = basin.out\n\n  Report; Output Control File (*.out or *.xou)\n     basin.out   "))
        << log();

    // skip counts the response file's records to pass over: 2 passes "basin.ctl" and the blank one
    // and reads "basin.out", 1 lands on the blank one, and 5 runs past the three there are.
    struct Case {
        std::int32_t infile;
        const char* registered;
        std::int32_t skip;
        std::int32_t ibinop;
    } cases[] = {
        {1, "-1", 0, 0},           // none registered
        {1, "nothere.out", 0, 0},  // registered, not there: not fatal
        {0, "", 2, 1},             // the third record of the response file
        {0, "", 1, 0},             // a blank record
        {0, "", 5, 0},             // the end of the response file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.infile) + " " + std::to_string(c.skip));
        // Needed for each case: the third expects no "No *.out file found" line, which the two
        // before it have logged.
        fresh();
        ind.infile = c.infile;
        charx.filreg(slotOutputRequest) = c.registered;
        openText("basin.rsp", "basin.ctl\n\nbasin.out\n", 20);
        openreq(caller, c.skip);
        EXPECT_EQ(ind.ibinop, c.ibinop);
        EXPECT_EQ(logHas("  Report; No *.out file found, will print all stations\n"), c.ibinop == 0);
    }
}

// At the end of a simulation the lines are the driver's: the file under
// its own label, its lack as a block.
TEST_F(Outstd, AtTheEndOfARunTheRequestHasTheDriversLines) {
    const Reader run{"Execut"};
    testkit::writeFile("basin.out", "Diversion\nTotal_Supply\nAll\n");
    ind.infile = 1;
    charx.filreg(slotOutputRequest) = "basin.out";
    // The third argument selects the driver's wording, so the "*.out = " line must be absent.
    openreq(run, 0, true);
    EXPECT_EQ(ind.ibinop, 1);
    EXPECT_TRUE(logHas("\nOutput Request File 2 (*.out or *.xou)\n     basin.out   ")) << log();
    EXPECT_FALSE(logHas("*.out = ")) << log();

    fresh();
    ind.infile = 1;
    charx.filreg(slotOutputRequest) = "-1";
    openreq(run, 0, true);
    EXPECT_EQ(ind.ibinop, 0);
    EXPECT_TRUE(logHas("\n" + std::string(72, '_') + "\n  Execut; No *.out file found, will print all stations\n"))
        << log();
}

TEST_F(Outstd, TheSixSummariesOfARunWithWellsAndReachesOn) {
    simulate([](std::int32_t, std::int32_t) {});
    wel.iwell = 1;
    ifr.ireach = 1;
    ind.infile = 1;
    charx.filreg(slotOutputRequest) = "-1";
    outstd(caller, 0);
    for (const char* e : {"xdd", "xre", "xop", "xwe", "xss", "xir"}) {
        SCOPED_TRACE(e);
        EXPECT_TRUE(testkit::readFile(std::string("basin.") + e).starts_with("#\n# ____")) << e;
    }
    for (std::int32_t u : {33, 34, 40, 41, 46, 48, 22}) EXPECT_FALSE(io::isOpen(u)) << u;
    // Wells and reaches off: their summaries are emptied, not written.
    testkit::writeFile("basin.xwe", "an earlier run's summary\n");
    // Both files hold text by now, basin.xir from the first call, so an empty one proves that
    // outstd cleared it.
    wel.iwell = 0;
    ifr.ireach = 0;
    outstd(caller, 0);
    EXPECT_EQ(testkit::readFile("basin.xwe"), "");
    EXPECT_EQ(testkit::readFile("basin.xir"), "");
    EXPECT_NE(testkit::readFile("basin.xss").find("Structure Summary"), std::string::npos);
}

}  // namespace
}  // namespace tav
