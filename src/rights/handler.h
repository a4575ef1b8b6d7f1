// What the right handlers share: the smallest flow that counts, the
// choice of their detail and trace output, the efficiency ratio of a
// structure served by both a ditch and a well, and the rule under a
// column line of their detail reports.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/common.h"
#include "io/format.h"

namespace tav {

// A flow of this much (cfs) or less counts as none in the limit tests.
inline constexpr float small = 0.001f;

// The detail report of a handler is written when the detail switch asks
// for it and the right is the one named by the call ID.
inline bool detailWanted(std::int32_t ichk, const io::Text<12>& id) {
    return ind.ichk == ichk && id == charx.ccall;
}

// The step-by-step trace lines are written for the node chosen by a
// negative iopout.
inline bool traceWanted(std::int32_t iscd) { return ind.iopout < 0 && ind.iopout == -iscd; }

// The ratio of a ditch's efficiency to a well's (fractions) on a structure
// served by both: what a unit of ditch water is worth in pumping.  A well
// that consumes nothing gives no measure; its water then counts one for
// one, as for a well alone.
inline float tiedRatio(float effD, float effW) { return effW > small ? effD / effW : 1.0f; }

// The title line of the detail report of an instream right or rule: who
// writes it, the right's or rule's ID and the kind of its destination.
inline void operationTitle(std::string_view who, const io::Text<12>& id, std::string_view destination) {
    io::writef(ind.nlog,
               "(a,'; Operation Right ID = ',a12,' Destination Type = ',a,' Carrier (Y/N) = ',a,"
               "' Reuse (Y/N) = ',a)",
               {who, id, destination, "No", "No"});
}

// The rule under a column line: the first column of width w gets w
// underscores, every later one a blank and w - 1; each pair is (count,
// width).  For the headers of the detail reports only.
inline std::string columnRule(std::initializer_list<std::pair<int, int>> columns) {
    std::string s;
    for (const auto& [count, width] : columns)
        for (int k = 0; k < count; ++k) {
            const bool first = s.empty();
            if (!first) s += ' ';
            s.append(std::size_t(first ? width : width - 1), '_');
        }
    return s;
}

}  // namespace tav
