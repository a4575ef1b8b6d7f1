// The checks of every rule type: what a rule that passes stores, and a
// failing case of the main check of each type.
#include "oprinput/oprinp.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/messages.h"
#include "oprinput/opr_fixture.h"

namespace tav {
namespace {

// A rule with no follow-on records after the rules of a case, so that a
// rule that read too many or too few records shows.
Rule tail() { return {.id = "TAIL", .type = "9", .s1 = "R1"}; }

// The second record of a compact or recovery-program rule.
std::string second(const char* v1, const char* v2, const char* id1) {
    // The 64 blanks put the values past the columns where a rule's first record has its leading
    // fields. The format then lays out two 8-column values and three pairs of a 12-column id and
    // an 8-column account. The accounts are 6, 8 and 10 on purpose: each equals the slot of iopsou
    // it ends up in, so a shifted column shows up as a wrong number in case 17.
    return std::string(64, ' ') + io::formatf("(2a8,1x,a12,i8,1x,a12,i8,1x,a12,i8)",
                                              {v1, v2, io::Text<12>(id1), 6, io::Text<12>("X"), 8,
                                               io::Text<12>("Y"), 10});
}

using Check = std::function<void(std::int32_t k)>;

// Rules that pass their checks, the last of each list checked.
struct Pass {
    // Goes to SCOPED_TRACE, so a failed expectation inside a shared loop names its case. It starts
    // with the rule type.
    const char* what;
    // Read in order, so a rule that refers to another one by id comes after it. The case's own
    // rule stands last.
    std::vector<Rule> rules;
    // Gets k, the 1-based index of the last rule in the list. With one rule k is 1; with an
    // earlier rule such as OOP in front it is 2.
    Check check;
};

// An earlier rule that other rules name as a limit or a destination. It stands ahead of both
// tables because they copy it while they are initialized, and that runs in order of definition
// within a source file.
const Rule earlier3{.id = "C3", .type = "3", .dest = "D1", .dacc = "1", .s1 = "R1"};

// The digit in an id is its index in its own table: D3 is diversion 3, DR2 diversion right 2, PL9
// plan 9. An expected value can therefore be read off the rule's text, and what needs attention is
// the slot and the sign. The sign often tells one kind of source or destination from another, and
// its meaning changes with the rule type.
const Pass passes[] = {
    {"1 release to an instream flow below the reservoir",
     {{.id = "A", .type = "1", .dest = "I1", .dacc = "1", .s1 = "R2", .s1acc = "1"}},
     [](std::int32_t k) {
         // Slot 1 of iopdes takes the destination's index (I1 gives 1) and slot 1 of iopsou the
         // source's (R2 gives 2). The two differ so that a swap would fail.
         EXPECT_EQ(opr2.iopdes(1, k), 1);
         EXPECT_EQ(opr2.iopsou(1, k), 2);
     }},
    {"2 release to a diversion below",
     {{.id = "A", .type = "2", .dest = "D3", .dacc = "1", .s1 = "R1", .s1acc = "2"}},
     [](std::int32_t k) {
         EXPECT_EQ(opr2.iopdes(1, k), 3);
         EXPECT_EQ(opr2.iopsou(1, k), 1);
         // The source account goes to slot 2. Account 2 is used because an account of 1 would look
         // the same as the index of R1.
         EXPECT_EQ(opr2.iopsou(2, k), 2);
     }},
    {"3 release to a reservoir: minus its index",
     {{.id = "A", .type = "3", .dest = "R2", .dacc = "1", .s1 = "R1"}},
     [](std::int32_t k) { EXPECT_EQ(opr2.iopdes(1, k), -2); }},
    {"2 release whose carrier lies below the reservoir, though the destination does not",
     {{.id = "A", .type = "2", .dumx = "1", .dest = "D1", .dacc = "1", .s1 = "R1", .follow = {ids({"D3"})}}},
     [](std::int32_t k) { EXPECT_EQ(opr2.intern(k, 1), 3); }},
    {"3 release by carrier upstream",
     {{.id = "A", .type = "3", .dest = "D1", .dacc = "1", .s1 = "R1"}},
     [](std::int32_t k) { EXPECT_EQ(opr2.iopdes(1, k), 1); }},
    {"4 exchange to a diversion on the other stem: the confluence",
     {{.id = "A", .type = "4", .dest = "D1", .dacc = "1", .s1 = "R1"}},
     [](std::int32_t k) { EXPECT_EQ(opr2.iExPoint(k), 3); }},
    {"4 exchange to a diversion right: its structure",
     {{.id = "A", .type = "4", .dest = "DR4", .dacc = "1", .s1 = "R1"}},
     [](std::int32_t k) {
         // The right's own index is kept in iopdesr while iopdes gets the structure that holds the
         // right. Types 11 and 14 use iopdesr in another way, as a code of kind.
         EXPECT_EQ(repx.iopdesr(k), 4);
         EXPECT_EQ(opr2.iopdes(1, k), 4);
         // The exchange point is a river node, not a structure. From R1 it is node 4 for D4 but
         // node 3 for D1, as the case above shows.
         EXPECT_EQ(opr2.iExPoint(k), 4);
     }},
    {"5 exchange to a reservoir",
     {{.id = "A", .type = "5", .dest = "R2", .dacc = "1", .s1 = "R1"}},
     [](std::int32_t k) {
         EXPECT_EQ(opr2.iopdes(1, k), 2);
         // A reservoir as destination gets an exchange point just as a diversion does, here node 4
         // for R2.
         EXPECT_EQ(opr2.iExPoint(k), 4);
     }},
    {"5 exchange to a reservoir right: its reservoir",
     {{.id = "A", .type = "5", .dest = "RR2", .s1 = "R1"}},
     [](std::int32_t k) {
         // As with a diversion right in type 4, the reservoir right's index is kept here and
         // iopdes holds the reservoir. RR2 belongs to R2, so both are 2.
         EXPECT_EQ(repx.iopdesr(k), 2);
         EXPECT_EQ(opr2.iopdes(1, k), 2);
     }},
    {"6 bookover limited by a diversion",
     {{.id = "A", .type = "6", .dest = "R1", .dacc = "2", .s1 = "R1", .s1acc = "1", .s2 = "D2"}},
     [](std::int32_t k) { EXPECT_EQ(opr2.iopsou(3, k), -21); }},
    {"6 bookover limited by an earlier rule",
     {earlier3, {.id = "A", .type = "6", .dest = "R1", .dacc = "2", .s1 = "R1", .s1acc = "1", .s2 = "C3"}},
     [](std::int32_t k) { EXPECT_EQ(opr2.iopsou(3, k), -12); }},
    {"7 release to an earlier rule's carrier by exchange",
     {earlier3, {.id = "A", .type = "7", .dest = "C3", .s1 = "R1"}},
     [](std::int32_t k) {
         EXPECT_EQ(opr2.iopdes(1, k), 1);
         // The same node that a type 4 exchange from R1 to D1 finds, because the exchange runs to
         // where rule C3 delivers, which is D1.
         EXPECT_EQ(opr2.iExPoint(k), 3);
     }},
    {"8 out-of-priority bookover",
     {{.id = "OOP"},
      {.id = "A", .type = "8", .dumx = "2", .dest = "R1", .dacc = "1", .s1 = "R1", .s1acc = "1", .s2 = "RR2",
       .reuse = "PL9", .follow = {ids({"RR1", "OOP"})}}},
     [](std::int32_t k) {
         // The two follow-on ids are of different kinds: the first is a reservoir right, RR1, and
         // the second an operating rule. OOP is the first rule read, so intern(k, 2) is 1 as well.
         EXPECT_EQ(opr2.intern(k, 1), 1);
         EXPECT_EQ(opr2.intern(k, 2), 1);
         EXPECT_EQ(opr2.iopdes(1, k), 1);
         // Source 2 is the reservoir right RR2, whose index goes to slot 3.
         EXPECT_EQ(opr2.iopsou(3, k), 2);
         EXPECT_EQ(opr1.ireuse(k), 9);
     }},
    {"8 with fourteen: twelve monthly switches and the two rights",
     {{.id = "OOP"},
      {.id = "A", .type = "8", .dumx = "-14", .dest = "PL9", .s2 = "RR2", .reuse = "PL9",
       .follow = {twelve, ids({"DR1", "OOP"})}}},
     [](std::int32_t k) {
         // Minus fourteen stands for twelve monthly switches and then the two ids, 12 + 2. The
         // first id is a diversion right here and is stored negative, where the reservoir right of
         // the case above is stored positive.
         EXPECT_EQ(opr2.intern(k, 1), -1);
         // A plan as destination is stored as minus its index, which keeps PL9 apart from a
         // reservoir 9.
         EXPECT_EQ(opr2.iopdes(1, k), -9);
         // No source 1 is given in this form, and its slot has to stay 0.
         EXPECT_EQ(opr2.iopsou(1, k), 0);
         // The seventh monthly switch, read from the record ahead of the two ids. If the ids were
         // read first, the switches would be off by a record.
         EXPECT_EQ(opr1.imonsw(k, 7), 0);
     }},
    {"9 target release", {{.id = "A", .type = "9", .s1 = "R2"}}, [](std::int32_t k) { EXPECT_EQ(opr2.iopsou(1, k), 2); }},
    {"10 replacement reservoir",
     {{.id = "A", .type = "10", .s1 = "R1", .s1acc = "1", .admin = "55.0"}},
     [](std::int32_t) {
         EXPECT_EQ(repx.irepn, 1);
         // Holds the number of the operating rule behind the replacement reservoir, so that entry
         // 1 leads back to rule 1.
         EXPECT_EQ(repx.irepop(1), 1);
         // The lowest number among the active replacement rules. With a single rule it is that
         // rule's own 55.
         EXPECT_EQ(right.reprnkx, 55.0);
         // D1 above the reservoir on the other stem, D4 on the tributary.
         EXPECT_EQ(repx.irepexp(1, 1), 3);
         // A 0 says that no exchange point is stored for this diversion. D3 lies below R1, as the
         // type 2 case shows, and is reached by a release.
         EXPECT_EQ(repx.irepexp(1, 2), 0);
         EXPECT_EQ(repx.irepexp(1, 3), 0);
         EXPECT_EQ(repx.irepexp(1, 4), 4);
     }},
    {"11 carrier of a diversion right, switched off as a right",
     {{.id = "A", .type = "11", .dumx = "1", .dest = "D3", .dacc = "1", .s1 = "DR1", .s1acc = "1", .admin = "100.0005",
       .follow = {ids({"D2"})}}},
     [](std::int32_t k) {
         // Type 11 stores a water right as minus its index and a structure as plus its index. DR1
         // gives -1 here, and D2 gives 2 in the next case.
         EXPECT_EQ(opr2.iopsou(1, k), -1);
         // A code of kind, not an index: case 14 also gets 1 although its source is DR2. The
         // reservoir case further down gets -1.
         EXPECT_EQ(repx.iopdesr(k), 1);
         // The rule now works the right, so the right's own switch goes to 0 and it does not
         // divert on its own as well.
         EXPECT_EQ(dv4.idvron(1), 0);
         EXPECT_EQ(opr2.intern(k, 1), 2);
         EXPECT_DOUBLE_EQ(right.roprnk(k), 100.0005);  // within 0.001: its own number
         // The value that stands for no limit, stored when the rule gives none.
         EXPECT_FLOAT_EQ(opr2.OprLimit(k), 9999.0f);
     }},
    {"11 carrier of a structure to a reservoir, source 2 a reservoir",
     {{.id = "A", .type = "11", .dest = "R1", .dacc = "1", .s1 = "D2", .s2 = "R2"}},
     [](std::int32_t k) {
         EXPECT_EQ(opr2.iopsou(1, k), 2);
         // In this type a reservoir as destination is negative, so R1 gives -1, while a diversion
         // such as D3 would be positive.
         EXPECT_EQ(opr2.iopdes(1, k), -1);
         // Source 2 is a reservoir but keeps its plus sign, unlike the destination one line up.
         // The sign rule belongs to the slot, not to the kind of object.
         EXPECT_EQ(opr2.iopsou(3, k), 2);
     }},
    {"11 carrier of a reservoir right through a carrier",
     {{.id = "A", .type = "11", .dumx = "1", .dest = "R2", .dacc = "1", .s1 = "RR1", .admin = "500.0",
       .follow = {ids({"D2"})}}},
     [](std::int32_t k) {
         // A reservoir right as source is negative just like a diversion right. What tells the two
         // apart is iopdesr, checked next: 1 for the diversion case, -1 for this one.
         EXPECT_EQ(opr2.iopsou(1, k), -1);
         EXPECT_EQ(repx.iopdesr(k), -1);
     }},
    {"12 reoperation", {{.id = "A", .type = "12", .dumx = "5"}}, [](std::int32_t) {}},
    {"13 index flow below its river node",
     {{.id = "A", .type = "13", .dest = "I1", .dacc = "1", .s1 = "N1"}},
     [](std::int32_t k) { EXPECT_EQ(opr2.iopsou(1, k), 1); }},
    {"14 carrier with a limit",
     {{.id = "A", .type = "14", .dest = "D3", .dacc = "1", .s1 = "DR2", .s1acc = "1", .s2acc = "1", .admin = "200"}},
     [](std::int32_t k) {
         // The right keeps its type 11 form, minus its index. The 1 given as source 2 account is
         // the limit that this type requires; without it the rule stops, as the fail table shows.
         EXPECT_EQ(opr2.iopsou(1, k), -2);
         EXPECT_EQ(repx.iopdesr(k), 1);
     }},
    {"15 interruptible supply",
     {{.id = "A", .type = "15", .dumx = "1", .dest = "I1", .s1 = "N1", .s1acc = "50", .s2 = "DR1",
       .follow = {"1 1 2 1 1 1 1 1 -1 1 1 1"}}},
     [](std::int32_t k) {
         EXPECT_EQ(opr2.iopdes(1, k), 1);
         EXPECT_EQ(opr2.iopdes(2, k), 1);  // 0 becomes 1
         EXPECT_EQ(opr2.iopsou(1, k), 1);
         EXPECT_EQ(opr2.iopsou(2, k), 1);
         // In this type the source 1 account field, 50, ends up in slot 3, where other types keep
         // the index of source 2.
         EXPECT_EQ(opr2.iopsou(3, k), 50);
         // The rule gives no number of its own here and ends up with 100, the number of its source
         // right DR1.
         EXPECT_DOUBLE_EQ(right.roprnk(k), 100.0);
         // The right and the rule get neighbouring years, 1975 for the right and 1976 for the
         // rule, although the rule's text names no year. A rule that does name one, such as 1980,
         // is refused.
         EXPECT_EQ(dv4.idvron(1), 1975);
         EXPECT_EQ(opr2.ioprsw(k), 1976);
         // The third of the twelve values, the 2 that marks the month on. The ninth, -1, marks the
         // month off. Both have to be present: the fail case has a 2 but no -1 and stops.
         EXPECT_EQ(opr1.imonsw(k, 3), 2);
         EXPECT_EQ(opr1.imonsw(k, 9), -1);
     }},
    {"16 direct-flow storage",
     {{.id = "A", .type = "16", .on = "1995", .dest = "R1", .dacc = "1", .s1 = "DR2", .s2acc = "50"}},
     [](std::int32_t k) {
         EXPECT_EQ(opr2.iopsou(1, k), 2);
         EXPECT_EQ(opr2.iopsou(5, k), 2);
         // The percentage travels in the source 2 account field and is kept in slot 4. It has to
         // lie between 0 and 100; the fail table tries 101.
         EXPECT_EQ(opr2.iopsou(4, k), 50);
         // Minus the year before the rule starts, -(1995 - 1). The right is thus tied to the start
         // of the rule instead of being switched off with 0, as type 11 does.
         EXPECT_EQ(dv4.idvron(2), -1994);
     }},
    {"16 direct-flow storage of a carrier's right",
     {{.id = "C11", .type = "11", .dest = "D3", .dacc = "1", .s1 = "DR2", .s1acc = "1", .admin = "200"},
      {.id = "A", .type = "16", .dest = "R1", .dacc = "1", .s1 = "C11", .s2acc = "50"}},
     [](std::int32_t k) {
         // Rule C11 is rule 1, so a 2 here shows that the reader went through the rule to its
         // right DR2. The values are the same as when DR2 is named directly.
         EXPECT_EQ(opr2.iopsou(1, k), 2);
         EXPECT_EQ(opr2.iopsou(5, k), 2);
     }},
    {"17 compact",
     {{.id = "A", .type = "17", .dumx = "12", .dest = "I1", .dacc = "1", .s1 = "N1", .s2 = "N2",
       .follow = {second("1990", "-1", "N3"), twelve}}},
     [](std::int32_t k) {
         // The first 8-column value of the second record. Type 17 uses element 1 of these arrays
         // and type 18 element 2, so both compacts can be present together.
         EXPECT_FLOAT_EQ(opr2.rgPayBeg(1), 1990.0f);
         // A second value of -1 is replaced by this large number. A positive value such as the 25
         // of case 18 is stored as it is.
         EXPECT_FLOAT_EQ(opr2.rgSur0(1), 9999999.0f);
         // This slot and the two below take the accounts of the three id pairs. The ids X and Y
         // name no gage of this model and still pass, so they are not looked up as strictly as the
         // third node of type 18.
         EXPECT_EQ(opr2.iopsou(6, k), 6);
         EXPECT_EQ(opr2.iopsou(8, k), 8);
         EXPECT_EQ(opr2.iopsou(10, k), 10);
         EXPECT_EQ(opr2.irgrg, 1);
         EXPECT_EQ(opr2.irgmode, 2);
         EXPECT_EQ(opr2.iopsou(3, k), 2);
     }},
    {"18 compact with a third node",
     {{.id = "A", .type = "18", .dest = "I1", .dacc = "1", .s1 = "N1", .s2 = "N2", .follow = {second("0", "25", "N3")}}},
     [](std::int32_t k) {
         EXPECT_FLOAT_EQ(opr2.rgSur0(2), 25.0f);
         // The first id of the second record, N3, goes to slot 5 as a node index. An id that is
         // not in the network stops the rule, as the fail case with XX shows.
         EXPECT_EQ(opr2.iopsou(5, k), 3);
         EXPECT_EQ(opr2.irgco, 1);
     }},
    {"19 split channel",
     {{.id = "A", .type = "19", .dest = "D3", .dacc = "1", .s1 = "DR2", .s2 = "D4", .s2acc = "7"}},
     [](std::int32_t k) {
         EXPECT_EQ(opr2.iopsou(1, k), -2);
         EXPECT_EQ(opr2.iopsou(5, k), 4);
         // The rule gives 7 as the account of source 2. A split channel has no use for it, and 0
         // is stored.
         EXPECT_EQ(opr2.iopsou(4, k), 0);
         // A thousandth above 200, so that the rule sorts directly behind that number without
         // sharing it.
         EXPECT_DOUBLE_EQ(right.roprnk(k), 200.001);
     }},
    {"21 sprinklers in a data check keep their switch", {{.id = "A", .type = "21"}},
     [](std::int32_t k) { EXPECT_EQ(opr2.ioprsw(k), 1); }},
    {"23 downstream call",
     {{.id = "A", .type = "23", .dest = "I1", .dacc = "1"}},
     [](std::int32_t k) {
         // Keeps the index of the rule itself, not of its station, so that the model can find the
         // downstream call directly.
         EXPECT_EQ(dcallc.idcall, k);
         // The instream right gets -1 here and not 0. Type 40 does set 0, so the two states must
         // not be merged.
         EXPECT_EQ(ifr.iifron(1), -1);
     }},
    {"24 exchange of a share of a right to a structure on the other tributary",
     {{.id = "A", .type = "24", .dest = "D4", .dacc = "1", .s1 = "DR1", .s1acc = "40", .follow = {thirteen}}},
     [](std::int32_t k) {
         EXPECT_FLOAT_EQ(opr1.OprPct(k), 40.0f);
         // The share splits the right's amount of 10: 40 percent, or 4, goes to the exchange
         // (dcrdivE) and the remaining 6 stays with the structure (dcrdivS). The two must add up
         // to the whole.
         EXPECT_FLOAT_EQ(opr2.dcrdivS(k), 6.0f);
         EXPECT_FLOAT_EQ(opr2.dcrdivE(k), 4.0f);
         // D1 at N1, D4 at N6: the paths meet at N4, two nodes below D1.
         EXPECT_EQ(opr2.iExPoint(k), 4);
         // The last slot, one past the twelve months, filled from the follow-on record. A reader
         // that stopped after twelve would leave it unset.
         EXPECT_FLOAT_EQ(opr1.oprmax(k, 13), 78.0f);
         EXPECT_EQ(dv4.idvron(1), 0);
     }},
    {"24 exchange to a plan: the plan plus 10000, with carrier losses",
     {{.id = "A", .type = "24", .dumx = "1", .dest = "PL2", .s1 = "DR1", .s1acc = "100", .loss = "5",
       .follow = {lossLine("D2", "5"), thirteen}}},
     [](std::int32_t k) {
         // The offset separates plans from structures in one slot: 10002 is plan 2, while a plain
         // 2 would be diversion 2. Type 26 marks a plan by a minus sign instead.
         EXPECT_EQ(opr2.iopdes(1, k), 10002);
         // With a share of 100 percent nothing is left at the structure, and the exchange gets all
         // 10.
         EXPECT_FLOAT_EQ(opr2.dcrdivS(k), 0.0f);
         EXPECT_FLOAT_EQ(opr2.dcrdivE(k), 10.0f);
         // The loss in percent of the first carrier, indexed by rule and then by carrier in the
         // order of the loss records.
         EXPECT_FLOAT_EQ(opr2.OprLossC(k, 1), 5.0f);
         EXPECT_EQ(opr2.iExPoint(k), 3);  // from D1 to its carrier D2 at N3
     }},
    {"25 bypass to a structure below",
     {{.id = "A", .type = "25", .dest = "D3", .dacc = "1", .s1 = "DR1", .s1acc = "50", .follow = {thirteen}}},
     [](std::int32_t k) { EXPECT_EQ(opr2.iopsou(1, k), 1); }},
    {"26 reservoir to a T&C plan below",
     {{.id = "A", .type = "26", .dest = "PL1", .s1 = "R1", .s1acc = "1"}},
     [](std::int32_t k) {
         // Type 26 has a plan as destination and stores minus its index. The source reservoir next
         // to it stays positive.
         EXPECT_EQ(opr2.iopdes(1, k), -1);
         EXPECT_EQ(opr2.iopsou(1, k), 1);
     }},
    {"26 a recharge plan's reservoir",
     {{.id = "A", .type = "26", .dest = "PL1", .s1 = "PL8", .s2 = "R1"}},
     [](std::int32_t k) {
         // Here a plan is negative and a reservoir positive. Type 27 has it the other way round,
         // so code that serves both types cannot share one test of the sign.
         EXPECT_EQ(opr2.iopsou(1, k), -8);
         EXPECT_EQ(opr2.iopsou(3, k), 1);
         // The check also links the two in the plan tables: reservoir 1 now refers to plan 8. This
         // is a side effect outside the rule's own row.
         EXPECT_EQ(plancom.iplnres(1), 8);
     }},
    {"27 reuse plan to a diversion, with its T&C plan",
     {{.id = "A", .type = "27", .dest = "D3", .dacc = "1", .s1 = "PL3", .s2 = "PL1"}},
     [](std::int32_t k) {
         // In type 27 a plan as source is positive, 3 for PL3, and a reservoir is negative, as the
         // next case shows.
         EXPECT_EQ(opr2.iopsou(1, k), 3);
         EXPECT_EQ(opr2.iopsou(3, k), 1);
         EXPECT_EQ(opr2.iExPoint(k), 4);
     }},
    {"27 reservoir with an out-of-priority reuse plan, limited by an earlier rule",
     {{.id = "LIM"},
      {.id = "A", .type = "27", .dest = "D3", .dacc = "1", .s1 = "R1", .reuse = "PL9", .limit = "5",
       .follow = {ids({"LIM"})}}},
     [](std::int32_t k) {
         EXPECT_EQ(opr2.iopsou(1, k), -1);
         // The limiting rule LIM is the first rule read, so slot 5 holds 1. It is named on a
         // follow-on record, which the limit code of 5 asks for.
         EXPECT_EQ(opr2.iopsou(5, k), 1);
         EXPECT_EQ(opr1.ireuse(k), 9);
     }},
    {"28 reuse plan by exchange",
     {{.id = "A", .type = "28", .dest = "D1", .dacc = "1", .s1 = "PL3"}},
     [](std::int32_t k) { EXPECT_EQ(opr2.iExPoint(k), 3); }},
    {"29 spill of a reservoir's reuse plan",
     {{.id = "A", .type = "29", .s1 = "R1", .s2 = "PL4"}},
     [](std::int32_t k) {
         // A reservoir as source 1 goes with its plan as source 2. Two plans in these places are
         // refused, as the fail table shows.
         EXPECT_EQ(opr2.iopsou(1, k), 1);
         EXPECT_EQ(opr2.iopsou(3, k), 4);
     }},
    {"30 re-diversion of a release to a plan",
     {{.id = "J", .type = "26", .dest = "PL1", .s1 = "R1", .s1acc = "2"},
      {.id = "A", .type = "30", .dest = "R1", .dacc = "2", .s1 = "J", .s2 = "PL1"}},
     [](std::int32_t k) {
         // Rule J releases from R1, account 2, to PL1. The re-diversion has to name the same
         // reservoir, account and plan; with account 1 it stops.
         EXPECT_EQ(opr2.iopsou(1, k), 1);
         EXPECT_EQ(opr2.iopsou(3, k), 1);
     }},
    {"31 carrier with reuse",
     {{.id = "A", .type = "31", .dest = "R2", .dacc = "1", .s1 = "DR1", .reuse = "PL5"}},
     [](std::int32_t k) {
         // Type 31 stores the right with a plus sign, whereas type 11 would give -1 for the same
         // DR1.
         EXPECT_EQ(opr2.iopsou(1, k), 1);
         EXPECT_EQ(opr1.ireuse(k), 5);
     }},
    {"32 reservoir reuse to a diversion",
     {{.id = "A", .type = "32", .dest = "D3", .dacc = "1", .s1 = "R1", .s2 = "PL3"}},
     [](std::int32_t k) { EXPECT_EQ(opr2.iopsou(3, k), 3); }},
    {"33 reservoir reuse by exchange",
     {{.id = "A", .type = "33", .dest = "D1", .dacc = "1", .s1 = "R1", .s2 = "PL5"}},
     [](std::int32_t k) { EXPECT_EQ(opr2.iExPoint(k), 3); }},
    {"34 transfer limited by a diversion",
     {{.id = "A", .type = "34", .dest = "R2", .dacc = "1", .s1 = "R1", .s2 = "D1"}},
     [](std::int32_t k) {
         EXPECT_EQ(opr2.iopsou(3, k), 1);
         // Slot 4 tells what the index in slot 3 refers to: 3 for a diversion, as here, and 7 for
         // an out-of-priority plan in the next case. Without it, diversion 1 and plan 1 would look
         // alike.
         EXPECT_EQ(opr2.iopsou(4, k), 3);
     }},
    {"34 transfer of out-of-priority water",
     {{.id = "A", .type = "34", .dest = "R2", .dacc = "1", .s1 = "R1", .s2 = "PL10"}},
     [](std::int32_t k) {
         EXPECT_EQ(opr2.iopsou(3, k), 10);
         EXPECT_EQ(opr2.iopsou(4, k), 7);
     }},
    {"35 import", {{.id = "A", .type = "35", .dest = "D3", .dacc = "1", .s1 = "PL7"}},
     [](std::int32_t k) { EXPECT_EQ(opr2.iopsou(1, k), 7); }},
    {"36 seasonal right", {{.id = "A", .type = "36", .dest = "D2", .dacc = "1", .s1 = "DR2"}},
     [](std::int32_t k) { EXPECT_EQ(opr2.iopsou(1, k), 2); }},
    {"37 well augmentation keeps its own number",
     {{.id = "A", .type = "37", .dest = "PL2", .s1 = "WR1", .s2 = "PL2", .admin = "650"}},
     [](std::int32_t k) {
         EXPECT_EQ(opr2.iopsou(3, k), 2);
         // The source well right WR1 has number 700. A difference this large would make most rules
         // with a source right take the right's number; this type is an exception.
         EXPECT_DOUBLE_EQ(right.roprnk(k), 650.0);
     }},
    {"38 out-of-priority diversion",
     {{.id = "A", .type = "38", .dest = "D3", .dacc = "1", .s1 = "RR1", .s2 = "DR3", .admin = "400", .reuse = "PL9"}},
     [](std::int32_t k) {
         // The rule's number, 400, has to be below the 500 of the storage right RR1. With 500 the
         // rule stops, as the fail table shows.
         EXPECT_EQ(opr2.iopsou(1, k), 1);
         EXPECT_EQ(opr2.iopsou(3, k), 3);
     }},
    {"39 alternate point at a well",
     {{.id = "A", .type = "39", .dest = "W1", .dacc = "1", .s1 = "DR1"}},
     [](std::int32_t k) {
         EXPECT_EQ(opr2.iopdes(1, k), 1);
         EXPECT_EQ(opr2.iopdes(3, k), 6);
     }},
    {"40 South Platte compact",
     {{.id = "A", .type = "40", .dumx = "1", .dest = "I1", .dacc = "1", .s1 = "N1", .s2 = "N2",
       .follow = {ids({"IR1"})}}},
     [](std::int32_t k) {
         // The follow-on id IR1 is an instream right, and at least one is required. Without it the
         // rule stops.
         EXPECT_EQ(opr2.intern(k, 1), 1);
         // The right named on the follow-on record is switched off, because the compact rule now
         // acts for it.
         EXPECT_EQ(ifr.iifron(1), 0);
     }},
    {"41 storage within out-of-priority plans, the right's number",
     {{.id = "A", .type = "41", .dumx = "2", .dest = "R1", .dacc = "-2", .s1 = "RR1", .admin = "1.0",
       .follow = {ids({"PL9", "PL9"})}}},
     [](std::int32_t k) {
         // The second plan is checked rather than the first, which shows that both ids of the
         // record were read. The same plan may be named twice.
         EXPECT_EQ(opr2.intern(k, 2), 9);
         EXPECT_EQ(opr2.iopsou(1, k), 1);
         // The rule's own 1.0 is far from 500, the number of RR1, so the right's number replaces
         // it.
         EXPECT_DOUBLE_EQ(right.roprnk(k), 500.0);
     }},
    {"42 plan reset", {{.id = "A", .type = "42", .s1 = "PL9"}}, [](std::int32_t k) { EXPECT_EQ(opr2.iopsou(1, k), -9); }},
    {"43 well depletion", {{.id = "A", .type = "43", .dest = "PL10"}},
     [](std::int32_t k) { EXPECT_EQ(opr2.iopdes(1, k), 10); }},
    {"44 recharge well", {{.id = "A", .type = "44", .dest = "R1", .dacc = "-2", .s1 = "WR1", .admin = "700", .loss = "20"}},
     [](std::int32_t k) {
         // The reservoir is stored with a plus sign even though the account field is -2. The sign
         // of the account does not carry over to the index.
         EXPECT_EQ(opr2.iopdes(1, k), 1);
         EXPECT_EQ(opr2.iopsou(1, k), 1);
     }},
    {"45 carrier with losses of a structure",
     {{.id = "A", .type = "45", .dumx = "1", .dest = "D3", .dacc = "1", .s1 = "D1", .s2acc = "0",
       .follow = {lossLine("D2", "10")}}},
     [](std::int32_t k) {
         // The carrier's index comes from the loss record, which holds both the id and the
         // percentage. The next line checks the other half.
         EXPECT_EQ(opr2.intern(k, 1), 2);
         EXPECT_FLOAT_EQ(opr2.OprLossC(k, 1), 10.0f);
         // The rule names no source 2, so this slot stays 0.
         EXPECT_EQ(opr2.iopsou(5, k), 0);
         EXPECT_FLOAT_EQ(opr2.OprLimit(k), 9999.0f);
         EXPECT_FLOAT_EQ(opr1.OprPct(k), 100.0f);  // 0 becomes 100
         // The default of 100 percent is written here as well as in OprPct. The two copies have to
         // agree.
         EXPECT_EQ(opr2.iopsou(4, k), 100);
     }},
};

// Each case builds the whole model anew, since run() writes into global tables that would
// otherwise carry switches and indexes from one case to the next. For instance, a right switched
// off by type 11 would still be off for type 15. The order matters too: the world has to be in
// place before run() looks up its ids.
TEST_F(OprTest, EveryRuleTypeStoresWhatItsChecksFind) {
    for (const Pass& p : passes) {
        SCOPED_TRACE(p.what);
        fresh();
        resetModel();
        world();
        // With this at 0 a recovery-program rule stops, which the fail table tests. It is set
        // after the reset so that it holds for the run.
        sjripc.isjrip = 1;
        // The table is const and holds just the rules under test, so a copy takes the added tail.
        std::vector<Rule> rules = p.rules;
        rules.push_back(tail());
        // Taken from the table entry and not from the extended copy, so k is the rule under test
        // and k + 1 the tail.
        const std::int32_t k = std::int32_t(p.rules.size());
        // run() gives -1 on success. The count catches a rule that swallowed the tail as its
        // follow-on record, or left a record that was read as a rule: one rule and the tail must
        // give 2.
        if (run(rules) != -1 || ind.numopr != k + 1) {
            // An ASSERT would leave the test function and skip the remaining cases. This records
            // the failure with the log and goes on, without running checks on a row that was not
            // filled.
            ADD_FAILURE() << log();
            continue;
        }
        // The tail's id and its source R1 show that the reader was at the right record when the
        // rule under test ended.
        EXPECT_EQ(cid.corid(k + 1).str(), "TAIL");
        EXPECT_EQ(opr2.iopsou(1, k + 1), 1);
        p.check(k);
    }
}

// A failing case of each type's main check, and a line of its message.
struct Fail {
    const char* what;
    std::vector<Rule> rules;
    // A piece of the log text, matched as it stands, spaces included. A change in a message's
    // layout has to be made here too.
    const char* says;
};

// The last rule of each list is the one that fails. Rules before it pass and are there to be
// referred to. The data differ from a passing rule in as little as possible, so that the stop
// comes from the check named in the text and not from an earlier one.
const Fail fails[] = {
    {"1 instream flow above the reservoir", {{.type = "1", .dest = "I2", .dacc = "1", .s1 = "R1", .s1acc = "1"}},
     "IS NOT LOCATED PROPERLY from the source"},
    {"1 instream account 2", {{.type = "1", .dest = "I1", .dacc = "2", .s1 = "R1", .s1acc = "1"}},
     "Destination account = 2 but it should be 1"},
    {"2 diversion above the reservoir", {{.type = "2", .dest = "D1", .dacc = "1", .s1 = "R1"}},
     "IS NOT LOCATED PROPERLY from the source"},
    {"3 destination nowhere", {{.type = "3", .dest = "XX", .dacc = "1", .s1 = "R1"}},
     " is not in the Reservoir file (*.res)"},
    {"4 diversion below the reservoir", {{.type = "4", .dest = "D3", .dacc = "1", .s1 = "R1"}},
     "          The exchange point cannot be found"},
    {"5 reservoir exchanged to itself", {{.type = "5", .dest = "R1", .dacc = "1", .s1 = "R1"}},
     "          The exchange point cannot be found"},
    {"6 a rule as source 2 with an account",
     {earlier3, {.type = "6", .dest = "R1", .dacc = "2", .s1 = "R1", .s2 = "C3", .s2acc = "3"}},
     "so its account (iopsou(4,k)) should be 0, not 3"},
    {"7 source reservoir missing", {earlier3, {.type = "7", .dest = "C3", .s1 = "XX"}},
     " is not in the Reservoir file (*.res)"},
    {"7 rule without a destination", {{.id = "J"}, {.type = "7", .dest = "J", .s1 = "R1"}},
     "whos destination cannot be found"},
    {"8 one intern value", {{.type = "8", .dumx = "1", .dest = "R1", .s1 = "R1", .s2 = "RR2", .follow = {ids({"RR1"})}}},
     "A Bookover Right (type 8) requires two intern values"},
    {"8 without a reuse plan",
     {{.id = "OOP"},
      {.type = "8", .dumx = "2", .dest = "R1", .dacc = "1", .s1 = "R1", .s1acc = "1", .s2 = "RR2",
       .follow = {ids({"RR1", "OOP"})}}},
     "It must be tied to a Out-of-Priority Plan (type 9)"},
    {"9 reservoir missing", {{.type = "9", .s1 = "XX"}}, " is not in the Reservoir file (*.res)"},
    {"11 source structure as carrier",
     {{.type = "11", .dumx = "1", .dest = "D3", .dacc = "1", .s1 = "DR2", .s1acc = "1", .admin = "200",
       .follow = {ids({"D2"})}}},
     "that is located at the carrier structure = D2"},
    {"11 loss to a diversion",
     {{.type = "11", .dest = "D3", .dacc = "1", .s1 = "D2", .s2 = "R2", .loss = "5"}},
     "The operating loss should be zero, not 5.0"},
    {"13 river node missing", {{.type = "13", .dest = "I1", .dacc = "1", .s1 = "XX"}},
     " is not in the steam network file (*.rin)"},
    {"14 no limit", {{.type = "14", .dest = "D3", .dacc = "1", .s1 = "DR2", .s1acc = "1", .admin = "200"}},
     "Variable iopsou(4k) = 0 but it should be > or = 1"},
    {"15 no month off",
     {{.type = "15", .dumx = "1", .dest = "I1", .s1 = "N1", .s2 = "DR1", .follow = {"1 1 2 1 1 1 1 1 1 1 1 1"}}},
     "   a 2 for month on and a -1 for month off you provided:"},
    {"15 switch a year", {{.type = "15", .on = "1980", .dest = "I1", .s1 = "N1", .s2 = "DR1"}},
     " for the entire study period.  They cannot begin in 1980"},
    {"15 station above the right", {{.type = "15", .dest = "I2", .s1 = "N1", .s2 = "DR3"}},
     " is not downstream of the source water right = DR3"},
    {"16 percent past 100", {{.type = "16", .dest = "R1", .dacc = "1", .s1 = "DR2", .s2acc = "101"}},
     "It should be between 0 and 100"},
    {"16 structure above the reservoir", {{.type = "16", .dest = "R1", .dacc = "1", .s1 = "DR1", .s2acc = "50"}},
     "IS NOT LOCATED PROPERLY from the source"},
    {"17 station without monthly data",
     {{.type = "17", .dest = "I2", .dacc = "1", .s1 = "N1", .s2 = "N2", .follow = {second("0", "0", "")}}},
     "    The Rio Grande compact requires the instream flow"},
    {"18 third node missing",
     {{.type = "18", .dest = "I1", .dacc = "1", .s1 = "N1", .s2 = "N2", .follow = {second("0", "0", "XX")}}},
     " is not in the steam network file (*.rin)"},
    {"19 second structure missing", {{.type = "19", .dest = "D3", .dacc = "1", .s1 = "DR2", .s2 = "XX"}},
     " is not in the Diversion file (*.dds)"},
    {"20 recovery program off", {{.type = "20", .s1 = "R1", .follow = {second("1", "2", "")}}},
     " SJRIP control is off (isjrip=0 in *.ctl)."},
    {"23 station missing", {{.type = "23", .dest = "XX", .dacc = "1"}}, " is not in the Instream file (*.ifs)"},
    {"24 percent past 100", {{.type = "24", .dest = "D4", .dacc = "1", .s1 = "DR1", .s1acc = "120", .follow = {thirteen}}},
     "But it equals 120"},
    {"24 source right missing", {{.type = "24", .dest = "D4", .dacc = "1", .s1 = "XX", .follow = {thirteen}}},
     " Cannot find source 1 or 2 (a water right) = XX"},
    {"24 plan of type 3", {{.type = "24", .dest = "PL3", .s1 = "DR1", .follow = {thirteen}}},
     "Plan Type          = 3            are inconsistent."},
    {"25 bypass upstream", {{.type = "25", .dest = "D1", .dacc = "1", .s1 = "DR3", .follow = {thirteen}}},
     "IS NOT LOCATED PROPERLY from the source"},
    {"26 T&C plan as source", {{.type = "26", .dest = "PL1", .s1 = "PL2"}}, "The source 1 (Plan) = PL2"},
    {"26 recharge plan without a reservoir", {{.type = "26", .dest = "PL1", .s1 = "PL8"}}, "a source 2 Reservoir ID"},
    {"27 depletion to a reservoir",
     {{.type = "27", .dest = "R1", .dacc = "1", .s1 = "PL3", .divType = "Depletion"}},
     "Diversion Type (CdivTyp) = Depletion"},
    {"27 reservoir source with a reuse plan of type 3",
     {{.type = "27", .dest = "D3", .dacc = "1", .s1 = "R1", .reuse = "PL3"}}, "Plan Type          = 3"},
    {"27 source 2 not a T&C plan", {{.type = "27", .dest = "D3", .dacc = "1", .s1 = "PL3", .s2 = "PL2"}},
     "Note: A Type 27, 28, or 29 expects a T&C Plan (type 1)"},
    {"28 reuse plan of type 9 to a diversion", {{.type = "28", .dest = "D1", .dacc = "1", .s1 = "PL3", .reuse = "PL9"}},
     "Plan Type          = 9            are inconsistent."},
    {"29 two plans", {{.type = "29", .s1 = "PL4", .s2 = "PL6"}}, "If you have two sources, source 1 should be a"},
    {"29 a reservoir plan as source 1", {{.type = "29", .s1 = "PL3"}}, "Your source 1 is a type 3 or 5 Plan ID = PL3"},
    {"29 source missing", {{.type = "29", .s1 = "XX"}}, "Source 1 a reservoir ID or plan ID = XX"},
    {"30 another account",
     {{.id = "J", .type = "26", .dest = "PL1", .s1 = "R1", .s1acc = "2"},
      {.type = "30", .dest = "R1", .dacc = "1", .s1 = "J", .s2 = "PL1"}},
     "Must match the source reservoir, account and plan: 1 2 1"},
    {"31 reuse plan of type 3 to a diversion", {{.type = "31", .dest = "D3", .dacc = "1", .s1 = "DR1", .reuse = "PL3"}},
     "Plan Type          = 3            are inconsistent."},
    {"32 reuse plan to a reservoir", {{.type = "32", .dest = "R2", .dacc = "1", .s1 = "R1", .s2 = "PL3", .reuse = "PL3"}},
     "The Plan ID        = PL3"},
    {"33 source 2 not a reservoir plan", {{.type = "33", .dest = "D1", .dacc = "1", .s1 = "R1", .s2 = "PL4"}},
     "The source 2 (Plan) = PL4"},
    {"34 source 2 a reuse plan", {{.type = "34", .dest = "R2", .dacc = "1", .s1 = "R1", .s2 = "PL3"}},
     "Type 9 for Out-of-Priority Diversion or"},
    {"35 not an import plan", {{.type = "35", .dest = "D3", .dacc = "1", .s1 = "PL3"}}, "The source 1 (Plan) = PL3"},
    {"36 right of another structure", {{.type = "36", .dest = "D1", .dacc = "1", .s1 = "DR2"}},
     "The source and destination ID should be the same"},
    {"37 destination a reuse plan", {{.type = "37", .dest = "PL3", .s1 = "WR1"}}, "The Plan ID        = PL3"},
    {"38 not senior to the source right", {{.type = "38", .dest = "D3", .dacc = "1", .s1 = "RR1", .s2 = "DR3",
                                            .admin = "500"}},
     "Should be less than the Source rights number = 500.0"},
    {"39 destination missing", {{.type = "39", .dest = "XX", .dacc = "1", .s1 = "DR1"}}, " is not in the Well file (*.wel)"},
    {"40 no instream right", {{.type = "40", .dest = "I1", .dacc = "1", .s1 = "N1", .s2 = "N2"}},
     "This rule requires idum = 1 or -13 so that at least one"},
    {"41 right of another reservoir",
     {{.type = "41", .dumx = "1", .dest = "R2", .dacc = "1", .s1 = "RR1", .follow = {ids({"PL9"})}}},
     "It should be the same as the destination ID = R2"},
    {"42 a reuse plan", {{.type = "42", .s1 = "PL3"}}, "Type 9 for an Out-of-Priority Plan"},
    {"43 a T&C plan", {{.type = "43", .dest = "PL1"}}, "Type 2 for a Well Augmentation Plan"},
    {"44 source missing", {{.type = "44", .dest = "R1", .dacc = "1", .s1 = "XX"}}, " is not in the W-Right file (*.wer)"},
    {"45 source at the destination", {{.type = "45", .dest = "D3", .dacc = "1", .s1 = "D3"}},
     "That is the same as the destination      = D3"},
    {"45 loss past 100", {{.type = "45", .dest = "D3", .dacc = "1", .s1 = "D1", .loss = "101"}},
     "          The operating loss should be >=0 and <=100 not   101.00"},
    {"45 admin point elsewhere", {{.type = "45", .dest = "D3", .dacc = "1", .s1 = "D1", .s2 = "D2"}},
     "          which is not currently supported. Note:"},
};

// A stop is caught by the fixture and comes back as 1 instead of ending the process, so the loop
// can go through the whole table. The message is checked as well as the result, since a rule can
// stop for some other reason and still give 1.
TEST_F(OprTest, EveryRuleTypeStopsOnDataItsHandlerCannotServe) {
    for (const Fail& f : fails) {
        // The model is rebuilt below for the same reason as in the passing cases. The SJRIP switch
        // is left as it is after the reset, because the type 20 case needs it off.
        SCOPED_TRACE(f.what);
        fresh();
        resetModel();
        world();
        EXPECT_EQ(run(f.rules), 1);
        EXPECT_TRUE(logHas(f.says)) << log();
        EXPECT_NE(console.screen().find("Stop 1"), std::string::npos);
    }
}

// ---- the administration number of a rule with a source right ------------------------------

TEST_F(OprTest, ARuleTakesItsSourceRightsNumberWhenTheyDifferByMoreThanAThousandth) {
    // DR1 is numbered 100, RR1 500, WR1 700.
    ASSERT_EQ(run({{.id = "KEEP", .type = "11", .dest = "D3", .dacc = "1", .s1 = "DR1", .admin = "100.0005"},
                   {.id = "TAKE", .type = "11", .dest = "D3", .dacc = "1", .s1 = "DR1", .admin = "100.002"},
                   {.id = "WELL", .type = "37", .dest = "PL2", .s1 = "WR1", .admin = "700.01"},
                   {.id = "RES", .type = "41", .dumx = "1", .dest = "R1", .dacc = "1", .s1 = "RR1", .admin = "480",
                    .follow = {ids({"PL9"})}},
                   {.id = "PUMP", .type = "44", .dest = "R1", .dacc = "1", .s1 = "WR1", .admin = "699"}}),
              -1);
    // The difference is 0.0005, less than a thousandth, so the rule keeps its number and gets no
    // row in the table below.
    EXPECT_DOUBLE_EQ(right.roprnk(1), 100.0005);
    // Here the difference is 0.002, and the right's 100 replaces the rule's number.
    EXPECT_DOUBLE_EQ(right.roprnk(2), 100.0);
    EXPECT_DOUBLE_EQ(right.roprnk(3), 700.01);  // a well augmentation keeps its own
    // The given 480 is replaced by 500. The right's number is taken whether it is lower or higher
    // than the rule's own.
    EXPECT_DOUBLE_EQ(right.roprnk(4), 500.0);
    EXPECT_DOUBLE_EQ(right.roprnk(5), 699.0);  // so does a recharge well
    // One row for each rule whose number differs, with the number used.
    EXPECT_NE(chk().find(testkit::lines({"      # Rule ID      Source Admin#    Opr Admin#   Admin# Used",
                                         "  _____ ____________ _____________ _____________ _____________",
                                         "      1 TAKE             100.00000     100.00200     100.00000",
                                         "      2 WELL             700.00000     700.01000     700.01000",
                                         "      3 RES              500.00000     480.00000     500.00000",
                                         "      4 PUMP             700.00000     699.00000     699.00000"})),
              std::string::npos)
        << chk();
    // The log just points to the check file; the rows themselves are in the latter. Both lines are
    // expected because one speaks for the operating rights in general and the other for the
    // operational details.
    EXPECT_TRUE(logHas("  Oprinp; Warning See *.chk for details regarding: Operating Rights\n"));
    EXPECT_TRUE(logHas("  Oprinp; Warning see *.chk for details regarding Operational\n"));
}

// ---- counts and accounts that index fixed tables ---------------------------------------------

TEST_F(OprTest, CountsAndAccountsBeyondTheirTablesStopNamingTheRule) {
    // One loss record for each of the eleven carriers, so that the count itself is at fault and
    // not a missing record. The lambda is called on the spot to keep the list const.
    const auto eleven = [] {
        std::vector<std::string> v;
        for (int i = 0; i < 11; ++i) v.push_back(lossLine("D2", "1"));
        return v;
    }();
    // Counts one past a table of ten, and accounts outside the reservoir's own. R1 has two
    // accounts: type 41 accepts -2 in the passing table, while -3 is refused here. In the type 9
    // case, -23 stands for twelve monthly switches and eleven carriers, 12 + 11, and the message
    // gives the 11. For type 44 a loss of 100 percent is already out of range, while type 45
    // allows it.
    struct Case {
        const char* what;
        Rule rule;
        const char* says;
    } cases[] = {
        {"41: eleven plans", {.id = "A", .type = "41", .dumx = "11", .dest = "R1", .dacc = "1", .s1 = "RR1",
                              .follow = {ids({"PL9", "PL9", "PL9", "PL9", "PL9", "PL9", "PL9", "PL9", "PL9", "PL9"})}},
         "gives 11 intervening values"},
        {"45: eleven carriers with losses", {.id = "A", .type = "45", .dumx = "11", .dest = "D3", .dacc = "1",
                                             .s1 = "D1", .follow = eleven},
         " Number of intervening structures = 11"},
        {"9: eleven carriers", {.id = "A", .type = "9", .dumx = "-23", .s1 = "R1", .follow = {twelve, ids({"D1"})}},
         " Number of intervening structures = 11"},
        {"44: account 0", {.id = "A", .type = "44", .dest = "R1", .dacc = "0", .s1 = "WR1"},
         "It has a source or destination account = 0"},
        {"44: account past the reservoir's", {.id = "A", .type = "44", .dest = "R1", .dacc = "3", .s1 = "WR1"},
         "It has a source or destination account = 3"},
        {"41: account 0", {.id = "A", .type = "41", .dumx = "1", .dest = "R1", .dacc = "0", .s1 = "RR1",
                           .follow = {ids({"PL9"})}},
         "It has a source or destination account = 0"},
        {"41: more accounts than the reservoir's", {.id = "A", .type = "41", .dumx = "1", .dest = "R1", .dacc = "-3",
                                                    .s1 = "RR1", .follow = {ids({"PL9"})}},
         "It has a source or destination account = -3"},
        {"44: a loss of 100 percent", {.id = "A", .type = "44", .dest = "R1", .dacc = "1", .s1 = "WR1", .loss = "100"},
         "          The operating loss should be >=0 and <100 not   100.00"},
        {"44: a negative loss", {.id = "A", .type = "44", .dest = "R1", .dacc = "1", .s1 = "WR1", .loss = "-5"},
         "          The operating loss should be >=0 and <100 not    -5.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        resetModel();
        world();
        // The tail follows so that there is a record after the rule under test, as in ordinary
        // input.
        EXPECT_EQ(run({c.rule, tail()}), 1);
        EXPECT_TRUE(logHas(c.says)) << log();
        // The message has to name the rule, whose id is A. The blanks around it keep the letter
        // from matching inside another word.
        EXPECT_TRUE(logHas(" A ") || logHas("= A ")) << log();
    }
}

// Both 14 and -14 are valid counts for type 8. The minus sign says that a record of monthly
// switches comes first; the passing table covers that form.
TEST_F(OprTest, ABookoverOfFourteenReadsItsTwoRightsFromOneRecord) {
    // Fourteen without the monthly switches: the two rights, and the next
    // record is the next rule's.
    ASSERT_EQ(run({{.id = "OOP"},
                   {.id = "A", .type = "8", .dumx = "14", .dest = "R1", .dacc = "1", .s1 = "R1", .s1acc = "1",
                    .s2 = "RR2", .reuse = "PL9", .follow = {ids({"RR1", "OOP"})}},
                   tail()}),
              -1)
        << log();
    EXPECT_EQ(opr2.intern(2, 1), 1);
    // OOP is the first rule of the list, so its index is 1, the same as that of the right RR1
    // above.
    EXPECT_EQ(opr2.intern(2, 2), 1);
    // The two rules and the tail. Had the reader expected a record of switches, it would have used
    // up a following record and the count would be off.
    EXPECT_EQ(ind.numopr, 3);
}

// ---- replacement reservoirs -----------------------------------------------------------------

TEST_F(OprTest, ReplacementRulesAreTriedInOrderOfTheirNumbersAndTheTwentySixthStops) {
    // The numbers are out of order and 300 occurs twice, to test both the sorting and the handling
    // of equal numbers.
    std::vector<Rule> rules;
    for (const char* admin : {"300", "100", "300", "200"})
        rules.push_back({.id = "REP", .type = "10", .s1 = "R1", .s1acc = "1", .admin = admin});
    // Switched off, and with the lowest number of all. If it were counted, it would be first in
    // the order and the lowest number would be 1.
    rules.push_back({.id = "OFF", .type = "10", .on = "0", .s1 = "R1", .s1acc = "1", .admin = "1"});
    ASSERT_EQ(run(rules), -1) << log();
    // Five rules are read but four are active.
    EXPECT_EQ(repx.irepn, 4);
    // Entry n is the position of the rule tried as the n-th. Number 100 is at position 2 and 200
    // at position 4; the two rules with 300 follow in the order they were read, 1 before 3.
    EXPECT_EQ((std::vector<std::int32_t>{repx.irepord(1), repx.irepord(2), repx.irepord(3), repx.irepord(4)}),
              (std::vector<std::int32_t>{2, 4, 1, 3}));
    EXPECT_DOUBLE_EQ(right.reprnkx, 100.0);

    // The replacement count is global, so the second half needs an empty model. Left-over entries
    // would make the limit come too early.
    fresh();
    resetModel();
    world();
    // Replaces the earlier list with 26 equal rules, one more than the table holds. Equal ids and
    // numbers are accepted, so the stop comes from the count.
    rules.assign(26, Rule{.id = "REP", .type = "10", .s1 = "R1", .s1acc = "1"});
    EXPECT_EQ(run(rules), 1);
    EXPECT_TRUE(logHas("The dimension for the number of replacement reservoirs\n(maxrep) of 25 is exceeded\n"));
}

}  // namespace
}  // namespace tav
