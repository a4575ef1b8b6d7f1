#include "river/roundof.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/console.h"
#include "io/format.h"

namespace tav {

namespace {

constexpr float limit = -0.5f;  // cfs: a deficit this large is no rounding

// The callers, by their numbers.
constexpr std::array<std::string_view, 7> names = {"Bomsec", "Execut", "Divres", "Welrig",
                                                   "DivresP", "Divrpl", "DivrplP"};

std::string_view caller(std::int32_t icall) {
    return icall >= 1 && icall <= 7 ? names[std::size_t(icall - 1)] : std::string_view();
}

}  // namespace

void roundof(Arr1<float>& flows, std::int32_t numsta, std::int32_t icall, std::int32_t iloc, std::int32_t& iok) {
    iok = 0;
    // Nothing below zero, the usual case, found by the sign bits of the
    // flows, eight nodes at a time (this runs before every right).  A sign
    // bit on a value that is not below zero (-0) only costs the exact test.
    if (numsta < 1) return;
    const float* p = &flows(1);
    (void)flows(numsta);
    std::array<std::uint32_t, 8> sign{};
    std::int32_t k = 0;
    for (; k + 8 <= numsta; k += 8)
        for (std::size_t j = 0; j < 8; ++j) sign[j] |= std::bit_cast<std::uint32_t>(p[k + std::int32_t(j)]);
    for (; k < numsta; ++k) sign[0] |= std::bit_cast<std::uint32_t>(p[k]);
    std::uint32_t any = 0;
    for (std::uint32_t v : sign) any |= v;
    if ((any & 0x80000000u) == 0) return;
    float least = 99999.9f;
    for (std::int32_t i = 1; i <= numsta; ++i) least = std::min(least, flows(i));
    if (least >= 0) return;

    for (std::int32_t i = 1; i <= numsta; ++i) {
        const float q = flows(i);
        if (q >= 0) continue;
        if (q > limit) {
            flows(i) = 0;
            continue;
        }
        const io::Text<8> name(caller(icall));
        logLine(io::formatf("('   Roundof; Problem at node ',i5,' avail = ',f20.8,'.  Called by ',a8,' at location ',i5)",
                            {i, q, name, iloc}));
        flows(i) = 0;
        iok = 1;
        io::screen("   Stopped in Roundoff");
        stopin("   See the *.log file", "   Stopped in Roundoff after a call from " + name.str());
    }
}

}  // namespace tav
