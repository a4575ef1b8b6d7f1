// The lookup of the IDs of an operating rule, and the follow-on records of
// a rule.
//
// oprfind turns an ID into an index by a kind (river nodes, stations,
// plans, rights, earlier rules) and reads the follow-on records of rule k
// from the operating-rule file on unit 55 (monthly switches, intervening
// structures, limits, a rule named on a record).  Besides finding, it ties
// rule k to what it found: a rule whose source right is off is switched
// off, and a right the rule controls is switched off so that it does not
// also operate as an ordinary right (each listed in the FYI table of the
// log).  Faults stop the run with code 1 after a message in the log.
//
// A check of a rule reads as what it looks up:
//
//   std::int32_t nfyi = 0;
//   const OprRule rule{opr2.ityopr(k), k, cid.corid(k), nfyi};
//   const OprFound res = oprfind(rule, OprKind::reservoir, source,
//                                {.account = acc, .checkAccount = true});
//   const OprFound right = oprfind(rule, OprKind::diversionRight, source,
//                                  {.on = OnMode::control, .missing = Missing::quiet});
//   if (!right.found()) ...
#pragma once

#include <cstdint>

#include "io/text.h"

namespace tav {

// The unit of the operating-rule file, where the follow-on records are.
inline constexpr std::int32_t oprUnit = 55;

// What to find (the table searched) or to read for rule k.  The codes are
// those the messages print.
enum class OprKind : std::int32_t {
    riverNode = 0,       // cstaid
    instream = 1,        // instream stations, cifsid; the account must be 1
    reservoir = 2,       // cresid; the account checked against its accounts
    diversion = 3,       // diversion structures, cdivid
    well = 6,            // well structures, cdividw; the account becomes 1
    plan = 7,            // cplnid; the account becomes 1
    instreamRight = 11,  // crifid
    reservoirRight = 12,  // crrsid
    diversionRight = 13,  // cridid
    earlierRule = 14,     // corid(1..k-1)
    // An earlier rule of type 11 (carrier) or 19 (split channel): the
    // result is minus that rule's first source; the account becomes 1.
    carrierRule = 15,
    wellRight = 16,             // crigidw
    wellRightOfStructure = 17,  // crigidw by its part before a "W" or "."
    monthlySwitches = 20,       // imonsw(k, 1..12), by the count field
    intervening = 21,           // intern(k, ..), the last structure with each ID
    maxima = 22,                // oprmax(k, 1..13)
    interveningLosses = 23,     // intern(k, ..) and OprLossC(k, ..)
    ruleOnRecord = 24,          // an earlier rule named on the next record
};

// How a found right (or, for the rule kinds, a found rule) ties rule k.
enum class OnMode : std::int32_t {
    never = -1,   // switch nothing
    follow = 0,   // rule k is switched off when what is found is off
    control = 1,  // as follow; a found right is also switched off: it
                  // operates only through rule k
};

// What an ID that is not found does.  An empty table stops whatever is
// asked, but a plan table, which a data set need not have.
enum class Missing : std::int32_t {
    stop = 0,     // the message and a stop
    quiet = 1,    // the result 0, nothing written
    report = -1,  // wells and well rights: the message, then the result 0
};

// The rule being read: its type and ID are printed in messages, its index
// is what the lookup ties (0 outside the rule reader), and the FYI table
// of rights turned off counts its rows across the rules in nfyi (its
// header is written when it is 0).
struct OprRule {
    std::int32_t type;
    std::int32_t k;
    io::Text<12> id;
    std::int32_t& nfyi;
};

// How to look.
struct OprLookup {
    std::int32_t n = 0;  // the rule's count field (monthly switches, intervening)
    OnMode on = OnMode::never;
    std::int32_t account = 0;  // the account given, checked with checkAccount
    bool checkAccount = false;
    Missing missing = Missing::stop;
};

// What was found.
struct OprFound {
    std::int32_t index = 0;    // 0 none (carrierRule: minus the rule's source)
    std::int32_t account = 0;  // the account given, or 1 where the kind sets it
    std::int32_t pos = -1;     // where the match lies in its table, -1 none
    io::Text<12> id;           // the ID looked for (ruleOnRecord: the ID read)

    bool found() const { return pos > 0; }
};

OprFound oprfind(const OprRule& rule, OprKind kind, const io::Text<12>& id = {}, const OprLookup& how = {});

}  // namespace tav
