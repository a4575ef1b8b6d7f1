/*
 * Fills the shared data model directly with a small basin, so a test needs no input files. The
 * counters and arrays are the model's own; a Basin itself keeps only the total percent of its
 * delay tables. The network comes first, because whatever is placed at a node looks its ID up
 * there, and delay tables come before the entries that use them. Variable-length lists lie end to
 * end in flat arrays behind 1-based pointer arrays, and the calls that add to them keep the
 * pointers of later structures just past the last entry.
 */
#include "river/basin.h"

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "common/common.h"

namespace tav {

namespace {

// Counted from 0, while the model's month arrays start at 1, so month m is read at m - 1.
constexpr std::array<std::int32_t, 12> calendarDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

// Pointer arrays start at 1 with their counts at 0, so a structure without entries has the empty
// range first(s) .. first(s+1)-1. The order checks compare first(s) with count + 1 and would fail
// on the first structure if the pointers began at 0.
Basin::Basin() {
    dv2.nrtn.fill(1);
    wel.nrtnw.fill(1);
    wel.nrtnw2.fill(1);
    plancom.nrtnr.fill(1);
    plancom.nrtnp.fill(1);
    rs1.nowner.fill(1);
    rs1.ievap.fill(1);
    rs1.iprec.fill(1);
    dv1.iusbeg.fill(1);
    divownc.ndowner.fill(1);
    month(1, 1);
}

// ---- network and flows -------------------------------------------------------------

Basin& Basin::network(std::initializer_list<std::pair<std::string_view, std::string_view>> nodes) {
    ind.numsta = std::int32_t(nodes.size());
    std::int32_t is = 0;
    for (const auto& [id, down] : nodes) {
        ++is;
        cid.cstaid(is) = id;
        cid.cstand(is) = down;
    }
    // A second pass, because a node may name one that stands later in the list. A blank ID gives
    // 0, which the downstream walks take as the end of the river.
    for (is = 1; is <= ind.numsta; ++is)
        sy2.idncod(is) = cid.cstand(is).blank() ? 0 : node(cid.cstand(is).view());
    // Counts the nodes from here to the outlet, both included: for A to B to C the counts are 3, 2
    // and 1. The limit on n ends the walk at numsta + 1 if the links form a loop.
    for (is = 1; is <= ind.numsta; ++is) {
        std::int32_t n = 0;
        for (std::int32_t k = is; k != 0 && n <= ind.numsta; k = sy2.idncod(k)) ++n;
        sy2.ndnnod(is) = n;
    }
    return *this;
}

// Linear search that gives the 1-based index. An unknown ID records a failure without ending the
// test, and the caller goes on with 0.
std::int32_t Basin::node(std::string_view id) const {
    for (std::int32_t is = 1; is <= ind.numsta; ++is)
        if (cid.cstaid(is) == id) return is;
    ADD_FAILURE() << "no node " << id << " in the basin";
    return 0;
}

// Replaces the node's earlier inflow. The river arrays follow only at the next settle().
Basin& Basin::inflow(std::string_view id, float cfs) {
    sy2.qtribu(node(id)) = cfs;
    return *this;
}

// Carries the inflow of a node down to the outlet, adding it at the nodes on the way, so the order
// of the nodes in the list does not matter. With 100 at A and 20 at B in the chain A, B, C, river
// becomes 100, 120, 120 and avinp 0, 100, 120. The walk has no step limit: the links must end at
// an outlet. River is cleared first, so a repeated call starts afresh and overwrites what a
// routine has done to these flows.
Basin& Basin::settle() {
    for (std::int32_t is = 1; is <= ind.numsta; ++is) sy2b.river(is) = 0;
    for (std::int32_t is = 1; is <= ind.numsta; ++is)
        for (std::int32_t k = is; k != 0; k = sy2.idncod(k)) sy2b.river(k) += sy2.qtribu(is);
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        sy2b.avail(is) = sy2b.river(is);
        sy2b.avinp(is) = sy2b.river(is) - sy2.qtribu(is);
    }
    return *this;
}

Basin::Flows Basin::flows() const {
    Flows f;
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        f.river.push_back(sy2b.river(is));
        f.avail.push_back(sy2b.avail(is));
        f.avinp.push_back(sy2b.avinp(is));
        f.qtribu.push_back(sy2.qtribu(is));
    }
    return f;
}

