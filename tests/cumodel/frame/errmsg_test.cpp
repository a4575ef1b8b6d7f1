/*
 * Checks how a numbered error is reported and how it ends the run. Each test calls errmsg through
 * stops(), which turns the stop into an exit status, and then compares the screen with the log.
 * The log has to be open first, which the fixture sees to.
 */
#include "cumodel/frame/errmsg.h"

#include "cumodel/data/limits.h"
#include "cumodel/frame/cutest.h"
#include "io/units.h"

namespace {

using cutest::readFile;

class Errmsg : public cutest::CuTest {
protected:
    Errmsg() { EXPECT_TRUE(io::open(cu::nlog, "run.log", io::Open::replace)); }
};

// Fills a message to its fixed 100 characters. A longer text would make the unsigned subtraction
// wrap round to a huge count.
std::string padded(const std::string& text) { return text + std::string(100 - text.size(), ' '); }

TEST_F(Errmsg, ANumberedErrorGoesToBothAndStopsWithOne) {
    EXPECT_EQ(stops([] { cu::errmsg(63); }), 1);
    const std::string both = " error encountered - program aborted\n"
                             " Error 63. ->  " +
                             padded("The number of years of simulation exceeds the dimensions of DIM_NY.") + "\n";
    EXPECT_EQ(out(), both);
    EXPECT_EQ(readFile("run.log"), both);
    // The stop closes the log, so the file could be read above without a flush.
    EXPECT_FALSE(io::isOpen(cu::nlog));
}

TEST_F(Errmsg, TheTableByCode) {
    struct Case {
        int code;
        const char* text;
    } cases[] = {
        {1, "Scenario Control File is not found!"},
        {21, "Scenario Control File problem with output options"},
        {62, "The number of structures exceeds the dimensions ofDIM_NA."},
        {65, "The number of weather stations exceeds the dimensions of DIM_NW."},
        {66, ""}, {69, ""}, {74, ""}, {81, ""}, {98, ""},  // codes without a text
        {73, "Error with weather data. No temperature for a month  needed to compute the spring cutoff"},
        {80, "Error with water balance in original BC"},
        {99, "Type of error not identified!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A code without a text has to give 100 blanks, not an empty string.
        EXPECT_EQ(cu::errtext(c.code).view(), padded(c.text));
    }
    console.clear();
    // Code 67 has no text either, yet it still stops with 1 and prints its number.
    EXPECT_EQ(stops([] { cu::errmsg(70 - 3); }), 1);
    EXPECT_TRUE(out().ends_with(" Error 67. ->  " + std::string(100, ' ') + "\n")) << out();
}

TEST_F(Errmsg, CodeZeroReportsANormalEndAndReturns) {
    // Here -1 means that errmsg returned.
    EXPECT_EQ(stops([] { cu::errmsg(0); }), -1);
    EXPECT_EQ(out(), " run successful - program ended normally\n");
    // Code 0 leaves the log open, so it is closed here to get its text into the file.
    io::close(cu::nlog);
    EXPECT_EQ(readFile("run.log"), " run successful - program ended normally\n");
}

TEST_F(Errmsg, CodeHundredOnlyPointsToTheLog) {
    EXPECT_EQ(stops([] { cu::errmsg(100); }), 1);
    EXPECT_EQ(out(), " Stopping - see log file\n");
    EXPECT_EQ(readFile("run.log"), "");
}

}  // namespace
