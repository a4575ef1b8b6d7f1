// Whether a rule's destination lies below its source on the river: a
// release down the river or a bypass can only reach what lies at or below
// the place the water leaves.
#pragma once

#include <cstdint>

#include "io/text.h"

namespace tav {

// Walks n nodes down from node iss (iss itself first; callers pass its
// downstream count ndnnod(iss)) and returns once the walk stands on iscd.
// A destination not met stops the run, naming the rule cidx and both nodes.
void oprdown(std::int32_t n, std::int32_t iss, std::int32_t iscd, const io::Text<12>& cidx);

}  // namespace tav
