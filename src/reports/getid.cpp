/*
 * Translates between IDs and river nodes over the tables of structures, rights and stations. getid
 * goes from an ID to its table entry and node, with itype choosing the tables to search; getsta
 * goes from a node back to an entry and its ID. Their type codes differ: 3 means the cifsid table
 * in getsta but the corid table in getid.
 */
#include "reports/getid.h"

#include <initializer_list>

#include "common/cid.h"
#include "common/dv1.h"
#include "common/ifr.h"
#include "common/ind.h"
#include "common/plancom.h"
#include "common/rs1.h"
#include "common/sy2.h"
#include "common/wel.h"
#include "frame/idfind.h"
#include "frame/messages.h"
#include "io/format.h"

namespace tav {

namespace {

bool among(std::int32_t itype, std::initializer_list<std::int32_t> kinds) {
    for (std::int32_t k : kinds)
        if (k == itype) return true;
    return false;
}

}  // namespace

void getid(std::int32_t itype, std::int32_t& node, std::int32_t& index, std::int32_t& count, const io::Text<12>& id) {
    // An ID found nowhere leaves all three at 0, because a table without a match changes nothing.
    node = index = count = 0;
    // One table: the first entry with the ID, and its node.
    auto in = [&](const Arr1<io::Text<12>>& ids, std::int32_t n, auto nodeOf) {
        const std::int32_t k = findFirst(ids, n, id);
        if (k == 0) return false;
        index = k;
        node = nodeOf(k);
        return true;
    };
    // The order of the tables is their rank, as the first hit returns: type 0 tries cdivid, then
    // cifsid, then cstaid. Type -1 goes through every table but the plans.
    if (among(itype, {0, -1, -3}) && in(cid.cdivid, ind.numdiv, [](std::int32_t k) { return dv1.idvsta(k); }))
        return;
    if (among(itype, {0, -1, -2}) && in(cid.cifsid, ind.numifr, [](std::int32_t k) { return ifr.ifrnod(k); }))
        return;
    if (among(itype, {1, -1}) && in(cid.crisid, ind.numrun, [](std::int32_t k) { return sy2.irusta(k); })) return;
    if (among(itype, {0, 4, -1}) && in(cid.cstaid, ind.numsta, [](std::int32_t k) { return k; })) return;
    if (among(itype, {2, -1}) && in(cid.cresid, ind.numres, [](std::int32_t k) { return rs1.irssta(k); })) return;
    // These entries have no node of their own and give -1, so index, not node, tells whether the
    // ID was found.
    if (among(itype, {3, -1}) && in(cid.corid, ind.numopr, [](std::int32_t) { return -1; })) return;
    if (among(itype, {6, -1, 7}) && in(wel.cdividw, wel.numdivw, [](std::int32_t k) { return wel.idvstaw(k); })) {
        if (itype == 7)
            for (std::int32_t k = 1; k <= index; ++k)
                if (wel.idvdivw(k) == 0) ++count;
        return;
    }
    if (itype == 8) in(cid.cplnid, plancom.nplan, [](std::int32_t k) { return plancom.ipsta(k); });
}

void getsta(std::int32_t itype, std::int32_t node, std::int32_t& nodeOut, std::int32_t& index, io::Text<12>& id) {
    logLine("  Getsta;  idiv,n,is1,ifound,idreqx");
    io::writel(ind.nlog, {"        ", itype, node, nodeOut, index, id});
    nodeOut = node;
    index = 0;
    id = "";
    auto at = [&](std::int32_t n, const Arr1<std::int32_t>& nodes, const Arr1<io::Text<12>>& ids) {
        // The loop runs on after a match, so the last entry at the node wins, whereas getid takes
        // the first with its ID.
        for (std::int32_t k = 1; k <= n; ++k)
            if (nodes(k) == node) {
                index = k;
                id = ids(k);
            }
    };
    switch (itype) {
        case 0: at(ind.numdiv, dv1.idvsta, cid.cdivid); break;
        case 1: at(ind.numrun, sy2.irusta, cid.crisid); break;
        case 3: at(ind.numifr, ifr.ifrnod, cid.cifsid); break;
        case 6: at(wel.numdivw, wel.idvstaw, wel.cdividw); break;
        default: break;
    }
}

}  // namespace tav