// ---- the time step -------------------------------------------------------------------

Basin& Basin::month(std::int32_t mon, std::int32_t imo) {
    for (std::int32_t m = 1; m <= 12; ++m) sy1.mthday(m) = calendarDays[std::size_t(m - 1)];
    ind.factor = 1.9835f;
    ind.iyr = 2000;
    ind.mon = mon;
    ind.imo = imo;
    // Day 0 marks a monthly step; day() sets 1 instead.
    daycom.iday = 0;
    daycom.idcyc = imo;
    return *this;
}

// month() must run first, since it resets iday and idcyc, which are then set for the daily step.
Basin& Basin::day(std::int32_t mon, std::int32_t idcyc) {
    month(mon, 1);
    daycom.iday = 1;
    daycom.idcyc = idcyc;
    return *this;
}

// ---- delay tables --------------------------------------------------------------------

std::int32_t Basin::delay(const std::vector<float>& pct) {
    const std::int32_t t = ++ind.numdly;
    const std::int32_t n = std::int32_t(pct.size());
    ind.ndly(t) = n;
    ind.ndlymx = std::max(ind.ndlymx, n);
    daycom.ndlymxd = std::max(daycom.ndlymxd, n);
    float sum = 0;
    std::int32_t k = 0;
    for (float v : pct) {
        ++k;
        // The monthly array holds maxdlm values per table; later ones go into the daily array
        // only.
        if (k <= maxdlm) sy3.dlyrat(k, t) = v;
        daycom.dlyratd(k, t) = v;
        sum += v;
    }
    total_.resize(std::size_t(t));
    total_[std::size_t(t - 1)] = sum;
    return t;
}

// Registers an empty table to get its index, then overwrites the length, values and total that the
// empty list left. Four values of 25 give a total of 100.
std::int32_t Basin::delay(std::int32_t n, float each) {
    const std::int32_t t = delay({});
    ind.ndly(t) = n;
    ind.ndlymx = std::max(ind.ndlymx, n);
    daycom.ndlymxd = std::max(daycom.ndlymxd, n);
    for (std::int32_t k = 1; k <= n; ++k) {
        if (k <= maxdlm) sy3.dlyrat(k, t) = each;
        daycom.dlyratd(k, t) = each;
    }
    total_[std::size_t(t - 1)] = float(n) * each;
    return t;
}

// Table holds references, so counting up t.count moves the model's own counter although t is
// passed by value. An entry of 80 percent on a table of 40 and 50 brings back 80 * 90 * 0.01 = 72
// percent.
float Basin::append(Table t, std::int32_t s, const std::vector<Entry>& entries) {
    // The entries of s start where the table ends now.
    EXPECT_EQ(t.first(s), t.count + 1) << "entries of structure " << s << " given out of order";
    float back = 0;
    for (const Entry& e : entries) {
        const std::int32_t is = node(e.node);
        ++t.count;
        t.node(t.count) = is;
        t.pct(t.count) = e.pct;
        t.dly(t.count) = e.table;
        // A table index that did not come from this Basin's delay() throws here.
        back += e.pct * total_.at(std::size_t(e.table - 1)) * 0.01f;
        // Zero means the node is not in the list yet. The return and depletion tables share this
        // one list, and iordnd is the inverse of istrnd, so a node keeps one column however many
        // entries name it.
        if (sy2.iordnd(is) == 0) {
            ++ind.nstrnd;
            sy2.istrnd(ind.nstrnd) = is;
            sy2.iordnd(is) = ind.nstrnd;
        }
    }
    // Moves the end of s and the start of the later structures together. After two entries for
    // structure 1, pointers 2 and up are 3, which leaves those structures empty and lets the next
    // call pass its order check.
    for (std::int32_t k = s + 1; k <= t.structures + 1; ++k) t.first(k) = t.count + 1;
    return back;
}

