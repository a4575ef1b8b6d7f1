/*
 * Checks somnmy, which sorts keys ascending and returns their one-based positions, and rigsor,
 * which puts rights and operating rules of several types into one list by administration number.
 * The sort tests go through order(), which copies the keys into one-based arrays. The list tests
 * fill global counts and number tables with rights(), call rigsor and read sy2.nwrord back with
 * list(). That state is shared, so rights() has to run before rigsor, and a test that wants odd
 * counts changes them between the two calls.
 */
#include "input/rigsor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "frame/messages.h"
#include "io/format.h"

namespace tav {
namespace {

using Ints = std::vector<std::int32_t>;
using Keys = std::vector<double>;

// The order somnmy gives the keys.
Ints order(const Keys& keys) {
    // An empty key list still gets arrays of one element, while n stays 0, so both loops are
    // skipped and the result is empty.
    const int n = int(keys.size());
    Arr1<double> key(std::max(n, 1));
    Arr1<std::int32_t> iord(std::max(n, 1));
    for (int i = 1; i <= n; ++i) key(i) = keys[std::size_t(i - 1)];
    somnmy(key, iord, n, maxnwr);
    Ints v;
    for (int i = 1; i <= n; ++i) v.push_back(iord(i));
    return v;
}

TEST(Somnmy, SortsAscendingAndKeepsKeysWithinTheToleranceInTheirOrder) {
    // The tolerance is the single-precision 1.0e-6: 9.999999974752427e-07.
    const double tol = double(1.0e-6f);
    // The expected order holds one-based positions, not ranks: with keys 3 1 2 0 the smallest is
    // the fourth, then come the second, third and first, giving 4 2 3 1.
    struct Case {
        const char* name;
        Keys keys;
        Ints order;
    } cases[] = {
        {"no keys", {}, {}},
        {"one key", {7.5}, {1}},
        {"3 1 2 0", {3, 1, 2, 0}, {4, 2, 3, 1}},
        {"already in order", {1, 2, 3}, {1, 2, 3}},
        {"reversed", {5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}},
        {"equal keys keep their order", {2, 1, 2, 1, 2}, {2, 4, 1, 3, 5}},
        {"the later smaller by 5.0e-7", {1000.0, 1000.0 - 5.0e-7}, {1, 2}},
        {"the later smaller by 2.0e-6", {1000.0, 1000.0 - 2.0e-6}, {2, 1}},
        {"the later smaller by just less than the tolerance", {0.0, -0.999999 * tol}, {1, 2}},
        {"the later smaller by just more than the tolerance", {0.0, -1.000001 * tol}, {2, 1}},
        // Between the single- and the double-precision 1.0e-6: exchanged
        // only because the tolerance is the single-precision one.
        {"the later smaller by 9.999999985e-7", {0.0, -9.999999985e-7}, {2, 1}},
        {"the later larger by 2.0e-6", {1.0, 1.0 + 2.0e-6}, {1, 2}},
        // Each key closer than the tolerance to the one before: no two
        // neighbours change places, though the last is 1.8e-6 below the
        // first.
        {"a chain of near keys", {10.0, 10.0 - 0.6e-6, 10.0 - 1.2e-6, 10.0 - 1.8e-6}, {1, 2, 3, 4}},
        {"a near chain behind a smaller key", {5.0, 1.0, 1.0 - 0.6e-6, 1.0 - 1.2e-6}, {2, 3, 4, 1}},
        // One near pair among keys far apart: the pair keeps its order.
        {"a near pair among keys far apart", {3.0, 1.0, 2.0, 1.0 - 0.5e-6, 0.0}, {5, 2, 4, 3, 1}},
        {"negative and large numbers", {99999.0, -1.0, 0.0, 19811231.00001, 19811231.0}, {2, 3, 1, 5, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(order(c.keys), c.order);
    }
}

// Different grid values lie at least 0.001 apart, a thousand times the tolerance, and equal picks
// give identical doubles, so the tolerance decides nothing here and a plain comparison can supply
// the expected order.
TEST(Somnmy, GivesTheStableOrderOfWellSeparatedKeys) {
    // Keys on a grid of 0.001 with many repeats: the result is the stable
    // sort, whatever the start.
    std::mt19937 gen(12345);
    std::uniform_int_distribution<int> pick(0, 300);
    for (int n : {2, 3, 17, 500, 6285}) {
        SCOPED_TRACE(n);
        Keys keys;
        for (int i = 0; i < n; ++i) keys.push_back(10000.0 + 0.001 * pick(gen));
        Ints expected(static_cast<std::size_t>(n), 0);
        std::iota(expected.begin(), expected.end(), 1);
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int a, int b) { return keys[std::size_t(a - 1)] < keys[std::size_t(b - 1)]; });
        EXPECT_EQ(order(keys), expected);
    }
}

// n equals nmax in all three calls, so the length of the arrays is what counts: first iord alone
// is too short, then both hold 3 of 4 entries, and last 3 entries fit exactly.
TEST(Somnmy, RefusesMoreEntriesThanItsListsHold) {
    Arr1<double> key(3);
    Arr1<std::int32_t> iord(2);
    EXPECT_THROW(somnmy(key, iord, 3, 3), std::out_of_range);
    Arr1<std::int32_t> iord3(3);
    EXPECT_THROW(somnmy(key, iord3, 4, 4), std::out_of_range);
    EXPECT_NO_THROW(somnmy(key, iord3, 3, 3));
}

// ---- the priority list ----------------------------------------------------------------------------

class RigsorTest : public FrameTest {
protected:
    // Rights of each type with these administration numbers.
    static void rights(const Keys& isf, const Keys& res, const Keys& div, const Keys& opr, const Keys& wel) {
        // Writes the numbers from index 1 and returns their count; entries past it keep what an
        // earlier call left, so the count alone marks where a table ends.
        const auto set = [](Arr1<double>& a, const Keys& k) {
            for (std::size_t i = 0; i < k.size(); ++i) a(int(i + 1)) = k[i];
            return std::int32_t(k.size());
        };
        ind.numfrr = set(right.rifnk, isf);
        ind.numrsr = set(right.rresnk, res);
        ind.numdvr = set(right.rdvnk, div);
        ind.numpow = 0;
        ind.numopr = set(right.roprnk, opr);
        welr.numdvrw = set(right.rdvnkw, wel);
        // Operating rules are left out of nwrtot and come in with ntorig: one instream, one
        // reservoir, three diversion and one well right plus one rule give 6 and 7.
        ind.nwrtot = ind.numfrr + ind.numrsr + ind.numdvr + welr.numdvrw;
        ind.ntorig = ind.nwrtot + ind.numopr;
    }
    // nwrord(1..2, 1..n) as (type, index) pairs.
    static std::vector<std::pair<int, int>> list(int n) {
        std::vector<std::pair<int, int>> v;
        for (int k = 1; k <= n; ++k) v.emplace_back(sy2.nwrord(1, k), sy2.nwrord(2, k));
        return v;
    }
};

using List = std::vector<std::pair<int, int>>;

// Diversion 2 with number 4 goes first; the six entries sharing 5 follow by type code 1, 2, 3, 5,
// 6, with diversion 1 before diversion 3.
TEST_F(RigsorTest, EqualNumbersGoInstreamReservoirDiversionRuleWellAndWithinATypeInFileOrder) {
    rights({5}, {5}, {5, 4, 5}, {5}, {5});
    rigsor(maxnwr);
    EXPECT_EQ(list(7), (List{{3, 2}, {1, 1}, {2, 1}, {3, 1}, {3, 3}, {5, 1}, {6, 1}}));
}

// Diversion 2 is 5.0e-7 below the 30.25 of the reservoir and of well 1, which is within the sort's
// tolerance, so it stays between them in type order instead of moving ahead.
TEST_F(RigsorTest, OrdersEveryTypeByItsAdministrationNumber) {
    rights({19500101.5, 100}, {30.25}, {1.0e5, 30.25 - 5.0e-7, 2}, {1}, {30.25, 99998.9});
    dv4.idvron(2) = 0;  // a switched-off right stands at its number
    rigsor(maxnwr);
    EXPECT_EQ(list(9),
              (List{{5, 1}, {3, 3}, {2, 1}, {3, 2}, {6, 1}, {1, 2}, {6, 2}, {3, 1}, {1, 1}}));
}

TEST_F(RigsorTest, NoRightsOrOneRight) {
    // 99 is no type code used in these lists, so finding it again after the first call shows that
    // nothing was stored.
    sy2.nwrord(1, 1) = 99;
    sy2.nwrord(2, 1) = 99;
    rights({}, {}, {}, {}, {});
    rigsor(maxnwr);
    EXPECT_EQ(list(1), (List{{99, 99}}));  // nothing written

    rights({}, {}, {}, {}, {42});
    rigsor(maxnwr);
    EXPECT_EQ(list(1), (List{{6, 1}}));
}

// The wells run from 100 down to 21.6 and the diversions from 10000 down to 4501, so the 785 wells
// take offsets 0 to 784 in reverse and diversion 5500 follows at 785.
TEST_F(RigsorTest, TheFullListOfRights) {
    // Every type at its limit but the rules, to maxnwr entries, with
    // numbers falling: the list runs backwards through the gathering.
    Keys div(5500), wel(785);
    for (int i = 0; i < 5500; ++i) div[std::size_t(i)] = 10000.0 - i;
    for (int i = 0; i < 785; ++i) wel[std::size_t(i)] = 100.0 - 0.1 * i;
    rights({}, {}, div, {}, wel);
    ASSERT_EQ(ind.ntorig, maxnwr);
    rigsor(maxnwr);
    const List l = list(maxnwr);
    EXPECT_EQ(l.front(), (std::pair{6, 785}));
    EXPECT_EQ(l[784], (std::pair{6, 1}));
    EXPECT_EQ(l[785], (std::pair{3, 5500}));
    EXPECT_EQ(l.back(), (std::pair{3, 1}));
}

TEST_F(RigsorTest, CountsThatDoNotMakeTheListStop) {
    const auto message = [](int isf, int res, int div, int pow, int opr, int wel, int ntorig, int nmax) {
        const auto l = [](const char* label, int n, int max) {
            return io::formatf("(10x,a28,' = ',i5,' (maximum ',i5,')')", {io::Text<28>(label), n, max}) + "\n";
        };
        return "\n" + std::string(rule72()) + "\n" + "  Rigsor; Problem the right counts do not make the priority list\n" +
               l("Instream rights", isf, 546) + l("Reservoir rights", res, 201) + l("Diversion rights", div, 5500) +
               l("Power rights", pow, 0) + l("Operating rules", opr, 601) + l("Well rights", wel, 4000) +
               io::formatf("(10x,a28,' = ',i5)", {io::Text<28>("Entries of the list (ntorig)"), ntorig}) + "\n" +
               io::formatf("(10x,a28,' = ',i5)", {io::Text<28>("Work lists (nmax)"), nmax}) + "\n" +
               "  Stopped in Rigsor\n";
    };
    // Each case upsets one condition and keeps the others: ntorig is 5 against a sum of 4; 4
    // entries meet a limit of 3; one power right exceeds a maximum of 0 with ntorig raised to 5;
    // 202 reservoir rights exceed 201 with ntorig raised to 205.
    struct Case {
        const char* name;
        void (*setup)();
        int nmax;
        std::string log;
    } cases[] = {
        {"ntorig is not the sum", [] { ind.ntorig = 5; }, maxnwr, message(1, 1, 2, 0, 0, 0, 5, maxnwr)},
        {"more than nmax", [] {}, 3, message(1, 1, 2, 0, 0, 0, 4, 3)},
        {"power rights", [] { ind.numpow = 1; ind.ntorig = 5; }, maxnwr, message(1, 1, 2, 1, 0, 0, 5, maxnwr)},
        {"a count beyond its table", [] { ind.numrsr = 202; ind.ntorig = 205; }, maxnwr,
         message(1, 202, 2, 0, 0, 0, 205, maxnwr)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        rights({1}, {2}, {3, 4}, {}, {});
        // The setup has to follow rights(), which would set numpow and ntorig back to consistent
        // values.
        c.setup();
        EXPECT_EQ(stopCode([&c] { rigsor(c.nmax); }), 1);
        EXPECT_EQ(log(), c.log);
        EXPECT_EQ(console.screen(), "  Stopped in Rigsor, see the log file (*.log)\nStop 1\n");
    }
    // Exactly nmax entries are fine.
    fresh();
    rights({1}, {2}, {3, 4}, {}, {});
    // The limit is inclusive, and stopCode gives -1 when the call returns without stopping.
    EXPECT_EQ(stopCode([] { rigsor(4); }), -1);
    EXPECT_EQ(list(4), (List{{1, 1}, {2, 1}, {3, 1}, {3, 2}}));
}

}  // namespace
}  // namespace tav
