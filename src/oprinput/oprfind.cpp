#include "oprinput/oprfind.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

using Id = io::Text<12>;

// Follow-on records of a rule: 36 columns not read, then up to ten
// intervening structure IDs; or one ID and its carrier loss; or the ID of
// an earlier rule.
constexpr std::string_view internRecord = "(36x,10a12)";
constexpr std::string_view lossRecord = "(36x,a12,1x,f4.0)";
constexpr std::string_view ruleRecord = "(36x,a12)";

// A row of the FYI table of rights turned off.
constexpr std::string_view fyiRowLine = "(2x,i5,i5,1x,a12,1x,a24,1x,a12,1x,2i5,1x,a12)";

// The highest carrier loss accepted, percent.
constexpr float lossLimit = 100.01f;

[[noreturn]] void stop() {
    constexpr std::string_view line = "  Stopped in Oprfind, see the log file (*.log)";
    stopin(line, line);
}

// A message line of texts and numbers in the free-format rendering.
std::string line(io::OutList items) { return io::formatl(items); }

// ---- the tables searched ------------------------------------------------------------------

struct Table {
    const Arr1<Id>* ids = nullptr;
    std::int32_t count = 0;
    std::string_view what;  // as the not-found message names it
    std::string_view file;
};

// The table of a search kind; ids is null for kinds without one.
Table tableOf(std::int32_t kind) {
    const auto make = [](const Arr1<Id>& ids, std::int32_t count, std::string_view what, std::string_view file) {
        // Never more entries than the table holds.
        return Table{&ids, std::clamp(count, 0, ids.hi()), what, file};
    };
    switch (kind) {
        case 1: return make(cid.cifsid, ind.numifr, "Instream", "(*.ifs)");
        case 2: return make(cid.cresid, ind.numres, "Reservoir", "(*.res)");
        case 3: return make(cid.cdivid, ind.numdiv, "Diversion", "(*.dds)");
        case 6: return make(wel.cdividw, wel.numdivw, "Well", "(*.wel)");
        case 7: return make(cid.cplnid, plancom.nplan, "Plan", "(*.pln)");
        case 11: return make(cid.crifid, ind.numfrr, "Isf-Right", "(*.ifr)");
        case 12: return make(cid.crrsid, ind.numrsr, "Res-Right", "(*.rer)");
        case 13: return make(cid.cridid, ind.numdvr, "D-Right", "(*.ddr)");
        case 16:
        case 17: return make(welc.crigidw, welr.numdvrw, "W-Right", "(*.wer)");
        default: return {};
    }
}

// The first entry of 1..count with the ID, 0 none.
std::int32_t first(const Arr1<Id>& ids, std::int32_t count, const Id& id) {
    for (std::int32_t i = 1; i <= count; ++i)
        if (ids(i) == id) return i;
    return 0;
}

// The last entry of 1..count with the ID, 0 none.
std::int32_t last(const Arr1<Id>& ids, std::int32_t count, const Id& id) {
    for (std::int32_t i = count; i >= 1; --i)
        if (ids(i) == id) return i;
    return 0;
}

// Whether a well right ID belongs to the structure ID: the same ID, or the
// structure ID followed by "W" or "." and a suffix.
bool rightOfStructure(const Id& right, const Id& structure) {
    const std::string_view r = right.trimmed();
    const std::string_view s = structure.trimmed();
    if (s.empty() || !r.starts_with(s)) return false;
    return r.size() == s.size() || r[s.size()] == 'W' || r[s.size()] == '.';
}

// ---- the rule being read ------------------------------------------------------------------------

// Rule k, for what is written in its tables.
std::int32_t ruleIndex(std::int32_t k, std::int32_t kind) {
    if (k < 1 || k > maxopr)
        throw std::invalid_argument("oprfind: kind " + std::to_string(kind) + " needs a rule index, got " +
                                    std::to_string(k));
    return k;
}

