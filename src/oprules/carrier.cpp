/*
 * Supplies the steps from which rules that carry river water to a diversion or a reservoir are
 * built. carrierSource and carrierDest turn a rule's codes into nodes, structures and accounts,
 * and sourceWhy and destinationWhy tell whether either end rules the call out. riverAtSource
 * refreshes the work copy of the available flow that carrierAvail then searches, so it has to come
 * first. carry changes the river, and the booking functions afterwards raise used capacities,
 * storage and totals. All of them work on shared common blocks, so what one call books narrows the
 * room the next one finds.
 */
#include "oprules/carrier.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/flowlist.h"
#include "oprules/setloss.h"
#include "rights/handler.h"
#include "river/accou.h"
#include "river/chekres.h"
#include "river/dnmfso.h"
#include "river/rtnmax.h"
#include "river/rtnsec.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr float noCarrier = 99999;  // the free capacity of a rule without carriers
constexpr std::int32_t bySpace = 1;  // accou: the split by free space

// Why a call of a carrier (type 11) moved nothing, by iwhy.
constexpr std::array<std::string_view, 28> carrierWhys = {
    "NA",
    "Monthly switch is off",
    "Source Structure Off",
    "Source Diversion Structure Off",
    "Destination Reservoir is Off",
    "Destination diversion is Off",
    "Destination Diversion Demand (Demand1) is Zero",
    "Destination Diversion Capacity (Caprem2) is Zero",
    "Available flow (AvailX) equals zero",
    "Res Destination Capacity (CapRem1) = zero",
    "Carrier Capacity (CapRem1) = zero",
    "Source right (DcrRem) = zero",
    "Res Demand (Demand1) = zero",
    "Res Destination Capacity (CapRem1) = zero",
    "Available Max Storage (CapRem2) = zero",
    "Available Target Storage (CapRem2) = zero",
    "Destination Res Right (RitRem1) = zero",
    "Div Destination capacity (CapRem2) = zero",
    "Carrier Capacity (CapRem1) = zero",
    "Div Destination demand (Demand2) = zero",
    "Carrier Capacity (CapRem1) = zero",
    "Div Destination Demand (Demand2) = zero",
    "Carrier Capacity (CapRem3) = zero",
    "Operating Limit (Oprlimt) = zero",
    "Available Flow (AvailX) = zero",
    "Available flow (AvailX) = zero",
    "Available flow (AvailX) = zero",
    "Available flow (AvailX) = zero"};

}  // namespace

// A code outside 0 to 27 gives an empty text instead of an index past the table.
std::string_view carrierWhy(std::int32_t iwhy) {
    return iwhy >= 0 && iwhy < std::int32_t(carrierWhys.size()) ? carrierWhys[std::size_t(iwhy)] : "";
}

CarrierSource carrierSource(std::int32_t l2, bool own) {
    CarrierSource s;
    s.NS1 = opr2.iopsou(1, l2);
    s.ndloc = opr2.iopsou(3, l2);
    if (s.NS1 > 0) {
        // The sign is ignored here, so on structure 12 both 12 and -12 become 0. The water leaves
        // at the structure's own node whatever ndloc holds.
        if (own && std::abs(s.ndloc) == s.NS1) s.ndloc = 0;
        s.ns = s.nloss = s.NS1;
        s.iscd = dv1.idvsta(s.ns);
        return s;
    }
    s.k = -s.NS1;
    if (repx.iopdesr(l2) >= 0) {
        s.kind = SourceKind::diversionRight;
        const std::int32_t nd = dv4.idivco(1, s.k);
        if (own && s.ndloc == -nd) s.ndloc = 0;
        // Only a negative ndloc moves the use of capacity. For a right of structure 5, ndloc -8
        // gives structure 8 and its node, while ndloc 3 keeps structure 5 and takes the node of
        // reservoir 3.
        s.ns = s.ndloc < 0 ? -s.ndloc : nd;
        s.nloss = s.ns;
        s.iscd = s.ndloc > 0 ? rs1.irssta(s.ndloc) : dv1.idvsta(s.ns);
        return s;
    }
    s.kind = SourceKind::reservoirRight;
    const std::int32_t nr = rs1.irsres(1, s.k);
    if (own && s.ndloc == nr) s.ndloc = 0;
    // ns stays 0 for a storage right even when it is operated at a structure; only nloss names
    // that structure. Code that indexes by ns has to look at the kind first.
    if (s.ndloc < 0) s.nloss = -s.ndloc;
    s.iscd = s.ndloc > 0 ? rs1.irssta(s.ndloc) : s.ndloc < 0 ? dv1.idvsta(-s.ndloc) : rs1.irssta(nr);
    return s;
}

std::string_view sourceTypeText(SourceKind kind) {
    switch (kind) {
    case SourceKind::structure: return "Diversion";
    case SourceKind::diversionRight: return "Diversion_WR";
    default: return "Reservoir_WR";
    }
}

