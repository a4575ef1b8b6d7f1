/*
 * Reads the return and depletion locations of diversions, reservoirs, plans and wells, and checks
 * them against the river network. The free-format readers collect a file's entries as Records,
 * count them per structure in the slot after the structure's own, then sort them by structure and
 * copy them to the tables in one go. The fixed-format reader for wells puts its lines straight
 * into the entry range its caller gives. Station and node IDs must be loaded first, since the
 * lookups and the walks down the river use them. An unreadable record or a return to the network's
 * last node ends the run; a return found upstream of its structure stops the run for diversions
 * and is listed in the check file for the others.
 */
#include "input/getrtn.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

using Id = io::Text<12>;

// Station types of stafind.
constexpr std::int32_t typeDiversion = 3;
constexpr std::int32_t typeWell = 6;
// This 7 means a river node to stafind, while type 7 of structureTypes below is the plan. The two
// numberings agree for 3 (diversion) and 6 (well), so don't look up a node's label there.
constexpr std::int32_t typeNode = 7;

// The diversion type name of getrtn's messages, blank-filled.
const Id diversionName("Diversion");

// The structure types getrtnx knows: name and file label.
struct StructureType {
    // Both texts go into the not-found message of getrtnx; the lookups themselves work by type
    // number.
    std::string_view name;
    std::string_view label;
};
// Type n sits at index n-1, so the order is fixed: type 2 is index 1, "Reservoir", and type 7 is
// index 6, "Plan". Keep the "NA" rows, or the types after them would shift.
constexpr std::array<StructureType, 10> structureTypes = {{
    {"InStream", "*.NA"},
    {"Reservoir", "*.rrf"},
    {"Diversion", "*.drf"},
    {"NA", "*.NA"},
    {"NA", "*.NA"},
    {"Well", "*.wrf"},
    {"Plan", "*.prf"},
    {"NA", "*.NA"},
    {"NA", "*.NA"},
    {"NA", "*.NA"},
}};

// Summary and listing lines.
constexpr std::string_view rtnSummaryLine = "(3i8,f8.0,i8)";
constexpr std::string_view rtnxSummaryLine = "(i8,1x,a12,1x,2i8,f8.0)";
// Six values, in the order of the column titles in upstreamColumns: row number, ID, name, type,
// river ID, return ID. A change of width here has to be made in the titles and the rule line too.
constexpr std::string_view upstreamLine = "(i5,1x,a12,1x,a24,1x,a12,1x,a12,1x,a12)";
constexpr std::string_view diverterLine = "(i5,1x,a12,1x,a24,1x,a12,2x,a12)";

constexpr std::string_view pointerLine = "  GetDiv; Warning See *.chk for details regarding: ";
constexpr std::string_view upstreamColumns =
    "    # Well ID      Well Name                Type         River ID     Return ID";
constexpr std::string_view upstreamRule =
    "_____ ____________ ________________________ ____________ ____________ ____________";

// ---- stops ---------------------------------------------------------------------------

// GetRtnX and GetRtnw2 close the log with their own line under a rule.
[[noreturn]] void stopX() {
    logBlock();
    stopin("  Stopped in GetRtnX, see the log file (*.log)", "  GetRtnX; Stopped in GetRtnX");
}
[[noreturn]] void stopW2() {
    logBlock();
    stopin("  Stopped in GetRtnw2, see the log file (*.log)", "  GetRtnW2; Stopped in GetRtnw2");
}

// ---- the free-format files ---------------------------------------------------------------

// One entry of a free-format return file as read.
struct Record {
    Id sid;     // structure ID, adjusted to the left
    Id loc;     // receiving node ID
    float pct = 0;
    std::int32_t dly = 0;
    Id cdly;    // delay table ID as a text (well files, interv -999)
    std::int32_t is = 0;    // structure
    std::int32_t node = 0;  // river node
};

// An error is either a failure while skipping comments or one in the entry itself; the callers
// handle both the same way.
enum class Next { entry, end, error };