// Switches rule k off (a caller outside the rule reader has no rule).
void ruleOff(std::int32_t k) {
    if (k >= 1 && k <= maxopr) opr2.ioprsw(k) = 0;
}

// Earlier rules searched: 1..k-1.
std::int32_t earlierRules(std::int32_t k) { return std::clamp(k - 1, 0, maxopr); }

// ---- messages ---------------------------------------------------------------------------------

[[noreturn]] void notFoundStop(const Table& t, const Id& cidx, const Id& cref) {
    logBlock({line({"  Oprfind; Problem  with Right ID = ", cref}),
              line({" The Destination or Source or Reuse type = ", t.what}), line({" with ID = ", cidx}),
              line({" is not in the ", t.what, " file ", t.file}), " Remember enter NA if none are required",
              line({" Number of entries read from the file = ", t.count})});
    stop();
}

void notFoundMessage(const Table& t, const Id& cidx, const Id& cref) {
    logBlock({line({"  Oprfind; Problem  with Right ID = ", cref}),
              line({" The Destination or Source or Reuse type = ", t.what}), line({" with ID = ", cidx}),
              line({" is not in the ", t.what, " file ", t.file}), " Remember enter NA if none are required",
              line({" Number of entries read from the file = ", t.count})});
}

[[noreturn]] void ruleNotFound(const Id& cidx, const Id& cref) {
    logBlock({line({"  Oprfind; Problem  Operating Right ", cref}), line({" Cannot find an Operating Right = ", cidx}),
              " in the Operating Right (*.opr) file above this opr rule"});
    stop();
}

void isOff(std::int32_t ityopr, std::string_view what, const Id& cidx, const Id& cref) {
    logBlock({line({"  Oprfind; Warning Operating Right ", cref, " Type ", ityopr}),
              line({"Has a source ", what, " ID      =    ", cidx}), "That is turned off"});
}

[[noreturn]] void accountNotOne(std::int32_t kind, std::int32_t iacc, const Id& cref) {
    logBlock({line({" Oprfind; Problem with *.opr rule ID = ", cref, " Oprfind type ", kind}),
              line({"Destination account = ", iacc, " but it should be 1"})});
    stop();
}

[[noreturn]] void accountZero(std::int32_t kind, std::int32_t iacc, const Id& cref) {
    logBlock({line({" Oprfind; Problem with *.opr rule ID = ", cref, " Oprfind type ", kind}),
              line({"Destination Account = ", iacc, " but it should be >0"})});
    stop();
}

[[noreturn]] void readFailed(std::int32_t kind, std::int32_t ityopr, const Id& cref) {
    const std::string first = line({" Oprfind; Problem with *.opr rule ID = ", cref, " itype ", ityopr});
    if (kind == 24)
        logBlock({first, "Cannot read the operating rule associated with a monthly", "or annual limitation adustment"});
    else
        logBlock({first, "Cannot read monthly on/off or intervening structures",
                  "or (for a Oprfind type 24 or 25) exchange % and 13 maximum exchange values (one per month plus an "
                  "annual)"});
    stop();
}

// The FYI table of rights turned off, one row per event; the header
// before the first row of the run.
void fyiRow(std::int32_t& nfyi, std::int32_t ityopr, const Id& cref, std::int32_t k, const Id& source,
            std::int32_t sw, std::int32_t pos, const Id& off) {
    if (nfyi == 0) {
        logBlock({"  OprFind; FYI the following Rights are off because",
                  "           1. the source is off,",
                  "           2. the on date is after the starting year,",
                  "           3. the user set iopsou(4,k)=1, or",
                  "           4. Tavilent expects this right to be controlled",
                  "              by an operating rule.",
                  "",
                  "      # Type Rule ID      Rule Name                Source ID     Swch  Pos Turned Off",
                  "  _____ ____ ____________ ________________________ ____________  ____ ____ ____________"});
    }
    ++nfyi;
    const io::Text<24> name = k >= 1 && k <= maxopr ? names.nameo(k) : io::Text<24>();
    io::writef(ind.nlog, fyiRowLine, {nfyi, ityopr, cref, name, source, sw, pos, off});
}

