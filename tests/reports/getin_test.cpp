/*
 * Feeds getin small request files and checks what it hands back: the two type records, the IDs
 * with their kinds, and the switch for asking for everything. Most tests build ID records with
 * rec, pass them through read, which writes the file on unit 22 and calls getin, then look at the
 * fixture's members and datx. A stop code of -1 means getin returned normally, and 1 that it
 * stopped the run. The stopping cases also compare log or screen text.
 */
#include "reports/getin.h"

#include <string>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "io/console.h"

namespace tav {
namespace {

class Getin : public FrameTest {
protected:
    // Reads the request of a writer of kind itype from a request file that
    // holds `ids` after the usual two type records.
    int read(std::int32_t itype, const std::string& ids) {
        fresh();
        openText("basin.out",
                 "#\n# request\n#\nDiversion\n#\nTotal_Supply\n#\n# ID         Name                     Typ OnOff\n" + ids,
                 22);
        return stopCode([&] { getin(itype, n, maxsta, datx.ioutreq, datx.itypreq, ftype, ptype, datx.cidreq); });
    }
    // Not reset by read, so after a stop it need not describe the latest file; check it only after
    // a read that gave -1.
    std::int32_t n = -1;
    io::Text<24> ftype, ptype;
};

// An ID record of the file.
std::string rec(const char* id, const char* type, int on) {
    char b[80];
    // The widths place the fields in fixed columns: ID from column 1, name from 14, type from 39,
    // switch in 43 to 47. A longer ID is not cut but pushes the rest to the right, so keep IDs
    // within 12 characters.
    std::snprintf(b, sizeof b, "%-12s %-24s %-3s %5d\n", id, "name", type, on);
    return b;
}

TEST_F(Getin, TakesTheSwitchedOnIdsInFileOrderWithTheirKinds) {
    // Nine records with only D2 switched off, so eight IDs are expected and I1 moves up to second
    // place.
    const std::string ids = rec("D1", "DIV", 1) + rec("D2", "DIV", 0) + rec("I1", "ISF", 1) + rec("G1", "FLO", 1) +
                            rec("R1", "RES", 1) + rec("O1", "OPR", 1) + rec("X1", "OTH", 1) + rec("W1", "WEL", 1) +
                            rec("Q1", "QQQ", 1) + "-999\n";
    ASSERT_EQ(read(0, ids), -1) << log();
    EXPECT_EQ(ftype, "Diversion");
    EXPECT_EQ(ptype, "Total_Supply");
    EXPECT_EQ(datx.ioutreq, 1);
    ASSERT_EQ(n, 8);
    const char* want[] = {"D1", "I1", "G1", "R1", "O1", "X1", "W1", "Q1"};
    const std::int32_t kinds[] = {0, 0, 1, 2, 3, 4, 6, noKind};
    for (int k = 0; k < 8; ++k) {
        // The lists in datx count from 1, the expected arrays from 0.
        EXPECT_EQ(datx.cidreq(k + 1), want[k]);
        EXPECT_EQ(datx.itypreq(k + 1), kinds[k]) << want[k];
    }
    // The list also ends at an ID of four blanks; the file is read from its
    // start each time.
    ASSERT_EQ(read(6, rec("W1", "WEL", 1) + "\n" + rec("W2", "WEL", 1)), -1);
    EXPECT_EQ(n, 1);
}

TEST_F(Getin, AllAsksForEveryStructure) {
    for (const char* all : {"All", "all", "ALL", "0"}) {
        SCOPED_TRACE(all);
        // The record for all stands between two ordinary IDs, so it must take effect wherever it
        // comes in the list.
        ASSERT_EQ(read(0, rec("D1", "DIV", 1) + rec(all, "DIV", 1) + rec("D2", "DIV", 1) + "-999\n"), -1);
        EXPECT_EQ(datx.ioutreq, 0);
    }
}

TEST_F(Getin, ProblemsStopInGetin) {
    const std::string eofLines = "   Getin; End of file or error reading ID ";
    struct Case {
        const char* what;
        std::int32_t itype;
        std::string ids;
        std::string logged;
    } cases[] = {
        {"only switched-off IDs", 0, rec("D1", "DIV", 0) + "-999\n",
         "  Getin.for; Problem no output stations requested in file *.out\n" + eofLines + "-999        \n"
         "          Remember to end with a -999\n"
         "          Number of IDs read (should be > or = 1): The number read =     0\n"},
        {"no end of the list", 0, rec("D1", "DIV", 1),
         eofLines + "D1          \n          Remember to end with a -999\n"},
        {"a bad switch", 0, "D1           name                     DIV     x\n-999\n", eofLines},
        {"a comment among the IDs, of the writer's kind", 6, rec("W1", "WEL", 1) + rec("#W2", "WEL", 1) + "-999\n",
         "   Problem with ID provided = #W2         \n   Remember to end the list of IDs with -999\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(c.itype, c.ids), 1);
        EXPECT_TRUE(logHas(c.logged)) << log();
        EXPECT_TRUE(log().ends_with("  Stopped in Getin\n"));
        EXPECT_TRUE(console.screen().ends_with("  Stopped in Getin, see the log file (*.log)\nStop 1\n"));
    }
    // The same comment passes where the writer reads another kind (the
    // reservoir summary).
    EXPECT_EQ(read(2, rec("W1", "WEL", 1) + rec("#W2", "WEL", 1) + "-999\n"), -1);
    // The count of 2 shows that #W2 is taken as an ordinary ID here, not skipped.
    EXPECT_EQ(n, 2);
    // No file type, no parameter type.
    for (const char* text : {"#\n", "#\nDiversion\n#\n"}) {
        fresh();
        openText("basin.out", text, 22);
        EXPECT_EQ(stopCode([&] { getin(0, n, maxsta, datx.ioutreq, datx.itypreq, ftype, ptype, datx.cidreq); }), 1);
    }
    EXPECT_TRUE(logHas("   End of file or error reading parameter type\n"));
}

TEST_F(Getin, MoreIdsThanTheListHoldsStop) {
    std::string ids;
    for (int k = 1; k <= 4; ++k) ids += rec(("D" + std::to_string(k)).c_str(), "DIV", 1);
    EXPECT_EQ(read(0, ids + "-999\n"), -1);
    fresh();
    openText("basin.out", "Diversion\nTotal_Supply\n" + ids + "-999\n", 22);
    // Called directly because read always passes maxsta; with room for 3, the fourth ID is one too
    // many.
    EXPECT_EQ(stopCode([&] { getin(0, n, 3, datx.ioutreq, datx.itypreq, ftype, ptype, datx.cidreq); }), 1);
    EXPECT_TRUE(logHas("   Getin; Problem more IDs requested than the list holds (3)\n"));
}

}  // namespace
}  // namespace tav
