/*
 * Routes a rule to the checks of its type and gives those checks their common tools. A check
 * passes the same OprRead along: it carries the rule's position k, which indexes the shared
 * tables, and the row counters that run on from rule to rule. Helpers that read follow-on records
 * advance the rule file, so they have to be called in the order the records stand there; helpers
 * that look up IDs work on text already stored and write the index found into the tables. Tests of
 * carriers and nodes come last, since they read those stored indexes. A failed test ends in
 * oprstop, so code after it can rely on what was tested.
 */
#include "oprinput/oprchk.h"

#include <cmath>
#include <string>

#include "frame/messages.h"
#include "frame/textutil.h"
#include "io/console.h"
#include "io/units.h"
#include "oprinput/oprdown.h"

namespace tav {

namespace {

// A follow-on record of IDs: 36 columns not read, then ten IDs.
constexpr std::string_view idRecord = "(36x,10a12)";

// A row of the check-file table of administration numbers: the row, the
// rule, the source right's number, the rule's own number as read and the
// number used.
constexpr std::string_view adminRow = "(2x,i5,1x,a12,3f14.5)";

}  // namespace

// The default branch also takes a type number listed nowhere, so a new type goes to oprpln unless
// it gets a case here. oprcar has a catch-all of its own: a type added to its case list but not to
// its switch would be checked as an alternate point.
void oprchk(OprRead& r) {
    switch (r.type) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
            oprres(r);
            break;
        case 11: case 14: case 16: case 19: case 24: case 25: case 36: case 38: case 39:
            oprcar(r);
            break;
        case 12: case 13: case 15: case 17: case 18: case 20: case 21: case 22: case 23: case 40:
            oprisf(r);
            break;
        case 44: case 45:
            oprwcl(r);
            break;
        default:  // 26..35, 37, 41, 42, 43
            oprpln(r);
            break;
    }
}

// ---- messages and stops ------------------------------------------------------------------------

void oprstop() {
    io::screen(rule72());
    stopin("  Oprinp;  Stopped in Oprinp, see the log file (*.log)", " Stopped in Oprinp, see log file (*.log)");
}

// The lines are views, often of temporary strings built in the call. They stay valid because the
// block is logged before the caller's full expression ends; they must not be kept for later.
void oprProblem(std::initializer_list<std::string_view> lines) {
    logBlock(lines);
    oprstop();
}

std::string oprHead(const OprRead& r) {
    return oprline({"  Oprinp; Problem with Operating right type = ", r.type, " ID = ", r.id});
}

void oprReadFault(std::string_view record) {
    oprProblem({oprline({"  Oprinp; Problem reading file # ", oprUnit}), "File name: " + io::nameOf(oprUnit),
                "Problem record (next line):", record, "        Check input data of *.opr",
                "        Also be sure Names and IDs have no blanks", "        (e.g. revise \"My Name\" to \"My_Name\")."});
}

void oprEndOfFile() {
    oprProblem({oprline({"  Oprinp; Problem. End of file # ", oprUnit, " encountered"}),
                "   File name: " + io::nameOf(oprUnit)});
}

// ---- follow-on records -----------------------------------------------------------------------------

std::int32_t interveningCount(std::int32_t n) {
    // For example, 3 gives 3, 12 gives 0 and -14 gives 14 - 12 = 2.
    if (n > 0 && n != 12) return n;
    if (n < 0) return -n - 12;
    return 0;
}

// These four lookups are made for the records they read, so the ID is empty and the result is
// dropped. The count n goes in through the lookup options. Calling one too many, too few or out of
// order would leave the file at the wrong record for what is read next.
void monthly(OprRead& r) { r.find(OprKind::monthlySwitches, {}, {.n = r.n}); }
void carriers(OprRead& r) { r.find(OprKind::intervening, {}, {.n = r.n}); }
void carriersWithLosses(OprRead& r) { r.find(OprKind::interveningLosses, {}, {.n = r.n}); }
void maxima(OprRead& r) { r.find(OprKind::maxima, {}, {.n = r.n}); }

// intern(k, 1) has to be filled first, so a rule reads its carriers before it asks for this node.
std::int32_t carrierNode(const OprRead& r, std::int32_t node) {
    const std::int32_t c = opr2.intern(r.k, 1);
    return c > 0 ? divNode(c) : node;
}

