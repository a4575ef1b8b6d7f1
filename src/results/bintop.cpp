#include "results/bintop.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/charx.h"
#include "common/cid.h"
#include "common/dv1.h"
#include "common/ifr.h"
#include "common/ind.h"
#include "common/parmcom.h"
#include "common/rs1.h"
#include "common/sy1.h"
#include "common/sy2.h"
#include "common/wel.h"
#include "common/words.h"
#include "frame/messages.h"
#include "io/format.h"
#include "results/layout.h"

namespace tav {

namespace {

using Name24 = io::Text<24>;
using Id12 = io::Text<12>;

// The program's code word at the head of every file.
const io::Text<8> codeword("Tavilent");

struct Header {
    std::int32_t nf;
    Dir dir;
    std::int32_t nout;
    bool echo;           // list what is read on nout
    bool version;        // list the version written on the log
    io::Record rec;
    std::int32_t j1 = 0;                // the record last moved
    std::int32_t nparm = mamparm;       // names per table, as the file has them
};

// The one way out of a header that cannot be read as it stands.
[[noreturn]] void fail(const Header& h, std::string_view why = {}) {
    logLine(" Bintop; Problem reading binary file");
    logLine("   File name: " + io::nameOf(h.nf));
    if (!why.empty()) logLine("   " + std::string(why));
    io::writel(ind.nlog, {" Bintop; numtop, j1 ", ind.numtop, h.j1});
    stopin("  Bintop; Problem see log file (*.log)", "");
}

// The next header record, by its layout: written from the items, or read
// into them.
void next(Header& h, Layout l, io::InList items) {
    ++h.j1;
    std::fill(h.rec.bytes().begin(), h.rec.bytes().end(), std::byte{0});
    h.rec.seek(0);
    if (h.dir == Dir::write) {
        transfer(Dir::write, l, h.rec, items);
        io::writeDirect(h.nf, h.j1, h.rec.bytes());
        return;
    }
    const io::Status s = io::readDirect(h.nf, h.j1, h.rec.bytes());
    if (s == io::Status::end) fail(h, "The file ends before record " + std::to_string(h.j1) + " of its header");
    if (s != io::Status::ok) fail(h, "Record " + std::to_string(h.j1) + " cannot be read");
    transfer(Dir::read, l, h.rec, items);
}

// A count read back must fit the tables it fills.
void checkCount(const Header& h, std::string_view name, std::int32_t v, std::int32_t lo, std::int32_t hi) {
    if (v >= lo && v <= hi) return;
    fail(h, "The header count " + std::string(name) + " = " + std::to_string(v) + " is outside " +
                std::to_string(lo) + " to " + std::to_string(hi));
}

void checkCounts(const Header& h) {
    checkCount(h, "numsta", ind.numsta, 0, maxsta);
    checkCount(h, "numdiv", ind.numdiv, 0, maxdiv);
    checkCount(h, "numifr", ind.numifr, 0, maxifr);
    checkCount(h, "numres", ind.numres, 0, maxres);
    checkCount(h, "numown", ind.numown, 0, maxown);
    checkCount(h, "nrsact", ind.nrsact, 0, ind.numres);
    checkCount(h, "numrun", ind.numrun, 0, maxrun);
    checkCount(h, "numdivw", wel.numdivw, 0, maxdivw);
    checkCount(h, "numdxw", wel.numdxw, 0, ind.numdiv + wel.numdivw);
    checkCount(h, "mamparm", h.nparm, 1, mamparm);
}

// A structure's river node, read from the record just read, must be one
// of the nodes the header lists: the reports look the node up.
void checkNode(const Header& h, std::int32_t node) {
    if (node >= 1 && node <= ind.numsta) return;
    fail(h, "Record " + std::to_string(h.j1) + " gives the river node " + std::to_string(node) + ", outside 1 to " +
                std::to_string(ind.numsta));
}

// The days of each month bound the day slots of the daily files.
void checkDays(const Header& h) {
    for (std::int32_t m = 1; m <= 12; ++m) {
        const std::int32_t d = sy1.mthday(m);
        if (d < 0 || d > 31)
            fail(h, "Record " + std::to_string(h.j1) + " gives " + std::to_string(d) + " days to month " +
                        std::to_string(m) + ", outside 0 to 31");
    }
}

// The accounts of reservoir k are nowner(k) .. nowner(k+1) - 1: they must
// lie among the numown accounts.
void checkAccounts(const Header& h) {
    if (ind.numres == 0) return;
    for (std::int32_t k = 1; k <= ind.numres; ++k) {
        const std::int32_t a = rs1.nowner(k), b = rs1.nowner(k + 1);
        if (a < 1 || b < a || b > ind.numown + 1)
            fail(h, "The accounts of reservoir " + std::to_string(k) + " (" + std::to_string(a) + " to " +
                        std::to_string(b - 1) + ") are not among its " + std::to_string(ind.numown));
    }
}

// ---- the echo of a header read -------------------------------------------------

constexpr std::string_view stationHead = "# rec# Typ# ID           Name                     ";
constexpr std::string_view stationRule = "# ____ ____ ____________ ________________________ ";
constexpr std::string_view reservoirHead = "#    # rec# ID           Name                     ";
constexpr std::string_view nameHead = "#    # rec# Name                     ";
constexpr std::string_view nameRule = "# ____ ____ ________________________";
static_assert(stationHead.size() == stationRule.size() && reservoirHead.size() == stationRule.size());

void caption(const Header& h, std::string_view title, std::string_view head, std::string_view tail,
             std::string_view rule, std::string_view ruleTail) {
    if (!h.echo) return;
    io::writeLine(h.nout, "# " + std::string(title));
    io::writeLine(h.nout, std::string(head) + std::string(tail));
    io::writeLine(h.nout, std::string(rule) + std::string(ruleTail));
}

// Records 1 to 5 as they were read, then the values on the log.
void echoTop(const Header& h, const io::Text<8>& code, const std::array<std::int32_t, 13>& counts) {
    const std::int32_t n = h.nout;
    io::writef(n, "('#',2i5,1x,a8,1x,f10.2,a10)", {1, 1, code, ind.ver, charx.vdate});
    io::writef(n, "('#',20i5)", {2, 1, ind.iystr0, ind.iyend0});
    io::writef(n, "('#',20i5)", {3, 1, io::seq(counts.data(), 10)});
    io::writef(n, "('#',2i5,100(1x,a4))", {4, 1, charx.xmonam.seq(1, 14)});
    io::writef(n, "('#',20i5)", {5, 1, sy1.mthday.seq(1, 12)});

    const std::int32_t lg = ind.nlog;
    io::writef(lg, "(a24,1x,a8,1x,f8.2,a8)", {"# codename, ver, vdate  ", code, ind.ver, charx.vdate});
    constexpr std::string_view countNames[] = {"# numsta =  ", "# numdiv =  ", "# numifr =  ", "# numres =  ",
                                              "# numown =  ", "# nrsact =  ", "# numrun =  ", "# numdivw=  "};
    io::writef(lg, "(a12,i5)", {"# iystr0 =  ", ind.iystr0});
    io::writef(lg, "(a12,i5)", {"# iyend0 =  ", ind.iyend0});
    for (std::size_t k = 0; k < std::size(countNames); ++k)
        io::writef(lg, "(a12,i5)", {countNames[k], counts[k]});
    io::writef(lg, "(a12,20a5)", {"# xmonam =  ", charx.xmonam.seq(1, 14)});
    io::writef(lg, "(a12,20i5)", {"# mthday =  ", sy1.mthday.seq(1, 12)});
    io::writef(lg, "(a12,i5)", {"# mamparm=  ", h.nparm});
    io::writef(lg, "(a12,i5)", {"# ndivO  =  ", counts[10]});
    io::writef(lg, "(a12,i5)", {"# nresO  =  ", counts[11]});
    io::writef(lg, "(a12,i5)", {"# nwelO  =  ", counts[12]});
}

// ---- the records -----------------------------------------------------------------

void top(Header& h) {
    io::Text<8> code = codeword;
    next(h, headVersion, {code, ind.ver, charx.vdate});
    if (h.version) io::writel(ind.nlog, {code, ind.ver, " ", charx.vdate});
    next(h, headPeriod, {ind.iystr0, ind.iyend0});

    std::int32_t d0 = ndivO, r0 = nresO, w0 = nwelO;
    next(h, headCounts, {ind.numsta, ind.numdiv, ind.numifr, ind.numres, ind.numown, ind.nrsact, ind.numrun,
                         wel.numdivw, wel.numdxw, h.nparm, d0, r0, w0});
    if (h.dir == Dir::read) {
        checkCounts(h);
        ind.ndivOh = d0;
        ind.nresOh = r0;
        ind.nwelOh = w0;
    }
    next(h, headMonths, {charx.xmonam.seq(1, 14)});
    next(h, headDays, {sy1.mthday.seq(1, 12)});
    if (h.dir == Dir::read) checkDays(h);

    if (h.echo)
        echoTop(h, code, {ind.numsta, ind.numdiv, ind.numifr, ind.numres, ind.numown, ind.nrsact, ind.numrun,
                          wel.numdivw, wel.numdxw, h.nparm, d0, r0, w0});
}

// One section of structures: position, ID, name (six words) and, but for
// the river nodes, the river node.
struct Section {
    std::string_view title;
    std::int32_t count;
    Arr1<Id12>& id;
    Arr2<io::Text<4>>& name;
    Arr1<std::int32_t>* node;
};

void section(Header& h, const Section& s) {
    caption(h, s.title, stationHead, " Riv#", stationRule, " ____");
    for (std::int32_t k = 1; k <= s.count; ++k) {
        std::int32_t kk = k;
        Name24 nm(words(s.name, k));
        if (s.node) next(h, headStation, {kk, s.id(k), nm, (*s.node)(k)});
        else next(h, headNode, {kk, s.id(k), nm});
        if (h.dir == Dir::read) {
            setWords(s.name, k, nm.view());
            if (s.node) checkNode(h, (*s.node)(k));
        }
        if (!h.echo) continue;
        if (s.node)
            io::writef(h.nout, "('#',2i5,1x,a12,1x,6a4,1x,20i5)",
                       {h.j1, kk, s.id(k), s.name.seq1(1, 6, k), (*s.node)(k)});
        else
            io::writef(h.nout, "('#',2i5,1x,a12,1x,6a4)", {h.j1, kk, s.id(k), s.name.seq1(1, 6, k)});
    }
}

// The reservoirs, and one record more: the first account past the last
// reservoir's, so that every reservoir's accounts can be counted.  That
// record's ID, name, node and switch stand for no reservoir and are blank.
void reservoirs(Header& h) {
    caption(h, "Reservoirs", reservoirHead, " Riv# OnOff Own#", stationRule, " ____ _____ ____");
    const std::int32_t n = ind.numres;
    for (std::int32_t k = 1; k <= n + 1; ++k) {
        std::int32_t kk = k;
        Id12 id;
        Name24 nm;
        std::int32_t node = 0, sw = 0;
        if (k <= n) {
            id = cid.cresid(k);
            nm = words(sy1.resnam, k);
            node = rs1.irssta(k);
            sw = rs1.iressw(k);
        }
        next(h, headReservoir, {kk, id, nm, node, sw, rs1.nowner(k)});
        if (h.dir == Dir::read && k <= n) {
            checkNode(h, node);
            cid.cresid(k) = id;
            setWords(sy1.resnam, k, nm.view());
            rs1.irssta(k) = node;
            rs1.iressw(k) = sw;
        }
        if (h.echo)
            io::writef(h.nout, "('#',2i5,1x,a12,1x,a24,1x,20i5)", {h.j1, kk, id, nm, node, sw, rs1.nowner(k)});
    }
    if (h.dir == Dir::read) checkAccounts(h);
}

void names(Header& h, std::string_view title, Arr1<Name24>& table) {
    caption(h, title, nameHead, "", nameRule, "");
    for (std::int32_t k = 1; k <= h.nparm; ++k) {
        std::int32_t kk = k;
        next(h, headParameter, {kk, table(k)});
        if (h.echo) io::writef(h.nout, "('#',i5,i5,1x,a24)", {h.j1, kk, table(k)});
    }
}

// The unit labels: as many as the file's records have values, " CFS" for
// the flows and "  NA" for the codes behind them.
void units(Header& h, const ResultFile& f) {
    std::array<io::Text<4>, mamparm> label;
    label.fill("  NA");
    std::int32_t count = std::max(f.labels, 0);
    for (std::int32_t k = 0; k < f.cfs; ++k) label[std::size_t(k)] = " CFS";
    if (h.dir == Dir::write) {
        next(h, headUnits, {count, io::seq(label.data(), count)});
        return;
    }
    // The count comes from the file: it must fit the label buffer and the record.
    ++h.j1;
    if (io::readDirect(h.nf, h.j1, h.rec.bytes()) != io::Status::ok)
        fail(h, "The file ends before record " + std::to_string(h.j1) + " of its header");
    count = h.rec.intAt(1);
    const std::int32_t room = std::min(mamparm, (f.recl - 4) / 4);
    if (count < 0 || count > room)
        fail(h, "The header's unit labels (" + std::to_string(count) + ") do not fit its " +
                    std::to_string(f.recl) + "-byte record");
    h.rec.seek(0);
    transfer(Dir::read, headUnits, h.rec, {count, io::seq(label.data(), count)});
    if (h.echo) io::writef(h.nout, "('#',2i5,40(a4))", {h.j1, 1, io::seq(label.data(), count)});
}

}  // namespace

void bintop(std::int32_t nf, std::int32_t iotype, std::int32_t nout, std::int32_t ichkb) {
    if (iotype != 0 && iotype != 1) return;
    const ResultFile& f = resultFile(nf);
    const Dir d = iotype == 0 ? Dir::write : Dir::read;
    Header h{nf, d, nout, d == Dir::read && ichkb == 21, d == Dir::write && ichkb == 21, io::Record(f.recl)};

    top(h);
    section(h, {"River Nodes", ind.numsta, cid.cstaid, sy1.stanam, nullptr});
    section(h, {"Diversions", ind.numdiv, cid.cdivid, sy1.divnam, &dv1.idvsta});
    section(h, {"Instream Flows", ind.numifr, cid.cifsid, sy1.ifrnam, &ifr.ifrnod});
    reservoirs(h);
    section(h, {"Base Flows", ind.numrun, cid.crisid, sy1.runnam, &sy2.irusta});
    section(h, {"Wells", wel.numdivw, wel.cdividw, wel.divnamw, &wel.idvstaw});
    names(h, "Div Types", parmcom.prmdiv);
    names(h, "Res Types", parmcom.prmres);
    names(h, "Wel Types", parmcom.prmwel);
    units(h, f);

    ind.numtop = headerRecords(ind.numsta, ind.numdiv, ind.numifr, ind.numres, ind.numrun, wel.numdivw, h.nparm);
    if (ind.numtop != h.j1) fail(h);
}

}  // namespace tav
