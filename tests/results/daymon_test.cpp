// The month's books of a daily run and the day's records, on the basin of
// daily_fixture.h.
#include "results/daymon.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/format.h"
#include "results/daily_fixture.h"
#include "results/dayoutr.h"

namespace tav {
namespace {

class Daymon : public DailyTest {
protected:
    Daymon() {
        openAll();
        rs1.curown(1) = 200;
        rs1.curown(2) = 300;
        rs1.cursto(1) = 500;
        rs1.volmax(1) = 1000;
        rs1.tarmax(1) = 900;
        rs1.rfillim(1) = 800;
    }

    // A day of the first half of the month (h 0) or of the second (h 1),
    // in which nothing is held to zero, so that every value is a sum of the
    // day's flows:
    //   RES_N  stores 10 cfs by priority in OWN_A in the first half and
    //          releases 10 cfs from it to DIV1 in the second; OWN_B
    //          evaporates 0.5 af, seeps 0.25 af and spills 1 cfs (the target
    //          release grows by 1 a day);
    //   DIV_N  DIV1 asks 20 + 2h, 6 + h of it crop need, and takes 8 + 2h by
    //          priority (and the 10 released in the second half), 2 from
    //          WEL1; WEL1 asks 3 + h; the well depletes 0.5 there;
    //   OUT_N  a return of 1 + h arrives; the river flows 10 in the first
    //          half and 20 in the second.
    static void halves(std::int32_t d) {
        const float h = d <= 15 ? 0.0f : 1.0f;
        const std::int32_t mon = ind.mon, idcyc = daycom.idcyc;
        const float flow[] = {50 + 4 * h, 30 + 2 * h, 10 + 10 * h};
        for (std::int32_t is = 1; is <= 3; ++is) {
            sy2b.river(is) = flow[is - 1];
            sy2b.avail(is) = flow[is - 1] - 1;
            sy2b.avinp(is) = is == 1 ? 0.0f : flow[is - 2];
        }
        daycom.divertd(d, 1) = 20 + 2 * h;
        daycom.diverirtd(d, 1) = 6 + h;
        dv4.divert(mon, 1) = 21;  // the month's means, as the daily input leaves them
        dv4.diverirt(mon, 1) = 6.5f;
        auto& q = sy3.qdiv;
        q(qdRiverPriority, D) = 8 + 2 * h;
        q(qdRiverStorage, D) = 10 * h;
        q(qdWell, D) = 2;
        q(qdDepletion, D) = 0.25f;
        effmaxc.cuacc(1) = effmaxc.cuacc2(1) = 4 + h;
        soilc.soilx(1) = 0.5f;
        soilc.soilx2(1) = 0.25f;
        dv1.rtnstr(1) = 0.5f + 0.5f * h;
        daycom.diverwd(d, 1) = 3 + h;
        daycom.diverirwd(d, 1) = 1.5f + 0.5f * h;
        wel.diverw(mon, 1) = 3.5f;
        wel.diverirw(mon, 1) = 1.75f;
        wel.divmonw(1) = 2;
        wel.rtnstrw(1) = 0.25f;
        wel.rivdepw(1) = 1.5f;
        wel.salvw(1) = 0.25f;
        sy3.retd(idcyc, 1) = 1 + h;
        sy3.depld(idcyc, 2) = 0.5f;
        callcom.icallo(D) = h == 0 ? O : -1;

        const float af = 19.835f;  // 10 cfs for a day
        sy3.qres(qrRiverPriority, 1) = account.accr(qrRiverPriority, 1) = af * (1 - h);
        sy3.qres(qrToDiversion, 1) = account.accr(qrToDiversion, 1) = af * h;
        rs1.evap(1) = account.accr(qrEvaporation, 2) = 0.5f;
        rs1.sepres(1) = account.accr(qrSeepage, 2) = 0.25f;
        account.accr(qrSpill, 2) = 1.9835f;
        opr1.tarrel(1) += 1;
        plancom.rtnstrr(1) = 0.1f;
        rs1.curown(1) += af * (1 - 2 * h);
        rs1.curown(2) -= 0.5f + 0.25f + 1.9835f;
        rs1.cursto(1) = rs1.curown(1) + rs1.curown(2);
    }

