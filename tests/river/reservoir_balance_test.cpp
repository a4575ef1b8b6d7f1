// The end of a step keeps the water: what seepage and evaporation take
// from a reservoir is what its storage and its accounts lose, and the
// seepage is what the river gains now, what waits in the lagged ring and
// what is lost, to the last drop.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "river/evasec.h"
#include "river/lagring.h"
#include "river/reservoir_fixture.h"
#include "river/sepsec.h"

namespace tav {
namespace {

class ReservoirBalance : public ReservoirTest {};

TEST_F(ReservoirBalance, SeepageAndEvaporationCloseTheBalance) {
    struct Case {
        const char* what;
        bool daily;
        float rainFt;
        std::vector<float> pcteva;
    };
    const Case cases[] = {
        {"a month of loss", false, 0.1f, {0, 0}},
        {"a month of gain", false, 0.9f, {0, 0}},
        {"a month by the accounts' shares", false, 0.1f, {70, 30}},
        {"a day", true, 0.1f, {0, 0}},
    };
    for (const Case& c : cases) {
        rebuildReservoir();
        if (c.daily)
            b.day(3, 1);
        else
            b.month(3, 1);  // March, then April of 30 days
        b.curve(nr, {{0, 20, 0}, {1000, 120, 12}});
        b.precipitationStation("P1", c.rainFt);
        b.precipitation(nr, {{"P1", 100}});
        b.reservoirReturns(nr, {{"C", 80, b.delay({60, 40})}});
        plancom.pctrtnr(nr) = 20;
        b.contents(nr, {300, 100});
        rs1.cursto0(nr) = 450;
        rs1.pcteva(1) = c.pcteva[0];
        rs1.pcteva(2) = c.pcteva[1];
        const Basin::Flows before = b.flows();

        sepsec();
        evasec();

        const float seep = rs1.sepres(nr);
        const float evap = account.accr(qrEvaporation, 1) + account.accr(qrEvaporation, 2);
        ASSERT_GT(seep, 0.01f) << c.what;
        ASSERT_GT(std::abs(evap), 0.5f) << c.what;
        // Storage and accounts.
        EXPECT_NEAR(400 - rs1.cursto(nr), seep + evap, 1e-3) << c.what;
        EXPECT_NEAR(400 - rs1.curown(1) - rs1.curown(2), seep + evap, 1e-3) << c.what;
        EXPECT_NEAR(account.accr(qrSeepage, 1) + account.accr(qrSeepage, 2), seep, 1e-5) << c.what;
        EXPECT_NEAR(rs1.evap(nr), evap, 1e-3) << c.what;

        // The river: the seepage now at C and the outlet, the later shares
        // in the ring, and the loss.
        const float fac = stepFac();
        // (C's own inflow started at 0, so it shows the share now exactly.)
        const float now = sy2.qtribu(C) - before.qtribu[C - 1];
        const std::vector<float> river = change(before.river, b.flows().river);
        EXPECT_NEAR(river[C - 1], now, 1e-4) << c.what;
        EXPECT_NEAR(river[D - 1], now, 1e-4) << c.what;
        const std::int32_t iord = sy2.iordnd(C);
        const float later = c.daily ? sy3.retd(2, iord) * ind.factor : sy3.retur(2, iord, 1) * ind.factor * 30;
        EXPECT_NEAR(now * fac + later + plancom.rtnstrr(nr) * fac, seep, 1e-5) << c.what;
        EXPECT_NEAR(plancom.rtnstrr(nr) * fac, 0.2f * seep, 1e-5) << c.what;
    }
}

}  // namespace
}  // namespace tav
