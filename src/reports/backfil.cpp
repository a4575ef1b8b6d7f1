/*
 * Right-justifies an ID with adjustr, turning trailing blanks into leading ones.
 */
#include "reports/backfil.h"

namespace tav {

void backfil(const io::Text<12>& in, io::Text<12>& out) { out = io::adjustr(in); }

}  // namespace tav
