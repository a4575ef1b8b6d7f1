#include "rights/resrg1.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "river/accou.h"
#include "river/chekres.h"
#include "river/dnmfso.h"
#include "river/lagring.h"
#include "river/takout.h"
#include "rights/getcall.h"
#include "rights/handler.h"

namespace tav {

namespace {

constexpr std::int32_t chekresCode = 23;  // "ResRg1" in the check's name table
constexpr std::int32_t bySpace = 1;       // the account split by free space

// Why a call stored nothing, by iwhy.
constexpr std::array<std::string_view, 9> whyText = {
    "N/A",
    "Reservoir is off",
    "Available Flow (Avail) at reservoir = 0",
    "Available Storage in reservoir (caprem) is 0",
    "Available Storage in accounts (cursa) is 0",
    "Storage below Target (Tarcon) is 0",
    "Water Right (Ritrem) is 0",
    "",
    "Downstream Available flow (Availx) = 0"};

constexpr std::string_view detailRow = "(9x,a4,i5,1x,a4,2i5,1x,a12,8i8,14f8.0,i8,1x,a45)";

// What one call found, all volumes in af.
struct ResCall {
    std::int32_t iw = 0, l2 = 0, nr = 0, iown = 0, iscd = 0, ndns = 0;
    std::int32_t imcd = -999, iwhy = 0;
    float fac = 0;
    float caprem = 0;    // free capacity of the reservoir
    float cursa = 0;     // free space of the accounts the right fills
    float tarcon = -999;  // room below the target
    float ritrem1 = 0;   // the right's remaining volume at entry
    float stoalo = 0;    // what the right may store
    float paperfi = 0;   // paper fill charged with a storage
    float avail1 = 0;    // avail at the reservoir's node at entry
    float availx = 0;    // the least avail from the node down
    float actaf = 0;     // stored
};

void detailHeader(const ResCall& c) {
    storageHeader("  ResRg1; Standard Reservoir Storage ", "          Reservoir Right ID = ", cid.crrsid(c.l2));
    logLine(
        " ResRg1;   In  iyr  mon  idy iter cstaid        iressw      iw  nwrord      l2      nr  irsord    iown    imcd"
        "  VolMax  CurSto  CapRem  TarMax  TarCon PaperFi RitRem1  RitRem   Cursa  StoAlo  Avail1  AvailX      NA   ACTAF"
        "    iwhy Comment");
    logLine(columnRule({{1, 13}, {1, 5}, {1, 5}, {2, 5}, {1, 13}, {22, 8}, {1, 8}, {1, 46}}));
}

void detailLine(const ResCall& c, std::string_view label) {
    const std::int32_t nr = c.nr;
    io::writef(ind.nlog, detailRow,
               {label, sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, ind.iter, cid.cstaid(c.iscd),
                rs1.iressw(nr), c.iw, sy2.nwrord(1, c.iw), c.l2, nr, sy2b.irsord(2, c.iscd), c.iown, c.imcd,
                rs1.volmax(nr), rs1.cursto(nr), c.caprem, rs1.tarmax(nr), c.tarcon, c.paperfi, c.ritrem1,
                rs1.ritrem(c.l2), c.cursa, c.stoalo, c.avail1, c.availx, -1.0f, c.actaf, c.iwhy,
                io::Text<45>(whyText[std::size_t(c.iwhy)])});
}

// The free space of the accounts the right fills.
void accountSpace(ResCall& c) { c.cursa = freeSpace(c.iown, rs1.nrown(c.l2)); }

// From the free space of the accounts and the reservoir, what the right
// may store.
void allowance(ResCall& c) {
    const std::int32_t nr = c.nr, l2 = c.l2;
    c.tarcon = std::max(0.0f, rs1.tarmax(nr) - rs1.cursto(nr));
    const float ritrem = rs1.ritrem(l2);
    c.stoalo = std::max(0.0f, std::min({c.caprem, c.tarcon, ritrem, c.cursa}));
    // With the paper-fill option the right is charged for the part of what
    // it could fill that lies above the target too.
    c.paperfi = rs1.iressw(nr) == 3 ? std::max(0.0f, std::min({ritrem, c.caprem, c.cursa}) - c.tarcon) : 0.0f;
}

// The storage.  A call that ends early leaves the river and the
// reservoir as they were.
void store(ResCall& c, bool detail) {
    const std::int32_t nr = c.nr, l2 = c.l2, iscd = c.iscd;
    const float fac = c.fac;
    if (rs1.iressw(nr) == 0) {
        c.iwhy = 1;
        return;
    }
    chekres(ind.nlog, 0, chekresCode, ind.iyr, ind.mon, nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
    c.caprem = rs1.volmax(nr) - rs1.cursto(nr);
    c.avail1 = sy2b.avail(iscd) * fac;
    if (sy2b.avail(iscd) < small) {
        // A dry node calls out a right that had room to store.
        accountSpace(c);
        allowance(c);
        c.iwhy = 2;
        return;
    }
    if (c.caprem / fac < small) {
        c.iwhy = 3;
        return;
    }
    // Full accounts stop the right before its allowance is worked out: it
    // stored all it could, and calls nothing out.
    accountSpace(c);
    if (c.cursa / fac < small) {
        c.iwhy = 4;
        return;
    }
    allowance(c);
    if (c.tarcon / fac < small) {
        c.iwhy = 5;
        return;
    }
    if (rs1.ritrem(l2) / fac < small) {
        c.iwhy = 6;
        return;
    }
    if (detail) detailLine(c, "  In");

    const float divact = storableFlow(iscd, c.ndns, c.stoalo, fac, c.imcd);
    c.availx = sy2b.avail(c.imcd) * fac;
    if (divact < small) {
        c.iwhy = 8;
        return;
    }
    if (sy2b.avail(takeStored(iscd, c.ndns, divact)) < -small) {
        detailLine(c, " XXX");
        stopSeeLog("Resrg1");
    }

    c.actaf = divact * fac;
    if (divact > small) bookStored(nr, l2, c.actaf + c.paperfi, c.iown, rs1.nrown(l2), c.cursa, c.actaf, bySpace);
}

}  // namespace

void storageHeader(std::string_view title, std::string_view idLabel, const io::Text<12>& id) {
    logLine(rule72());
    logLine(title);
    io::writef(ind.nlog,
               "(a,a12,' Destination Type = ',a,' Source Type = ',a,' Carrier (Y/N) = ',a,' Reuse Plan (Y/N) = ',a)",
               {idLabel, id, "Reservoir", "Priority", "No", "No"});
    logLine("");
}

float freeSpace(std::int32_t iown, std::int32_t n) {
    float cursa = 0;
    for (std::int32_t k = iown; k < iown + n; ++k) cursa += rs1.ownmax(k) - rs1.curown(k);
    return cursa;
}

float storableFlow(std::int32_t iscd, std::int32_t ndns, float stoalo, float fac, std::int32_t& imcd) {
    dnmfso(sy2b.avail, iscd, ndns, imcd);
    return std::min(sy2b.avail(imcd), stoalo / fac);
}

std::int32_t takeStored(std::int32_t iscd, std::int32_t ndns, float divact) {
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, divact, ndns, iscd, 2);
    std::int32_t least = iscd;
    dnmfso(sy2b.avail, iscd, ndns, least);
    return least;
}

void bookStored(std::int32_t nr, std::int32_t l, float charge, std::int32_t iown, std::int32_t n, float cursa,
                float actaf, std::int32_t icx) {
    if (l > 0) rs1.ritrem(l) -= charge;
    rs1.cursto(nr) += actaf;
    sy3.qres(qrRiverPriority, nr) += actaf;
    accou(nr, rs1.ownmon, rs1.curown, account.accr, qrRiverPriority, rs1.ownmax, iown, n, cursa, actaf, icx);
}

void resrg1(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    ResCall c;
    c.iw = iw;
    c.l2 = l2;
    c.fac = stepFac();
    c.nr = rs1.irsres(1, l2);
    c.iown = rs1.nowner(c.nr) + rs1.irsres(2, l2) - 1;
    c.iscd = rs1.irssta(c.nr);
    c.ndns = sy2.ndnnod(c.iscd);
    c.ritrem1 = rs1.ritrem(l2);

    const bool detail = detailWanted(202, cid.crrsid(l2));
    if (detail) {
        if (a.ncallx == 0) detailHeader(c);
        ++a.ncallx;
    }
    store(c, detail);

    if (c.actaf < c.stoalo - small && c.nr > 0) getcall(c.iscd, callcom.icallo(c.iscd));
    // Off, or a limit of room, target, right or accounts that leaves too
    // little to record a call on any path, a dry node's too (they only fall
    // in a step).
    if (c.iwhy == 1) {
        a.spent = 1;
    } else if (c.iwhy >= 2 && c.iwhy <= 6) {
        ResCall left = c;
        accountSpace(left);
        allowance(left);
        a.spent = !(0.0f < left.stoalo - small) ? 1 : 0;
    }
    if (detail) detailLine(c, " Out");
    chekres(ind.nlog, 1, chekresCode, ind.iyr, ind.mon, c.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
}

}  // namespace tav