// The next entry past any comments.  Fields an entry leaves out (a "/" or
// an empty value) are blank or zero, not those of the entry before.  With
// textDelay the fourth value is a text delay table ID.
Next readEntry(std::int32_t nf, Record& r, bool textDelay = false) {
    std::int32_t iocode = 0;
    comment(nf, ind.nlog, iocode);
    if (iocode == 2) return Next::end;
    if (iocode == 3) return Next::error;
    // A list-directed read leaves an omitted item as it was, so the record is reset before each
    // read. An entry that ends with "/" after its percent then gets delay table 0, or a blank text
    // ID.
    r = Record{};
    const io::ReadResult res =
        textDelay ? io::readl(nf, {r.sid, r.loc, r.pct, r.cdly}) : io::readl(nf, {r.sid, r.loc, r.pct, r.dly});
    if (res.end()) return Next::end;
    if (res.error()) return Next::error;
    return Next::entry;
}

// The record that could not be read, to the log; the caller stops.
void showBadRecord(std::string_view routine, std::int32_t nf, const io::Text<256>& filena) {
    logBlock();
    problemRecord(routine, nf, filena.str(), 256);
}

// The first node whose ID is id, walking down from start to the outlet
// (start included); 0 when none.  A broken chain stops in routine.
std::int32_t hitBelow(std::string_view routine, std::int32_t start, const Id& id) {
    // A start of 0 means there is no node to begin from, which counts as no match and not as a
    // broken chain.
    if (start < 1) return 0;
    std::int32_t hit = 0;
    walkToOutletChecked(routine, start, [&](std::int32_t k) {
        if (cid.cstaid(k) == id) hit = k;
        // The walk goes on while this is true, so it ends at the first match and a second node
        // with the same ID further down is not looked at.
        return hit == 0;
    });
    return hit;
}

// Lists a return upstream of its structure in the check file; the first
// listing of the run also writes the pointer line and the header.
void listUpstream(std::int32_t& iwarn, std::string_view topic, std::initializer_list<std::string_view> header,
                  std::int32_t nchk, io::OutList row) {
    // The caller keeps iwarn over the whole run, so the titles come out once even when several
    // files and structure types add rows. The topic in the log is that of the first listing.
    if (iwarn == 0) {
        logLine(text(pointerLine) + text(topic));
        for (std::string_view l : header) io::writeLine(nchk, l);
        io::writeLine(nchk, upstreamColumns);
        io::writeLine(nchk, upstreamRule);
    }
    // The callers pass iwarn + 1 as the row number, worked out before this step, so the first row
    // is numbered 1 and the number of the last row equals iwarn.
    ++iwarn;
    io::writeLine(nchk, io::formatf(upstreamLine, row));
}

// Header of the listings of getrtnx and getrtnw2.
const std::initializer_list<std::string_view> structureHeader = {
    "  Getrtnw; Warning the following well has a depletion or ",
    "           return flow that is upstream of its location on the river",
    "",
};

// Entries in structure order, each structure's in file order: entry k of
// the table is byStructure[k-1].
std::vector<const Record*> byStructure(const std::vector<Record>& recs) {
    // The pointers refer into recs, so recs must outlive the result and take no more entries after
    // this call, since growth would move the records.
    std::vector<const Record*> order;
    order.reserve(recs.size());
    for (const Record& r : recs) order.push_back(&r);
    // The sort must be stable to keep file order within a structure. If a file names structures 3,
    // 1, 3, the table gets the second record as entry 1, the first as entry 2 and the third as
    // entry 3.
    std::stable_sort(order.begin(), order.end(), [](const Record* a, const Record* b) { return a->is < b->is; });
    return order;
}

// ---- the fixed-format lines of getrtnw -------------------------------------------------------

const std::initializer_list<std::string_view> wellHeader = {
    "  Getrtnw; Warning the following wells have a depletion or ",
    "           return that is upstream of its location on the river",
    "",
};

}  // namespace

// ---- getrtn: *.drf ------------------------------------------------------------------------

