// The release-rule tests: the rights fixture (a hand-made basin, the
// balance of its step), with the reservoirs and the rules that release
// from them, the checks of their accounts and the fields of a detail row.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "rights/rights_fixture.h"

namespace tav {

class ReleaseTest : public RightsTest {
protected:
    // A reservoir at a node with accounts of these capacities holding these
    // contents (af), switched on, its target its capacity, with a minimum
    // storage and an outflow limit (cfs).
    std::int32_t lake(std::string_view id, std::string_view at, std::initializer_list<float> capacities,
                      std::initializer_list<float> contents, float volmin = 0, float flomax = 9999) {
        const std::int32_t nr = b.reservoir(id, at, capacities);
        b.contents(nr, contents);
        rs1.tarmax(nr) = rs1.volmax(nr);
        rs1.volmin(nr) = volmin;
        rs1.flomax(nr) = flomax;
        return nr;
    }
    // A rule of a type from account acc of reservoir nr to destination des
    // (its account or user dacc), stored as the rule reader stores it.
    std::int32_t releaseRule(std::string_view id, std::int32_t type, std::int32_t nr, std::int32_t acc,
                             std::int32_t des, std::int32_t dacc) {
        const std::int32_t k = b.rule(id, type);
        b.ruleSource(k, nr, acc).ruleDestination(k, des, dacc);
        return k;
    }
    // Calls handler h for rule k as the walk does, the rule at list
    // position k.
    HandlerArgs serveRule(Handler h, std::int32_t k, HandlerArgs in = {}) {
        listed(k, rightOperating, k);
        return callHandler(h, k, k, in);
    }

    // The step's water closes to 0.01 af (in cfs-days).
    ::testing::AssertionResult closes() const { return balanced(0.01 / 1.9835); }
    // What waits in the later slots of the rings since the balance opened,
    // af.
    double waitingAf() const { return (Ledger::take().waiting - start.waiting) * 1.9835; }

    // Every reservoir's accounts add up to its storage.
    static ::testing::AssertionResult accountsAddUp() {
        for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
            float sum = 0;
            for (std::int32_t i = rs1.nowner(nr); i < rs1.nowner(nr + 1); ++i) sum += rs1.curown(i);
            if (std::abs(sum - rs1.cursto(nr)) > 0.01f)
                return ::testing::AssertionFailure()
                       << "reservoir " << nr << ": accounts " << sum << ", storage " << rs1.cursto(nr);
        }
        return ::testing::AssertionSuccess();
    }

    // The detail rows of rule k are wanted (ichk 100 + its type, or another
    // switch given).
    static void watch(std::int32_t k, std::int32_t ichk) {
        ind.ichk = ichk;
        charx.ccall = cid.corid(k);
    }
    // The lines of the log.
    std::vector<std::string> logLines() { return testkit::lines(log()); }
    // Columns [from, from + width) of a line, read as a number.
    static double field(const std::string& line, std::size_t from, std::size_t width) {
        if (line.size() < from + width) return -9999;
        return std::stod(line.substr(from, width));
    }
};

// The basin of the releases down the river: N1 -> N2 -> N3 -> N4 -> N5
// (the outlet), 20 cfs entering at N1, in January (61.4885 af a cfs).
// Reservoir R1 at N1 holds 1000 af in its first account and 500 in its
// second (1500 over a minimum of 200), with an outflow limit of 500 cfs;
// ditch D1 at N3 asks for 10 cfs, 60 percent efficient, its returns coming
// back at N4, half in the month and half the next.  Rule R1.01 (type 2)
// releases from R1's first account to D1.
class ReleaseChain : public ReleaseTest {
public:
    using ReleaseTest::b;
    using ReleaseTest::ditch;
    using ReleaseTest::lake;
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3, N4 = 4, N5 = 5;
    ReleaseChain() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build() {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", "N5"}, {"N5", ""}});
        b.inflow("N1", 20).settle();
        r1 = lake("R1", "N1", {1000, 2000}, {1000, 500}, 200, 500);
        d1 = ditch("D1", "N3", 60, 10);
        b.returns(d1, {{"N4", 100, b.delay({50, 50})}});
        k = releaseRule("R1.01", 2, r1, 1, d1, 1);
        open();
    }
    std::int32_t r1 = 0, d1 = 0, k = 0;
};

}  // namespace tav
