// The replacement reservoirs: their registration, the order they are
// tried in, and how each reaches the diversion structures.
#include "oprinput/getrep.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "frame/messages.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

using testkit::lines;
using Id = io::Text<12>;

const std::string rule(rule72());

//   1 -> 2 -> 3 -> 4 -> 5 (outlet)      8 (outlet)
//             6 -> 7 -> 4                9 -> 8
//
// The replacement reservoir R1 at node 2; structures D1..D6 at nodes 1, 2,
// 3, 5, 6 and 7.
class GetrepTest : public FrameTest {
protected:
    GetrepTest() {
        ind.numsta = 9;
        const std::int32_t down[] = {2, 3, 4, 5, 0, 7, 4, 0, 8};
        const std::int32_t count[] = {5, 4, 3, 2, 1, 4, 3, 1, 2};
        for (std::int32_t is = 1; is <= 9; ++is) {
            sy2.idncod(is) = down[is - 1];
            sy2.ndnnod(is) = count[is - 1];
        }
        ind.numres = 2;
        cid.cresid(1) = "R1";
        rs1.irssta(1) = 2;
        cid.cresid(2) = "R2";
        rs1.irssta(2) = 5;
        structures({1, 2, 3, 5, 6, 7});
    }
    static void structures(const std::vector<std::int32_t>& nodes) {
        ind.numdiv = std::int32_t(nodes.size());
        for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
            dv1.idvsta(nd) = nodes[std::size_t(nd - 1)];
            cid.cdivid(nd) = Id("D" + std::to_string(nd));
        }
    }
    // Rule k of type 10 on reservoir nr, account acc, number admin.
    static void rule10(std::int32_t k, std::int32_t nr, std::int32_t acc, double admin) {
        cid.corid(k) = Id("REP" + std::to_string(k));
        opr2.ityopr(k) = 10;
        opr2.iopsou(1, k) = nr;
        opr2.iopsou(2, k) = acc;
        right.roprnk(k) = admin;
    }
    static std::vector<std::int32_t> order(std::int32_t n) {
        std::vector<std::int32_t> o;
        for (std::int32_t j = 1; j <= n; ++j) o.push_back(repx.irepord(j));
        return o;
    }
};

TEST_F(GetrepTest, AnEntryKnowsForEveryStructureWhetherItIsServedDownTheRiverOrWhereTheExchangeEnds) {
    rule10(3, 1, 2, 5000.0);
    EXPECT_EQ(stopCode([] { getrep(1, 3); }), -1);
    EXPECT_EQ(repx.irepop(1), 3);
    EXPECT_EQ(repx.ireprs(1), 1);
    EXPECT_EQ(repx.irepac(1), 2);
    EXPECT_EQ(right.reprnk(1), 5000.0);
    EXPECT_EQ(right.reprnkx, 5000.0);  // one entry: no sort
    EXPECT_EQ(order(1), std::vector<std::int32_t>{1});
    // D1 upstream on the reservoir's stream and D2 at its own node: the
    // first node below the reservoir; D3 and D4 (the outlet) below it:
    // direct; D5 and D6 on the tributary: the confluence 4.
    std::vector<std::int32_t> exp;
    for (std::int32_t nd = 1; nd <= 6; ++nd) exp.push_back(repx.irepexp(1, nd));
    EXPECT_EQ(exp, (std::vector<std::int32_t>{3, 3, 0, 0, 4, 4}));
    EXPECT_EQ(log(), "");
}

TEST_F(GetrepTest, ANetworkTheReservoirCannotServeStops) {
    const auto messageA = [](const char* d, const char* r) {
        return lines({"", rule, "  GetRep; Warning Operation Right REP1 has a problem;",
                      " Destination = " + std::string(Id(d).view()) + " or source = " + std::string(Id(r).view()),
                      " have a problem related to the network", "  Getrep; Stopped because of bad data"});
    };
    const std::string screen = lines({"  Getrep; Stopped because of bad data", "          See the log file", "Stop 1"});

    // A reservoir at the outlet: the first structure stops, whatever it is.
    rule10(1, 2, 0, 1.0);
    EXPECT_EQ(stopCode([] { getrep(1, 1); }), 1);
    EXPECT_EQ(log(), messageA("D1", "R2"));
    EXPECT_EQ(console.screen(), screen);

    // A structure at the outlet of another basin.
    fresh();
    structures({3, 8});
    rule10(1, 1, 0, 1.0);
    EXPECT_EQ(stopCode([] { getrep(1, 1); }), 1);
    EXPECT_EQ(log(), messageA("D2", "R1"));

    // One whose way to its outlet never passes below the reservoir.
    fresh();
    structures({9});
    EXPECT_EQ(stopCode([] { getrep(1, 1); }), 1);
    EXPECT_EQ(log(), lines({"", rule, "  GetRep; Warning Operation Right REP1 has a problem;",
                            " Destination = " + std::string(Id("D1").view()) + " and source = " +
                                std::string(Id("R1").view()),
                            " cannot be served directly or by exchange", "  Getrep; Stopped because of bad data"}));
}

TEST_F(GetrepTest, EntriesAreTriedByAdministrationNumberAndTheCutOffIsTheMostSenior) {
    // Equal numbers: the entry registered first is tried first.  Numbers of
    // ten million and more sort like any other.
    const double numbers[] = {20000000.0, 15000.0, 20000000.0, 9999999.0, 15000.0};
    for (std::int32_t n = 1; n <= 5; ++n) {
        rule10(n, 1, 0, numbers[n - 1]);
        getrep(n, n);
    }
    EXPECT_EQ(order(5), (std::vector<std::int32_t>{2, 5, 4, 1, 3}));
    EXPECT_EQ(right.reprnkx, 15000.0);
    // A more junior rule does not move the cut-off.
    rule10(6, 1, 0, 30000000.0);
    getrep(6, 6);
    EXPECT_EQ(right.reprnkx, 15000.0);
    EXPECT_EQ(order(6), (std::vector<std::int32_t>{2, 5, 4, 1, 3, 6}));
    // Each entry gets every position once.
    EXPECT_EQ(repx.irepop(6), 6);
}

TEST_F(GetrepTest, SortingMoreEntriesThanTheTablesHoldStops) {
    Arr1<std::int32_t> ord(maxrep + 1);
    Arr1<double> num(maxrep + 1);
    double cut = 0;
    EXPECT_EQ(stopCode([&] { repsort(maxrep + 1, maxrep, ord, num, cut); }), 1);
    EXPECT_EQ(log(), lines({"  Repsort; Local Dimension Exceeded", "  Repsort; maxrep =    25",
                            "  Revise common, tavile & repsort", "  Stopped in Repsort"}));
    EXPECT_EQ(console.screen(), lines({"  Stopped in Repsort, see the log file (*.log)", "Stop 1"}));
}

}  // namespace
}  // namespace tav