void getrtn(std::int32_t nf, const io::Text<256>& filena) {
    constexpr std::string_view routine = "GetRtn";
    const std::string tname = text(diversionName.view());

    ind.numrtn = 0;
    // One slot more than there can be diversions, because the count of diversion maxdiv lies at
    // maxdiv+1. Slot 1 stays 0 here, as no diversion counts into it.
    for (std::int32_t nd = 1; nd <= maxdiv + 1; ++nd) dv2.nrtn(nd) = 0;

    const IdIndex diversions(cid.cdivid, ind.numdiv);
    const IdIndex nodes(cid.cstaid, ind.numsta);
    std::vector<Record> recs;
    for (std::int32_t i = 1; i <= maxrtn; ++i) {
        Record r;
        const Next n = readEntry(nf, r);
        if (n == Next::end) break;
        if (n == Next::error) {
            showBadRecord(routine, nf, filena);
            stopin(routine);
        }
        // Logged before any check, so when a lookup below stops the run the log already shows
        // which entry was being handled.
        logLine(io::formatl({"  GetRtn; RF or Dep ", r.sid}));
        logLine(io::formatl({"  GetRtn; ", i, r.sid, r.loc, r.pct, r.dly}));

        r.sid = io::adjustl(r.sid);
        stafind(ind.nlog, 1, typeDiversion, diversions, r.is, r.sid);
        if (r.is == 0) {
            logBlock({"  GetRtn; Problem the " + tname + " Return Flow file (*.drf)",
                      "          has a Stateion ID = " + text(r.sid.view()) + " that cannot be",
                      "          found in the " + tname + " Station File (*.dst)"});
            stopin(routine);
        }
        // Counting one slot up lets the caller turn counts into pointers by a running sum. Counts
        // of 1, 0 and 2 in slots 2 to 4, with slot 1 set to 1, become 1, 2, 2, 4: structure 3 then
        // owns entries 2 to 3 and structure 2 owns none.
        ++dv2.nrtn(r.is + 1);
        ++ind.numrtn;

        stafind(ind.nlog, 0, typeNode, nodes, r.node, r.loc);
        // A blank downstream ID marks the last node of the network, which cannot receive a return.
        if (cid.cstand(r.node).blank()) {
            bothBlock({"  GetRtn:  Problem the " + tname + " station return flow to " + text(r.loc.view()) +
                           "           from structure " + text(r.sid.view()) + " cannot be the most down",
                       "           stream node in the network ",
                       "           Reconmend you add another node to the river network (*.rin) file"});
            stopin(routine);
        }

        // Water returned above the diverter would be diverted again.
        if (hitBelow(routine, sy2.idncod(r.node), cid.cdivid(r.is)) != 0) {
            logLine("  GetRtn;  Warning the " + tname + ", station file has a return ");
            logLine("           location that is available to the diverter:");
            logLine("    # Str_ID       Str_Name                 River_ID      Return_ID");
            logLine("_____ ____________ ________________________ ____________  ____________");
            // The row number is a plain 1 because the run stops at the first such return. The walk
            // that led here began one node below the receiving node, so a return at the diverter's
            // own node does not by itself count as upstream.
            logLine(io::formatf(diverterLine,
                                {1, cid.cdivid(r.is), words(sy1.divnam, r.is), r.sid, cid.cstaid(r.node)}));
            stopin(routine);
        }
        // An entry gets here only after passing the checks; a failed one has stopped the run. The
        // number of records therefore equals numrtn.
        recs.push_back(r);
    }

    // The tables are filled only now, since an entry's place depends on how many entries of
    // lower-numbered structures the rest of the file holds.
    const std::vector<const Record*> order = byStructure(recs);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::int32_t e = std::int32_t(k) + 1;
        dv2.pcttot(e) = order[k]->pct;
        dv2.idlytb(e) = order[k]->dly;
        dv2.irnsta(e) = order[k]->node;
    }

    logLine("  GetRtn; Total number of " + tname + " Return Flow Locations = " + i5(ind.numrtn));
    logLine("  GetRtn; " + tname + " Return Flow Data Summary (iout=2)");
    logLine("       #      Nx   NrtnX  pcttot  irnsta");
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::int32_t e = std::int32_t(k) + 1;
        const std::int32_t is = order[k]->is;
        // nrtn(is+1) is still this diversion's own count here, repeated on each of its rows; it
        // becomes a pointer only after the caller has summed.
        io::writef(ind.nlog, rtnSummaryLine, {e, is, dv2.nrtn(is + 1), dv2.pcttot(e), dv2.irnsta(e)});
    }
    logLine("  GetRtn; Total Number of " + tname + "Return Flows Locations read = " + i5(ind.numrtn));
}

// ---- getrtnx: *.rrf, *.prf -------------------------------------------------------------------

