#include "results/outmon.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "results/bintop.h"
#include "results/results_fixture.h"

namespace tav {
namespace {

// The month of the small basin (February 1950, 56 af to a cfs-month), with
// hand-picked values whose records are worked out in the tests.
class Outmon : public ResultsTest {
protected:
    Outmon() {
        month();
        openAll(io::Open::replace);
        for (std::int32_t u : {42, 43, 44, 67}) bintop(u, 0, ind.nlog, 0);
    }

    static void month() {
        const std::int32_t m = 2;
        // DIV1 at ND_B with its well WEL1.
        dv4.divert(m, 1) = 20;
        dv4.diverirt(m, 1) = 12;
        effmaxc.cuacc(1) = 7;
        effmaxc.cuacc2(1) = 8;
        soilc.soilx(1) = 1;
        soilc.soilx2(1) = 0.25f;
        soilc.soils(1) = 112;
        dv1.rtnstr(1) = 1;
        dv1.area(1) = 100;
        tsfilec.effcv(1) = 80;
        tsfilec.effmx(1) = 60;
        wel.divmonw(1) = 3;
        effmaxc.cuaccw(1) = 1;
        effmaxc.cuacc2w(1) = 1.5f;
        soilc.soilxw(1) = 0.5f;
        soilc.soilx2w(1) = 0.25f;
        wel.rtnstrw(1) = 0.5f;
        wel.salvw(1) = 0.25f;
        wel.rivdepw(1) = 2;
        tsfilec.capgw(1) = 5;
        tsfilec.effCw(1) = 70;
        tsfilec.effSw(1) = 90;
        tsfilec.areawa(1) = 40;
        tsfilec.areasp(1) = 20;
        auto& q = sy3.qdiv;
        q(qdRiverPriority, B) = 10;
        q(qdRiverStorage, B) = 2;
        q(qdStorageExchange, B) = 1;
        q(qdWell, B) = 3;
        q(qdRiverLoss, B) = 0.5f;
        q(qdDepletion, B) = 0.25f;
        wel.gw2riv(B) = 0.5f;
        // Returns and depletions arriving at ND_B, in both planes of the ring.
        ind.nstrnd = 1;
        sy2.istrnd(1) = B;
        sy3.retur(1, 1, 1) = 2;
        sy3.retur(1, 1, 2) = 1;
        sy3.depl(1, 1) = 0.75f;
        callcom.icallo(B) = D;

        // DIV2 at ND_D, with its rights 5 and 10 cfs; ISF1 there too.
        dv4.divert(m, 2) = 6;
        dv4.diverirt(m, 2) = 3;
        effmaxc.cuacc(2) = 2;
        effmaxc.cuacc2(2) = 2;
        q(qdRiverPriority, D) = 6;
        ifr.ifrdem(m, 1) = 4;
        ind.numdvr = 3;
        dv4.idivco(1, 1) = 1;
        dv4.dcrdiv(1) = 50;
        dv4.idivco(1, 2) = dv4.idivco(1, 3) = 2;
        dv4.dcrdiv(2) = 5;
        dv4.dcrdiv(3) = 10;

        // Base flows at the gages: GAGE1 at ND_T, GAGE2 at ND_D.
        sy2.virinp(m, 1) = 20;
        sy2.virinp(m, 2) = 1;

        // WEL2, alone at ND_T.
        wel.diverw(m, 2) = 2;
        wel.diverirw(m, 2) = 1.5f;
        wel.diveffw(m, 2) = 50;
        wel.divmonw(2) = 1.5f;
        welr.divdw(2) = 0.5f;
        effmaxc.cuaccw(2) = 1;
        effmaxc.cuacc2w(2) = 1;
        wel.rtnstrw(2) = 0.25f;
        wel.salvw(2) = 0.125f;
        wel.rivdepw(2) = 1;
        wel.areaw(2) = 30;
        soilc.soilsw(2) = 56;

        // The river.
        const float avinp[] = {0, 100, 120, 70, 0}, river[] = {90, 88, 110, 60, 20}, avail[] = {85, 80, 70, 60, 20};
        for (std::int32_t is = 1; is <= 5; ++is) {
            sy2b.avinp(is) = avinp[is - 1];
            sy2b.river(is) = river[is - 1];
            sy2b.avail(is) = avail[is - 1];
        }

        // RES1: 5600 af at the start; 560 stored by priority, 112 released,
        // 56 evaporated, 28 seeped and 0.5 cfs (28 af) spilled; 5936 af left.
        rs1.volint(1) = 5600;
        sy3.qres(qrRiverPriority, 1) = 560;
        sy3.qres(qrToDiversion, 1) = 112;
        rs1.evap(1) = 56;
        rs1.sepres(1) = 28;
        plancom.rtnstrr(1) = 0.25f;
        opr1.tarrel(1) = 0.5f;
        rs1.cursto(1) = 5936;
        rs1.tarmax(1) = 7000;
        rs1.rfillim(1) = 6720;
        rs1.volmax(1) = 7000;
        // Its accounts: 3360 and 2240 af at the start.
        auto& a = account.accr;
        a(qrStart, 1) = 3360;
        a(qrStart, 2) = 2240;
        a(qrRiverPriority, 1) = 336;
        a(qrRiverPriority, 2) = 224;
        a(qrToDiversion, 1) = 112;
        a(qrEvaporation, 1) = 33.6f;
        a(qrEvaporation, 2) = 22.4f;
        a(qrSeepage, 1) = 28;
        a(qrSpill, 1) = 28;
        a(qrFillLimit, 1) = 3920;
        a(qrFillLimit, 2) = 2800;
        rs1.curown(1) = 3494.4f;
        rs1.curown(2) = 2441.6f;

        // Three rules and the reach entry of ISF1.
        ind.numopr = 3;
        opr2.divo(1) = 1.5f;
        opr2.divo(3) = 2.25f;
        ifr.ifrrch(1) = 4.5f;
    }

