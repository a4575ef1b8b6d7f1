/*
 * Caps a quotient at 1, the short form passing fixed settings to the long one.
 */
#include "river/coeffa.h"

#include <algorithm>

namespace tav {

void coeffa(float a, float b, float tol, float& frac, std::int32_t iopt, std::int32_t& ierr, std::int32_t nlog,
            const io::Text<12>& id) {
    (void)nlog;
    (void)id;
    ierr = 0;
    frac = iopt == 0 ? 0.0f : 1.0f;
    // 5 over 20 gives 0.25, 30 over 20 gives 1; a negative a stays negative.
    if (b > tol) frac = std::min(a / b, 1.0f);
}

float coeffa(float a, float b) {
    float frac = 0;
    std::int32_t ierr = 0;
    coeffa(a, b, 0.001f, frac, 0, ierr, 0, io::Text<12>());
    return frac;
}

}  // namespace tav
