// The share one area is of another, bounded by 1.
#pragma once

#include <cstdint>

#include "io/text.h"

namespace tav {

// frac = min(a / b, 1) when b is above tol; otherwise the default: 0 when
// iopt is 0, else 1.  ierr is always 0; the log unit and the structure ID
// are taken for the callers' sake and not used.
void coeffa(float a, float b, float tol, float& frac, std::int32_t iopt, std::int32_t& ierr, std::int32_t nlog,
            const io::Text<12>& id);

// The share as the demand routines take it: a tolerance of 0.001 and a
// default of 0.
float coeffa(float a, float b);

}  // namespace tav
