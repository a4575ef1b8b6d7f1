#include "oprules/divres.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/release_fixture.h"
#include "oprules/shortrel.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

// The basin of release_fixture.h, rule R1.01 served by divres.
class Divres : public ReleaseChain {
public:
    HandlerArgs serve(HandlerArgs in = {}) { return serveRule(&divres, k, in); }
    // R1's first account holding 2000 af (32.5 cfs), for demands above 16.
    static void fuller() {
        rs1.curown(1) = 2000;
        rs1.cursto(1) = 2500;
    }
    // The reason of the last detail row (the rule watched).
    std::int32_t why() {
        const std::vector<std::string> ls = logLines();
        return ls.empty() ? -1 : std::int32_t(field(ls.back(), 305, 5));
    }
};

TEST_F(Divres, AReleaseDownTheRiverToADiversion) {
    const HandlerArgs a = serve();
    // 10 cfs released, 614.885 af out of the first account and the storage.
    EXPECT_FLOAT_EQ(a.divact, 10);
    EXPECT_FLOAT_EQ(a.result, 10);
    EXPECT_EQ(a.ishort, 0);
    EXPECT_NEAR(rs1.curown(1), 1000 - 614.885, 1e-3);
    EXPECT_NEAR(rs1.curown(2), 500, 1e-6);
    EXPECT_NEAR(rs1.cursto(r1), 1500 - 614.885, 1e-3);
    EXPECT_NEAR(sy3.qres(qrToDiversion, r1), 614.885, 1e-3);
    EXPECT_NEAR(account.accr(qrToDiversion, 1), 614.885, 1e-3);
    EXPECT_FLOAT_EQ(rs1.relres(r1), 10);
    EXPECT_FLOAT_EQ(opr2.divo(k), 10);
    // The release raises N2 by 10 and keeps N1's avail; the ditch takes it
    // at N3; of its 4 cfs of returns 2 come back at N4 now.
    EXPECT_TRUE(near(avail(), {20, 30, 20, 22, 22}));
    EXPECT_TRUE(near(river(), {30, 30, 20, 22, 22}));
    EXPECT_FLOAT_EQ(sy3.qdiv(qdRiverStorage, N3), 10);
    EXPECT_FLOAT_EQ(dv1.divmon(d1), 10);
    EXPECT_FLOAT_EQ(sy2b.divreq(d1), 0);
    // The other 2 cfs wait for February: 122.977 af.
    EXPECT_NEAR(waitingAf(), 122.977, 1e-2);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
    // The tributary inflow is not touched.
    for (std::int32_t is = N1; is <= N5; ++is) EXPECT_FLOAT_EQ(sy2.qtribu(is), is == N1 ? 20 : 0) << is;

    // A second call in the step finds the demand met: nothing more.
    const HandlerArgs again = serve();
    EXPECT_FLOAT_EQ(again.divact, 0);
    EXPECT_FLOAT_EQ(opr2.divo(k), 10);
}

// A depletion release (a negative second account): D1 takes 10 cfs, and
// R1 releases what it consumes, or what the river below N3 cannot give,
// less what D1's returns bring back in the step where it is tight.
struct DepletionCase {
    const char* what;
    std::vector<float> before, after;  // avail at N3, N4, N5
    float release;
};

TEST_F(Divres, ADepletionReleaseTakesTheRestFromTheRiver) {
    const std::vector<DepletionCase> cases = {
        // N4 can give 1: the release is at least 10 - 1 = 9 (more than the
        // consumed 6); but 2 of D1's 4 cfs of returns come back at N4 in
        // the step, so it is 7.  After: N3 5 - 10 + 7, N4 1 - 10 + 7 + 2,
        // N5 8 - 10 + 7 + 2.
        {"tight below", {5, 1, 8}, {2, 0, 7}, 7},
        // Room everywhere: the consumed 6 only.
        {"ample", {20, 20, 20}, {16, 18, 18}, 6},
        // Nothing at the headgate: all of it.
        {"a dry headgate", {0, 20, 20}, {0, 22, 22}, 10},
    };
    for (const DepletionCase& c : cases) {
        next();
        b.ruleSource2(k, 0, -1);
        for (std::int32_t i = 0; i < 3; ++i) sy2b.avail(N3 + i) = c.before[std::size_t(i)];
        open();
        const HandlerArgs a = serve();
        EXPECT_NEAR(a.divact, c.release, 1e-4) << c.what;
        EXPECT_FLOAT_EQ(a.result, 10) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.release, 1e-4) << c.what;
        const std::vector<float> got = avail();
        EXPECT_TRUE(near({got[2], got[3], got[4]}, c.after)) << c.what;
        EXPECT_FLOAT_EQ(avail()[0], 20) << c.what;
        EXPECT_NEAR(rs1.cursto(r1), 1500 - c.release * fac, 1e-2) << c.what;
        EXPECT_TRUE(closes()) << c.what;
        EXPECT_TRUE(accountsAddUp()) << c.what;
    }
}

