#include "oprules/powres.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/release_fixture.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 -> N4 (the outlet), or with the reach option N1 -> ... ->
// N6, 20 cfs entering at N1, in January (61.4885 af a cfs).  Reservoir R
// at N1 holds 1000 af in its one account, its outflow limit 23 cfs: 3 above
// the river at the instream node N3, whose station asks for 10 cfs (over
// N3, N4 and N5 with the reach).  Rule R.01 (type 1) releases from R's
// account to the station.
class Powres : public ReleaseTest {
public:
    using ReleaseTest::b;
    using ReleaseTest::lake;
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3, N4 = 4, N5 = 5, N6 = 6;
    explicit Powres(bool reach = false) : reach_(reach) { build(); }
    void next() {
        rebuild();
        build();
    }
    void build() {
        if (reach_)
            b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", "N5"}, {"N5", "N6"}, {"N6", ""}});
        else
            b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", ""}});
        b.inflow("N1", 20).settle();
        r = lake("R", "N1", {1000}, {1000}, 0, 23);
        nf = instreamStation("N3", reach_ ? 3 : 1, 10);
        ifr.ireach = reach_ ? 1 : 0;
        k = releaseRule("R.01", 1, r, 1, nf, 0);
        open();
    }
    HandlerArgs serve() { return serveRule(reach_ ? &powres2 : &powres, k); }
    // The reason of the last detail row and its text.
    std::int32_t why() {
        const std::vector<std::string> ls = logLines();
        return ls.empty() ? -1 : std::int32_t(field(ls.back(), 144, 8));
    }
    std::string whyText() {
        const std::vector<std::string> ls = logLines();
        return ls.empty() || ls.back().size() < 153 ? "" : ls.back().substr(153);
    }
    // Each case of the table from a fresh basin: what it releases, its
    // reason and the reason's text, the balance.
    void everyReason();
    std::int32_t r = 0, nf = 0, k = 0;

private:
    bool reach_;
};

class Powres2 : public Powres {
public:
    Powres2() : Powres(true) {}
};

TEST_F(Powres, TheReleaseIsTheLeastOfDemandSupplyAndRoom) {
    const HandlerArgs a = serve();
    // 10 asked, 1000 af (16.26 cfs) held, 23 - 20 = 3 of room at N3: 3 cfs,
    // 184.4655 af.
    EXPECT_NEAR(a.divact, 3, 1e-5);
    EXPECT_NEAR(rs1.curown(1), 1000 - 184.4655, 1e-2);
    EXPECT_NEAR(rs1.cursto(r), 1000 - 184.4655, 1e-2);
    EXPECT_NEAR(sy3.qres(qrToInstream, r), 184.4655, 1e-2);
    EXPECT_NEAR(account.accr(qrToInstream, 1), 184.4655, 1e-2);
    EXPECT_NEAR(rs1.relres(r), 3, 1e-5);
    EXPECT_NEAR(ifr.flowrq(nf), 7, 1e-5);
    EXPECT_NEAR(sy3.qdiv(qdPowerRelease, N3), 3, 1e-5);
    EXPECT_NEAR(opr2.divo(k), 3, 1e-5);
    // The water runs from R down; the reservoir's node and the station's
    // keep their avail.
    EXPECT_TRUE(near(avail(), {20, 23, 20, 23}));
    EXPECT_TRUE(near(river(), {23, 23, 23, 23}));
    // Nor does the release count as the node's own inflow.
    EXPECT_FLOAT_EQ(sy2.qtribu(N1), 20);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

TEST_F(Powres2, TheReleaseIsHeldOverTheWholeReach) {
    const HandlerArgs a = serve();
    EXPECT_NEAR(a.divact, 3, 1e-5);
    // N3 to N5 keep their avail, N2 and the outlet N6 gain the 3 cfs.
    EXPECT_TRUE(near(avail(), {20, 23, 20, 20, 20, 23}));
    EXPECT_TRUE(near(river(), {23, 23, 23, 23, 23, 23}));
    for (std::int32_t i = 1; i <= 3; ++i) {
        EXPECT_NEAR(ifr.flowrr(i), 7, 1e-5) << i;
        EXPECT_NEAR(ifr.ifrrch(i), 3, 1e-5) << i;
    }
    EXPECT_NEAR(ifr.flowrq(nf), 7, 1e-5);
    EXPECT_NEAR(sy3.qdiv(qdPowerRelease, N3), 3, 1e-5);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());

    // Called again after a restart: the room at N3 is gone (the river there
    // is at the outflow limit), and nothing is booked to the reach.
    watch(k, 101);
    EXPECT_FLOAT_EQ(serve().divact, 0);
    EXPECT_EQ(why(), 5);
    EXPECT_NEAR(ifr.ifrrch(1), 3, 1e-5);
    EXPECT_NEAR(opr2.divo(k), 3, 1e-5);
}