// The count m is tested before the read because the local array below has room for maxintern IDs
// and no more.
void readIds(OprRead& r, std::int32_t m, std::string_view what) {
    // The record holds ten IDs; a count beyond them would run into the
    // records of the next rule.
    if (m > maxintern)
        oprProblem({oprHead(r), oprline({"The count field (# Str) = ", r.dumx, " gives ", m, " intervening values"}),
                    oprline({"but a rule can hold at most ", maxintern})});
    io::Text<12> ids[maxintern];
    const io::ReadResult rr = io::readf(oprUnit, idRecord, {io::seq(ids, m)});
    // A record that marks the end of the data can still be read as IDs without an error, so a
    // successful read is tested for it too.
    if (rr.end() || (rr.ok() && io::endsData(io::lastRecord(oprUnit)))) oprEndOfFile();
    if (!rr.ok()) {
        // oprReadFault does not return, so the problem below is reached only when the caller has
        // named what the IDs are.
        if (what.empty()) oprReadFault(io::lastRecord(oprUnit));
        oprProblem({oprline({" Oprinp; Problem with *.opr rule ID = ", r.id, " itype ", r.type}),
                    "Cannot read " + std::string(what)});
    }
    // cntern counts from 1 and ids from 0. Only 1..m are written: entries beyond m keep what they
    // held before, so a caller must not read past its own count.
    for (std::int32_t i = 1; i <= m; ++i) oprc.cntern(i) = io::adjustl(ids[i - 1]);
}

// ---- lookups -------------------------------------------------------------------------------------

namespace {

// The entries of the table a kind searches.
std::int32_t entries(const OprRead& r, OprKind kind) {
    // A rule may refer only to rules before it, so the first rule (k = 1) has 0 entries to search.
    // Kinds not listed count as 1, which keeps tryFind from taking them for an empty table.
    switch (kind) {
        case OprKind::instream: return ind.numifr;
        case OprKind::reservoir: return ind.numres;
        case OprKind::diversion: return ind.numdiv;
        case OprKind::well: return wel.numdivw;
        case OprKind::plan: return plancom.nplan;
        case OprKind::instreamRight: return ind.numfrr;
        case OprKind::reservoirRight: return ind.numrsr;
        case OprKind::diversionRight: return ind.numdvr;
        case OprKind::wellRight:
        case OprKind::wellRightOfStructure: return welr.numdvrw;
        case OprKind::earlierRule:
        case OprKind::carrierRule: return r.k - 1;
        default: return 1;
    }
}

}  // namespace

OprFound tryFind(OprRead& r, OprKind kind, const io::Text<12>& cidx, OprLookup how) {
    // An empty table does not hold the ID: the next kind may.
    if (entries(r, kind) < 1) return {.id = cidx};
    // The options were passed by value, so making the lookup quiet does not change the caller's
    // copy.
    how.missing = Missing::quiet;
    return r.find(kind, cidx, how);
}

std::int32_t findPlan(OprRead& r, const io::Text<12>& cidx, OnMode on) {
    const OprFound p = r.find(OprKind::plan, cidx, {.on = on});
    // A data set without plans returns quietly from the lookup.
    if (!p.found())
        oprProblem({oprHead(r), oprline({"It names the plan ID = ", cidx}),
                    "but the data set has no plans (*.pln)", " Remember enter NA if none are required"});
    // Reached only with a plan that was found, so callers may use the index without testing it.
    return p.index;
}

OprLookup destAccount(const OprRead& r) { return {.account = opr2.iopdes(2, r.k), .checkAccount = true}; }

// Slot 1 of iopdes receives the index, while slot 2 already holds the account that the lookup
// checks; slot 2 must therefore be stored before this call.
std::int32_t destination(OprRead& r, OprKind kind) {
    return opr2.iopdes(1, r.k) = r.find(kind, destId(r), destAccount(r)).index;
}

// The diversion lookup is quiet and the reservoir lookup is not, so the run stops only when
// neither table holds the ID. An ID present in both is taken as the diversion. The sign tells
// later code which table is meant: reservoir 4 is stored and returned as -4, but its node is
// looked up with the plain 4.
std::int32_t divOrResDestination(OprRead& r, std::int32_t& node) {
    const std::int32_t k = r.k;
    const OprFound d = tryFind(r, OprKind::diversion, destId(r), destAccount(r));
    if (d.found()) {
        opr2.iopdes(1, k) = d.index;
        node = divNode(d.index);
        return d.index;
    }
    const OprFound res = r.find(OprKind::reservoir, destId(r), destAccount(r));
    opr2.iopdes(1, k) = -res.index;
    node = resNode(res.index);
    return -res.index;
}

