// The carrier tests: a chain N1 -> N2 -> N3 -> N4 (the outlet) with its
// inflow at N1, in January (61.4885 af a cfs) unless a case moves the
// step; structures on it, carrier rules as the rule reader stores them, a
// handler call as the walk makes it, the balance of the step
// (rights/rights_fixture.h) and the soundness of what a call left.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "common/common.h"
#include "rights/divrig.h"
#include "rights/handler.h"
#include "rights/rights_fixture.h"

namespace tav {

class CarrierTest : public RightsTest {
public:
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3, N4 = 4;
    using RightsTest::b;
    using RightsTest::reservoirAt;
    using RightsTest::returnsAt;
    using RightsTest::structure;
    using RightsTest::ditchRight;
    using RightsTest::storageRightOf;
    using RightsTest::callHandler;
    using RightsTest::open;

    CarrierTest() { build(100, 1); }
    // A fresh model, log and detail counter for the next case: inflow cfs
    // at N1 in month mon.
    void next(float inflow = 100, std::int32_t mon = 1) {
        rebuild();
        fresh();
        ncallx = 0;
        build(inflow, mon);
    }


    // A rule of a type from a source to a destination, with no operating
    // limit (the reader's 9999) and the destination's account or user 1.
    std::int32_t carrierRule(std::int32_t type, std::int32_t source, std::int32_t dest) {
        const std::int32_t k = b.rule("CAR" + std::to_string(ind.numopr + 1), type);
        b.ruleSource(k, source).ruleDestination(k, dest, 1);
        opr2.OprLimit(k) = 9999;
        opr1.OprPct(k) = 100;
        return k;
    }

    // A senior diversion right at a node, served before the rule: its
    // structure consumes what it takes.
    void senior(std::string_view at, float demand) {
        const std::int32_t l = ditchRight(structure(at, demand), 9999);
        listed(90 + l, rightDiversion, l);
        callHandler(&divrig, 90 + l, l);
    }

    // The rule served at its own place in the list, as the walk calls it.
    HandlerArgs serve(Handler h, std::int32_t k) {
        listed(k, rightOperating, k);
        return callHandler(h, k, k);
    }

    // No node's flow below -0.001 cfs, no structure carrying more than its
    // capacity, no demand below -0.001.
    static ::testing::AssertionResult sound() {
        for (std::int32_t is = 1; is <= ind.numsta; ++is)
            if (sy2b.avail(is) < -small || sy2b.river(is) < -small)
                return ::testing::AssertionFailure() << "node " << is << " at " << sy2b.avail(is);
        for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
            if (dv1.divmon(nd) > dv1.divcap(nd) + small)
                return ::testing::AssertionFailure() << "structure " << nd << " carries " << dv1.divmon(nd);
            if (sy2b.divreq(nd) < -small)
                return ::testing::AssertionFailure() << "demand " << nd << " at " << sy2b.divreq(nd);
        }
        return ::testing::AssertionSuccess();
    }

private:
    void build(float inflow, std::int32_t mon) {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", ""}});
        b.month(mon, 1);
        b.inflow("N1", inflow).settle();
        daycom.idy = 1;
        ind.ioptio = 2;
        callcom.icallo.fill(-1);
        open();
    }
};

}  // namespace tav
