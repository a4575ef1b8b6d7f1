// The begin of a day of a daily run: the month's books emptied on its
// first day, the step resets and demands of every day, and the river
// rebuilt from the day's base flows and the day's slot of the daily rings.
#include "simulate/dayset.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "simulate/bomsec_fixture.h"

namespace tav {
namespace {

class DaySet : public BomsecTest {
protected:
    // Day d of month mon in slot idcyc of the daily rings.
    void day(std::int32_t d, std::int32_t mon = 3, std::int32_t idcyc = 1) {
        b.day(mon, idcyc);
        daycom.idy = d;
        dayset();
    }
    // A stream gage at a node with a base flow a day (day 1 first; later
    // days of the month as the last given).
    std::int32_t dayGage(std::string_view at, const std::vector<float>& cfs) {
        const std::int32_t i = ++ind.numrun;
        sy2.irusta(i) = b.node(at);
        for (std::int32_t d = 1; d <= 31; ++d)
            daycom.virind(d, i) = cfs[std::min(std::size_t(d), cfs.size()) - 1];
        return i;
    }
    // A node of the structure-node list, with the return and the depletion
    // in slot s of the daily rings.
    static void dueOn(std::int32_t node, std::int32_t s, float ret, float dep) {
        std::int32_t k = sy2.iordnd(node);
        if (k == 0) {
            k = ++ind.nstrnd;
            sy2.istrnd(k) = node;
            sy2.iordnd(node) = k;
        }
        sy3.retd(s, k) = ret;
        sy3.depld(s, k) = dep;
    }
};

TEST_F(DaySet, TheFirstDayOfAMonthEmptiesItsBooksAndLaterDaysLeaveThem) {
    const std::int32_t nr = b.reservoir("R1", "T", {300});
    b.contents(nr, {120});
    storageRight(nr, 100);
    rs1.ritrem(1) = 80;
    const std::int32_t np = b.plan("P1", "B", 3);
    plancom.psto1(np) = 40;
    plancom.psto2(np) = 40;
    for (std::int32_t d : {1, 2}) {
        SCOPED_TRACE(d);
        // What the days before left in the books.
        for (Arr1<float>* a : {&daysum.river, &daysum.avail, &daysum.avinp, &daysum.gw2riv, &daysum.retd,
                               &daysum.divreq, &daysum.rtnstr, &daysum.divreqw, &daysum.flowrq, &daysum.ifrrch,
                               &daysum.evap, &daysum.divo, &daysum.pdem, &daysum.psuply, &daysum.cursto,
                               &daysum.rfillim, &daysum.accrStart, &daysum.accrFill, &daysum.psto1})
            a->fill(9);
        daysum.qdiv.fill(9);
        daysum.qres.fill(9);
        daysum.accr.fill(9);
        day(d);
        const float sum = d == 1 ? 0.0f : 9.0f;
        for (const float v : {daysum.river(B), daysum.avail(C), daysum.avinp(D), daysum.gw2riv(A), daysum.retd(1),
                              daysum.divreq(1), daysum.rtnstr(1), daysum.divreqw(1), daysum.flowrq(1),
                              daysum.ifrrch(1), daysum.evap(nr), daysum.divo(1), daysum.pdem(np),
                              daysum.psuply(np), daysum.qdiv(qdRiverPriority, B), daysum.qres(1, nr),
                              daysum.accr(qdPlanSupply, 1)})
            EXPECT_EQ(v, sum);
        // The month-start copies: the storage, what the right may still
        // store, the account's content and fill limit, the plan's storage.
        EXPECT_EQ(daysum.cursto(nr), d == 1 ? 120.0f : 9.0f);
        EXPECT_EQ(daysum.rfillim(nr), d == 1 ? 80.0f : 9.0f);
        EXPECT_EQ(daysum.accrStart(1), d == 1 ? 120.0f : 9.0f);
        EXPECT_EQ(daysum.accrFill(1), d == 1 ? 80.0f : 9.0f);
        EXPECT_EQ(daysum.psto1(np), d == 1 ? 40.0f : 9.0f);
    }
}

// Totals that run on over the month start again on its first day only;
// the step totals every day.
TEST_F(DaySet, MonthTotalsOnTheFirstDayStepTotalsEveryDay) {
    const std::int32_t nd = ditch("D1", "B", 50, 0);
    const std::int32_t nw = b.well("W1", "C", 0, 50);
    const std::int32_t np = b.plan("P1", "B", 1);
    const std::int32_t k = b.rule("OPR1", 24);
    for (std::int32_t d : {1, 2}) {
        SCOPED_TRACE(d);
        dv1.divusr(nd) = wel.pumpw(nw) = plancom.pimpdiv(np) = 5;
        dv1.divmon(nd) = wel.divmonw(nw) = opr2.divo(k) = effmaxc.cuacc(nd) = plancom.pdivp(np) = 5;
        plancom.pevap(np) = plancom.pwelpr(np) = plancom.pplnuse(np) = plancom.pdrive(np) = plancom.plnwsrc(np) = 5;
        plancom.pwellp(np) = 5;
        day(d);
        const float month = d == 1 ? 0.0f : 5.0f;
        EXPECT_EQ(dv1.divusr(nd), month);
        EXPECT_EQ(wel.pumpw(nw), month);
        EXPECT_EQ(plancom.pimpdiv(np), month);
        for (const float v : {dv1.divmon(nd), wel.divmonw(nw), opr2.divo(k), effmaxc.cuacc(nd), plancom.pdivp(np),
                              plancom.pevap(np), plancom.pwelpr(np), plancom.pplnuse(np), plancom.pdrive(np),
                              plancom.plnwsrc(np)})
            EXPECT_EQ(v, 0);
        // The pumping charged to the plan is the month's: only the month's
        // setup clears it.
        EXPECT_EQ(plancom.pwellp(np), 5);
    }
}

// The river is rebuilt each day from the day's base flow alone.
TEST_F(DaySet, TheRiverIsTheDaysBaseFlow) {
    dayGage("A", {0, 0, 0, 0, 30, 20});
    const std::int32_t nd = b.diversion("D1", "C", 50);
    day(5);
    //                    A   B   C   D  T
    EXPECT_TRUE(near(river(), {30, 30, 30, 30, 0}));
    EXPECT_EQ(sy2.qstern(nd), 30);
    day(6);
    EXPECT_TRUE(near(river(), {20, 20, 20, 20, 0}));
    EXPECT_TRUE(near(avail(), {20, 20, 20, 20, 0}));
    EXPECT_TRUE(near(column(sy2b.avinp), {0, 20, 20, 20, 0}));
    EXPECT_TRUE(near(column(sy2.qtribu), {20, 0, 0, 0, 0}));
}

// A return of 4 cfs and a depletion of 1 in the day's slot at B: 3 more at
// B and below, inflow at B; other slots are not due.  The headgate at B
// sees the river before the return.
TEST_F(DaySet, TheDaysSlotOfTheRingsLessItsDepletion) {
    dayGage("A", {10});
    dayGage("T", {5});
    dueOn(B, 7, 4, 1);
    dueOn(C, 8, 50, 0);
    const std::int32_t nd = b.diversion("D1", "B", 50);
    day(3, 3, 7);
    //                    A   B   C   D  T
    EXPECT_TRUE(near(river(), {10, 13, 18, 18, 5}));
    EXPECT_TRUE(near(column(sy2b.avinp), {0, 10, 18, 18, 0}));
    EXPECT_TRUE(near(column(sy2.qtribu), {10, 3, 0, 0, 5}));
    EXPECT_EQ(sy2.qstern(nd), 10);
}

// Two storage rights of 100 and 50 af still to store: 150 af every day,
// however many days pass; an out-of-priority right adds nothing to the
// reservoir's but still fills its account.
TEST_F(DaySet, WhatTheStorageRightsMayStillStore) {
    const std::int32_t nr = b.reservoir("R1", "T", {300, 200});
    b.contents(nr, {30, 20});
    storageRight(nr, 100, 1, 1, 1);
    storageRight(nr, 50, 1, 2, 1);
    rs1.ritrem(1) = 100;
    rs1.ritrem(2) = 50;
    for (std::int32_t d : {1, 2, 3, 30}) {
        SCOPED_TRACE(d);
        account.accr(qrFillLimit, 1) = 999;
        day(d);
        EXPECT_EQ(rs1.rfillim(nr), 150);
        EXPECT_EQ(account.accr(qrFillLimit, 1), 100);
        EXPECT_EQ(account.accr(qrFillLimit, 2), 50);
        EXPECT_EQ(account.accr(qrStart, 1), 30);
        EXPECT_EQ(account.accr(qrStart, 2), 20);
        EXPECT_EQ(rs1.cursto0(nr), 50);
    }
    rs1.ityrsr(2) = -1;
    day(4);
    EXPECT_EQ(rs1.rfillim(nr), 100);
    EXPECT_EQ(account.accr(qrFillLimit, 2), 50);
}

// The day's target, the day's instream demand, the day's call.
TEST_F(DaySet, TheDaysSeries) {
    const std::int32_t nr = b.reservoir("R1", "T", {300});
    const std::int32_t nf = instreamStation("C", 2, 99);
    dcallc.idcall = 1;
    for (std::int32_t d = 1; d <= 31; ++d) {
        daycom.tarmxd(d, nr) = 100.0f + float(d);
        daycom.ifrdemd(d, nf) = float(d);
        dcallc.dcalld(d) = 1000.0 + d;
    }
    day(4);
    EXPECT_EQ(rs1.tarmax(nr), 104);
    EXPECT_EQ(ifr.flowrq(nf), 4);
    EXPECT_EQ(ifr.flowrr(ifr.ifrbeg(nf)), 4);
    EXPECT_EQ(ifr.flowrr(ifr.ifrbeg(nf) + 1), 4);
    EXPECT_EQ(dcallc.dcalnk, 1004.0);
}

// A storage plan (type 3) with a credit of 2 cfs in the day's slot holds
// its storage of the day before in psto1 and adds the day's credit:
// 500 + 1.9835 x 2 = 503.967 af.  Another type takes the credit as its
// supply.
TEST_F(DaySet, ThePlansFromTheDailyRings) {
    struct Case {
        std::int32_t type;
        float psto1, psto2, psuply;
    };
    const Case cases[] = {{3, 500, 503.967f, 9}, {5, 500, 503.967f, 9}, {1, 0, 500, 2}};
    for (const Case& c : cases) {
        next();
        SCOPED_TRACE(c.type);
        const std::int32_t np = b.plan("P1", "B", c.type);
        plancom.psto2(np) = 500;
        plancom.psuply(np) = 7;
        plancom.pfail(np) = 1.9835f * 3;
        plancom.pcredd(4, np) = 2;
        plancom.pobld(4, np) = 6;
        plancom.pcredd(5, np) = 50;
        day(2, 3, 4);
        EXPECT_NEAR(plancom.psto1(np), c.psto1, 1e-3);
        EXPECT_NEAR(plancom.psto2(np), c.psto2, 1e-3);
        EXPECT_FLOAT_EQ(plancom.psuply(np), c.psuply);
        EXPECT_EQ(plancom.psuplyT(np), 2);
        EXPECT_FLOAT_EQ(plancom.pdem(np), 9);  // 3 cfs failed a day and 6 owed
        EXPECT_EQ(sy3.qdiv(qdPlanSupply, B), 2);
    }
}

// A type 13 rule at 25 percent of the 40 cfs at its index node A: 10 cfs
// at its station, whatever the series asks; switched off for the month:
// none.  The reach entry keeps the series' demand.
TEST_F(DaySet, TheIndexFlowDemandIsAShareOfTheIndexNode) {
    for (std::int32_t on : {1, 0}) {
        next();
        fresh();
        openCompact();
        dayGage("A", {40});
        const std::int32_t nf = instreamStation("C", 1, 0);
        setWords(sy1.ifrnam, nf, "Index Reach");
        for (std::int32_t d = 1; d <= 31; ++d) daycom.ifrdemd(d, nf) = 5;
        const std::int32_t k = b.rule("IDX1", 13);
        opr2.iopty13(1) = 1;
        opr2.iopdes(1, k) = nf;
        opr2.iopsou(1, k) = A;
        opr2.iopsou(2, k) = 25;
        opr1.imonsw(k, 3) = on;
        ind.ichk = 113;
        day(6);
        const float dem = on == 1 ? 10.0f : 0.0f;
        EXPECT_EQ(ifr.flowrq(nf), dem);
        EXPECT_EQ(daycom.ifrdemd(6, nf), dem);
        EXPECT_EQ(ifr.flowrr(ifr.ifrbeg(nf)), 5);
        // 40 cfs a day is 79 af, the demand 20; off, the flow reads -1 day.
        const std::string head = "\n DaySet; (Type 13); Operation Right ID = " + pad("IDX1", 12) +
                                 " Demand Calculations\n" + std::string(79, ' ') + "  IndexQ  Factor  Demand\n" +
                                 " BomSec    Yr   Mo  Day Iter   On   nf ifcd  isx iso2  riverx      cp  avindx" +
                                 " Name                     \n" + std::string(8, ' ') + testkit::repeat(" ____", 9) +
                                 testkit::repeat(" _______", 3) + " ________________________ \n";
        const std::string values = on == 1 ? "     79.     25.     20." : "     -2.      0.      0.";
        const std::string line = " DaySet  2000 MAR     6    0    " + std::to_string(on) + "    1    3    1   25" +
                                 values + " " + pad("Index Reach", 24) + "\n";
        EXPECT_TRUE(logHas(head + line)) << log();
    }
}

// The rules' limits: the month's on its first day, the year's on the first
// day of the study year's first month only.
TEST_F(DaySet, TheRulesLimits) {
    struct Case {
        std::int32_t mon, d;
        float monthly, annual;
    };
    const Case cases[] = {{1, 1, 1, 13}, {1, 2, -5, -5}, {2, 1, 2, -5}};
    for (const Case& c : cases) {
        next();
        SCOPED_TRACE(std::to_string(c.mon) + "/" + std::to_string(c.d));
        const std::int32_t k = b.rule("OPR1", 24);
        for (std::int32_t m = 1; m <= 13; ++m) opr1.oprmax(k, m) = float(m);
        opr2.oprmaxM(k) = opr2.oprmaxA(k) = -5;
        day(c.d, c.mon);
        EXPECT_EQ(opr2.oprmaxM(k), c.monthly);
        EXPECT_EQ(opr2.oprmaxA(k), c.annual);
    }
}

}  // namespace
}  // namespace tav