// ---- structures ----------------------------------------------------------------------

std::int32_t Basin::diversion(std::string_view id, std::string_view at, float eff) {
    const std::int32_t nd = ++ind.numdiv;
    ind.numuse = nd;
    cid.cdivid(nd) = id;
    name1.divnm(nd) = id;
    dv1.idvsta(nd) = node(at);
    dv1.idvon(nd) = 1;
    dv1.divcap(nd) = 9999;
    // One user per structure, so user nd runs from nd to nd; the pointer after it closes the
    // range.
    dv1.iusbeg(nd) = nd;
    dv1.iusbeg(nd + 1) = nd + 1;
    for (std::int32_t m = 1; m <= 12; ++m) dv3.diveff(m, nd) = eff;
    effmaxc.effmax(nd) = eff;
    // Without entries nothing comes back; returns() replaces this.
    dv2.pctrtn(nd) = 100;
    return nd;
}

// The part that never comes back: with 72 percent returned, pctrtn is 28.
Basin& Basin::returns(std::int32_t nd, const std::vector<Entry>& entries) {
    dv2.pctrtn(nd) = 100 - append({ind.numrtn, dv2.nrtn, dv2.irnsta, dv2.pcttot, dv2.idlytb, maxuse}, nd, entries);
    return *this;
}

// Same pointer scheme as append(), but the shares are stored as given and their sum is not
// checked.
Basin& Basin::owners(std::int32_t nd, const std::vector<std::pair<std::string_view, float>>& shares) {
    EXPECT_EQ(divownc.ndowner(nd), divownc.numdown + 1) << "owners of structure " << nd << " given out of order";
    for (const auto& [name, share] : shares) {
        ++divownc.numdown;
        divownc.cdivown(divownc.numdown) = name;
        divownc.pctown(divownc.numdown) = share;
    }
    for (std::int32_t k = nd + 1; k <= maxdiv + 1; ++k) divownc.ndowner(k) = divownc.numdown + 1;
    return *this;
}

// Links well and diversion both ways when nd is above 0. The diversion holds one well index, so a
// second well tied to it takes the place of the first.
std::int32_t Basin::well(std::string_view id, std::string_view at, std::int32_t nd, float eff) {
    const std::int32_t nw = ++wel.numdivw;
    wel.cdividw(nw) = id;
    wel.divnmw(nw) = id;
    wel.idvstaw(nw) = node(at);
    wel.idvonw(nw) = 1;
    wel.divcapw(nw) = 9999;
    wel.idvdivw(nw) = nd;
    if (nd > 0) wel.idvwel(nd) = nw;
    for (std::int32_t m = 1; m <= 12; ++m) wel.diveffw(m, nw) = eff;
    effmaxc.effmaxw(nw) = eff;
    effmaxc.effmaxs(nw) = eff;
    wel.pctrtnw(nw) = 100;
    wel.pctrtnw2(nw) = 100;
    return nw;
}

Basin& Basin::wellReturns(std::int32_t nw, const std::vector<Entry>& entries) {
    wel.pctrtnw(nw) =
        100 - append({wel.numrtnw, wel.nrtnw, wel.irnstaw, wel.pcttotw, wel.idlytbw, maxdivw}, nw, entries);
    return *this;
}

// Depletion entries have their own table and pctrtnw2, apart from the well's returns, but their
// nodes join the same structure-node list.
Basin& Basin::wellDepletions(std::int32_t nw, const std::vector<Entry>& entries) {
    wel.pctrtnw2(nw) =
        100 - append({wel.numrtnw2, wel.nrtnw2, wel.irnstaw2, wel.pcttotw2, wel.idlytbw2, maxdivw}, nw, entries);
    return *this;
}

