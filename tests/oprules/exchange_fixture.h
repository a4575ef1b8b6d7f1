// The tests of the exchange, bypass, storage and alternate-point rules: a
// hand-made basin laid out by each test (tests/river/basin.h), in January
// (61.4885 af a cfs) unless a case moves the step; structures, reservoirs
// and rules as the rule reader stores them; a handler call as the walk
// makes it, with its detail report on so that the reason it reports can be
// read; the balance of the step (rights/rights_fixture.h) and the soundness
// of what a call left.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "common/common.h"
#include "rights/handler.h"
#include "rights/rights_fixture.h"

namespace tav {

class RuleTest : public RightsTest {
public:
    using RightsTest::b;
    using RightsTest::reservoirAt;
    using RightsTest::returnsAt;
    using RightsTest::structure;
    using RightsTest::callHandler;
    using RightsTest::ditchRight;
    using RightsTest::open;
    using RightsTest::storageRightOf;

    using Nodes = std::initializer_list<std::pair<std::string_view, std::string_view>>;
    using Inflows = std::initializer_list<std::pair<std::string_view, float>>;

    // A fresh model, log and detail counter, on the network given with its
    // inflows, in month mon; the balance opens on it.
    void basin(Nodes nodes, Inflows inflows, std::int32_t mon = 1) {
        rebuild();
        fresh();
        ncallx = 0;
        b.network(nodes);
        b.month(mon, 1);
        for (const auto& [id, cfs] : inflows) b.inflow(id, cfs);
        b.settle();
        daycom.idy = 1;
        ind.ioptio = 2;
        callcom.icallo.fill(-1);
        open();
    }
    std::int32_t at(std::string_view id) const { return b.node(id); }

    // The rule served at its own place in the list, as the walk calls it,
    // with its detail report on; iwhy is then the reason the report gives
    // in the columns from `whyAt`.
    HandlerArgs serve(Handler h, std::int32_t k, std::size_t whyAt = 0) {
        listed(k, rightOperating, k);
        ind.ichk = 100 + opr2.ityopr(k);
        charx.ccall = cid.corid(k);
        const HandlerArgs a = callHandler(h, k, k);
        if (whyAt > 0) iwhy = std::stoi(lastLine().substr(whyAt, 8));
        return a;
    }
    std::int32_t iwhy = -1;

    // No node's flow below -tol cfs, no structure carrying more than its
    // capacity, no demand below -0.001 and no right past its decree.
    static ::testing::AssertionResult sound(float tol = small) {
        for (std::int32_t is = 1; is <= ind.numsta; ++is)
            if (sy2b.avail(is) < -tol || sy2b.river(is) < -tol)
                return ::testing::AssertionFailure() << "node " << is << " at " << sy2b.avail(is);
        for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
            if (dv1.divmon(nd) > dv1.divcap(nd) + small)
                return ::testing::AssertionFailure() << "structure " << nd << " carries " << dv1.divmon(nd);
            if (sy2b.divreq(nd) < -small)
                return ::testing::AssertionFailure() << "demand " << nd << " at " << sy2b.divreq(nd);
        }
        for (std::int32_t l = 1; l <= ind.numdvr; ++l)
            if (dv3.divd(l) > dv4.dcrdiv(l) + small)
                return ::testing::AssertionFailure() << "right " << l << " used " << dv3.divd(l) << " of "
                                                     << dv4.dcrdiv(l);
        return ::testing::AssertionSuccess();
    }
};

}  // namespace tav