void getrtnx(std::int32_t nlog, std::int32_t nchk, std::int32_t& iwarn, std::int32_t itype, std::int32_t limit,
             std::int32_t maxptr, std::int32_t nf, std::int32_t nstruct, const Arr1<io::Text<12>>& ids,
             const Arr1<io::Text<24>>& names, std::int32_t& count, Arr1<std::int32_t>& pointer,
             Arr1<float>& pct, Arr1<std::int32_t>& dly, Arr1<std::int32_t>& node, const io::Text<256>& filena) {
    (void)nlog;
    // The type is used as an array index just below, so a bad one is refused before any of the
    // caller's tables are changed.
    if (itype < 1 || itype > std::int32_t(structureTypes.size()))
        throw std::invalid_argument("getrtnx: structure type " + std::to_string(itype) + " outside 1..10");
    const StructureType& type = structureTypes[std::size_t(itype - 1)];

    // Never more entries than the caller's tables hold, nor structures than
    // its pointer array counts.
    limit = std::min({limit, pct.hi(), dly.hi(), node.hi()});
    // One slot of pointer is kept back for the count of the last structure: with 40 slots at most
    // 39 structures can be used.
    nstruct = std::min({nstruct, pointer.hi() - 1, ids.hi(), names.hi()});

    count = 0;
    // The count of the last structure lies at nstruct+1, whatever the
    // caller gives as the size.
    const std::int32_t clear = std::min(pointer.hi(), std::max(maxptr, nstruct + 1));
    // The whole stated size is cleared, not just the slots in use, so no count of an earlier read
    // survives; the array's real upper bound still caps it.
    for (std::int32_t k = 1; k <= clear; ++k) pointer(k) = 0;
    // Structure 1 starts at entry 1. The counting below begins at slot 2, so this value stays as
    // the base of the caller's running sum.
    pointer(1) = 1;

    // Used for a missing structure and for a missing receiving node alike. It does not return, so
    // the code after a call can use the number as an index.
    const auto notFound = [&](const Id& id) {
        logBlock({"  GetRtnX; Problem. Structure " + text(id.view()) + " of:",
                  "           The " + text(type.name) + " station return (" + text(type.label) + ") file not found.",
                  "           Reconmend you revise the station file"});
        stopX();
    };

    // The index covers just the first nstruct IDs, which keeps r.is + 1 within pointer.
    const IdIndex structures(ids, nstruct);
    const IdIndex nodes(cid.cstaid, ind.numsta);
    std::vector<Record> recs;
    // Stays true unless the end of the file is met within limit reads.
    bool full = true;
    for (std::int32_t i = 1; i <= limit; ++i) {
        Record r;
        const Next n = readEntry(nf, r);
        if (n == Next::end) {
            full = false;
            break;
        }
        if (n == Next::error) {
            showBadRecord("GetRtnX", nf, filena);
            stopX();
        }
        r.sid = io::adjustl(r.sid);
        stafind(ind.nlog, 1, itype, structures, r.is, r.sid);
        if (r.is == 0) notFound(r.sid);
        ++pointer(r.is + 1);
        ++count;

        stafind(ind.nlog, 1, typeNode, nodes, r.node, r.loc);
        if (r.node == 0) notFound(r.loc);
        if (cid.cstand(r.node).blank()) {
            bothBlock({"  GetRtnX: Return flow to " + text(r.loc.view()) + " from Structure" + text(r.sid.view()),
                       "           cannot be the most downstream node in a ",
                       "           reach. Add another node to the river network (*.rin) file"});
            stopX();
        }

        // The walk starts at the receiving node itself and looks for a node that carries the
        // structure's ID. A match is a warning here, and the entry is still stored.
        if (hitBelow("GetRtnX", r.node, r.sid) != 0)
            listUpstream(iwarn, "Well Depletion Location", structureHeader, nchk,
                         {iwarn + 1, ids(r.is), names(r.is), "Return Flow ", r.sid, cid.cstaid(r.node)});
        recs.push_back(r);
    }
    if (full) {
        // Not a stop: the run goes on with the entries read so far.
        logLine(rule72());
        logLine(" GetRtnX; TOO MANY RETURN FLOW STATIONS, MAXIMUM = " + i5(limit));
    }

    const std::vector<const Record*> order = byStructure(recs);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::int32_t e = std::int32_t(k) + 1;
        pct(e) = order[k]->pct;
        dly(e) = order[k]->dly;
        node(e) = order[k]->node;
    }

    logLine("  GetRtnX;");
    logLine("      J2 ID                 Nw   Nrtnx pcttotX");
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::int32_t e = std::int32_t(k) + 1;
        const std::int32_t is = order[k]->is;
        io::writef(ind.nlog, rtnxSummaryLine, {e, ids(is), is, pointer(is + 1), pct(e)});
    }
    logLine("  GetRtnX; Number of return or depletions read = " + i5(count));
}