std::int32_t sourceWhy(const CarrierSource& s) {
    // The kind is tested before idvon because a storage right has no structure number to look up.
    if (s.kind == SourceKind::reservoirRight || dv1.idvon(s.ns) != 0) return 0;
    return s.kind == SourceKind::structure ? 2 : 3;
}

void noSourceNode(std::string_view name, std::int32_t l2, const CarrierSource& s) {
    logLine(io::formatl({" " + std::string(name) + "; Problem with corid ", cid.corid(l2), s.NS1, s.k, s.ndloc,
                         s.iscd}));
    stopSeeLog(name);
}

std::array<std::string, 5> storageToDiversion(std::string_view title, std::int32_t type, std::int32_t l2) {
    return {io::formatl({"  " + std::string(title) + "; Problem with Operation Right ID = ", cid.corid(l2)}),
            "         The source is a reservoir right and the destination",
            "         is a diversion, which this rule cannot limit.",
            "         Recommend you carry the water to a reservoir or use a",
            io::formatl({"         Standard reservoir storage right, not a type", type})};
}

CarrierDest carrierDest(std::int32_t l2) {
    CarrierDest d;
    // A code of 0 passes both branches and leaves nd2, nr and node at 0.
    const std::int32_t des = opr2.iopdes(1, l2);
    if (des > 0) {
        d.nd2 = des;
        // A structure's users are numbered in a row, counted from 1 in the rule: iusbeg 40 and a
        // user of 3 give 42.
        d.iuse = dv1.iusbeg(des) + opr2.iopdes(2, l2) - 1;
        d.node = dv1.idvsta(des);
        // Integer division drops the lower four digits: a code of 12345 gives plane 1, and 2345
        // gives 0.
        d.ipv = dv1.idvcod(des) / 10000;
    } else if (des < 0) {
        d.nr = -des;
        d.node = rs1.irssta(d.nr);
        d.acc = ruleAccounts(d.nr, opr2.iopdes(2, l2));
    }
    return d;
}

std::int32_t destinationWhy(const CarrierDest& d, float demAdj, std::int32_t icall) {
    if (d.nr > 0) {
        if (rs1.iressw(d.nr) == 0) return 4;
        // The check going in is made only for a reservoir that is on. checkDestination makes the
        // one after the call, with 1 in place of 0.
        chekres(ind.nlog, 0, icall, ind.iyr, ind.mon, d.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
        return 0;
    }
    if (dv1.idvon(d.nd2) == 0) return 5;
    if (sy2b.divreq(d.iuse) < small) return 6;
    const float room = dv1.divcap(d.nd2) - dv1.divmon(d.nd2);
    // The room is restated as an amount at the source: room 8 with 0.8 arriving of each unit
    // allows 10 there. A demAdj of 0 or less counts as no room, which also avoids dividing by
    // zero.
    if ((demAdj > 0 ? room / demAdj : 0.0f) <= small) return 7;
    return 0;
}

bool riverAtSource(const CarrierDest& d, std::int32_t iscd, std::int32_t& ishort) {
    Arr1<float>& avtemp = sy4.avtemp;
    // The copy is made before the test, so avtemp is fresh even when the answer is false.
    copyFlows(sy2b.avail, avtemp, ind.numsta);
    if (avtemp(iscd) > small) return true;
    // The reservoir test has to come first: a reservoir destination leaves iuse at 0, which is no
    // user to look up in irturn.
    if (d.nr <= 0 && dv2.irturn(d.iuse) < 4) ishort = 1;
    return false;
}

float carrierRoom(std::int32_t l2) {
    float room = noCarrier;
    const std::int32_t n = carrierCount(l2);
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t nd = opr2.intern(l2, i);
        // The tightest carrier decides: rooms of 30, 12 and 20 give 12. A carrier used beyond its
        // capacity makes the result negative, and nothing here raises it to 0, so the caller has
        // to.
        room = std::min(room, dv1.divcap(nd) - dv1.divmon(nd));
    }
    return room;
}

void bookCarriers(std::int32_t l2, float divact) {
    const std::int32_t n = carrierCount(l2);
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t nd = opr2.intern(l2, i);
        // No limit is tested here, so divact must already have been held to carrierRoom. Two
        // carriers at the same node each add divact to that node's column.
        dv1.divmon(nd) += divact;
        sy3.qdiv(qdCarried, dv1.idvsta(nd)) += divact;
    }
}

void storeCarried(std::int32_t nr, const Accounts& a, float stored, float booked, float space) {
    // The storage and the accounts take the same volume, which keeps their totals in step; booked
    // may be larger when losses took part on the way.
    rs1.cursto(nr) += stored;
    sy3.qres(qrCarrierPriority, nr) += booked;
    accou(nr, rs1.ownmon, rs1.curown, account.accr, qrCarrierPriority, rs1.ownmax, a.first, a.count, space, stored,
          bySpace);
}

