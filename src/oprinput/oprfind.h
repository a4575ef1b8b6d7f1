// The lookup of the IDs of an operating rule, and the follow-on records of
// a rule.
//
// oprfind turns an ID into an index by a kind code (river nodes, stations,
// plans, rights, earlier rules) and reads the follow-on records of rule k
// from the operating-rule file on unit 55 (monthly switches, intervening
// structures, limits, a rule named on a record).  Besides finding, it ties
// rule k to what it found: a rule whose source right is off is switched
// off, and a right the rule controls is switched off so that it does not
// also operate as an ordinary right (each listed in the FYI table of the
// log).  Faults stop the run with code 1 after a message in the log.
//
// Kinds: 0 river node, 1 instream station, 2 reservoir, 3 diversion
// structure, 6 well structure, 7 plan, 11 instream right, 12 reservoir
// right, 13 diversion right, 14 earlier rule, 15 earlier rule of type 11 or
// 19, 16 well right, 17 well right by its structure part, 20 monthly
// switches, 21 intervening structures, 22 monthly and annual maxima, 23
// intervening structures with losses, 24 an earlier rule named on a
// record.
#pragma once

#include <cstdint>

#include "io/text.h"

namespace tav {

// The unit of the operating-rule file, where the follow-on records are.
inline constexpr std::int32_t oprUnit = 55;

// ityopr   rule type, printed in messages
// kind     what to find or read (above)
// n        the rule's count field (kinds 20, 21, 23)
// k        the rule being read; earlier rules are 1..k-1
// onMode   -1 never switch anything; 1 switch the found right off (the
//          rule controls it); other: switch rule k off when the found
//          right (or, kinds 14 and 15, rule) is off
// nfyi     rows of the FYI table written so far (its header when 0)
// iout     the index found, 0 none (kind 15: minus the found rule's first
//          source)
// iacc     the account to check; kinds 1, 6, 7 and 15 set it to 1 when found
// ipos     where the match lies in the searched table, -1 none
// cidx     the ID to find (kind 24: the ID read)
// ichkacc  1: check the account
// inostop  not found: 0 stops, -1 (kinds 6 and 16) writes the message and
//          returns, other values return quietly
// cref     the rule's ID, printed in messages
void oprfind(const std::int32_t& ityopr, const std::int32_t& kind, const std::int32_t& n, const std::int32_t& k,
             const std::int32_t& onMode, std::int32_t& nfyi, std::int32_t& iout, std::int32_t& iacc,
             std::int32_t& ipos, io::Text<12>& cidx, const std::int32_t& ichkacc, const std::int32_t& inostop,
             const io::Text<12>& cref);

}  // namespace tav
