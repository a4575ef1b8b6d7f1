// Every return pattern keeps the water it is given: what a diversion takes
// out of the river (or a well pumps) is consumed, put into the soil, comes
// back in this step, waits in the later slots of the lagged ring, or is
// lost by the structure's own return pattern, to the last drop.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "river/deplete.h"
#include "river/lagring.h"
#include "river/river_fixture.h"
#include "river/rtnsec.h"
#include "river/rtnsecw.h"
#include "river/takout.h"

namespace tav {
namespace {

struct Pattern {
    const char* what;
    bool daily;
    std::int32_t mon, slot;  // the step and its ring slot
    // The entries, each (node, percent, delay table percents).
    struct Entry {
        const char* node;
        float pct;
        std::vector<float> table;
    };
    std::vector<Entry> entries;
    std::function<void(std::int32_t nd)> set = [](std::int32_t) {};  // use rule and soil of the structure
};

const std::vector<Pattern> patterns = {
    {"all of it below, now", false, 1, 1, {{"C", 100, {100}}}},
    {"half now, half next month", false, 12, 1, {{"C", 100, {50, 50}}}},
    {"into a shorter month", false, 1, 1, {{"D", 100, {10, 90}}}},
    {"two entries round the end of the ring", false, 6, 3, {{"C", 60, {20, 30, 50}}, {"T", 40, {100}}}},
    {"at the diverter and above it", false, 2, 1, {{"B", 50, {10, 90}}, {"A", 50, {25, 25, 50}}}},
    {"a year of returns over the year's end", false, 11, 4,
     {{"D", 100, {8, 8, 8, 8, 8, 8, 8, 8, 9, 9, 9, 9}}}},
    {"a pattern that loses water", false, 3, 1, {{"C", 80, {40, 50}}}},
    {"maximum efficiency, the unmet use into the soil", false, 7, 1, {{"C", 100, {70, 30}}},
     [](std::int32_t nd) {
         effmaxc.ieffmax = 1;
         effmaxc.effmax(nd) = 80;
         effmaxc.diwrreq(nd) = 3;
         soilc.isoil = 1;
         soilc.awcr(nd) = 5000;
         soilc.awcrw(1) = 5000;
         effmaxc.diwrreqw(1) = 3;
     }},
    {"land categories", false, 5, 1, {{"C", 100, {60, 40}}},
     [](std::int32_t nd) {
         newcu.icuapp = 1;
         effmaxc.ieffmax = 1;
         tsfilec.effcon(nd) = 0.8f, tsfilec.EffF(nd) = 0.5f, tsfilec.EffS(nd) = 0.75f;
         tsfilec.AreaSF(nd) = 0.5f, tsfilec.AreaSS(nd) = 0.5f;
         effmaxc.dIwrSF(nd) = 1, effmaxc.dIwrSS(nd) = 10;
         tsfilec.effflw(1) = 0.5f, tsfilec.AreaGFw(1) = 1, effmaxc.dIwrGFw(1) = 10;
     }},
    {"daily, round the end of the ring", true, 3, 4, {{"C", 70, {10, 20, 30, 20, 20}}, {"D", 30, {50, 50}}}},
};

class Conservation : public RiverTest {
protected:
    // Builds the pattern on diversion D1 at B and well W1 at A, both using
    // 60 percent on average.
    void setUp(const Pattern& p, std::int32_t& nd, std::int32_t& nw, bool depletions = false) {
        rebuild();
        dv2.reopchk = 0.01f;
        if (p.daily)
            b.day(p.mon, p.slot);
        else
            b.month(p.mon, p.slot);
        nd = b.diversion("D1", "B", 60);
        nw = b.well("W1", "A", 0, 60);
        std::vector<Basin::Entry> entries;
        for (const Pattern::Entry& e : p.entries) entries.push_back({e.node, e.pct, b.delay(e.table)});
        b.returns(nd, entries);
        if (depletions)
            b.wellDepletions(nw, entries);
        else
            b.wellReturns(nw, entries);
        p.set(nd);
    }