// Flow and volume stay apart here: divact goes to the capacities and the right's use, while
// stored, a volume, comes off what remains of a storage right.
void bookSource(const CarrierSource& s, float divact, float stored) {
    switch (s.kind) {
    case SourceKind::structure: dv1.divmon(s.ns) += divact; break;
    case SourceKind::diversionRight:
        // The capacity belongs to structure ns and the use to right k; with the right operated at
        // another structure, ns is not the right's own.
        dv1.divmon(s.ns) += divact;
        dv3.divd(s.k) += divact;
        break;
    case SourceKind::reservoirRight: rs1.ritrem(s.k) -= stored; break;
    }
}

void checkDestination(const CarrierDest& d, std::int32_t icall) {
    if (d.nr > 0) chekres(ind.nlog, 1, icall, ind.iyr, ind.mon, d.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
}

CarrierTake carrierTake(const CarrierDest& d, std::int32_t iscd, std::int32_t ndns, std::int32_t icx) {
    CarrierTake t;
    t.iscd = iscd;
    t.ndns = ndns;
    t.nd2 = d.nd2;
    t.iuse = d.iuse;
    t.ipv = d.ipv;
    t.icx = icx;
    return t;
}

float carrierAvail(const CarrierDest& d, std::int32_t iscd, std::int32_t ndns, bool supply, std::int32_t& imcd) {
    // Water taken at the source is missed at each node below it, so the least flow rules: 50, 20
    // and 35 going down allow 20.
    dnmfso(sy4.avtemp, iscd, ndns, imcd);
    float availX = sy4.avtemp(imcd);
    // imcd still names the node of least flow when qtribu or qstern turns out to be the tighter
    // limit.
    if (d.ipv == 1) availX = std::min(availX, sy2.qtribu(iscd));
    if (supply && d.nd2 > 0 && dv2.irturn(d.iuse) == 4) availX = std::min(availX, sy2.qstern(d.nd2));
    return availX;
}

std::int32_t carry(CarrierTake& t, float divalo, float availX, float& divact, std::int32_t& ishort) {
    divact = 0;
    const bool diversion = t.nd2 > 0;
    // A reservoir gets the empty range 0 to -1 without a look-up, since it has no user.
    const std::int32_t nb = diversion ? dv2.nrtn(t.iuse) : 0, ne = diversion ? dv2.nrtn(t.iuse + 1) - 1 : -1;
    const bool transmountain = diversion && dv2.irturn(t.iuse) == 4;
    // The river loses all of x, but only the delivered part produces returns: 10 taken with 0.9
    // delivered returns on 9.
    const auto take = [&t](float x) {
        takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, x, t.ndns, t.iscd, t.ipv);
        if (t.nd2 > 0) rtnsec(t.icx, x * t.delivered, 0, t.iuse, t.ipv, t.iscd, t.nd2, t.ieff);
    };

    // share and cap are applied only in cases 3 and 4. A caller with a limit that must hold in the
    // first two cases has to work it into divalo.
    if (!diversion || ne < nb || transmountain) {
        const float x = std::max(0.0f, std::min(availX, divalo));
        if (x < small) return 1;
        divact = x;
        // The returns go back before the river is debited.
        if (diversion) rtnsec(t.icx, x * t.delivered, 0, t.iuse, t.ipv, t.iscd, t.nd2, t.ieff);
        takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, x, t.ndns, t.iscd, t.ipv);
        // carrierAvail can read qstern as a limit, so the next call must find it lowered.
        if (transmountain) sy2.qstern(t.nd2) -= x;
        return 1;
    }
    if (divalo <= availX) {
        const float x = std::max(0.0f, divalo);
        if (x < small) return 2;
        divact = x;
        take(x);
        return 2;
    }
    // Limited below: the destination's own returns that come back above
    // the limiting node in this step let it take more.
    float pavail = 0;
    if (t.split) {
        rtnmaxc(t.iuse, nb, ne, t.iscd, t.ndns, small, pavail);
        if (t.ipv == 1) pavail = std::min(pavail, sy2.qtribu(t.iscd));
    } else {
        rtnmax(1, t.iuse, nb, ne, t.iscd, t.ndns, small, pavail, t.ieff);
    }
    // With pavail 40, share 0.5 and cap 15 the river gives 15: a divalo of 12 is met in full (case
    // 3), one of 18 is cut to 15 (case 4).
    const float allowed = std::min(t.share * pavail, t.cap);
    if (allowed >= divalo) {
        if (divalo < small) return 3;
        divact = divalo;
        take(divalo);
        return 3;
    }
    if (allowed < small) return 4;
    divact = allowed;
    take(allowed);
    if (effmaxc.ieffmax == 1 && !t.split) {
        // Variable efficiency: water still left below may be taken again,
        // all of it counted as coming back.
        std::int32_t imcd = t.iscd;
        // The search uses avail and not the work copy, because the first bite has just changed
        // avail.
        dnmfso(sy2b.avail, t.iscd, t.ndns, imcd);
        if (sy2b.avail(imcd) > small) {
            rtnmax(2, t.iuse, nb, ne, t.iscd, t.ndns, small, pavail, t.ieff);
            // The second bite keeps to what is left of each limit: divalo 30, cap 24 and 20
            // already taken, with pavail 6, give the least of 10, 6 and 4, which is 4.
            const float more = std::max(0.0f, std::min({divalo - divact, pavail, t.cap - divact}));
            if (more > small) {
                take(more);
                divact += more;
            }
        }
    }
    // Reached only after water was taken; the return above for an amount below small leaves ishort
    // as it was.
    if (dv2.irturn(t.iuse) < 4) ishort = 1;
    return 4;
}

