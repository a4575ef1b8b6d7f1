// One release charged to all the accounts of a reservoir, each in
// proportion to what it holds.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace tav {

// Charges volume (af) to every account i of reservoir nr (nowner(nr) ..
// nowner(nr+1) - 1, in order), the share curown(i) / held x volume, held
// being what the shares are taken from (the storage before the release, or
// the accounts' sum): curown(i) falls by the share and each accr column of
// `columns` rises by it.  Returns the sum of the shares, which misses the
// volume when held is not what the accounts hold; whether that stops the
// run or is reported is the caller's.  Nothing held (0 or less) charges
// nothing.
float accall(std::int32_t nr, float volume, float held, std::initializer_list<std::int32_t> columns);

// What the accounts of reservoir nr hold together (af).
float accountsHeld(std::int32_t nr);

}  // namespace tav
