/*
 * Logs, for the water right whose ID equals charx.ccall, whether it was limited by flow and at
 * which station. The caller selects by kind: -1 writes the explanation, 0 the column heads, and
 * other values try to add a row. For a row, followed matches the right and gathers its structure's
 * data, dnmfso looks down the river for the least available flow, and the two together decide the
 * closing comment. The row count nrow belongs to the caller and must persist between calls.
 */
#include "simulate/calldat.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "river/dnmfso.h"

namespace tav {

namespace {

// Compared with sy2b.avail before fac is applied, so the limit does not vary with the length of
// the month.
constexpr float dry = 0.01f;  // cfs: a flow this small limits a right

constexpr std::string_view head =
    "#             # Year  Mon  Day Right        Iter   Divert af  Outflow af    Avail af   Bypass_af  Str_Type     "
    "Sta_ID       Sta_Name                 Comment";
// The widths here, in head and in underline() must change together. The 10x matches the # and nine
// blanks that open the underline, and each f12.2 matches a blank and eleven underscores.
constexpr std::string_view row = "(10x,i5,i5,1x,a4,i5,1x,a12,i5,4f12.2,1x,1x,a12,1x,a12,1x,a24,a)";

// The rule under the column head: one group of underscores per column.
std::string underline() {
    std::string s = "#" + std::string(9, ' ');
    for (int w : {4, 4, 4, 4}) s += " " + std::string(std::size_t(w), '_');
    s += " " + std::string(12, '_') + " " + std::string(4, '_');
    for (int k = 0; k < 4; ++k) s += " " + std::string(11, '_');
    s += "  " + std::string(12, '_') + " " + std::string(12, '_') + " " + std::string(24, '_') + " " +
         std::string(40, '_');
    return s;
}

// Whether a right with year switch sw takes part in year iyr: 1 always,
// a later year from that year on, a negative one up to that year.
bool onInYear(std::int32_t sw, std::int32_t iyr) { return sw == 1 || (sw > 1 && iyr >= sw) || (sw < 0 && iyr <= -sw); }

// The right followed, as a row shows it.
struct Followed {
    std::string_view word;     // the structure type
    io::Text<12> structureId;
    io::Text<24> name;
    std::int32_t node = 0;
    // True when both the structure's own switch and the right's year switch allow it; a year
    // switch of 0 counts as off.
    bool on = false;
    float divert = 0;          // af
};

// The right l2 of type l1 when its ID is the call ID; false otherwise.
bool followed(std::int32_t l1, std::int32_t l2, float fac, Followed& f) {
    const std::int32_t iyr = ind.iyr;
    switch (l1) {
        case 3: {
            // No match leaves f untouched, and calldat then returns without writing a row or
            // advancing nrow.
            if (cid.cridid(l2) != charx.ccall) return false;
            io::writel(ind.nlog, {" CallDat; cridid(l2), ccall", l2, cid.cridid(l2), charx.ccall});
            const std::int32_t nd = dv4.idivco(1, l2);
            f = {"Diversion   ", cid.cdivid(nd), name24(sy1.divnam, nd), dv1.idvsta(nd),
                 dv1.idvon(nd) != 0 && onInYear(dv4.idvron(l2), iyr), dv1.divmon(nd) * fac};
            return true;
        }
        case 1: {
            if (cid.crifid(l2) != charx.ccall) return false;
            const std::int32_t ifs = ifr.iifcod(l2);
            const std::int32_t node = ifr.ifrnod(ifs);
            // The amount comes from the accounting of the river node, not of the right, and is
            // converted by fac like a diversion's.
            f = {"ISF         ", cid.cifsid(ifs), name24(sy1.ifrnam, ifs), node,
                 ifr.ifrson(ifs) != 0 && onInYear(ifr.iifron(l2), iyr), sy3.qdiv(qdInstream, node) * fac};
            return true;
        }
        case 2: {
            if (cid.crrsid(l2) != charx.ccall) return false;
            const std::int32_t nr = rs1.irsres(1, l2);
            // The reservoir's accounting row holds acre-feet already.
            f = {"Reservoir   ", cid.cresid(nr), name24(sy1.resnam, nr), rs1.irssta(nr),
                 rs1.iressw(nr) != 0 && onInYear(rs1.irsrsw(l2), iyr), sy3.qres(qrRiverPriority, nr)};
            return true;
        }
        default:
            return false;
    }
}

void explain() {
    logLine("#");
    logLine("#  Execut; FYI Detailed call information requested at right " + charx.ccall.str());
    for (std::string_view l : {
             "#  The following are noted:",
             "#    1. This report assumes a diversion is not limited by a physical or legal constraint at the structure",
             "#    2. A call is estimated to occur when a diversion is limited by the available flow at the structure",
             "#       itself or downstream.",
             "#    3. The calling structure is estimated to be the first location downstream of the diversion.",
             "#       where flow is limiting. Other locations with limiting flow may occur downstream.",
             "#    4. Outflow is the amount of water physically passing the diverting structure.",
             "#    5. Avail is the minimum amout of water available  downstream of the structure. Note the minimum may",
             "#    be associated with a diversion and/or natural stream losses",
             "#    6. Bypass is the estimated flow required to pass  downstream. It is calulated as max (outflow-avail,0).",
             "#    7. Day = 1 for a monthly model",
             "#",
         })
        logLine(l);
}

}  // namespace

void calldat(std::int32_t kind, std::int32_t l1, std::int32_t l2, std::int32_t& nrow, std::int32_t ishort, float fac) {
    if (kind == -1) {
        explain();
        return;
    }
    if (kind == 0) {
        logBlock({"#", "# CallDat; Call data for a right " + charx.ccall.str(), "#", head, underline()});
        return;
    }

    // The right is matched before anything is counted, so nrow numbers the rows written and not
    // the calls made.
    Followed f;
    if (!followed(l1, l2, fac, f)) return;
    ++nrow;
    if (ind.icall > 1 && nrow == 1) logLine("");

    const std::int32_t node = f.node;
    // Passed by reference to dnmfso and used afterwards as the index of the limiting node.
    std::int32_t least = node;
    dnmfso(sy2b.avail, node, sy2.ndnnod(node), least);
    const float outflow = sy2b.river(node) * fac;
    const float avail = sy2b.avail(least) * fac;
    // Outflow 500 af with 320 af available gives a bypass of 180 af; with 600 af available it is 0
    // rather than -100.
    const float bypass = std::max(outflow - avail, 0.0f);

    // The order of the tests matters: a right that is off is never reported as short, and a dry
    // structure is told apart from a limit further down. With 12 cfs at the node and 0 at a lower
    // station, the third test holds and that station is named. Each text starts with a blank
    // because the row format puts no space before its last field.
    std::string comment;
    if (!f.on)
        comment = " Not called out. The structure or right is not on";
    else if (sy2b.avail(node) < dry)
        comment = ishort == 0 ? " Not called out and not shorted"
                              : " Not called out but shorted due to a flow limitation at the structure itself";
    else if (sy2b.avail(least) <= dry)
        comment = " Called out and limited by flow at station " + cid.cstaid(least).str();
    else
        comment = " Not called out and not shorted";

    const io::Text<12> rightId = l1 == 3 ? cid.cridid(l2) : l1 == 1 ? cid.crifid(l2) : cid.crrsid(l2);
    // A right that is off shows a diversion of 0, while its outflow, available flow and bypass are
    // still those of the river.
    io::writef(ind.nlog, row,
               {nrow, sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, rightId, ind.iter, f.on ? f.divert : 0.0f,
                outflow, avail, bypass, io::Text<12>(f.word), f.structureId, f.name, comment});
}

}  // namespace tav