// The limits of the release, one case each: what is delivered and
// released (cfs), the reason of the detail row and whether the
// destination is short.
struct LimitCase {
    const char* what;
    std::function<void(Divres&)> set;
    float delivered, released;
    std::int32_t iwhy, ishort;
};

TEST_F(Divres, ADepletionReleaseNeverFallsBelowWhatTheDiversionConsumes) {
    // D1 consuming 30 percent, all its returns back at N4 within the step:
    // room at the headgate for the 10 taken, so the consumed 3 are
    // released; at N4, which limits, 7 of returns would lower the release
    // to 3 - 7 = -4, the reservoir taking river water in.  It stays 3.
    // After: N3 100 + 3 - 10, N4 and N5 10 + 3 - 10 + 7.
    next();
    for (std::int32_t m = 1; m <= 12; ++m) dv3.diveff(m, d1) = 30;
    effmaxc.effmax(d1) = 30;
    dv2.idlytb(1) = b.delay({100});
    b.ruleSource2(k, 0, -1);
    sy2b.avail(N3) = 100;
    sy2b.avail(N4) = sy2b.avail(N5) = 10;
    open();
    const HandlerArgs a = serve();
    EXPECT_NEAR(a.divact, 3, 1e-4);
    EXPECT_FLOAT_EQ(a.result, 10);
    const std::vector<float> got = avail();
    EXPECT_TRUE(near({got[2], got[3], got[4]}, {93, 10, 10}, 1e-4f));
    EXPECT_NEAR(rs1.cursto(r1), 1500 - 3 * fac, 1e-2);
    EXPECT_TRUE(closes());
}

