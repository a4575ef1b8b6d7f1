// The tests of a reservoir's end of step: the river basin of
// river_fixture.h with a reservoir R1 at B.
//
//   accounts 1 and 2 of 600 and 400 af (volmax 1000), empty;
//   its table: 0 af 0 acres, 1000 af 100 acres, the seepage from 0 to
//   10 af a month over the same contents (area = content / 10, seepage =
//   content / 100);
//   one evaporation station E1 of 0.5 ft a month, weight 100 percent.
#pragma once

#include <cstdint>
#include <vector>

#include "river/river_fixture.h"

namespace tav {

class ReservoirTest : public RiverTest {
protected:
    ReservoirTest() { addReservoir(); }
    std::int32_t nr = 0;

    // A fresh model holding the basin and the reservoir alone.
    void rebuildReservoir() {
        rebuild();
        addReservoir();
    }
    void addReservoir() {
        nr = b.reservoir("R1", "B", {600, 400});
        b.curve(nr, {{0, 0, 0}, {1000, 100, 10}});
        b.evaporationStation("E1", 0.5f);
        b.evaporation(nr, {{"E1", 100}});
    }

    // Contents of the two accounts, and their column c of accr.
    static std::vector<float> accounts() { return {rs1.curown(1), rs1.curown(2)}; }
    static std::vector<float> column(std::int32_t c) { return {account.accr(c, 1), account.accr(c, 2)}; }
};

}  // namespace tav