// ---- getrtnw: the lines of *.wes --------------------------------------------------------------

void getrtnw(std::int32_t nf, std::int32_t kind, std::int32_t nw, const io::Text<12>& cgoto, std::int32_t ibeg,
             std::int32_t iend, std::int32_t& iwarn, const io::Text<256>& filena) {
    // Builds the node index anew on each call, which suits a single well. A reader with many wells
    // should build it once and use the other overload.
    getrtnw(nf, kind, nw, cgoto, ibeg, iend, iwarn, filena, IdIndex(cid.cstaid, ind.numsta - 1));
}

void getrtnw(std::int32_t nf, std::int32_t kind, std::int32_t nw, const io::Text<12>& cgoto, std::int32_t ibeg,
             std::int32_t iend, std::int32_t& iwarn, const io::Text<256>& filena, const IdIndex& returnNodes) {
    constexpr std::string_view routine = "Getrtnw";
    // Checked before the first line is read, because the loop writes to the tables at the entry
    // number.
    if (iend > maxrtnw) {
        logLine(" Getrtnw; TOO MANY RETURN FLOW STATIONS,   MAXIMUM = " + i5(maxrtnw));
        stopin(routine);
    }
    // Any kind other than 1 is taken as return flow. The references below pick the table set once,
    // so the rest of the code is the same for both kinds.
    const bool depletion = kind == 1;
    Arr1<std::int32_t>& irn = depletion ? wel.irnstaw2 : wel.irnstaw;
    Arr1<float>& pcts = depletion ? wel.pcttotw2 : wel.pcttotw;
    Arr1<std::int32_t>& dlys = depletion ? wel.idlytbw2 : wel.idlytbw;
    Arr1<io::Text<12>>& cdlys = depletion ? wel.crtndlw2 : wel.crtndlw;
    // The control value chooses the line format and which delay array is filled; the other delay
    // array is left untouched for these entries.
    const bool textIds = ind.interv == -999;
    const std::string wid = text(wel.cdividw(nw).view());
    const std::string wname = words(wel.divnamw, nw);
    // Adjusted to the left to compare with the node IDs in the walk below; the listing shows cgoto
    // as it was given.
    const Id location = io::adjustl(cgoto);

    // An empty range (iend below ibeg) reads nothing. Otherwise exactly one line is used per
    // entry, so the range must match the lines in the file or the reader loses its place for what
    // follows.
    for (std::int32_t k = ibeg; k <= iend; ++k) {
        Id loc;
        // Percent and delay table go straight into entry k, with no sorting. The order in the
        // table is the order of the lines within the caller's range.
        const io::ReadResult r = textIds ? io::readf(nf, returnLineText, {loc, pcts(k), cdlys(k)})
                                         : io::readf(nf, returnLine, {loc, pcts(k), dlys(k)});
        // Both a true end of file and a record that marks the end of data stop the run, since the
        // caller has said that more lines are due.
        if (r.end() || endsData(io::lastRecord(nf))) {
            logLine(" Getrtnw; End of file # " + i4(nf) + " encountered");
            logLine("   File name: " + filena.str());
            stopin(routine);
        }
        if (r.error()) {
            problemRecord(routine, nf, filena.str(), 256);
            stopin(routine);
        }

        loc = io::adjustl(loc);
        const std::int32_t is = returnNodes.last(loc);
        if (is == 0) {
            bothLine("  Getrtnw: Return flow to " + text(loc.view()) + " from Well " + wid + " " + wname);
            bothLine("           was not found in the river network file (*.rin)");
            stopin(routine);
        }
        irn(k) = is;
        if (cid.cstand(is).blank()) {
            bothLine("  Getrtnw: Return flow to " + text(loc.view()) + " from Well");
            bothLine(std::string(10, ' ') + wid + " " + wname);
            bothLine("           cannot be the most downstream node in a ");
            bothLine("           reach. Add another node to the river network (*.rin) file");
            stopin(routine);
        }

        // A return or depletion at the well's own node is where it belongs.
        const std::int32_t hit = hitBelow(routine, is, location);
        // With the return at node 12 and the well at node 15 further down, hit is 15 and the entry
        // is listed. With both at node 12, hit equals is and nothing is listed.
        if (hit != 0 && hit != is)
            listUpstream(iwarn, depletion ? "Well Depletion Location" : "Well Return Location", wellHeader,
                         ind.nchk,
                         {iwarn + 1, wel.cdividw(nw), wname, depletion ? "Depletion   " : "Return Flow ", cgoto,
                          cid.cstaid(is)});
    }
}

