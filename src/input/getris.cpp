/*
 * Loads the stream gages and the instream-flow stations into the shared tables, tying each station
 * to a river node by its ID, so the node IDs and downstream links must be in place first. Gages
 * are read in full, then linked to the next gage below by walking down the network. An instream
 * station covers one node or a reach of nodes; the node counts of successive stations are chained
 * into start positions, and no node may belong to two stations. A station at an unknown node or
 * beyond a table's limit stops the run. The daily-code rule here also serves the reservoir reader.
 */
#include "input/getris.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/idfind.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr std::string_view routine = "Datinp";
// The reservoir return file is opened on this same number, so each reader has to close the unit
// before the next one opens it.
constexpr std::int32_t nf = 55;  // unit of both station files

// An instream station: ID, name, river node ID, on/off switch, 1 column not
// read, downstream node ID of a reach, 1 column not read, daily ID, source
// of the monthly demands.
constexpr std::string_view instreamRecord = "(a12,a24,a12,i8,1x,a12,1x,a12,i8)";

template <std::size_t N>
void adjustLeft(io::Text<N>& t) { t = io::adjustl(t); }

// Reads the next station record; false at the end of the data (end of file
// or the end mark).  A record that cannot be read stops the run.
bool nextRecord(std::string_view layout, io::InList items, const io::Text<256>& filena) {
    const io::ReadResult r = io::readf(nf, layout, items);
    // Tested before the error status: an end mark that does not fit the layout must end the list,
    // not stop the run as an unreadable record.
    if (r.end() || endsData(io::lastRecord(nf))) return false;
    if (r.error()) readError(routine, nf, filena);
    return true;
}

// ---- stream gages -------------------------------------------------------------

std::int32_t readGages(const io::Text<256>& filena) {
    const IdIndex nodes(cid.cstaid, ind.numsta);
    io::Text<12> id, node, daily;
    io::Text<24> name;
    for (std::int32_t ir = 1;; ++ir) {
        // ir is the place the next gage would take, so ir - 1 gages are stored when the data end
        // here or at a blank ID below.
        if (!nextRecord(gageRecord, {id, name, node, daily}, filena)) return ir - 1;
        adjustLeft(id);
        const std::int32_t code = dailyCode(daily, id);
        if (id.blank()) return ir - 1;
        // Comes after both end tests, so a file with exactly maxrun gages passes, and before the
        // first table write, so nothing is stored past the limit.
        if (ir > maxrun) {
            bothBlock({"  Datinp; Problem.  Too MANY INPUT VIRGIN FLOWS,   MAXIMUM = " + i5(maxrun)});
            stopin(routine);
        }
        const std::int32_t is = nodes.first(node);
        if (is == 0) {
            bothBlock({"  Datinp; Problem.  STATION " + text(node.view()) +
                       " OF *.ris file not found in the river network (*.rin) file"});
            stopin(routine);
        }
        cid.crisid(ir) = id;
        name1.runnm(ir) = name;
        setWords(sy1.runnam, ir, name.view());
        daycomc.crunidy(ir) = daily;
        daycom.idays(ir) = code;
        sy2.irusta(ir) = is;
        // The reverse of irusta. nextGageDown recognises a gage on its walk by a value other than
        // 0 here; with two gages at one node, the later one is kept.
        sy2.irunod(is) = ir;
    }
}

// ---- instream-flow stations -------------------------------------------------------

[[noreturn]] void notFound(const io::Text<12>& node, const io::Text<12>& down, bool screenToo) {
    const std::string l1 = "  Datinp; Problem. Station " + text(node.view());
    const std::string l2 = " or downstream station " + text(down.view());
    const std::string_view l3 = " of the Instream (*.ifs) file not found";
    if (screenToo)
        bothBlock({l1, l2, l3});
    else
        logBlock({l1, l2, l3});
    stopin(routine);
}

