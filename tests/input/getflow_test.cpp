/*
 * Runs the yearly streamflow read on three gages in small text files and checks the totals, the
 * gains, the log and whether the run stops. The fixture fills the shared model state; read puts
 * the records on unit 3, sets the year and calls flowyr, and stopCode gives -1 for a normal return
 * or 1 for a stop. Totals land in sy2.virinx and gains in sy2.virinp, both by month and gage. Unit
 * factor and run type must be set before read is called, since flowyr takes no arguments and finds
 * them in that state.
 */
#include "input/getflow.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "input/mda_fixture.h"

namespace tav {
namespace {

// Gages A and B, whose next gage down is C.
class Flows : public MdaTest {
protected:
    // A virtual call in a base constructor cannot reach this override, so the fixture fills the
    // model itself once its own part is constructed.
    Flows() { model(); }
    void model() override {
        ind.numrun = 3;
        cid.crisid(1) = "A";
        cid.crisid(2) = "B";
        cid.crisid(3) = "C";
        sy2.irudn(1) = 3;
        sy2.irudn(2) = 3;
        sy2.irudn(3) = 0;
        ind.iopflo = 1;
        ind.rfacto = 0;  // cfs as read
    }
    int read(const std::string& records, int y = 1950) {
        openText("run.rim", records, 3);
        ind.iyr = y;
        return stopCode([] { flowyr(); });
    }
};

TEST_F(Flows, TheGainOfAGageDoesNotDependOnTheOrderOfTheRecords) {
    // monthly repeats its last value through December: A is 10 in January and 11 afterwards, so
    // C's June gain is 40 - 11 - 5 = 24.
    const std::string a = monthly(1950, "A", {10, 11}), b = monthly(1950, "B", {5}), c = monthly(1950, "C", {40});
    // With C first, its total arrives before those of A and B that must come off it.
    for (const std::string& records : {a + b + c, c + b + a, b + c + a}) {
        again();
        ASSERT_EQ(read(records), -1) << log();
        EXPECT_EQ(months(sy2.virinp, 1)[0], 10.0f);
        EXPECT_EQ(months(sy2.virinp, 2)[0], 5.0f);
        // C's own flow: its total less A's and B's.
        EXPECT_EQ(months(sy2.virinp, 3)[0], 25.0f);
        EXPECT_EQ(months(sy2.virinp, 3)[5], 24.0f);
        EXPECT_EQ(months(sy2.virinx, 3)[0], 40.0f) << "the totals stay as read";
    }
    // Gains as given: no adjustment.
    again();
    ind.iopflo = 2;
    ASSERT_EQ(read(a + b + c), -1);
    EXPECT_EQ(months(sy2.virinp, 3)[0], 40.0f);
}

TEST_F(Flows, AcreFeetBecomeCfsOverTheDaysOfTheMonth) {
    ind.rfacto = 1.9835f;
    ind.iopflo = 2;
    // B and C get records of zeros because a year short of records stops the read.
    ASSERT_EQ(read(monthly(1950, "A", {61}) + monthly(1950, "B", {0}) + monthly(1950, "C", {0})), -1);
    EXPECT_NEAR(sy2.virinp(1, 1), 61.0f / (1.9835f * 31.0f), 1e-6f);  // 0.9921 cfs in January
    EXPECT_NEAR(sy2.virinp(2, 1), 61.0f / (1.9835f * 28.0f), 1e-6f);  // February has 28 days
    EXPECT_NEAR(sy2.virinp(1, 1), 0.99206f, 1e-5f);
}

TEST_F(Flows, AMonthWithoutDataCountsAsZeroInASimulationAndStaysMissingInABaseFlowRun) {
    // The mark is matched with some tolerance: -999.005 counts as missing just as -999 does. A has
    // data in January alone.
    const std::string records = monthly(1950, "A", {10, -999.005f, -999}) + monthly(1950, "B", {5}) +
                                monthly(1950, "C", {40, 40, 40, 40, -999, 40});
    ASSERT_EQ(read(records), -1);
    EXPECT_EQ(months(sy2.virinx, 1), std::vector<float>({10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // In May both A and C count as 0, so C's gain is 0 - 0 - 5 = -5: a negative gain is kept, not
    // raised to zero.
    EXPECT_EQ(months(sy2.virinp, 3), std::vector<float>({25, 35, 35, 35, -5, 35, 35, 35, 35, 35, 35, 35}));
    const std::string warning = std::string(rule72()) +
                                "\n\n  Mdainp; Warning  Streamflow data (*.rim) has missing data (-999)  "
                                "temporarily set to 0.0\n";
    EXPECT_TRUE(logHas(warning + "1950 A           \n" + warning + "1950 C           \n")) << log();
    EXPECT_EQ(log().find(warning + "1950 B"), std::string::npos);

    // The historic flows of a base-flow run keep the mark, unconverted,
    // and a gain made from a month without data has none either.
    for (std::int32_t option : {1, 9}) {
        SCOPED_TRACE(option);
        again();
        ind.ioptio = option;
        ind.rfacto = 1.9835f;
        ASSERT_EQ(read(records), -1);
        EXPECT_EQ(sy2.virinx(2, 1), -999.0f);
        EXPECT_EQ(sy2.virinx(3, 1), -999.0f);
        EXPECT_EQ(sy2.virinp(2, 1), -999.0f);
        // Taken as a plain number, the mark would give 40 + 999 - 5 = 1034 before conversion.
        EXPECT_EQ(sy2.virinp(2, 3), -999.0f) << "C less a missing A";
        EXPECT_EQ(sy2.virinp(5, 3), -999.0f) << "C missing itself";
        EXPECT_NEAR(sy2.virinp(1, 3), 25.0f / (1.9835f * 31.0f), 1e-6f);
        EXPECT_FALSE(logHas("missing data (-999)"));
    }
}

TEST_F(Flows, ARecordOfAnotherYearOrGageOrTooFewRecordsStop) {
    const std::string yearLines = "\n  Mdainp; Problem Reading File = Base Streamflow (*.rim or *.xbm)\n"
                                  "          The file is inconsistent with the number of\n"
                                  "          stations in the Station file = (*.ris)         \n";
    // Option 2 reports the *.rim file and option 1 the historic *.rih file. The year lines also
    // serve for an unknown gage, which is why that case expects 1950 both as read and as expected.
    // In the last case the replaced characters fall within a value, so its conversion fails.
    struct Case {
        const char* name;
        std::string records;
        int option;
        std::string lines;
    } cases[] = {
        {"another year", monthly(1950, "A", {1}) + monthly(1951, "B", {1}), 2,
         yearLines + "          Year read =  1951 Year expected =  1950\n"},
        {"another year, historic", monthly(1951, "A", {1}), 1,
         "  Mdainp; Problem Reading File = Historic Streamflow (*.rih)     \n"},
        {"a gage the data set does not have", monthly(1950, "A", {1}) + monthly(1950, "X", {1}), 2,
         yearLines + "          Year read =  1950 Year expected =  1950\n"},
        {"too few records", monthly(1950, "A", {1}), 2,
         "\n  Mdainp; Problem.\n          NOT ENOUGH DATA IN THE RUNOFF DATA FILE (*.rim)\n"
         "          Check Period of Record and or Rerun Base flows\n Stopped in Mdainp\n"},
        {"a value that is no number", monthly(1950, "A", {1}).replace(20, 3, "1x2"), 2,
         "\n  Mdainp; Problem reading file #    3\n          File name: *.rim or *.xbm\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        ind.ioptio = c.option;
        EXPECT_EQ(read(c.records), 1);
        EXPECT_TRUE(logHas(c.lines)) << log();
    }
}

}  // namespace
}  // namespace tav
