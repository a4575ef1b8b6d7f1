#include "oprules/replace.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/release_fixture.h"
#include "rights/divrig.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

// January.  N1 -> N2 -> N3 -> N4 (the outlet), 4 cfs entering at N1.
// Reservoir R1 at N1 and R2 at N2, each holding 1000 af in one account;
// ditch D3 at N3, replaceable, with right 3.0 (decree 10) and a demand of
// 10, no returns (efficiency 100).  Type 10 rules 5.0 from R1 and 6.0 from
// R2, tried in that order; both release down the river to D3.
class Replace : public ReleaseTest {
protected:
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3, N4 = 4;
    static constexpr int xrp = 51;

    Replace() { build(); }
    // The releases keep within the right's remaining decree in every case.
    void TearDown() override { EXPECT_FALSE(logHas("Replace; Problem diversion > decree")) << log(); }
    void build() {
        io::open(xrp, "run.xrp", io::Open::replace);
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", ""}});
        b.inflow("N1", 4).settle();
        b.month(1, 1);
        r1 = lake("R1", "N1", {1000}, {1000});
        r2 = lake("R2", "N2", {1000}, {1000});
        d = ditch("D3", "N3", 100, 10);
        l2 = ditchRight(d, 10);
        k1 = b.rule("R1.REP", 10);
        k2 = b.rule("R2.REP", 10);
        repx.irepn = 2;
        const std::int32_t rules[] = {k1, k2}, lakes[] = {r1, r2};
        for (std::int32_t e = 1; e <= 2; ++e) {
            repx.irepop(e) = rules[e - 1];
            repx.ireprs(e) = lakes[e - 1];
            repx.irepac(e) = 1;
            repx.irepord(e) = e;
            repx.irepexp(e, d) = 0;
        }
        repx.ireptyp(d) = 1;
        listed(1, rightDiversion, l2);
    }
    void next() {
        io::closeAll();
        rebuild();
        fresh();
        ncall = {};
        build();
    }
    // The right takes what the river has, then the replacement serves it.
    HandlerArgs serve(const ReplacementReleases& with = {}, std::int32_t nrepcal = 0) {
        open();
        shortAfter = callHandler(&divrig, 1, l2).ishort;
        HandlerArgs a;
        a.counters = &ncall;
        a.nrepcal = nrepcal;
        a.fac = stepFac();
        replaceWith(with, 1, l2, a);
        return a;
    }
    std::vector<std::string> report() {
        io::flush(xrp);
        return testkit::lines(testkit::readFile(dir.path() / "run.xrp"));
    }
    // A number of a report line: field 11 (Release) is column 0 of these.
    static double at(const std::string& line, std::int32_t col) { return field(line, 124 + 10 * col, 10); }

    std::int32_t r1 = 0, r2 = 0, d = 0, l2 = 0, k1 = 0, k2 = 0, shortAfter = 0;
    StepCounters ncall{};
};

TEST_F(Replace, TheFirstReplacementReservoirServesTheShortRight) {
    const HandlerArgs a = serve();
    // The right takes the 4 of the river and is short; R1 releases the 6
    // left of its decree and demand: 6 x 61.4885 = 368.93 af.
    EXPECT_EQ(shortAfter, 1);
    EXPECT_NEAR(a.divact, 6, 1e-5);
    EXPECT_NEAR(dv3.divd(l2), 10, 1e-5);
    EXPECT_NEAR(rs1.cursto(r1), 1000 - 6 * fac, 1e-2);
    EXPECT_NEAR(rs1.cursto(r1), 631.07, 1e-2);
    EXPECT_FLOAT_EQ(opr2.divo(k1), 6);
    // Rule 6.0 is not tried.
    EXPECT_FLOAT_EQ(rs1.cursto(r2), 1000);
    EXPECT_FLOAT_EQ(opr2.divo(k2), 0);
    EXPECT_EQ(ncall[10], 1);
    const std::vector<std::string> ls = report();
    ASSERT_EQ(ls.size(), 6u);
    EXPECT_EQ(ls[0], "#");
    EXPECT_EQ(ls[1], "#" + std::string(72, '_'));
    EXPECT_TRUE(ls[2].starts_with("#  Yr Mon     Iter   Count Opr ID       Type     Source ID    Source Name"));
    EXPECT_EQ(ls[5].substr(0, 61), " 2000 JAN        0       1 R1.REP       Direct   R1          ");
    EXPECT_NEAR(at(ls[5], 0), 368.93, 1e-2);  // Release
    EXPECT_NEAR(at(ls[5], 1), 368.93, 1e-2);  // Tot-Rel
    EXPECT_NEAR(at(ls[5], 2), 368.93, 1e-2);  // Divert
    EXPECT_NEAR(at(ls[5], 3), 368.93, 1e-2);  // Tot-Div
    EXPECT_NEAR(at(ls[5], 4), 0, 1e-6);       // DepAdj
    EXPECT_NEAR(at(ls[5], 5), 100, 1e-6);     // Rel%
    EXPECT_NEAR(at(ls[5], 6), 368.93, 1e-2);  // Divo
    EXPECT_EQ(ls[5].substr(194), "         0");
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
    EXPECT_LE(dv3.divd(l2), dv4.dcrdiv(l2) + 1e-5f);
    EXPECT_FALSE(logHas("Replace; Problem diversion > decree"));
}

