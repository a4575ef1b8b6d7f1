// The right-handler tests: a fresh model with the log open, a hand-made
// basin (tests/river/basin.h), rights on its structures, and the water
// balance of a step.
//
// The balance of a step, in cfs-days: what entered the nodes (the
// outlet flow before the rights took any), what was pumped from ground
// water, what ground water made up at short nodes and what was imported
// under the import plans, equals what leaves at the outlet, plus what was
// consumed, stored (in reservoirs or a structure's soil), lost by a return
// pattern, taken from the river by a well's depletion in the step, what
// waits in the later slots of the return rings, and what returned to a
// reuse plan instead of the river (its supply of the step and the later
// slots of its supply ring).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "river/basin.h"
#include "river/lagring.h"
#include "river/river_fixture.h"
#include "rights/calls.h"

namespace tav {

// The totals of the model that the balance compares, cfs-days.
struct Ledger {
    // A plan that keeps the returns given to it out of the river (the
    // recharge and other plans only account for water that is there).
    static bool reusePlan(std::int32_t np) { return plancom.iplntyp(np) >= 3 && plancom.iplntyp(np) <= 6; }

    double outlet = 0, pumped = 0, ground = 0, consumed = 0, stored = 0, lost = 0, depleted = 0, waiting = 0,
           reused = 0, imported = 0;

    static Ledger take() {
        // Flows over the step: the month's days, or one day.
        const double days = daycom.iday == 0 ? sy1.mthday(ind.mon) : 1;
        Ledger l;
        for (std::int32_t is = 1; is <= ind.numsta; ++is) {
            if (sy2.idncod(is) == 0) l.outlet += sy2b.river(is) * days;
            l.ground += wel.gw2riv(is) * days;
            l.depleted += sy3.qdiv(qdDepletion, is) * days;
        }
        for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
            // What the crop took from the soil is consumed as well.
            l.consumed += (effmaxc.cuacc(nd) + soilc.soilx2(nd)) * days;
            l.lost += dv1.rtnstr(nd) * days;
            l.stored += soilc.soils(nd) / ind.factor;
        }
        for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
            l.pumped += wel.pumpw(nw) * days;
            l.consumed += (effmaxc.cuaccw(nw) + soilc.soilx2w(nw)) * days;
            if (wel.idvdivw(nw) == 0) l.stored += soilc.soilsw(nw) / ind.factor;
            l.lost += wel.rtnstrw(nw) * days;
        }
        for (std::int32_t nr = 1; nr <= ind.numres; ++nr) l.stored += rs1.cursto(nr) / ind.factor;
        // The later slots of the return rings (and of the reuse plans'
        // credit rings): the monthly ones each a flow over the days of its
        // own month, the daily one a flow of a day.
        if (daycom.iday == 0) {
            const std::int32_t len = monthRingLength();
            for (std::int32_t k = 1; k < len; ++k) {
                const std::int32_t slot = ringSlot(ind.imo, k, len);
                const double d = sy1.mthday((ind.mon + k - 1) % 12 + 1);
                for (std::int32_t iord = 1; iord <= ind.nstrnd; ++iord)
                    l.waiting += (sy3.retur(slot, iord, 1) + sy3.retur(slot, iord, 2)) * d;
                for (std::int32_t np = 1; np <= plancom.nplan; ++np)
                    if (reusePlan(np)) l.reused += plancom.pcredm(slot, np) * d;
            }
        } else {
            const std::int32_t len = dayRingLength();
            for (std::int32_t k = 1; k < len; ++k) {
                const std::int32_t slot = ringSlot(daycom.idcyc, k, len);
                for (std::int32_t iord = 1; iord <= ind.nstrnd; ++iord) l.waiting += sy3.retd(slot, iord);
                for (std::int32_t np = 1; np <= plancom.nplan; ++np)
                    if (reusePlan(np)) l.reused += plancom.pcredd(slot, np);
            }
        }
        for (std::int32_t np = 1; np <= plancom.nplan; ++np) {
            l.imported += plancom.pimpdiv(np) * days;
            if (reusePlan(np)) l.reused += plancom.psuply(np) * days;
            // What a reservoir reuse plan holds in storage is counted as
            // stored already.
            if (plancom.iplntyp(np) == 3 || plancom.iplntyp(np) == 5) l.reused -= plancom.psto2(np) / ind.factor;
        }
        return l;
    }
};

