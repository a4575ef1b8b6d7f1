#include "oprinput/oprinp.h"

#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "io/format.h"
#include "io/units.h"
#include "oprinput/oprchk.h"
#include "oprinput/oprtie.h"

namespace tav {

namespace {

using Id = io::Text<12>;

// The rule record.  The new form: ID, name, a field not read,
// administration number, the count of follow-on records, switch,
// destination, source 1 and source 2 each with an account, type, reuse
// plan, diversion type, loss, limit, first and last year (210 columns).
// The old form ends after the type, at column 151.
constexpr std::string_view newRecord =
    "(a12,a24,a12,f16.0,f8.0,i8,1x,a12,f8.0,1x,a12,f8.0,1x,a12,f8.0,i8,1x,a12,1x,a12,1x,2f8.0,2i8)";
constexpr std::string_view oldRecord = "(a12,a24,a12,f16.0,f8.0,i8,1x,a12,f8.0,1x,a12,f8.0,1x,a12,f8.0,i8)";
constexpr std::size_t oldWidth = 151;

// A follow-on record skipped for a rule that is off.
constexpr std::int32_t monthlyOnly = 12;

struct Record {
    Id id;
    io::Text<24> name;
    Id notRead;
    double admin = 0;
    float dumx = 0;
    std::int32_t onoff = 0;
    Id dest;
    float destAcc = 0;
    Id sou1;
    float sou1Acc = 0;
    Id sou2;
    float sou2Acc = 0;
    std::int32_t type = 0;
    Id reuse;
    Id divType;
    float loss = 0;
    float limit = 0;
    std::int32_t beg = 0;
    std::int32_t end = 0;
};

const Reader reader{"Oprinp", oprstop};

// The integer part of a count or an account field, toward zero; a value past the
// range of an integer is held at its end.
std::int32_t integerPart(float v) {
    constexpr float top = 2147483520.0f;  // the largest float below 2^31
    if (!(v > -top)) return -std::numeric_limits<std::int32_t>::max();
    if (v > top) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

// The records that follow rule k of a type, as its checks read them.
std::int32_t followOnRecords(std::int32_t type, std::int32_t n, float loss, float limit) {
    const std::int32_t m = n == monthlyOnly || n < -12 ? 1 : 0;  // monthly switches
    const std::int32_t count = interveningCount(n);
    const std::int32_t c = count > 0 ? 1 : 0;  // one record of carriers
    const std::int32_t lim = limit > 0.001f ? 1 : 0;
    switch (type) {
        case 8: return m + (n == 2 || std::abs(n) == 14 ? 1 : 0);
        case 12: case 21: case 22: return 0;
        case 15: return n > 0 ? 1 : 0;
        case 17: case 18: case 20: return 1 + m;
        case 19: case 23: case 42: case 43: return m;
        case 24: case 25: return m + (static_cast<std::int32_t>(loss) == 0 ? c : count) + 1;
        case 27: case 28: return m + c + lim;
        case 29: return m + lim;
        case 40: return m + (n == 1 || std::abs(n) == 13 ? 1 : 0);
        case 41: return m + c;
        case 45: return m + count;
        default: return m + c;
    }
}

// The follow-on records of a rule that is off, read as lines and dropped.
void skipRule(std::int32_t records) {
    std::string rec;
    for (std::int32_t i = 0; i < records; ++i) {
        const io::Status st = io::readRecord(oprUnit, rec);
        if (st == io::Status::end || (st == io::Status::ok && io::endsData(rec))) oprEndOfFile();
        if (st != io::Status::ok) oprReadFault(io::lastRecord(oprUnit));
    }
}

// The two forms announce themselves once each.
struct Forms {
    bool seenNew = false;
    bool seenOld = false;
};

void versionNote() {
    logBlock({"  Oprinp; Warning Tavilent Version 11.46 and greater revised",
              "          the input of a Carrier (type 11) and a Carrier with a",
              "          Diversion Limit (type 14): the source 1 account",
              "          (iopsou(2,1)) is the switch of the source right:",
              "          1 turns the right off as an ordinary right so that",
              "          it operates through the carrier only"});
}

void announce(Forms& f, bool old) {
    if (!old && !f.seenNew) {
        f.seenNew = true;
        logBlock({"  Oprinp; FYI new *.opr file determined", "That includes variable OprLoss and OprLimit",
                  "Start Date and End Date"});
        versionNote();
    }
    if (old && !f.seenOld) {
        f.seenOld = true;
        const std::initializer_list<std::string_view> lines = {
            "  Oprinp; Warning old *.opr file determined", "          It provides no carrier losses; recommend you",
            "          revise it to include the variables OprLoss,", "          OprLimit, ioBeg and ioEnd"};
        logBlock(lines);
        chkBlock(lines);
        versionNote();
    }
}

// Every rule starts from the values of an unread record.
void initialise() {
    opr1.imonsw.fill(1);
    opr2.intern.fill(0);
    opr2.ioBeg.fill(0);
    opr2.ioEnd.fill(9999);
    oprc.CdivTyp.fill(Id("Diversion"));
    opr1.OprPct.fill(0.0f);
    opr1.ireuse.fill(0);
    repx.iopdesr.fill(0);
    opr1.oprmax.fill(0.0f);
    opr2.oprmaxM.fill(0.0f);
    opr2.oprmaxA.fill(0.0f);
    opr2.divdS.fill(0.0f);
    opr2.divdE.fill(0.0f);
    opr2.divo.fill(0.0f);
    opr2.divopr.fill(0.0f);
    repx.irepn = 0;
    opr2.irgrg = opr2.irgco = opr2.irgmode = 0;
    opr2.iopty13.fill(0);
    opr2.idepl = 0;
    opr2.iexchg = 0;
    dcallc.idcall = 0;
    opr2.rgPayBeg.fill(0.0f);
    opr2.rgSur0.fill(0.0f);
    dv3.idvopr.fill(0);
    oprc.cntern.fill(Id());
}

// An ID "N/A" (and, for source 2 and the reuse plan, others) means none.
Id noneAs(const Id& id, std::initializer_list<std::string_view> nones) {
    for (std::string_view n : nones)
        if (id == n) return "NA";
    return id;
}

// Rule k as read, stored in the record.
void store(std::int32_t k, const Record& r) {
    cid.corid(k) = r.id;
    names.nameo(k) = r.name;
    right.roprnk(k) = r.admin;
    opr2.ioprsw(k) = r.onoff;
    opr2.ityopr(k) = r.type;
    opr2.OprLoss(k) = r.loss;
    opr2.OprLimit(k) = r.limit;

    oprc.ciopdeX(k) = noneAs(io::adjustl(r.dest), {"N/A"});
    oprc.ciopsoX1(k) = io::adjustl(r.sou1);
    oprc.ciopsoX2(k) = noneAs(io::adjustl(r.sou2), {"N/A", "0", ""});
    oprc.creuse(k) = noneAs(io::adjustl(r.reuse), {"N/A", ""});
    oprc.CdivTyp(k) = io::adjustl(r.divType);
    if (oprc.CdivTyp(k) == "Depletion") opr2.idepl = 1;
    if (r.type == 24 || r.type == 25) opr2.iexchg = 1;
    if (r.type >= 13 && r.type <= 15) opr2.iopty13(r.type - 12) = 1;

    opr2.iopdes(2, k) = integerPart(r.destAcc);
    opr2.iopsou(2, k) = integerPart(r.sou1Acc);
    opr2.iopsou(4, k) = integerPart(r.sou2Acc);
    // The source 2 account of a release is its release-type switch.
    if (r.type == 2 || r.type == 3 || r.type == 7 || r.type == 10) {
        opr2.iopsou(6, k) = opr2.iopsou(4, k);
        if (opr2.iopsou(6, k) >= 1) {
            opr2.iopsou(4, k) = 0;
            if (effmaxc.ieffmax < 1) opr2.iopsou(6, k) = 0;
        }
    }
}

// The years a rule operates, from its switch when the record gives none.
void yearWindow(std::int32_t k) {
    if (opr2.ioBeg(k) + opr2.ioEnd(k) >= 1) return;
    const std::int32_t s = opr2.ioprsw(k);
    if (s == 0) {
        opr2.ioBeg(k) = 0;
        opr2.ioEnd(k) = 0;
    } else if (s == 1) {
        opr2.ioBeg(k) = ind.iystr;
        opr2.ioEnd(k) = ind.iyend;
    } else if (s > 1) {
        opr2.ioBeg(k) = s;
        opr2.ioEnd(k) = ind.iyend;
    } else {
        opr2.ioBeg(k) = ind.iystr - 1;
        opr2.ioEnd(k) = -s;
    }
}

[[noreturn]] void tooMany(const Id& id) {
    oprProblem({oprline({"  Oprinp; Problem with operating right       = ", id}),
                oprline({" too many operation rights in *.opr,  maximum = ", maxopr}),
                oprline({" or number of operation rights plus comment is gt max * 2 = ", 2 * maxopr})});
}

// Reads the next rule record into r; false at the end of the rules.
bool nextRule(Record& r, Forms& forms, std::int32_t k) {
    std::int32_t iocode = 0;
    comment(oprUnit, ind.nlog, iocode);
    if (iocode == 2) return false;
    if (iocode == 3) oprReadFault(io::lastRecord(oprUnit));
    std::string rec;
    if (io::readRecord(oprUnit, rec) != io::Status::ok) oprReadFault(io::lastRecord(oprUnit));

    // Only a record that ends by column 151 is of the old form: a longer
    // one that cannot be read is a fault, not an old record.
    const std::size_t last = rec.find_last_not_of(' ');
    const bool old = last == std::string::npos || last < oldWidth;
    const io::ReadResult res =
        old ? io::parsef(rec, oldRecord,
                         {r.id, r.name, r.notRead, r.admin, r.dumx, r.onoff, r.dest, r.destAcc, r.sou1, r.sou1Acc,
                          r.sou2, r.sou2Acc, r.type})
            : io::parsef(rec, newRecord,
                         {r.id, r.name, r.notRead, r.admin, r.dumx, r.onoff, r.dest, r.destAcc, r.sou1, r.sou1Acc,
                          r.sou2, r.sou2Acc, r.type, r.reuse, r.divType, r.loss, r.limit, r.beg, r.end});
    if (!res.ok()) oprReadFault(rec);

    r.id = io::adjustl(r.id);
    if (r.id.blank() || r.id == "0" || r.id.view().starts_with("End")) return false;
    if (k > maxopr) tooMany(r.id);
    announce(forms, old);
    if (old) {
        r.reuse = "NA";
        r.divType = "NA";
        r.loss = 0;
        r.limit = 9999;
        r.beg = 0;
        r.end = 9999;
    } else if (r.type == 11 && r.limit < 0.001f) {
        r.limit = 9999;
    }
    return true;
}

bool simulation() { return ind.ioptio == 2 || ind.ioptio == 8; }

// Whether a rule of the type is on.
std::int32_t ruleOn(std::int32_t type) {
    for (std::int32_t k = 1; k <= ind.numopr; ++k)
        if (opr2.ityopr(k) == type && opr2.ioprsw(k) != 0) return k;
    return 0;
}

// The control file's sprinkler and soil-moisture switches and their rules
// go together in a simulation.
void switchedUses() {
    struct Use {
        std::int32_t type;
        std::int32_t sw;
        std::string_view on, todo, off;
    };
    const Use useList[] = {
        {21, sprinkc.isprink, " Sprinkler switch on (isprink) = ",
         "To do: Turn off sprinker use or add an operating rule or turn opr rule on.",
         "Sprinkler switch off (isoil) = "},
        {22, soilc.isoil, " Soil Moisture switch on (isoil) = ",
         "To do: Turn off soil moisture use or add an operating rule or turn opr rule on.",
         "Soil Moisture switch off (isoil) = "},
    };
    for (const Use& u : useList) {
        const std::int32_t k = ruleOn(u.type);
        if (u.sw == 1 && k == 0)
            oprProblem({oprline({u.on, u.sw, " but no type ", u.type}), " operating rule provided or it is off.", u.todo});
        if (u.sw == 0 && k != 0) {
            logBlock({oprline({u.off, u.sw, " but a type ", u.type}),
                      "operating rule provided.  Rule turned off & moving on"});
            opr2.ioprsw(k) = 0;
        }
    }
}

// An out-of-priority reservoir right names the rule that operates it.
void outOfPriorityRights() {
    for (std::int32_t l = 1; l <= ind.numrsr; ++l) {
        if (rs1.ityrsr(l) != -1) continue;
        bool named = false;
        for (std::int32_t k = 1; k <= ind.numopr && !named; ++k) named = cid.corid(k) == cid.copid(l);
        if (!named)
            oprProblem({oprline({"  Oprinp; Problem with operating right       = ", cid.copid(l)}),
                        oprline({"          Operation type                     = ", rs1.ityrsr(l)}),
                        oprline({"The ", cid.crrsid(l), " Reservoir Right type -1 has a problem;"}),
                        "    Cannot find a corresponding operational right type"});
    }
}

}  // namespace

void oprinp(std::int32_t iin) {
    bothLine(rule72());
    bothLine("  Oprinp; Operational File (*.opr) ");
    ind.numopr = 0;
    io::Text<256> filena;
    getfile(reader, iin, slotOperationalRight, filena);
    if (filena.view().starts_with("NA") || nofile(filena) || filena.blank()) {
        logLine("  Oprinp; FYI no operational rights provided");
        return;
    }
    openfile(reader, oprUnit, filena);
    skipn(oprUnit);
    initialise();

    OprRead r;
    Forms forms;
    std::int32_t k = 1;
    for (Record rec; nextRule(rec, forms, k); rec = Record{}, ++k) {
        store(k, rec);
        opr2.ioBeg(k) = rec.beg;
        opr2.ioEnd(k) = rec.end;
        yearWindow(k);
        if (rec.type < 1 || rec.type > maxoprt)
            oprProblem({oprline({"  Oprinp; Problem with Operation right = ", rec.id}),
                        oprline({"Operation type  = ", rec.type}), oprline({"Allowable range = ", maxoprt})});
        const std::int32_t n = integerPart(rec.dumx);
        if (opr2.ioprsw(k) != 0) {
            r.k = k;
            r.type = rec.type;
            r.dumx = rec.dumx;
            r.n = n;
            r.id = rec.id;
            oprchk(r);
        } else {
            skipRule(followOnRecords(rec.type, n, rec.loss, rec.limit));
        }
    }
    ind.numopr = k - 1;

    if (r.admin) logLine("  Oprinp; Warning See *.chk for details regarding: Operating Rights");
    logBlock({"  Oprinp; FYI Number of Operating    Rights = " + i5(ind.numopr)});
    if (simulation()) {
        switchedUses();
        outOfPriorityRights();
    }
    oprtie();
    io::close(oprUnit);
    if (r.admin)
        logBlock({"  Oprinp; Warning see *.chk for details regarding Operational",
                  "Rights that have a source Admin # not equal to", "the value in the operational right file"});
}

}  // namespace tav