TEST_F(Replace, ARuleThatCannotServeLeavesItToTheNext) {
    struct Case {
        const char* what;
        std::function<void()> set;
        std::int32_t lines;  // of the report, its header included
        float fromR2;        // cfs
    };
    const std::vector<Case> cases = {
        // R1 empty: it finds nothing, is short, and rule 6.0 serves the right.
        {"R1 empty", [this] { b.contents(r1, {0}); }, 6, 6},
        {"rule 5.0 off", [this] { opr2.ioprsw(k1) = 0; }, 6, 6},
        {"rule 5.0 before its years", [this] { opr2.ioBeg(k1) = 2001; }, 6, 6},
        {"rule 5.0 after its years", [this] { opr2.ioEnd(k1) = 1999; }, 6, 6},
        // The structure is not short once it is off in the month: the
        // release gives no shortage, and the trial ends there.
        {"rule 5.0 off in January", [this] { opr1.imonsw(k1, 1) = 0; }, 0, 0},
    };
    for (const Case& c : cases) {
        next();
        c.set();
        const HandlerArgs a = serve();
        EXPECT_NEAR(a.divact, c.fromR2, 1e-5) << c.what;
        EXPECT_NEAR(opr2.divo(k2), c.fromR2, 1e-5) << c.what;
        EXPECT_FLOAT_EQ(opr2.divo(k1), 0) << c.what;
        EXPECT_NEAR(dv3.divd(l2), 4 + c.fromR2, 1e-5) << c.what;
        EXPECT_EQ(std::int32_t(report().size()), c.lines) << c.what;
        if (c.lines > 0) EXPECT_EQ(report()[5].substr(27, 12), "R2.REP      ") << c.what;
        EXPECT_TRUE(closes()) << c.what;
        EXPECT_TRUE(accountsAddUp()) << c.what;
    }
}

TEST_F(Replace, ARightWithItsDecreeUsedUpIsNotServed) {
    // The right took its decree of 4 from the river: reason 3 for both.
    dv4.dcrdiv(l2) = 4;
    const HandlerArgs a = serve();
    EXPECT_FLOAT_EQ(a.divact, 0);
    EXPECT_FLOAT_EQ(rs1.cursto(r1), 1000);
    EXPECT_FLOAT_EQ(rs1.cursto(r2), 1000);
    EXPECT_TRUE(report().empty());
    EXPECT_EQ(ncall[10], 0);
    EXPECT_TRUE(closes());
}

// The release routines' double: what each trial releases and delivers.
struct Scripted {
    ShortRelease r;
    std::int32_t lr = 0, irep = 0;
    float tranlim = 0, dcrdivx = 0, divdx = 0;
};
std::vector<Scripted> script;
std::size_t played = 0;
std::vector<std::string> kinds;
ShortRelease play(std::int32_t, std::int32_t lr, std::int32_t irep, float tranlim, float dcrdivx, float divdx,
                  std::int32_t& ncallx) {
    ++ncallx;
    Scripted& s = script.at(played++);
    s.lr = lr;
    s.irep = irep;
    s.tranlim = tranlim;
    s.dcrdivx = dcrdivx;
    s.divdx = divdx;
    opr2.divo(lr) += s.r.release;
    return s.r;
}
ShortRelease direct(std::int32_t iw, std::int32_t lr, std::int32_t irep, float tranlim, float dcrdivx, float divdx,
                    std::int32_t& ncallx) {
    kinds.push_back("direct");
    return play(iw, lr, irep, tranlim, dcrdivx, divdx, ncallx);
}
ShortRelease exchange(std::int32_t iw, std::int32_t lr, std::int32_t irep, float tranlim, float dcrdivx, float divdx,
                      std::int32_t& ncallx) {
    kinds.push_back("exchange");
    return play(iw, lr, irep, tranlim, dcrdivx, divdx, ncallx);
}

class ReplaceDouble : public Replace {
protected:
    ReplaceDouble() {
        script.clear();
        kinds.clear();
        played = 0;
    }
    HandlerArgs serveScripted(std::vector<ShortRelease> releases, std::int32_t nrepcal = 0) {
        script.clear();
        for (const ShortRelease& r : releases) script.push_back({r});
        played = 0;
        return serve({&direct, &exchange}, nrepcal);
    }
};

