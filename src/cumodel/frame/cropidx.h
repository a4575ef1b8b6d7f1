// Crops by name: the crop of a name, and the extension of a name that
// tells which Blaney-Criddle sub-method its coefficients belong to.
#pragma once

#include "io/text.h"

namespace cu {

// The number of the crop of *.cch named `name` (all 30 characters, blank-
// padded); 0 when no crop read has that name.
int cropidx(const io::Text<30>& name);

// The characters after the last "." or "_" of the name, at most 10; blank
// when the name has neither.
io::Text<10> cropext(const io::Text<30>& name);

}  // namespace cu