    // The mean of value k over the days of month mon of record j.
    static float mean(std::int32_t unit, std::int32_t mon, std::int32_t j, std::int32_t k) {
        double s = 0;
        for (std::int32_t d = 1; d <= sy1.mthday(mon); ++d) s += day(unit, mon, d, j)[std::size_t(k - 1)];
        return float(s / sy1.mthday(mon));
    }
};

::testing::AssertionResult near(float got, float want) {
    if (std::abs(got - want) <= 2e-5f * std::max(1.0f, std::abs(want))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got << " != " << want;
}

TEST_F(Daymon, AMonthIsTheMeanOfItsDays) {
    month(1, halves);
    // The river at the outlet: 10 cfs on days 1 to 15, 20 on days 16 to 30.
    EXPECT_EQ(day(49, 1, 15, O)[sRiverOutflow - 1], 10);
    EXPECT_EQ(day(49, 1, 16, O)[sRiverOutflow - 1], 20);
    EXPECT_EQ(monthly(43, 1, O)[sRiverOutflow - 1], 15);
    // DIV_N: the demand of the day, 20 or 22, and WEL1's 3.5 of the month;
    // 21 + 3.5 for the month.
    EXPECT_EQ(day(49, 1, 1, D)[sTotalDemand - 1], 23.5f);
    EXPECT_EQ(day(49, 1, 30, D)[sTotalDemand - 1], 25.5f);
    EXPECT_EQ(monthly(43, 1, D)[sTotalDemand - 1], 24.5f);
    // Where nothing is held to zero every value of a node's month is the
    // mean of its days, but its structures' codes and calls.
    for (std::int32_t is : {R, D, O}) {
        SCOPED_TRACE(is);
        const std::vector<float> m = monthly(43, 1, is);
        for (std::int32_t k = 1; k <= sSalvage; ++k) EXPECT_TRUE(near(m[std::size_t(k - 1)], mean(49, 1, is, k))) << k;
        EXPECT_EQ(m[sRid - 1], day(49, 1, 30, is)[sRid - 1]);
        EXPECT_EQ(m[sXstr - 1], day(49, 1, 30, is)[sXstr - 1]);
    }
    // So is every value of the well's.
    const std::vector<float> w = monthly(42, 1, 1);
    for (std::int32_t k = 1; k <= nwelO; ++k) EXPECT_TRUE(near(w[std::size_t(k - 1)], mean(65, 1, 1, k))) << k;
    EXPECT_EQ(day(65, 1, 16, 1)[wTotalDemand - 1], 4);  // the well's demand of the day
}

TEST_F(Daymon, TheReservoirsMonthTakesItsFirstAndLastDaysContentsAndTheMeanOfItsFlows) {
    month(1, halves);
    // Day 1: 500 af at the start, 10 cfs stored, 0.5 af evaporated, 0.25
    // seeped and 1 cfs spilled: 500 + 19.835 - 2.7335 = 517.1015 af at its
    // end; a cfs-month of November is 59.505 af.
    const std::vector<float> d1 = day(50, 1, 1, 1), d30 = day(50, 1, 30, 1);
    EXPECT_TRUE(near(d1[rInitial - 1], 500 / 59.505f));
    EXPECT_TRUE(near(d1[rRiverPriority - 1], 10));
    EXPECT_TRUE(near(d1[rEvap - 1], 0.5f / 1.9835f));
    EXPECT_TRUE(near(d1[rSeepSpill - 1], 0.25f / 1.9835f + 1));
    EXPECT_TRUE(near(d1[rEom - 1], 517.1015f / 59.505f));
    // Over the month 15 days stored and 15 released what they stored:
    // 500 - 30 x 2.7335 = 417.995 af at the end.
    EXPECT_TRUE(near(d30[rEom - 1], 417.995f / 59.505f));
    EXPECT_TRUE(near(d30[rStorageUse - 1], 10));
    // Each day closes: start + supply - release - evaporation - seepage and
    // spill = end.
    for (std::int32_t d : {1, 16, 30})
        for (std::int32_t j = 1; j <= 3; ++j) {
            const std::vector<float> r = day(50, 1, d, j);
            auto at = [&](std::int32_t k) { return r[std::size_t(k - 1)] * 59.505f / (k == rInitial || k == rEom ? 1.0f : 30.0f); };
            EXPECT_NEAR(at(rInitial) + at(rTotalSupply) - at(rTotalRelease) - at(rEvap) - at(rSeepSpill), at(rEom), 1e-3)
                << "day " << d << ", record " << j;
        }

    // The month: its initial storage is day 1's, its end of month the last
    // day's, its limits as they stood; the flows the means of the days.
    for (std::int32_t j = 1; j <= 3; ++j) {
        SCOPED_TRACE(j);
        const std::vector<float> m = monthly(44, 1, j);
        EXPECT_TRUE(near(m[rInitial - 1], day(50, 1, 1, j)[rInitial - 1]));
        EXPECT_TRUE(near(m[rEom - 1], day(50, 1, 30, j)[rEom - 1]));
        EXPECT_TRUE(near(m[rFillLimit - 1], day(50, 1, 30, j)[rFillLimit - 1]));
        for (std::int32_t k : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 19, 21, 22, 23, 25, 26, 27, 28, 29})
            EXPECT_TRUE(near(m[std::size_t(k - 1)], mean(50, 1, j, k))) << k;
    }
    const std::vector<float> total = monthly(44, 1, 1);
    EXPECT_TRUE(near(total[rInitial - 1], 500 / 59.505f));
    EXPECT_TRUE(near(total[rRiverPriority - 1], 5));
    EXPECT_TRUE(near(total[rFillLimit - 1], 800 / 59.505f));
    EXPECT_TRUE(near(monthly(44, 1, 2)[rFillLimit - 1], 500 / 59.505f));
    EXPECT_TRUE(near(monthly(44, 1, 3)[rInitial - 1], 300 / 59.505f));
}

TEST_F(Daymon, ADaysReleaseReadsAsItsFlowInEveryOutputUnit) {
    // 19.835 af released in a day are 10 cfs, whatever the output unit;
    // the storages are volumes over fvol: a day's factor in acre-feet, a
    // month's otherwise, as in the monthly records.
    struct Case {
        std::int32_t iresop;
        float storage;  // af of one unit of storage
    } cases[] = {{1, 59.505f}, {2, 1.9835f}, {3, 59.505f}, {4, 59.505f}, {5, 59.505f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iresop);
        units(c.iresop);
        ind.mon = 1;
        daycom.idy = daycom.idcyc = 1;
        rs1.cursto0(1) = 500;
        account.accr(qrStart, 1) = 200;
        sy3.qres(qrToDiversion, 1) = account.accr(qrToDiversion, 1) = 19.835f;
        rs1.evap(1) = 1.9835f;
        dayoutr(maxsta);
        const std::vector<float> t = day(50, 1, 1, 1), a = day(50, 1, 1, 2);
        EXPECT_TRUE(near(t[rStorageUse - 1], 10));
        EXPECT_TRUE(near(t[rTotalRelease - 1], 10));
        EXPECT_TRUE(near(a[rStorageUse - 1], 10));
        EXPECT_TRUE(near(t[rEvap - 1], 1));
        EXPECT_TRUE(near(t[rInitial - 1], 500 / c.storage));
        EXPECT_TRUE(near(t[rEom - 1], 500 / c.storage));
        EXPECT_TRUE(near(a[rInitial - 1], 200 / c.storage));
        // The tables keep their acre-feet.
        EXPECT_EQ(sy3.qres(qrToDiversion, 1), 19.835f);
        EXPECT_EQ(account.accr(qrToDiversion, 1), 19.835f);
    }
}

TEST_F(Daymon, ATargetReleaseOfEveryDayIsTheMonthsSeepAndSpill) {
    // 3 cfs each day: the target release runs on to 90 over the month.
    month(1, [](std::int32_t) { opr1.tarrel(1) += 3; });
    for (std::int32_t d : {1, 2, 30}) {
        EXPECT_TRUE(near(day(50, 1, d, 1)[rSeepSpill - 1], 3)) << d;
        EXPECT_TRUE(near(day(50, 1, d, 1)[rRelease - 1], 3)) << d;
    }
    EXPECT_TRUE(near(monthly(44, 1, 1)[rSeepSpill - 1], 3));
    EXPECT_TRUE(near(monthly(44, 1, 1)[rRelease - 1], 3));
    EXPECT_EQ(opr1.tarrel(1), 3);
}

TEST_F(Daymon, TheDaysAfterTheMonthsEndHoldZerosAndNothingFollows) {
    // numtop = 7 header records + 3 nodes + 1 diversion + 1 reservoir + 1
    // well + 3 x 40 names = 133.
    EXPECT_EQ(ind.numtop, 133);
    struct Case {
        std::int32_t mon, days;
    } cases[] = {{1, 30}, {feb, 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mon);
        resetModel();
        fresh();
        b = Basin();
        dailyBasin();
        slot = 0;
        openAll();
        month(c.mon, halves);
        struct File {
            const char* ext;
            std::int32_t n, recl;
        } files[] = {{"b49", 3, 160}, {"b50", 3, 160}, {"b65", 1, 92}};
        for (const File& f : files) {
            SCOPED_TRACE(f.ext);
            const std::int32_t unit = std::stoi(std::string(f.ext + 1));
            // The file ends with the 31st day slot of the month.
            EXPECT_EQ(file(f.ext).size(), std::size_t(133 + c.mon * 31 * f.n) * std::size_t(f.recl));
            EXPECT_NE(day(unit, c.mon, c.days, 1), std::vector<float>(std::size_t(resultFile(unit).values), 0.0f));
            for (std::int32_t d = c.days + 1; d <= 31; ++d)
                for (std::int32_t k = 1; k <= f.n; ++k)
                    EXPECT_EQ(day(unit, c.mon, d, k), std::vector<float>(std::size_t(resultFile(unit).values), 0.0f));
        }
        // Each zero record of the nodes on the log: November's day 31
        // begins after record 133 + 30 x 3 = 223, February's 29th after 133
        // + (3 x 31 + 28) x 3 = 496.
        const std::vector<std::string> l = testkit::lines(log());
        ASSERT_EQ(l.size(), std::size_t(2 * 3 * (31 - c.days)));
        EXPECT_EQ(l[0], " DayoutR; Div    iyr  mon  idy irec irecs");
        const std::int32_t irec = c.mon == 1 ? 223 : 496;
        EXPECT_EQ(l[1], io::formatf("(a,20i5)", {" DayoutR; Div  ", 2001, c.mon, c.days + 1, irec, irec + 1}));
        EXPECT_EQ(l.back(), io::formatf("(a,20i5)", {" DayoutR; Div  ", 2001, c.mon, 31, irec + 3 * (30 - c.days),
                                                      irec + 3 * (31 - c.days)}));
    }
}

TEST_F(Daymon, WithTheSecondDetailSwitchAt30OnlyTheMonthIsWritten) {
    ind.ichk99 = 30;
    month(1, halves);
    for (const char* ext : {"b49", "b50", "b65"}) EXPECT_EQ(file(ext).size(), 133u * (ext[1] == '6' ? 92 : 160)) << ext;
    EXPECT_EQ(monthly(43, 1, O)[sRiverOutflow - 1], 15);
    EXPECT_TRUE(near(monthly(44, 1, 1)[rRiverPriority - 1], 5));
    EXPECT_EQ(log(), "");
}

TEST_F(Daymon, TheNodeDemandTableHoldsTheDaysDemandOfEachDiversionAtItsNode) {
    ind.mon = 1;
    daycom.idy = daycom.idcyc = 3;
    daycom.divertd(3, 1) = 12;
    vir2.qdemand(O) = 99;  // left from another day
    daymon(0);
    EXPECT_EQ(vir2.qdemand(R), 0);
    EXPECT_EQ(vir2.qdemand(D), 12);
    EXPECT_EQ(vir2.qdemand(O), 0);
    // Under the daily demand option: what the daily setup left of the
    // month's demand, 300 cfs-days.
    daycom.idaydem = 1;
    dv1.demtot(1) = 300;
    daymon(0);
    EXPECT_EQ(vir2.qdemand(D), 300);
    EXPECT_EQ(day(49, 1, 3, D)[sTotalDemand - 1], 300 + wel.diverw(1, 1));
}

TEST_F(Daymon, AReservoirThatIsOffWritesNoDailyRecord) {
    ind.mon = 1;
    daycom.idy = daycom.idcyc = 1;
    sy3.qres(qrRiverPriority, 1) = account.accr(qrRiverPriority, 1) = 19.835f;
    sy2b.avail(R) = 40;
    // Switched off: no reservoir is on, and the file holds its header alone.
    rs1.iressw(1) = 0;
    ind.nrsact = 0;
    sy2b.irsord(2, R) = 0;
    daymon(0);
    EXPECT_EQ(file("b50").size(), 133u * 160);
    // A negative switch counts the reservoir on for the month, but the day
    // leaves its places empty and does not hold the flow available at its
    // node to its inflow (0 here).
    rs1.iressw(1) = -1;
    ind.nrsact = 1;
    sy2b.irsord(2, R) = 1;
    daymon(0);
    EXPECT_EQ(file("b50").size(), (133u + 3) * 160);
    for (std::int32_t j = 1; j <= 3; ++j) EXPECT_EQ(day(50, 1, 1, j), std::vector<float>(nresO, 0.0f)) << j;
    EXPECT_EQ(outwrk.avail(R), 40);
    // Its tables keep their acre-feet.
    EXPECT_EQ(sy3.qres(qrRiverPriority, 1), 19.835f);
    EXPECT_EQ(account.accr(qrRiverPriority, 1), 19.835f);
}

TEST_F(Daymon, OnlyDiversionsInstreamFlowsAndReservoirsReportTheCall) {
    // A plan alone at the outlet and WEL1 (with DIV1 gone) at DIV_N: the
    // river called both out at RES_N, which neither reports.
    plancom.nplan = 1;
    plancom.ipsta(1) = O;
    plancom.iplntyp(1) = 3;
    cid.cplnid(1) = "PLAN1";
    dv1.idvsta(1) = R;
    callcom.icallo(O) = callcom.icallo(D) = R;
    callcom.icallo(R) = R;
    ind.mon = 1;
    daycom.idy = daycom.idcyc = 1;
    daymon(0);
    const std::vector<float> o = day(49, 1, 1, O), d = day(49, 1, 1, D), r = day(49, 1, 1, R);
    EXPECT_EQ(o[sRid - 1], 10001);
    EXPECT_EQ(o[sControlLocation - 1], -1);
    EXPECT_EQ(o[sControlRight - 1], -1);
    EXPECT_EQ(d[sRid - 1], 12501);
    EXPECT_EQ(d[sControlLocation - 1], -1);
    EXPECT_EQ(d[sControlRight - 1], -1);
    // RES_N, with RES1 and now DIV1, reports where it was called.
    EXPECT_EQ(r[sControlLocation - 1], R);
    // The month reports the call of every structure.
    month(1, [](std::int32_t) { callcom.icallo(O) = callcom.icallo(D) = R; });
    EXPECT_EQ(monthly(43, 1, O)[sControlLocation - 1], R);
    EXPECT_EQ(monthly(43, 1, D)[sControlLocation - 1], R);
}

TEST_F(Daymon, TheDailyFormsOfTheRecords) {
    // Every day alike: at DIV_N water taken out of priority by exchange,
    // carried water, a carrier loss, WEL1's consumptive use and more
    // exchanged out of storage than was released; at RES_N water stored out
    // of priority, 2 cfs stored from a carrier that lost 0.5 of it, 1 cfs
    // seeped, and 5 cfs coming in from above.  The values the day works out
    // in its own way, against the month of the same days.
    auto theDay = [](std::int32_t) {
        auto& q = sy3.qdiv;
        q(qdRiverPriority, D) = 8;
        q(qdRiverStorage, D) = 1;
        q(qdStorageExchange, D) = 3;
        q(qdOutOfPriority, D) = 2;
        q(qdCarried, D) = 1;
        q(qdCarrierPriority, D) = 4;
        q(qdCarrierLoss, D) = 0.5f;
        effmaxc.cuacc2(1) = 4;
        effmaxc.cuacc2w(1) = 1;
        sy3.qres(qrOutOfPriority, 1) = 1.9835f;
        sy3.qres(qrCarrierStorage, 1) = 3.967f;
        sy3.qres(qrCarrierLoss, 1) = 0.99175f;
        rs1.sepres(1) = 1.9835f;
        sy2b.avinp(R) = 5;
    };
    month(1, theDay);
    struct Case {
        std::int32_t unit, k;
        float daily, monthly;
    } cases[] = {
        {49, sRiverStorage, -2, 0},       // 1 - 3, not held to 0
        {49, sRiverExchange, 3, 5},       // the day leaves out the 2 out of priority
        {49, sTotalSupply, 11.5f, 15.5f}, // 4 + 3 (or 5) + 8 - 2 (or 0) - 1 - 0.5
        {49, sConsumptiveUse, 4, 5},      // the month adds WEL1's
        {49, sTotalReturn, 6.5f, 9.5f},   // 11.5 - 4 - 1, or 15.5 - 5 - 1
        {49, sRiverDivert, 8, 13},        // 0.5 + 11.5 - 4, or 15.5 - (4 - 1 - 0.5)
        {50, rRiverExchange, 0, 1},       // the day leaves out the 1 out of priority
        {50, rTotalSupply, 2, 2.5f},      // 2, or 1 + 2 - 0.5
        {50, rRelease, 1, 0},             // the day's seepage and spill, or the target release alone
        {50, rSupply, 0, 1},              // 2 - 2, or 2.5 - (2 - 0.5)
        {50, rFromCarrier, 5, 1.5f},      // 5 in from above, or the carrier's 2 - 0.5
    };
    for (const Case& c : cases) {
        const std::int32_t j = c.unit == 49 ? D : 1;
        EXPECT_TRUE(near(day(c.unit, 1, 1, j)[std::size_t(c.k - 1)], c.daily)) << c.unit << " " << c.k;
        EXPECT_TRUE(near(monthly(c.unit == 49 ? 43 : 44, 1, j)[std::size_t(c.k - 1)], c.monthly)) << c.unit << " " << c.k;
    }
}

TEST_F(Daymon, TheDaysInputsAreTheDailySeriesAndRings) {
    // A gage and an instream station at the outlet.
    ind.numrun = 1;
    sy2.irusta(1) = O;
    cid.crisid(1) = "GAGE1";
    ind.numifr = 1;
    ifr.ifrnod(1) = O;
    ifr.ifrson(1) = 1;
    ifr.ifrbeg(1) = ifr.ifrcnt(1) = 1;
    ind.ifrnxt = 2;
    ind.mon = 1;
    daycom.idy = 7;
    daycom.idcyc = 40;
    daycom.virind(7, 1) = 25;
    daycom.virind(32, 1) = 99;
    daycom.ifrdemd(7, 1) = 4;
    daycom.divertd(7, 1) = 12;
    daycom.diverirtd(7, 1) = 5;
    daycom.diverwd(7, 1) = 3;
    daycom.diverirwd(7, 1) = 2;
    wel.diverw(1, 1) = 3.5f;
    sy3.retd(40, 1) = 1.5f;
    sy3.depld(40, 2) = 0.5f;
    sy3.retd(41, 1) = 7;  // tomorrow's
    plancom.pobld(40, 1) = plancom.pcredd(40, 1) = 2;
    plancom.nplan = 1;
    plancom.ipsta(1) = O;
    daymon(0);
    const std::vector<float> o = day(49, 1, 7, O), d = day(49, 1, 7, D), w = day(65, 1, 7, 1);
    EXPECT_EQ(o[sReachGain - 1], 25);
    EXPECT_EQ(o[sTotalDemand - 1], 4);
    EXPECT_EQ(o[sReturnFlow - 1], 1.5f);
    EXPECT_EQ(d[sTotalDemand - 1], 15.5f);  // DIV1's 12 of the day, WEL1's 3.5 of the month
    EXPECT_EQ(d[sCuDemand - 1], 5 + wel.diverirw(1, 1));
    EXPECT_EQ(d[sWellDepletion - 1], 0.5f);
    EXPECT_EQ(w[wTotalDemand - 1], 3);  // the well's record: its demand of the day
    EXPECT_EQ(w[wCuDemand - 1], 2);
    // The day's slot of the rings is empty for the day that comes to it
    // next; the next day's stays.
    EXPECT_EQ(sy3.retd(40, 1), 0);
    EXPECT_EQ(sy3.depld(40, 2), 0);
    EXPECT_EQ(plancom.pobld(40, 1), 0);
    EXPECT_EQ(plancom.pcredd(40, 1), 0);
    EXPECT_EQ(sy3.retd(41, 1), 7);
}

TEST_F(Daymon, TheImportUsedRunsOnOverTheMonthAndItsMonthIsTheMeanOfItsDays) {
    // 2 cfs of import taken every day of a 30-day month: what the plan has
    // used runs on to 60, a month of 2 cfs (the mean of the running
    // totals would read 31).
    plancom.nplan = 1;
    plancom.ipsta(1) = O;
    month(1, [](std::int32_t) { plancom.pimpdiv(1) += 2; });
    EXPECT_TRUE(near(plancom.pimpdiv(1), 2));
}

TEST_F(Daymon, TheEndOfTheMonthLeavesTheValuesOfAMonthlyStep) {
    plancom.nplan = 1;
    plancom.ipsta(1) = O;
    plancom.psto1(1) = 50;
    plancom.psto2(1) = 70;
    ind.numopr = 1;
    ind.numifr = 1;
    ifr.ifrnod(1) = O;
    ifr.ifrbeg(1) = ifr.ifrcnt(1) = 1;
    ind.ifrnxt = 2;
    rs1.rfillim(1) = 800;
    ind.imo = 1;
    month(1, [](std::int32_t d) {
        halves(d);
        const float h = d <= 15 ? 0.0f : 1.0f;
        opr2.divo(1) = 2 + 2 * h;
        ifr.flowrq(1) = 1 + h;
        ifr.ifrrch(1) = 3 + h;
        plancom.pdemT(1) = 4 + 4 * h;
        plancom.pdivp(1) = 1 + h;
        plancom.psto1(1) = 60 + float(d);  // the day's plan storage
        plancom.psto2(1) = 70 + float(d);
        rs1.rfillim(1) = 700;              // the fill limit as the day left it
    });
    // Flows: the means of the days.
    EXPECT_TRUE(near(sy2b.river(O), 15));
    EXPECT_TRUE(near(sy3.qdiv(qdRiverPriority, D), 9));
    EXPECT_TRUE(near(sy3.retur(1, 1, 2), 1.5f));  // the returns that arrived
    EXPECT_EQ(sy3.retur(1, 1, 1), 0);
    EXPECT_TRUE(near(sy3.depl(1, 2), 0.5f));
    EXPECT_TRUE(near(dv1.rtnstr(1), 0.75f));
    EXPECT_TRUE(near(effmaxc.cuacc2(1), 4.5f));
    EXPECT_TRUE(near(wel.divmonw(1), 2));
    EXPECT_TRUE(near(opr2.divo(1), 3));
    EXPECT_TRUE(near(ifr.flowrq(1), 1.5f));
    EXPECT_TRUE(near(ifr.ifrrch(1), 3.5f));
    EXPECT_TRUE(near(plancom.pdemT(1), 6));
    EXPECT_TRUE(near(plancom.pdivp(1), 1.5f));
    EXPECT_TRUE(near(plancom.rtnstrr(1), 0.1f));
    EXPECT_TRUE(near(opr1.tarrel(1), 1));  // 30 after the last day, 1 a day
    // Volumes: the month's totals.
    EXPECT_TRUE(near(sy3.qres(qrRiverPriority, 1), 15 * 19.835f));
    EXPECT_TRUE(near(account.accr(qrToDiversion, 1), 15 * 19.835f));
    EXPECT_TRUE(near(rs1.evap(1), 15));    // 0.5 af a day
    EXPECT_TRUE(near(rs1.sepres(1), 7.5f));  // 0.25 af a day
    // States: as at the start of the month.
    EXPECT_EQ(rs1.volint(1), 500);
    EXPECT_EQ(rs1.cursto0(1), 500);
    EXPECT_EQ(rs1.rfillim(1), 800);
    EXPECT_EQ(account.accr(qrStart, 1), 200);
    EXPECT_EQ(account.accr(qrStart, 2), 300);
    EXPECT_EQ(account.accr(qrFillLimit, 1), 500);
    EXPECT_EQ(plancom.psto1(1), 50);
    EXPECT_EQ(plancom.pstoi(1), 70);  // the storage the month began with
    EXPECT_EQ(plancom.psto2(1), 100);  // and the last day's
    // Any other option does nothing.
    const float river = sy2b.river(O);
    daymon(2);
    EXPECT_EQ(sy2b.river(O), river);
}

TEST_F(Daymon, TheTraceOfTheDay) {
    ind.iopout = 1;
    ind.mon = 1;
    daycom.idy = daycom.idcyc = 1;
    sy3.qres(qrRiverPriority, 1) = 19.835f;
    daymon(0);
    const std::vector<std::string> l = testkit::lines(log());
    ASSERT_GE(l.size(), 7u);
    EXPECT_EQ(l[0], " qdiv       2001         1");
    EXPECT_EQ(l[4], " DayoutR; reservoir account info    2001      1      1      1      1      2");
    EXPECT_EQ(l[5], "     200.     300.");
    EXPECT_EQ(l[6], " qres       2001         1");
    EXPECT_EQ(l[7].substr(0, 38), "    1 RES_N" + std::string(22, ' ') + "10.00");
}

}  // namespace
}  // namespace tav