TEST_F(ReplaceDouble, OnlyTheDepletionReplaced) {
    // ireptyp -1: the record asks for the depletion only; the double
    // releases 3.6 for a diversion of 6.  DepAdj 2.4 x 61.4885 = 147.57.
    repx.ireptyp(d) = -1;
    const HandlerArgs a = serveScripted({{3.6f, 6, 0}});
    EXPECT_FLOAT_EQ(a.divact, 3.6f);
    EXPECT_EQ(opr2.iopsou(4, k1), -1);
    EXPECT_EQ(opr2.iopdes(1, k1), d);
    EXPECT_EQ(opr2.iopdes(2, k1), 1);
    EXPECT_EQ(opr2.iopsou(1, k1), r1);
    EXPECT_EQ(opr2.iopsou(2, k1), 1);
    EXPECT_EQ(opr2.iExPoint(k1), 0);
    // The routine gets the place of the rule, no volume limit, the decree
    // and what the right took.
    EXPECT_EQ(script[0].lr, k1);
    EXPECT_EQ(script[0].irep, 1);
    EXPECT_FLOAT_EQ(script[0].tranlim, -1);
    EXPECT_FLOAT_EQ(script[0].dcrdivx, 10);
    EXPECT_FLOAT_EQ(script[0].divdx, 4);
    EXPECT_EQ(ncall[2], 1);
    EXPECT_NEAR(dv3.divd(l2), 10, 1e-5);
    const std::vector<std::string> ls = report();
    ASSERT_EQ(ls.size(), 6u);
    EXPECT_NEAR(at(ls[5], 0), 3.6 * fac, 1e-2);
    EXPECT_NEAR(at(ls[5], 2), 368.93, 1e-2);
    EXPECT_NEAR(at(ls[5], 4), 147.57, 1e-2);
    EXPECT_NEAR(at(ls[5], 5), 60.00, 1e-6);
}

TEST_F(ReplaceDouble, TheCallReturnsAllItReleasedAndTheTotalsRunOverTheStep) {
    // Rule 5.0 releases 2 and leaves the right short, rule 6.0 by exchange
    // releases 3 and does not: 5 in the call, two lines under one header.
    repx.irepexp(2, d) = N4;
    HandlerArgs a = serveScripted({{2, 2, 1}, {3, 3, 0}});
    EXPECT_FLOAT_EQ(a.divact, 5);
    EXPECT_EQ(kinds, (std::vector<std::string>{"direct", "exchange"}));
    EXPECT_EQ(opr2.iExPoint(k2), N4);
    EXPECT_EQ(script[1].irep, 2);
    EXPECT_FLOAT_EQ(script[1].divdx, 4 + 2);
    EXPECT_EQ(ncall[2], 1);
    EXPECT_EQ(ncall[4], 1);
    std::vector<std::string> ls = report();
    ASSERT_EQ(ls.size(), 7u);
    EXPECT_EQ(ls[6].substr(40, 8), "Exchange");
    EXPECT_NEAR(at(ls[6], 1), 5 * fac, 1e-2);  // Tot-Rel
    EXPECT_NEAR(at(ls[6], 3), 5 * fac, 1e-2);  // Tot-Div
    EXPECT_EQ(ls[5].substr(194), "         1");

    // A later call of the step (after a restart) adds to the totals and
    // writes no second header: the right finds the decree left (1 cfs).
    script = {{{1, 1, 0}}};
    played = 0;
    dv3.divd(l2) = 9;
    HandlerArgs b2;
    b2.counters = &ncall;
    b2.nrepcal = 1;
    replaceWith({&direct, &exchange}, 1, l2, b2);
    EXPECT_FLOAT_EQ(b2.divact, 1);
    ls = report();
    ASSERT_EQ(ls.size(), 8u);
    EXPECT_EQ(ls[7].substr(18, 8), "       2");  // Count: the call of the step
    EXPECT_NEAR(at(ls[7], 1), 6 * fac, 1e-2);
}

TEST_F(ReplaceDouble, NothingReleasedWritesNothing) {
    // Both rules find nothing and stay short: reasons 4 and 5, no line,
    // no header.
    repx.irepexp(2, d) = N4;
    const HandlerArgs a = serveScripted({{0, 0, 1}, {0, 0, 1}});
    EXPECT_FLOAT_EQ(a.divact, 0);
    EXPECT_EQ(played, 2u);
    EXPECT_TRUE(report().empty());
    EXPECT_EQ(ncall[10], 0);
}

TEST_F(ReplaceDouble, TheLogDetailUnder110) {
    ind.ichk = 110;
    serveScripted({{6, 6, 0}});
    const std::vector<std::string> ls = logLines();
    ASSERT_GE(ls.size(), 7u) << log();
    EXPECT_EQ(ls[ls.size() - 5], " Replace  ");
    EXPECT_TRUE(ls[ls.size() - 4].starts_with(" Year Mon     Iter   Count Opr ID       Type     Source ID"));
    // Release (10.3) and Tot-Rel (10.1) after the ten leading fields.
    const std::string& row = ls.back();
    EXPECT_NEAR(field(row, 124, 10), 368.931, 1e-3);
    EXPECT_NEAR(field(row, 134, 10), 368.9, 1e-6);
    // l2, lr, nrwr and ishort.
    EXPECT_EQ(row.substr(144, 23), "    1    1    0       0");
}

}  // namespace
}  // namespace tav