// Accounts of the reservoirs lie end to end in ownmax, found through nowner. The volume is the sum
// of the accounts: 1000 and 500 give 1500.
std::int32_t Basin::reservoir(std::string_view id, std::string_view at, std::initializer_list<float> accounts) {
    const std::int32_t nr = ++ind.numres;
    cid.cresid(nr) = id;
    name1.resnm(nr) = id;
    rs1.irssta(nr) = node(at);
    rs1.iressw(nr) = 1;
    sy2b.irsord(1, node(at)) = nr;
    rs1.nowner(nr) = ind.numown + 1;
    float capacity = 0;
    for (float c : accounts) {
        rs1.ownmax(++ind.numown) = c;
        capacity += c;
    }
    for (std::int32_t k = nr + 1; k <= maxres + 1; ++k) rs1.nowner(k) = ind.numown + 1;
    rs1.volmax(nr) = capacity;
    return nr;
}

// The returned percentage is dropped, as no loss percent is kept for a reservoir here.
Basin& Basin::reservoirReturns(std::int32_t nr, const std::vector<Entry>& entries) {
    append({plancom.nrtnrs, plancom.nrtnr, plancom.irnstr, plancom.pcttotr, plancom.idlytbr, maxres}, nr, entries);
    return *this;
}

Basin& Basin::curve(std::int32_t nr, const std::vector<Point>& points) {
    std::int32_t j = 0;
    for (const Point& p : points) {
        ++j;
        rs1.contv(j, nr) = p.content;
        rs1.contv2(j, nr) = p.content;
        rs1.areav(j, nr) = p.area;
        rs1.seepv(j, nr) = p.seepage;
    }
    rs1.nrcap(nr) = j;
    return *this;
}

// Needs one value per account: nowner tells where the accounts start, and a longer list would run
// on into those of the next reservoir.
Basin& Basin::contents(std::int32_t nr, std::initializer_list<float> accounts) {
    EXPECT_EQ(std::int32_t(accounts.size()), rs1.nowner(nr + 1) - rs1.nowner(nr)) << "accounts of reservoir " << nr;
    std::int32_t n = rs1.nowner(nr);
    float sum = 0;
    for (float c : accounts) {
        rs1.curown(n++) = c;
        sum += c;
    }
    rs1.cursto(nr) = sum;
    rs1.cursto0(nr) = sum;
    return *this;
}

std::int32_t Basin::evaporationStation(std::string_view id, float ft) {
    const std::int32_t k = ++ind.numeva;
    cid.cevsta(k) = id;
    for (std::int32_t m = 1; m <= 12; ++m) rs1.evaprt(m, k) = ft;
    return k;
}

std::int32_t Basin::precipitationStation(std::string_view id, float ft) {
    const std::int32_t k = ++ind.numpre;
    cid.cprsta(k) = id;
    for (std::int32_t m = 1; m <= 12; ++m) rs1.preprt(m, k) = ft;
    return k;
}

namespace {

// Appends the weighted stations of reservoir nr to an entry table whose
// pointers first(nr) .. first(nr+1)-1 hold them.
void appendWeights(std::int32_t nr, const std::vector<Basin::Weight>& entries, std::int32_t& count,
                   Arr1<std::int32_t>& first, Arr1<io::Text<12>>& id, Arr1<float>& weight) {
    // Same scheme as append(), with stations kept by ID text; no lookup is made here, so a
    // misspelt station goes unnoticed at this point.
    EXPECT_EQ(first(nr), count + 1) << "stations of reservoir " << nr << " given out of order";
    for (const Basin::Weight& w : entries) {
        ++count;
        id(count) = w.station;
        weight(count) = w.pct;
    }
    for (std::int32_t k = nr + 1; k <= maxres + 1; ++k) first(k) = count + 1;
}

}  // namespace

