/*
 * Narrows one amount, relact, through a chain of limits and then moves it from the source
 * reservoir's books to the destination's. resrpl resolves the accounts on both sides first, calls
 * limits, and calls exchange only when limits returns true. Flows are in cfs and contents in af,
 * with fac, the af per cfs of the step, converting between them. When limits ends the call early
 * relact is 0, so the totals and reports at the end serve both outcomes.
 */
#include "oprules/resrpl.h"

#include <algorithm>
#include <string_view>

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "oprules/relframe.h"
#include "river/accou.h"
#include "river/chekres.h"
#include "river/dnmfso.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr std::int32_t chekresCode = 5;  // "Resrpl" in the check's name table
constexpr std::int32_t byOwnership = 0;  // accou's split by the accounts' capacities
constexpr std::string_view name = "Resrpl";

// Eight integers, four volumes and the reason number fill the 13 columns of width 8 that
// detailHeader rules off, so a change here needs the same change in the headings and the rule.
constexpr std::string_view detailRow = "(a12,i5,1x,a4,i5,1x,a12,8i8,4f8.0,i8,1x,a24)";

struct ResrplCall : ReleaseCall {
    std::int32_t nr = 0, iown = 0, iscd = 0, ndns = 0;     // the source
    std::int32_t nrd = 0, irow = 0, nro = 0, idcd = 0, ndnsd = 0;  // the destination and its accounts
    // Stays -1 until dnmfso has found the tightest node; a detail row showing -1 comes from a call
    // that ended on an earlier limit.
    std::int32_t imcd = -1;
    float relmax = 0;    // what the source can release
    float pavail = 0;    // what the river from the destination down allows
    float cursa = 0;     // af: the destination accounts' free space
    float tarcon = -1;   // af: the room below the destination's target
    float relact = 0;    // exchanged
};

void detailHeader(const ResrplCall& c) {
    logLine("");
    io::writef(ind.nlog,
               "(' ResRpl (Type 5); Operation Right ID = ',a12,' Destination Type = ',a12,' Carrier (Y/N) = ',a3,"
               "' Reuse (Y/N) = ',a3)",
               {cid.corid(c.l2), io::Text<12>("N/A"), io::Text<3>("No"), io::Text<3>("No")});
    logLine(io::formatf("(a12,a5,1x,a4,a5,1x,a12)",
                        {io::Text<12>(" ResRpl"), "iyr", "mon", "day", io::Text<12>("ID")}) +
            "    Iter     Iw  nwrord      l2      lr    Nrd  iuse2X   imcdX  StoAlo  RplAlo  TarCon  Divact    iwhy"
            " Comment");
    logLine(columnRule({{1, 12}, {1, 5}, {1, 5}, {1, 5}, {1, 13}, {13, 8}, {1, 25}}));
}

void detailLine(const ResrplCall& c) {
    const std::int32_t iw = c.iw;
    io::writef(ind.nlog, detailRow,
               {io::Text<12>(" ResRpl"), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, io::Text<12>("N/A"),
                ind.iter, iw, sy2.nwrord(1, iw), c.l2, c.l2, c.nrd, -1, c.imcd, opr2.stoalo5, opr2.rplalo5, c.tarcon,
                c.relact * c.fac, c.iwhy, io::Text<24>(c.cwhy)});
}

