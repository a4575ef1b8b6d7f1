/*
 * Gives the report writers their shared steps: choosing structures, showing progress, reading
 * binary records, decoding structure codes and heading pages. A writer gets its Request first, and
 * the loops in the header then walk datx.cidreq and datx.itypreq as request() left them. Records
 * are located by record() and read by readrec(), which turns a failed read into a logged stop
 * through trapped(). structureAt() and rightsOf() split the same structure code by ranges, so a
 * change to a range must be made in both.
 */
#include "reports/summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/charx.h"
#include "common/cid.h"
#include "common/datx.h"
#include "common/ifr.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/plancom.h"
#include "common/sy1.h"
#include "common/sy1c.h"
#include "common/wel.h"
#include "common/words.h"
#include "frame/calendar.h"
#include "frame/messages.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/getin.h"
#include "reports/outwr2.h"

namespace tav {

namespace {

// Program text: the column numbers of the table headers.
constexpr std::array<std::int32_t, 31> columnNumbers = [] {
    std::array<std::int32_t, 31> a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = std::int32_t(i + 1);
    return a;
}();

// Guards the 1-based tables: an index worked out from a code may come out zero, negative or past
// the count.
bool within(std::int32_t k, std::int32_t n) { return k >= 1 && k <= n; }

}  // namespace

Request request(std::int32_t itype) {
    // Cleared before the early return, so that without a request file the shared flag also reads
    // as no request.
    datx.ioutreq = 0;
    Request r;
    if (ind.ibinop != 1) return r;
    io::Text<24> ftype, ptype;
    getin(itype, r.n, maxsta, datx.ioutreq, datx.itypreq, ftype, ptype, datx.cidreq);
    r.all = datx.ioutreq == 0;
    if (r.all) r.n = 0;
    return r;
}

void banner(std::string_view name) {
    bothLine("");
    bothLine(rule72());
    const std::string line = io::formatf("('  Subroutine ',a8)", {name});
    bothLine(line);
}

void progress(std::string_view lead, std::int32_t i, std::int32_t n, bool every25) {
    // With n = 60 the lines shown are 1, 26, 51 and 60; below 25 structures each one is shown.
    if (every25 && n >= 25 && i != 1 && i != n && (i - 1) % 25 != 0) return;
    const float pct = n > 0 ? float(i) / float(n) * 100.0f : 0.0f;
    io::progress(io::formatf("(a,i5,' of ',i5,'; or ',f8.0,' % Complete')", {lead, i, n, pct}));
}

namespace {

[[noreturn]] void stopTrapped(const Trap& t) {
    if (!t.older) stopSeeLog(t.routine);
    const std::string r(t.routine);
    stopin("  Stopped in " + r + "; see the log file (*.log)", "  Stopped in " + r);
}

}  // namespace

void trapped(const Trap& t) {
    logLine(t.problem);
    stopTrapped(t);
}

void trapped(const Trap& t, std::int32_t unit, std::int32_t rec) {
    logLine(t.problem);
    logLine("   Record " + std::to_string(rec) + " of file " + io::nameOf(unit));
    stopTrapped(t);
}

// ind.numtop is set by bintop() at the end of the header, so a headed file's header must be
// handled before its records are located.
std::int32_t record(const ResultFile& f, std::int32_t iyr, std::int32_t mon, std::int32_t n, std::int32_t k) {
    return recmon(f.headed ? ind.numtop : 0, iyr, ind.iystr0, mon, n, k);
}

void readrec(const ResultFile& f, std::int32_t rec, std::span<float> v, const Trap& t) {
    // Record numbers start at 1, so a lower one stops the run without a read being tried.
    if (rec < 1 || getvals(f, rec, v) != io::Status::ok) trapped(t);
}

std::string_view valueEdit(bool decimals) { return decimals && ind.isigfig != 0 ? "f8.1" : "f8.0"; }

std::string values(std::int32_t n, bool decimals) { return std::to_string(n) + std::string(valueEdit(decimals)); }

io::Seq<const std::int32_t> numbers(std::int32_t n) {
    // A request for more than 31 is cut to the table's length; the table is static, so the pointer
    // stays valid after the return.
    return io::seq(columnNumbers.data(), std::min(n, std::int32_t(columnNumbers.size())));
}

float monthDivisor(std::int32_t m) { return ind.iresop == 2 ? 1.0f : float(sy1.mthday(m)); }

void studyYear(std::int32_t iyr) { year(iyr, sy1.iyrmo, sy1.imomo, names.cyr1); }

// A stream gage alone at a node is the one structure of its list; so is a
// plan, whose code is the gage's range but positive (a gage makes a code
// negative), so a negative code in that range is the gage.
Page structureAt(std::int32_t ip, std::int32_t rid, std::int32_t xstr, bool gageId) {
    // The node reached starts as the node itself; only an instream flow with a valid downstream
    // node changes it.
    Page p{"", "", ip};
    if (xstr > 1) {
        p.label = "Multiple";
        return p;
    }
    const std::int32_t s = std::abs(rid);
    // The sign must be tested before the ranges below, which use the absolute value: -10003 is
    // gage 3, while 10003 goes on to plan 3. A gage number outside the table keeps the label
    // "Baseflow" and a blank name.
    if (rid < -10000 && s <= 12500) {
        const std::int32_t k = s - 10000;
        p.label = "Baseflow";
        if (within(k, ind.numrun)) {
            if (gageId) p.label = cid.crisid(k);
            p.name = name24(sy1.runnam, k);
        }
        return p;
    }
    // Each range is a base plus an index, so 5012 is instream flow 12. Code 0 falls into the
    // second branch with k = -5000, which within() rejects, and the page stays blank.
    if (s >= 1 && s <= 5000) {
        if (!within(s, ind.numdiv)) return p;
        p.label = cid.cdivid(s);
        p.name = name24(sy1.divnam, s);
    } else if (s <= 7500) {
        const std::int32_t k = s - 5000;
        if (!within(k, ind.numifr)) return p;
        p.label = cid.cifsid(k);
        p.name = name24(sy1.ifrnam, k);
        if (within(ifr.ifrdnd(k), ind.numsta)) p.to = ifr.ifrdnd(k);
    } else if (s <= 10000) {
        const std::int32_t k = s - 7500;
        if (!within(k, ind.numres)) return p;
        p.label = cid.cresid(k);
        p.name = name24(sy1.resnam, k);
    } else if (s <= 12500) {
        const std::int32_t k = s - 10000;
        if (!within(k, plancom.nplan)) return p;
        p.label = cid.cplnid(k);
        p.name = name24(sy1.plnam6, k);
    } else if (s <= 15000) {
        const std::int32_t k = s - 12500;
        if (!within(k, wel.numdivw)) return p;
        p.label = wel.cdividw(k);
        p.name = name24(wel.divnamw, k);
    }
    return p;
}

// Diversions and instream flows are asked for by node, with index 0; reservoirs and wells by their
// own index, so 7512 gives 12. Codes 10001 to 12500, plans and gages, print nothing.
void rightsOf(std::int32_t ip, std::int32_t rid, std::int32_t nf) {
    const std::int32_t s = std::abs(rid);
    if (s >= 1 && s <= 7500) outwr2(0, 1, ip, 0, nf);
    else if (s <= 10000) outwr2(0, 2, ip, s - 7500, nf);
    else if (s >= 12501 && s <= 15000) outwr2(0, 6, ip, s - 12500, nf);
}

io::Text<12> control(std::int32_t ip, Values& v) {
    io::Text<12> label = "NA";
    // The record holds the node number as a float, so it is rounded before use as an index. Since
    // v may be changed here, a row that prints the control right must be written after this call.
    const std::int32_t at = std::int32_t(std::lround(v[sControlLocation]));
    if (within(at, ind.numsta)) {
        label = cid.cstaid(at);
        if (at == ip) {
            label = "Hgate_Limit";
            v[sControlRight] = -1.0f;
        }
    }
    // A shortage of 0.001 or less counts as none and leaves "NA".
    if (label == "NA" && v[sTotalShort] > 0.001f) {
        label = "Cap/Wr_Limit";
        v[sControlRight] = -1.0f;
    }
    return label;
}

void pageTitles(std::int32_t nf, std::int32_t gap, std::int32_t page) {
    io::writef(nf, "(3x,a80)", {sy1c.ctitle(1)});
    // The gap becomes part of the format itself: 10 gives "10x".
    io::writef(nf, "(3x,a80," + std::to_string(gap) + "x,'PAGE NO. ',i3)", {sy1c.ctitle(2), page});
    io::writeLine(nf, "");
}

}  // namespace tav