TEST_F(Powres2, AReachPastTheOutletStops) {
    // The station's reach counts five nodes from N3, but N6, the fourth, is
    // the outlet.
    ifr.ifrcnt(nf) = 5;
    EXPECT_EQ(stopCode([&] { serve(); }), 1);
    EXPECT_TRUE(logHas("  PowRes2; Problem the river network below node     3 N3\n"
                       "          reaches the outlet after 4 of the 5 nodes")) << log();
    EXPECT_TRUE(logHas("  Stopped in PowRes2\n"));
}

struct PowresCase {
    const char* what;
    std::function<void(Powres&)> set;
    float released;
    std::int32_t iwhy;
    const char* text;   // powres2's
    const char* text1;  // powres's, when it differs
};

// Both forms give the same reasons; only the month's text differs.
const std::vector<PowresCase>& powresCases() {
    using P = Powres;
    static const std::vector<PowresCase> cases = {
        {"the month off", [](P& t) { opr1.imonsw(t.k, 1) = 0; }, 0, 1, "Monthly switch is off", "Monthly switch Off"},
        {"the reservoir off", [](P& t) { rs1.iressw(t.r) = 0; }, 0, 2, "Reservoir is off", nullptr},
        {"no demand", [](P& t) { ifr.flowrq(t.nf) = 0.001f; }, 0, 3, "Demand is zero", nullptr},
        {"the reservoir at its minimum", [](P& t) { rs1.volmin(t.r) = 1000; }, 0, 4, "Reservoir supply is zero",
         nullptr},
        {"an empty account", [](P& t) { rs1.curown(1) = rs1.cursto(t.r) = 0; }, 0, 4, "Reservoir supply is zero",
         nullptr},
        {"the river at the outflow limit at the station", [](P& t) { rs1.flomax(t.r) = 20; }, 0, 5,
         "Available River Flow is zero", nullptr},
        // 61.4885 af is 1 cfs.
        {"the account's content", [](P& t) { rs1.curown(1) = rs1.cursto(t.r) = 61.4885f; }, 1, 0, "N/A", nullptr},
        {"the demand", [](P& t) { ifr.flowrq(t.nf) = 2; }, 2, 0, "N/A", nullptr},
        // 200 above a minimum of 900 af: 3.2526 cfs, more than the room.
        {"the minimum storage", [](P& t) { rs1.volmin(t.r) = 800; }, 3, 0, "N/A", nullptr},
    };
    return cases;
}

void Powres::everyReason() {
    for (const PowresCase& c : powresCases()) {
        next();
        c.set(*this);
        watch(k, 101);
        open();
        EXPECT_NEAR(serve().divact, c.released, 1e-4) << c.what;
        EXPECT_EQ(why(), c.iwhy) << c.what << "\n" << log();
        const std::string text = reach_ || c.text1 == nullptr ? c.text : c.text1;
        EXPECT_EQ(whyText().substr(0, text.size()), text) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.released, 1e-4) << c.what;
        EXPECT_TRUE(closes()) << c.what;
        EXPECT_TRUE(accountsAddUp()) << c.what;
    }
}

TEST_F(Powres, EveryLimitWithItsReason) { everyReason(); }
TEST_F(Powres2, EveryLimitWithItsReason) { everyReason(); }

TEST_F(Powres2, TheDetailRowsShowWhatTheCallReached) {
    watch(k, 101);
    serve();
    opr1.imonsw(k, 1) = 0;
    serve();
    const std::vector<std::string> ls = logLines();
    ASSERT_EQ(ls.size(), 6u) << log();
    EXPECT_EQ(ls[1], " PowRes2 (Type 1); Operation Right ID = R.01         Destination Type = N/A          Carrier "
                     "(Y/N) = No  Reuse Plan (Y/N) = No ");
    EXPECT_EQ(ls[2], " PowRes2      iyr  mon  day ID              Iter      Iw  nwrord      l2      l2      nF   ipUse"
                     "   imcdX  availX demandX divaloS psuplyT divactX    iwhy Comment");
    // 10 cfs asked (614.9 af), 1000 af held, 184.5 af released.
    EXPECT_EQ(ls[4], "PowRes2      2000 JAN     0 N1                 0       1       5       1       1       1      -1"
                     "      -1    -1.0   614.9  1000.0    -1.0   184.5       0 N/A" +
                         std::string(42, ' '));
    // A call that ends at its switch reached nothing.
    EXPECT_EQ(ls[5], "PowRes2      2000 JAN     0 N1                 0       1       5       1       1       1      -1"
                     "      -1    -1.0    -1.0    -1.0    -1.0    -1.0       1 Monthly switch is off" +
                         std::string(24, ' '));
    // Another rule named by the call ID, or another switch: no rows.
    fresh();
    charx.ccall = "OTHER";
    serve();
    watch(k, 102);
    serve();
    EXPECT_EQ(log(), "");
}

TEST_F(Powres, AnAccountThatNamesNoneStops) {
    opr2.iopsou(2, k) = 2;
    EXPECT_EQ(stopCode([&] { serve(); }), 1);
    EXPECT_TRUE(logHas("          its source account iopsou(2) = 2 names no account of reservoir R")) << log();
    EXPECT_TRUE(logHas("    Stopped in Powres\n"));
}

}  // namespace
}  // namespace tav
