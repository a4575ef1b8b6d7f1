#include "oprules/divalt.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/exchange_fixture.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

// M1 -> M2 -> M3 with a tributary T1 -> M2 in January: a right of 10 cfs
// at M1, whose structure asks for 5, diverted at an alternate point at T1.
class Alt : public RuleTest {
public:
    std::int32_t nd = 0, lr = 0, nap = 0;

    void next(float atM1 = 10, float atT1 = 2) {
        basin({{"M1", "M2"}, {"T1", "M2"}, {"M2", "M3"}, {"M3", ""}}, {{"M1", atM1}, {"T1", atT1}});
    }
    // The rule; a well alternate point depletes the river at `depletes`.
    std::int32_t rule(bool well = false, std::string_view depletes = "M2") {
        nd = structure("M1", 5);
        lr = ditchRight(nd, 10);
        const std::int32_t k = b.rule("ALT1", 39);
        if (well) {
            nap = b.well("W1", "T1", 0, 100);
            wel.divcapw(nap) = 9999;
            b.wellDepletions(nap, {{depletes, 100, b.delay({100})}});
            b.ruleDestination(k, nap);
            opr2.iopdes(3, k) = 6;
        } else {
            nap = structure("T1");
            b.ruleDestination(k, nap);
            opr2.iopdes(3, k) = 3;
        }
        b.ruleSource(k, lr);
        return k;
    }
};

struct AltCase {
    const char* what;
    float atM1;
    std::function<std::int32_t(Alt&)> set;
    float divact, demand;  // diverted, the destination's demand left
    std::int32_t ishort, ireopr;
    std::vector<float> river;  // M1, T1, M2, M3
};

TEST_F(Alt, TheRightInPriorityAtItsHeadgateDivertsAtTheAlternatePoint) {
    using A = Alt;
    const std::vector<AltCase> cases = {
        // The 2 at T1 are all the alternate point has: short of 5.
        {"the alternate point limits", 10, [](A& t) { return t.rule(); }, 2, 3, 1, 1, {10, 0, 10, 10}},
        // Water at T1, none at the headgate: nothing.
        {"a dry headgate", 0, [](A& t) { return t.rule(); }, 0, 5, 1, 0, {0, 2, 2, 2}},
        // A well at T1 depleting all of its pumping at M2 in the step: the
        // river falls at M2 and M3 only.
        {"a well alternate point", 10, [](A& t) { return t.rule(true); }, 2, 3, 1, 1, {10, 2, 10, 10}},
        {"the month's switch is off",
         10,
         [](A& t) {
             const std::int32_t k = t.rule();
             opr1.imonsw(k, 1) = 0;
             return k;
         },
         0, 5, 0, 0, {10, 2, 12, 12}},
        {"no demand",
         10,
         [](A& t) {
             const std::int32_t k = t.rule();
             sy2b.divreq(t.nd) = 0;
             return k;
         },
         0, 0, 0, 0, {10, 2, 12, 12}},
    };
    for (const AltCase& c : cases) {
        next(c.atM1);
        const std::int32_t k = c.set(*this);
        dv2.ireopr = 0;
        const HandlerArgs a = serve(&divalt, k);
        EXPECT_NEAR(a.divact, c.divact, 1e-4) << c.what;
        EXPECT_EQ(a.ishort, c.ishort) << c.what;
        EXPECT_EQ(dv2.ireopr, c.ireopr) << c.what;
        EXPECT_NEAR(dv3.divd(lr), c.divact, 1e-4) << c.what;
        EXPECT_NEAR(sy2b.divreq(nd), c.demand, 1e-4) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.divact, 1e-4) << c.what;
        EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound()) << c.what;
    }
}

struct AltBookCase {
    const char* what;
    bool well;
    std::int32_t irturn;
    // qdiv at T1 (5, 8, 24, 18) and at M1 (19), cfs.
    std::vector<float> qdiv;
};

// The 2 cfs taken at T1 for the structure at M1: diverted by priority at
// the alternate point (by a structure whose water leaves the river when
// its user is transmountain; pumped when the point is a well), carried
// from there, and delivered by that carrier at M1.
TEST_F(Alt, TheDiversionIsBookedAtTheAlternatePointAndAtTheHeadgate) {
    const std::vector<AltBookCase> cases = {
        {"a diversion", false, 1, {2, 0, 0, 2, 2}},
        {"a transmountain user", false, 4, {0, 2, 0, 2, 2}},
        {"a well", true, 1, {0, 0, 2, 2, 2}},
    };
    for (const AltBookCase& c : cases) {
        next();
        const std::int32_t k = rule(c.well);
        dv2.irturn(dv1.iusbeg(nd)) = c.irturn;
        const HandlerArgs a = serve(&divalt, k);
        EXPECT_NEAR(a.divact, 2, 1e-4) << c.what;
        EXPECT_EQ(a.ishort, 1) << c.what;
        const std::int32_t t1 = at("T1");
        EXPECT_TRUE(near({sy3.qdiv(qdRiverPriority, t1), sy3.qdiv(qdPriorityTmtn, t1), sy3.qdiv(qdWell, t1),
                          sy3.qdiv(qdCarried, t1), sy3.qdiv(qdCarrierPriority, at("M1"))},
                         c.qdiv, 1e-4f))
            << c.what;
        EXPECT_NEAR(c.well ? wel.divmonw(nap) : dv1.divmon(nap), 2, 1e-4) << c.what;
        EXPECT_NEAR(sy2.qstern(nd), -2, 1e-4) << c.what;
        EXPECT_NEAR(dv1.divusr(dv1.iusbeg(nd)), 2, 1e-4) << c.what;
        EXPECT_TRUE(near(river(), {10, c.well ? 2.0f : 0.0f, 10, 10}, 1e-3f)) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound()) << c.what;
    }
}

// Short at the alternate point: the call is recorded at T1, where the
// river ran dry.
TEST_F(Alt, AShortDestinationRecordsTheCallAtTheAlternatePoint) {
    next();
    const std::int32_t k = rule();
    serve(&divalt, k);
    EXPECT_EQ(callcom.icallo(at("T1")), at("T1"));
}

// A right that names a user its structure does not have stops the run
// rather than serve the next structure's user.
TEST_F(Alt, ARightNamingAUserItsStructureLacksStops) {
    next();
    const std::int32_t k = rule();
    dv4.idivco(2, lr) = 2;
    EXPECT_EQ(stopCode([&] { serve(&divalt, k); }), 1);
    EXPECT_TRUE(logHas("  DivAlt; Problem with operation right ALT1"));
    EXPECT_TRUE(logHas("    Stopped in DivAlt\n"));
    EXPECT_TRUE(near(river(), {10, 2, 12, 12}, 1e-3f));
}

// A well alternate point at T1 that depletes a dry tributary T2 leaves it
// 2 cfs short, a node below neither the headgate nor the alternate point:
// the run stops.
TEST_F(Alt, AWellDepletingADryReachStops) {
    basin({{"M1", "M2"}, {"T1", "M2"}, {"T2", "M2"}, {"M2", "M3"}, {"M3", ""}}, {{"M1", 10}, {"T1", 2}});
    const std::int32_t k = rule(true, "T2");
    EXPECT_EQ(stopCode([&] { serve(&divalt, k); }), 1);
    EXPECT_TRUE(logHas("  DivAlt: avail  \n"));
    EXPECT_TRUE(logHas("    Stopped in DivAlt\n"));
}

}  // namespace
}  // namespace tav
