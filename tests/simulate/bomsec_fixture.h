// The begin-of-month tests: a fresh model with the log, the check file and
// the compact result file open, the five nodes of tests/river/
// river_fixture.h with no flows of their own (gage() gives them base
// flows), and the month set by run(mon, imo).  The study year is 2000; the
// run began in 1999 unless a test makes 2000 its first year (first()).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/common.h"
#include "io/units.h"
#include "rights/rights_fixture.h"
#include "simulate/bomsec.h"

namespace tav {

class BomsecTest : public RightsTest {
protected:
    static constexpr std::int32_t A = 1, B = 2, C = 3, D = 4, T = 5;

    BomsecTest() { build(); }

    void build() {
        b.network({{"A", "B"}, {"B", "C"}, {"C", "D"}, {"D", ""}, {"T", "C"}});
        ind.iystr = 1999;
        ind.iyend = 2000;
        openCompact();
    }
    void next() {
        rebuild();
        build();
    }
    static void openCompact() { ASSERT_TRUE(io::open(66, "run.b66", io::Open::replace, io::Access::direct, 96)); }
    // The run begins with this year.
    static void first() { ind.iystr = 2000; }

    // The begin of month mon, in ring slot imo.
    void run(std::int32_t mon, std::int32_t imo = 1) {
        b.month(mon, imo);
        bomsec();
    }

    // A stream gage at a node with the same base flow in every month.
    std::int32_t gage(std::string_view at, float cfs) {
        const std::int32_t i = ++ind.numrun;
        sy2.irusta(i) = b.node(at);
        for (std::int32_t m = 1; m <= 12; ++m) sy2.virinp(m, i) = cfs;
        return i;
    }

    // A storage right on reservoir nr, the next in priority, filling nrown
    // accounts from its account-th, on in every year.
    std::int32_t storageRight(std::int32_t nr, float decree, std::int32_t n2fill = 1, std::int32_t account = 1,
                              std::int32_t nrown = 1) {
        const std::int32_t l = ++ind.numrsr;
        cid.crrsid(l) = cid.cresid(nr).str() + ".S" + std::to_string(l);
        rs1.irsres(1, l) = nr;
        rs1.irsres(2, l) = account;
        rs1.nrown(l) = nrown;
        rs1.dcrres(l) = decree;
        rs1.irsrsw(l) = rs1.irsrsw0(l) = 1;
        rs1.ityrsr(l) = 1;
        rs1.n2fill(l) = n2fill;
        listed(++ind.ntorig, 2, l);
        return l;
    }

    // A node of the structure-node list, with what falls due at it in slot
    // imo: returns of the two planes and a depletion.
    static void due(std::int32_t node, std::int32_t imo, float r1, float r2, float dp) {
        std::int32_t k = sy2.iordnd(node);
        if (k == 0) {
            k = ++ind.nstrnd;
            sy2.istrnd(k) = node;
            sy2.iordnd(node) = k;
        }
        sy3.retur(imo, k, 1) = r1;
        sy3.retur(imo, k, 2) = r2;
        sy3.depl(imo, k) = dp;
    }

    // A text padded with blanks to n characters.
    static std::string pad(std::string_view s, std::size_t n) {
        std::string t(s);
        t.resize(n, ' ');
        return t;
    }
    std::string screen() const { return console.screen(); }
};

}  // namespace tav