// Station i takes node is; a node already taken stops the run.
void cover(std::int32_t i, std::int32_t is) {
    // 0 marks a free node, which holds only because getifs clears ifrloc before the first station
    // is read.
    const std::int32_t other = sy4.ifrloc(is);
    if (other != 0) {
        logBlock({"  Datinp; Warning.  Instream flow points or reaches " + text(cid.cifsid(i).view()) + " and " +
                      text(cid.cifsid(other).view()),
                  std::string(18, ' ') + " overlap befor the downstream point is found"});
        stopin(routine);
    }
    sy4.ifrloc(is) = i;
}

// The nodes of reach i, from node is down to the node of ID down.
void reach(std::int32_t i, std::int32_t is, const io::Text<12>& node, const io::Text<12>& down) {
    // Only stations naming a different downstream node get here, so single-node stations are
    // accepted whatever ireach is.
    if (ifr.ireach == 0 || ifr.ireach == 2) {
        logBlock({"  Datinp; Warning. Instream station " + text(node.view()) + " is specified to be",
                  std::string(19, ' ') + "a reach but control variable ireach = " + i5(ifr.ireach),
                  std::string(19, ' ') + "Check documentation and revise to be consistent"});
        stopin(routine);
    }
    std::int32_t count = 0;
    bool found = false;
    walkToOutletChecked(routine, is, [&](std::int32_t k) {
        ++count;
        // Covered and counted before the ID is compared, so both end nodes belong to the reach:
        // from A through B to C gives a count of 3, with C as the last node.
        cover(i, k);
        if (cid.cstaid(k) != down) return true;
        ifr.ifrcnt(i) = count;
        ifr.ifrdnd(i) = k;
        found = true;
        return false;
    });
    // The walk ran out at the outlet: down is either not in the network or not below the starting
    // node.
    if (!found) notFound(node, down, false);
}

std::int32_t readInstream(const io::Text<256>& filena) {
    const IdIndex nodes(cid.cstaid, ind.numsta);
    io::Text<12> id, node, down, daily;
    io::Text<24> name;
    std::int32_t onoff = 0, source = 0;
    for (std::int32_t i = 1;; ++i) {
        if (!nextRecord(instreamRecord, {id, name, node, onoff, down, daily, source}, filena)) return i - 1;
        adjustLeft(id);
        const std::int32_t code = dailyCode(daily, id);
        if (id.blank()) return i - 1;
        if (i > maxifr) {
            bothBlock({"  Datinp; Problem. Too MANY .REAM FLOW REQ.,    MAXIMUM = " + i5(maxifr)});
            stopin(routine);
        }
        // Stored before the node is covered, because the overlap message in cover takes this
        // station's ID from the table.
        cid.cifsid(i) = id;
        name1.ifrnm(i) = name;
        setWords(sy1.ifrnam, i, name.view());
        daycomc.cifridy(i) = daily;
        daycom.idayi(i) = code;
        ifr.ifrson(i) = onoff;

        // A source of 0 counts as 2. Values other than 1, 2 and 3 are stored but enter none of the
        // three counts.
        if (source == 0) source = 2;
        ifr.iifcom(i) = source;
        if (source == 1) ++ind.numifm;
        if (source == 2) ++ind.numifa;
        if (source == 3) ++ind.numrgf;

        const std::int32_t is = nodes.first(node);
        if (is == 0) notFound(node, down, true);
        ifr.ifrnod(i) = is;
        callcom.icalst(is) = 5000 + i;

        if (down.blank() || down == node) {
            ifr.ifrcnt(i) = 1;
            ifr.ifrdnd(i) = is;
            cover(i, is);
        } else {
            reach(i, is, node, down);
        }

        // Stations occupy consecutive stretches, so this needs ifrcnt(i) from the branch above.
        // Counts of 1, 3 and 2 give starts 1, 2 and 5, and leave ifrnxt at 7 with 6 entries in
        // use.
        ifr.ifrbeg(i) = i == 1 ? 1 : ifr.ifrbeg(i - 1) + ifr.ifrcnt(i - 1);
        ind.ifrnxt = ifr.ifrbeg(i) + ifr.ifrcnt(i);
        // ifrnxt is one past the last entry: maxirc entries fill the tables.
        if (ind.ifrnxt - 1 > maxirc) {
            logLine("");
            logLine("  Datinp; too many instream reach values, max = " + i5(maxirc));
            stopin(routine);
        }
    }
}

}  // namespace

