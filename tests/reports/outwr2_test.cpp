/*
 * Checks the text block of a structure's capacity and rights that outwr2 writes for one node or
 * structure. The fixture fills the shared model arrays by hand, block() has the text written to a
 * scratch unit and read back, and the tests compare the whole file, so headings, counts, rounding
 * and the closing blank line all matter.
 */
#include "reports/outwr2.h"

#include <string>

#include <gtest/gtest.h>

#include "results/results_fixture.h"

namespace tav {
namespace {

// The rights of the small basin: DIV1 (a 20 cfs ditch at ND_B) with rights
// of 10 and 5 cfs and its well WEL1 (4 cfs, one right of 3); DIV2 at ND_D
// with 5 cfs beside ISF1's 2 cfs; RES1 (7000 af) with 5000 af; WEL2 alone
// (2.5 cfs, printed 3., a right of 2).
class Outwr2 : public ResultsTest {
protected:
    // Rights 1 and 3 belong to DIV1 with DIV2's between them, so DIV1's sum of 15 cfs comes out
    // only if all the rights are searched, not just a run of neighbours.
    Outwr2() {
        ind.factor = 1.9835f;
        ind.numdvr = 3;
        const std::int32_t structure[] = {1, 2, 1};
        const float decree[] = {10, 5, 5};
        for (std::int32_t k = 1; k <= 3; ++k) {
            dv4.idivco(1, k) = structure[k - 1];
            dv4.dcrdiv(k) = decree[k - 1];
        }
        dv1.divcap(1) = 20;
        dv1.divcap(2) = 8;
        ind.numfrr = 1;
        ifr.iifcod(1) = 1;
        ifr.dcrifr(1) = 2;
        ind.numrsr = 1;
        rs1.irsres(1, 1) = 1;
        rs1.dcrres(1) = 5000;
        rs1.volmax(1) = 7000;
        welr.numdvrw = 2;
        welr.idivcow(1, 1) = 1;
        welr.dcrdivw(1) = 3;
        welr.idivcow(1, 2) = 2;
        welr.dcrdivw(2) = 2;
        wel.divcapw(1) = 4;
        wel.divcapw(2) = 2.5f;
        io::open(9, "rights.txt", io::Open::replace);
    }
    // The rewind starts the file over, so a test can ask for several blocks in turn. The flush is
    // needed because unit 9 stays open while the file is read by name.
    std::string block(std::int32_t itype, std::int32_t node, std::int32_t index) {
        io::rewind(9);
        outwr2(0, itype, node, index, 9);
        io::flush(9);
        return testkit::readFile("rights.txt");
    }
};

const std::string cfsHead = "\n    STRUCTURE DATA            :     #       cfs     af@30     af@31\n"
                            "                                _____ _________ _________ _________\n";

TEST_F(Outwr2, ADiversionItsRightsAndItsWell) {
    EXPECT_EQ(block(1, B, 0), cfsHead +
                                  // 20 cfs: 1190.1 and 1229.77 af; 15 cfs: 892.575 and 922.3275
                                  "      Diversion Capacity      :     1       20.     1190.     1230.\n"
                                  "      Diversion Rights        :     2       15.      893.      922.\n"
                                  "      Well Capacity           :     1        4.      238.      246.\n"
                                  "      Well Rights             :     1        3.      179.      184.\n"
                                  " \n");
}

// DIV2 has a capacity of 8 cfs, yet 0 is printed because ISF1's right lies at the same node. The
// rights are still added: 5 + 2 = 7 cfs, and 7 x 1.9835 x 30 = 416.5, printed 417.
TEST_F(Outwr2, AnInstreamRightAtTheNodeLeavesNoCapacity) {
    EXPECT_EQ(block(1, D, 0), cfsHead +
                                  "      Diversion Capacity      :     1        0.        0.        0.\n"
                                  "      Diversion Rights        :     2        7.      417.      430.\n"
                                  "      Well Capacity           :     1        0.        0.        0.\n"
                                  "      Well Rights             :     0        0.        0.        0.\n"
                                  " \n");
}

TEST_F(Outwr2, AReservoirAndAWellStructure) {
    EXPECT_EQ(block(2, C, 1), "\n    STRUCTURE DATA            :     #        af\n"
                              "                                _____ _________\n"
                              "      Capacity                :     1     7000.\n"
                              "      Reservoir Rights        :     1     5000.\n"
                              " \n");
    // Volumes come from the unrounded capacity: 2.5 x 59.505 = 148.8 gives 149, where the printed
    // 3. would give 179.
    EXPECT_EQ(block(6, T, 2), cfsHead +
                                  "      Well Capacity           :     1        3.      149.      154.\n"
                                  "      Well Rights             :     1        2.      119.      123.\n"
                                  " \n");
}

TEST_F(Outwr2, AStructureWithoutRightsGetsNoBlock) {
    EXPECT_EQ(block(1, A, 0), "");
    EXPECT_EQ(block(2, T, 2), "");  // RES2 has no right
    // Cutting the count to one hides WEL2's right while its capacity stays set, so a capacity
    // alone makes no block.
    welr.numdvrw = 1;
    EXPECT_EQ(block(6, T, 2), "");
    EXPECT_EQ(block(3, B, 1), "");  // no such kind
}

}  // namespace
}  // namespace tav
