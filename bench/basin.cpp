/*
 * Generates the input files of a synthetic river basin from a size description and a seed. One
 * generator object supplies the random choices, so the order of the draws is part of the result.
 * Nodes are laid out first, then structures are placed on them, then water rights are shared out,
 * and the text files are written from those in-memory lists. Later files refer to IDs that earlier
 * ones define, and these match because both sides build them from the same indexes and formats.
 * The control file and the list of file names come last.
 */
#include "basin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <utility>
#include <stdexcept>
#include <vector>

namespace tavbench {

namespace {

namespace fs = std::filesystem;

// splitmix64: small, fast and the same on every platform.
class Random {
public:
    // The whole state is this one 64-bit word, so equal seeds replay equal sequences. An added,
    // removed or reordered draw shifts each value drawn after it.
    explicit Random(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (s_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // The shift keeps the top 53 bits, as many as a double holds exactly, so the largest result is
    // (2^53 - 1) / 2^53 and 1.0 is not reached.
    double uniform() { return double(next() >> 11) * 0x1.0p-53; }  // [0, 1)
    double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // Gives 0 to n - 1; n must be positive, since it is the divisor.
    std::int32_t below(std::int32_t n) { return std::int32_t(next() % std::uint64_t(n)); }
    template <class T>
    void shuffle(std::vector<T>& v) {
        // Fisher-Yates from the back: position i - 1 swaps with a random position at or before it,
        // possibly itself. Three elements take two draws; an empty or single-element vector takes
        // none and leaves the sequence where it was.
        for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[std::size_t(below(std::int32_t(i)))]);
    }

private:
    std::uint64_t s_;
};

// One text file of the data set, written line by line.
class File {
public:
    // Binary mode keeps each line end a single '\n' on every platform. A file that can't be opened
    // throws at once, so no section goes on writing into a dead stream.
    File(const fs::path& path) : out_(path, std::ios::binary) {
        if (!out_) throw std::runtime_error("cannot write " + path.string());
    }
    // The format is argument 2 and the values start at 3, because the hidden this pointer counts
    // as argument 1.
    void line(const char* fmt, ...) __attribute__((format(printf, 2, 3))) {
        // vsnprintf cuts the line at 511 characters rather than overrunning the buffer. Rows put
        // together from many cells go through text() instead, which has no such limit.
        char buf[512];
        va_list ap;
        va_start(ap, fmt);
        std::vsnprintf(buf, sizeof buf, fmt, ap);
        va_end(ap);
        out_ << buf << '\n';
    }
    void text(const std::string& s) { out_ << s << '\n'; }

private:
    std::ofstream out_;
};

// A formatted text: IDs and names.
std::string tag(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Results are cut at 127 characters, enough for the short IDs and single cells made here. Longer
// rows are built by appending several results.
std::string tag(const char* fmt, ...) {
    char buf[128];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

// Month shares in water-year order (October first).
constexpr std::array<double, 12> runoff{0.16, 0.12, 0.10, 0.09, 0.085, 0.12, 0.30, 0.80, 1.00, 0.50, 0.24, 0.18};
// Index 0 is October, so the zeros are November to February and the peak of 1.00 falls in June and
// July. The values multiply a full month's demand: 200 acre-feet becomes 60 in October, before the
// yearly and random factors.
constexpr std::array<double, 12> irrigation{0.30, 0.0, 0.0, 0.0, 0.0, 0.05, 0.30, 0.80, 1.00, 1.00, 0.80, 0.50};
constexpr std::array<double, 12> evaporation{0.25, 0.10, 0.05, 0.05, 0.08, 0.15, 0.30, 0.45, 0.60, 0.65, 0.55, 0.40};

// A row of twelve monthly values "%7.0f." and the annual total, after the
// year and the ID, as the monthly series record lays them out.
std::string seriesRow(std::int32_t year, const std::string& id, const std::array<double, 12>& v, const char* cell) {
    // The buffer is reused for one piece at a time: the 17-column prefix, each cell, then the
    // total. The cell format must take exactly one double; both "%7.0f." and "%8.2f" come out 8
    // columns wide, which keeps the columns aligned. The total adds the values as passed in, not
    // as printed. The year fills the first four characters, and callers without a year rely on
    // that to blank them.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%4d %-12s", year, id.c_str());
    std::string s = buf;
    double total = 0;
    for (double x : v) {
        std::snprintf(buf, sizeof buf, cell, x);
        s += buf;
        total += x;
    }
    std::snprintf(buf, sizeof buf, "%10.2f", total);
    return s + buf;
}

// The demand serves twice: as the decree of the station's right and as the peak of its monthly
// demands.
struct Instream {
    std::int32_t node = 0, end = 0;  // end: the last node of a reach, 0 for a point
    double demand = 0;               // cfs
};

// The returns pair a node with a percentage, and the percentages add up to 100. The delay is the
// ID of a delay table, 1 to 3. The decrees start as zeros that only fix how many rights there are;
// their amounts are filled in later.
struct Diversion {
    std::int32_t node = 0;
    double efficiency = 0, area = 0, demand = 0;  // percent, acres, af in a full month
    std::vector<double> decrees;                  // cfs
    std::vector<std::pair<std::int32_t, double>> returns;
    std::int32_t delay = 1;
};

// The diversion is a 1-based number, which leaves 0 free to mean none; subtract 1 to index the
// diversion list. A tied well has the same node as its diversion.
struct Well {
    std::int32_t node = 0, diversion = 0;  // 0: a well alone
    double capacity = 0, demand = 0;       // cfs, af a month
    std::int32_t rights = 1;
};

// The evap and precip fields are 1-based station numbers, written as EV and PR IDs. They must stay
// within the number of stations that the evaporation and precipitation files list.
struct Reservoir {
    std::int32_t node = 0, evap = 0, precip = 0;
    double capacity = 0;
};

}  // namespace

// The defaults of BasinSize describe this basin, so changing a default there changes it too.
BasinSize firstBasin() { return {}; }

// Sets only what differs from the defaults. An upstreamReturns of 160 is a chance out of 1000, so
// about 16 % of the diversions that have a node above them send part of their return flow
// upstream.
BasinSize secondBasin() {
    BasinSize size;
    size.wells = 60;
    size.seed = 34;
    size.upstreamReturns = 160;
    return size;
}

// Throws std::invalid_argument when the structures don't fit on the nodes or the rights don't go
// round, and std::runtime_error when a file can't be opened. The network and gage files are
// already on disk when the first two checks run, so a failed call can leave a partial set behind.
// The returned counts are those of the lists actually written.
BasinCounts writeBasin(const fs::path& dir, const std::string& base, const BasinSize& size) {
    Random rng(size.seed);
    fs::create_directories(dir);
    const auto path = [&](const char* ext) { return dir / (base + ext); };

    // ---- network: tributaries first, each from its head down, then the
    // main stem; tributary t joins main-stem node 1 + 3t (mod the stem).
    const std::int32_t ntrib = size.tributaries * size.reach;
    const std::int32_t nodes = ntrib + size.stem;
    // Nodes are numbered from 1. Slot 0 stands for "no node": its ID is empty and its downstream
    // node is 0, so looking two nodes down from the outlet stays inside the arrays.
    std::vector<std::string> id(nodes + 1);
    std::vector<std::int32_t> down(nodes + 1, 0);
    const auto stemNode = [&](std::int32_t s) { return ntrib + s; };
    for (std::int32_t t = 0; t < size.tributaries; ++t)
        for (std::int32_t k = 1; k <= size.reach; ++k) {
            const std::int32_t is = t * size.reach + k;
            const std::string buf = tag("T%02dN%03d", t + 1, k);
            id[is] = buf;
            // The last node of a tributary joins the main stem between node 1 and node stem - 3,
            // so the stem needs at least four nodes. With a stem of 50, tributary t = 2 joins node
            // 7, and t = 16 wraps round to node 2 (48 % 47 = 1). Main-stem nodes are numbered
            // after all tributaries, so a downstream node has a higher number than the node above
            // it, and walks along down[] must end.
            down[is] = k < size.reach ? is + 1 : stemNode(1 + (3 * t) % (size.stem - 3));
        }
    for (std::int32_t s = 1; s <= size.stem; ++s) {
        const std::string buf = tag("MS%03d", s);
        id[stemNode(s)] = buf;
        down[stemNode(s)] = s < size.stem ? stemNode(s + 1) : 0;
    }
    const std::int32_t outlet = stemNode(size.stem);
    {
        File f(path(".rin"));
        f.text("# River network: a main stem and its tributaries");
        f.text("#ID         Name                    DownStream                  GWMax");
        for (std::int32_t is = 1; is <= nodes; ++is) {
            const std::string name = "Node " + id[is];
            // The outlet has down = 0 and gets a blank downstream column, which ends the network.
            f.line("%-12s%-24s%-12s%14s%8s", id[is].c_str(), name.c_str(), down[is] ? id[down[is]].c_str() : "", "",
                   "0.");
        }
    }

    // ---- stream gages: each tributary's head and middle, every tenth
    // main-stem node; their flows are totals of everything above them.
    std::vector<std::int32_t> gages;
    for (std::int32_t t = 0; t < size.tributaries; ++t) {
        gages.push_back(t * size.reach + 1);
        // With a reach of 20, the second tributary has its gages at nodes 21 and 30. The estimates
        // at ungaged nodes further on use these same two positions, so the formulas must agree.
        gages.push_back(t * size.reach + size.reach / 2);
    }
    for (std::int32_t s = 10; s <= size.stem; s += 10) gages.push_back(stemNode(s));
    {
        File f(path(".ris"));
        f.text("# Stream gages: ID, name, river node, daily ID");
        for (std::int32_t g : gages) {
            const std::string name = "Gage " + id[g];
            f.line("%-12s%-24s%-12s %-12s", id[g].c_str(), name.c_str(), id[g].c_str(), "0");
        }
    }

    // ---- structures on distinct nodes, away from the last three of the
    // main stem (returns may not land on the outlet).
    std::vector<std::int32_t> free;
    // With a stem of 50 this leaves out main-stem nodes 48, 49 and 50. A structure therefore has
    // at least two nodes below it before the outlet.
    for (std::int32_t is = 1; is <= nodes; ++is)
        if (is < stemNode(size.stem - 2)) free.push_back(is);
    // After the shuffle, structures take nodes from the front through one running index. That
    // places them at random and never puts two takers on the same node.
    rng.shuffle(free);
    // A third of the wells stand alone and need a node of their own; the others share the node of
    // a diversion. Of 60 wells, 20 count towards the nodes needed.
    const std::int32_t soleWells = size.wells / 3;
    if (std::int32_t(free.size()) < size.reservoirs + size.instream + size.diversions + soleWells)
        throw std::invalid_argument("writeBasin: more structures than nodes");
    std::size_t next = 0;

    std::vector<Reservoir> res(size.reservoirs);
    // One station for every six reservoirs, and at least one, so that below() gets a positive
    // range even for a handful of reservoirs. 30 reservoirs share 5 stations.
    const std::int32_t evapStations = std::max(1, size.reservoirs / 6);
    for (auto& r : res) {
        r.node = free[next++];
        r.capacity = 1000.0 * double(5 + rng.below(45));
        r.evap = 1 + rng.below(evapStations);
        r.precip = 1 + rng.below(evapStations);
    }

    std::set<std::int32_t> covered;  // nodes of instream points and reaches
    std::vector<Instream> ifs(size.instream);
    // All points are marked as covered before any reach grows, so a reach can't run over a station
    // that comes later in the list.
    for (auto& i : ifs) {
        i.node = free[next++];
        covered.insert(i.node);
        i.demand = double(5 + rng.below(26));
    }
    for (std::size_t k = 0; k < ifs.size(); k += 5) {  // one in five becomes a reach
        Instream& i = ifs[k];
        std::int32_t n = i.node;
        // Takes two to four steps downstream, stopping short of the last three main-stem nodes and
        // of a node another station covers. If the first step is already blocked, end stays 0 and
        // the station remains a point.
        for (std::int32_t len = 2 + rng.below(3); len > 0; --len) {
            const std::int32_t d = down[n];
            if (d == 0 || d >= stemNode(size.stem - 2) || covered.count(d)) break;
            covered.insert(d);
            n = d;
        }
        if (n != i.node) i.end = n;
    }

    // A node above each node, 0 for a head.
    std::vector<std::int32_t> up(std::size_t(nodes + 1), 0);
    // Runs from the highest number down, so where several nodes flow into one, the lowest-numbered
    // is kept. At a junction that is the end of a tributary, not the main-stem node above.
    for (std::int32_t is = nodes; is >= 1; --is)
        if (down[std::size_t(is)] != 0) up[std::size_t(down[std::size_t(is)])] = is;

    std::vector<Diversion> div(size.diversions);
    for (auto& d : div) {
        d.node = free[next++];
        d.efficiency = rng.between(40, 80);
        d.area = double(100 + rng.below(3000));
        d.demand = rng.between(50, 600);
        const std::int32_t d1 = down[d.node];
        const std::int32_t d2 = down[d1];
        // The share is 50, 60, 70, 80 or 90 percent to the next node, and the one below gets what
        // is left of 100.
        const double share = double(50 + 10 * rng.below(5));
        if (d2 != 0 && d2 != outlet) d.returns = {{d1, share}, {d2, 100 - share}};
        else d.returns = {{d1, 100}};
        d.delay = 1 + rng.below(3);
        // Moves the first return to the node above the diversion, so its water comes back upstream
        // of where it was taken. The tests run left to right: with upstreamReturns at 0, or at a
        // head node, no number is drawn and the later values don't shift.
        if (size.upstreamReturns > 0 && up[std::size_t(d.node)] != 0 && rng.below(1000) < size.upstreamReturns)
            d.returns.front().first = up[std::size_t(d.node)];
    }

    std::vector<Well> wel(size.wells);
    {
        std::vector<std::int32_t> tied(std::size_t(size.diversions));
        // Shuffled diversion numbers are handed out one by one, so no diversion gets two tied
        // wells.
        for (std::int32_t k = 0; k < size.diversions; ++k) tied[std::size_t(k)] = k + 1;
        rng.shuffle(tied);
        for (std::int32_t k = 0; k < size.wells; ++k) {
            Well& w = wel[std::size_t(k)];
            if (k < size.wells - soleWells) {
                w.diversion = tied[std::size_t(k)];
                w.node = div[std::size_t(w.diversion - 1)].node;
            } else {
                w.node = free[next++];
            }
            w.capacity = double(1 + rng.below(6));
            w.demand = rng.between(10, 80);
            w.rights = 1 + rng.below(3);
        }
    }

    // ---- rights: one instream right a station, two storage rights a
    // reservoir, the well rights drawn above, and the diversions take the
    // rest, one to five each.
    BasinCounts n;
    n.nodes = nodes;
    n.gages = std::int32_t(gages.size());
    n.diversions = size.diversions;
    n.reservoirs = size.reservoirs;
    n.wells = size.wells;
    n.instream = size.instream;
    n.instreamRights = size.instream;
    n.reservoirRights = 2 * size.reservoirs;
    for (const auto& w : wel) n.wellRights += w.rights;
    // What remains of the requested total once the other three kinds are counted. Each diversion
    // must get at least one right, hence the check that follows.
    const std::int32_t left = size.rights - n.instreamRights - n.reservoirRights - n.wellRights;
    if (left < size.diversions) throw std::invalid_argument("writeBasin: too few rights for the diversions");
    for (auto& d : div) d.decrees.push_back(0);
    // Deals the remaining rights to random diversions. For 3 diversions and 7 rights left, each
    // has one already and 4 more are dealt, so the grand total comes out as exactly size.rights.
    for (std::int32_t k = size.diversions; k < left; ++k) div[std::size_t(rng.below(size.diversions))].decrees.push_back(0);
    for (auto& d : div) {
        // The decrees together carry most of a full month's demand.
        const double cfs = d.demand / (1.9835 * 30.0) / (d.efficiency / 100.0) * rng.between(0.6, 1.2);
        // Each decree is an even share varied by half up or down, and at least 0.5 cfs. The
        // decrees therefore add up to roughly, not exactly, the flow above.
        for (double& c : d.decrees) c = std::max(0.5, cfs / double(d.decrees.size()) * rng.between(0.5, 1.5));
        n.diversionRights += std::int32_t(d.decrees.size());
    }
    // Administration numbers: distinct, from a few senior rights of the
    // 1860s (five digits of days) to junior ones.
    std::set<std::int64_t> taken;
    // Draws again until the integer is new; comparing integers avoids any doubt over equal
    // doubles. A draw of 1234567 becomes 12345.67, and the results run from 10000.00 to 68999.99.
    // The set is shared by all four right files, so no two rights in the basin tie, and the order
    // in which those files are written decides who gets which number.
    const auto admin = [&]() {
        for (;;) {
            const std::int64_t a = 1000000LL + std::int64_t(rng.below(5900000));  // in 1/100 000 of a day
            if (taken.insert(a).second) return double(a) / 100.0;
        }
    };

    // ---- the station files
    {
        File f(path(".ifs"));
        f.text("# Instream flow stations: ID, name, river node, on/off, downstream node of a reach, daily ID, demand source");
        for (std::size_t k = 0; k < ifs.size(); ++k) {
            const std::string sid = tag("IF%03zu", k + 1);
            const std::string name = std::string("Instream ") + sid;
            f.line("%-12s%-24s%-12s%8d %-12s %-12s%8d", sid.c_str(), name.c_str(), id[ifs[k].node].c_str(), 1,
                   ifs[k].end ? id[ifs[k].end].c_str() : "", "0", 2);
        }
    }
    {
        File f(path(".res"));
        f.text("# Reservoir stations: station, capacity, accounts, evaporation and precipitation stations,");
        f.text("# area-capacity points");
        for (std::size_t k = 0; k < res.size(); ++k) {
            const Reservoir& r = res[k];
            const std::string sid = tag("RS%03zu", k + 1);
            const std::string name = std::string("Reservoir ") + sid;
            f.line("%-12s%-24s%-12s%8d%8s %-12s", sid.c_str(), name.c_str(), id[r.node].c_str(), 1, "0.", "0");
            // The last four numbers count the lines that follow: two accounts, one evaporation
            // station, one precipitation station and three area-capacity points. Adding or
            // dropping a line below means changing its count here.
            f.line("%24s%7.0f.%7.0f.%7.0f.%7.0f.%8d%8d%8d%8d", "", 0.0, r.capacity, 2000.0, 0.0, 2, 1, 1, 3);
            // The second account takes the capacity minus this rounded share, so the two add up to
            // the whole. A capacity of 11000 splits into 6600 and 4400.
            const double first = std::floor(r.capacity * 0.6);
            f.line("%12s%-12s%7.0f.%7.0f.%7.0f.%8d", "", "Irrigation", first, std::floor(first / 2), 50.0, 1);
            f.line("%12s%-12s%7.0f.%7.0f.%7.0f.%8d", "", "Municipal", r.capacity - first,
                   std::floor((r.capacity - first) / 2), 50.0, 1);
            f.line("%24s%-12s%7.0f.", "", ("EV" + std::to_string(r.evap)).c_str(), 100.0);
            f.line("%24s%-12s%7.0f.", "", ("PR" + std::to_string(r.precip)).c_str(), 100.0);
            f.line("%24s%7.0f.%7.0f.%7.0f.", "", 0.0, 0.0, 0.0);
            // The points run from empty through half full to full. A capacity of 30000 gives an
            // area of 1000 at 15000 and 1500 at 30000.
            f.line("%24s%7.0f.%7.0f.%7.0f.", "", r.capacity / 2, std::floor(r.capacity / 30), 0.0);
            f.line("%24s%7.0f.%7.0f.%7.0f.", "", r.capacity, std::floor(r.capacity / 20), 0.0);
        }
    }
    {
        File f(path(".dds"));
        f.text("# Diversion stations: station record, user record, return lines");
        for (std::size_t k = 0; k < div.size(); ++k) {
            const Diversion& d = div[k];
            const std::string sid = tag("DV%04zu", k + 1);
            const std::string name = std::string("Ditch ") + sid;
            double cap = 0;
            for (double c : d.decrees) cap += c;
            // The station's capacity is a fifth above the sum of its decrees, rounded up, so the
            // structure can carry all its rights at once.
            f.line("%-12s%-24s%-12s%8d%7.0f.%8d%8d %-12s", sid.c_str(), name.c_str(), id[d.node].c_str(), 1, std::ceil(cap * 1.2),
                   1, 0, "0");
            // The number of returns printed here must equal the number of return lines written
            // right after.
            f.line("%12s%-24s%12s%8d%8zu%8.2f%7.0f.%8d%8d", "", name.c_str(), "", 1, d.returns.size(), d.efficiency, d.area,
                   1, 0);
            for (const auto& [node, pct] : d.returns) f.line("%36s%-12s%7.0f.%8d", "", id[node].c_str(), pct, d.delay);
        }
    }
    {
        File f(path(".wes"));
        f.text("# Well stations: record 1, record 2, return lines, depletion lines");
        for (std::size_t k = 0; k < wel.size(); ++k) {
            const Well& w = wel[k];
            const std::string sid = tag("WL%03zu", k + 1);
            // Must give the same text as the station ID in the diversion file: there the index is
            // k + 1, here the stored number is already 1-based.
            const std::string did = w.diversion ? tag("DV%04d", w.diversion) : "NA";
            const std::string name = std::string("Well ") + sid;
            f.line("%-12s%-24s%-12s%8d%7.0f. %-12s %12.5f %-12s", sid.c_str(), name.c_str(), id[w.node].c_str(), 1, w.capacity, "0",
                   0.0, "NA");
            f.line("%36s%-12s%8d%8d%8d%7.0f.%7.0f.%8d%7.0f.", "", did.c_str(), 1, 1, 1, 75.0, 200.0, 1, 0.0);
            // The return goes to the next node downstream by delay table 1, the quick one. The
            // depletion on the line after falls on the well's own node by table 3, the slow one.
            f.line("%36s%-12s%7.0f.%8d", "", id[down[w.node]].c_str(), 100.0, 1);
            f.line("%36s%-12s%7.0f.%8d", "", id[w.node].c_str(), 100.0, 3);
        }
    }

    // ---- the right files
    const char* const rightHead = "#ID         Name                    Structure           Admin #  Decree  On/Off";
    {
        File f(path(".ifr"));
        f.text("# Instream-flow rights");
        f.text(rightHead);
        for (std::size_t k = 0; k < ifs.size(); ++k) {
            const std::string sid = tag("IF%03zu", k + 1);
            const std::string rid = tag("IF%03zu_I1", k + 1);
            const std::string name = std::string("Minimum flow ") + sid;
            f.line("%-12s%-24s%-12s%16.5f%8.2f%8d", rid.c_str(), name.c_str(), sid.c_str(), admin(), ifs[k].demand, 1);
        }
    }
    {
        File f(path(".rer"));
        f.text("# Reservoir storage rights: ... account (0 = all), type (1 standard), fill type");
        f.text("#ID         Name                    Structure           Admin #  Decree  On/Off Account    Type    Fill");
        for (std::size_t k = 0; k < res.size(); ++k) {
            const std::string sid = tag("RS%03zu", k + 1);
            for (int j = 1; j <= 2; ++j) {
                const std::string rid = tag("RS%03zu_R%d", k + 1, j);
                const std::string name = std::string(j == 1 ? "Storage " : "Refill ") + sid;
                f.line("%-12s%-24s%-12s%16.5f%8.0f%8d%8d%8d%8d", rid.c_str(), name.c_str(), sid.c_str(), admin(),
                       j == 1 ? res[k].capacity : res[k].capacity / 2, 1, 0, 1, 1);
            }
        }
    }
    {
        File f(path(".ddr"));
        f.text("# Diversion rights");
        f.text(rightHead);
        for (std::size_t k = 0; k < div.size(); ++k) {
            const std::string sid = tag("DV%04zu", k + 1);
            for (std::size_t j = 0; j < div[k].decrees.size(); ++j) {
                const std::string rid = tag("DV%04zu_D%zu", k + 1, j + 1);
                const std::string name = std::string("Right ") + rid;
                f.line("%-12s%-24s%-12s%16.5f%8.2f%8d", rid.c_str(), name.c_str(), sid.c_str(), admin(), div[k].decrees[j], 1);
            }
        }
    }
    {
        File f(path(".wer"));
        f.text("# Well rights");
        f.text(rightHead);
        for (std::size_t k = 0; k < wel.size(); ++k) {
            const std::string sid = tag("WL%03zu", k + 1);
            for (std::int32_t j = 1; j <= wel[k].rights; ++j) {
                const std::string rid = tag("WL%03zu_W%d", k + 1, j);
                const std::string name = std::string("Right ") + rid;
                f.line("%-12s%-24s%-12s%16.5f%8.2f%8d", rid.c_str(), name.c_str(), sid.c_str(), admin(),
                       wel[k].capacity / double(wel[k].rights), 1);
            }
        }
    }

    // ---- time series
    const std::int32_t y1 = size.firstYear, y2 = size.firstYear + size.years - 1;
    const auto header = [&](File& f, const char* what, const char* unit) {
        f.text(std::string("# ") + what);
        f.text("# MoB  YrB       MoE  YrE Unit YTyp");
        f.line("%5d/%4d  -  %5d/%4d%5s%5s", 10, y1 - 1, 9, y2, unit, "WYR");
    };
    std::vector<double> wet(std::size_t(size.years));  // how wet each year is
    // Drawn once and used by both the natural flows and the diversion demands, so that a wet year
    // has more water and smaller demands together.
    for (double& x : wet) x = rng.between(0.5, 1.5);

    {
        File f(path(".pra"));
        f.text("# Average precipitation (inches per month)");
        f.text("# MoB  YrB       MoE  YrE Unit YTyp");
        f.line("%5d/%4d  -  %5d/%4d%5s%5s", 10, y1 - 1, 9, y2, "IN", "WYR");
        for (std::int32_t s = 1; s <= evapStations; ++s) {
            std::array<double, 12> v{};
            for (int m = 0; m < 12; ++m) v[std::size_t(m)] = rng.between(0.5, 1.8);
            // Averages belong to no year, so the "   0" that seriesRow prints is overwritten with
            // four blanks and the columns stay in place.
            f.text(seriesRow(0, "PR" + std::to_string(s), v, "%8.2f").replace(0, 4, "    "));
        }
    }
    {
        File f(path(".evm"));
        header(f, "Net evaporation (feet per month)", "FT");
        for (std::int32_t y = y1; y <= y2; ++y)
            for (std::int32_t s = 1; s <= evapStations; ++s) {
                std::array<double, 12> v{};
                for (int m = 0; m < 12; ++m) v[std::size_t(m)] = evaporation[std::size_t(m)] * rng.between(0.8, 1.2);
                f.text(seriesRow(y, "EV" + std::to_string(s), v, "%8.2f"));
            }
    }
    {
        // Each gage adds its own gain; a gage's record is the total of its
        // own gain and of every gage above it.
        std::vector<std::int32_t> gageAt(std::size_t(nodes + 1), -1);
        for (std::size_t g = 0; g < gages.size(); ++g) gageAt[std::size_t(gages[g])] = std::int32_t(g);
        std::vector<double> gain(gages.size());
        // Size of a gage's own contribution in the peak month of an average year. A gain of 2000
        // in June of a year with wetness 1.5 gives 3000, before the variation of up to 15 %.
        for (double& x : gain) x = rng.between(1500, 6000);
        File f(path(".rim"));
        header(f, "Natural flows at the stream gages (acre-feet per month)", "ACFT");
        // The historic gaged flows of a base-flow estimate: the same totals.
        std::unique_ptr<File> h;
        if (size.historic != 0) {
            h = std::make_unique<File>(path(".rih"));
            header(*h, "Historic gaged flows at the stream gages (acre-feet per month)", "ACFT");
        }
        for (std::int32_t y = y1; y <= y2; ++y) {
            std::vector<std::array<double, 12>> total(gages.size());
            for (std::size_t g = 0; g < gages.size(); ++g) {
                std::array<double, 12> own{};
                for (int m = 0; m < 12; ++m)
                    own[std::size_t(m)] = std::round(gain[g] * runoff[std::size_t(m)] * wet[std::size_t(y - y1)] *
                                                     rng.between(0.85, 1.15));
                // Walks from the gage to the outlet and adds its gain at every gage on the way,
                // itself included. With gains of 100 at a head and 50 at the middle gage, the
                // records read 100 and 150. Gains are rounded and not negative, so a gage never
                // shows less than one above it in the same month.
                for (std::int32_t is = gages[g]; is != 0; is = down[std::size_t(is)])
                    if (gageAt[std::size_t(is)] >= 0)
                        for (int m = 0; m < 12; ++m) total[std::size_t(gageAt[std::size_t(is)])][std::size_t(m)] += own[std::size_t(m)];
            }
            for (std::size_t g = 0; g < gages.size(); ++g) {
                f.text(seriesRow(y, id[gages[g]], total[g], "%7.0f."));
                // Repeats the row just computed instead of drawing a new one, so the historic
                // record equals the natural one exactly. The pointer is null when no historic data
                // is asked for.
                if (h) h->text(seriesRow(y, id[gages[g]], total[g], "%7.0f."));
            }
        }
    }
    {
        File f(path(".ddm"));
        header(f, "Diversion demands (acre-feet per month)", "ACFT");
        // The historic diversions of a base-flow estimate: the demands.
        std::unique_ptr<File> h;
        if (size.historic != 0) {
            h = std::make_unique<File>(path(".ddh"));
            header(*h, "Historic diversions (acre-feet per month)", "ACFT");
        }
        for (std::int32_t y = y1; y <= y2; ++y)
            for (std::size_t k = 0; k < div.size(); ++k) {
                const std::string sid = tag("DV%04zu", k + 1);
                // Maps wetness 0.5 to 1.25, 1.0 to 1.0 and 1.5 to 0.75.
                const double dry = 1.5 - 0.5 * wet[std::size_t(y - y1)];  // dry years ask for more
                std::array<double, 12> v{};
                for (int m = 0; m < 12; ++m)
                    v[std::size_t(m)] = std::round(div[k].demand * irrigation[std::size_t(m)] * dry * rng.between(0.9, 1.1));
                f.text(seriesRow(y, sid, v, "%7.0f."));
                if (h) h->text(seriesRow(y, sid, v, "%7.0f."));
            }
    }
    {
        File f(path(".wem"));
        header(f, "Well demands (acre-feet per month)", "ACFT");
        // The historic pumping of a base-flow estimate: the demands.
        std::unique_ptr<File> h;
        if (size.historic != 0) {
            h = std::make_unique<File>(path(".weh"));
            header(*h, "Historic pumping (acre-feet per month)", "ACFT");
        }
        for (std::int32_t y = y1; y <= y2; ++y)
            for (std::size_t k = 0; k < wel.size(); ++k) {
                const std::string sid = tag("WL%03zu", k + 1);
                std::array<double, 12> v{};
                for (int m = 0; m < 12; ++m)
                    v[std::size_t(m)] = std::round(wel[k].demand * (0.2 + irrigation[std::size_t(m)]) * rng.between(0.9, 1.1));
                f.text(seriesRow(y, sid, v, "%7.0f."));
                if (h) h->text(seriesRow(y, sid, v, "%7.0f."));
            }
    }
    {
        File f(path(".ifa"));
        f.text("# Average monthly instream demands (cfs)");
        f.text("# MoB  YrB       MoE  YrE Unit YTyp");
        f.line("%5d/%4d  -  %5d/%4d%5s%5s", 10, y1 - 1, 9, y2, "CFS", "WYR");
        for (std::size_t k = 0; k < ifs.size(); ++k) {
            const std::string sid = tag("IF%03zu", k + 1);
            std::array<double, 12> v{};
            // Reaches the full demand in June, where the runoff share is 1.00, and stays below it
            // otherwise: 10 cfs falls to about 7.3 in January. The monthly demand thus never
            // exceeds the decree of the station's right.
            for (int m = 0; m < 12; ++m) v[std::size_t(m)] = ifs[k].demand * (0.7 + 0.3 * runoff[std::size_t(m)]);
            f.text(seriesRow(0, sid, v, "%8.1f").replace(0, 4, "    "));
        }
    }
    {
        File f(path(".tam"));
        header(f, "Target contents (acre-feet), minimum then maximum", "ACFT");
        for (std::int32_t y = y1; y <= y2; ++y)
            for (std::size_t k = 0; k < res.size(); ++k) {
                const std::string sid = tag("RS%03zu", k + 1);
                std::array<double, 12> lo{}, hi{};
                hi.fill(res[k].capacity);
                // Indexes 5 and 6 are March and April in water-year order. A capacity of 20000 is
                // held to 17000 in those two months.
                hi[5] = hi[6] = std::floor(res[k].capacity * 0.85);  // room for the spring runoff
                f.text(seriesRow(y, sid, lo, "%7.0f."));
                f.text(seriesRow(y, sid, hi, "%7.0f."));
            }
    }
    {
        // Three patterns: a quick return, a year-long one and a slow one
        // over three years (the depletion of a well far from the river).
        File f(path(".dly"));
        f.text("# Monthly delay tables: table ID, number of values, percent of the water reaching the river");
        f.text(" 1  6  40.0  25.0  15.0  10.0   6.0   4.0");
        f.text(" 2 12  20.0  15.0  12.0  10.0   9.0   8.0");
        f.text("       7.0    6.0   5.0   4.0   2.0   2.0");
        std::string slow = " 3 36";
        double sum = 0;
        for (int k = 1; k <= 36; ++k) {
            const double v = k < 36 ? std::round(1000.0 * (37 - k) / 666.0) / 10.0 : std::round((100 - sum) * 10) / 10;
            sum += v;
            const std::string buf = tag("%6.1f", v);
            slow += buf;
            // Twelve values to a line. 36 is a multiple of 12, so the last line goes out inside
            // the loop and nothing is left over.
            if (k % 12 == 0) {
                f.text(slow);
                slow = "     ";
            }
        }
    }
    const bool daily = size.historic == 2;
    // None of the historic or daily sections below draws a random number, so switching them on
    // leaves the basin's own data unchanged for the same seed.
    if (size.historic != 0) {
        // The end-of-month contents: between 40 and 90 % of the capacity,
        // fullest after the spring runoff.
        {
            File f(path(".eom"));
            header(f, "Historic end-of-month contents (acre-feet)", "ACFT");
            for (std::int32_t y = y1; y <= y2; ++y)
                for (std::size_t k = 0; k < res.size(); ++k) {
                    std::array<double, 12> v{};
                    for (int m = 0; m < 12; ++m)
                        v[std::size_t(m)] =
                            std::round(res[k].capacity * (0.65 + 0.25 * std::sin(6.2831853 * double(m - 5) / 12.0)));
                    f.text(seriesRow(y, tag("RS%03zu", k + 1), v, "%7.0f."));
                }
        }
        // The gages of the estimate, with their daily IDs: each its own
        // daily record in a daily run.
        {
            File f(path(".rig"));
            f.text("# River gages: gage ID, name, river node, daily ID");
            for (std::int32_t g : gages) {
                const std::string name = "Gage " + id[g];
                f.line("%-12s%-24s%-12s %-12s", id[g].c_str(), name.c_str(), id[g].c_str(), daily ? id[g].c_str() : "0");
            }
        }
        // Estimates at ungaged nodes of the tributaries: the head gage, and
        // a share of the gain between the head and the middle gage.
        {
            File f(path(".rib"));
            f.text("# Estimates at ungaged nodes: node, first list; proration factor, gain list");
            // Estimates per tributary, rounded up: 50 over 20 tributaries gives 3. The loops stop
            // once enough are written, so the last tributaries may get fewer or none.
            const std::int32_t per = std::max(1, (size.estimates + size.tributaries - 1) / size.tributaries);
            std::int32_t written = 0;
            for (std::int32_t t = 0; t < size.tributaries && written < size.estimates; ++t) {
                const std::string& head = id[std::size_t(t * size.reach + 1)];
                const std::string& middle = id[std::size_t(t * size.reach + size.reach / 2)];
                for (std::int32_t j = 0; j < per && written < size.estimates; ++j) {
                    // Starts at 2, since node 1 is the head gage, and spreads the estimates down
                    // the tributary. With a reach of 20 and three estimates the nodes are 2, 7 and
                    // 13.
                    std::int32_t k = 2 + j * (size.reach - 3) / per;
                    if (k == size.reach / 2) ++k;  // the middle gage's own node
                    const std::int32_t is = t * size.reach + k;
                    f.line("%-12s%8s%8d%8.2f %-12s", id[std::size_t(is)].c_str(), "", 1, 1.0, head.c_str());
                    // The factors 1.0 and -1.0 form the middle gage minus the head gage, and 0.3
                    // takes a share of that. With 100 at the head and 200 at the middle, the
                    // estimate is 100 + 0.3 * 100 = 130.
                    f.line("%12s%8.2f%8d%8.2f %-12s%8.2f %-12s", "", 0.3, 2, 1.0, middle.c_str(), -1.0, head.c_str());
                    ++written;
                }
            }
        }
    }
    if (daily) {
        // Each gage's daily record: a weekly shape, scaled to its month.
        File f(path(".riy"));
        f.text("# Daily historic gaged flows (cfs), a shape the months are scaled to");
        f.text("# MoB  YrB       MoE  YrE Unit YTyp");
        f.line("%5d/%4d  -  %5d/%4d%5s%5s", 10, y1 - 1, 9, y2, "CFS", "WYR");
        for (std::int32_t y = y1; y <= y2; ++y)
            for (std::int32_t m = 0; m < 12; ++m) {
                // Turns the water-year index into a calendar month: 0 to 2 become October to
                // December of the year before, 3 to 11 January to September. For water year 1980,
                // index 0 is 10/1979 and index 3 is 1/1980.
                const std::int32_t cal = m < 3 ? m + 10 : m - 2;
                const std::int32_t year = m < 3 ? y - 1 : y;
                for (std::int32_t g : gages) {
                    std::string rec = tag("%4d%4d %-12s", year, cal, id[std::size_t(g)].c_str());
                    // Each row has 31 values whatever the month's length, so the rows are equally
                    // long. The values cycle between 10 and 16.
                    for (std::int32_t d = 1; d <= 31; ++d) rec += tag("%8.2f", 10.0 + double(d % 7));
                    f.text(rec);
                }
            }
    }
    if (daily) {
        // The daily delay tables of the monthly ones' IDs: a quick return,
        // one over a month and one over three.
        File f(path(".dld"));
        f.text("# Daily delay tables: table ID, number of values, percent of the water reaching the river");
        // The IDs must stay the ones used in the monthly tables, because the station files refer
        // to a delay pattern by that number alone.
        for (const auto& [table, days] : {std::pair{1, 10}, std::pair{2, 30}, std::pair{3, 90}}) {
            std::string line = tag("%2d %3d", table, days);
            for (std::int32_t d = 1; d <= days; ++d) {
                line += tag(" %.4f", 100.0 / double(days));
                // Breaks the line after every ten values but not after the last, which the write
                // behind the loop puts out; without the second test each table would end in a line
                // of blanks.
                if (d % 10 == 0 && d < days) {
                    f.text(line);
                    line = "      ";
                }
            }
            f.text(line);
        }
    }
    if (daily) {
        // The output request of a daily simulation: three diversions.
        File f(path(".out"));
        f.text("# The stations the daily summaries report");
        f.text("Diversion");
        f.text("Total_Supply");
        // Takes fewer when the basin has fewer than three diversions, so no station is named that
        // doesn't exist.
        for (std::size_t k = 0; k < std::min<std::size_t>(3, div.size()); ++k)
            f.line("%-12s %-24s DIV %5d", tag("DV%04zu", k + 1).c_str(), "Diversion", 1);
        f.text("-999");
    }
    {
        File f(path(".ctl"));
        f.text("# Control file of the synthetic basin");
        f.text("Title_1                = Synthetic basin");
        f.line("Title_2                = %d nodes, %d rights, %d-%d, %s", nodes, n.rights(), y1, y2,
               daily ? "daily" : "monthly");
        f.line("Starting_Year          = %d", y1);
        f.line("Ending_Year            = %d", y2);
        f.text(daily ? "Time_Step              = 1" : "Time_Step              = 0");
        for (const char* l :
             {"Year_Type              = WYR", "Output_Units           = 2",
              "Streamflow_Type        = 1", "Demand_Type            = 1", "Reoperation_Control    = 0",
              "Detailed_Output        = 0", "Call_Switch            = 0"})
            f.text(l);
        // The outlet's node ID, as written in the network file.
        f.line("Call_ID                = %s", id[outlet].c_str());
        for (const char* l :
             {"Annual_Time_Series     = 0", "Variable_Efficiency    = 0", "Sprinker_Approach      = 0",
              "Soil_Moisture_Depth    = 0.0", "Significant_Figures    = 0", "Instream_Flow_Type     = 1",
              "Well_Control           = 1", "Maximum_Stream_Loss    = 0.0", "San_Juan_RIP           = 0",
              "CU_Approach            = 0", "Stop"})
            f.text(l);
    }
    {
        File f(path(".rsp"));
        f.text("# Synthetic basin");
        const std::pair<const char*, const char*> entries[] = {
            {"Control", ".ctl"},
            {"River_Network", ".rin"},
            {"StreamGage_Station", ".ris"},
            {"Instreamflow_Station", ".ifs"},
            {"Reservoir_Station", ".res"},
            {"Diversion_Station", ".dds"},
            {"Well_Station", ".wes"},
            {"Instreamflow_Right", ".ifr"},
            {"Reservoir_Right", ".rer"},
            {"Diversion_Right", ".ddr"},
            {"Well_Right", ".wer"},
            {"Precipitation_Annual", ".pra"},
            {"Evaporation_Monthly", ".evm"},
            {"Stream_Base_Monthly", ".rim"},
            {"DelayTable_Monthly", ".dly"},
            {"Reservoir_Target_Monthly", ".tam"},
            {"Diversion_Demand_Monthly", ".ddm"},
            {"Instreamflow_Demand_AverageMonthly", ".ifa"},
            {"Well_Demand_Monthly", ".wem"},
        };
        // Writes bare file names without the directory, built from the same base and extensions as
        // the files themselves. A new or renamed file needs its entry here as well.
        for (const auto& [key, ext] : entries) f.line("%-24s = %s%s", key, base.c_str(), ext);
        // The conditions here mirror those around the writing of the files, so a file is listed
        // only if this call wrote it. A change to one side must be made on the other.
        if (size.historic != 0) {
            const std::pair<const char*, const char*> historic[] = {
                {"StreamGage_Historic_Monthly", ".rih"}, {"RiverGage_Structure", ".rig"},
                {"StreamEstimate_Coefficients", ".rib"}, {"Diversion_Historic_Monthly", ".ddh"},
                {"Well_Historic_Monthly", ".weh"},       {"Reservoir_Historic_Monthly", ".eom"},
            };
            for (const auto& [key, ext] : historic) f.line("%-24s = %s%s", key, base.c_str(), ext);
        }
        if (daily) {
            f.line("%-24s = %s%s", "DelayTable_Daily", base.c_str(), ".dld");
            f.line("%-24s = %s%s", "StreamGage_Historic_Daily", base.c_str(), ".riy");
            f.line("%-24s = %s%s", "OutputRequest", base.c_str(), ".out");
        }
    }
    return n;
}

}  // namespace tavbench
