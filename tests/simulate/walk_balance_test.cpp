// Whole steps of the walk on the simulation's own handlers, on a basin
// worked by hand: what each leaves in the river, and that the step's water
// balance closes (rights/rights_fixture.h) after every one.  A new handler
// adds its case to the table, with the flows it leaves worked out by hand.
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "rights/rights_fixture.h"
#include "simulate/walk.h"

namespace tav {
namespace {

// U -> M -> R -> L (the outlet), 100 cfs entering at U in January
// (61.4885 af a cfs).  Each structure's right is listed when the case asks
// for it, the most senior first:
//   - an instream station at L asking for 20 cfs, its right of 20;
//   - a ditch at M, 50 percent efficient, asking for 40 cfs; what it does
//     not consume comes back at L, half in the month, half the next;
//   - a reservoir at R with one empty account of 1000 af, its target and
//     its right's volume 1000 af too;
//   - a well at U, 50 percent efficient, asking for 10 cfs: it depletes
//     the river at M, 60 percent in the month and 40 the next, and its
//     returns come back at L in the month.
// The operating rules of a case are listed as it makes them; a rule that
// exercises a right stands in its place.
class WalkBalance : public RightsTest {
public:
    static constexpr std::int32_t U = 1, M = 2, R = 3, L = 4;

    WalkBalance() { build(); }
    void next() {
        rebuild();
        build();
    }

    void instream() {
        const std::int32_t l = instreamRightOf(instreamStation("L", 1, 20), 20);
        ifr.iifron(l) = 1;
        tav::right.rifnk(l) = rank();
        listed(++ind.ntorig, rightInstream, l);
    }
    void diversion() {
        const std::int32_t nd = ditch("D", "M", 50, 40);
        b.returns(nd, {{"L", 100, b.delay({50, 50})}});
        listDitch(nd);
    }
    // A right of ditch nd with no limit of its own.
    void listDitch(std::int32_t nd) {
        const std::int32_t l = ditchRight(nd, 9999);
        dv4.idvron(l) = 1;
        tav::right.rdvnk(l) = rank();
        listed(++ind.ntorig, rightDiversion, l);
    }
    void storage() {
        const std::int32_t nr = b.reservoir("RES", "R", {1000});
        rs1.tarmax(nr) = 1000;
        const std::int32_t l = storageRightOf(nr, 1000);
        rs1.irsrsw(l) = 1;
        tav::right.rresnk(l) = rank();
        listed(++ind.ntorig, rightReservoir, l);
    }
    void well() {
        wel.idemtyp = 1;
        const std::int32_t nw = b.well("W", "U", 0, 50);
        b.wellDepletions(nw, {{"M", 100, b.delay({60, 40})}});
        b.wellReturns(nw, {{"L", 100, b.delay({100})}});
        wel.divreqw(nw) = 10;
        const std::int32_t l = wellRightOf(nw, 20);
        welr.idvrsww(l) = 1;
        tav::right.rdvnkw(l) = rank();
        listed(++ind.ntorig, rightWell, l);
    }

