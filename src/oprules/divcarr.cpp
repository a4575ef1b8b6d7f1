/*
 * Carries one diversion right's water from its river node to a diversion or reservoir, and moves
 * nothing unless every test passes. The work runs on one Call record: serve checks the switch,
 * ends finds the places, limit and carrierAvail size the flow, and only then do take and
 * bookCarried change shared state. The order matters, since the limits must be read before the
 * river and the bookings change. A failed test leaves its reason in iwhy and the flow at zero, and
 * the detail report is then built from the same record.
 */
#include "oprules/divcarr.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/carrier.h"
#include "rights/handler.h"
#include "river/dnmfso.h"
#include "river/lagring.h"
#include "river/rtnsec.h"
#include "river/rtnsecr.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr std::int32_t code = 31;     // the rule type: its detail switch
constexpr std::int32_t rtnCode = 11;  // the code it gives the returns

// Why a call moved nothing, by iwhy (45 characters in the report).
constexpr std::array<std::string_view, 8> whyText = {
    "N/A",
    "Monthly Switch Off",
    "Source Structure Off",
    "Destination Reservoir is Off",
    "Destination diversion is Off",
    "Destination capacity is zero",
    "Available flow at source equals zero",
    "Available downstream flow or demand equals ze"};

// The fields must match the value list of detailLine in number and order: the eight integers run
// from the iteration to imcdX, the five reals from availX to divact.
constexpr std::string_view detailRow = "(a12,i5,1x,a4,i5,1x,a12,8i8,5f8.1,i8,1x,a45)";

// Flows are in cfs and space is a volume; fac turns a flow into the step's volume. Fields not
// reached before a stop keep their initial values, and the report relies on that.
struct Call {
    std::int32_t iw = 0, l2 = 0;
    float fac = 1;
    std::int32_t k = 0, s = 0, iscd = 0, ndns = 0, imcdX = 0, iwhy = 0;
    bool daily = false;
    bool carrier = false;  // the rule names a carrier
    CarrierDest des;
    float space = 0;
    float availX = -1, demand = -1, divalo = -1, divact = 0;

    bool toReservoir() const { return des.nr > 0; }
};

// The destination type is read from the rule and not from des, which is still empty when the call
// stopped at its switch or at the source structure.
void detailHeader(const Call& c) {
    const std::int32_t l2 = c.l2;
    io::writef(ind.nlog,
               "(' DivCarR (Type 31); Operation Right ID = ',a12,' Destination Type = ',a12,' Carrier (Y/N) = ',a3,"
               "' Reuse (Y/N) = ',a3)",
               {cid.corid(l2), io::Text<12>(opr2.iopdes(1, l2) > 0 ? "Diversion" : "Reservoir"),
                io::Text<3>(c.carrier ? "Yes" : "No"), io::Text<3>(opr1.ireuse(l2) > 0 ? "Yes" : "No")});
    logLine(
        " DivCarR      iyr mon   day ID              Iter      Iw  nwrord      l2      lr     Nd2   ipUse   imcdX"
        "  availX divreX2 divaloS psuplyT divactX    iwhy Comment");
    logLine(columnRule({{1, 12}, {3, 5}, {1, 13}, {14, 8}, {1, 46}}));
}

void detailLine(const Call& c, std::string_view cwhy) {
    const float f = c.fac;
    const std::int32_t ipln = opr1.ireuse(c.l2);
    // A call stopped before its source node was found has iscd 0, so the name is left blank
    // instead of indexing cstaid with 0.
    const io::Text<12> node = c.iscd >= 1 ? cid.cstaid(c.iscd) : io::Text<12>();
    io::writef(ind.nlog, detailRow,
               {io::Text<12>("DivCarR"), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, node, ind.iter, c.iw,
                sy2.nwrord(1, c.iw), c.l2, c.l2, opr2.iopdes(1, c.l2), ipln, c.imcdX, c.availX * f,
                c.demand * f, c.divalo * f, ipln > 0 ? plancom.psuplyT(ipln) * f : -1.0f, c.divact * f, c.iwhy,
                io::Text<45>(cwhy)});
}

std::string_view why(const Call& c) {
    return c.iwhy == 1 && c.daily ? "Daily switch Off" : whyText[std::size_t(c.iwhy)];
}

// Returns false so that a test can record its reason and end the call in one statement.
bool stopAt(Call& c, std::int32_t why) {
    c.iwhy = why;
    return false;
}

// Fills the record in the order the tests need it. Demand is set before its own test, so a stop
// with reason 5 still reports it; for a reservoir it keeps its -1 mark.
bool ends(Call& c) {
    const std::int32_t l2 = c.l2;
    c.k = opr2.iopsou(1, l2);
    c.s = dv4.idivco(1, c.k);
    if (dv1.idvon(c.s) == 0) return stopAt(c, 2);
    c.iscd = dv1.idvsta(c.s);
    c.ndns = sy2.ndnnod(c.iscd);
    c.des = carrierDest(l2);
    const CarrierDest& d = c.des;
    if (c.toReservoir()) return rs1.iressw(d.nr) == 0 ? stopAt(c, 3) : true;
    if (dv1.idvon(d.nd2) == 0) return stopAt(c, 4);
    c.demand = sy2b.divreq(d.iuse);
    if (c.demand < small || dv1.divcap(d.nd2) - dv1.divmon(d.nd2) <= small) return stopAt(c, 5);
    return true;
}

