/*
 * Sums the decrees of the rights in use, then each year adds up the demand at the river nodes and
 * lists months that pass a decree or capacity. The call with iopt 0 must come first, because the
 * yearly calls compare against the totals it leaves in idemfl and ifrdcr. A yearly call clears
 * demcon, and the diversions and then the instream stations add to it. Within each of these two
 * passes chkmon carries a node's running demand from one structure or station to the next.
 */
#include "input/demcons.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"

namespace tav {

namespace {

// The margin applies to diversions only, on the node's running sum before conversion to af: with
// rights of 10 and ample capacity, 10.05 passes and 10.2 is listed.
constexpr float tolerance = 0.1f;  // cfs a diversion's demand may pass its decrees or capacity by

constexpr std::string_view listRow = "(3i5,2x,a4,1x,a12,1x,a24,3(1x,f8.0),1x,a4)";

void heading(std::int32_t unit) {
    for (std::string_view l :
         {std::string_view(), rule72(), std::string_view(),
          std::string_view("  Demcons; Warning the following structure has a demand that is limited by water rights"),
          std::string_view("           or capacity. This limit may be OK if teh structure is controlled by an "
                           "operating right"),
          std::string_view("           Note; only 1 value is printer per year"),
          std::string_view("           All units are af"), std::string_view(),
          std::string_view("    # Year Year   Mon ID           Name                       Demand   Rights Capacity Type"),
          std::string_view(" ___eb___eb___exxb__exb__________exb_____________________exb_______exb______exb______exb__e")})
        io::writeLine(unit, l);
}

void totals() {
    // Clearing needs a pass of its own, since several rights may name one structure and clearing
    // while adding would drop earlier decrees. Two rights of 3 and 4 must give 7.
    for (std::int32_t k = 1; k <= ind.numdvr; ++k)
        if (dv4.idivco(1, k) > 0) dv4.idemfl(dv4.idivco(1, k)) = 0;
    for (std::int32_t k = 1; k <= ind.numfrr; ++k)
        if (ifr.iifcod(k) > 0) ifr.ifrdcr(ifr.iifcod(k)) = 0;
    // A right on in any year counts, also one that starts in a later year.
    for (std::int32_t k = 1; k <= ind.numdvr; ++k)
        if (dv4.idvron(k) != 0 && dv4.idivco(1, k) > 0) dv4.idemfl(dv4.idivco(1, k)) += dv4.dcrdiv(k);
    for (std::int32_t k = 1; k <= ind.numfrr; ++k)
        if (ifr.iifron(k) != 0 && ifr.iifcod(k) > 0) ifr.ifrdcr(ifr.iifcod(k)) += ifr.dcrifr(k);
}

void clearNodes() {
    for (std::int32_t n = 1; n <= ind.numsta; ++n)
        for (std::int32_t m = 1; m <= 12; ++m) sy4.chkmon(m, n) = 0;
}

// A row of the listing: the node's demand, the decrees and the capacity of
// month m in af (a capacity below 0 stands as it is).
void row(std::int32_t m, const io::Text<12>& id, const io::Text<24>& name, float demand, float rights,
         float capacity, std::string_view type) {
    const float af = ind.factor * float(sy1.mthday(m));
    io::writef(ind.nchk, listRow,
               {sy4.ndemrow, ind.iyr, sy1.iyrmo(m), charx.xmonam(m), id, name, demand * af, rights * af,
                capacity < 0 ? capacity : capacity * af, io::Text<4>(type)});
}

void diversions() {
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        if (dv1.idvon(nd) == 0) continue;
        const std::int32_t n = dv1.idvsta(nd);
        const float rights = dv4.idemfl(nd), capacity = dv1.divcap(nd);
        // The uses of a structure end where those of the next begin, so iusbeg needs an entry at
        // numdiv + 1. Starts of 5 and 7 give uses 5 and 6.
        for (std::int32_t iuse = dv1.iusbeg(nd); iuse < dv1.iusbeg(nd + 1); ++iuse) {
            bool listed = false;
            for (std::int32_t m = 1; m <= 12; ++m) {
                const float d = dv4.diver(m, iuse);
                if (d < 0.00001f) continue;
                // The sum holds only the uses visited so far, so the order of structures matters.
                // Demands of 6 and 5 at one node, each with rights of 8, are compared as 6 and
                // then 11.
                sy4.chkmon(m, n) += d;
                const float atNode = sy4.chkmon(m, n);
                if (rights < atNode - tolerance || capacity < atNode - tolerance) {
                    // The counter goes up for each month over a limit, also when no row is
                    // written, so row numbers can skip.
                    if (sy4.ndemrow++ == 0) {
                        logLine("");
                        logLine(rule72());
                        logLine(io::formatf("('  DemCons; Warning See *.chk for details in year',i5,' regarding: ',a32)",
                                            {ind.iyr, io::Text<32>("Demand Vs Div Rights")}));
                        logLine("           Note only first occurance (year) is printed");
                        heading(ind.nchk);
                    }
                    if (!listed) row(m, cid.cdivid(nd), name1.divnm(nd), atNode, rights, capacity, " Div");
                    listed = true;
                }
                const float total = dv4.divert(m, iuse);
                // The limit works on each use by itself, not on the node's sum: a total of 12 with
                // rights 10 and capacity 15 adds 10, or 12 when icondem is not 0.
                sy4.demcon(m, n) += ind.icondem == 0 ? std::min({total, rights, capacity}) : total;
            }
        }
    }
}

void instream() {
    for (std::int32_t i = 1; i <= ind.numifr; ++i) {
        const std::int32_t n = ifr.ifrnod(i);
        const float rights = ifr.ifrdcr(i);
        bool listed = false;
        for (std::int32_t m = 1; m <= 12; ++m) {
            const float d = ifr.ifrdem(m, i);
            if (d < 0.00001f) continue;
            sy4.chkmon(m, n) += d;
            if (rights < sy4.chkmon(m, n)) {
                if (sy4.ndemrow++ == 0) heading(ind.nlog);
                if (!listed) row(m, cid.cifsid(i), name1.ifrnm(i), sy4.chkmon(m, n), rights, -1, " Isf");
                listed = true;
            }
            // Each station adds its own demand: two stations at one node
            // are each counted once.
            sy4.demcon(m, n) += ind.icondem == 0 ? std::min(d, rights) : d;
        }
    }
}

}  // namespace

void demcons(std::int32_t iopt) {
    // The count restarts only in the first month of the first year, so later years continue the
    // numbering without a new heading.
    if (ind.iyr == ind.iystr && ind.mon == 1) sy4.ndemrow = 0;
    if (iopt == 0) {
        totals();
        return;
    }
    for (std::int32_t n = 1; n <= ind.numsta; ++n)
        for (std::int32_t m = 1; m <= 12; ++m) sy4.demcon(m, n) = 0;
    clearNodes();
    diversions();
    // The running sums start again for the instream stations, at the nodes
    // only: the column after them is the basin's, kept by the listings.
    clearNodes();
    instream();
}

}  // namespace tav
