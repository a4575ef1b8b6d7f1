/*
 * Builds fixed-width pieces of report lines; the separators come from the shared lines that
 * initcon fills, so it must run first.
 */
#include "cumodel/frame/rptline.h"

#include "cumodel/data/consts.h"

namespace cu {

std::string padded(std::string_view s, std::size_t n) {
    // "abcdef" to 4 gives "abcd"; "ab" to 4 gains two blanks.
    std::string r(s.substr(0, std::min(s.size(), n)));
    r.resize(n, ' ');
    return r;
}

std::string eqline() { return " " + std::string(consts.eqln.view()); }
std::string dashline() { return " " + std::string(consts.dashln.view()); }
std::string eq120() { return std::string(consts.eqln.sub(1, 120)); }
std::string dash120() { return std::string(consts.dashln.sub(1, 120)); }

}  // namespace cu
