// Whole steps of the walk on the simulation's own handlers, on a basin
// worked by hand: what each leaves in the river, and that the step's water
// balance closes (rights/rights_fixture.h) after every one.  A new handler
// adds its case to the table, with the flows it leaves worked out by hand.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/downstream.h"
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
    using RightsTest::b;
    using RightsTest::ditch;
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

    // The operating rules, each carrying to a ditch at L that consumes
    // what it gets and asks for `demand`, from the structure at U or its
    // right, listed junior to what came before.
    std::int32_t listRule(std::int32_t type, std::int32_t source, std::int32_t dest) {
        const std::int32_t k = b.rule("OPR" + std::to_string(ind.numopr + 1), type);
        b.ruleSource(k, source).ruleDestination(k, dest, 1);
        opr2.OprLimit(k) = 9999;
        opr1.OprPct(k) = 100;
        tav::right.roprnk(k) = rank();
        listed(++ind.ntorig, rightOperating, k);
        return k;
    }
    std::int32_t toL(float demand) { return ditch("L" + std::to_string(ind.numdiv + 1), "L", 100, demand); }
    // 11: the structure at U has 20 free; 15 asked.
    void carrier() {
        const std::int32_t s = ditch("C", "U", 100, 0);
        dv1.divcap(s) = 20;
        listRule(11, s, toL(15));
    }
    // 45: a tenth lost on the way, which comes back at M: 18 asked, 20
    // taken.
    void carrierWithLosses() {
        const std::int32_t s = ditch("C", "U", 100, 0);
        b.returns(s, {{"M", 100, b.delay({100})}});
        opr2.OprLoss(listRule(45, s, toL(18))) = 10;
    }
    // 14: 300 af left of the rule's limit, 300 / 61.4885 = 4.879 cfs.
    void carrierWithLimit() {
        const std::int32_t k = listRule(14, -ditchRight(ditch("C", "U", 100, 0), 99), toL(10));
        repx.iopdesr(k) = 1;
        opr2.iopsou(2, k) = 2;
        opr2.divopr(k) = 300;
    }
    // 19: the water of the right at U, taken at the split point M.
    void splitChannel() {
        const std::int32_t l = ditchRight(ditch("C", "U", 100, 0), 99);
        const std::int32_t k = listRule(19, -l, toL(10));
        opr2.iopsou(5, k) = ditch("P", "M", 100, 0);
    }
    // 31: the right at U carried to L; the walk starts again after it.
    void carrierWithReuse() { listRule(31, ditchRight(ditch("C", "U", 100, 0), 99), toL(10)); }

    // Reservoir LAKE at R holding 3000 af (48.8 cfs) in its one account,
    // for the rules that release from it.
    std::int32_t lake() {
        const std::int32_t nr = b.reservoir("LAKE", "R", {3000});
        b.contents(nr, {3000});
        rs1.tarmax(nr) = 3000;
        rs1.flomax(nr) = 9999;
        return nr;
    }
    // A rule of a type from LAKE's account to destination des (account or
    // user dacc), listed junior to what is listed.
    void releaseRule(std::int32_t type, std::int32_t des, std::int32_t dacc) {
        const std::int32_t nr = lake();
        const std::int32_t k = b.rule("LAKE." + std::to_string(type), type);
        b.ruleSource(k, nr, 1).ruleDestination(k, des, dacc);
        opr2.iExPoint(k) = R;
        tav::right.roprnk(k) = rank();
        listed(++ind.ntorig, rightOperating, k);
    }
    // A ditch at L asking for 30 cfs, 50 percent efficient, whose returns
    // are lost.
    std::int32_t lowDitch() { return ditch("D2", "L", 50, 30); }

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

    // Rule k of type 24 or 25 on a right of 20 cfs of ditch `from`, half
    // exchanged or bypassed to ditch `to`, without volume limits.
    std::int32_t splitRule(std::int32_t type, std::int32_t from, std::int32_t to) {
        const std::int32_t k = b.rule("DIRECT." + std::to_string(type), type);
        b.ruleSource(k, ditchRight(from, 20)).ruleDestination(k, to, 1);
        opr1.OprPct(k) = 50;
        opr2.dcrdivS(k) = opr2.dcrdivE(k) = 10;
        opr2.iExPoint(k) = L;
        opr2.oprmaxM(k) = opr2.oprmaxA(k) = 99999;
        rule(k);
        return k;
    }
    // 24: the right at L, its half exchanged up to a ditch at U asking
    // for 5.
    void exchange() { splitRule(24, ditch("X", "L", 100, 40), ditch("XD", "U", 100, 5)); }
    // 25: the right at U, its half bypassed down to a ditch at L asking
    // for 5.
    void bypass() { splitRule(25, ditch("B", "U", 100, 40), ditch("BD", "L", 100, 5)); }
    // 38: a ditch at M with a right of its own takes 40 against the 100 af
    // of paper fill of a reservoir at U.
    void outOfPriority() {
        const std::int32_t fill = storageRightOf(b.reservoir("OOP", "U", {1000}), 100);
        const std::int32_t nd = ditch("D", "M", 100, 40);
        const std::int32_t own = ditchRight(nd, 9999);
        dv4.idvron(own) = 1;
        const std::int32_t k = b.rule("OOP.38", 38);
        b.ruleDestination(k, nd, 1).ruleSource(k, fill).ruleSource2(k, own);
        rule(k);
    }
    // 16: a reservoir at U stores half of the 10 cfs of a right of a
    // ditch at R.
    void directStorage() {
        const std::int32_t nr = b.reservoir("UP", "U", {1000});
        rs1.tarmax(nr) = 1000;
        const std::int32_t nd = ditch("D", "R", 100, 40);
        dv4.diver(1, nd) = 40;
        const std::int32_t k = b.rule("DFS.16", 16);
        b.ruleSource(k, ditchRight(nd, 10)).ruleDestination(k, nr, 1);
        opr2.iopsou(4, k) = 50;
        opr2.iopsou(5, k) = nd;
        rule(k);
    }
    // 39: the right of a ditch at U asking for 10 diverted at R.
    void alternatePoint() {
        const std::int32_t k = b.rule("ALT.39", 39);
        b.ruleSource(k, ditchRight(ditch("D", "U", 100, 10), 10)).ruleDestination(k, ditch("AP", "R", 100, 0));
        opr2.iopdes(3, k) = 3;
        rule(k);
    }
    // 7: LAKE releases at R what a carrier rule takes at U for a ditch at
    // M asking for 10.
    void carrierByExchange() {
        const std::int32_t nr = lake();
        const std::int32_t j = b.rule("CAR.11", 11);
        b.ruleSource(j, ditch("C", "U", 100, 0)).ruleDestination(j, ditch("D", "M", 100, 10), 1);
        const std::int32_t k = b.rule("EXC.07", 7);
        b.ruleSource(k, nr, 1).ruleDestination(k, j);
        opr2.iExPoint(k) = R;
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

    // U -> M -> L with a tributary T1 -> T2 joining at L: 100 cfs enter at
    // U and 50 at T1.
    static constexpr std::int32_t T1 = 4, T2 = 5;
    void branched() {
        rebuild();
        b.network({{"U", "M"}, {"M", "L"}, {"L", ""}, {"T1", "T2"}, {"T2", "L"}});
        b.inflow("U", 100).inflow("T1", 50).settle();
        month();
        layChains(ind.numsta);  // the chain tables of a run
    }

private:
    void build() {
        b.network({{"U", "M"}, {"M", "R"}, {"R", "L"}, {"L", ""}});
        b.inflow("U", 100).settle();
        month();
    }
    void month() {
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
        // LAKE releases 30 cfs down the river to the ditch at L; the second
        // pass finds its demand met.
        {"a release down the river", [](W& t) { t.releaseRule(2, t.lowDitch(), 1); }, {100, 100, 130, 100}, 2},
        // The same through a carrier at U, outside the river.
        {"a release by carrier",
         [](W& t) {
             const std::int32_t d = t.lowDitch();
             const std::int32_t c = t.ditch("C", "U", 100, 0);
             t.releaseRule(3, d, 1);
             t.b.ruleCarriers(ind.numopr, {{c, 0}});
         },
         {100, 100, 100, 100},
         2},
        // The ditch at M takes its 40 while LAKE releases 40 at R: M and
        // the reach above R carry 40 less, and 10 of the ditch's returns
        // come back at L now.
        {"a release by exchange",
         [](W& t) {
             const std::int32_t nd = t.ditch("D", "M", 50, 40);
             t.b.returns(nd, {{"L", 100, t.b.delay({50, 50})}});
             t.releaseRule(4, nd, 1);
         },
         {100, 60, 100, 110},
         2},
        // A reservoir at U stores 500 af (8.1315 cfs) by exchange with LAKE.
        {"a reservoir to reservoir exchange",
         [](W& t) {
             const std::int32_t up = t.b.reservoir("UP", "U", {500});
             rs1.tarmax(up) = 500;
             t.releaseRule(5, up, 1);
         },
         {100 - 500 / fac, 100 - 500 / fac, 100, 100},
         2},
        {"all four in one step",
         [](W& t) {
             t.instream();
             t.diversion();
             t.storage();
             t.well();
         },
         {100, 54, 60 - stored - 6, 70 - stored - 6 + 5},
         2},
        {"a carrier", [](W& t) { t.carrier(); }, {85, 85, 85, 85}, 1},
        // 2 of the 20 taken at U come back at M.
        {"a carrier with losses", [](W& t) { t.carrierWithLosses(); }, {80, 82, 82, 82}, 1},
        {"a carrier with a diversion limit", [](W& t) { t.carrierWithLimit(); },
         {100 - 300 / fac, 100 - 300 / fac, 100 - 300 / fac, 100 - 300 / fac}, 1},
        {"a split channel", [](W& t) { t.splitChannel(); }, {100, 90, 90, 90}, 1},
        // The 10 it moved start the walk again; the second pass moves
        // nothing more.
        {"a carrier with reuse", [](W& t) { t.carrierWithReuse(); }, {90, 90, 90, 90}, 2},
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
        // The source's 10 at L, 5 exchanged at U, and the other 5 of the
        // exchanged half used at L; the 20 start the walk again, and the
        // right has nothing left.
        {"an exchange", [](W& t) { t.exchange(); }, {95, 95, 95, 80}, 2},
        // The same by bypass: 15 at U, 5 at L.
        {"a bypass", [](W& t) { t.bypass(); }, {85, 85, 85, 80}, 2},
        // 100 af of paper fill, 1.6263 cfs; the second pass finds none.
        {"an out-of-priority diversion", [](W& t) { t.outOfPriority(); },
         {100, 100 - 100 / fac, 100 - 100 / fac, 100 - 100 / fac}, 2},
        // 5 stored at U, 5 more kept in the river down to R on paper only;
        // never a second pass.
        {"a direct-flow storage", [](W& t) { t.directStorage(); }, {95, 95, 95, 95}, 1},
        {"an alternate point", [](W& t) { t.alternatePoint(); }, {100, 100, 90, 90}, 2},
        // 10 taken at U, 10 released at R.
        {"a release to a carrier by exchange", [](W& t) { t.carrierByExchange(); }, {90, 90, 100, 100}, 2},
    };
    for (const StepCase& c : cases) {
        next();
        c.list(*this);
        EXPECT_EQ(walk(), c.passes) << c.what;
        EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what;
        EXPECT_TRUE(closes()) << c.what;
    }
}

