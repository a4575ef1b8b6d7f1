/*
 * Writes the block of capacity and water rights that stands under a structure's heading. It first
 * gathers counts, decree sums and capacities for the given type, by scanning the right tables and
 * following each right to its structure, and then prints them in one of two layouts. Nothing is
 * written until the gathering is done, so a structure without rights leaves the unit untouched.
 */
#include "reports/outwr2.h"

#include "common/dv1.h"
#include "common/dv4.h"
#include "common/ifr.h"
#include "common/ind.h"
#include "common/rs1.h"
#include "common/wel.h"
#include "common/welr.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

// A count of rights and their decree sum, or a capacity.
struct Sum {
    std::int32_t n = 0;
    float amount = 0;
};

// Scans the whole table of well rights; a structure that has none gives a count and a sum of 0.
Sum wellRights(std::int32_t iw) {
    Sum s;
    for (std::int32_t k = 1; k <= welr.numdvrw; ++k)
        if (welr.idivcow(1, k) == iw) {
            ++s.n;
            s.amount += welr.dcrdivw(k);
        }
    return s;
}

// Tables count from 1. The callers test a right's structure number here before using it as an
// index, so the order of the || operands matters.
bool inTable(std::int32_t k, std::int32_t n) { return k >= 1 && k <= n; }

}  // namespace

void outwr2(std::int32_t, std::int32_t itype, std::int32_t node, std::int32_t index, std::int32_t nf) {
    Sum rights, well;
    float capacity = 0, wellCapacity = 0;
    if (itype == 1) {
        std::int32_t nd0 = 0;
        for (std::int32_t k = 1; k <= ind.numdvr; ++k) {
            const std::int32_t nd = dv4.idivco(1, k);
            if (!inTable(nd, ind.numdiv) || dv1.idvsta(nd) != node) continue;
            ++rights.n;
            rights.amount += dv4.dcrdiv(k);
            // Set, not added, so two rights on one diversion do not double its capacity; with
            // several diversions at the node the last one found counts.
            capacity = dv1.divcap(nd);
            nd0 = nd;
        }
        for (std::int32_t k = 1; k <= ind.numfrr; ++k) {
            const std::int32_t nf2 = ifr.iifcod(k);
            if (!inTable(nf2, ind.numifr) || ifr.ifrnod(nf2) != node) continue;
            ++rights.n;
            rights.amount += ifr.dcrifr(k);
            // An instream right has no diversion capacity, so a node with both kinds shows 0 here,
            // while nd0 still leads to the tied well.
            capacity = 0;
        }
        if (nd0 > 0 && inTable(wel.idvwel(nd0), wel.numdivw)) {
            well = wellRights(wel.idvwel(nd0));
            wellCapacity = wel.divcapw(wel.idvwel(nd0));
        }
    } else if (itype == 2) {
        for (std::int32_t k = 1; k <= ind.numrsr; ++k) {
            const std::int32_t nr = rs1.irsres(1, k);
            if (!inTable(nr, ind.numres) || rs1.irssta(nr) != node) continue;
            ++rights.n;
            rights.amount += rs1.dcrres(k);
            capacity = rs1.volmax(nr);
        }
    } else if (itype == 6 && inTable(index, wel.numdivw)) {
        well = wellRights(index);
        wellCapacity = wel.divcapw(index);
    } else {
        return;
    }
    // Rights decide, not capacity: a structure with a capacity but no rights prints nothing.
    if (rights.n == 0 && well.n == 0) return;

    // Turns cfs into the acre-feet of a month. With a factor of 1.9835, 10 cfs come to about 595
    // af in 30 days.
    const float f30 = ind.factor * 30.0f, f31 = ind.factor * 31.0f;
    const std::int32_t one = 1;
    io::writeLine(nf, "");
    // Reservoir amounts are volumes already, so they get one column and no monthly conversion.
    if (itype == 2) {
        io::writeLine(nf, "    STRUCTURE DATA            :     #        af");
        io::writeLine(nf, "                                _____ _________");
        io::writef(nf, "('      Capacity                : ',i5,f10.0)", {one, capacity});
        io::writef(nf, "('      Reservoir Rights        : ',i5,f10.0)", {rights.n, rights.amount});
    } else {
        constexpr std::string_view line = "(a32,i5,3f10.0)";
        io::writeLine(nf, "    STRUCTURE DATA            :     #       cfs     af@30     af@31");
        io::writeLine(nf, "                                _____ _________ _________ _________");
        if (itype == 1) {
            io::writef(nf, line, {"      Diversion Capacity      : ", one, capacity, capacity * f30, capacity * f31});
            io::writef(nf, line,
                       {"      Diversion Rights        : ", rights.n, rights.amount, rights.amount * f30,
                        rights.amount * f31});
        }
        // Printed for type 1 too, with zero amounts when no well is tied to the diversion.
        io::writef(nf, line,
                   {"      Well Capacity           : ", one, wellCapacity, wellCapacity * f30, wellCapacity * f31});
        io::writef(nf, line,
                   {"      Well Rights             : ", well.n, well.amount, well.amount * f30, well.amount * f31});
    }
    io::writeLine(nf, " ");
}

}  // namespace tav
