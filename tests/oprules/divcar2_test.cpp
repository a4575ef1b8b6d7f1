#include "oprules/divcar2.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/carrier_fixture.h"

namespace tav {
namespace {

class Divcar2 : public CarrierTest {
public:
    // A split channel of diversion right l, taken at the node of structure
    // at, carried to dest.
    std::int32_t splitRule(std::int32_t l, std::int32_t at, std::int32_t dest) {
        const std::int32_t k = carrierRule(19, -l, dest);
        opr2.iopsou(5, k) = at;
        return k;
    }
};

TEST_F(Divcar2, ItsOwnSearchLetsTheReturnsAboveTheLimitingNodeServeIt) {
    // 12 cfs at N1, a senior at N3 took 10 of them.  The split point is at
    // N1; the destination wants 10 at 50 percent efficiency and returns the
    // rest at N2 within the month.  At N3, 2 - D + 0.5 D >= 0 allows D = 4:
    // short, 2 back at N2, N3 and the outlet dry.
    next(12);
    senior("N3", 10);
    const std::int32_t l = ditchRight(structure("N1"), 99);
    const std::int32_t d = structure("N2", 10, 50);
    returnsAt(d, "N2");
    const std::int32_t k = splitRule(l, structure("N1"), d);
    const HandlerArgs a = serve(&divcar2, k);
    EXPECT_NEAR(a.divact, 4, 1e-4);
    EXPECT_EQ(a.ishort, 1);
    EXPECT_TRUE(near(river(), {8, 10, 0, 0}, 1e-3f));
    EXPECT_NEAR(sy3.qdiv(qdCarrierPriority, N2), 4, 1e-4);
    EXPECT_NEAR(dv1.divmon(d), 4, 1e-4);
    EXPECT_TRUE(logHas("  Divcar2; nd2, inode = 3 2\n")) << log();
    EXPECT_TRUE(balanced());
    EXPECT_TRUE(sound());
}

struct SplitCase {
    const char* what;
    std::function<std::int32_t(Divcar2&)> set;
    float divact;
    std::vector<float> river;
};

TEST_F(Divcar2, LimitsOfTheSplitChannel) {
    using D = Divcar2;
    const std::vector<SplitCase> cases = {
        // Taken at the split point N2, not at the source's N1.
        {"at the split point",
         [](D& t) { return t.splitRule(t.ditchRight(t.structure("N1"), 99), t.structure("N2"), t.structure("N3", 10)); },
         10, {100, 90, 90, 90}},
        // An account of 100 af in January: 100 / 61.4885 = 1.6263 cfs.
        {"the content of a reservoir account",
         [](D& t) {
             const std::int32_t k =
                 t.splitRule(t.ditchRight(t.structure("N1"), 99), t.structure("N1"), t.structure("N3", 10));
             const std::int32_t nr = t.b.reservoir("RA", "N4", {500});
             t.b.contents(nr, {100});
             t.b.ruleSource2(k, nr, 1);
             t.open();  // the account's water was there before the step
             return k;
         },
         1.6263f, {98.3737f, 98.3737f, 98.3737f, 98.3737f}},
        {"the right's remaining decree",
         [](D& t) { return t.splitRule(t.ditchRight(t.structure("N1"), 3), t.structure("N1"), t.structure("N3", 10)); },
         3, {97, 97, 97, 97}},
        // 500 af of room: 8.1316 cfs stored.
        {"a reservoir destination",
         [](D& t) {
             return t.splitRule(t.ditchRight(t.structure("N1"), 99), t.structure("N1"), -t.reservoirAt("N3", 500));
         },
         8.1316f, {91.8684f, 91.8684f, 91.8684f, 91.8684f}},
        {"its own returns make room for all it wants",
         [](D& t) {
             t.senior("N3", 95);
             const std::int32_t d = t.structure("N2", 8, 50);
             t.returnsAt(d, "N2");
             return t.splitRule(t.ditchRight(t.structure("N1"), 99), t.structure("N1"), d);
         },
         8, {92, 96, 1, 1}},
    };
    for (const SplitCase& c : cases) {
        next();
        const std::int32_t k = c.set(*this);
        EXPECT_NEAR(serve(&divcar2, k).divact, c.divact, 1e-4) << c.what;
        EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound()) << c.what;
    }
}

TEST_F(Divcar2, ARuleSwitchedOffDoesNothingAndWritesNothing) {
    const std::int32_t k = splitRule(ditchRight(structure("N1"), 99), structure("N1"), structure("N3", 10));
    opr1.imonsw(k, 1) = 0;
    const std::string before = log();
    const HandlerArgs a = serve(&divcar2, k);
    EXPECT_FLOAT_EQ(a.divact, 0);
    EXPECT_EQ(log(), before);
    EXPECT_TRUE(near(river(), {100, 100, 100, 100}));
}

}  // namespace
}  // namespace tav
