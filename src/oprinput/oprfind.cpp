#include "oprinput/oprfind.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/idfind.h"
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

// The rule types whose source a later rule may take over.
constexpr std::int32_t carrierType = 11;
constexpr std::int32_t splitChannelType = 19;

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
Table tableOf(OprKind kind) {
    const auto make = [](const Arr1<Id>& ids, std::int32_t count, std::string_view what, std::string_view file) {
        // Never more entries than the table holds.
        return Table{&ids, std::clamp(count, 0, ids.hi()), what, file};
    };
    switch (kind) {
        case OprKind::instream: return make(cid.cifsid, ind.numifr, "Instream", "(*.ifs)");
        case OprKind::reservoir: return make(cid.cresid, ind.numres, "Reservoir", "(*.res)");
        case OprKind::diversion: return make(cid.cdivid, ind.numdiv, "Diversion", "(*.dds)");
        case OprKind::well: return make(wel.cdividw, wel.numdivw, "Well", "(*.wel)");
        case OprKind::plan: return make(cid.cplnid, plancom.nplan, "Plan", "(*.pln)");
        case OprKind::instreamRight: return make(cid.crifid, ind.numfrr, "Isf-Right", "(*.ifr)");
        case OprKind::reservoirRight: return make(cid.crrsid, ind.numrsr, "Res-Right", "(*.rer)");
        case OprKind::diversionRight: return make(cid.cridid, ind.numdvr, "D-Right", "(*.ddr)");
        case OprKind::wellRight:
        case OprKind::wellRightOfStructure: return make(welc.crigidw, welr.numdvrw, "W-Right", "(*.wer)");
        default: return {};
    }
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

// The code of a kind or a mode, as the messages print it.
template <class Code>
std::int32_t code(Code c) {
    return static_cast<std::int32_t>(c);
}

// Rule k, for what is written in its tables.
std::int32_t ruleIndex(std::int32_t k, OprKind kind) {
    if (k < 1 || k > maxopr)
        throw std::invalid_argument("oprfind: kind " + std::to_string(code(kind)) + " needs a rule index, got " +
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

[[noreturn]] void accountNotOne(OprKind kind, std::int32_t iacc, const Id& cref) {
    logBlock({line({" Oprfind; Problem with *.opr rule ID = ", cref, " Oprfind type ", code(kind)}),
              line({"Destination account = ", iacc, " but it should be 1"})});
    stop();
}

[[noreturn]] void accountZero(OprKind kind, std::int32_t iacc, const Id& cref) {
    logBlock({line({" Oprfind; Problem with *.opr rule ID = ", cref, " Oprfind type ", code(kind)}),
              line({"Destination Account = ", iacc, " but it should be >0"})});
    stop();
}

[[noreturn]] void readFailed(OprKind kind, std::int32_t ityopr, const Id& cref) {
    const std::string first = line({" Oprfind; Problem with *.opr rule ID = ", cref, " itype ", ityopr});
    if (kind == OprKind::ruleOnRecord)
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
    const OprRule& rule;
    OprKind kind;
    const OprLookup& how;
    OprFound& out;

    // What a search of a table of count entries does when the ID is not
    // there: an empty table cannot hold it, which stops the run, but for
    // plans, which a data set need not have.
    Missing missing(std::int32_t count) const {
        if (count == 0) return kind == OprKind::plan ? Missing::quiet : Missing::stop;
        return how.missing;
    }

    void riverNode();
    void station(const Table& t);
    void right(const Table& t);
    void earlierRule();
    void monthlySwitches();
    void interveningStructures(bool losses);
    void maxima();
    void ruleOnRecord();
};

// The ID is not in the table: stop, say so, or return quietly.
void notFound(const Call& c, const Table& t) {
    const Missing m = c.missing(t.count);
    const bool tells = m == Missing::stop ||
                       (m == Missing::report && (c.kind == OprKind::well || c.kind == OprKind::wellRight));
    if (tells) notFoundMessage(t, c.out.id, c.rule.id);
    if (m == Missing::stop) stop();
}

// A river node; one that is not found stops whatever is asked.
void Call::riverNode() {
    const std::int32_t is = findFirst(cid.cstaid, std::clamp(ind.numsta, 0, maxsta), out.id);
    if (is == 0) {
        logBlock({line({"  Oprfind; Problem with Right ID ", rule.id}),
                  line({" Source Stream ID = ", out.id, " in operations file (*.opr) "}),
                  " is not in the steam network file (*.rin)"});
        stop();
    }
    out.index = is;
    out.pos = is;
}

// Stations and plans.
void Call::station(const Table& t) {
    const std::int32_t i = findFirst(*t.ids, t.count, out.id);
    if (i == 0) {
        notFound(*this, t);
        return;
    }
    out.index = i;
    out.pos = i;
    const bool check = how.checkAccount;
    std::int32_t& acc = out.account;
    bool off = false;
    std::string_view what;
    switch (kind) {
        case OprKind::instream:
            // An instream flow has one account, whatever the check asks.
            if (acc != 1) accountNotOne(kind, acc, rule.id);
            acc = 1;
            off = ifr.ifrson(i) == 0;
            what = "Isf";
            break;
        case OprKind::reservoir:
            if (check) {
                const std::int32_t accounts = rs1.nowner(i + 1) - rs1.nowner(i);
                const std::int32_t a = std::abs(acc);
                if (a < 1 || a > accounts) {
                    logBlock({line({"  OprFind; Problem with *.opr rule ID = ", rule.id}),
                              line({"It has a source or destination account = ", acc}),
                              "which is not associated with this reservoir",
                              "Reconmend you revise the reservoir data (*.res)", "or operating rule (*.opr) data"});
                    stop();
                }
            }
            off = rs1.iressw(i) == 0;
            what = "Res";
            break;
        case OprKind::diversion:
            if (check && acc != 1) accountNotOne(kind, acc, rule.id);
            off = dv1.idvon(i) == 0;
            what = "Div";
            break;
        case OprKind::well:
            if (check && acc != 1) accountNotOne(kind, acc, rule.id);
            acc = 1;
            off = wel.idvonw(i) == 0;
            what = "Well";
            break;
        default:  // a plan
            acc = 1;
            off = std::lround(plancom.pon(i)) == 0;
            what = "Plan";
            break;
    }
    if (off) isOff(rule.type, what, out.id, rule.id);
}

// Rights, and the rule's tie to them.
void Call::right(const Table& t) {
    std::int32_t l = 0;
    if (kind == OprKind::wellRightOfStructure) {
        for (std::int32_t i = 1; i <= t.count && l == 0; ++i)
            if (rightOfStructure((*t.ids)(i), out.id)) l = i;
    } else {
        l = findFirst(*t.ids, t.count, out.id);
    }
    if (l == 0) {
        notFound(*this, t);
        return;
    }
    out.index = l;
    out.pos = l;
    const bool needsAccount = kind == OprKind::diversionRight || kind == OprKind::wellRight ||
                              kind == OprKind::wellRightOfStructure;
    if (needsAccount && how.checkAccount && out.account == 0) accountZero(kind, out.account, rule.id);

    std::int32_t& sw = kind == OprKind::instreamRight    ? ifr.iifron(l)
                       : kind == OprKind::reservoirRight ? rs1.irsrsw(l)
                       : kind == OprKind::diversionRight ? dv4.idvron(l)
                                                         : welr.idvrsww(l);
    // A rule whose source right is off does not operate either.
    if (how.on != OnMode::never && sw == 0) {
        ruleOff(rule.k);
        fyiRow(rule.nfyi, rule.type, rule.id, rule.k, out.id, sw, l, rule.id);
    }
    // A right the rule controls operates only through the rule.
    if (how.on == OnMode::control) {
        const std::int32_t was = sw;
        sw = 0;
        if (kind == OprKind::reservoirRight || kind == OprKind::diversionRight)
            fyiRow(rule.nfyi, rule.type, rule.id, rule.k, out.id, was, l, (*t.ids)(l));
    }
}

// An earlier rule, or an earlier carrier rule for its source.
void Call::earlierRule() {
    const std::int32_t count = earlierRules(rule.k);
    std::int32_t j = 0;
    for (std::int32_t i = 1; i <= count && j == 0; ++i) {
        if (cid.corid(i) != out.id) continue;
        const std::int32_t type = opr2.ityopr(i);
        if (kind == OprKind::carrierRule && type != carrierType && type != splitChannelType) continue;
        j = i;
    }
    if (j == 0) {
        if (missing(count) == Missing::stop) ruleNotFound(out.id, rule.id);
        return;
    }
    out.pos = j;
    const bool off = opr2.ioprsw(j) == 0;
    if (kind == OprKind::earlierRule) {
        out.index = j;
        if (how.on == OnMode::control && off) ruleOff(rule.k);
    } else {
        out.index = -opr2.iopsou(1, j);
        out.account = 1;
        // Any on-mode of control or above ties the rule to the carrier.
        if (code(how.on) >= code(OnMode::control) && off) ruleOff(rule.k);
    }
}

// The monthly switches of rule k, by the count field.
void Call::monthlySwitches() {
    const std::int32_t r = ruleIndex(rule.k, kind);
    const std::int32_t n = how.n;
    if (n == 0 || n == -8) {
        for (std::int32_t m = 1; m <= 12; ++m) opr1.imonsw(r, m) = 1;
        return;
    }
    if (n == 12 || n < -12) {
        if (!io::readl(oprUnit, {opr1.imonsw.seq2(r, 1, 12)}).ok()) readFailed(kind, rule.type, rule.id);
        return;
    }
    if (n < 0) {
        logBlock({line({"  Oprfind;  Problem Operating Right ", rule.id}),
                  line({" Do not expect ", n, " structures or"}), " month codes for this type of operating rule.",
                  " Note: a negative value indicates 12 monthly codes will",
                  " be provided plus iabs(n)-12 intervening structures"});
        stop();
    }
}

// The intervening structures of rule k (with their carrier losses); each
// is the last diversion structure with the ID.
void Call::interveningStructures(bool losses) {
    const std::int32_t r = ruleIndex(rule.k, kind);
    const std::int32_t n = how.n;
    const std::int32_t count = n > 0 && n != 12 ? n : n < 0 ? std::abs(n) - 12 : 0;
    if (count < 1) return;
    if (count > maxintern) {
        logBlock({line({"  Oprfind;  Problem Operating Right ", rule.id}),
                  line({" Number of intervening structures = ", count, " exceeds the dimension of ", maxintern})});
        stop();
    }
    const std::int32_t ndiv = std::clamp(ind.numdiv, 0, cid.cdivid.hi());
    const Missing m = ndiv == 0 ? Missing::stop : how.missing;
    const auto find = [&](std::int32_t i) {
        const Id id = oprc.cntern(i);
        const std::int32_t nd = findLast(cid.cdivid, ndiv, id);
        if (nd == 0 && m == Missing::stop) {
            logBlock({line({"  Oprfind;  Problem Operating Right ", rule.id}),
                      line({" Cannot find intervening ID  ", id})});
            stop();
        }
        opr2.intern(r, i) = nd;
    };

    if (!losses) {
        Id ids[maxintern];
        const io::ReadResult rr = io::readf(oprUnit, internRecord, {io::seq(ids, count)});
        if (!rr.ok() || endsData(io::lastRecord(oprUnit))) readFailed(kind, rule.type, rule.id);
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
        if (!rr.ok() || endsData(io::lastRecord(oprUnit))) readFailed(kind, rule.type, rule.id);
        oprc.cntern(i) = io::adjustl(id);
        opr2.OprLossC(r, i) = loss;
        logLine(io::lastRecord(oprUnit));
        find(i);
        // A loss outside 0..100 percent would make or lose more water than
        // the structure carries.
        if (loss < 0 || loss >= lossLimit) {
            logBlock({line({"  Oprfind;  Problem Operating Right ", rule.id}),
                      line({"Carrier loss  =", loss, " it should be >=0 and <=100"})});
            stop();
        }
    }
}

// The monthly and annual maxima of rule k.
void Call::maxima() {
    const std::int32_t r = ruleIndex(rule.k, kind);
    if (!io::readl(oprUnit, {opr1.oprmax.seq2(r, 1, 13)}).ok()) readFailed(kind, rule.type, rule.id);
}

// The ID of an earlier rule on the next record.
void Call::ruleOnRecord() {
    Id id;
    const io::ReadResult rr = io::readf(oprUnit, ruleRecord, {id});
    if (!rr.ok() || endsData(io::lastRecord(oprUnit))) readFailed(kind, rule.type, rule.id);
    out.id = io::adjustl(id);
    const std::int32_t count = earlierRules(rule.k);
    const std::int32_t j = findFirst(cid.corid, count, out.id);
    if (j == 0) {
        if (missing(count) == Missing::stop) ruleNotFound(out.id, rule.id);
        return;
    }
    out.index = j;
    out.pos = j;
}

}  // namespace

OprFound oprfind(const OprRule& rule, OprKind kind, const io::Text<12>& id, const OprLookup& how) {
    OprFound out;
    out.id = id;
    out.account = how.account;
    Call c{rule, kind, how, out};
    switch (kind) {
        case OprKind::riverNode: c.riverNode(); break;
        case OprKind::instream:
        case OprKind::reservoir:
        case OprKind::diversion:
        case OprKind::well:
        case OprKind::plan: c.station(tableOf(kind)); break;
        case OprKind::instreamRight:
        case OprKind::reservoirRight:
        case OprKind::diversionRight:
        case OprKind::wellRight:
        case OprKind::wellRightOfStructure: c.right(tableOf(kind)); break;
        case OprKind::earlierRule:
        case OprKind::carrierRule: c.earlierRule(); break;
        case OprKind::monthlySwitches: c.monthlySwitches(); break;
        case OprKind::intervening: c.interveningStructures(false); break;
        case OprKind::maxima: c.maxima(); break;
        case OprKind::interveningLosses: c.interveningStructures(true); break;
        case OprKind::ruleOnRecord: c.ruleOnRecord(); break;
        default:
            logBlock({line({"  Oprfind; Problem  Case ", code(kind), " not available"})});
            stop();
    }
    return out;
}

}  // namespace tav
