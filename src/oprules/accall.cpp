#include "oprules/accall.h"

#include "common/common.h"

namespace tav {

float accall(std::int32_t nr, float volume, float held, std::initializer_list<std::int32_t> columns) {
    if (held <= 0) return 0;
    float ct = 0;
    for (std::int32_t i = rs1.nowner(nr); i < rs1.nowner(nr + 1); ++i) {
        const float share = rs1.curown(i) / held * volume;
        rs1.curown(i) -= share;
        for (std::int32_t col : columns) account.accr(col, i) += share;
        ct += share;
    }
    return ct;
}

float accountsHeld(std::int32_t nr) {
    float sum = 0;
    for (std::int32_t i = rs1.nowner(nr); i < rs1.nowner(nr + 1); ++i) sum += rs1.curown(i);
    return sum;
}

}  // namespace tav