// ---- the kinds ------------------------------------------------------------------------------

struct Call {
    std::int32_t ityopr, kind, n, k, onMode;
    std::int32_t& nfyi;
    std::int32_t& iout;
    std::int32_t& iacc;
    std::int32_t& ipos;
    Id& cidx;
    std::int32_t ichkacc, inostop;
    const Id& cref;

    // The stop mode of a search of a table of count entries: an empty
    // table cannot hold the ID, which stops the run, but for plans, which
    // a data set need not have.
    std::int32_t mode(std::int32_t count) const {
        if (count == 0) return kind == 7 ? 1 : 0;
        return inostop;
    }

    void station(const Table& t);
    void right(const Table& t);
    void earlierRule();
    void monthlySwitches();
    void interveningStructures(bool losses);
    void maxima();
    void ruleOnRecord();
};

// The ID is not in the table: stop, say so, or return quietly, by the
// stop mode.
void notFound(const Call& c, const Table& t) {
    const std::int32_t m = c.mode(t.count);
    if (m == 0) notFoundStop(t, c.cidx, c.cref);
    if (m == -1 && (c.kind == 6 || c.kind == 16)) notFoundMessage(t, c.cidx, c.cref);
}

// Kinds 1, 2, 3, 6, 7: stations and plans.
void Call::station(const Table& t) {
    const std::int32_t i = first(*t.ids, t.count, cidx);
    if (i == 0) {
        notFound(*this, t);
        return;
    }
    iout = i;
    ipos = i;
    bool off = false;
    std::string_view what;
    switch (kind) {
        case 1:
            if (ichkacc == 1 && iacc != 1) accountNotOne(kind, iacc, cref);
            iacc = 1;
            off = ifr.ifrson(i) == 0;
            what = "Isf";
            break;
        case 2:
            if (ichkacc == 1) {
                const std::int32_t accounts = rs1.nowner(i + 1) - rs1.nowner(i);
                const std::int32_t a = std::abs(iacc);
                if (a < 1 || a > accounts) {
                    logBlock({line({"  OprFind; Problem with *.opr rule ID = ", cref}),
                              line({"It has a source or destination account = ", iacc}),
                              "which is not associated with this reservoir",
                              "Reconmend you revise the reservoir data (*.res)", "or operating rule (*.opr) data"});
                    stop();
                }
            }
            off = rs1.iressw(i) == 0;
            what = "Res";
            break;
        case 3:
            if (ichkacc == 1 && iacc != 1) accountNotOne(kind, iacc, cref);
            off = dv1.idvon(i) == 0;
            what = "Div";
            break;
        case 6:
            if (ichkacc == 1 && iacc != 1) accountNotOne(kind, iacc, cref);
            iacc = 1;
            off = wel.idvonw(i) == 0;
            what = "Well";
            break;
        default:  // 7
            iacc = 1;
            off = std::lround(plancom.pon(i)) == 0;
            what = "Plan";
            break;
    }
    if (off) isOff(ityopr, what, cidx, cref);
}