TEST_F(Divres, EveryLimitInItsOrder) {
    using D = Divres;
    const std::vector<LimitCase> cases = {
        {"a demand of 0.001 is none", [](D&) { sy2b.divreq(1) = 0.001f; }, 0, 0, 6, 0},
        {"a demand of 0.0011 is served", [](D&) { sy2b.divreq(1) = 0.0011f; }, 0.0011f, 0.0011f, 0, 0},
        {"the structure's free capacity",
         [](D&) {
             dv1.divcap(1) = 12;
             dv1.divmon(1) = 5;
         },
         7, 7, 0, 0},
        // The rule's 50 percent is below the structure's 80.9: 10 / 0.5.
        {"the requirement by the rule's efficiency",
         [](D&) {
             D::fuller();
             sy2b.divreq(1) = 30;
             effmaxc.effmax(1) = 80.9f;
             effmaxc.diwrreq(1) = 10;
             opr2.iopsou(6, 1) = 50;
         },
         20, 20, 0, 0},
        {"no rule efficiency, no requirement limit",
         [](D&) {
             D::fuller();
             sy2b.divreq(1) = 30;
             effmaxc.effmax(1) = 80.9f;
             effmaxc.diwrreq(1) = 10;
         },
         30, 30, 0, 0},
        {"a requirement of 0.001 with the limit on",
         [](D&) {
             sy2b.divreq(1) = 30;
             effmaxc.diwrreq(1) = 0.001f;
             opr2.iopsou(6, 1) = 50;
         },
         0, 0, 7, 0},
        // 1300 af over the minimum, but the account holds 300: 4.8789 cfs.
        {"the account's content",
         [](D&) {
             rs1.curown(1) = 300;
             rs1.cursto(1) = 800;
         },
         300 / fac, 300 / fac, 0, 1},
        {"a source at its minimum",
         [](D&) {
             rs1.curown(1) = 0;
             rs1.curown(2) = 200;
             rs1.cursto(1) = 200;
         },
         0, 0, 8, 1},
        {"the outflow limit at the river's flow", [](D&) { rs1.flomax(1) = 20; }, 0, 0, 9, 1},
        {"the outflow limit leaves 3", [](D&) { rs1.flomax(1) = 23; }, 3, 3, 0, 1},
        {"a carrier already over its capacity",
         [](D& t) {
             const std::int32_t c = t.ditch("C1", "N2", 100, 0);
             dv1.divcap(c) = 5;
             dv1.divmon(c) = 6;
             t.b.ruleCarriers(t.k, {{c, 0}});
         },
         0, 0, 9, 1},
        {"ten carriers, the seventh with 4 free",
         [](D& t) {
             std::vector<std::pair<std::int32_t, float>> carriers;
             for (int i = 1; i <= 10; ++i) {
                 const std::int32_t c = t.ditch("C" + std::to_string(i), "N2", 100, 0);
                 dv1.divcap(c) = i == 7 ? 4 : 100;
                 carriers.push_back({c, 0});
             }
             t.b.ruleCarriers(t.k, carriers);
         },
         4, 4, 0, 1},
        // Room in its account, none below its target: nothing, and not short.
        {"a reservoir destination at its target",
         [](D& t) {
             const std::int32_t r2 = t.lake("R2", "N4", {300}, {100});
             rs1.tarmax(r2) = 100;
             t.b.ruleDestination(t.k, -r2, 1);
         },
         0, 0, 9, 0},
        {"the source reservoir off", [](D&) { rs1.iressw(1) = 0; }, 0, 0, 2, 0},
        {"the destination off", [](D&) { dv1.idvon(1) = 0; }, 0, 0, 5, 0},
        {"a second source limits without being charged",
         [](D& t) {
             const std::int32_t r2 = t.lake("R2", "N2", {500}, {122.977f});
             t.b.ruleSource2(t.k, r2, 1);
         },
         2, 2, 0, 1},
        {"a second source that is off",
         [](D& t) {
             const std::int32_t r2 = t.lake("R2", "N2", {500}, {300});
             rs1.iressw(r2) = 0;
             t.b.ruleSource2(t.k, r2, 1);
         },
         0, 0, 3, 0},
    };
    for (const LimitCase& c : cases) {
        next();
        c.set(*this);
        watch(k, 102);
        open();
        const HandlerArgs a = serve();
        EXPECT_NEAR(a.result, c.delivered, 1e-4) << c.what;
        EXPECT_NEAR(a.divact, c.released, 1e-4) << c.what;
        EXPECT_EQ(why(), c.iwhy) << c.what << "\n" << log();
        EXPECT_EQ(a.ishort, c.ishort) << c.what;
        EXPECT_NEAR(sy3.qres(qrToDiversion, r1), c.released * fac, 1e-2) << c.what;
        EXPECT_TRUE(closes()) << c.what;
        EXPECT_TRUE(accountsAddUp()) << c.what;
    }
}