    // Days of the step `k` steps after the current one.
    static float days(std::int32_t k) {
        if (daycom.iday != 0) return 1;
        return float(sy1.mthday((ind.mon + k - 1) % 12 + 1));
    }
    // The volume (cfs-days) waiting in the later slots of a ring, over every
    // structure-node column.
    static double later(const std::function<float(std::int32_t slot, std::int32_t iord)>& ring) {
        const std::int32_t len = daycom.iday == 0 ? monthRingLength() : dayRingLength();
        double v = 0;
        for (std::int32_t k = 1; k < len; ++k) {
            const std::int32_t slot = ringSlot(currentSlot(), k, len);
            for (std::int32_t iord = 1; iord <= ind.nstrnd; ++iord) v += double(ring(slot, iord)) * days(k);
        }
        return v;
    }
    static double returnsLater() {
        return later([](std::int32_t s, std::int32_t iord) { return returnRing(s, iord, 2); });
    }
    // What came back in this step, at every column's current slot.
    static double returnsNow() {
        double v = 0;
        for (std::int32_t iord = 1; iord <= ind.nstrnd; ++iord) v += returnRing(currentSlot(), iord, 2);
        return v * days(0);
    }
};

TEST_F(Conservation, ADiversionKeepsItsWater) {
    for (const Pattern& p : patterns) {
        std::int32_t nd = 0, nw = 0, ieff2 = 1;
        setUp(p, nd, nw);
        const float divact = 10;
        const float outlet = sy2b.river(D);
        takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, divact, sy2.ndnnod(B), B, 2);
        rtnsec(5, divact, 0, nd, 2, B, nd, ieff2);

        // Every return lands above the outlet: what it gained back is this
        // step's return, which the current slot holds as well.
        const double now = (double(sy2b.river(D)) - outlet + divact) * days(0);
        EXPECT_NEAR(now, returnsNow(), 1e-3) << p.what;
        const double used = (double(effmaxc.cuacc(nd)) + soilc.soilx(nd)) * days(0);
        const double lost = double(dv1.rtnstr(nd)) * days(0);
        EXPECT_NEAR(divact * days(0), used + now + returnsLater() + lost, 1e-3) << p.what;
        // The patterns do what they say.
        const std::string what = p.what;
        if (what == "a pattern that loses water")
            EXPECT_NEAR(lost, 4 * 0.28 * days(0), 1e-3);  // of 4 cfs, 80 percent of a table of 90 comes back
        else
            EXPECT_NEAR(lost, 0, 1e-3) << p.what;
        if (what.find("soil") != std::string::npos) EXPECT_NEAR(soilc.soilx(nd), 5, 1e-5);  // 8 - 3 unmet
    }
}

TEST_F(Conservation, AWellKeepsItsWater) {
    for (const Pattern& p : patterns) {
        std::int32_t nd = 0, nw = 0, ieff2 = 1;
        setUp(p, nd, nw);
        const float pumped = 10, outlet = sy2b.river(D);
        float cur = 0, tot = 0, cuact = 0;
        rtnsecw(pumped, cur, tot, cuact, 0, 2, 0, nw, 0, ieff2, 0);
        const double now = (double(sy2b.river(D)) - outlet) * days(0);
        EXPECT_NEAR(now, returnsNow(), 1e-3) << p.what;
        const double used = (double(cuact) + soilc.soilxw(nw)) * days(0);
        EXPECT_NEAR(pumped * days(0), used + now + returnsLater() + double(tot) * days(0), 1e-3) << p.what;
    }
}

TEST_F(Conservation, ADepletionIsTakenInFullOverTime) {
    for (const Pattern& p : patterns) {
        std::int32_t nd = 0, nw = 0;
        setUp(p, nd, nw, true);
        const float pumped = 10, outlet = sy2b.river(D);
        float dcur = 0;
        deplete(pumped, dcur, 0, nw);
        const double now = (double(outlet) - sy2b.river(D)) * days(0);
        double inSlot = 0;
        for (std::int32_t iord = 1; iord <= ind.nstrnd; ++iord) inSlot += depletionRing(currentSlot(), iord);
        EXPECT_NEAR(now, inSlot * days(0), 1e-3) << p.what;
        const double waiting = later([](std::int32_t s, std::int32_t iord) { return depletionRing(s, iord); });
        EXPECT_NEAR(pumped * days(0), now + waiting + double(wel.deptotw(nw)) * days(0), 1e-3) << p.what;
    }
}

}  // namespace
}  // namespace tav
