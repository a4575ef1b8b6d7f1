/*
 * Writes the operating-rule report on unit 46, one block to a rule. outopr heads the file and asks
 * request which rules are wanted, and block then prints one rule's identity from the rule tables
 * and hands over to yearlyTable for the results on unit 45. The index k serves both steps: it
 * picks the rule in the tables and its record among the numopr of the results.
 */
#include "reports/outopr.h"

#include <array>
#include <string>

#include "common/charx.h"
#include "common/cid.h"
#include "common/datx.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/opr2.h"
#include "common/oprc.h"
#include "common/right.h"
#include "frame/outtop.h"
#include "io/format.h"
#include "io/units.h"
#include "reports/getid.h"
#include "reports/summary.h"
#include "reports/yearly.h"

namespace tav {

namespace {

constexpr std::int32_t nf = 46;
const Trap trap{"   Outopr; Requested data exceeds binary file size", "Outopr"};

void block(std::int32_t k) {
    io::writeLine(nf, "");
    io::writef(nf, "(' Operational Right Summary ',a5)", {names.cunitm});
    io::writeLine(nf, "");
    io::writef(nf,
               "(' ID = ',a12,' Name = ',a24,' Opr Type = ',i4,' Source = ',a12,' Admin # = ',f16.5,"
               "' Year On = ',i5,' Year Off = ',i5)",
               {cid.corid(k), names.nameo(k), opr2.ityopr(k), oprc.ciopsoX1(k), right.roprnk(k), opr2.ioBeg(k),
                opr2.ioEnd(k)});
    yearlyTable(nf, resultFile(45), ind.numopr, k, true, trap);
}

}  // namespace

void outopr() {
    outtop(nf, 1, 20);
    banner("OutOpr  ");
    const Request r = request(3);
    if (r.all) {
        for (std::int32_t k = 1; k <= ind.numopr; ++k) block(k);
        return;
    }
    // The index of the rule arrives as the second argument; the first is not needed here.
    eachRequested(r, 3, anyKind, [](std::int32_t, std::int32_t k) { block(k); });
}

}  // namespace tav
