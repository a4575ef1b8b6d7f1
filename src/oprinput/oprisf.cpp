// The checks of the rules that serve instream flows, interstate compacts,
// the recovery program, sprinklers, soil moisture and the downstream call:
// types 12, 13, 15, 17, 18, 20, 21, 22, 23 and 40.
#include <cmath>
#include <cstdlib>

#include "frame/downstream.h"
#include "frame/idfind.h"
#include "frame/messages.h"
#include "io/units.h"
#include "oprinput/oprchk.h"

namespace tav {

namespace {

// The second record of the compact rules (17, 18) and of the recovery
// program (20): 64 columns not read, two values, then three IDs each with
// an integer; 20 integers follow that are not read.
constexpr std::string_view secondRecord = "(64x,2f8.0,3(1x,a12,i8))";

// A compact's initial surplus of -1 means none.
constexpr float noSurplus = 9999999.0f;

bool simulation() { return ind.ioptio == 2 || ind.ioptio == 8; }

// An instream station destination into iopdes(1); its node.
std::int32_t instreamDestination(OprRead& r) {
    const OprFound d = r.find(OprKind::instream, destId(r), destAccount(r));
    opr2.iopdes(1, r.k) = d.index;
    opr2.iopdes(2, r.k) = d.account;
    return d.index;
}

std::int32_t riverNode(OprRead& r, const io::Text<12>& id) { return r.find(OprKind::riverNode, id).index; }

// The second record into its values.
struct Second {
    float v1 = 0, v2 = 0;
    io::Text<12> id[3];
    std::int32_t iv[3] = {0, 0, 0};
};
Second secondRecordOf() {
    Second s;
    const io::ReadResult rr = io::readf(oprUnit, secondRecord,
                                        {s.v1, s.v2, s.id[0], s.iv[0], s.id[1], s.iv[1], s.id[2], s.iv[2]});
    if (rr.end() || (rr.ok() && io::endsData(io::lastRecord(oprUnit)))) oprEndOfFile();
    if (!rr.ok()) oprReadFault(io::lastRecord(oprUnit));
    for (io::Text<12>& id : s.id) id = io::adjustl(id);
    return s;
}

// A rule switched off by the reader, with the reason and where.
void turnedOff(OprRead& r, std::initializer_list<std::string_view> why, std::int32_t location) {
    opr2.ioprsw(r.k) = 0;
    logBlock({oprline({"  Oprinp; Warning for Operating ID                 = ", r.id})});
    for (std::string_view l : why) logLine(l);
    logLine(oprline({"Called at Location ", location}));
}

// 13: an instream flow set by an index flow upstream of it.
void indexFlow(OprRead& r) {
    monthly(r);
    carriers(r);
    const std::int32_t i = instreamDestination(r);
    const std::int32_t is = riverNode(r, source1Id(r));
    opr2.iopsou(1, r.k) = is;
    directTest(r, is, ifrNode(i));
}

// 15: an interruptible supply: in a dry year the station takes the water a
// senior diversion right could have diverted.
void interruptibleSupply(OprRead& r) {
    const std::int32_t k = r.k;
    const std::string head = oprline({"  Oprinp; Problem with Operation right = ", r.id});
    const std::int32_t i = findLast(cid.cifsid, ind.numifr, destId(r));
    if (i == 0)
        oprProblem({head, oprline({"   Destination ID ", destId(r),
                                   " from the operation file (*.opr)   is not in the instream flow station file (*.ifs)"})});
    opr2.iopdes(1, k) = i;
    if (opr2.iopdes(2, k) == 0) {
        logBlock({oprline({"  Oprinp; Problem with *.opr rule ID = ", r.id}),
                  oprline({"destination account = ", opr2.iopdes(2, k), " Reset to 1"})});
        opr2.iopdes(2, k) = 1;
    }
    const auto off = [&](std::int32_t location) {
        opr2.ioprsw(k) = 0;
        logBlock({oprline({"  Oprinp; Warning for Operating right type = ", r.type, " ID = ", r.id}),
                  "It is turned off because the Source ID or", "destination ID is turned off",
                  oprline({"Called at Location ", location})});
    };
    if (ifr.ifrson(i) == 0) off(23);

    const std::int32_t is = findLast(cid.cstaid, ind.numsta, source1Id(r));
    if (is == 0)
        oprProblem({head, oprline({"   Source Stream id ", source1Id(r), " in operations file (*.opr)"}),
                    " is not in the steam network file (*.rin)"});
    opr2.iopsou(1, k) = is;
    opr2.iopsou(3, k) = opr2.iopsou(2, k);  // the threshold of the index flow

    if (r.n > 0) {
        const io::ReadResult rr = io::readl(oprUnit, {opr1.imonsw.seq2(k, 1, 12)});
        if (rr.end()) oprEndOfFile();
        if (!rr.ok()) oprReadFault(io::lastRecord(oprUnit));
        std::int32_t on = 0, offs = 0;
        for (std::int32_t m = 1; m <= 12; ++m) {
            on += opr1.imonsw(k, m) == 2;
            offs += opr1.imonsw(k, m) == -1;
        }
        // The supply needs the month it switches on and the month it
        // switches off.
        if (on != 1 || offs != 1) {
            logBlock({head, "   The monthly switches must include:",
                      "   a 2 for month on and a -1 for month off you provided:"});
            io::writel(ind.nlog, {opr1.imonsw.seq2(k, 1, 12)});
            oprstop();
        }
    }

    const std::int32_t l = findLast(cid.cridid, ind.numdvr, source2Id(r));
    if (l == 0)
        oprProblem({head, oprline({" Cannot find source 1 or 2 (a water right) = ", source2Id(r)}),
                    " in the direct diversion right (*.ddr) file) or",
                    " in the operation (*.opr) file above this opr right"});
    opr2.iopsou(2, k) = l;
    right.roprnk(k) = right.rdvnk(l);

    const std::int32_t sw = opr2.ioprsw(k);
    if (std::abs(sw) > 1)
        oprProblem({head, " type 15 opr rules can only be on (1) or off (0) ",
                    oprline({" for the entire study period.  They cannot begin in ", sw})});
    if (dv4.idvron(l) == 0) {
        off(24);
    } else {
        // Until the index flow interrupts it the right operates; the rule
        // takes over in the years it does.
        dv4.idvron(l) = ind.iystr;
        opr2.ioprsw(k) = ind.iystr + 1;
    }

    const std::int32_t iscd = divNode(dv4.idivco(1, l));
    bool below = false;
    if (iscd >= 1)
        walkDown(iscd, sy2.ndnnod(iscd), [&](std::int32_t node) {
            below = node == ifr.ifrnod(i);
            return !below;
        });
    if (!below)
        oprProblem({head, oprline({" The destination instream flow ", destId(r)}),
                    oprline({" is not downstream of the source water right = ", source2Id(r)})});
}

// 17 and 18: the compact accounting of a basin.
void compact(OprRead& r) {
    const std::int32_t k = r.k;
    const std::int32_t basin = r.type == 17 ? 1 : 2;
    const Second s = secondRecordOf();
    opr2.rgPayBeg(basin) = s.v1;
    opr2.rgSur0(basin) = std::abs(s.v2 + 1.0f) < 0.001f ? noSurplus : s.v2;
    opr2.iopsou(6, k) = s.iv[0];
    opr2.iopsou(8, k) = s.iv[1];
    opr2.iopsou(10, k) = s.iv[2];
    monthly(r);
    (r.type == 17 ? opr2.irgrg : opr2.irgco) = 1;
    opr2.irgmode = 2;

    const std::int32_t i = instreamDestination(r);
    if (ifr.iifcom(i) != 1 && ifr.iifcom(i) != 3) {
        logLine(oprline({"  Oprinp; iifcom(ix)", i, ifr.iifcom(i)}));
        oprProblem({oprline({"  Oprinp; Problem with Operational right = ", r.id}),
                    "    The Rio Grande compact requires the instream flow",
                    "    station file (*.ifs) associated with the destination",
                    "    instream flow have a monthly data source ", "    (iifcom) = 1 if data is provided in *.ifm or ",
                    "    (iifcom) = 3 if data is provided in *.rfg"});
    }
    opr2.iopsou(1, k) = riverNode(r, source1Id(r));
    opr2.iopsou(3, k) = riverNode(r, source2Id(r));
    if (r.type == 18) opr2.iopsou(5, k) = riverNode(r, s.id[0]);
}

// 20: the recovery-program release.
void recoveryProgram(OprRead& r) {
    if (sjripc.isjrip != 1)
        oprProblem({oprHead(r), "Type 20 (SJRIP) in *.opr is on but ", " SJRIP control is off (isjrip=0 in *.ctl)."});
    const Second s = secondRecordOf();
    sjripc.sjavail = s.v1;
    sjripc.sjrela = s.v2;
    monthly(r);
    opr2.iopsou(1, r.k) = r.find(OprKind::reservoir, source1Id(r), {.on = OnMode::follow}).index;
}

// 21 and 22: sprinkler use and soil moisture need their switches of the
// control file; in a simulation a rule without them is switched off.
void specialSwitches(OprRead& r) {
    if (!simulation()) return;
    const std::int32_t location = r.type == 21 ? 25 : 26;
    if (effmaxc.ieffmax != 1 && tsfilec.itsfile != 10) {
        turnedOff(r, {"It is Turned off because Variable efficiency ", "(iefmfax) is off"}, location);
    } else if (tsfilec.itsfile < 1) {
        turnedOff(r, {"Turned off because the Annual Time Series file", "(itsfile) is off"}, location);
    } else if (r.type == 21 && wel.iwell != 1) {
        turnedOff(r, {"It is turned off because Wells (iwell) are off"}, location);
    } else if (r.type == 21 && sprinkc.isprink != 1) {
        turnedOff(r, {"It is turned off because sprinklers (isprink) are off"}, location);
    }
}

// 23: the downstream call, placed on the first instream right of its
// station.
void downstreamCall(OprRead& r) {
    dcallc.idcall = r.k;
    monthly(r);
    const std::int32_t i = instreamDestination(r);
    for (std::int32_t l = 1; l <= ind.numfrr; ++l) {
        if (ifr.iifcod(l) != i) continue;
        ifr.iifron(l) = -1;
        break;
    }
}

// 40: the South Platte compact, tied to an instream right.
void southPlatte(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    if (r.n != 1 && std::abs(r.n) != 13)
        oprProblem({oprHead(r), "This rule requires idum = 1 or -13 so that at least one",
                    "(intern(i)) value is read. Note:",
                    "For a type 40 rule intern(1) is an associated instream flow water right ID",
                    "For a type 41 rule intern(1) is an Out-of-Priority Plan"});
    readIds(r, 1, "destination water right");
    opr2.intern(k, 1) = r.find(OprKind::instreamRight, oprc.cntern(1), {.on = OnMode::control}).index;
    const std::int32_t i = instreamDestination(r);
    const std::int32_t is = riverNode(r, source1Id(r));
    opr2.iopsou(1, k) = is;
    opr2.iopsou(3, k) = riverNode(r, source2Id(r));
    directTest(r, is, ifrNode(i));
}

}  // namespace

void oprisf(OprRead& r) {
    switch (r.type) {
        case 12: break;  // it only restarts the walk
        case 13: indexFlow(r); break;
        case 15: interruptibleSupply(r); break;
        case 17:
        case 18: compact(r); break;
        case 20: recoveryProgram(r); break;
        case 21:
        case 22: specialSwitches(r); break;
        case 23: downstreamCall(r); break;
        default: southPlatte(r); break;
    }
}

}  // namespace tav
