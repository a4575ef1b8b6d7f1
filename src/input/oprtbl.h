// The operating-rule tables that end the documentation tables (*.xtb), and
// the printed names of the rule types.
#pragma once

#include <cstdint>
#include <string_view>

#include "io/text.h"

namespace tav {

// The printed name of rule type 1..maxoprt, 30 characters ("Res to
// Instream by River", ...); blank for the types without a name (44, 45)
// and for a number that is no type.
io::Text<30> ruleTypeName(std::int32_t type);

// The group a rule ID belongs to in the tables: its part before the first
// ".", all of it when it has none.
io::Text<12> ruleGroup(const io::Text<12>& id);

// The rule tables, to unit nf: the rules in the order of the rule file, a
// numbered table for each run of rules of one group, and before it, when
// the group's first rule draws on a reservoir, the reservoir's accounts and
// its storage rights.
void oprtbl(std::int32_t nf);

}  // namespace tav
