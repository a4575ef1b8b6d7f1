// The begin of a month: the storage rights' one-fill reset, the month's
// reservoir targets, the step resets, soil moisture above capacity and the
// compact result file.
#include "simulate/bomsec.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "simulate/bomsec_fixture.h"

namespace tav {
namespace {

// ---- storage rights ------------------------------------------------------------

class StorageRights : public BomsecTest {};

// Stored water of one fill kind passes down the rights in priority order. Each right takes up to
// its decree, and ritrem is the decree less what it took. With 1200 af against decrees of 1000 and
// 500, the senior right takes 1000 and has 0 left. The other 200 go to the junior right, which
// keeps 500 - 200 = 300.
TEST_F(StorageRights, StorageInTheReservoirIsChargedToItsRightsInPriority) {
    struct Right {
        float decree;
        // Matched against iowntyp of the accounts: water in an account of kind 2 counts only
        // against rights with n2fill 2.
        std::int32_t n2fill = 1;
        // The cases use 1 for on, 0 for off, and years for the rest. The study year is 2000, so
        // 2005 (on from 2005) and -1999 (on up to 1999) both leave the right out. The pairs {1, 0}
        // and {0, 0} show that the switch as read decides, not the one in force.
        std::int32_t sw0 = 1, sw = 1;  // the switch as read and as it stands
    };
    struct Case {
        const char* what;
        std::array<float, 2> contents;
        std::array<std::int32_t, 2> iowntyp;  // fill kind of the two accounts
        std::vector<Right> rights;            // most senior first
        std::int32_t mon;
        // True makes 2000 the first year of the run through first(). Otherwise the run began in
        // 1999, and January 2000 is an ordinary month. The first month charges the rights whatever
        // rdate says.
        bool first;        // the first month of the run
        float rdate;       // the reservoir's one-fill month
        std::int32_t iressw;
        std::vector<float> ritrem;  // after; 777 = kept from before
    };
    // In the later-fill case the 800 af of the first account leave the senior right 1000 - 800 =
    // 200. The 300 af of the second account fill the 200 af later-fill right, and the 100 af over
    // are not passed to the 500 af right, which is of the other kind. Where the senior right is
    // left out, the junior meets the whole 1200 af and ends at 0.
    const Case cases[] = {
        {"the senior right is full, the junior takes the rest", {1200, 0}, {1, 1}, {{1000}, {500}}, 1, true, 11, 1,
         {0, 300}},
        {"0.05 af past a decree: the right holds it all, the junior none of it", {1000.05f, 0}, {1, 1},
         {{1000}, {500}}, 1, true, 11, 1, {-0.05f, 500}},
        {"later-fill water against later-fill rights only", {800, 300}, {1, 2},
         {{1000, 1}, {200, 2}, {500, 1}}, 1, true, 11, 1, {200, 0, 500}},
        {"in its one-fill month", {1200, 0}, {1, 1}, {{1000}, {500}}, 11, false, 11, 1, {0, 300}},
        {"not in another month", {1200, 0}, {1, 1}, {{1000}, {500}}, 10, false, 11, 1, {777, 777}},
        {"every month with a negative one-fill month", {1200, 0}, {1, 1}, {{1000}, {500}}, 4, false, -1, 1, {0, 300}},
        {"every reservoir in the first month of the run", {1200, 0}, {1, 1}, {{1000}, {500}}, 1, true, 6, 1,
         {0, 300}},
        {"a right on only from a later year keeps its volume", {1200, 0}, {1, 1}, {{1000, 1, 2005, 2005}, {500}}, 4,
         false, -1, 1, {777, 0}},
        {"a right on only up to an earlier year keeps its volume", {1200, 0}, {1, 1},
         {{1000, 1, -1999, -1999}, {500}}, 4, false, -1, 1, {777, 0}},
        {"a right a rule turned off still takes its share", {1200, 0}, {1, 1}, {{1000, 1, 1, 0}, {500}}, 4, false, -1,
         1, {0, 300}},
        {"a right switched off as read takes none", {1200, 0}, {1, 1}, {{1000, 1, 0, 0}, {500}}, 4, false, -1, 1,
         {777, 0}},
        {"a reservoir that is off keeps its rights' volumes", {1200, 0}, {1, 1}, {{1000}, {500}}, 1, true, 11, 0,
         {777, 777}},
    };
    for (const Case& c : cases) {
        // Each case needs an empty model: the rights are then numbered from 1 again, which the
        // check below relies on when it turns position k into right k + 1.
        next();
        const std::int32_t nr = b.reservoir("R1", "B", {1500, 500});
        b.contents(nr, {c.contents[0], c.contents[1]});
        account.iowntyp(1) = c.iowntyp[0];
        account.iowntyp(2) = c.iowntyp[1];
        rs1.rdate(nr) = c.rdate;
        rs1.iressw(nr) = c.iressw;
        for (const Right& r : c.rights) {
            const std::int32_t l = storageRight(nr, r.decree, r.n2fill);
            rs1.irsrsw0(l) = r.sw0;
            rs1.irsrsw(l) = r.sw;
            // A marker that no charge in these cases can produce, so a right still holding 777
            // afterwards was not touched by the reset.
            rs1.ritrem(l) = 777;
        }
        // Has to come before run(), which reads the first year of the run while it handles the
        // month.
        if (c.first) first();
        run(c.mon);
        for (std::size_t k = 0; k < c.ritrem.size(); ++k) {
            const std::int32_t l = std::int32_t(k) + 1;
            // The tolerance is needed because 1000.05 has no exact float value. It is still far
            // smaller than the 0.05 af that tells an overfilled right (-0.05) from a full one (0).
            EXPECT_NEAR(rs1.ritrem(l), c.ritrem[k], 1e-3) << c.what << ", right " << l;
            // The paper volume is set together with ritrem when a right is reset. A right that
            // keeps its 777 had no reset, so the two need not agree there.
            if (c.ritrem[k] != 777) {
                EXPECT_EQ(rs1.RitPaper(l), rs1.ritrem(l)) << c.what << ", right " << l;
            }
        }
    }
}

// Follows one reservoir through two months. The first charges the rights with the contents. The
// second has no such charge and must build its limits from the volumes the rights still have.
TEST_F(StorageRights, WhatTheRightsMayStillStoreIsTheFillLimitOfTheReservoirAndItsAccounts) {
    const std::int32_t nr = b.reservoir("R1", "B", {1500, 500});
    b.contents(nr, {600, 0});
    storageRight(nr, 1000, 1, 1, 2);  // fills both accounts
    storageRight(nr, 500, 1, 2, 1);   // fills the second
    // Left from the month before.
    for (std::int32_t c = 1; c <= maxacc; ++c) account.accr(c, 1) = account.accr(c, 2) = 5;
    rs1.cursto(nr) = 600;
    first();
    run(1);
    EXPECT_FLOAT_EQ(rs1.ritrem(1), 400);
    EXPECT_FLOAT_EQ(rs1.ritrem(2), 500);
    // The sum over the rights of the reservoir: 400 left of the 1000 af decree and all 500 of the
    // other.
    EXPECT_FLOAT_EQ(rs1.rfillim(nr), 900);
    // Each account gets the whole remaining volume of every right filling it.
    EXPECT_FLOAT_EQ(account.accr(qrFillLimit, 1), 400);
    // Both rights fill account 2, so it gets 400 + 500 = 900. Account 1 is filled by the first
    // right alone and gets 400. The account limits therefore add up to more than the reservoir's
    // 900 and must not be summed.
    EXPECT_FLOAT_EQ(account.accr(qrFillLimit, 2), 900);
    EXPECT_FLOAT_EQ(account.accr(qrStart, 1), 600);
    EXPECT_FLOAT_EQ(account.accr(qrStart, 2), 0);
    // Entries 1 and maxacc stand at the two ends of the account's column. They held 5 before the
    // run, so a clearing loop that starts late or stops early shows here.
    EXPECT_EQ(account.accr(1, 1), 0);
    EXPECT_EQ(account.accr(maxacc, 2), 0);
    EXPECT_FLOAT_EQ(rs1.cursto0(nr), 600);
    EXPECT_FLOAT_EQ(rs1.volint(nr), 600);

    // The next month, not a one-fill month: what the storage right left.
    rs1.ritrem(1) = 150;
    run(2);
    // A second charge of the 600 af would have put 400 back here. The 150 must survive, since it
    // carries what the right has stored since the last one-fill month.
    EXPECT_FLOAT_EQ(rs1.ritrem(1), 150);
    // 150 + 500. The limit is built anew each month and not added to January's 900.
    EXPECT_FLOAT_EQ(rs1.rfillim(nr), 650);
    EXPECT_FLOAT_EQ(account.accr(qrFillLimit, 2), 650);
}

// The sums of a reservoir must be cleared even when its rights are skipped or added to it. Three
// months are run because a sum that is never cleared shows only by growing: R1 would reach 3 x 300
// = 900 instead of 300.
TEST_F(StorageRights, AReservoirThatIsOffDoesNotGatherItsRightsVolumesMonthAfterMonth) {
    const std::int32_t on = b.reservoir("R1", "B", {1000});
    const std::int32_t off = b.reservoir("R2", "C", {1000});
    rs1.iressw(off) = 0;
    storageRight(on, 300);
    storageRight(off, 400);
    rs1.ritrem(1) = 300;
    rs1.ritrem(2) = 400;
    for (std::int32_t mon = 2; mon <= 4; ++mon) run(mon);
    EXPECT_FLOAT_EQ(rs1.rfillim(on), 300);
    EXPECT_EQ(rs1.rfillim(off), 0);
    // Account 2 is the single account of R2, as R1 has taken number 1.
    EXPECT_EQ(account.accr(qrFillLimit, 2), 0);
}

// Only the second right is given the negative type, so the R1.S2 in the message proves that the
// offending right is named and not simply the first one of the reservoir.
TEST_F(StorageRights, AnOutOfPriorityStorageRightStopsTheRun) {
    const std::int32_t nr = b.reservoir("R1", "B", {1000});
    storageRight(nr, 300);
    const std::int32_t l = storageRight(nr, 200);
    rs1.ityrsr(l) = -1;
    EXPECT_EQ(stopCode([&] { run(3); }), 1);
    EXPECT_TRUE(logHas("  Bomsec; Problem reservoir right R1.S2\n"
                       "          is an Out-of-Priority water right.\n"
                       "          Out-of-Priority diversions to a reservoir or\n"
                       "          diversion are now controlled by a type 38\n"
                       "          operating rule\n"
                       "          Reconmend you delete the OOP reservoir right\n"
                       "          and add a type 38 operating rule\n"
                       "    Stopped in Bomsec\n"));
    EXPECT_NE(screen().find("    Stopped in Bomsec\n    See the *.log file\nStop 1"), std::string::npos);
}

// ---- targets ---------------------------------------------------------------------

class MonthTargets : public BomsecTest {};

TEST_F(MonthTargets, TheMonthsTargetsAndTheDrawdownOfANegativeMaximum) {
    struct Case {
        const char* what;
        std::int32_t mon;
        std::vector<std::pair<std::int32_t, float>> maxima;  // (month 1..24, value); months 13..24 the next year
        // What the case sets: the minimum target, the same in all twelve months, and the reservoir
        // contents at the start of the month.
        float minimum, storage;
        // What the case expects for the month: the maximum target after any drawdown, and the
        // minimum.
        float tarmax, volmin;
    };
    // A negative maximum spreads a drawdown over n steps towards T, the next positive target. The
    // result is storage - (storage + size of this month's target - T) / n. The 2500 of the first
    // drawdown case is thus 10000 + 500 - 8000, a step of 833.333. Only the size of the current
    // month's value enters; the -300 of June adds to n alone.
    const Case cases[] = {
        {"a positive target stands as given", 5, {{5, 5000}}, 100, 3000, 5000, 100},
        // n = 3 (the start, May and June), T = 8000: 10000 - 2500 / 3.
        {"-500, -300, then 8000", 5, {{5, -500}, {6, -300}, {7, 8000}}, 0, 10000, 9166.667f, 0},
        {"never below the minimum target", 5, {{5, -500}, {6, -300}, {7, 8000}}, 9500, 10000, 9500, 9500},
        // A 0 target neither counts nor ends the search; T = 3000 (truncated):
        // 6000 - (6000 + 200 - 3000) / 3.
        {"the goal in the next year, past a 0", 11, {{11, -200}, {12, -100}, {13, 0}, {14, 3000.9f}}, 0, 6000,
         4933.333f, 0},
        {"a value within 0.1 of 0 is not negative", 5, {{5, -0.05f}}, 0, 1000, -0.05f, 0},
    };
    for (const Case& c : cases) {
        next();
        const std::int32_t nr = b.reservoir("R1", "B", {20000});
        b.contents(nr, {c.storage});
        rs1.numtar = 1;
        rs1.itarsq(1) = nr;
        for (std::int32_t m = 1; m <= 12; ++m) rs1.tarmin(m, 1) = c.minimum;
        // Months past 12 belong to the table of the next year: month 14 becomes its entry 2,
        // February.
        for (const auto& [m, v] : c.maxima) (m <= 12 ? rs1.tarmx(m, 1) : rs1.tarmx2(m - 12, 1)) = v;
        run(c.mon);
        EXPECT_NEAR(rs1.tarmax(nr), c.tarmax, 0.01) << c.what;
        EXPECT_EQ(rs1.volmin(nr), c.volmin) << c.what;
        // The month's table takes the drawn-down target.
        EXPECT_NEAR(rs1.tarmx(c.mon, 1), c.tarmax, 0.01) << c.what;
    }
}

// A target record whose reservoir number is 0 must be skipped, since there is no reservoir 0 to
// store a target for. R2 has no record of its own, so its 444 shows that nothing was written to it
// by way of the empty record.
TEST_F(MonthTargets, TargetRecordsPastTheEndOfTheFileAreLeftAlone) {
    const std::int32_t r1 = b.reservoir("R1", "B", {1000});
    const std::int32_t r2 = b.reservoir("R2", "C", {1000});
    rs1.numtar = 2;
    rs1.itarsq(1) = r1;
    rs1.itarsq(2) = 0;
    rs1.tarmx(3, 1) = 800;
    rs1.tarmax(r2) = 444;
    run(3);
    EXPECT_EQ(rs1.tarmax(r1), 800);
    EXPECT_EQ(rs1.tarmax(r2), 444);
}

// Without a positive target later in the year or the next one the
// drawdown has nothing to aim at: the run stops rather than drawing the
// reservoir towards the goal some other reservoir or month found.
TEST_F(MonthTargets, ANegativeMaximumWithNoTargetAfterItStops) {
    const std::int32_t r1 = b.reservoir("R1", "B", {20000});
    const std::int32_t r2 = b.reservoir("R2", "C", {20000});
    b.contents(r1, {10000}).contents(r2, {10000});
    // R1 comes first and finds its goal of 8000. If the search did not start afresh for each
    // record, that goal would still be at hand for R2 and the run would go on.
    rs1.numtar = 2;
    rs1.itarsq(1) = r1;
    rs1.itarsq(2) = r2;
    rs1.tarmx(12, 1) = -500;
    rs1.tarmx2(1, 1) = 8000;  // R1 has its goal
    rs1.tarmx(12, 2) = -100;  // R2 has none: 0 for the rest of the year and all the next
    // December leaves no later month in the year, so the search passes straight into the next
    // year's table.
    EXPECT_EQ(stopCode([&] { run(12); }), 1);
    EXPECT_TRUE(logHas("  Bomsec; Problem reservoir R2 has a negative maximum target in DEC of year 2000\n"
                       "          but no positive target after it in the rest of the year or the next year\n"
                       "          to draw it down to.\n"
                       "          To Do; Revise the reservoir target file (*.tam)\n"
                       "    Stopped in Bomsec\n"));
    EXPECT_NE(screen().find("    Stopped in Bomsec\n    See the *.log file\n"), std::string::npos);
}

// ---- step resets -----------------------------------------------------------------

class StepResets : public BomsecTest {};

// Sets one of each structure and rule, fills their totals with 9 and expects 0 after the begin of
// the month. A new step total that has to start at zero belongs in the list below.
TEST_F(StepResets, EveryStepTotalStartsTheMonthAtZero) {
    const std::int32_t nd = b.diversion("D1", "B", 50);
    const std::int32_t nw = b.well("W1", "C", 0, 50);
    const std::int32_t nr = b.reservoir("R1", "D", {1000});
    b.owners(nd, {{"O1", 1}});
    const std::int32_t l = storageRight(nr, 300);
    ind.numfrr = 1;
    ind.numdvr = 1;
    welr.numdvrw = 1;
    ind.numopr = 1;
    // What the last month left.
    const std::vector<std::reference_wrapper<float>> left = {
        rs1.relres(nr), rs1.relexc(nr), opr1.tarrel(nr), rs1.sepres(nr), rs1.rsepp(nr), rs1.ownmon(1),
        rs1.ownacc(1, 1), dv1.divmon(nd), dv1.rtnstr(nd), soilc.soilx(nd), soilc.soilx2(nd), divownc.divown(1),
        wel.pumpw(nw), wel.divmonw(nw), wel.rtnstrw(nw), wel.depcurw(nw), wel.deptotw(nw), wel.carryw(nw),
        soilc.soilxw(nw), soilc.soilx2w(nw), ifr.divi(1), ifr.divirr(1), ifr.divirr(maxirc), rs1.divrsr(l),
        dv3.divd(1), welr.divdw(1), opr2.divo(1), opr2.divdS(1), opr2.divdE(1), opr2.divopl(1), dv1.divusr(nd),
        effmaxc.cuacc(nd), effmaxc.cuacc2(nd), effmaxc.cuaccw(nw), effmaxc.cuacc2w(nw)};
    const auto dirty = [&] {
        // Each wrapper converts to the float it refers to, so this writes into the model although
        // the list itself is const.
        for (float& v : left) v = 9;
    };
    dirty();
    run(3);
    // The number in the message is the position in the list above, counted from 1. Keep that in
    // mind when inserting entries.
    for (std::size_t k = 0; k < left.size(); ++k) EXPECT_EQ(left[k].get(), 0) << "value " << k + 1;
}

TEST_F(StepResets, MonthlyAndAnnualLimitsOfTheRules) {
    ind.numopr = 2;
    // Entry 2 goes with the type 14 rules set below, as entry 1 goes with type 13 and entry 3 with
    // type 15 in the tests of the special rules.
    opr2.iopty13(2) = 1;
    opr2.ityopr(1) = 14;
    opr2.iopsou(2, 1) = 250;  // the annual diversion limit of a carrier
    opr2.ityopr(2) = 14;
    opr2.iopsou(2, 2) = 1;    // no limit
    for (std::int32_t k = 1; k <= 2; ++k) {
        // Every month and rule gets its own value, so a wrong index shows: rule 1 has 11 in
        // January and 21 in February, rule 2 has 12 and 22.
        for (std::int32_t m = 1; m <= 12; ++m) opr1.oprmax(k, m) = float(10 * m + k);
        // Slot 13, after the twelve months, holds the annual limit: 1001 for rule 1.
        opr1.oprmax(k, 13) = 1000 + float(k);
    }
    opr2.divopr(2) = 7;
    // The run began in 1999, so this January is not its first month. The annual limits are renewed
    // with the new year and not only at the start of the run.
    run(1);
    EXPECT_EQ(opr2.oprmaxM(1), 11);
    EXPECT_EQ(opr2.oprmaxA(1), 1001);
    EXPECT_EQ(opr2.divopr(1), 250);
    // A source of 1 stands for no limit and is not copied as a limit of 1 af, so the 7 from before
    // stays.
    EXPECT_EQ(opr2.divopr(2), 7);

    // Later months renew the monthly limit only.
    opr2.oprmaxA(1) = 400;
    // Stands for a limit partly used up during January. Renewing it in February would give the
    // carrier its 250 again each month.
    opr2.divopr(1) = 100;
    run(2);
    EXPECT_EQ(opr2.oprmaxM(1), 21);
    EXPECT_EQ(opr2.oprmaxA(1), 400);
    EXPECT_EQ(opr2.divopr(1), 100);
}

// Station 1 owns reach entries 1 and 2, station 2 owns entry 3. The demand of a station goes once
// to flowrq, by station, and to flowrr at each of its entries: 12, 12 and 3. The 99 of May must
// not appear in April.
TEST_F(StepResets, InstreamDemandsOfTheMonthAtEveryReachEntry) {
    ind.numifr = 2;
    ifr.ifrbeg(1) = 1;
    ifr.ifrcnt(1) = 2;
    ifr.ifrbeg(2) = 3;
    ifr.ifrcnt(2) = 1;
    ifr.ifrdem(4, 1) = 12;
    ifr.ifrdem(4, 2) = 3;
    ifr.ifrdem(5, 1) = 99;
    ifr.ifrrch.fill(8);
    run(4);
    EXPECT_EQ(ifr.flowrq(1), 12);
    EXPECT_EQ(ifr.flowrq(2), 3);
    EXPECT_EQ(ifr.flowrr(1), 12);
    EXPECT_EQ(ifr.flowrr(2), 12);
    EXPECT_EQ(ifr.flowrr(3), 3);
    for (std::int32_t j = 1; j <= 3; ++j) EXPECT_EQ(ifr.ifrrch(j), 0);
}

// ---- soil moisture -----------------------------------------------------------------

class SoilMoisture : public BomsecTest {};

// Covers the four ways a structure can go: a diversion cut back, one within the tolerance, a well
// with soil of its own, and a well tied to a diversion. The last keeps 80 against a capacity of
// 10, because its own soil account is not looked at.
TEST_F(SoilMoisture, AboveCapacityIsCutBackAndListed) {
    const std::int32_t d1 = b.diversion("D1", "A", 50);
    const std::int32_t d2 = b.diversion("D2", "B", 50);
    const std::int32_t w1 = b.well("W1", "C", 0, 50);   // well only
    const std::int32_t w2 = b.well("W2", "D", d2, 50);  // tied to D2: the diversion's soil counts
    soilc.soils(d1) = 120;
    soilc.awcr(d1) = 100;
    // 0.005 af over capacity. It is neither cut back nor listed, which is why the value is later
    // compared with 100.005 and not with 100.
    soilc.soils(d2) = 100.005f;  // within 0.01 af
    soilc.awcr(d2) = 100;
    soilc.soilsw(w1) = 55;
    soilc.awcrw(w1) = 50;
    soilc.soilsw(w2) = 80;
    soilc.awcrw(w2) = 10;
    first();
    run(1);
    EXPECT_EQ(soilc.soils(d1), 100);
    EXPECT_EQ(soilc.soils(d2), 100.005f);
    EXPECT_EQ(soilc.soilsw(w1), 50);
    EXPECT_EQ(soilc.soilsw(w2), 80);
    const std::string head = "\n" + std::string(72, '_') +
                             "\n\n"
                             "  Bomsec; Soil moisture > AWC.\n"
                             "          This occurs when area gets smaller over time.\n"
                             "          Setting soilM to AWC and balance is lost.\n"
                             "\n"
                             "     # Structure ID  Soil (af)   AWC (af)  Lost (af) Name\n"
                             " _____ ____________ __________ __________ __________" +
                             std::string(24, '_') + "\n";
    const std::string d1Row = "     1 " + pad("D1", 12) + "     120.00     100.00      20.00 " + pad("D1", 24) + "\n";
    // The number counts the lines of the list and not the structures: W1 is second because D2 was
    // passed over.
    const std::string w1Row = "     2 " + pad("W1", 12) + "      55.00      50.00       5.00 " + pad("W1", 24) + "\n";
    // The water lost by both: 20 + 5.
    const std::string total = " Total" + std::string(36, ' ') + "     25.00\n";
    EXPECT_EQ(chk(), head + d1Row + w1Row + total);
    const std::string warning = "  BomSec;  Warning See *.chk for details in year 2000 regarding Soil Moisture Storage   \n"
                                "           Note only first occurance (year) is printed\n";
    EXPECT_TRUE(logHas("\n" + std::string(72, '_') + "\n" + warning));

    // The next month lists again, without the total, and warns no more.
    soilc.soils(d1) = 130;
    run(2);
    // D1 stands alone this time. W1 was cut back to exactly its capacity of 50 in January and is
    // no longer above it. The numbering begins at 1 again.
    const std::string again = "     1 " + pad("D1", 12) + "     130.00     100.00      30.00 " + pad("D1", 24) + "\n";
    EXPECT_EQ(chk(), head + d1Row + w1Row + total + head + again);
    const std::string l = log();
    // The first and the last place of the warning are the same, so it stands in the log just once
    // after two months.
    EXPECT_EQ(l.find(warning), l.rfind(warning));
}

// ---- the compact result file ---------------------------------------------------------

class CompactFile : public BomsecTest {};

TEST_F(CompactFile, TheFirstMonthWritesZerosAtEveryRecordOfTheRun) {
    for (std::int32_t j = 1; j <= 5; ++j) opr2.rgSur0(j) = float(100 * j);
    first();
    ind.iyend = 2001;
    // Something already in the file is overwritten.
    const std::array<float, 24> junk{1, 2, 3};
    // Record 70 is the last of the first slot of the second year: 65 records of the first year and
    // 5 more. Being written beforehand, it shows that the zeros replace old content and do not
    // merely extend the file.
    io::writeDirect(66, 70, std::as_bytes(std::span(junk)));
    run(1);
    for (std::int32_t j = 1; j <= 5; ++j) EXPECT_EQ(opr2.rgSur(j), float(100 * j));
    // Two years of 13 slots of 5 records of 24 reals.
    std::array<float, 24> rec{};
    // The first and last record of the first year, the first of the second, the one overwritten
    // above, and the last of the run: 2 x 13 x 5 = 130. Record 131 must not exist.
    for (std::int32_t r : {1, 65, 66, 70, 130}) {
        // Filled with -1 before each read, so that the zeros checked below can only have come from
        // the file.
        rec.fill(-1);
        ASSERT_EQ(io::readDirect(66, r, std::as_writable_bytes(std::span(rec))), io::Status::ok) << r;
        for (float v : rec) EXPECT_EQ(v, 0) << "record " << r;
    }
    EXPECT_EQ(io::readDirect(66, 131, std::as_writable_bytes(std::span(rec))), io::Status::end);

    // Later months leave the file and the balances to the compact rules.
    io::writeDirect(66, 70, std::as_bytes(std::span(junk)));
    // Differs from the initial 100, so a second copy of the starting balances in February would
    // show.
    opr2.rgSur(1) = 5;
    run(2);
    ASSERT_EQ(io::readDirect(66, 70, std::as_writable_bytes(std::span(rec))), io::Status::ok);
    EXPECT_EQ(rec[1], 2);
    EXPECT_EQ(opr2.rgSur(1), 5);
}

// The value for none must not enter the account as a surplus. A negative start is a real debt and
// is kept. 9999999 is below 2^24 and so exact in a float, which lets it be recognised by
// comparison.
TEST_F(CompactFile, AnInitialSurplusOfNoneStartsTheAccountAtZero) {
    opr2.rgSur0(1) = 9999999;  // "none" as the reader keeps it
    opr2.rgSur0(2) = -3000;
    first();
    run(1);
    EXPECT_EQ(opr2.rgSur(1), 0);
    EXPECT_EQ(opr2.rgSur(2), -3000);
}

TEST_F(CompactFile, ACompactRuleNeedsARunInCalendarYears) {
    struct Case {
        const char* type;
        int code;
    };
    // Code -1 is the case in which the run goes on without a stop. The names carry two leading
    // blanks, and the message below joins them on directly after "is".
    const Case cases[] = {{"  CYR", -1}, {"  WYR", 1}, {"  IYR", 1}};
    for (const Case& c : cases) {
        next();
        fresh();
        // In its first month a run writes zeros to the compact file, so the file has to be open
        // before run(1) in the case that is not stopped.
        openCompact();
        names.cyr1 = c.type;
        ind.numopr = 1;
        opr2.ityopr(1) = 18;
        cid.corid(1) = "CONEJOS";
        first();
        EXPECT_EQ(stopCode([&] { run(1); }), c.code) << c.type;
        if (c.code == 1)
            EXPECT_TRUE(logHas("  Bomsec; Problem operating rule CONEJOS of type 18 (compact accounting)\n"
                               "          needs a run in calendar years; the year type is" +
                               std::string(c.type) + "\n"))
                << log();
    }
}

// ---- the order of the blocks ---------------------------------------------------------

TEST_F(StepResets, TheTraceShowsTheBlocksInOrder) {
    struct Case {
        bool reservoirs;
        std::vector<std::string> lines;
    };
    const std::vector<std::string> front = {"  Bomsec; Rio Grande Compact", "  Bomsec; 3 Reservoirs",
                                            "  Bomsec; End of Reservoir Loop", "  Bomsec; X OOP right 0"};
    const std::vector<std::string> res = {"  Bomsec; 6 Monthly Reservoirs ", "  Bomsec; 8 Reservoirs ",
                                          "  Bomsec; 10 Diversions "};
    const std::vector<std::string> back = {
        "  Bomsec; 11 Wells ",        "  Bomsec; 12 Soil Moisture ", "  Bomsec; 13 Rights ",
        "  Bomsec; 14 Diversions ",   "  Bomsec; 15 ISF ",           " Bomsec; Calling Seteff",
        " Bomsec; Out of Seteff",     " Bomsec; Calling Demand",     " Bomsec; Out of Demand",
        " Bomsec; Calling Gwsub",     " Bomsec; Out of Gwsub",       " Bomsec; Calling RoundOf",
        " Bomsec; Out of RoundOf"};
    // The lines of blocks 6, 8 and 10 belong to the reservoir part and are expected only when the
    // model has a reservoir. Running both ways shows that the later blocks are reached either way.
    for (bool reservoirs : {false, true}) {
        next();
        fresh();
        openCompact();
        if (reservoirs) b.reservoir("R1", "B", {1000});
        ind.ichk = 4;
        run(3);
        std::vector<std::string> want = front;
        if (reservoirs) want.insert(want.end(), res.begin(), res.end());
        want.insert(want.end(), back.begin(), back.end());
        std::vector<std::string> got;
        // Only lines with this exact spelling are kept, so other output in the log does not
        // disturb the comparison. As whole lists are compared, a block that is missing, repeated
        // or out of order fails.
        for (const std::string& line : testkit::lines(log()))
            if (line.find("Bomsec;") != std::string::npos) got.push_back(line);
        EXPECT_EQ(got, want) << (reservoirs ? "with" : "without") << " reservoirs";
    }
}

}  // namespace
}  // namespace tav
