#include "oprules/resrpl.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/release_fixture.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 -> N4 (the outlet) in January (61.4885 af a cfs): 8 cfs
// enter at N1, 2 at N3 and 2 at N4, and a senior below N2 leaves 3
// available there: avail 8, 3, 10, 12.  The destination, reservoir UP at
// N1, has two empty accounts of 600 and 400 af; the source, LOW at N3,
// holds 300 af in its one account.  Rule X.05 (type 5) exchanges from LOW
// to both of UP's accounts.
class Resrpl : public ReleaseTest {
public:
    using ReleaseTest::b;
    using ReleaseTest::lake;
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3, N4 = 4;
    Resrpl() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build() {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", ""}});
        b.inflow("N1", 8).inflow("N3", 2).inflow("N4", 2).settle();
        sy2b.avail(N2) = 3;
        up = lake("UP", "N1", {600, 400}, {0, 0});
        low = lake("LOW", "N3", {300}, {300});
        k = releaseRule("X.05", 5, low, 1, up, -2);
        open();
    }
    HandlerArgs serve() { return serveRule(&resrpl, k, {}); }
    // The reason of the last detail row.
    std::int32_t why() {
        const std::vector<std::string> ls = logLines();
        return ls.empty() ? -1 : std::int32_t(field(ls.back(), 12 + 5 + 1 + 4 + 5 + 1 + 12 + 64 + 32, 8));
    }
    std::int32_t up = 0, low = 0, k = 0;
};