Basin& Basin::evaporation(std::int32_t nr, const std::vector<Weight>& entries) {
    appendWeights(nr, entries, ind.numevc, rs1.ievap, cid.cresev, rs1.wevap);
    return *this;
}

Basin& Basin::precipitation(std::int32_t nr, const std::vector<Weight>& entries) {
    appendWeights(nr, entries, ind.numprc, rs1.iprec, cid.crespr, rs1.wprec);
    return *this;
}

std::int32_t Basin::plan(std::string_view id, std::string_view at, std::int32_t type, std::int32_t iprf) {
    const std::int32_t np = ++plancom.nplan;
    cid.cplnid(np) = id;
    names.plnnam(np) = id;
    plancom.ipsta(np) = node(at);
    plancom.pon(np) = 1;
    plancom.iplntyp(np) = type;
    plancom.iprf(np) = iprf;
    // Only these types can be found from their node; a later one at the same node replaces the
    // earlier.
    if (type == 3 || type == 4 || type == 11) plancom.iplnod(node(at)) = np;
    return np;
}

Basin& Basin::planReturns(std::int32_t np, const std::vector<Entry>& entries) {
    plancom.pctrtnp(np) =
        100 - append({plancom.numrtnp, plancom.nrtnp, plancom.irnstap, plancom.pcttotp, plancom.idlytbp, maxplan}, np,
                     entries);
    return *this;
}

// ---- operating rules ----------------------------------------------------------------

std::int32_t Basin::rule(std::string_view id, std::int32_t type) {
    const std::int32_t k = ++ind.numopr;
    cid.corid(k) = id;
    names.nameo(k) = id;
    opr2.ityopr(k) = type;
    opr2.ioprsw(k) = 1;
    // The span from 0 to 9999 takes in the study year 2000 that month() sets.
    opr2.ioBeg(k) = 0;
    opr2.ioEnd(k) = 9999;
    for (std::int32_t m = 1; m <= 12; ++m) opr1.imonsw(k, m) = 1;
    oprc.ciopdeX(k) = "NA";
    oprc.ciopsoX2(k) = "NA";
    oprc.creuse(k) = "NA";
    return k;
}

Basin& Basin::ruleDestination(std::int32_t k, std::int32_t des, std::int32_t account) {
    opr2.iopdes(1, k) = des;
    opr2.iopdes(2, k) = account;
    return *this;
}

Basin& Basin::ruleSource(std::int32_t k, std::int32_t sou, std::int32_t account) {
    opr2.iopsou(1, k) = sou;
    opr2.iopsou(2, k) = account;
    return *this;
}

// Shares iopsou with the first source, in slots 3 and 4, so the two can be set in either order.
Basin& Basin::ruleSource2(std::int32_t k, std::int32_t sou, std::int32_t account) {
    opr2.iopsou(3, k) = sou;
    opr2.iopsou(4, k) = account;
    return *this;
}

// A shorter list given later leaves the earlier carriers behind its end in place.
Basin& Basin::ruleCarriers(std::int32_t k, const std::vector<std::pair<std::int32_t, float>>& carriers) {
    EXPECT_LE(std::int32_t(carriers.size()), maxintern) << "carriers of rule " << k;
    std::int32_t i = 0;
    for (const auto& [nd, loss] : carriers) {
        ++i;
        opr2.intern(k, i) = nd;
        opr2.OprLossC(k, i) = loss;
    }
    return *this;
}

// Here the rule is the first index and the month the second, the reverse of the monthly
// efficiencies.
Basin& Basin::ruleMonths(std::int32_t k, std::initializer_list<std::int32_t> imonsw) {
    EXPECT_EQ(imonsw.size(), 12u) << "monthly switches of rule " << k;
    std::int32_t m = 0;
    for (std::int32_t sw : imonsw) opr1.imonsw(k, ++m) = sw;
    return *this;
}

}  // namespace tav