TEST_F(Divres, AReleaseToAReservoirFillsItsAccountsByOwnership) {
    // R2 at N4 with two empty accounts of 300 and 200 af: room for 500 af,
    // 8.1315 cfs, shared 3 : 2 by their capacities.
    const std::int32_t r2 = lake("R2", "N4", {300, 200}, {0, 0});
    b.ruleDestination(k, -r2, -2);
    open();
    const HandlerArgs a = serve();
    EXPECT_NEAR(a.divact, 500 / fac, 1e-4);
    EXPECT_NEAR(rs1.curown(3), 300, 1e-2);
    EXPECT_NEAR(rs1.curown(4), 200, 1e-2);
    EXPECT_NEAR(rs1.cursto(r2), 500, 1e-2);
    EXPECT_NEAR(sy3.qres(qrRiverStorage, r2), 500, 1e-2);
    EXPECT_NEAR(account.accr(qrRiverStorage, 3), 300, 1e-2);
    EXPECT_TRUE(near(avail(), {20, 20 + 500 / fac, 20 + 500 / fac, 20, 20}, 1e-3f));
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());

    // Full now, and at its target: nothing, and not short.
    watch(k, 103);
    const HandlerArgs again = serve();
    EXPECT_FLOAT_EQ(again.divact, 0);
    EXPECT_EQ(again.ishort, 0);
    EXPECT_EQ(why(), 9);

    // With a carrier at N2 the water leaves the river there and is booked
    // as carried storage, of which qres 29 keeps the part the reservoir's
    // carrier value leaves out.
    next();
    const std::int32_t r3 = lake("R3", "N4", {100}, {0});
    const std::int32_t c = ditch("C1", "N2", 100, 0);
    b.ruleDestination(k, -r3, 1).ruleCarriers(k, {{c, 0}});
    open();
    EXPECT_NEAR(serve().divact, 100 / fac, 1e-4);
    EXPECT_NEAR(sy3.qres(qrCarrierStorage, r3), 100, 1e-2);
    EXPECT_NEAR(sy3.qres(qrCarrierBooked, r3), 100, 1e-2);
    EXPECT_NEAR(account.accr(qrCarrierStorage, 3), 100, 1e-2);
    EXPECT_NEAR(sy3.qdiv(qdCarried, N2), 100 / fac, 1e-4);
    EXPECT_NEAR(dv1.divmon(c), 100 / fac, 1e-4);
    EXPECT_TRUE(near(avail(), {20, 20, 20, 20, 20}, 1e-3f));
    EXPECT_TRUE(closes());
}

TEST_F(Divres, TypeThreeCarriesItsWaterOutsideTheRiver) {
    // D1 returns nothing to the river (no return entries): every flow array
    // stays as it was.
    next();
    dv2.nrtn.fill(1);
    ind.numrtn = 0;
    dv2.pctrtn(d1) = 100;  // what it does not consume is lost
    const std::int32_t c = ditch("C1", "N2", 100, 0);
    opr2.ityopr(k) = 3;
    b.ruleCarriers(k, {{c, 0}});
    open();
    const Basin::Flows before = b.flows();
    const HandlerArgs a = serve();
    EXPECT_FLOAT_EQ(a.divact, 10);
    EXPECT_TRUE(b.flows() == before);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarrierStorage, N3), 10);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdFromCarrier, N3), 10);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdRiverStorage, N3), 0);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarried, N2), 10);
    EXPECT_FLOAT_EQ(dv1.divmon(c), 10);
    // Out of storage into the carrier: carrier use, not storage use.
    EXPECT_NEAR(sy3.qres(qrToCarrier, r1), 614.885, 1e-3);
    EXPECT_NEAR(sy3.qres(qrToDiversion, r1), 614.885, 1e-3);
    EXPECT_NEAR(account.accr(qrToCarrier, 1), 614.885, 1e-3);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

