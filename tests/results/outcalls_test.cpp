#include "results/outcalls.h"

#include <string>

#include <gtest/gtest.h>

#include "results/results_fixture.h"

namespace tav {
namespace {

using Outcalls = ResultsTest;

// The rights of the small basin: DIV1 50 cfs; DIV2 5 and 10 cfs (with a
// right of DIV1 between them); ISF1 3 and 4 cfs; RES1 100 and 200 af; WEL2
// 1 and 2 cfs.
void rights() {
    ind.numdvr = 4;
    const std::int32_t div[] = {1, 2, 1, 2};
    const float dcr[] = {50, 5, 7, 10};
    for (std::int32_t k = 1; k <= 4; ++k) {
        dv4.idivco(1, k) = div[k - 1];
        dv4.dcrdiv(k) = dcr[k - 1];
    }
    ind.numfrr = 2;
    ifr.iifcod(1) = ifr.iifcod(2) = 1;
    ifr.dcrifr(1) = 3;
    ifr.dcrifr(2) = 4;
    ind.numrsr = 2;
    rs1.irsres(1, 1) = rs1.irsres(1, 2) = 1;
    rs1.dcrres(1) = 100;
    rs1.dcrres(2) = 200;
    welr.numdvrw = 2;
    welr.idivcow(1, 1) = welr.idivcow(1, 2) = 2;
    welr.dcrdivw(1) = 1;
    welr.dcrdivw(2) = 2;
}

TEST_F(Outcalls, TheLastRightWhoseDecreesReachWhatWasTaken) {
    rights();
    struct Case {
        const char* what;
        std::int32_t code;  // structure at the calling node
        float q5, q8, q14, q19;
        float right;
        const char* id;
    } cases[] = {
        {"rights of 5 and 10 cfs, 4 diverted: the last", 2, 4, 0, 0, 0, 10, "DIV2"},
        {"past the first right", 2, 3, 3, 0, 0, 10, "DIV2"},
        {"exactly the sum", 2, 10, 0, 0, 5, 10, "DIV2"},
        {"more than the decrees", 2, 15.5f, 0, 0, 0, -1, "N/A"},
        {"an instream station", 5001, 0, 0, 7, 0, 4, "ISF1"},
        {"a reservoir whose rights sum exactly to the amount", 7501, 300, 0, 0, 0, -1, "N/A"},
        {"a reservoir below its rights", 7501, 299, 0, 0, 0, 200, "RES1"},
        {"a well structure, exactly", 12502, 0, 3, 0, 0, -1, "N/A"},
        {"a well structure", 12502, 0, 0.5f, 0, 0, 2, "WEL2"},
        {"a plan has no rights", 10001, 0, 0, 0, 0, -1, "N/A"},
    };
    // Outside a step's writer (ncall 0) the whole tables are walked; inside
    // one the rights listed by structure for the step serve.
    for (const std::int32_t step : {0, 1}) {
        outwrk.ncall = step;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (step == 0 ? "" : ", by the step's lists"));
            callcom.icalst(D) = c.code;
            sy3.qdiv(qdRiverPriority, D) = c.q5;
            sy3.qdiv(qdPriorityTmtn, D) = c.q8;
            sy3.qdiv(qdInstream, D) = c.q14;
            sy3.qdiv(qdCarrierPriority, D) = c.q19;
            float right = 0;
            io::Text<12> id("x");
            outcalls(D, 1, right, "Div", id);
            EXPECT_EQ(right, c.right);
            EXPECT_EQ(id, c.id);
        }
    }
    float right = 0;
    io::Text<12> id;
    outcalls(0, 1, right, "Res", id);  // no calling node
    EXPECT_EQ(right, -1);
    EXPECT_EQ(id, "N/A");
}

class CallReport : public ResultsTest {
protected:
    CallReport() { EXPECT_TRUE(io::open(53, "basin.xca", io::Open::replace)); }
    std::string xca() {
        io::flush(53);
        return testkit::readFile(dir.path() / "basin.xca");
    }
};

TEST_F(CallReport, OneLinePerCallingNodeAndMonth) {
    outcallr();  // February: nothing called
    const std::string head =
        "\n"
        " OutCallR    Year Mon   Day Imcd Call Location  Call Right Call Location Name\n"
        " ___________ ____ ____ ____ ____ _____________  __________ ________________________\n";
    EXPECT_EQ(xca(), head + " OutCallR    1950 FEB     1   -1 N/A               -1.0000\n");

    // March: A and B called by D, C by itself, T by C.
    ind.mon = 3;
    callcom.icallo(A) = D;
    callcom.icallo(B) = D;
    callcom.icallo(C) = C;
    callcom.icallo(T) = C;
    callcom.rcallo(A) = 10;
    callcom.rcallo(B) = 5;
    callcom.rcallo(C) = 3;
    callcom.rcallo(T) = 200;
    outcallr();
    // A daily run writes the day.
    daycom.iday = 1;
    daycom.idy = 17;
    callcom.icallo(B) = 0;
    outcallr();
    EXPECT_EQ(xca(), head +
                         " OutCallR    1950 FEB     1   -1 N/A               -1.0000\n"
                         " OutCallR    1950 MAR     1    4 ND_D              10.0000 Node ND_D               \n"
                         " OutCallR    1950 MAR     1    3 ND_C             200.0000 Node ND_C               \n"
                         " OutCallR    1950 MAR    17    4 ND_D              10.0000 Node ND_D               \n"
                         " OutCallR    1950 MAR    17    3 ND_C             200.0000 Node ND_C               \n");
    EXPECT_EQ(callcom.ioutcl, 3);
}

}  // namespace
}  // namespace tav
