#include "river/roundof.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/console.h"
#include "io/format.h"
#include "frame/downstream.h"
#include "river/chekava.h"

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
    const bool avail = &flows == &sy2b.avail;
    // The nodes below zero in node order; in the walk only the nodes of
    // avail written since its last rounding can be.
    for (std::int32_t i = firstBelowWritten(flows, 1, numsta, 0.0f); i != 0;
         i = firstBelowWritten(flows, i + 1, numsta, 0.0f)) {
        const float q = flows(i);
        if (avail) availChanged(i, 1);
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
    // No node of avail is below zero now.
    if (avail && sy2.leaston != 0) sy2.iblkchg = 0;
}

}  // namespace tav