    // ---- operating rules ----
    void rule(std::int32_t k) {
        tav::right.roprnk(k) = rank();
        listed(++ind.ntorig, rightOperating, k);
    }
    // The ditch's right, exercised by a seasonal rule on in January.
    void seasonal() {
        const std::int32_t nd = ditch("D", "M", 50, 40);
        b.returns(nd, {{"L", 100, b.delay({50, 50})}});
        const std::int32_t l = ditchRight(nd, 9999);
        const std::int32_t k = b.rule("SEAS", 36);
        b.ruleDestination(k, nd, 1).ruleSource(k, l, 1).ruleMonths(k, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        rule(k);
    }
    // The reservoir's right exercised within an out-of-priority plan of
    // 500 af.
    void specialLimits() {
        const std::int32_t nr = b.reservoir("RES", "R", {1000});
        rs1.tarmax(nr) = 1000;
        const std::int32_t l = storageRightOf(nr, 1000);
        const std::int32_t p = b.plan("OOP", "R", 9);
        plancom.psto2(p) = 500;
        const std::int32_t k = b.rule("LIM", 41);
        b.ruleDestination(k, nr, 1).ruleSource(k, l, 1);
        opr2.intern(k, 1) = p;
        rule(k);
    }
    // 5 cfs imported at U for the ditch at M.
    void import() {
        const std::int32_t nd = ditch("D", "M", 50, 40);
        b.returns(nd, {{"L", 100, b.delay({50, 50})}});
        const std::int32_t p = b.plan("IMP", "U", 7);
        plancom.pimport(p) = 5;
        const std::int32_t k = b.rule("IMPORT", 35);
        b.ruleDestination(k, nd, 1).ruleSource(k, p);
        rule(k);
    }
    // 300 af held out of priority at R, where the senior right has 200 af
    // of room: 100 booked from account 1 to account 2.
    void bookover() {
        const std::int32_t nr = b.reservoir("RES", "R", {1000, 1000});
        b.contents(nr, {400, 400});
        const std::int32_t senior = storageRightOf(nr, 200);
        rs1.dcrres(senior) = 1000;
        const std::int32_t p = b.plan("OOP", "R", 9);
        plancom.psto2(p) = 300;
        const std::int32_t k = b.rule("BOOK", 8);
        b.ruleDestination(k, nr, 2).ruleSource(k, nr, 1).ruleSource2(k, senior);
        opr2.intern(k, 1) = senior;
        opr1.ireuse(k) = p;
        rule(k);
    }
    // An earlier rule released 2 cfs from the reservoir's account to a
    // plan; the re-diversion stores them again.
    void rediversion() {
        const std::int32_t nr = b.reservoir("RES", "R", {1000});
        const std::int32_t p = b.plan("TC", "L", 1);
        const std::int32_t j = b.rule("REL", 26);
        b.ruleDestination(j, -p).ruleSource(j, nr, 1);
        opr2.ioprsw(j) = 0;
        plancom.relplan(j) = 2;
        rule(j);
        const std::int32_t k = b.rule("REDIV", 30);
        b.ruleDestination(k, nr, 1).ruleSource(k, j).ruleSource2(k, p);
        rule(k);
    }

    // One step: its pass count.
    std::int32_t walk() {
        open();
        WalkRun run;
        return walkRights(fac, run, handlers);
    }
    // The balance of the step closes to 0.01 af (in cfs-days).
    ::testing::AssertionResult closes() const { return balanced(0.01 / 1.9835); }

    const HandlerTable handlers = defaultHandlers();

private:
    void build() {
        b.network({{"U", "M"}, {"M", "R"}, {"R", "L"}, {"L", ""}});
        b.inflow("U", 100).settle();
        b.month(1, 1);
        ind.iyr = 2000;
        daycom.idy = 1;
        ind.ioptio = 8;
        callcom.icallo.fill(-1);
    }
    // The next administration number: each right junior to the last.
    static double rank() { return double(ind.ntorig + 1); }
};

struct StepCase {
    const char* what;
    std::function<void(WalkBalance&)> list;  // the rights of the step, most senior first
    std::vector<float> river;                 // U M R L after the step
    std::int32_t passes;
};

TEST_F(WalkBalance, EveryStepOfTheRealHandlersClosesItsBalance) {
    using W = WalkBalance;
    // The reservoir stores its 1000 af, 1000 / 61.4885 = 16.2632 cfs.
    const float stored = 1000 / fac;
    const std::vector<StepCase> cases = {
        // Water kept for the instream flow stays in the river.
        {"an instream right", [](W& t) { t.instream(); }, {100, 100, 100, 100}, 1},
        // 40 diverted, 20 consumed, 10 back at L now and 10 next month.
        {"a diversion", [](W& t) { t.diversion(); }, {100, 60, 60, 70}, 1},
        {"a storage right", [](W& t) { t.storage(); }, {100, 100, 100 - stored, 100 - stored}, 1},
        // 10 pumped from the ground: 6 taken from M now, 5 back at L.  Its
        // depletion and return ask for a second pass, which moves nothing.
        {"a well", [](W& t) { t.well(); }, {100, 94, 94, 99}, 2},
        // The ditch finds 80 below it (the instream right keeps 20 at L)
        // and takes its 40; the reservoir then finds 60 at R and 50 at L,
        // and stores its 1000 af; the well last.
        {"all four in one step",
         [](W& t) {
             t.instream();
             t.diversion();
             t.storage();
             t.well();
         },
         {100, 54, 60 - stored - 6, 70 - stored - 6 + 5},
         2},
        // As the ditch's own right: the rule's amount is not tested.
        {"a seasonal rule", [](W& t) { t.seasonal(); }, {100, 60, 60, 70}, 1},
        // 500 af, 8.1316 cfs.
        {"storage with special limits", [](W& t) { t.specialLimits(); }, {100, 100, 100 - stored / 2, 100 - stored / 2},
         1},
        // 5 cfs in at U and out at M; of the 2.5 that return, 1.25 reach L
        // in the month.  The import asks for a second pass, in which none
        // is left.
        {"an import", [](W& t) { t.import(); }, {105, 100, 100, 101.25f}, 2},
        // On paper: the river stays; the 100 af ask for a second pass.
        {"a bookover", [](W& t) { t.bookover(); }, {100, 100, 100, 100}, 2},
        // The release's earlier rule is off: the re-diversion finds what it
        // left.
        {"a re-diversion", [](W& t) { t.rediversion(); }, {100, 100, 98, 98}, 1},
    };
    for (const StepCase& c : cases) {
        next();
        c.list(*this);
        EXPECT_EQ(walk(), c.passes) << c.what;
        EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what;
        EXPECT_TRUE(closes()) << c.what;
    }
}

TEST_F(WalkBalance, ASeniorWhoseReturnComesBackAboveItsHeadgateStartsTheWalkAgain) {
    // The senior ditch at M diverts its demand of 40 cfs at 50 percent
    // efficiency: 20 consumed, 20 back at U within the month.  River: U 120,
    // M, R and L 100 - 40 + 20 = 80.  The return is above M: a second pass,
    // in which the senior takes nothing more and the junior at U gets the 80
    // the river below it still carries: U 40, the rest 0.
    const std::int32_t t = b.delay({100});
    const std::int32_t senior = ditch("M1", "M", 50, 40);
    b.returns(senior, {{"U", 100, t}});
    const std::int32_t junior = ditch("U2", "U", 100, 100);
    listDitch(senior);
    listDitch(junior);
    EXPECT_EQ(walk(), 2);
    EXPECT_NEAR(dv1.divmon(senior), 40, 1e-3);
    EXPECT_NEAR(dv1.divmon(junior), 80, 1e-3);
    EXPECT_TRUE(near(river(), {40, 0, 0, 0}, 1e-3f));
    EXPECT_TRUE(closes());
}

}  // namespace
}  // namespace tav