// ---- getrtnw2: *.wrf, *.wde ----------------------------------------------------------------------

void getrtnw2(std::int32_t nf, std::int32_t kind, std::int32_t& iwarn, const io::Text<256>& filena) {
    const bool depletion = kind == 1;
    std::int32_t& count = depletion ? wel.numrtnw2 : wel.numrtnw;
    Arr1<std::int32_t>& pointer = depletion ? wel.nrtnw2 : wel.nrtnw;
    Arr1<std::int32_t>& irn = depletion ? wel.irnstaw2 : wel.irnstaw;
    Arr1<float>& pcts = depletion ? wel.pcttotw2 : wel.pcttotw;
    Arr1<std::int32_t>& dlys = depletion ? wel.idlytbw2 : wel.idlytbw;
    Arr1<io::Text<12>>& cdlys = depletion ? wel.crtndlw2 : wel.crtndlw;
    // The delay tables are named by text IDs (as in the fixed-format lines).
    const bool textIds = ind.interv == -999;

    count = 0;
    // The count of well maxdivw lies at maxdivw+1. Slot 1 is left at 0, unlike in getrtnx, which
    // sets it to 1.
    for (std::int32_t nw = 1; nw <= maxdivw + 1; ++nw) pointer(nw) = 0;

    const IdIndex wells(wel.cdividw, wel.numdivw);
    const IdIndex nodes(cid.cstaid, ind.numsta);
    std::vector<Record> recs;
    bool full = true;
    for (std::int32_t i = 1; i <= maxrtnw; ++i) {
        Record r;
        // textIds decides whether the fourth value is read as a number or as a text ID; the other
        // field keeps its reset value.
        const Next n = readEntry(nf, r, textIds);
        if (n == Next::end) {
            full = false;
            break;
        }
        if (n == Next::error) {
            showBadRecord("GetRtnW2", nf, filena);
            stopW2();
        }
        r.sid = io::adjustl(r.sid);
        stafind(ind.nlog, 1, typeWell, wells, r.is, r.sid);
        if (r.is == 0) {
            logBlock({"  GetRtnW2; Problem. Structure " + text(r.sid.view()) +
                      " of well station return flow (*.wrf) or depletion (*.wde) not found in well station file"});
            stopW2();
        }
        ++pointer(r.is + 1);
        ++count;

        stafind(ind.nlog, 0, typeNode, nodes, r.node, r.loc);
        if (cid.cstand(r.node).blank()) {
            bothBlock({"  GetRtnw2: Return flow to " + text(r.loc.view()) + " from Well" + text(r.sid.view()),
                       "           cannot be the most downstream node in a ",
                       "           reach. Add another node to the river network (*.rin) file"});
            stopW2();
        }

        // Depletion entries are not tested here, while getrtnw tests both kinds. The walk looks
        // for a node with the well's own ID, where getrtnw looks for the well's river location.
        if (!depletion && hitBelow("GetRtnw2", r.node, r.sid) != 0)
            listUpstream(iwarn, "Well Depletion Location", structureHeader, ind.nchk,
                         {iwarn + 1, wel.cdividw(r.is), wel.divnmw(r.is), "Return Flow ", r.sid,
                          cid.cstaid(r.node)});
        recs.push_back(r);
    }
    // As in getrtnx, reaching the maximum is reported and the run goes on with what was read.
    if (full) {
        logLine(rule72());
        logLine(" GetRtnw2; TOO MANY RETURN FLOW STATIONS, MAXIMUM = " + i5(maxrtnw));
    }

    const std::vector<const Record*> order = byStructure(recs);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::int32_t e = std::int32_t(k) + 1;
        pcts(e) = order[k]->pct;
        // Both delay arrays are written for every entry, so the one not in use holds 0 or blank
        // and nothing from an earlier read.
        dlys(e) = order[k]->dly;
        cdlys(e) = order[k]->cdly;
        irn(e) = order[k]->node;
    }
    logLine("  GetRtnW2; Number of return or depletions read = " + i5(count));
}

}  // namespace tav
