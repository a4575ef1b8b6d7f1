#pragma once

#include "io/text.h"

namespace tav {

// An ID right-justified: its characters up to the last non-blank one end in
// column 12 (leading blanks kept).
void backfil(const io::Text<12>& in, io::Text<12>& out);

}  // namespace tav