    // The records of the month: node is of *.b43, record j of the month's
    // reservoir block, well iw, structure j of the summary.
    static std::vector<float> node(std::int32_t is) { return values(43, 141 + 5 + is); }
    static std::vector<float> reservoir(std::int32_t j) { return values(44, 141 + 4 + j); }
    static std::vector<float> well(std::int32_t iw) { return values(42, 141 + 2 + iw); }
    static std::vector<float> summary(std::int32_t j) { return values(67, 141 + 3 + j); }
};

// Element-wise comparison within a tolerance.
::testing::AssertionResult near(const std::vector<float>& got, const std::vector<float>& want, float tol = 2e-5f) {
    if (got.size() != want.size()) return ::testing::AssertionFailure() << got.size() << " values, not " << want.size();
    for (std::size_t k = 0; k < got.size(); ++k)
        if (!(std::abs(got[k] - want[k]) <= tol * std::max(1.0f, std::abs(want[k]))))
            return ::testing::AssertionFailure() << "value " << k + 1 << ": " << got[k] << " != " << want[k];
    return ::testing::AssertionSuccess();
}

TEST_F(Outmon, ARiverNodeRecordHoldsEveryValue) {
    outmon(maxsta);
    // ND_B: DIV1 (20 cfs asked, 12 of it crop need) took 10 by priority, 2
    // released from storage of which 1 came by exchange, 1 by exchange, 3
    // from its well and 0.5 from the soil, less 0.5 lost on the way.
    EXPECT_TRUE(near(node(B), {
        20, 12,                  // demand, CU demand
        10, 1, 1, 0.5f, 3,       // river by priority, storage (2 - 1), exchange, river loss, well
        0, 0, 0, 0, 0.5f,        // carrier columns, carried, from soil (0.25 + 0.25 of the well)
        15,                      // supply: 3 + 1 + 10 + 1 + 0.5 - 0.5
        5, 4, 8,                 // short 20 - 15; CU short 12 - 8; CU of DIV1
        1.5f, 4, 1.5f,           // to soil 1 + 0.5; return 15 - 8 - 1.5 - 1.5; loss 1 + 0.5
        100, 0, 3, 0.5f, 0.5f,   // upstream inflow, gains, returns 2 + 1 (both planes), depletion 0.75 - 0.25, GW
        103,                     // river inflow 100 + 3 + 0.5 - 0.5
        12,                      // river divert 0.5 + 15 - 3 - 0.5
        0.25f, 88, 60,           // by well, outflow, least available below (ND_D)
        0, 0, 0, 0.25f,          // instream, power, from carrier, salvage of WEL1
        1, 1, 4, 10}));          // DIV1's code, one structure, called by ND_D, DIV2's 10 cfs right
    EXPECT_EQ(callcom.rcallo(B), 10);
}

TEST_F(Outmon, TheCodesAndCallsOfEachNode) {
    outmon(maxsta);
    struct Case {
        std::int32_t is;
        float demand, rid, xstr, location, right;
    } cases[] = {
        {A, 0, 0, 0, -1, -1},               // no structure
        {C, 0, 7501, 1, 0, -1},             // RES1; nothing called
        {D, 10, -5001, 3, 0, -1},           // GAGE2, DIV2, ISF1: the last one, made negative by the gage
        {T, 2, -12502, 3, 0, -1},           // GAGE1, RES2, WEL2: a well-only code, gaged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.is);
        const std::vector<float> v = node(c.is);
        EXPECT_EQ(v[sTotalDemand - 1], c.demand);
        EXPECT_EQ(v[sRid - 1], c.rid);
        EXPECT_EQ(v[sXstr - 1], c.xstr);
        EXPECT_EQ(v[sControlLocation - 1], c.location);
        EXPECT_EQ(v[sControlRight - 1], c.right);
        EXPECT_EQ(callcom.rcallo(c.is), c.right);
    }
    // At the reservoir node the river diversion is inflow less outflow:
    // 120 - 110; the available flow there is held to the inflow.
    const std::vector<float> c = node(C);
    EXPECT_EQ(c[sRiverInflow - 1], 120);
    EXPECT_EQ(c[sRiverDivert - 1], 10);
    EXPECT_EQ(c[sAvailable - 1], 60);
    // ND_T: WEL2's demand, its CU short 1.5 - 1, its CU, loss and salvage;
    // the gains of GAGE1; a reservoir node, so 20 in less 20 out.
    EXPECT_TRUE(near(node(T), {2, 1.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0.5f, 1, 0, 0, 0.25f,
                               0, 20, 0, 0, 0, 20, 0, 0, 20, 20, 0, 0, 0, 0.125f, -12502, 3, 0, -1}));
    // DIV2's crop need 3 less its 2 of CU; its own gage's gain.
    const std::vector<float> d = node(D);
    EXPECT_EQ(d[sCuDemand - 1], 3);
    EXPECT_EQ(d[sCuShort - 1], 1);
    EXPECT_EQ(d[sConsumptiveUse - 1], 2);
    EXPECT_EQ(d[sReachGain - 1], 1);
}

TEST_F(Outmon, ReservoirAndAccountRecordsAndTheirBalance) {
    outmon(maxsta);
    EXPECT_TRUE(near(reservoir(1), {100, 10, 0, 0, 0, 0, 0, 0, 10, 2, 0, 0, 2, 1, 1, 106, 125, 120,
                                    120, 2.5f, 10, 0, 110, 0, 0.25f, 0.5f, 0, 3, 1}));
    EXPECT_TRUE(near(reservoir(2), {60, 6, 0, 0, 0, 0, 0, 0, 6, 2, 0, 0, 2, 0.6f, 1, 62.4f, 25, 70,
                                    120, 2.5f, 10, 0, 110, 0, 0.25f, 0.5f, 1, 3, 1}));
    EXPECT_TRUE(near(reservoir(3), {40, 4, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0.4f, 0, 43.6f, 25, 50,
                                    120, 2.5f, 10, 0, 110, 0, 0.25f, 0, 2, 3, 1}));
    // RES2 is off: its account's place at the end of the block stays empty.
    std::vector<float> v(29);
    EXPECT_EQ(getvals(resultFile(44), 141 + 4 + 4, v), io::Status::end);

    // Each record closes: start + supply - release - evaporation - seepage
    // and spill = end of month; the accounts add up to the reservoir.
    std::vector<float> sum(29, 0.0f);
    for (std::int32_t j = 1; j <= 3; ++j) {
        SCOPED_TRACE(j);
        const std::vector<float> r = reservoir(j);
        auto at = [&](std::int32_t k) { return r[std::size_t(k - 1)]; };
        EXPECT_NEAR(at(rInitial) + at(rTotalSupply) - at(rTotalRelease) - at(rEvap) - at(rSeepSpill), at(rEom),
                    1e-4);
        if (j > 1)
            for (std::size_t k = 0; k < 29; ++k) sum[k] += r[k];
    }
    const std::vector<float> total = reservoir(1);
    for (std::int32_t k : {rInitial, rRiverPriority, rTotalSupply, rStorageUse, rTotalRelease, rEvap, rSeepSpill,
                           rEom, rFillLimit})
        EXPECT_NEAR(sum[std::size_t(k - 1)], total[std::size_t(k - 1)], 1e-4) << k;
}

TEST_F(Outmon, TheNextActiveReservoirFollowsASwitchedOffOne) {
    rs1.iressw(1) = 0;
    rs1.iressw(2) = 1;
    sy2b.irsord(2, C) = 0;
    sy2b.irsord(2, T) = 1;
    rs1.volint(2) = 560;
    account.accr(qrStart, 3) = 560;
    outmon(maxsta);
    const std::vector<float> t = reservoir(1), a = reservoir(2);
    EXPECT_EQ(t[rReservoir - 1], 2);
    EXPECT_EQ(t[rInitial - 1], 10);  // 560 af over 56
    EXPECT_EQ(t[rAccounts - 1], 2);
    EXPECT_EQ(a[rAccount - 1], 1);
    EXPECT_EQ(a[rInitial - 1], 10);
    std::vector<float> v(29);
    EXPECT_EQ(getvals(resultFile(44), 141 + 4 + 3, v), io::Status::end);
}

TEST_F(Outmon, WellRecords) {
    outmon(maxsta);
    // WEL1 with DIV1: DIV1's surface supply is ND_B's 15 less 0.5 from the
    // soil, of which the well gave 3.
    EXPECT_TRUE(near(well(1), {20, 12, 3, 11.5f, 0.25f, 14.75f, 5.25f, 4, 8, 1.5f,
                               3.5f,    // 11.5 - 7 - 1 - 1 + 3 - 1 - 0.5 - 0.5
                               1.5f, 0, 14.5f, 13.5f, 0.75f, 0.25f, 0.25f, 14.75f}));
    // WEL2 alone: pumped 1.5 of its 2.
    EXPECT_TRUE(near(well(2), {2, 1.5f, 1.5f, 0, 0, 1.5f, 0.5f, 0.5f, 1, 0, 0.25f, 0.25f, 0, 1.5f, 1, 0.375f,
                               0.125f, 0, 1.5f}));
    // Supply and use of each well structure agree.
    for (std::int32_t iw : {1, 2}) {
        const std::vector<float> w = well(iw);
        EXPECT_FLOAT_EQ(w[wTotalSupply - 1], w[wSupply - 1]);
    }
    // The month's use of WEL2 for the demand constraint: (2 - 0 - 1.5) / 0.5 + 0.5.
    EXPECT_FLOAT_EQ(wel.demwmo(2, T), 1.5f);
    EXPECT_EQ(wel.demwmo(2, B), 0);
}

TEST_F(Outmon, StructureSummaryRecords) {
    outmon(maxsta);
    EXPECT_TRUE(near(summary(1), {20, 40, 100, 20, 12, 11.5f, 80, 2.3f, 60, 7, 1, 2.5f, 1,
                                  800.0f / 11.5f,  // (1 + 7) of 11.5, percent
                                  3, 5, 70, 90, 1, 0.5f, 1, 0.5f, 50, 2, 8, 0.25f, 8, 3.5f, 2, 1, 1}));
    EXPECT_TRUE(near(summary(2), {0, 0, 0, 6, 3, 6, 0, 6, 0, 2, 0, 4, 0, 200.0f / 6.0f, 0, 0, 0, 0, 0, 0, 0, 0,
                                  0, 0, 2, 0, 2, 4, 1, 2, 0}));
    EXPECT_TRUE(near(summary(3), {0, 0, 30, 2, 1.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.5f, 0, 0, 0, 1, 0, 0.25f,
                                  0.25f, 200.0f / 3.0f, 1, 1, 0, 1, 0.25f, 3, 0, 2}));
}

TEST_F(Outmon, WaterKeptForAnInstreamFlowIsNoStructuresTake) {
    // ISF1 kept 4 cfs in the river at ND_D beside DIV2's 6, and a station
    // at ND_B kept 2 beside DIV1 and its well.
    sy3.qdiv(14, D) = 4;
    sy3.qdiv(14, B) = 2;
    outmon(maxsta);
    // The nodes' totals hold the instream water.
    const std::vector<float> b = node(B), d = node(D);
    EXPECT_FLOAT_EQ(b[sTotalSupply - 1], 17);  // 15 + 2
    EXPECT_FLOAT_EQ(b[sForInstream - 1], 2);
    EXPECT_FLOAT_EQ(d[sTotalSupply - 1], 10);  // 6 + 4
    EXPECT_FLOAT_EQ(d[sForInstream - 1], 4);
    // DIV2 took 6: its surface water, return (6 - 2 of CU) and efficiency.
    const std::vector<float> s2 = summary(2);
    EXPECT_FLOAT_EQ(s2[xSw - 1], 6);
    EXPECT_FLOAT_EQ(s2[xConveyanceLoss - 1], 6);  // no conveyance efficiency given
    EXPECT_FLOAT_EQ(s2[xSwReturn - 1], 4);
    EXPECT_FLOAT_EQ(s2[xSwEff - 1], 200.0f / 6.0f);
    // DIV1 and WEL1 as without the station: 17 less 0.5 from the soil,
    // 2 kept for the stream and 3 pumped.
    EXPECT_FLOAT_EQ(summary(1)[xSw - 1], 11.5f);
    EXPECT_FLOAT_EQ(summary(1)[xConveyanceLoss - 1], 2.3f);
    const std::vector<float> w1 = well(1);
    EXPECT_FLOAT_EQ(w1[wFromSw - 1], 11.5f);
    EXPECT_FLOAT_EQ(w1[wTotalSupply - 1], 14.75f);
    EXPECT_FLOAT_EQ(w1[wFromRiver - 1], 13.5f);
}

TEST_F(Outmon, WaterAnInterruptibleSupplyGaveIsKeptForTheInstreamFlow) {
    // A station at ND_D got 4 cfs of an interrupted right beside DIV2's 6.
    sy3.qdiv(qdInterruptible, D) = 4;
    outmon(maxsta);
    const std::vector<float> d = node(D);
    EXPECT_FLOAT_EQ(d[sRiverExchange - 1], 4);
    EXPECT_FLOAT_EQ(d[sTotalSupply - 1], 10);
    EXPECT_FLOAT_EQ(d[sForInstream - 1], 4);
    // DIV2 still took its own 6 and no more.
    EXPECT_FLOAT_EQ(summary(2)[xSw - 1], 6);
}

TEST_F(Outmon, DitchesThatShareANodeEachReportTheirOwnTake) {
    // DIV2 at ND_B beside DIV1 and its well, taking 6 more there by
    // priority: the node took 21, 0.5 of it from the soil, so 20.5 from
    // the river and the well.  The handlers booked what each diverted;
    // what the node took is shared by it: all of it when the bookings add
    // up to the node's, 16 of the node's 20.5 in shares of 12 and 4.
    struct Case {
        const char* what;
        float divmon1, divmon2;
        float take1, take2;  // of the 20.5, DIV1's with its well's 3
    } cases[] = {
        {"the bookings make up the node's take", 11.5f, 6, 14.5f, 6},
        {"the rest is shared as they are", 9, 4, 20.5f * 12 / 16, 20.5f * 4 / 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rebuild();
        month();
        openAll(io::Open::replace);
        for (std::int32_t u : {42, 43, 44, 67}) bintop(u, 0, ind.nlog, 0);
        dv1.idvsta(2) = B;
        sy3.qdiv(qdRiverPriority, B) = 16;
        sy3.qdiv(qdRiverPriority, D) = 0;
        dv1.divmon(1) = c.divmon1;
        dv1.divmon(2) = c.divmon2;
        outmon(maxsta);
        // The node's totals are the node's.
        const std::vector<float> b = node(B);
        EXPECT_FLOAT_EQ(b[sTotalSupply - 1], 21);
        EXPECT_FLOAT_EQ(b[sConsumptiveUse - 1], 8);  // the first structure's
        // DIV1: its surface water, less its well's 3, and what became of it
        // (7 consumed, 1 to the soil, 1 lost); its well's record.
        const std::vector<float> s1 = summary(1), w1 = well(1);
        EXPECT_FLOAT_EQ(s1[xSw - 1], c.take1 - 3);
        EXPECT_FLOAT_EQ(s1[xSwReturn - 1], c.take1 - 3 - 9);
        EXPECT_FLOAT_EQ(w1[wFromSw - 1], c.take1 - 3);
        EXPECT_FLOAT_EQ(w1[wTotalSupply - 1], c.take1 + 0.25f);
        // DIV2: its own water, 2 of it consumed, never a negative return.
        const std::vector<float> s2 = summary(2);
        EXPECT_FLOAT_EQ(s2[xSw - 1], c.take2);
        EXPECT_FLOAT_EQ(s2[xSwReturn - 1], c.take2 - 2);
        EXPECT_FLOAT_EQ(s2[xSwEff - 1], 200 / c.take2);
        EXPECT_FLOAT_EQ(s1[xSw - 1] + 3 + s2[xSw - 1], 20.5f);
    }
}

TEST_F(Outmon, RulesAndReachEntries) {
    outmon(maxsta);
    // February: the second block of three rules, records 4 to 6.
    EXPECT_EQ(file("b45"), std::string(12, '\0') + std::string("\0\0\xC0\x3F\0\0\0\0\0\0\x10\x40", 12));
    // One reach entry in a block of two places: record 3.
    EXPECT_EQ(file("b47"), std::string(8, '\0') + std::string("\0\0\x90\x40", 4));

    // Forty entries: 41 places a month, the 41st never written.
    ind.ifrnxt = 41;
    for (std::int32_t i = 1; i <= 40; ++i) ifr.ifrrch(i) = float(i);
    ind.mon = 1;
    outmon(maxsta);
    ind.mon = 2;
    outmon(maxsta);
    const std::string b = file("b47");
    ASSERT_EQ(b.size(), 81u * 4);
    EXPECT_EQ(b.substr(40 * 4, 4), std::string(4, '\0'));
    EXPECT_EQ(values(47, 81)[0], 40);
    EXPECT_EQ(values(47, 42)[0], 1);
}

TEST_F(Outmon, WithoutInstreamStationsNoReachRecordIsWritten) {
    ind.numifr = 0;
    ind.ifrnxt = 0;
    ifr.ifrnod(1) = 0;
    outmon(maxsta);
    EXPECT_EQ(file("b47"), "");
    EXPECT_EQ(node(D)[sTotalDemand - 1], 6);  // DIV2 alone
}

TEST_F(Outmon, TheAccountingTablesKeepTheirUnits) {
    const auto tables = [] {
        return std::vector<float>{sy3.qres(qrRiverPriority, 1), sy3.qres(qrToDiversion, 1),
                                  account.accr(qrRiverPriority, 1), account.accr(qrStart, 2),
                                  account.accr(qrEvaporation, 2)};
    };
    const std::vector<float> before = tables();
    outmon(maxsta);
    outmon(maxsta);  // a second writer of the month sees acre-feet still
    EXPECT_EQ(tables(), before);
    EXPECT_TRUE(near(reservoir(2), {60, 6, 0, 0, 0, 0, 0, 0, 6, 2, 0, 0, 2, 0.6f, 1, 62.4f, 25, 70,
                                    120, 2.5f, 10, 0, 110, 0, 0.25f, 0.5f, 1, 3, 1}));
}

TEST_F(Outmon, AWellOnlyStructureAddsToTheNodeOfADiversion) {
    wel.idvstaw(2) = B;  // WEL2 now shares ND_B with DIV1
    outmon(maxsta);
    const std::vector<float> v = node(B);
    EXPECT_EQ(v[sTotalDemand - 1], 22);         // 20 + 2
    EXPECT_EQ(v[sCuDemand - 1], 13.5f);         // 12 + 1.5
    EXPECT_EQ(v[sCuShort - 1], 4.5f);           // 4 + 0.5
    EXPECT_EQ(v[sConsumptiveUse - 1], 9);       // 8 + 1
    EXPECT_EQ(v[sLoss - 1], 1.75f);             // 1.5 + 0.25
    EXPECT_EQ(v[sSalvage - 1], 0.375f);         // 0.25 + 0.125
    EXPECT_EQ(v[sRid - 1], 12502);
    EXPECT_EQ(v[sXstr - 1], 2);
    EXPECT_FLOAT_EQ(wel.demwmo(2, B), 1.5f);
}

TEST_F(Outmon, TheListOfStructuresAtANode) {
    // Twenty-two gages at ND_A: twenty identifiers are kept, the last in
    // the twentieth place.  GAGE1 and GAGE2 keep their places.
    ind.numrun = 24;
    for (std::int32_t k = 3; k <= 24; ++k) {
        sy2.irusta(k) = A;
        cid.crisid(k) = "G" + std::to_string(k);
    }
    // ND_D: a gage and a diversion of one identifier count once.
    cid.crisid(2) = "DIV2";
    ifr.ifrnod(1) = C;
    outmon(maxsta);
    EXPECT_EQ(outwrk.nids(A), 20);
    EXPECT_EQ(outwrk.ids(20, A), "G24");
    EXPECT_EQ(node(A)[sXstr - 1], 20);
    EXPECT_EQ(node(A)[sRid - 1], -10024);
    EXPECT_EQ(node(D)[sXstr - 1], 1);
    EXPECT_EQ(node(D)[sRid - 1], -2);  // a gage and diversion DIV2
    EXPECT_EQ(node(C)[sRid - 1], 7501);  // ISF1, then RES1
    EXPECT_EQ(node(C)[sXstr - 1], 2);
}

TEST_F(Outmon, NoEfficiencyOfWaterHardlyDelivered) {
    sy3.qdiv(qdRiverPriority, D) = 0.001f;
    outmon(maxsta);
    EXPECT_FLOAT_EQ(summary(2)[xSw - 1], 0.001f);
    EXPECT_EQ(summary(2)[xSwEff - 1], 0);
}

TEST_F(Outmon, CountsPastTheTablesStopBeforeAnyRecord) {
    struct Case {
        const char* what;
        void (*set)();
        std::string line;
    } cases[] = {
        {"diversions", [] { ind.numdiv = maxdiv + 1; }, " 2289 2288 1 546 2 555 5 3000 3 555 2 602"},
        {"instream stations", [] { ind.numifr = maxifr + 1; }, " 2 2288 547 546 2 555 5 3000 3 555 2 602"},
        {"reservoirs", [] { ind.numres = maxres + 1; }, " 2 2288 1 546 556 555 5 3000 3 555 2 602"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rebuild();
        month();
        openAll(io::Open::replace);
        c.set();
        EXPECT_EQ(stopCode([] { outmon(maxsta); }), 1);
        EXPECT_EQ(log(), c.line + "\n    Stopped in Outmon\n");
        EXPECT_EQ(console.screen(), "    Stopped in Outmon\n    See the *.log file\nStop 1\n");
        EXPECT_EQ(file("b43"), "");
    }
    // At the limits themselves the guard lets the month through (see the
    // test of a full basin).
}

TEST_F(Outmon, ADiversionOfAnotherUserStops) {
    dv1.iusbeg(2) = 3;
    EXPECT_EQ(stopCode([] { outmon(maxsta); }), 1);
    EXPECT_EQ(log(), "  Outmon; Problem, user ID (iu) does not equal Ditch ID (nd)\n"
                     "          iu =     3 nd =     2\n"
                     "    Stopped in Outmon\n");
}

TEST_F(Outmon, TheTraceOfTheMonth) {
    ind.iopout = 1;
    outmon(maxsta);
    const std::vector<std::string> l = testkit::lines(log());
    ASSERT_GE(l.size(), 10u);
    EXPECT_EQ(l[0], " QDIV       1950         2");
    EXPECT_EQ(l[2], "    2 ND_B" + std::string(24, ' ') + "4.00  10.00");  // location, right
    EXPECT_EQ(l[6], " OUTMON; Reservoir Account Info    1950      2      1      3      1      2");
    EXPECT_EQ(l[7], "    3494.    2442.");
    EXPECT_EQ(l[8], " QRES       1950         2");
    EXPECT_EQ(l[9].substr(0, 45), "    1 ND_C" + std::string(23, ' ') + "10.00   0.00");  // qres 1, 2
}

// Every table at its limit, for one month: the blocks fill their buffers.
TEST_F(Outmon, AFullBasin) {
    resetModel();
    fresh();
    smallBasin();
    ind.numsta = maxsta;
    for (std::int32_t is = 1; is <= maxsta; ++is) {
        cid.cstaid(is) = "N" + std::to_string(is);
        sy2.idncod(is) = is < maxsta ? is + 1 : 0;
        sy2.ndnnod(is) = std::min(maxsta - is + 1, 5);  // a short look down is enough here
        sy2b.avail(is) = float(is);
    }
    ind.numdiv = ind.numuse = maxdiv;
    for (std::int32_t nd = 1; nd <= maxdiv; ++nd) {
        dv1.idvsta(nd) = nd;
        dv1.idvon(nd) = 1;
        dv1.iusbeg(nd) = nd;
        cid.cdivid(nd) = "D" + std::to_string(nd);
    }
    ind.numifr = maxifr;
    for (std::int32_t k = 1; k <= maxifr; ++k) {
        ifr.ifrnod(k) = k;
        ifr.ifrbeg(k) = k;
        ifr.ifrcnt(k) = 1;
        ifr.ifrrch(k) = float(k);
    }
    ind.ifrnxt = maxifr + 1;
    ind.numres = ind.nrsact = maxres;
    ind.numown = maxown;
    for (std::int32_t nr = 1; nr <= maxres; ++nr) {
        rs1.irssta(nr) = 2 * nr;
        rs1.iressw(nr) = 1;
        rs1.nowner(nr) = nr;
        sy2b.irsord(2, 2 * nr) = nr;
        rs1.cursto(nr) = 56.0f * float(nr);
    }
    rs1.nowner(maxres + 1) = maxown + 1;
    ind.numrun = maxrun;
    for (std::int32_t k = 1; k <= maxrun; ++k) {
        sy2.irusta(k) = k;
        cid.crisid(k) = "G" + std::to_string(k);
    }
    wel.numdivw = maxdivw;
    wel.numdxw = maxdiv + maxdivw / 2;
    for (std::int32_t iw = 1; iw <= maxdivw; ++iw) {
        wel.idvstaw(iw) = iw;
        wel.idvdivw(iw) = iw % 2 == 0 ? iw : 0;
        wel.divmonw(iw) = float(iw);
        wel.cdividw(iw) = "W" + std::to_string(iw);
    }
    ind.numopr = maxopr;
    openAll(io::Open::replace);
    for (std::int32_t u : {42, 43, 44, 67}) bintop(u, 0, ind.nlog, 0);
    const std::int32_t top = ind.numtop;
    EXPECT_EQ(top, 10118);

    outmon(maxsta);
    // February: the second block of each file.
    EXPECT_EQ(file("b43").size(), std::size_t(top + 2 * maxsta) * 160);
    EXPECT_EQ(file("b44").size(), std::size_t(top + 2 * (maxres + maxown)) * 160);
    EXPECT_EQ(file("b42").size(), std::size_t(top + 2 * maxdivw) * 92);
    EXPECT_EQ(file("b67").size(), std::size_t(top + 2 * wel.numdxw) * 124);
    EXPECT_EQ(file("b45").size(), std::size_t(2 * maxopr) * 4);
    EXPECT_EQ(file("b47").size(), std::size_t(maxifr + 1 + maxifr) * 4);
    auto at = [&](std::int32_t unit, std::int32_t n, std::int32_t k) { return values(unit, top + n + k); };
    EXPECT_EQ(at(43, maxsta, maxsta)[sRid - 1], -13000);  // the last node: its gage alone
    EXPECT_EQ(at(43, maxsta, maxdiv)[sRid - 1], -maxdiv);  // a gage and a diversion
    EXPECT_EQ(at(43, maxsta, 601)[sRid - 1], -(12500 + 601));  // and a well-only structure
    EXPECT_EQ(at(43, maxsta, 601)[sXstr - 1], 3);
    const std::vector<float> lastAccount = at(44, maxres + maxown, maxres + maxown);
    EXPECT_EQ(lastAccount[rReservoir - 1], maxres);
    EXPECT_EQ(lastAccount[rAccount - 1], 1);
    EXPECT_EQ(at(44, maxres + maxown, maxres + maxown - 1)[rEom - 1], float(maxres));
    EXPECT_EQ(at(42, maxdivw, maxdivw)[wFromWell - 1], float(maxdivw));
    const std::vector<float> lastWell = at(67, wel.numdxw, wel.numdxw);
    EXPECT_EQ(lastWell[xWell - 1], 601);
    EXPECT_EQ(lastWell[xType - 1], 3);
    EXPECT_EQ(values(47, 2 * (maxifr + 1) - 1)[0], float(maxifr));
}

}  // namespace
}  // namespace tav
