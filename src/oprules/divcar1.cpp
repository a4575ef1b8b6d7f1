/*
 * Serves one rule by working out how much water the source may take, moving it down the river and
 * carriers, and then charging the demands and limits it used up. One Call record is passed through
 * the steps: ends resolves source and destination, limit finds the ceiling, carry takes the water
 * and book records it. Each step reads what earlier ones stored there, so their order matters. A
 * step that finds nothing to move leaves a reason number in iwhy and ends the chain. The detail
 * report is written from the same record afterwards, whether or not water moved.
 */
#include "oprules/divcar1.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/carrier.h"
#include "oprules/relframe.h"
#include "rights/handler.h"
#include "river/chekres.h"
#include "river/dnmfso.h"
#include "river/lagring.h"

namespace tav {

namespace {

constexpr std::int32_t code = 14;     // the rule type: the code of the checks and the detail switch
constexpr std::int32_t rtnCode = 3;  // the code it gives the returns

// Why a call moved nothing, by iwhy (45 characters in the report).
constexpr std::array<std::string_view, 12> whyText = {
    "NA",
    "Monthly switch is off",
    "Source structure is off",
    "Destination reservoir is Off",
    "Destination Diversion is Off",
    "Diversion Destination demand (Demand) is zero",
    "Diversion Destination capacity (CapRem2) is z",
    "Available flow (AvailX) is zero",
    "Available flow (AvailX) is zero",
    "Available flow (AvailX) is zero",
    "Available flow (AvailX) is zero",
    "Available flow (AvailX) is zero"};

// Eight integers run from iter to imcdX and seven flows from availX to divact, so this format, the
// header's columns and detailLine's arguments have to change together.
constexpr std::string_view detailRow = "(a12,i5,1x,a4,i5,1x,a12,8i8,7f8.1,i8,1x,a45)";

// What one call found.  Flows are cfs; -1 / fac marks a value the call
// never reached.
struct Call {
    std::int32_t iw = 0, l2 = 0;
    // Factor from cfs to acre-feet over the step: flows are multiplied by it, volumes divided by
    // it.
    float fac = 1;
    std::int32_t s = 0, k = 0;  // the source structure, and its right (0 none)
    // iwhy stays 0 when water moved; otherwise it indexes whyText.
    std::int32_t iscd = 0, ndns = 0, imcdX = 0, iwhy = 0;
    bool daily = false;
    CarrierDest des;
    float space = 0;  // a reservoir's accounts' free space, af
    float availX = -1, capRem2 = -1, demand = -1, divalo = -1, divact = 0;

