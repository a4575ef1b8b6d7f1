/*
 * Settles water held out of priority in one account: it is spilled, booked over to another
 * account, or left where it is with a reason. resoop looks up the accounts and rights, serve tests
 * the limits in a fixed order and does the storage changes, and resoop then books the amount and
 * runs the reservoir check on every path. A spill ends the call, so one call never both spills and
 * books over. Volumes are in af and only relact is a flow, so it passes through fac wherever the
 * two meet.
 */
#include "oprules/resoop.h"

#include <algorithm>
#include <string_view>

#include "frame/downstream.h"
#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/relframe.h"
#include "river/chekres.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr std::int32_t chekresCode = 8;  // the type 8 handler's entry in the check's name table
constexpr std::string_view name = "ResOop";

// A limit that still shows -1 in the detail row was not reached before the call ended. These are
// volumes printed as they stand, so plain -1 serves and mark is not needed.
struct ResoopCall : ReleaseCall {
    std::int32_t nr = 0, iown = 0, iscd = 0;  // the out-of-priority account
    std::int32_t nrd = 0, idow = 0;           // the destination account
    std::int32_t nrr = 0, nrwr = 0;           // the senior and the junior storage rights
    float seniorA = -1;   // af: the room of the senior right's reservoir
    float tarcon = -1;    // af: the destination's room below its target
    float source = -1;    // af: what the source gives
    float dest = -1;      // af: what the destination takes
    float oop = -1;       // af: out-of-priority storage the senior has no room for
    float spill = 0;      // af
    float relact = 0;     // cfs: booked over
};

void detailHeader(const ResoopCall& c) {
    logBlock({"  ResOop; Out-of-Priority Storage (Type 8)"});
    io::writef(ind.nlog,
               "(' Operation Right ID = ',a12,' Destination Type = ',a12,' Source Type = ',a12,"
               "' Carrier (Y/N) = ',a3,' Reuse Plan (Y/N) = ',a3)",
               {cid.corid(c.l2), io::Text<12>("Reservoir"), io::Text<12>("Reservoir"), io::Text<3>("No"),
                io::Text<3>("No")});
    logLine("        Year Mon  Day Iter   Iw   l2   nr iown  nrd idow  nrr nrwr    curown    SeniorA   ritremS"
            "   ritremJ    TarCon    SouCap    DesCap       OOP     Spill    Relact    curowD    cursto   cursto2"
            " iwhy Comment");
}

// Written before serve and again after it, so the two rows show the accounts before and after the
// call. A right index of 0 or less prints -1 in place of a lookup.
void detailLine(const ResoopCall& c, std::string_view when) {
    const float f = c.fac;
    io::writef(ind.nlog, "(4x,a4,i5,2x,a3,10i5,13f10.0,i5,1x,a48)",
               {io::Text<4>(when), sy1.iyrmo(ind.mon), io::Text<3>(charx.xmonam(ind.mon).view()), daycom.idy,
                ind.iter, c.iw, c.l2, c.nr, c.iown, c.nrd, c.idow, c.nrr, c.nrwr, rs1.curown(c.iown), c.seniorA,
                c.nrr > 0 ? rs1.ritrem(c.nrr) : -1.0f, c.nrwr > 0 ? rs1.ritrem(c.nrwr) : -1.0f, c.tarcon, c.source,
                c.dest, c.oop, c.spill, c.relact * f, rs1.curown(c.idow), rs1.cursto(c.nr), rs1.cursto(c.nrd),
                c.iwhy, io::Text<48>(c.cwhy)});
}