// The two record reads follow the order of the file. The destination comes from the rule's own
// stored record and reads nothing from the file here.
std::int32_t divOrResRule(OprRead& r, std::int32_t& node) {
    monthly(r);
    carriers(r);
    return divOrResDestination(r, node);
}

// ireuse is written in both cases, so no earlier value survives. Callers test for a result above 0
// before checking the plan's type, because planIs is false for 0 and a rule without a plan would
// be stopped.
std::int32_t reusePlan(OprRead& r) {
    const io::Text<12>& id = oprc.creuse(r.k);
    opr1.ireuse(r.k) = none(id) ? 0 : findPlan(r, id, OnMode::never);
    return opr1.ireuse(r.k);
}

// ---- plans of the wrong type ------------------------------------------------------------------

bool planIs(std::int32_t p, std::initializer_list<std::int32_t> types) {
    // The range test comes first so that iplntyp is not read outside 1..nplan.
    if (p < 1 || p > plancom.nplan) return false;
    for (std::int32_t t : types)
        if (plancom.iplntyp(p) == t) return true;
    return false;
}

// The plan's ID and type are read without a range test, so the caller must pass an index that a
// lookup has found.
void planTypeProblem(const OprRead& r, std::int32_t plan) {
    oprProblem({oprHead(r), oprline({"The destination ID = ", destId(r), " and the"}),
                oprline({"The Plan ID        = ", cid.cplnid(plan), " and the"}),
                oprline({"Plan Type          = ", plancom.iplntyp(plan), "            are inconsistent."}),
                "Note: A T&C or Well Aug Plan should be type:     1 or 2", "A Reservoir Reuse Plan should be type:     3 or 5",
                "A Non Reservoir Reuse Plan should be type: 4 or 6", "A Transmountain Reuse Plan should be type: 7",
                "A Recharge Plan should be type:            8", "A OOP Plan should be type:                 9",
                "A Special Well Aug Plan should be type:   10", "A Accounting Plan should be type:         11",
                "Recommend you revise the plan or operating rule data"});
}

void sourcePlanProblem(const OprRead& r, std::int32_t plan) {
    oprProblem({oprHead(r), oprline({"The source 1 (Plan) = ", cid.cplnid(plan), " and the"}),
                oprline({"Plan Type = ", plancom.iplntyp(plan), " are inconsistent."}),
                "Note: A Reservoir Reuse Plan should be type:     3 or 5",
                "A Non Reservoir Reuse Plan should be type: 4 or 6", "A Transmountain Import Plan should be type: 7",
                "A Recharge Plan should be type:            8", "Recommend you revise the plan or operating rule data"});
}

void tcPlanProblem(const OprRead& r, std::int32_t plan) {
    oprProblem({oprHead(r), oprline({"The source 2 (Plan) = ", cid.cplnid(plan), " and the"}),
                oprline({"Plan Type = ", plancom.iplntyp(plan), " are inconsistent."}),
                "Note: A Type 10, General Replacement, rule expects", "      an OOP Plan (type = 9)",
                "Note: A Type 27, 28, or 29 expects a T&C Plan (type 1)"});
}

void planListProblem(const OprRead& r, std::string_view what, std::int32_t plan,
                     std::initializer_list<std::string_view> allowed) {
    // The list of allowed types varies in length and cannot be joined to the fixed lines in one
    // initializer list, so the message is logged in parts and the stop is called separately.
    logBlock({oprHead(r), oprline({what, cid.cplnid(plan), " and the"}),
              oprline({"Plan Type = ", plancom.iplntyp(plan), " are inconsistent."}), "The plan should be:"});
    for (std::string_view a : allowed) logLine(a);
    logLine("Recommend you revise the plan or operating rule data");
    oprstop();
}

void reuseForDestination(const OprRead& r, std::int32_t plan, bool reservoirDestination) {
    // Without this return, plan 0 would fail planIs and stop a rule that names no plan. With a
    // reservoir destination a plan of type 3 passes and one of type 4 stops; with another
    // destination it is the reverse.
    if (plan == 0) return;
    const bool ok = reservoirDestination ? planIs(plan, {3, 5}) : planIs(plan, {4, 6});
    if (!ok) planTypeProblem(r, plan);
}