// Kinds 11, 12, 13, 16, 17: rights, and the rule's tie to them.
void Call::right(const Table& t) {
    std::int32_t l = 0;
    if (kind == 17) {
        for (std::int32_t i = 1; i <= t.count && l == 0; ++i)
            if (rightOfStructure((*t.ids)(i), cidx)) l = i;
    } else {
        l = first(*t.ids, t.count, cidx);
    }
    if (l == 0) {
        notFound(*this, t);
        return;
    }
    iout = l;
    ipos = l;
    if ((kind == 13 || kind == 16 || kind == 17) && ichkacc == 1 && iacc == 0) accountZero(kind, iacc, cref);

    std::int32_t& sw = kind == 11   ? ifr.iifron(l)
                       : kind == 12 ? rs1.irsrsw(l)
                       : kind == 13 ? dv4.idvron(l)
                                    : welr.idvrsww(l);
    // A rule whose source right is off does not operate either.
    if (onMode != -1 && sw == 0) {
        ruleOff(k);
        fyiRow(nfyi, ityopr, cref, k, cidx, sw, l, cref);
    }
    // A right the rule controls operates only through the rule.
    if (onMode == 1) {
        const std::int32_t was = sw;
        sw = 0;
        if (kind == 12 || kind == 13) fyiRow(nfyi, ityopr, cref, k, cidx, was, l, (*t.ids)(l));
    }
}

// Kinds 14 and 15: an earlier rule.
void Call::earlierRule() {
    const std::int32_t count = earlierRules(k);
    std::int32_t j = 0;
    for (std::int32_t i = 1; i <= count && j == 0; ++i) {
        if (cid.corid(i) != cidx) continue;
        if (kind == 15 && opr2.ityopr(i) != 11 && opr2.ityopr(i) != 19) continue;
        j = i;
    }
    if (j == 0) {
        if (mode(count) == 0) ruleNotFound(cidx, cref);
        return;
    }
    ipos = j;
    if (kind == 14) {
        iout = j;
        if (onMode == 1 && opr2.ioprsw(j) == 0) ruleOff(k);
    } else {
        iout = -opr2.iopsou(1, j);
        iacc = 1;
        if (onMode >= 1 && opr2.ioprsw(j) == 0) ruleOff(k);
    }
}

// Kind 20: the monthly switches of rule k, by the count field.
void Call::monthlySwitches() {
    const std::int32_t r = ruleIndex(k, kind);
    if (n == 0 || n == -8) {
        for (std::int32_t m = 1; m <= 12; ++m) opr1.imonsw(r, m) = 1;
        return;
    }
    if (n == 12 || n < -12) {
        if (!io::readl(oprUnit, {opr1.imonsw.seq2(r, 1, 12)}).ok()) readFailed(kind, ityopr, cref);
        return;
    }
    if (n < 0) {
        logBlock({line({"  Oprfind;  Problem Operating Right ", cref}), line({" Do not expect ", n, " structures or"}),
                  " month codes for this type of operating rule.",
                  " Note: a negative value indicates 12 monthly codes will",
                  " be provided plus iabs(n)-12 intervening structures"});
        stop();
    }
}

// Kinds 21 and 23: the intervening structures of rule k (with their
// carrier losses for 23); each is the last diversion structure with the ID.
void Call::interveningStructures(bool losses) {
    const std::int32_t r = ruleIndex(k, kind);
    const std::int32_t count = n > 0 && n != 12 ? n : n < 0 ? std::abs(n) - 12 : 0;
    if (count < 1) return;
    if (count > maxintern) {
        logBlock({line({"  Oprfind;  Problem Operating Right ", cref}),
                  line({" Number of intervening structures = ", count, " exceeds the dimension of ", maxintern})});
        stop();
    }
    const std::int32_t ndiv = std::clamp(ind.numdiv, 0, cid.cdivid.hi());
    const std::int32_t m = ndiv == 0 ? 0 : inostop;
    const auto find = [&](std::int32_t i) {
        const Id id = oprc.cntern(i);
        const std::int32_t nd = last(cid.cdivid, ndiv, id);
        if (nd == 0 && m == 0) {
            logBlock({line({"  Oprfind;  Problem Operating Right ", cref}), line({" Cannot find intervening ID  ", id})});
            stop();
        }
        opr2.intern(r, i) = nd;
    };

    if (!losses) {
        Id ids[maxintern];
        const io::ReadResult rr = io::readf(oprUnit, internRecord, {io::seq(ids, count)});
        if (!rr.ok() || endsData(io::lastRecord(oprUnit))) readFailed(kind, ityopr, cref);
        for (std::int32_t i = 1; i <= count; ++i) {
            oprc.cntern(i) = io::adjustl(ids[i - 1]);
            find(i);
        }
        return;
    }
    for (std::int32_t i = 1; i <= count; ++i) {
        Id id;
        float loss = 0;
        const io::ReadResult rr = io::readf(oprUnit, lossRecord, {id, loss});
        if (!rr.ok() || endsData(io::lastRecord(oprUnit))) readFailed(kind, ityopr, cref);
        oprc.cntern(i) = io::adjustl(id);
        opr2.OprLossC(r, i) = loss;
        logLine(io::lastRecord(oprUnit));
        find(i);
        // A loss outside 0..100 percent would make or lose more water than
        // the structure carries.
        if (loss < 0 || loss >= lossLimit) {
            logBlock({line({"  Oprfind;  Problem Operating Right ", cref}),
                      line({"Carrier loss  =", loss, " it should be >=0 and <=100"})});
            stop();
        }
    }
}

