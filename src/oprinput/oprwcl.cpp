// The checks of a recharge well that delivers to a reservoir (type 44) and
// of a carrier with losses (type 45).
#include <cmath>

#include "frame/messages.h"
#include "io/format.h"
#include "oprinput/oprchk.h"

namespace tav {

namespace {

// The opening of the type 44 and 45 problems, after "  Oprinp; ".
std::string typeLine(const OprRead& r) {
    return io::formatf("('          Problem with Operation Type  = ',i3,' Right = ',a12)", {r.type, r.id});
}

// 44: a well right pumping into reservoir accounts (a recharge pond), less
// a loss on the way.
void rechargeWell(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    carriers(r);
    // The handler fills one account, or the first -n of them: an account
    // the reservoir does not have stops here.
    destination(r, OprKind::reservoir);
    const OprFound l = r.find(OprKind::wellRight, source1Id(r), {.on = OnMode::follow});
    opr2.iopsou(1, k) = l.index;
    sourceAdmin(r, right.rdvnkw(l.index), false);
    if (!none(oprc.creuse(k))) opr1.ireuse(k) = findPlan(r, oprc.creuse(k));
    // What reaches the reservoir is the pumping times 1 - loss: a loss of
    // 100 percent or more delivers nothing for any pumping.
    const float loss = opr2.OprLoss(k);
    if (loss < -0.001f || loss >= 100.0f)
        oprProblem({"  Oprinp; ", typeLine(r),
                    io::formatf("('          The operating loss should be >=0 and <100 not ',f8.2)", {loss}),
                    "          Recommend you revise the operating loss"});
}

// 45: a carrier with losses, its water perhaps shared with earlier rules of
// its source and owned in part.
void carrierWithLosses(OprRead& r) {
    const std::int32_t k = r.k;
    monthly(r);
    carriersWithLosses(r);

    const OprFound d = tryFind(r, OprKind::diversion, destId(r), destAccount(r));
    const bool toDiversion = d.found();
    opr2.iopdes(1, k) =
        toDiversion ? d.index
                    : -r.find(OprKind::reservoir, destId(r), destAccount(r)).index;

    std::int32_t s = 0, node1 = 0;
    const OprLookup onMode{.on = OnMode(opr2.iopsou(2, k))};
    if (const OprFound sd = tryFind(r, OprKind::diversion, source1Id(r)); sd.found()) {
        opr2.iopsou(1, k) = sd.index;
        s = sd.index;
        node1 = divNode(s);
    } else if (const OprFound dr = tryFind(r, OprKind::diversionRight, source1Id(r), onMode); dr.found()) {
        opr2.iopsou(1, k) = -dr.index;
        repx.iopdesr(k) = 1;
        s = dv4.idivco(1, dr.index);
        node1 = divNode(s);
    } else {
        const OprFound rr = r.find(OprKind::reservoirRight, source1Id(r), onMode);
        opr2.iopsou(1, k) = -rr.index;
        repx.iopdesr(k) = -1;
        node1 = resNode(rs1.irsres(1, rr.index));
    }

    opr2.iopsou(3, k) = 0;
    std::int32_t node2 = 0;
    if (!none(source2Id(r))) {
        if (const OprFound d2 = tryFind(r, OprKind::diversion, source2Id(r), {.on = OnMode::control}); d2.found()) {
            opr2.iopsou(3, k) = -d2.index;
            node2 = divNode(d2.index);
        } else {
            const std::int32_t nr = r.find(OprKind::reservoir, source2Id(r)).index;
            opr2.iopsou(3, k) = nr;
            node2 = resNode(nr);
        }
    }

    const std::int32_t p = reusePlan(r);
    if (p > 0 && !planIs(p, {8})) planTypeProblem(r, p);
    if (repx.iopdesr(k) != -1) carrierTests(r, s);

    const float loss = opr2.OprLoss(k);
    if (loss < -0.001f || loss > 100.001f)
        oprProblem({"  Oprinp; ", typeLine(r),
                    io::formatf("('          The operating loss should be >=0 and <=100 not ',f8.2)", {loss}),
                    "          Recommend you revise the operating loss"});

    // Shared water: a negative limit ties the rule to the earlier rules of
    // its source, the last of which leads.
    const float limit = opr2.OprLimit(k);
    opr2.iopsou(5, k) = 0;
    if (limit <= -0.001f) {
        opr2.iopsou(5, k) = k;
        for (std::int32_t m = 1; m <= 12; ++m) opr1.oprmax(k, m) = -1.0f;
    }
    if (limit < -0.001f) {
        for (std::int32_t j = 1; j < k; ++j) {
            if (opr2.ityopr(j) != 45 || opr2.iopsou(1, j) != opr2.iopsou(1, k)) continue;
            opr2.iopsou(5, k) = j;
            logLine(oprline({" Oprinp; Shared water", j, k, j}));
            if (std::abs(right.roprnk(j) - right.roprnk(k)) > 0.001)
                oprProblem({"  Oprinp; ", typeLine(r),
                            io::formatf("('          The variable Oprlimit = ',f5.0,' that indicates water')", {limit}),
                            io::formatf("('          is shared with Operating Rule = ',a12,' But the ')", {cid.corid(j)}),
                            "          Administration dates do not equal as follows:",
                            io::formatf("('          Administration date 1 = ',f16.5)", {right.roprnk(j)}),
                            io::formatf("('          Administration date 2 = ',f16.5)", {right.roprnk(k)}),
                            "          Reconmend you revise your operating rule data"});
        }
    }
    opr2.OprLimit(k) = 9999.0f;

    // Where the water is administered: a diversion destination at its own
    // source structure.
    if (node2 != 0 && toDiversion && node2 != node1)
        oprProblem({"  Oprinp; ", typeLine(r),
                    io::formatf("('          The Source location         = ',a12,' and ')", {source1Id(r)}),
                    io::formatf("('          the Administration location = ',a12)", {source2Id(r)}),
                    "          which is not currently supported. Note:",
                    "          A diversion destination must have its admin point", "          at the source structure",
                    "          Reconmend you revise your data or for a diversion",
                    "          destination to use a Type 16, 24 or 29 rule"});

    // The ownership percent, 100 when not given.
    const std::int32_t pct = opr2.iopsou(4, k);
    opr1.OprPct(k) = static_cast<float>(pct);
    if (pct < 1 || pct > 100) {
        logBlock({"  Oprinp; ", typeLine(r),
                  io::formatf("('          The Ownership percent (iopsou(4l) = ',i5,'%')", {pct}),
                  "          The ownership percent was added in Version 11.55",
                  "          For backward compatiblity a value of 0 is reset to = 100%",
                  "          Recommend you revise iopsou(4l) to be > 0 and </= 100."});
        opr2.iopsou(4, k) = 100;
        opr1.OprPct(k) = 100.0f;
    }
}

}  // namespace

void oprwcl(OprRead& r) {
    if (r.type == 44)
        rechargeWell(r);
    else
        carrierWithLosses(r);
}

}  // namespace tav
