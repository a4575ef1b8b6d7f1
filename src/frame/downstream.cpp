#include "frame/downstream.h"

#include <string>
#include <vector>

#include "common/cid.h"
#include "common/ind.h"
#include "frame/messages.h"
#include "io/format.h"

namespace tav {

namespace {

// The entry and exit numbers of every node in a walk up the tree from each
// outlet; ntree stays 0 when a node hangs from none (a loop).
void numberTree(std::int32_t numsta) {
    sy2.ntree = 0;
    const auto n = std::size_t(numsta);
    std::vector<std::int32_t> first(n + 1, 0), sibling(n + 1, 0), stack;
    std::vector<std::int32_t> roots;
    for (std::int32_t is = numsta; is >= 1; --is) {
        const std::int32_t d = sy2.idncod(is);
        if (d >= 1 && d <= numsta) {
            sibling[std::size_t(is)] = first[std::size_t(d)];
            first[std::size_t(d)] = is;
        } else {
            roots.push_back(is);
        }
    }
    std::int32_t clock = 0, seen = 0;
    for (const std::int32_t root : roots) {
        stack.push_back(root);
        sy2.itrin(root) = ++clock;
        ++seen;
        std::vector<std::int32_t> next(1, first[std::size_t(root)]);
        while (!stack.empty()) {
            const std::int32_t child = next.back();
            if (child == 0) {
                sy2.itrout(stack.back()) = ++clock;
                stack.pop_back();
                next.pop_back();
                continue;
            }
            next.back() = sibling[std::size_t(child)];
            sy2.itrin(child) = ++clock;
            ++seen;
            stack.push_back(child);
            next.push_back(first[std::size_t(child)]);
        }
    }
    sy2.ntree = seen == numsta ? 1 : 0;
}

}  // namespace

void layChains(std::int32_t numsta) {
    sy2.nchain = 0;
    sy2.nchrun = 0;
    sy2.leaston = 0;
    if (numsta < 1) return;
    for (std::int32_t is = 1; is <= numsta; ++is) sy2.ichpos(is) = 0;
    std::int32_t next = 1;  // the next free place
    for (std::int32_t is = 1; is <= numsta; ++is) {
        if (sy2.ichpos(is) != 0) continue;
        const std::int32_t first = next;
        for (std::int32_t node = is; node >= 1 && node <= numsta && sy2.ichpos(node) == 0; node = sy2.idncod(node)) {
            sy2.ichain(next) = node;
            sy2.ichpos(node) = next;
            ++next;
        }
        const std::int32_t r = ++sy2.nchrun;
        sy2.chrun(r).beg = first;
        sy2.chrun(r).end = next;
        sy2.irunold(r) = 1;
        for (std::int32_t p = first; p < next; ++p) {
            sy2.ichend(p) = next;
            sy2.chnode(sy2.ichain(p)).place = p;
            sy2.chnode(sy2.ichain(p)).run = r;
        }
        for (std::int32_t p = next - 1; p >= first; --p)
            sy2.ichcon(p) = p + 1 < next && sy2.ichain(p + 1) == sy2.ichain(p) + 1 ? sy2.ichcon(p + 1) + 1 : 1;
    }
    // The place below each run: a node of the table, or none past an
    // outlet (or a node outside the network).
    for (std::int32_t r = 1; r <= sy2.nchrun; ++r) {
        Sy2::ChainRun& c = sy2.chrun(r);
        const std::int32_t below = sy2.idncod(sy2.ichain(c.end - 1));
        c.nxt = below >= 1 && below <= numsta ? sy2.ichpos(below) : 0;
        c.nrun = c.nxt != 0 ? sy2.chnode(below).run : 0;
    }
    // The blocks of nodes each place's stretch of its run reaches, from
    // the end of the run up.
    sy2.nblksz = (numsta + 63) / 64;
    sy2.iblkchg = ~std::uint64_t(0);
    for (std::int32_t r = 1; r <= sy2.nchrun; ++r) {
        std::uint64_t bits = 0;
        for (std::int32_t p = sy2.chrun(r).end - 1; p >= sy2.chrun(r).beg; --p) {
            bits |= std::uint64_t(1) << ((sy2.ichain(p) - 1) / sy2.nblksz);
            sy2.chblk(p) = bits;
        }
    }
    sy2.nchain = numsta;
    numberTree(numsta);
}

void dropChains() {
    sy2.nchain = 0;
    sy2.nchrun = 0;
    sy2.leaston = 0;
    sy2.ntree = 0;
    sy2.nblksz = 0;
    sy2.iblkchg = ~std::uint64_t(0);
}

void leastTables(bool on) {
    sy2.leaston = on && sy2.nchain > 0 ? 1 : 0;
    ++sy2b.navchg;  // avail changed outside the walk
    sy2.iblkchg = ~std::uint64_t(0);
    for (std::int32_t r = 1; r <= sy2.nchrun; ++r) sy2.irunold(r) = 1;
}

namespace {

// The least avail from each place of run r to its end, from the end up:
// a tie keeps the upper place.
void refreshRun(std::int32_t r) {
    sy2.irunold(r) = 0;
    const std::int32_t b = sy2.chrun(r).beg, e = sy2.chrun(r).end;
    std::int32_t low = sy2.ichain(e - 1);
    float v = sy2b.avail(low);
    sy2.chlow(e - 1) = {low, v};
    for (std::int32_t p = e - 2; p >= b; --p) {
        const std::int32_t node = sy2.ichain(p);
        const float a = sy2b.avail(node);
        if (a <= v) {
            low = node;
            v = a;
        }
        sy2.chlow(p) = {low, v};
    }
}

}  // namespace

bool leastBelow(std::int32_t is, std::int32_t n, std::int32_t& imcd) {
    if (n < 1 || is < 1 || is > sy2.nchain) return false;
    // The same question on the same avail: the same answer.
    Sy2::ChainNode& from = sy2.chnode(is);
    if (from.memop == sy2b.navchg && from.memon == n) {
        imcd = from.memo;
        return true;
    }
    std::int32_t p = from.place;
    std::int32_t low = 0;
    float v = 0;
    // Run by run: a strictly smaller flow takes over, so the upper node
    // keeps a tie.
    for (std::int32_t left = n, r = from.run;;) {
        const Sy2::ChainRun& c = sy2.chrun(r);
        const std::int32_t length = c.end - p;
        if (length > left) return false;
        if (sy2.irunold(r) != 0) refreshRun(r);
        const Sy2::ChainLow& at = sy2.chlow(p);
        if (left == n || at.v < v) {
            low = at.node;
            v = at.v;
        }
        left -= length;
        if (left == 0) {
            imcd = low;
            from.memo = low;
            from.memon = n;
            from.memop = sy2b.navchg;
            return true;
        }
        if (c.nrun == 0) return false;
        p = c.nxt;
        r = c.nrun;
    }
}

void shortcutFault(std::string_view what) {
    logBlock({"  Shortcut; Problem " + std::string(what), "          the shortcut and the full work differ"});
    stopSeeLog("Shortcut");
}

void brokenChain(std::string_view routine, std::int32_t is, std::int32_t n, std::int32_t visited) {
    const std::string id = (is >= 1 && is <= ind.numsta) ? cid.cstaid(is).str() : std::string();
    bothBlock({"  " + std::string(routine) + "; Problem the river network below node " +
                   io::formatf("(i5)", {is}) + " " + id,
               "          reaches the outlet after " + std::to_string(visited) + " of the " + std::to_string(n) +
                   " nodes its downstream count gives; check the network tables"});
    stopin(routine);
}

}  // namespace tav
