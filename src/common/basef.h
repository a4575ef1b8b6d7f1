// Block basef: the equations that estimate the base flow of ungaged nodes
// from the gages (*.rib), one entry per estimate node.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "io/text.h"

namespace tav {

struct Basef {
    std::int32_t numbas = 0;                // entries
    Arr1<io::Text<12>> cnodbas{maxbase};    // river node of each estimate
    // First list: gage flows times their coefficients.
    Arr1<std::int32_t> nupper{maxbase};
    Arr2<io::Text<12>> cupper{maxbas, maxbase};
    Arr2<float> coefup{maxbas, maxbase};
    // Gain list: gage flows times their coefficients, the whole list times
    // a proration factor of the month.
    Arr1<std::int32_t> ngain{maxbase};
    Arr2<io::Text<12>> cagex{maxbas, maxbase};
    Arr2<float> coefgn{maxbas, maxbase};
    Arr2<float> pfgain{12, maxbase};
};

TAVI_BLOCK(Basef, basef)

}  // namespace tav
