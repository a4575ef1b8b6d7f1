#include "cumodel/budget/wrdiv.h"

#include <cstdint>
#include <string>

#include "cumodel/budget/wrsplit.h"
#include "cumodel/data/cudata.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/openin.h"
#include "cumodel/frame/skipcom.h"
#include "cumodel/frame/strfind.h"
#include "cumodel/frame/tsmap.h"
#include "cumodel/readers/ddstore.h"
#include "cumodel/readers/rettab.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"

namespace cu {

namespace {

// Right record: identifier, name, structure, administration number,
// decreed rate (cfs); the fields after them are the allocation model's.
constexpr const char* ddrrec = "(a12,a24,a12,f16.0,f8.0)";

// Rights above this administration number stay out of the decreed totals.
constexpr double admtot = 99999.0;

// With diversions alone every acre-foot counts as senior.
void allsen() {
    for (int i = 1; i <= strs.nbasin; ++i) {
        wrdat.sentot(i) = 1000000.0f;
        wrdat.juntot(i) = 0;
        wrdat.dectot(i) = 0;
        for (int m = 1; m <= opts.nyrs; ++m)
            for (int k = 1; k <= 12; ++k) {
                wrdat.senfrac(i, m, k) = 1;
                wrdat.othfrac(i, m, k) = 0;
            }
    }
}

}  // namespace

void rdddh() {
    io::screen("Reading in historic diversion file");
    skipcom(nin);
    Tshead h = tshead(nin);
    wyrcut(h);
    if (!tscover(h)) custop({"Stop-diversion data not available for all years"});
    // Water years fill October to December of the year before from the
    // record after, so the record of nyr2 + 1 is read as well.
    for (Tsmon rec; tsmonrd(nin, "a monthly diversion record", rec);) {
        if (rec.year < opts.nyr1 || rec.year > tslast(h)) continue;
        const int i = strfind(rec.id.view());
        if (i == 0) continue;
        for (int k = 1; k <= 12; ++k) {
            int m = 0, l = 0;
            if (tsslot(h, rec.year, k, m, l)) cures.divsup(i, m, l) = rec.q[k - 1];
        }
    }
    for (int i = 1; i <= strs.nbasin; ++i)
        for (int m = 1; m <= opts.nyrs; ++m) cures.divsup(i, m, 13) = 0;
}

void rdrgt() {
    skipcom(nddr);
    for (;;) {
        io::Text<12> rid, sid;
        io::Text<24> name;
        double adm = 0;
        float dec = 0;
        const io::ReadResult r = io::readf(nddr, ddrrec, {rid, name, sid, adm, dec});
        if (r.end()) break;
        if (!r.ok()) badrec(nddr, "a water right", r);
        const int i = strfind(sid.view());
        if (i == 0) continue;
        if (wrdat.nrgt(i) == maxrgt)
            custop({"No more than 30 rights allowed for each structure...stopping",
                    "  Problem record: " + io::lastRecord(nddr)});
        const int j = ++wrdat.nrgt(i);
        wrdat.radm(i, j) = adm;
        wrdat.rdec(i, j) = dec;
    }
    for (int i = 1; i <= strs.nbasin; ++i)
        if (wrdat.nrgt(i) == 0)
            custop({listed({"stop-structure ", strs.bas_id(i).sub(1, 12), " not in water rights file"})});

    // The decreed totals; the single-number modes also split them at the
    // cutoff.
    const bool single = opts.idaily == 3 || opts.idaily == 5;
    for (int i = 1; i <= strs.nbasin; ++i) {
        float dec = 0, sen = 0, jun = 0;
        for (int j = 1; j <= wrdat.nrgt(i); ++j) {
            if (wrdat.radm(i, j) > admtot) continue;
            dec += wrdat.rdec(i, j);
            if (!single) continue;
            if (wrdat.radm(i, j) <= opts.admcut) sen += wrdat.rdec(i, j);
            else jun += wrdat.rdec(i, j);
        }
        wrdat.dectot(i) = dec;
        wrdat.sentot(i) = sen;
        wrdat.juntot(i) = jun;
    }
}

void wrdiv() {
    openin(nin, "ddh", 6);
    const bool rights = opts.ISUPLY == 2 || opts.ISUPLY == 3;
    if (rights) openin(nddr, "ddr", 13);
    cures.divsup.fill(0);
    wrdat.nrgt.fill(0);
    if (opts.ISUPLY == 3) rdrettab();
    if (opts.ismopt == 0)
        for (int i = 1; i <= strs.nbasin; ++i) strs.awcr(i) = 0;
    rdddh();
    io::close(nin);

    if (opts.idaily == 0) {
        allsen();
        io::close(nddr);
        return;
    }
    const bool daily = opts.idaily >= 1 && opts.idaily <= 3;
    if (daily) ddstore();
    rdrgt();
    io::close(nddr);
    wrsplit();
}

}  // namespace cu