// The least limit wins. With a demand of 30, free capacity of 50 and 20 left in the decree, the
// first step gives 20; 15 free at the source cuts it to 15, and 12 in the carriers to 12. An
// overdrawn limit counts as zero.
float limit(Call& c) {
    const std::int32_t l2 = c.l2, s = c.s;
    float divalo = 0;
    if (c.toReservoir()) {
        const std::int32_t nr = c.des.nr;
        c.space = freeSpace(c.des.acc);
        // Room is a volume, so it is divided by fac to compare with the flows below.
        divalo = std::max(0.0f, storageRoom(nr, c.space, rs1.iressw(nr) != 3) / c.fac);
    } else {
        const std::int32_t nd2 = c.des.nd2;
        divalo = std::max(0.0f, std::min({c.demand, dv1.divcap(nd2) - dv1.divmon(nd2),
                                          dv4.dcrdiv(c.k) - dv3.divd(c.k)}));
    }
    divalo = std::max(0.0f, std::min(divalo, dv1.divcap(s) - dv1.divmon(s)));
    return std::max(0.0f, std::min(divalo, carrierRoom(l2)));
}

// The water leaves the river at the source; a diversion's returns go back
// to the river, or to the reuse plan's supply.
void take(const Call& c) {
    const CarrierDest& d = c.des;
    const float divact = c.divact;
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, divact, c.ndns, c.iscd, d.ipv);
    if (c.toReservoir()) return;
    std::int32_t ieff = 1;
    const std::int32_t ipln = opr1.ireuse(c.l2);
    // With no reuse plan the returns are routed to the river. With a plan and irturn 4, neither
    // branch runs and no return is routed.
    if (ipln == 0) {
        rtnsec(rtnCode, divact, 0, d.iuse, d.ipv, c.iscd, d.nd2, ieff);
        if (dv2.irturn(d.iuse) == 4) sy2.qstern(d.nd2) -= divact;
    } else if (dv2.irturn(d.iuse) != 4) {
        rtnsecr(rtnCode, divact, 0, d.iuse, d.ipv, c.iscd, d.nd2, ieff, ipln);
        // Set after the returns are routed, because it copies the plan's running total to its
        // station and does not add to it.
        sy3.qdiv(qdPlanSupply, plancom.ipsta(ipln)) = plancom.psuplyT(ipln);
    }
}

bool serve(Call& c, std::int32_t& ishort) {
    if (const RuleSwitch sw = ruleSwitch(c.l2); sw != RuleSwitch::on) {
        c.daily = sw == RuleSwitch::dayOff;
        return stopAt(c, 1);
    }
    if (!ends(c)) return false;
    const std::int32_t iscd = c.iscd;
    Arr1<float>& avtemp = sy4.avtemp;
    copyFlows(sy2b.avail, avtemp, ind.numsta);
    if (avtemp(iscd) < small) {
        // The only place that reports a shortage: stops for lack of demand, capacity or downstream
        // flow leave ishort at 0.
        if (!c.toReservoir() && dv2.irturn(c.des.iuse) < 4) ishort = 1;
        return stopAt(c, 6);
    }
    c.divalo = limit(c);
    c.availX = carrierAvail(c.des, iscd, c.ndns, false, c.imcdX);
    // A limit of 12 with 9 available gives 9. Both parts stay in the record, so the report shows
    // which one held.
    const float x = std::max(0.0f, std::min(c.divalo, c.availX));
    if (x < small) return stopAt(c, 7);
    // Set before take, which reads the flow from the record; until here it is 0, so each earlier
    // stop returns no diversion.
    c.divact = x;
    take(c);
    checkCarried(" Print 5; DivCarR ", " DivCarR", "DivCarR", c.iw, c.l2, c.des.iuse, iscd, c.ndns, c.divact);
    // The space passed on is the one limit measured before any booking; it stays 0 for a diversion
    // destination.
    bookCarried(c.l2, c.des, iscd, c.s, c.k, c.divact, c.fac, c.space);
    return true;
}

}  // namespace

void divcarr(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    a.divact = 0;
    a.ishort = 0;
    if (ind.ichk == 4) logLine(" DivCarR; Entering");
    Call c;
    c.iw = iw;
    c.l2 = l2;
    c.fac = stepFac();
    // Dividing by fac cancels the report's multiplication, so a value never worked out prints as
    // -1.
    c.availX = c.demand = c.divalo = -1.0f / c.fac;
    c.carrier = opr2.intern(l2, 1) > 0;
    // The result can be ignored, as divact and iwhy already tell how the call ended.
    serve(c, a.ishort);
    a.divact = c.divact;
    if (detailWanted(100 + code, cid.corid(l2))) {
        // Later calls are set apart by a blank line.
        if (a.ncallx == 0)
            detailHeader(c);
        else
            logLine("");
        // Counts reports, not calls, so the header comes with the first call that is actually
        // reported.
        ++a.ncallx;
        detailLine(c, c.divact > 0 ? whyText[0] : why(c));
    }
}

}  // namespace tav