class RightsTest : public FrameTest {
protected:
    RightsTest() { calendar(); }

    Basin b;
    Ledger start;

    // Days of January and the af of one cfs over them.
    static constexpr float jan = 31, fac = 1.9835f * 31;

    // A fresh model for the next case of a table.
    void rebuild() {
        resetModel();
        b = Basin();
        calendar();
    }
    // The reoperation threshold of a monthly run, and the names and
    // calendar years of the months of study year 2000.
    static void calendar() {
        dv2.reopchk = 0.01f;
        const char* names[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
        for (std::int32_t m = 1; m <= 12; ++m) {
            charx.xmonam(m) = names[m - 1];
            sy1.iyrmo(m) = 2000;
        }
    }

    // ---- structures and rights ----
    // A diversion structure with its user, its class code and a demand.
    std::int32_t ditch(std::string_view id, std::string_view at, float eff, float demand) {
        const std::int32_t nd = b.diversion(id, at, eff);
        dv1.idvcod(nd) = 20100;
        sy2b.divreq(nd) = demand;
        return nd;
    }
    // A structure at a node with its user's demand (cfs), its efficiency
    // (percent) and its capacity (cfs).
    std::int32_t structure(std::string_view at, float demand = 0, float eff = 100, float cap = 9999) {
        const std::int32_t nd = ditch("S" + std::to_string(ind.numdiv + 1), at, eff, demand);
        dv1.divcap(nd) = cap;
        return nd;
    }
    // Its returns: pct percent at a node, all within the step.
    void returnsAt(std::int32_t nd, std::string_view at, float pct = 100) {
        b.returns(nd, {{at, pct, b.delay({100})}});
    }
    // A reservoir at a node with one account of the given capacity (af),
    // its capacity and target that much too, switched on.
    std::int32_t reservoirAt(std::string_view at, float capacity) {
        const std::int32_t nr = b.reservoir("R" + std::string(at), at, {capacity});
        rs1.tarmax(nr) = capacity;
        return nr;
    }
    // A diversion right on structure nd, named after it.
    std::int32_t ditchRight(std::int32_t nd, float decree) {
        const std::int32_t l = ++ind.numdvr;
        dv4.idivco(1, l) = nd;
        dv4.idivco(2, l) = 1;
        dv4.dcrdiv(l) = decree;
        cid.cridid(l) = cid.cdivid(nd).str() + ".R" + std::to_string(l);
        return l;
    }
    // An instream station at a node covering n nodes from it, with its
    // demand (cfs) at every node.
    std::int32_t instreamStation(std::string_view at, std::int32_t n, float demand) {
        const std::int32_t nf = ++ind.numifr;
        cid.cifsid(nf) = std::string(at) + "-ISF";
        name1.ifrnm(nf) = "Minimum flow at " + std::string(at);
        ifr.ifrnod(nf) = b.node(at);
        ifr.ifrcnt(nf) = n;
        ifr.ifrbeg(nf) = nf == 1 ? 1 : ifr.ifrbeg(nf - 1) + ifr.ifrcnt(nf - 1);
        ifr.flowrq(nf) = demand;
        for (std::int32_t k = 0; k < n; ++k) ifr.flowrr(ifr.ifrbeg(nf) + k) = demand;
        return nf;
    }
    // An instream right on station nf, named after it.
    static std::int32_t instreamRightOf(std::int32_t nf, float decree) {
        const std::int32_t l = ++ind.numfrr;
        cid.crifid(l) = cid.cifsid(nf).str() + ".R";
        ifr.iifcod(l) = nf;
        ifr.dcrifr(l) = decree;
        return l;
    }
    // A storage right of reservoir nr that may store volume (af) this year
    // and fills all its accounts.
    static std::int32_t storageRightOf(std::int32_t nr, float volume) {
        const std::int32_t l = ++ind.numrsr;
        cid.crrsid(l) = cid.cresid(nr).str() + ".R" + std::to_string(l);
        rs1.irsres(1, l) = nr;
        rs1.irsres(2, l) = 1;
        rs1.nrown(l) = rs1.nowner(nr + 1) - rs1.nowner(nr);
        rs1.ritrem(l) = volume;
        return l;
    }
    // A well right on well structure nw, named after it.
    static std::int32_t wellRightOf(std::int32_t nw, float decree) {
        const std::int32_t l = ++welr.numdvrw;
        welr.idivcow(1, l) = nw;
        welr.dcrdivw(l) = decree;
        welc.crigidw(l) = wel.cdividw(nw).str() + ".R" + std::to_string(l);
        return l;
    }

    // Calls handler h for entry iw, index l, as the walk does: with the
    // step's fac and the fixture's detail counter, carried from call to
    // call, and the inputs of in; returns what the handler handed back.
    HandlerArgs callHandler(Handler h, std::int32_t iw, std::int32_t l, HandlerArgs in = {}) {
        in.fac = stepFac();
        in.ncallx = ncallx;
        h(iw, l, in);
        ncallx = in.ncallx;
        return in;
    }
    std::int32_t ncallx = 0;  // the detail counter of the handler under test

    // The priority list: entry iw holds right l of type l1.
    static void listed(std::int32_t iw, std::int32_t l1, std::int32_t l) {
        sy2.nwrord(1, iw) = l1;
        sy2.nwrord(2, iw) = l;
    }

    // ---- the balance ----
    // Opens the balance of the step: call before the rights are served.
    void open() { start = Ledger::take(); }
    ::testing::AssertionResult balanced(double tol = 1e-2) const {
        const Ledger e = Ledger::take();
        const double in = start.outlet + (e.pumped - start.pumped) + (e.ground - start.ground) +
                          (e.imported - start.imported);
        const double out = e.outlet + (e.consumed - start.consumed) + (e.stored - start.stored) +
                           (e.lost - start.lost) + (e.depleted - start.depleted) + (e.waiting - start.waiting) +
                           (e.reused - start.reused);
        if (std::abs(in - out) <= tol) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "in " << in << " cfs-days, out " << out << " (outlet " << e.outlet
                                             << ", consumed " << e.consumed - start.consumed << ", stored "
                                             << e.stored - start.stored << ", lost " << e.lost - start.lost
                                             << ", depleted " << e.depleted - start.depleted << ", waiting "
                                             << e.waiting - start.waiting << ", imported "
                                             << e.imported - start.imported << ", reused " << e.reused - start.reused
                                             << ")";
    }

    // The flows of the nodes, in order.
    static std::vector<float> river() { return column(sy2b.river); }
    static std::vector<float> avail() { return column(sy2b.avail); }
    static std::vector<float> column(const Arr1<float>& a) {
        std::vector<float> v;
        for (std::int32_t is = 1; is <= ind.numsta; ++is) v.push_back(a(is));
        return v;
    }

    // The river's own balance of the step, for wells without return
    // entries (their pumping books no consumption): what entered and what
    // ground water made up equals the outlet and the current depletions.
    ::testing::AssertionResult riverBalanced(double tol = 1e-2) const {
        const Ledger e = Ledger::take();
        const double in = start.outlet + (e.ground - start.ground);
        const double out = e.outlet + (e.depleted - start.depleted);
        if (std::abs(in - out) <= tol) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "river in " << in << " cfs-days, out " << out;
    }

    // The last line of the log.
    std::string lastLine() {
        const std::vector<std::string> ls = testkit::lines(log());
        return ls.empty() ? std::string() : ls.back();
    }
};

}  // namespace tav