// The walk hands each diversion right what the right's own tables give,
// worked as the step begins: its structure, user, node, chain, year
// switch and the gates that stay for the step.  Served so, the ditch takes what it took without them; the
// checked walk stops when a handler has changed one of them in the step.
TEST_F(WalkBalance, TheWalksRecordOfADiversionRightIsItsOwnTables) {
    diversion();
    EXPECT_EQ(walk(), 1);
    EXPECT_TRUE(near(river(), {100, 60, 60, 70}, 1e-3f));
    EXPECT_TRUE(closes());
    EXPECT_EQ(sy2.nwrdon, 0);  // the records serve the walk alone

    struct Case {
        const char* what;
        Handler change;  // in the instream right's place, before the ditch
        const char* message;
    };
    const Case cases[] = {
        {"the structure's node", [](std::int32_t, std::int32_t, HandlerArgs&) { dv1.idvsta(1) = R; },
         "divrig: the walk's record of diversion right 1 differs from its tables"},
        {"the year switch", [](std::int32_t, std::int32_t, HandlerArgs&) { dv4.idvron(1) = 0; },
         "walk: the year switch of diversion right 1 changed in the step"},
        {"the structure's capacity", [](std::int32_t, std::int32_t, HandlerArgs&) { dv1.divcap(1) = 5; },
         "divrig: the gates of diversion right 1 changed in the step"},
    };
    const std::int32_t checked = sy2b.ichkcut;
    for (const Case& c : cases) {
        next();
        fresh();  // a stop closes the log
        instream();
        diversion();
        HandlerTable h = defaultHandlers();
        h.right[rightInstream] = c.change;
        sy2b.ichkcut = 1;
        open();
        WalkRun run;
        EXPECT_EQ(stopCode([&] { walkRights(fac, run, h); }), 1) << c.what;
        EXPECT_TRUE(logHas(std::string("  Shortcut; Problem ") + c.message)) << c.what << "\n" << log();
    }
    sy2b.ichkcut = checked;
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

TEST_F(WalkBalance, SharedWaterIsFoundAnewEachStep) {
    // A lead owning 60 percent of the structure at U shares it with a rule
    // owning 40.  In January 2000 the lead finds 100 cfs and takes 60, and
    // the other its 40; a year later, in the same month, the river brings
    // 20: the lead takes 12 of what it finds then, not 60 of what it found
    // a year before, and the other 8.
    const std::int32_t s = ditch("C", "U", 100, 0);
    const std::int32_t lead = listRule(45, s, toL(100));
    const std::int32_t other = listRule(45, s, toL(100));
    tav::right.roprnk(other) = tav::right.roprnk(lead);
    opr1.OprPct(lead) = 60;
    opr1.OprPct(other) = 40;
    opr2.iopsou(5, lead) = lead;
    opr2.iopsou(5, other) = lead;
    EXPECT_EQ(walk(), 1);
    EXPECT_NEAR(dv1.divusr(opr2.iopdes(1, lead)), 60, 1e-3);
    EXPECT_NEAR(dv1.divusr(opr2.iopdes(1, other)), 40, 1e-3);
    EXPECT_TRUE(closes());

    ind.iyr = 2001;
    b.inflow("U", 20).settle();
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        dv1.divusr(nd) = dv1.divmon(nd) = 0;
        sy2b.divreq(nd) = 100;
    }
    EXPECT_EQ(walk(), 1);
    EXPECT_NEAR(dv1.divusr(opr2.iopdes(1, lead)), 12, 1e-3);
    EXPECT_NEAR(dv1.divusr(opr2.iopdes(1, other)), 8, 1e-3);
    EXPECT_TRUE(near(river(), {0, 0, 0, 0}, 1e-3f));
    EXPECT_TRUE(closes());
}

