// One release charged to all the accounts of a reservoir, each in
// proportion to what it holds.  The reservoir releases (types 2 to 5 and
// the replacement's account 0), the target releases and spills (types 9
// and 29) and the recovery-program release (type 20) share it; whether a
// share that misses its volume stops the run or is reported is the
// caller's.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "common/common.h"

namespace tav {

// More than this (af) between the shares and the volume they were to add
// up to is a fault of the charge.
inline constexpr float shareTolerance = 0.1f;

// Charges volume (af) to every account i of reservoir nr (nowner(nr) ..
// nowner(nr+1) - 1, in order), the share curown(i) / held x volume, held
// being what the shares are taken from (the storage before the release, or
// the accounts' sum): curown(i) falls by the share and each accr column of
// `columns` rises by it; then each(i, share, ct) is called with the sum of
// the shares so far (for the traces of the callers).  Returns the sum of the
// shares, which misses the volume when held is not what the accounts hold.
// Nothing held (0 or less) charges nothing.
template <class Each>
float accall(std::int32_t nr, float volume, float held, std::initializer_list<std::int32_t> columns, Each&& each) {
    if (held <= 0) return 0;
    float ct = 0;
    for (std::int32_t i = rs1.nowner(nr); i < rs1.nowner(nr + 1); ++i) {
        const float share = rs1.curown(i) / held * volume;
        rs1.curown(i) -= share;
        for (std::int32_t col : columns) account.accr(col, i) += share;
        ct += share;
        each(i, share, ct);
    }
    return ct;
}
float accall(std::int32_t nr, float volume, float held, std::initializer_list<std::int32_t> columns);

// Whether the shares ct missed the volume by more than shareTolerance.
inline bool shareMissed(float ct, float volume) { return ct - volume > shareTolerance || volume - ct > shareTolerance; }

// The report of shares that missed: "<lead>Problem in allocating target
// release " and "        to accounts ct, relaf, ct-relaf, small2", then
// ct, the volume, their difference and the tolerance in one line, free
// format or by the edit descriptors `values`, to the screen and the log.
void shareReport(std::string_view lead, float ct, float volume, std::string_view values = "");

// What the accounts of reservoir nr hold together (af).
float accountsHeld(std::int32_t nr);

}  // namespace tav