TEST_F(Resrpl, TheExchangeOfTheLeastLimit) {
    const Basin::Flows before = b.flows();
    const HandlerArgs a = serve();
    // N2 limits: 3 cfs, 184.4655 af, shared 600 : 400.
    EXPECT_NEAR(a.divact, 3, 1e-5);
    EXPECT_NEAR(rs1.curown(1), 110.679, 1e-2);
    EXPECT_NEAR(rs1.curown(2), 73.786, 1e-2);
    EXPECT_NEAR(rs1.cursto(up), 184.4655, 1e-2);
    EXPECT_NEAR(rs1.curown(3), 300 - 184.4655, 1e-2);
    EXPECT_NEAR(rs1.cursto(low), 300 - 184.4655, 1e-2);
    // The nodes from UP down to above LOW lose it; LOW's node keeps its
    // avail and the nodes below are as they were.
    EXPECT_TRUE(near(avail(), {5, 0, 10, 12}, 1e-4f));
    EXPECT_TRUE(near(river(), {5, 5, 10, 12}, 1e-4f));
    // The tributary inflow falls at UP and rises at LOW.
    EXPECT_NEAR(sy2.qtribu(N1), before.qtribu[0] - 3, 1e-5);
    EXPECT_NEAR(sy2.qtribu(N3), before.qtribu[2] + 3, 1e-5);
    EXPECT_NEAR(sy3.qres(qrStorageExchange, low), 184.4655, 1e-2);
    EXPECT_NEAR(sy3.qres(qrToElsewhere, low), 184.4655, 1e-2);
    EXPECT_NEAR(account.accr(qrStorageExchange, 3), 184.4655, 1e-2);
    EXPECT_NEAR(account.accr(qrToElsewhere, 3), 184.4655, 1e-2);
    EXPECT_NEAR(sy3.qres(qrExchangeReservoir, up), 184.4655, 1e-2);
    EXPECT_NEAR(account.accr(qrExchangeReservoir, 1), 110.679, 1e-2);
    EXPECT_NEAR(rs1.relexc(low), 3, 1e-5);
    EXPECT_NEAR(opr2.divo(k), 3, 1e-5);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

TEST_F(Resrpl, AStorageRightLimitsTheYearsExchanges) {
    // UP named by its storage right, which may still store 100 af this
    // year: 1.6263 cfs, and the right has nothing left for a second call.
    const std::int32_t l = storageRightOf(up, 100);
    repx.iopdesr(k) = l;
    HandlerArgs a = serve();
    EXPECT_NEAR(a.divact, 100 / fac, 1e-5);
    EXPECT_NEAR(rs1.cursto(up), 100, 1e-3);
    EXPECT_NEAR(rs1.ritrem(l), 0, 1e-3);
    a = serve();
    EXPECT_FLOAT_EQ(a.divact, 0);
    EXPECT_NEAR(rs1.cursto(up), 100, 1e-3);
    EXPECT_NEAR(opr2.divo(k), 100 / fac, 1e-5);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

struct ResrplCase {
    const char* what;
    std::function<void(Resrpl&)> set;
    float exchanged;
    std::int32_t iwhy;
};

TEST_F(Resrpl, EveryLimit) {
    using R = Resrpl;
    const std::vector<ResrplCase> cases = {
        {"the source at its minimum", [](R& t) { rs1.volmin(t.low) = 300; }, 0, 3},
        {"an empty source account",
         [](R& t) { rs1.curown(3) = rs1.cursto(t.low) = 0; },
         0, 3},
        {"the outlet room", [](R& t) { rs1.flomax(t.low) = 11; }, 1, 0},
        {"no outlet room", [](R& t) { rs1.flomax(t.low) = 10; }, 0, 4},
        {"the source's supply", [](R& t) { rs1.curown(3) = rs1.cursto(t.low) = 61.4885f; }, 1, 0},
        {"nothing below the destination", [](R&) { sy2b.avail(R::N2) = 0; }, 0, 5},
        {"a destination at its target: no reason", [](R& t) { rs1.tarmax(t.up) = 0; }, 0, 0},
        {"full accounts: no reason",
         [](R& t) {
             rs1.curown(1) = 600;
             rs1.curown(2) = 400;
             rs1.cursto(t.up) = 1000;
         },
         0, 0},
        {"one account of the destination",
         [](R& t) {
             t.b.ruleDestination(t.k, t.up, 2);
             rs1.tarmax(t.up) = rs1.volmax(t.up) = 1000;
             rs1.ownmax(2) = 61.4885f;
         },
         1, 0},
        {"the source off", [](R& t) { rs1.iressw(t.low) = 0; }, 0, 1},
        {"the destination off", [](R& t) { rs1.iressw(t.up) = 0; }, 0, 2},
        {"the month off", [](R& t) { opr1.imonsw(t.k, 1) = 0; }, 0, 1},
    };
    for (const ResrplCase& c : cases) {
        next();
        c.set(*this);
        watch(k, 105);
        open();
        EXPECT_NEAR(serve().divact, c.exchanged, 1e-4) << c.what;
        EXPECT_EQ(why(), c.iwhy) << c.what << "\n" << log();
        EXPECT_NEAR(opr2.divo(k), c.exchanged, 1e-4) << c.what;
        EXPECT_TRUE(closes()) << c.what;
        EXPECT_TRUE(accountsAddUp()) << c.what;
    }
}

TEST_F(Resrpl, AnAccountThatNamesNoneStops) {
    b.ruleDestination(k, up, 3);
    EXPECT_EQ(stopCode([&] { serve(); }), 1);
    EXPECT_TRUE(logHas("          its destination account iopdes(2) = 3 names no account of reservoir UP")) << log();
    EXPECT_TRUE(logHas("    Stopped in Resrpl\n"));
}

TEST_F(Resrpl, TheDetailRowsKeepTheLastRoomAndSupply) {
    watch(k, 105);
    serve();
    opr1.imonsw(k, 1) = 0;
    serve();
    const std::vector<std::string> ls = logLines();
    ASSERT_EQ(ls.size(), 6u) << log();
    EXPECT_EQ(ls[1], " ResRpl (Type 5); Operation Right ID = X.05         Destination Type = N/A          Carrier "
                     "(Y/N) = No  Reuse (Y/N) = No ");
    EXPECT_EQ(ls[2], " ResRpl       iyr  mon  day ID              Iter     Iw  nwrord      l2      lr    Nrd  iuse2X"
                     "   imcdX  StoAlo  RplAlo  TarCon  Divact    iwhy Comment");
    // The room of 1000 af, the supply of 300, 3 cfs exchanged (184 af) at
    // N2, the node of least flow.
    EXPECT_EQ(ls[4], " ResRpl      2000 JAN     0 N/A                0       1       5       1       1       1      -1"
                     "       2   1000.    300.   1000.    184.       0 N/A                     ");
    // A call that ends at once shows the last room and supply all the same.
    EXPECT_EQ(ls[5], " ResRpl      2000 JAN     0 N/A                0       1       5       1       1       1      -1"
                     "      -1   1000.    300.     -1.      0.       1 Monthly on off switch is");
}

}  // namespace
}  // namespace tav
