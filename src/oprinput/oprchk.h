// The checks of one operating rule by its type, and what they share.
//
// The rule reader (oprinp) stores a rule's record, then, for a rule that is
// on, calls oprchk: the checks of its type find the rule's IDs through
// oprfind, read the rule's follow-on records in the order the type has
// them, store the indexes with the sign the type uses and stop the run on
// data the handlers cannot serve.  A rule that a check switches off (its
// source right is off) still has its remaining records read, so that the
// next rule is read from its own record.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/common.h"
#include "io/format.h"
#include "io/text.h"
#include "oprinput/oprfind.h"

namespace tav {

// The rule being read, and what the reader keeps across its rules for the
// duration of one read.
struct OprRead {
    std::int32_t k = 0;      // the rule
    std::int32_t type = 0;   // its type
    float dumx = 0;          // its count field as read
    std::int32_t n = 0;      // the count field's integer part
    io::Text<12> id;         // its ID
    std::int32_t nfyi = 0;   // rows of the FYI table of rights turned off
    std::int32_t nadmin = 0; // rows of the check-file table of administration numbers
    bool admin = false;      // a rule's number differs from its source right's

    OprRule rule() { return {type, k, id, nfyi}; }
    OprFound find(OprKind kind, const io::Text<12>& cidx, const OprLookup& how = {}) {
        return oprfind(rule(), kind, cidx, how);
    }
};

// The checks of rule r.k by its type (the rule is on).
void oprchk(OprRead& r);

// The families of checks, each for its types.
void oprres(OprRead& r);  // reservoir releases and bookovers: 1..10
void oprcar(OprRead& r);  // carriers and direct-flow rules: 11, 14, 16, 19, 24, 25, 36, 38, 39
void oprisf(OprRead& r);  // instream, compact and special rules: 12, 13, 15, 17, 18, 20..23, 40
void oprpln(OprRead& r);  // plan and reuse rules: 26..35, 37, 41, 42, 43
void oprwcl(OprRead& r);  // recharge well to a reservoir (44), carrier with losses (45)

// ---- shared by the checks ------------------------------------------------------------------

// A message line of texts and numbers in the free-format rendering.
inline std::string oprline(io::OutList items) { return io::formatl(items); }

// The reader's stop: "  Oprinp;  Stopped in Oprinp, ..." and code 1.
[[noreturn]] void oprstop();
// A problem of the rule: the lines as a block in the log, then the stop.
[[noreturn]] void oprProblem(std::initializer_list<std::string_view> lines);
// The opening line of most problems of a rule.
std::string oprHead(const OprRead& r);
// A record of the rule file that cannot be read (shown), and the end of the
// file inside a rule.
[[noreturn]] void oprReadFault(std::string_view record);
[[noreturn]] void oprEndOfFile();

// The number of intervening structures the count field n gives: n when it
// is positive and not 12 (12 means monthly switches only), |n| - 12 when it
// is negative (12 monthly switches come first), else none.
std::int32_t interveningCount(std::int32_t n);

// The follow-on records kinds 20, 21, 23 and 22 of the lookup read.
void monthly(OprRead& r);
void carriers(OprRead& r);
void carriersWithLosses(OprRead& r);
void maxima(OprRead& r);
// The node a position test uses: the first carrier's when the rule has one,
// else the node given.
std::int32_t carrierNode(const OprRead& r, std::int32_t node);
// One record of IDs (36 columns skipped, then 12 columns each) into
// cntern(1..m); `what` names what the IDs are when the record cannot be read
// (empty: the reader's read fault).
void readIds(OprRead& r, std::int32_t m, std::string_view what = {});

// A lookup of one kind of an "or" chain (this kind, else the next): not
// found returns quietly, and a kind whose table is empty does not hold the
// ID, so the next kind is tried (a lookup on its own stops on an empty
// table).
OprFound tryFind(OprRead& r, OprKind kind, const io::Text<12>& cidx, OprLookup how = {});
// A plan the rule needs: its index; a plan that is missing stops, also in
// a data set without plans.
std::int32_t findPlan(OprRead& r, const io::Text<12>& cidx, OnMode on = OnMode::never);

// The lookup of the rule's destination, its account checked; and the
// destination of one kind into iopdes(1) (+i).
OprLookup destAccount(const OprRead& r);
std::int32_t destination(OprRead& r, OprKind kind);

// Lookups the rules share.  A destination that is a diversion (+i) or else
// a reservoir (-i), each account checked, stored in iopdes(1); the river
// node of what was found.
std::int32_t divOrResDestination(OprRead& r, std::int32_t& node);
// The monthly switches and carriers of a rule, then its destination as
// divOrResDestination finds it.
std::int32_t divOrResRule(OprRead& r, std::int32_t& node);
// The reuse plan of the rule into ireuse: 0 for "NA"; a plan that is
// missing stops.
std::int32_t reusePlan(OprRead& r);

// Plans of the wrong type: the destination or reuse plan, a source 1 plan,
// a source 2 (T&C) plan, and a plan of a listed set of types.
[[noreturn]] void planTypeProblem(const OprRead& r, std::int32_t plan);
[[noreturn]] void sourcePlanProblem(const OprRead& r, std::int32_t plan);
[[noreturn]] void tcPlanProblem(const OprRead& r, std::int32_t plan);
[[noreturn]] void planListProblem(const OprRead& r, std::string_view what, std::int32_t plan,
                                  std::initializer_list<std::string_view> allowed);
// Whether plan p (1..nplan) is of one of the types.
bool planIs(std::int32_t p, std::initializer_list<std::int32_t> types);
// The reuse plan of types 24, 25, 27, 28, 31, 33: 3 or 5 with a reservoir
// destination, 4 or 6 otherwise; nothing when the rule names none.
void reuseForDestination(const OprRead& r, std::int32_t plan, bool reservoirDestination);

// The administration number of a rule whose source is a right: a rule
// whose number differs from the right's by more than 0.001 is listed in the
// check file and, with take, given the right's number.
void sourceAdmin(OprRead& r, double rightAdmin, bool take);

// The diversion type of types 27, 28, 32, 33: "Diversion" for a reservoir
// destination, "Diversion" or "Depletion" for a diversion.
void diversionType(const OprRead& r, bool reservoirDestination);

// The tests of a carrier whose source is a structure or a diversion right
// (types 11, 14, 45): s the source's structure.
void carrierTests(const OprRead& r, std::int32_t s);

// The position test of a release down the river or a bypass: node `to`
// must lie at or below node `from`.
void directTest(const OprRead& r, std::int32_t from, std::int32_t to);

// River nodes of what an index names (0 for an index out of its table).
std::int32_t divNode(std::int32_t nd);
std::int32_t resNode(std::int32_t nr);
std::int32_t ifrNode(std::int32_t i);
std::int32_t planNode(std::int32_t p);

// The IDs of the rule as read.
inline const io::Text<12>& destId(const OprRead& r) { return oprc.ciopdeX(r.k); }
inline const io::Text<12>& source1Id(const OprRead& r) { return oprc.ciopsoX1(r.k); }
inline const io::Text<12>& source2Id(const OprRead& r) { return oprc.ciopsoX2(r.k); }
inline bool none(const io::Text<12>& id) { return id == "NA"; }

}  // namespace tav