// Changes dailyId in place as well as returning the code. ownId must already be left-adjusted,
// since the two are compared as text. For a station G1, a daily ID of "G1" gives 1, "G2" gives 2,
// and "3" gives 3 with dailyId turned into "G1"; blank and "0" both give 0.
std::int32_t dailyCode(io::Text<12>& dailyId, const io::Text<12>& ownId) {
    adjustLeft(dailyId);
    if (dailyId.blank()) return 0;
    if (dailyId == "-1") return -1;
    if (dailyId == "0") return 0;
    if (dailyId == "3" || dailyId == "4") {
        const std::int32_t code = dailyId == "3" ? 3 : 4;
        dailyId = ownId;
        return code;
    }
    return dailyId == ownId ? 1 : 2;
}

// Sets irudn to the first gage below each gage, or 0 if there is none. It relies on numrun, irusta
// and irunod being complete, as a gage may stand anywhere in the file relative to the one below
// it. With gage 1 at node 2, gage 2 at node 5 and the river running 2, 3, 4, 5, irudn(1) becomes
// 2.
void nextGageDown(std::string_view who) {
    for (std::int32_t ir = ind.numrun; ir >= 1; --ir) {
        sy2.irudn(ir) = 0;
        // Starts one node down; from its own node a gage would find itself.
        const std::int32_t below = sy2.idncod(sy2.irusta(ir));
        if (below == 0) continue;
        walkToOutletChecked(who, below, [ir](std::int32_t node) {
            if (sy2.irunod(node) == 0) return true;
            sy2.irudn(ir) = sy2.irunod(node);
            return false;
        });
    }
}

void getris(std::int32_t iin) {
    bothLine(rule72());
    bothLine("  Datinp; River Station File (*.ris)");
    io::Text<256>& filena = charx.filena;
    getfile(routine, iin, slotStreamGageStation, filena);
    // The gage file is required: "-1" is a name like any other, that no
    // file has.
    if (nofile(filena)) {
        logBlock({"  Datinp; Problem opening file: " + filena.str()});
        stopin(routine);
    }
    openfile(routine, nf, filena);
    skipn(nf);

    // Nodes without a gage are never written while reading, so an old value left here would look
    // like a gage to the walk.
    for (std::int32_t is = 1; is <= ind.numsta; ++is) sy2.irunod(is) = 0;
    ind.numrun = readGages(filena);
    logLine("  Datinp; Number of river stations (*.ris) = " + i5(ind.numrun));
    io::close(nf);
    nextGageDown(routine);
}

void getifs(std::int32_t iin) {
    logLine(rule72());
    logLine("  Datinp; Instream Flow Station File (*.ifs) ");
    io::Text<256>& filena = charx.filena;
    getfile(routine, iin, slotInstreamStation, filena);
    // Instream stations are optional, unlike gages: the run goes on with a count of 0.
    if (nofile(filena)) {
        logLine(" Datinp; FYI no instream data provided");
        ind.numifr = 0;
        return;
    }
    openfile(routine, nf, filena);
    skipn(nf);

    sy4.ifrloc.fill(0);
    // readInstream only adds to these three counts, so they have to start from 0.
    ind.numifm = 0;
    ind.numifa = 0;
    ind.numrgf = 0;
    ind.numifr = readInstream(filena);
    logLine("  Datinp; Number of instream flow stations (*.ifr) = " + i5(ind.numifr));
    // Combines two flags: 1 if some station has source 2, plus 2 if some station has source 1.
    // Both kinds give 3, neither gives 0; source 3 has no part in it.
    ind.ifrfil = (ind.numifa > 0 ? 1 : 0) + (ind.numifm > 0 ? 2 : 0);
    io::close(nf);
}

}  // namespace tav