// Kind 22: the monthly and annual maxima of rule k.
void Call::maxima() {
    const std::int32_t r = ruleIndex(k, kind);
    if (!io::readl(oprUnit, {opr1.oprmax.seq2(r, 1, 13)}).ok()) readFailed(kind, ityopr, cref);
}

// Kind 24: the ID of an earlier rule on the next record.
void Call::ruleOnRecord() {
    Id id;
    const io::ReadResult rr = io::readf(oprUnit, ruleRecord, {id});
    if (!rr.ok() || endsData(io::lastRecord(oprUnit))) readFailed(kind, ityopr, cref);
    cidx = io::adjustl(id);
    const std::int32_t count = earlierRules(k);
    const std::int32_t j = first(cid.corid, count, cidx);
    if (j == 0) {
        if (mode(count) == 0) ruleNotFound(cidx, cref);
        return;
    }
    iout = j;
    ipos = j;
}

}  // namespace

void oprfind(const std::int32_t& ityopr, const std::int32_t& kind, const std::int32_t& n, const std::int32_t& k,
             const std::int32_t& onMode, std::int32_t& nfyi, std::int32_t& iout, std::int32_t& iacc,
             std::int32_t& ipos, io::Text<12>& cidx, const std::int32_t& ichkacc, const std::int32_t& inostop,
             const io::Text<12>& cref) {
    // Copies of the inputs, so that an output given as an input too does
    // not change them half-way.
    const Id ref = cref;
    Call c{ityopr, kind, n, k, onMode, nfyi, iout, iacc, ipos, cidx, ichkacc, inostop, ref};
    iout = 0;
    ipos = -1;
    switch (c.kind) {
        case 0: {
            const std::int32_t is = first(cid.cstaid, std::clamp(ind.numsta, 0, maxsta), cidx);
            if (is == 0) {
                logBlock({line({"  Oprfind; Problem with Right ID ", ref}),
                          line({" Source Stream ID = ", cidx, " in operations file (*.opr) "}),
                          " is not in the steam network file (*.rin)"});
                stop();
            }
            iout = is;
            ipos = is;
            return;
        }
        case 1:
        case 2:
        case 3:
        case 6:
        case 7: c.station(tableOf(c.kind)); return;
        case 11:
        case 12:
        case 13:
        case 16:
        case 17: c.right(tableOf(c.kind)); return;
        case 14:
        case 15: c.earlierRule(); return;
        case 20: c.monthlySwitches(); return;
        case 21: c.interveningStructures(false); return;
        case 22: c.maxima(); return;
        case 23: c.interveningStructures(true); return;
        case 24: c.ruleOnRecord(); return;
        default:
            logBlock({line({"  Oprfind; Problem  Case ", c.kind, " not available"})});
            stop();
    }
}

}  // namespace tav