void checkAccounts(std::int32_t iin, std::int32_t nr) {
    chekres(ind.nlog, iin, chekresCode, ind.iyr, ind.mon, nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
}

// Steps 2 to 9: the limits; false when nothing moves.
bool limits(ResrplCall& c) {
    const std::int32_t l2 = c.l2, nr = c.nr, nrd = c.nrd;
    const float fac = c.fac;
    if (ruleSwitch(l2, false) == RuleSwitch::monthOff) {
        c.because(1, "Monthly on off switch is");
        return false;
    }
    if (rs1.iressw(nr) == 0) {
        c.because(1, "Source Reservoir is off ");
        return false;
    }
    c.iscd = rs1.irssta(nr);
    c.ndns = sy2.ndnnod(c.iscd);
    checkAccounts(0, nr);
    if (rs1.iressw(nrd) == 0) {
        c.because(2, "Destination Reservoir is");
        return false;
    }
    c.idcd = rs1.irssta(nrd);
    c.ndnsd = sy2.ndnnod(c.idcd);
    checkAccounts(0, nrd);

    // With 5000 af stored, a minimum of 1000 and 3000 in the account, the supply is 3000 af; at 60
    // af per cfs that makes relmax 50 cfs.
    const float supply = std::max(0.0f, std::min(rs1.cursto(nr) - rs1.volmin(nr), rs1.curown(c.iown)));
    opr2.rplalo5 = supply;
    c.relmax = supply / fac;
    if (c.relmax < small) {
        c.because(3, "Source supply is zero");
        return false;
    }
    // The river at the source node already uses part of the outflow limit: with flomax 200 and 170
    // cfs flowing, 30 of those 50 cfs can go out.
    const float room = rs1.flomax(nr) - sy2b.river(c.iscd);
    if (room < small) {
        c.because(4, "Maximum reservoir releas");
        return false;
    }
    c.relmax = std::max(0.0f, std::min(c.relmax, room));

    // The destination takes the water at its node and below; the release
    // replaces it below the source.
    Arr1<float>& avtemp = sy4.avtemp;
    // The order matters where the two paths share nodes, because the second walk overwrites the
    // first and so counts the release there. Reversed, a shared node with 3 cfs available and a
    // release of 30 would stand at 3 instead of 33 and hold the exchange down.
    walkDown(c.idcd, c.ndnsd, [&](std::int32_t is) { avtemp(is) = sy2b.avail(is); });
    walkDown(c.iscd, c.ndns, [&](std::int32_t is) { avtemp(is) = sy2b.avail(is) + c.relmax; });
    dnmfso(avtemp, c.idcd, c.ndnsd, c.imcd);
    c.pavail = std::min(avtemp(c.imcd), c.relmax);
    if (c.pavail <= small) {
        c.because(5, "Available flow (pavail) ");
        return false;
    }
    // Where the destination lies below the source its trial flow includes the release, so the flow
    // available there before the exchange is tested separately.
    if (sy2b.avail(c.idcd) < small) {
        c.because(6, "Available flow at destin");
        return false;
    }

    c.cursa = 0;
    for (std::int32_t i = c.irow; i < c.irow + c.nro; ++i) c.cursa += rs1.ownmax(i) - rs1.curown(i);
    c.tarcon = rs1.tarmax(nrd) - rs1.cursto(nrd);
    // tarcon is negative when the destination already stands above its target; the floor below
    // turns that into no storage, while the detail row still shows the negative room.
    float stoalo = std::min({rs1.volmax(nrd) - rs1.cursto(nrd), c.tarcon, c.cursa});
    if (const std::int32_t k = repx.iopdesr(l2); k > 0) stoalo = std::min(stoalo, rs1.ritrem(k));
    stoalo = std::max(stoalo, 0.0f);
    opr2.stoalo5 = stoalo;
    c.relact = stoalo / fac;
    // The caller adds relact to divo whatever is returned, so a negligible amount is cleared
    // before leaving.
    if (c.relact <= small) {
        c.relact = 0;
        return false;
    }
    // Room of 1200 af is 20 cfs at 60 af per cfs and stands against a pavail of 30; with a pavail
    // of 15 the exchange is 15 cfs, or 900 af.
    c.relact = std::min(c.relact, c.pavail);
    return true;
}

// The exchange and its books (steps 10 and 11).
void exchange(ResrplCall& c) {
    const std::int32_t nr = c.nr, nrd = c.nrd;
    // Must be read before either takout, since both can change the flow at this node; setAvail
    // puts it back afterwards.
    const float kept = sy2b.avail(c.iscd);
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, c.relact, c.ndnsd, c.idcd, 1);
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, -c.relact, c.ndns, c.iscd, 1);
    setAvail(c.iscd, kept);

    const float relaf = c.relact * c.fac;
    // The same volume enters two columns, qrStorageExchange and qrToElsewhere, for the reservoir
    // and its account, but the contents fall only once. relexc is a flow and takes cfs.
    account.accr(qrStorageExchange, c.iown) += relaf;
    sy3.qres(qrStorageExchange, nr) += relaf;
    rs1.cursto(nr) -= relaf;
    rs1.relexc(nr) += c.relact;
    rs1.curown(c.iown) -= relaf;
    sy3.qres(qrToElsewhere, nr) += relaf;
    account.accr(qrToElsewhere, c.iown) += relaf;

    sy3.qres(qrExchangeReservoir, nrd) += relaf;
    rs1.cursto(nrd) += relaf;
    // limits kept relaf within cursa, so the accounts together have room for it. The reservoir's
    // total and its accounts must rise by the same volume, or the two would no longer agree.
    accou(nrd, rs1.ownmon, rs1.curown, account.accr, qrExchangeReservoir, rs1.ownmax, c.irow, c.nro, c.cursa, relaf,
          byOwnership);
    // What the destination's storage right may still store falls with it,
    // as its own storage lowers it.
    if (const std::int32_t k = repx.iopdesr(c.l2); k > 0) rs1.ritrem(k) -= relaf;
}

}  // namespace

void resrpl(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    ResrplCall c;
    // Has to come first: limits divides by c.fac, and nothing later in this function sets it.
    releaseStart(c, iw, l2, {105}, " Resrpl; Type 5 Processing ", "N/A");
    // The accounts, read before the switches: one that names none stops the
    // run whenever the rule's turn comes.
    c.nr = opr2.iopsou(1, l2);
    c.iown = ruleAccount(name, l2, "source account iopsou(2)", c.nr, opr2.iopsou(2, l2));
    c.nrd = opr2.iopdes(1, l2);
    ruleAccountRange(name, l2, "destination account iopdes(2)", c.nrd, opr2.iopdes(2, l2), c.irow, c.nro);

    if (limits(c)) exchange(c);

    a.divact = c.relact > small ? c.relact : 0.0f;
    opr2.divo(l2) += c.relact;
    releaseMark(name, 12, l2, c.iwhy);
    if (c.detail) releaseDetail(a.ncallx, [&] { detailHeader(c); }, [&] { detailLine(c); });
    checkAccounts(1, c.nr);
    checkAccounts(1, c.nrd);
}

}  // namespace tav
