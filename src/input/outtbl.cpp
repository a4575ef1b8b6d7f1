#include "input/outtbl.h"

#include "input/oprtbl.h"

namespace tav {

namespace {
constexpr std::int32_t nxtb = 19;
}  // namespace

io::Text<8> demtype(std::int32_t) { return {}; }

void outtbl(std::int32_t) { oprtbl(nxtb); }

}  // namespace tav