TEST_F(Divres, TheReplacementsCall) {
    // Type 10 from R1's first account: the right's decree of 12 cfs has 4
    // used, so 8 of the demand of 20 are delivered and the right is not
    // short: its decree is in the limit.  No volume limit (-1 or 0).
    for (float tranlim : {-1.0f, 0.0f}) {
        next();
        opr2.ityopr(k) = 10;
        sy2b.divreq(d1) = 20;
        std::int32_t ncallx = 0;
        const ShortRelease r = divresFor(1, k, 1, tranlim, 12, 4, ncallx);
        EXPECT_FLOAT_EQ(r.delivery, 8) << tranlim;
        EXPECT_FLOAT_EQ(r.release, 8) << tranlim;
        EXPECT_EQ(r.ishort, 0) << tranlim;
        EXPECT_FLOAT_EQ(opr2.divo(k), 8);
        EXPECT_TRUE(closes());
    }
    // A volume of 100 af: 1.6263 cfs, and short.
    next();
    opr2.ityopr(k) = 10;
    std::int32_t ncallx = 0;
    ShortRelease r = divresFor(1, k, 1, 100, 12, 4, ncallx);
    EXPECT_NEAR(r.delivery, 100 / fac, 1e-4);
    EXPECT_EQ(r.ishort, 1);

    // The decree used up: nothing, reason 7, not short.
    next();
    opr2.ityopr(k) = 10;
    watch(k, 102);
    r = divresFor(1, k, 1, -1, 5, 5, ncallx);
    EXPECT_FLOAT_EQ(r.delivery, 0);
    EXPECT_EQ(r.ishort, 0);
    EXPECT_EQ(why(), 7);
    EXPECT_EQ(logLines().back().substr(75, 6), "     1");  // irep

    // Account 0: all of R1's accounts, 1000 and 500 af, share a release of
    // 4 cfs (245.954 af) 2 : 1.
    next();
    opr2.ityopr(k) = 10;
    opr2.iopsou(2, k) = 0;
    open();
    r = divresFor(1, k, 1, -1, 12, 8, ncallx);
    EXPECT_FLOAT_EQ(r.release, 4);
    EXPECT_NEAR(rs1.curown(1), 1000 - 163.969, 1e-2);
    EXPECT_NEAR(rs1.curown(2), 500 - 81.9847, 1e-2);
    EXPECT_NEAR(account.accr(qrToDiversion, 1), 163.969, 1e-2);
    EXPECT_NEAR(account.accr(qrToDiversion, 2), 81.9847, 1e-2);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

TEST_F(Divres, TheReplacementsAllAccountsShareThreeToOne) {
    // Accounts of 300 and 100 af over no minimum: 4 cfs (245.954 af)
    // charged 184.4655 and 61.4885.
    next();
    const std::int32_t r2 = lake("R2", "N1", {300, 100}, {300, 100});
    opr2.ityopr(k) = 10;
    b.ruleSource(k, r2, 0);
    open();
    std::int32_t ncallx = 0;
    const ShortRelease r = divresFor(1, k, 1, -1, 12, 8, ncallx);
    EXPECT_FLOAT_EQ(r.delivery, 4);
    EXPECT_NEAR(rs1.curown(3), 300 - 184.4655, 1e-2);
    EXPECT_NEAR(rs1.curown(4), 100 - 61.4885, 1e-2);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

TEST_F(Divres, TheStructuresEfficiencyIsTheUsersOne) {
    // Structure 2 serves user 3 (structure 1 has two): the rule's 80
    // percent against the user's 50 gives 10 / 0.5 = 20, where the
    // structure's own index would read 90 and give 12.5.
    next();
    const std::int32_t d2 = ditch("D2", "N3", 50, 0);
    dv1.iusbeg(2) = 3;
    dv1.iusbeg(3) = 4;
    ind.numuse = 3;
    for (std::int32_t m = 1; m <= 12; ++m) dv3.diveff(m, 3) = 50;
    effmaxc.effmax(2) = 90;
    effmaxc.effmax(3) = 50;
    effmaxc.diwrreq(3) = 10;
    sy2b.divreq(3) = 30;
    dv2.pctrtn(d2) = 100;
    b.ruleDestination(k, d2, 1);
    opr2.iopsou(6, k) = 80;
    fuller();
    open();
    const HandlerArgs a = serve();
    EXPECT_FLOAT_EQ(a.result, 20);
    EXPECT_FLOAT_EQ(dv1.divusr(3), 20);
    EXPECT_TRUE(closes());
}

TEST_F(Divres, AccountsThatNameNoneStopAtTheRulesTurn) {
    struct Case {
        const char* what;
        std::function<void(Divres&)> set;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"no source account", [](Divres& t) { opr2.iopsou(2, t.k) = 0; },
         "          its source account iopsou(2) = 0 names no account of reservoir R1"},
        {"a source account past the reservoir's", [](Divres& t) { opr2.iopsou(2, t.k) = 3; },
         "          its source account iopsou(2) = 3 names no account of reservoir R1"},
        // The second source's account 0 would read the last account of the
        // reservoir before it; one past its own, the first of the next.
        {"a second source's account 0",
         [](Divres& t) {
             const std::int32_t r2 = t.lake("R2", "N2", {500}, {300});
             t.lake("R3", "N2", {500}, {300});
             t.b.ruleSource2(t.k, r2, 0);
         },
         "          its second source account |iopsou(4)| = 0 names no account of reservoir R2"},
        {"a second source's account past its own",
         [](Divres& t) {
             const std::int32_t r2 = t.lake("R2", "N2", {500}, {300});
             t.lake("R3", "N2", {500}, {300});
             t.b.ruleSource2(t.k, r2, -2);
         },
         "          its second source account |iopsou(4)| = 2 names no account of reservoir R2"},
        {"a destination reservoir's account 0",
         [](Divres& t) {
             const std::int32_t r2 = t.lake("R2", "N4", {500}, {0});
             t.b.ruleDestination(t.k, -r2, 0);
         },
         "          its destination account iopdes(2) = 0 names no account of reservoir R2"},
    };
    for (const Case& c : cases) {
        next();
        fresh();
        c.set(*this);
        opr1.imonsw(k, 1) = 0;  // off in January: the stop comes all the same
        EXPECT_EQ(stopCode([&] { serve(); }), 1) << c.what;
        EXPECT_TRUE(logHas("  Divres; Problem with operating rule R1.01")) << c.what << log();
        EXPECT_TRUE(logHas(c.line)) << c.what << log();
        EXPECT_TRUE(logHas("    Stopped in Divres\n")) << c.what;
        EXPECT_FLOAT_EQ(rs1.cursto(r1), 1500) << c.what;
    }
}

TEST_F(Divres, ADestinationThatIsNotADiversionOfTheRiverStops) {
    dv1.idvcod(d1) = 10100;
    EXPECT_EQ(stopCode([&] { serve(); }), 1);
    EXPECT_NE(console.screen().find("    1TH OPERATION RIGHT AT RIVER STATION        3 ASKS RELEASE FROM RESERVOIR "
                                    "NUMBER     1 AT RIVER STATION        1 IN YEAR  2000 MONTH    1 BUT IPV = 1\n"
                                    "    Stopped in Divres\n    See the *.log file\n"),
              std::string::npos)
        << console.screen();
    EXPECT_TRUE(logHas("    Stopped in Divres\n"));
}

TEST_F(Divres, TheDetailTable) {
    // A release, then a second call that finds the demand met; the table
    // against the one kept, and a value of each row by hand.
    watch(k, 102);
    serve();
    serve();
    EXPECT_EQ(ncallx, 2);
    const std::string kept = testkit::readFile(testkit::dataFile("oprules/divres.detail"));
    EXPECT_EQ(log(), kept);
    const std::vector<std::string> ls = logLines();
    ASSERT_EQ(ls.size(), 6u);
    EXPECT_EQ(ls[0], "");
    EXPECT_TRUE(ls[1].starts_with("  DivRes (Type 2 &3); Operation Right ID = R1.01        Destination Type = "
                                  "Diversion    Carrier (Y/N) = No  Reuse Plan (Y/N) = No  Release Type = Diversion "
                                  "   Called by Replace = No "));
    // Demand 10 cfs: 615 af; the account's 1000 af may go; the release and
    // delivery 615 af.
    EXPECT_EQ(field(ls[4], 89, 12), 615);
    EXPECT_EQ(field(ls[4], 89 + 2 * 12, 12), 1000);
    EXPECT_EQ(field(ls[4], 89 + 15 * 12, 12), 615);
    EXPECT_EQ(field(ls[4], 89 + 17 * 12, 12), 615);
    EXPECT_EQ(field(ls[4], 305, 5), 0);
    // The second: no demand left, reason 6, the values it never reached -1.
    EXPECT_EQ(field(ls[5], 89, 12), 0);
    EXPECT_EQ(field(ls[5], 89 + 2 * 12, 12), -1);
    EXPECT_EQ(field(ls[5], 305, 5), 6);
    EXPECT_NE(ls[5].find("Demand is zero"), std::string::npos);
}

TEST_F(Divres, TheTraceOfTheSteps) {
    ind.ichk = 4;
    serve();
    EXPECT_TRUE(logHas(" DivRes; Type 2 or 3 Processing R1.01       \n")) << log();
    EXPECT_TRUE(logHas("Divres 20 1 0\n")) << log();
}

}  // namespace
}  // namespace tav