NegativeLines carrierNegativeLines(std::string_view lead, std::int32_t icase, std::int32_t iw, std::int32_t l2,
                                   std::int32_t iuse, std::int32_t iscd, std::int32_t imcdX, std::int32_t imcd,
                                   float divact, float oprLosT, float availX, float fac) {
    const float f = fac;
    return {io::formatl({std::string(lead) + "Problem negative avail for Icase = ", icase}),
            "  IYR  MON ID                 IW      L2    IUSE    iscd   imcdx    imcd    DIVREQ    Divact"
            "   OprLosT    AvailX     Avail",
            columnRule({{1, 5}, {1, 5}, {1, 13}, {6, 8}, {5, 10}}),
            io::formatf("(i5,1x,a4,1x,a12,1x,6i8,20f10.2)",
                        {sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), cid.corid(l2), iw, l2, iuse, iscd, imcdX, imcd,
                         (iuse > 0 ? sy2b.divreq(iuse) : 0.0f) * f, divact * f, oprLosT * f, availX * f,
                         sy2b.avail(imcd) * f})};
}

bool riverNegative(std::int32_t iscd, std::int32_t ndns, std::int32_t& imcd) {
    dnmfso(sy2b.avail, iscd, ndns, imcd);
    // A least flow between -small and 0 still passes, so float rounding in the debits does not
    // count as a river driven dry.
    return sy2b.avail(imcd) < -small;
}

void checkCarried(std::string_view lead, std::string_view name, std::string_view routine, std::int32_t iw,
                  std::int32_t l2, std::int32_t iuse, std::int32_t iscd, std::int32_t ndns, float divact) {
    std::int32_t imcd = iscd;
    if (!riverNegative(iscd, ndns, imcd)) return;
    // A reservoir destination has user 0 and is shown with a demand of 0.
    const float demand = iuse > 0 ? sy2b.divreq(iuse) : 0.0f;
    bothLine(std::string(lead) + io::formatf("(6i10,f10.2,3i10,f10.2)", {sy1.iyrmo(ind.mon), ind.mon, iw,
                                                                          sy2.nwrord(1, iw), l2, iuse, demand,
                                                                          iscd, iscd, imcd, divact}));
    bothLine(std::string(name) + ": avail  ");
    flowList(sy2b.avail, true);
    logLine(std::string(name) + ": river  ");
    flowList(sy2b.river, false);
    // The stop ends the run, so both listings have to be written before it.
    stopSeeLog(routine);
}

void bookCarried(std::int32_t l2, const CarrierDest& d, std::int32_t iscd, std::int32_t s, std::int32_t k,
                 float divact, float fac, float space) {
    if (d.nr > 0) {
        // divact is a flow and the storage a volume: 10 with a fac of 2 stores 20. Without losses
        // the same amount is stored and booked.
        const float stored = fac * divact;
        storeCarried(d.nr, d.acc, stored, stored, space);
    } else {
        dv1.divusr(d.iuse) += divact;
        // Later rules for this user see only what is still unmet: a demand of 30 served with 10
        // leaves 20.
        sy2b.divreq(d.iuse) -= divact;
    }
    sy3.qdiv(qdCarried, iscd) += divact;
    sy3.qdiv(qdRiverPriority, iscd) += divact;
    dv1.divmon(s) += divact;
    if (k > 0) dv3.divd(k) += divact;
    opr2.divo(l2) += divact;
    bookCarriers(l2, divact);
    // When the destination is the source structure itself, its used capacity has already risen
    // above; the test keeps the same water from counting twice.
    if (d.nd2 > 0 && d.nd2 != s) {
        sy3.qdiv(qdCarrierPriority, d.node) += divact;
        dv1.divmon(d.nd2) += divact;
    }
}

}  // namespace tav