// A right the river downstream leaves nothing gets nothing again in the
// passes after a restart, and its headgate's call location is found again
// in each pass, whether the walk serves it in full or passes over it; it
// takes what comes back to its limiting node.  On the branched basin the
// ditch at M takes all 100 cfs there (M dry, L 50); the one at U is then
// limited at M.  Two ditches at T2 take 10 cfs each, half consumed, half
// back at T1 above them, each starting a pass: three passes.  In the
// second case half of the first one's return comes back at M instead.
TEST_F(WalkBalance, ARightLeftNothingDownstreamIsPassedOverKeepingItsCallLocation) {
    struct Case {
        const char* what;
        float backAtM;             // of the first ditch at T2's return, percent
        float atU;                 // the ditch at U diverts
        std::vector<float> river;  // U M L T1 T2
    };
    const std::vector<Case> cases = {
        // T1 50 + 5 + 5, T2 50 - 10 + 5 - 10 + 5, L 0 + 40.
        {"the node stays dry", 0, 0, {100, 0, 40, 60, 40}},
        // 2.5 back at M and 2.5 at T1: the ditch at U takes the 2.5.
        {"the node gets water back", 50, 2.5f, {97.5f, 0, 37.5f, 57.5f, 37.5f}},
    };
    const std::int32_t checked = sy2b.ichkcut;
    for (const std::int32_t check : {0, 1})
        for (const Case& c : cases) {
            branched();
            sy2b.ichkcut = check;
            const std::int32_t atM = ditch("S", "M", 100, 100);
            listDitch(atM);
            const std::int32_t atU = ditch("J", "U", 100, 30);
            listDitch(atU);
            const std::int32_t t = b.delay({100});
            const std::int32_t first = ditch("A", "T2", 50, 10), second = ditch("B", "T2", 50, 10);
            if (c.backAtM > 0)
                b.returns(first, {{"T1", 100 - c.backAtM, t}, {"M", c.backAtM, t}});
            else
                b.returns(first, {{"T1", 100, t}});
            b.returns(second, {{"T1", 100, t}});
            listDitch(first);
            listDitch(second);
            EXPECT_EQ(walk(), 3) << c.what << ", checked " << check;
            EXPECT_NEAR(dv1.divmon(atM), 100, 1e-3) << c.what;
            EXPECT_NEAR(dv1.divmon(atU), c.atU, 1e-3) << c.what << ", checked " << check;
            EXPECT_NEAR(dv1.divmon(first) + dv1.divmon(second), 20, 1e-3) << c.what;
            EXPECT_EQ(callcom.icallo(dv1.idvsta(atU)), M) << c.what << ", checked " << check;
            EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what << ", checked " << check;
            EXPECT_TRUE(closes()) << c.what << ", checked " << check;
        }
    sy2b.ichkcut = checked;
}

}  // namespace
}  // namespace tav