    bool toReservoir() const { return des.nr > 0; }
};

void detailHeader(const Call& c) {
    const std::int32_t l2 = c.l2;
    const std::string_view dest = opr2.iopdes(1, l2) > 0 ? "Diversion" : "Reservoir";
    io::writef(ind.nlog,
               "(' DivCar1(Type 14); Operation Right ID = ',a12,' Destination Type = ',a12,' Carrier (Y/N) = ',a3,"
               "' Reuse Plan (Y/N) = No')",
               {cid.corid(l2), io::Text<12>(dest), io::Text<3>("Yes")});
    logLine(
        " DivCar       iyr mon   day ID              Iter      Iw  nwrord      l2      lr     Nd2   ipUse   imcdX"
        "  availX CapRem2  Demand divaloS psuplyT qdiv(18 divactX    iwhy Comment");
    logLine(columnRule({{1, 12}, {3, 5}, {1, 13}, {16, 8}, {1, 46}}));
}

void detailLine(const Call& c, std::string_view cwhy) {
    const float f = c.fac;
    const io::Text<12> node = c.iscd >= 1 ? cid.cstaid(c.iscd) : io::Text<12>();
    // The flow is read after the call has booked its take, so it includes this rule's own water.
    // The -1 is already in report units and is not scaled.
    const float carried = c.iscd >= 1 ? sy3.qdiv(qdCarried, c.iscd) * f : -1.0f;
    // l2 fills both the l2 and lr columns, and the psuplyT column is a fixed -1.
    io::writef(ind.nlog, detailRow,
               {io::Text<12>("DivCar1"), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, node, ind.iter, c.iw,
                sy2.nwrord(1, c.iw), c.l2, c.l2, opr2.iopdes(1, c.l2), opr1.ireuse(c.l2), c.imcdX, c.availX * f,
                c.capRem2 * f, c.demand * f, c.divalo * f, -1.0f, carried, c.divact * f, c.iwhy,
                io::Text<45>(cwhy)});
}

std::string_view why(const Call& c) {
    return c.iwhy == 1 && c.daily ? "Daily switch Off" : whyText[std::size_t(c.iwhy)];
}

bool stopAt(Call& c, std::int32_t why) {
    c.iwhy = why;
    return false;
}

// The source and the destination; false when the call ends.
bool ends(Call& c) {
    const std::int32_t l2 = c.l2;
    const std::int32_t sou = opr2.iopsou(1, l2);
    // A negative source names a diversion right, a positive one a structure: -7 gives right 7 and
    // the structure idivco holds for it, while 7 gives structure 7 and k = 0.
    c.k = sou < 0 ? -sou : 0;
    c.s = sou > 0 ? sou : dv4.idivco(1, c.k);
    if (dv1.idvon(c.s) == 0) return stopAt(c, 2);
    // Set after the switch test, so a source that is off is reported with a blank node.
    c.iscd = dv1.idvsta(c.s);
    c.ndns = sy2.ndnnod(c.iscd);
    c.des = carrierDest(l2);
    const CarrierDest& d = c.des;
    if (c.toReservoir()) {
        if (rs1.iressw(d.nr) == 0) return stopAt(c, 3);
        chekres(ind.nlog, 0, code, ind.iyr, ind.mon, d.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
        return true;
    }
    if (dv1.idvon(d.nd2) == 0) return stopAt(c, 4);
    // Stored before it is tested so that the report shows the demand that ended the call; CapRem2
    // then still prints as -1.
    c.demand = sy2b.divreq(d.iuse);
    if (c.demand < small) return stopAt(c, 5);
    c.capRem2 = dv1.divcap(d.nd2) - dv1.divmon(d.nd2);
    if (c.capRem2 <= small) return stopAt(c, 6);
    return true;
}

// The most the source may take.
float limit(Call& c) {
    const std::int32_t l2 = c.l2, s = c.s;
    float divalo = 0;
    if (c.toReservoir()) {
        // Kept in the record because book hands the same free space to bookCarried.
        c.space = freeSpace(c.des.acc);
        // The target always holds here, paper fill or not.
        divalo = std::max(0.0f, storageRoom(c.des.nr, c.space, true) / c.fac);
    } else {
        divalo = std::min(c.demand, c.capRem2);
        if (c.k > 0) divalo = std::min(divalo, dv4.dcrdiv(c.k) - dv3.divd(c.k));
        divalo = std::max(0.0f, divalo);
    }
    // With fac 2, 12 af left in divopr allows 6 cfs; if the source has 5 cfs free and the carriers
    // 4, the result is 4.
    divalo = std::min(divalo, dv1.divcap(s) - dv1.divmon(s));
    // The source's own demand, or what is left of the rule's limit.
    divalo = std::min(divalo, opr2.iopsou(2, l2) == 1 ? sy2b.divreq(dv1.iusbeg(s)) : opr2.divopr(l2) / c.fac);
    // A structure already diverting more than its capacity gives a negative difference, which
    // becomes zero here.
    divalo = std::max(0.0f, divalo);
    return std::max(0.0f, std::min(divalo, carrierRoom(l2)));
}

void book(const Call& c) {
    const std::int32_t l2 = c.l2, s = c.s;
    const CarrierDest& d = c.des;
    const float divact = c.divact;
    // divact is in cfs; fac goes along for the volumes in acre-feet.
    bookCarried(l2, d, c.iscd, s, c.k, divact, c.fac, c.space);
    // The source's own demand, or the rule's limit, falls by what it carried.
    if (opr2.iopsou(2, l2) == 1)
        sy2b.divreq(dv1.iusbeg(s)) -= divact;
    else
        opr2.divopr(l2) -= c.fac * divact;
    // nd2 is tested first so that the return code is looked up just for a diversion destination.
    if (d.nd2 > 0 && dv2.irturn(d.iuse) == 4) sy3.qdiv(qdPriorityTmtn, c.iscd) += divact;
}

bool serve(Call& c, std::int32_t& ishort) {
    if (const RuleSwitch sw = ruleSwitch(c.l2); sw != RuleSwitch::on) {
        c.daily = sw == RuleSwitch::dayOff;
        return stopAt(c, 1);
    }
    if (!ends(c)) return false;
    const std::int32_t iscd = c.iscd;

    if (!riverAtSource(c.des, iscd, ishort)) return stopAt(c, 7);
    // Needs the demand and capacity that ends stored for a diversion destination.
    c.divalo = limit(c);
    c.availX = carrierAvail(c.des, iscd, c.ndns, true, c.imcdX);
    CarrierTake t = carrierTake(c.des, iscd, c.ndns, rtnCode);
    const std::int32_t icase = carry(t, c.divalo, c.availX, c.divact, ishort);
    // The case from carry picks the reason, so case 2 gives 9; it may not exceed 4, as whyText
    // ends at 11.
    if (c.divact <= 0) return stopAt(c, 7 + icase);
    checkCarried(" divcar1; Print 5 ", " divcar1", "Divcar1", c.iw, c.l2, c.des.iuse, iscd, c.ndns, c.divact);
    book(c);
    return true;
}

}  // namespace

void divcar1(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    a.divact = 0;
    a.ishort = 0;
    if (ind.ichk == 4) logLine(" Divcar1; Entering");
    Call c;
    c.iw = iw;
    c.l2 = l2;
    c.fac = stepFac();
    // Dividing by fac makes the report's multiplication give -1 again: with fac 2, -0.5 is stored
    // and -1.0 printed.
    c.availX = c.capRem2 = c.demand = c.divalo = -1.0f / c.fac;
    // The result can be ignored, since divact and iwhy in the record tell the outcome.
    serve(c, a.ishort);
    a.divact = c.divact;
    // Also reached when the call ended early; des is still in its initial state if the rule or its
    // source was off.
    checkDestination(c.des, code);
    if (detailWanted(100 + code, cid.corid(l2)))
        releaseDetail(a.ncallx, [&] { detailHeader(c); }, [&] { detailLine(c, c.divact > 0 ? "NA" : why(c)); });
}

}  // namespace tav