// ---- administration numbers, diversion types, carriers ---------------------------------------------

void sourceAdmin(OprRead& r, double rightAdmin, bool take) {
    // Take a right's number of 12345.5 and a rule's own number of 12000. With take, the rule is
    // given 12345.5; without it, the row is still listed but the rule keeps 12000. A difference of
    // 0.0005 is within the tolerance: nothing is listed or changed.
    const double own = right.roprnk(r.k);
    if (std::abs(rightAdmin - own) <= 0.001) return;
    const double used = take ? rightAdmin : own;
    // The counter lives in OprRead and runs across rules, so the heading is written once, above
    // the first row, and the rows are numbered on from there.
    if (++r.nadmin == 1)
        chkBlock({"  Oprinp; Warning the following Operation Rights have a ",
                  "source Admin # (*.ddr, *.rer, *.wer, etc) not", "equal to the value in the operational right file",
                  "The operational right value used may or may not ", "be adjusted as presented below", "",
                  "      # Rule ID      Source Admin#    Opr Admin#   Admin# Used",
                  "  _____ ____________ _____________ _____________ _____________"});
    io::writef(ind.nchk, adminRow, {r.nadmin, r.id, rightAdmin, own, used});
    right.roprnk(r.k) = used;
    // Set for a difference found, even when the rule keeps its own number.
    r.admin = true;
}

void diversionType(const OprRead& r, bool reservoirDestination) {
    const io::Text<12>& t = oprc.CdivTyp(r.k);
    if (t == "Diversion" || (!reservoirDestination && t == "Depletion")) return;
    oprProblem({oprHead(r), oprline({"Diversion Type (CdivTyp) = ", t}),
                "For a DIVERSION destination it should be Diversion or a Depletion",
                "For a RESERVOIR destination it should be Diversion", "Recommend you revise the operating rule data.",
                "Note the file currently requires the variables OprLoss and OprLimit"});
}

// Reads iopdes(1), iopsou(3) and intern(k, 1), so the caller stores the destination, any source 2
// and the carriers first.
void carrierTests(const OprRead& r, std::int32_t s) {
    const std::int32_t k = r.k;
    const std::string head = oprline({"  Oprinp; Problem with Operational right           = ", r.id});
    const std::string source = oprline({"The source is a diversion right          = ", source1Id(r)});
    const std::string at = oprline({"that is located at diversion structure   = ", cid.cdivid(s)});
    const std::int32_t c = opr2.intern(k, 1);
    if (c > 0 && c == s)
        oprProblem({head, source, at, oprline({"that is located at the carrier structure = ", cid.cdivid(c)}),
                    "When the source is a water right it automatically", "gets limited by its diversion structure",
                    "Recommend you remove the carrier structure."});
    // A reservoir destination is stored negative and so cannot equal a structure s of 1 or more. A
    // source 2 of either sign makes iopsou(3) nonzero and lets the same structure stand as both
    // source and destination.
    if (opr2.iopdes(1, k) == s && opr2.iopsou(3, k) == 0)
        oprProblem({head, source, at, oprline({"That is the same as the destination      = ", destId(r)}),
                    "This is not really a carrier unless source 2", "says the right is operated at a different location",
                    "Recommend you revise the operating rule."});
}

// The node functions below return 0 for an index outside its table; the guard keeps ndnnod from
// being read at 0 and passes 0 instead.
void directTest(const OprRead& r, std::int32_t from, std::int32_t to) {
    oprdown(from >= 1 ? sy2.ndnnod(from) : 0, from, to, r.id);
}

// ---- river nodes ----------------------------------------------------------------------------

std::int32_t divNode(std::int32_t nd) { return nd >= 1 && nd <= ind.numdiv ? dv1.idvsta(nd) : 0; }
// These functions take plain table indexes, not the coded values in iopdes: resNode(-4) gives 0,
// not the node of reservoir 4. A caller has to remove the sign or offset first.
std::int32_t resNode(std::int32_t nr) { return nr >= 1 && nr <= ind.numres ? rs1.irssta(nr) : 0; }
std::int32_t ifrNode(std::int32_t i) { return i >= 1 && i <= ind.numifr ? ifr.ifrnod(i) : 0; }
std::int32_t planNode(std::int32_t p) { return p >= 1 && p <= plancom.nplan ? plancom.ipsta(p) : 0; }

}  // namespace tav
