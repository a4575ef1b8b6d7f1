/*
 * Checks how water is shared among owners and whether the shares still add up. One reservoir with
 * two accounts carries the storage cases: contents are written straight into the shared arrays,
 * accou or chekres runs, and the same arrays are read back. Water that accou cannot place, or
 * storage too far from the sum of its accounts, has to end in stop code 1 with an exact listing in
 * the log. The split of a diversion among its owners by accdiv is checked on a structure of its
 * own.
 */
#include "river/accou.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "river/accdiv.h"
#include "river/chekres.h"
#include "river/river_fixture.h"

namespace tav {
namespace {

class Accounts : public RiverTest {
protected:
    // The capacities also set the ownership shares: 100 of 400 is 25 percent and 300 of 400 is 75
    // percent.
    Accounts() { nr = b.reservoir("R1", "B", {100, 300}); }
    std::int32_t nr = 0;

    // Writes accounts 1 and 2 by index, which relies on R1 being the only reservoir, so that its
    // accounts come first in the arrays.
    void contents(float a, float c) {
        rs1.curown(1) = a;
        rs1.curown(2) = c;
    }
    static std::vector<float> column(const Arr1<float>& a) { return {a(1), a(2)}; }
    // icx picks the split: 0 by ownership, 1 by free space, -1 the whole amount to the single
    // account at first. Where cursa is not 0 in the cases, it is the free space of the accounts
    // addressed, such as 50 + 200 = 250.
    void book(float cursa, float actaf, std::int32_t icx, std::int32_t first = 1, std::int32_t n = 2) {
        accou(nr, rs1.ownmon, rs1.curown, account.accr, qrExchangeReservoir, rs1.ownmax, first, n, cursa, actaf, icx);
    }
};

TEST_F(Accounts, SplitByOwnershipSpaceOrOneAccount) {
    struct Case {
        const char* what;
        float a, c;  // contents of the two accounts on entry
        float cursa, actaf;
        std::int32_t icx, first, n;
        std::vector<float> want;  // contents after
    };
    // Worked shares: 200 af by ownership is 50 and 150. With 95 already in account 1 only 5 of its
    // 50 fit, and the other 45 go to account 2, which ends at 195. By free space, 100 af splits
    // 50/250 and 200/250, giving 20 and 80. The account at 120 gives up 20, so account 2 receives
    // 40 + 20 = 60.
    const Case cases[] = {
        {"ownership of empty accounts", 0, 0, 0, 200, 0, 1, 2, {50, 150}},
        {"a nearly full account: its space, the rest by space left", 95, 0, 0, 200, 0, 1, 2, {100, 195}},
        {"by free space, in one pass", 50, 100, 250, 100, 1, 1, 2, {70, 180}},
        {"one account", 50, 100, 200, 50, -1, 2, 1, {50, 150}},
        {"a release lowers the contents by ownership", 50, 150, 0, -40, 0, 1, 2, {40, 120}},
        {"an account above its capacity is brought down to it", 120, 0, 0, 40, 0, 1, 2, {100, 60}},
        {"0.1 af or less that finds no room is accepted", 100, 300, 0, 0.1f, 1, 1, 2, {100, 300}},
    };
    for (const Case& c : cases) {
        contents(c.a, c.c);
        // Both start from zero so that what is read afterwards is this case's change alone, for
        // example -10 and -30 for the release.
        rs1.ownmon.fill(0);
        account.accr.fill(0);
        book(c.cursa, c.actaf, c.icx, c.first, c.n);
        EXPECT_TRUE(near(column(rs1.curown), c.want)) << c.what;
        // The step's bookings and accounting column carry the same shares.
        EXPECT_TRUE(near(column(rs1.ownmon), {c.want[0] - c.a, c.want[1] - c.c})) << c.what;
        // Only the sum over the two accounts is compared here. It equals actaf in every case but
        // the last, where the accepted 0.1 af is booked nowhere and the sum stays 0.
        EXPECT_NEAR(account.accr(qrExchangeReservoir, 1) + account.accr(qrExchangeReservoir, 2),
                    c.want[0] - c.a + c.want[1] - c.c, 1e-3)
            << c.what;
    }
}

TEST_F(Accounts, AnAmountNoAccountHasRoomForStops) {
    // Every account full: the free space to divide by is 0.
    contents(100, 300);
    EXPECT_EQ(stopCode([&] { book(0, 5, 1); }), 1);
    EXPECT_EQ(log(),
              "\n"
              "Accou;              Problem allocating a right to owners \n"
              "              nr  nrown1       actaf          ct       crem\n"
              "         _______ _______ ___________ ___________ ___________\n"
              "               1       2      5.0000      0.0000      5.0000\n"
              "\n"
              "\n"
              "    #   n1  OwnerAmt   Curown1    Curown Divert-af  Divert-%\n"
              " ____ ____ _________ _________ _________ _________ _________\n"
              "    1    1     100.0     100.0     100.0       0.0       0.0\n"
              "    2    2     300.0     300.0     300.0       0.0       0.0\n"
              "Total          400.0     400.0     400.0       0.0       0.0\n"
              "  Stopped in Accou\n");
    EXPECT_EQ(console.screen(), "  Stopped in Accou, see the log file (*.log)\nStop 1\n");

    // By ownership of accounts without capacity.
    fresh();
    rs1.ownmax(1) = rs1.ownmax(2) = 0;
    contents(0, 0);
    EXPECT_EQ(stopCode([&] { book(0, 5, 0); }), 1);
    EXPECT_TRUE(logHas("allocating a right to owners")) << log();

    // Part of the amount placed (each account's share capped by its
    // space): the listing shows what went where.
    fresh();
    rs1.ownmax(1) = 100, rs1.ownmax(2) = 300;
    // Ownership gives shares of 10 and 30, but each account has room for just 10. So 20 of the 40
    // is placed and 20 remains, and Divert-% is taken against the 40 asked for: 25 for account 1,
    // 50 in total.
    contents(90, 290);
    EXPECT_EQ(stopCode([&] { book(0, 40, 0); }), 1);
    EXPECT_TRUE(logHas("               1       2     40.0000     20.0000     20.0000\n")) << log();
    EXPECT_TRUE(logHas("    1    1     100.0      90.0     100.0      10.0      25.0\n")) << log();
    EXPECT_TRUE(logHas("Total          400.0     380.0     400.0      20.0      50.0\n")) << log();
}

TEST_F(Accounts, OwnersOfADiversionAreCredited) {
    const std::int32_t nd = b.diversion("D1", "A", 60);
    b.owners(nd, {{"Owner A", 0.6f}, {"Owner B", 0.4f}});
    const io::Text<4> jan("Jan");

    accdiv(ind.nlog, nd, 10, divownc.ndowner, divownc.pctown, divownc.divown, 2, 0, A, 2000, jan, divownc.cdivown);
    EXPECT_TRUE(near(column(divownc.divown), {6, 4}));
    EXPECT_EQ(log(), "");

    // Listed for the structure's node: the step's totals so far.
    accdiv(ind.nlog, nd, 10, divownc.ndowner, divownc.pctown, divownc.divown, 2, -A, A, 2000, jan, divownc.cdivown);
    // The second call adds its 6 and 4 to those of the first, so divown is a running total and not
    // the last amount.
    EXPECT_TRUE(near(column(divownc.divown), {12, 8}));
    const std::vector<std::string> l = testkit::lines(log());
    ASSERT_EQ(l.size(), 9u) << log();
    EXPECT_EQ(l[1], "  AccDiv;  Detailed allocation of a diversion to owners");
    EXPECT_EQ(l[3], "             yr   mo   nd   no DivnamO                    DivActX   DivOwnP DivOwnQ-a DivOwnQ-c");
    // The row shows that total: 20 diverted, 60 percent of it 12, and 24 after multiplying by the
    // factor 2 passed in the call.
    EXPECT_EQ(l[5], "           2000 Jan     1    1 Owner A                       20.0      60.0      24.0      12.0");
    EXPECT_EQ(l[6], "           2000 Jan     1    2 Owner B                       20.0      40.0      16.0       8.0");
    EXPECT_EQ(l[8], "           2000 Jan     1   -1 Total                         20.0     100.0      40.0      20.0");
}

TEST_F(Accounts, StorageAgreesWithItsAccounts) {
    struct Case {
        const char* what;
        float a, c, cursto;
        float want;  // cursto after
    };
    // The accounts rule: storage is set to their sum, 40 + 60.6 = 100.6. The -5 counts as 0, so
    // that sum is 100; taken as it stands it would be 95, 5 away from storage.
    const Case cases[] = {
        {"equal", 40, 60, 100, 100},
        {"0.6 af of drift is absorbed", 40, 60.6f, 100, 100.6f},
        {"a negative account counts as empty", -5, 100, 100, 100},
    };
    for (const Case& c : cases) {
        contents(c.a, c.c);
        rs1.cursto(nr) = c.cursto;
        chekres(ind.nlog, 0, 23, 2000, 1, nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
        EXPECT_NEAR(rs1.cursto(nr), c.want, 1e-4) << c.what;
    }
    // A reservoir number of 0 passes without a stop, and the log is still empty after this call
    // and the cases above.
    chekres(ind.nlog, 0, 23, 2000, 1, 0, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
    EXPECT_EQ(log(), "");
}

TEST_F(Accounts, StorageThatDiffersFromItsAccountsStops) {
    // The accounts sum to 101.5 against a storage of 100. Together with the 0.6 absorbed above,
    // this difference of 1.5 brackets the tolerance.
    contents(40, 61.5f);
    rs1.cursto(nr) = 100;
    EXPECT_EQ(stopCode([&] { chekres(ind.nlog, 1, 23, 2000, 1, nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid); }),
              1);
    EXPECT_EQ(log(),
              "\n"
              "  Chekres; Problem Out of subrountine ResRg1      \n"
              "           Delta =      1.500\n"
              "\n"
              "  Chekres; Input data:\n"
              "  Iyr  Mon   Nr Cresid               Sum      Cursto       Delta\n"
              " ____ ____ ____ ____________ ___________ ___________ ___________\n"
              " 2000    1    1 R1               101.500     100.000       1.500\n"
              "\n"
              "\n"
              "   ir  cursto(ir)\n"
              " ____ ___________\n"
              "    1       40.00\n"
              "    2       61.50\n"
              " ____ ___________\n"
              "T_Sum      101.50\n"
              "T_Res      100.00\n"
              " ____ ___________\n"
              "Delta        1.50\n"
              "  Stopped in Chekres, see log file (*.log)\n");
    EXPECT_EQ(console.screen(), "  Stopped in Chekres, see log file (*.log)\nStop 1\n");

    fresh();
    // One past the last reservoir index stops with a message of its own, and none of the account
    // listing is written.
    EXPECT_EQ(stopCode([&] {
                  chekres(ind.nlog, 0, 23, 2000, 1, maxres + 1, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
              }),
              1);
    EXPECT_EQ(log(), "  Chekres; Problem nr < maxres 556 555\n  Stopped in Chekres\n");
}

}  // namespace
}  // namespace tav