// Steps 1 to 6; the spill or the bookover, or why there is neither.
void serve(ResoopCall& c) {
    const float fac = c.fac;
    if (ruleSwitch(c.l2, false) == RuleSwitch::monthOff) {
        c.because(1, "Month Off");
        return;
    }
    if (rs1.iressw(c.nr) == 0) {
        c.because(2, "Source Reservoir is Off");
        return;
    }
    if (rs1.iressw(c.nrd) == 0) {
        c.because(3, "Destination Resrvoir is Off");
        return;
    }
    // The room is that of the reservoir the senior right belongs to, which need not be the source
    // reservoir.
    const std::int32_t senior = rs1.irsres(1, c.nrr);
    c.seniorA = rs1.volmax(senior) - rs1.cursto(senior);

    // What the account holds beyond what its junior right may still store
    // goes to the river; its node's available flow does not rise.
    if (rs1.curown(c.iown) > rs1.ritrem(c.nrwr)) {
        // With 500 af in the account and 450 af left to the junior right, 50 af spill. ritrem
        // itself is not changed by a spill.
        const float e = c.spill = rs1.curown(c.iown) - rs1.ritrem(c.nrwr);
        // Read before takout, whose negative amount puts the water into the river arrays; setAvail
        // then puts this value back for the node itself.
        const float kept = sy2b.avail(c.iscd);
        takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, -e / fac, sy2.ndnnod(c.iscd), c.iscd, 1);
        setAvail(c.iscd, kept);
        rs1.cursto(c.nr) -= e;
        rs1.curown(c.iown) -= e;
        opr1.tarrel(c.nr) += e / fac;
        account.accr(qrSpill, c.iown) += e;
        c.because(4, "OOP account is spilling");
        return;
    }

    // Every limit compared as a flow: volumes over fac.
    c.oop = std::max(0.0f, rs1.curown(c.iown) - c.seniorA);
    if (c.oop / fac <= small) {
        c.because(5, "OOP storage is less than the senior available");
        return;
    }
    const float space = rs1.ownmax(c.idow) - rs1.curown(c.idow);
    // Within one reservoir the total content does not change, so neither the minimum volume nor
    // the target limits the move, and tarcon keeps its -1.
    if (c.nrd == c.nr) {
        c.source = rs1.curown(c.iown);
        c.dest = space;
    } else {
        c.source = std::max(0.0f, std::min(rs1.cursto(c.nr) - rs1.volmin(c.nr), rs1.curown(c.iown)));
        c.tarcon = rs1.tarmax(c.nrd) - rs1.cursto(c.nrd);
        c.dest = std::max(0.0f, std::min(space, c.tarcon));
    }
    if (c.dest / fac <= small) {
        c.because(6, "Destination capacity is zero");
        return;
    }
    if (c.source / fac <= small) {
        c.because(7, "Source capacity is zero");
        return;
    }
    // With fac 2, a source of 300 af, a destination of 120 af and 50 af out of priority give 25
    // cfs, which is 50 af again below.
    c.relact = std::max(0.0f, std::min({c.source / fac, c.dest / fac, c.oop / fac}));
    if (c.relact <= small) {
        c.relact = 0;
        c.because(8, "Diversion = 0");
        return;
    }
    const float relaf = c.relact * fac;
    // Reservoir content and account move by the same amount on each side; if one were left out,
    // the accounts would no longer add up to the content. Within one reservoir the two changes of
    // cursto cancel.
    rs1.cursto(c.nr) -= relaf;
    rs1.curown(c.iown) -= relaf;
    rs1.cursto(c.nrd) += relaf;
    rs1.curown(c.idow) += relaf;
    sy3.qres(qrCarrierStorage, c.nrd) += relaf;
    account.accr(qrCarrierStorage, c.idow) += relaf;
    sy3.qres(qrBookedOut, c.nr) += relaf;
    account.accr(qrBookedOut, c.iown) += relaf;
    // The account held no more than ritrem, or the call would have ended in the spill, so the
    // floor of 0 only catches rounding.
    rs1.ritrem(c.nrwr) = std::max(0.0f, rs1.ritrem(c.nrwr) - relaf);
}

}  // namespace

void resoop(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    ResoopCall c;
    releaseStart(c, iw, l2, {108}, "");
    c.nr = opr2.iopsou(1, l2);
    // The field counts accounts within the reservoir; from here on iown and idow are indices over
    // all reservoirs. A bad field stops the run before anything is moved.
    c.iown = ruleAccount(name, l2, "source account iopsou(2)", c.nr, opr2.iopsou(2, l2));
    c.iscd = rs1.irssta(c.nr);
    c.nrd = opr2.iopdes(1, l2);
    c.idow = ruleAccount(name, l2, "destination account iopdes(2)", c.nrd, opr2.iopdes(2, l2));
    c.nrr = opr2.iopsou(3, l2);
    c.nrwr = opr2.intern(l2, 1);
    if (c.detail) {
        // The header must come before the "In" row, so it is written here, and releaseDetail gets
        // an empty header at the end. Only the "Out" row raises ncallx.
        if (a.ncallx == 0) detailHeader(c);
        detailLine(c, "In");
    }

    serve(c);

    // Only the bookover counts as the rule's amount; after a spill relact is still 0.
    const float moved = c.relact;
    opr2.divo(l2) += moved;
    a.divact = moved >= small ? moved : 0.0f;
    chekres(ind.nlog, 1, chekresCode, ind.iyr, ind.mon, c.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
    if (c.detail) releaseDetail(a.ncallx, [] {}, [&] { detailLine(c, "Out"); });
}

}  // namespace tav
