// The plan results (*.b68): the record of each plan in February 1950 of
// the small basin (28 days, 2 af a cfs-day: 56 af to a cfs-month), from
// plan quantities, rule amounts and use tables set by hand.
#include "results/outplnmo.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "io/record.h"
#include "results/results_fixture.h"

namespace tav {
namespace {

class Outplnmo : public ResultsTest {
protected:
    Outplnmo() { openAll(io::Open::replace); }

    // Plan np of a type at a node, switched on; its ID "PL<np>".
    static void plan(std::int32_t np, std::int32_t type, std::int32_t is) {
        plancom.nplan = std::max(plancom.nplan, np);
        plancom.iplntyp(np) = type;
        plancom.ipsta(np) = is;
        plancom.pon(np) = 1;
        cid.cplnid(np) = io::Text<12>("PL" + std::to_string(np));
    }
    // The bytes of plan np's record of the month, and its values by its
    // type's layout.
    static std::vector<std::byte> bytes(std::int32_t np) {
        io::Record r(180);
        EXPECT_EQ(io::readDirect(68, plancom.nplan + np, r.bytes()), io::Status::ok) << "plan " << np;
        return {r.bytes().begin(), r.bytes().end()};
    }
    struct Read {
        io::Text<12> id, node;
        std::int32_t year = 0;
        io::Text<4> month;
        std::vector<float> v;
        io::Text<3> sw, status;
        float start = 0, end = 0, perf = 0;
    };
    static Read record(std::int32_t np) {
        const PlanLayout l = planLayout(plancom.iplntyp(np));
        Read x;
        x.v.assign(std::size_t(l.values), -1.0f);
        io::Record r(180);
        EXPECT_EQ(io::readDirect(68, plancom.nplan + np, r.bytes()), io::Status::ok) << "plan " << np;
        const auto v = io::seq(x.v.data(), l.values);
        if (l.storage)
            transfer(Dir::read, l.fields, r, {x.id, x.node, x.year, x.month, v, x.start, x.end, x.perf});
        else
            transfer(Dir::read, l.fields, r, {x.id, x.node, x.year, x.month, v, x.sw, x.status, x.perf});
        return x;
    }
    // n values, all 0 but those given (1-based).
    static std::vector<float> values(std::int32_t n, std::initializer_list<std::pair<std::int32_t, float>> set) {
        std::vector<float> v(std::size_t(n), 0.0f);
        for (const auto& [k, x] : set) v[std::size_t(k - 1)] = x;
        return v;
    }
};

TEST_F(Outplnmo, ATermsAndConditionsPlanIsShortOfWhatItsSourcesLeave) {
    // Owed 10 cfs; its two source rules move 4 and 2, and 6 were delivered
    // under it: short 10 - 6 = 4, its total the demand.
    plan(1, 1, B);
    plancom.pdivp(1) = 6;
    plancom.pdemT(1) = 10;
    ind.numopr = 3;
    opr2.divo(1) = 4;
    opr2.divo(2) = 2;
    useSlot(1, 1, {0, 1, 0, 0, 0});
    useSlot(1, 2, {0, 2, 0, 0, 0});
    outplnmo();
    const Read r = record(1);
    EXPECT_EQ(r.id, "PL1");
    EXPECT_EQ(r.node, "ND_B");
    EXPECT_EQ(r.year, 1950);
    EXPECT_EQ(r.month, "FEB");
    EXPECT_EQ(r.v, values(28, {{1, 6}, {2, 10}, {3, 4}, {4, 2}, {23, 4}, {24, 10}}));

    // A re-diversion to storage of 1.5 counts among what the sources gave
    // (short 10 - 7.5); the four places of re-diverted storage stay 0.
    useSlot(1, 2, {0, 2, 3, 0, 0});
    opr2.divo(3) = 1.5f;
    outplnmo();
    EXPECT_EQ(record(1).v, values(28, {{1, 6}, {2, 10}, {3, 4}, {4, 2}, {23, 2.5f}, {24, 10}}));
}

TEST_F(Outplnmo, UsesBeyondTheLastPlaceAddToIt) {
    // A reuse plan of a diversion (type 4) with a supply of 7 cfs and 22
    // uses, rule k moving k cfs, two to a slot: places 2 to 20 take rules 1
    // to 19, place 21 the rest (20 + 21 + 22), the total all (253).
    plan(1, 4, D);
    sy3.qdiv(qdPlanSupply, D) = 7;
    ind.numopr = 22;
    for (std::int32_t k = 1; k <= 22; ++k) opr2.divo(k) = float(k);
    for (std::int32_t j = 1; j <= 11; ++j) useSlot(1, j, {0, 0, 0, 2 * j - 1, 2 * j});
    outplnmo();
    std::vector<float> want = values(22, {{1, 7}, {21, 63}, {22, 253}});
    for (std::int32_t k = 1; k <= 19; ++k) want[std::size_t(k)] = float(k);
    EXPECT_EQ(record(1).v, want);
}

TEST_F(Outplnmo, APlanThatIsOffStillWritesWhatItsRulesMoved) {
    // A reuse-reservoir plan at ND_C, off: no supply (the node's 9 cfs is
    // not taken); its one use of 4 cfs and its evaporation of 0.5 follow
    // in places 2 and 3, and its storage of 112 and 168 af are 2 and 3 cfs.
    plan(1, 3, C);
    plancom.pon(1) = 0;
    sy3.qdiv(qdPlanSupply, C) = 9;
    ind.numopr = 1;
    opr2.divo(1) = 4;
    plancom.pevap(1) = 0.5f;
    useSlot(1, 1, {0, 0, 0, 0, 1});
    useSlot(1, 2, {1, 0, 0, 0, 0});
    plancom.pstoi(1) = 112;
    plancom.psto2(1) = 168;
    outplnmo();
    const Read r = record(1);
    EXPECT_EQ(r.node, "ND_C");
    EXPECT_EQ(r.v, values(22, {{2, 4}, {3, 0.5f}, {22, 4.5f}}));
    EXPECT_EQ(r.start, 2);
    EXPECT_EQ(r.end, 3);

    // On, without slots: its supply alone, no evaporation.
    plancom.pon(1) = 1;
    plancom.nplnuse(1) = 0;
    outplnmo();
    EXPECT_EQ(record(1).v, values(22, {{1, 9}}));
}

TEST_F(Outplnmo, ARecordOfEachTypeByteForByte) {
    // Every plan on, with the same quantities: delivered 1, demand 2,
    // supply 3, the plan column of its node 4 and the carried column 5;
    // storage 112 and 168 af; a performance value of 5.  The odd types
    // report their switch.
    struct Case {
        std::int32_t type, used;
        std::vector<float> v;
        bool storage;
    } cases[] = {
        {1, 154, values(28, {{1, 1}, {2, 2}, {23, 2}, {24, 2}}), false},
        {2, 138, values(24, {{1, 1}, {2, 2}, {23, 2}, {24, 2}}), false},
        {3, 132, values(22, {{1, 4}}), true},
        {4, 130, values(22, {{1, 4}}), false},
        {5, 132, values(22, {{1, 4}}), true},
        {6, 130, values(22, {{1, 4}}), false},
        {7, 130, values(22, {{1, 5}}), false},
        {8, 134, values(23, {{1, 1}, {2, 3}}), false},
        {9, 132, values(22, {{1, 1}}), true},
        {10, 138, values(24, {{1, 1}, {2, 2}, {23, 2}, {24, 2}}), false},
        // An accounting plan keeps its demand in the second place.
        {11, 130, values(22, {{1, 4}, {2, 2}}), false},
    };
    for (std::int32_t np = 1; np <= 11; ++np) {
        plan(np, np, D);
        plancom.pdivp(np) = 1;
        plancom.pdemT(np) = 2;
        plancom.psuplyT(np) = 3;
        plancom.pstoi(np) = 112;
        plancom.psto2(np) = 168;
        plancom.plnperf(np) = 5;
        plancom.ipfail(np) = np % 2;
    }
    sy3.qdiv(qdPlanSupply, D) = 4;
    sy3.qdiv(qdCarried, D) = 5;
    // A type of no record, last: its place stays past the end of the file.
    plan(12, 12, D);
    outplnmo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::int32_t np = c.type;
        EXPECT_EQ(layoutBytes(planLayout(c.type).fields), c.used);
        // The performance value stays with a plan whose switch is on; a T&C
        // plan's is fac x V(31), which nothing fills: 0.
        const bool on = np % 2 == 1 && c.type != 1;
        io::Record want(180);
        want.put(cid.cplnid(np)).put(io::Text<12>("ND_D")).put(std::int32_t(1950)).put(io::Text<4>("FEB"));
        for (float x : c.v) want.put(x);
        if (c.storage) want.put(2.0f).put(3.0f);
        else want.put(np % 2 == 1 ? " On" : "Off").put(on ? " On" : "Off");
        want.put(on ? 5.0f : 0.0f);
        EXPECT_EQ(want.pos(), c.used);
        const std::vector<std::byte> got = bytes(np);
        EXPECT_TRUE(std::equal(got.begin(), got.end(), want.bytes().begin()));
        EXPECT_EQ(plancom.plnperf(np), on ? 5.0f : 0.0f);
        EXPECT_EQ(record(np).v, c.v);
    }
    io::Record r(180);
    EXPECT_EQ(io::readDirect(68, 12 + 12, r.bytes()), io::Status::end);
}

TEST_F(Outplnmo, APlanOnWithoutASupplyOrDemandStops) {
    plan(1, 2, B);
    plan(2, 0, B);
    EXPECT_EQ(stopCode([] { outplnmo(); }), 1);
    EXPECT_TRUE(logHas(" OutPlnMo; Problem cannot find a supply or demand for \n"
                       "           Plan number     2 Plan Type     0 Plan ID PL2         \n"
                       " Stopped in OutPlnMo, see log file (*.log)\n"))
        << log();
    EXPECT_TRUE(console.screen().ends_with(" Stopped in OutPlnMo, see log file (*.log)\nStop 1\n")) << console.screen();
    // Off, it writes nothing and goes on.
    fresh();
    openAll(io::Open::replace);
    plancom.pon(2) = 0;
    EXPECT_EQ(stopCode([] { outplnmo(); }), -1);
}

}  // namespace
}  // namespace tav
