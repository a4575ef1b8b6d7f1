// Walks down the river: from a node along idncod, one node at a time, to
// the outlet.  Every routine that follows water downstream (takes it out,
// looks for the least available flow, lands a return, checks where a
// structure sits) walks through these, so no walk ever steps past the
// outlet, and a chain shorter than its count is reported the same way.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "common/sy2.h"
#include "common/sy2b.h"

namespace tav {

// Calls f(node) for the first n nodes of the downstream chain of `is` (is
// itself first, then idncod(is), ...), ending early at the outlet.  When f
// returns bool, false ends the walk after that node.  Returns the number of
// nodes visited: n, unless the chain ended first or f ended the walk.
// With the network laid out (sy2.nchain, layChains) a walk takes each run
// as one stretch of the table and steps by idncod only from a run's last
// node, so the nodes it visits are the same.
template <class F>
std::int32_t walkDown(std::int32_t is, std::int32_t n, F&& f) {
    constexpr bool canEnd = std::is_same_v<std::invoke_result_t<F&, std::int32_t>, bool>;
    std::int32_t visited = 0;
    std::int32_t node = is;
    while (node != 0 && visited < n) {
        if (node >= 1 && node <= sy2.nchain) {
            const std::int32_t p = sy2.ichpos(node);
            const std::int32_t m = std::min(sy2.ichend(p) - p, n - visited);
            for (std::int32_t k = p; k < p + m; ++k) {
                ++visited;
                if constexpr (canEnd) {
                    if (!f(sy2.ichain(k))) return visited;
                } else {
                    f(sy2.ichain(k));
                }
            }
            node = sy2.idncod(sy2.ichain(p + m - 1));
        } else {
            ++visited;
            if constexpr (canEnd) {
                if (!f(node)) break;
            } else {
                f(node);
            }
            node = sy2.idncod(node);
        }
    }
    return visited;
}

// As walkDown, for an f that may take the nodes in any order: calls
// f(first, count) for stretches of nodes first..first + count - 1 that
// together are the first n nodes of the chain of `is`.  With the network
// laid out a stretch is a part of a run whose nodes follow one another,
// so f may work on it as one block of each table.
template <class F>
std::int32_t walkDownSpans(std::int32_t is, std::int32_t n, F&& f) {
    std::int32_t visited = 0;
    std::int32_t node = is;
    while (node != 0 && visited < n) {
        if (node >= 1 && node <= sy2.nchain) {
            const std::int32_t p = sy2.ichpos(node);
            const std::int32_t e = p + std::min(sy2.ichend(p) - p, n - visited);
            for (std::int32_t k = p; k < e;) {
                const std::int32_t m = std::min(sy2.ichcon(k), e - k);
                f(sy2.ichain(k), m);
                k += m;
            }
            visited += e - p;
            node = sy2.idncod(sy2.ichain(e - 1));
        } else {
            ++visited;
            f(node, 1);
            node = sy2.idncod(node);
        }
    }
    return visited;
}

// Lays out nodes 1..numsta for walkDown: in node order, each node not yet
// placed starts a run that goes down its chain until the outlet or a node
// already placed.  numsta entries of each table; any idncod is taken as it
// stands (a loop only ends a run).
void layChains(std::int32_t numsta);

// Back to walking by idncod alone.
void dropChains();

// ---- What a write of avail must tell the walk ------------------------------------
//
// The walk skips work whose result depends on avail alone when avail has
// not changed since it last did that work: the rounding before a right and
// the checks of negative flow.  So every write of sy2b.avail while the walk
// runs marks what it changed: the river primitives (takout, takou2,
// copyFlows into avail, roundof) do it themselves, and a handler that
// writes avail with its own hands calls availChanged for the nodes it
// wrote.  A handler that changes avail only through the primitives is
// safe as it stands.  The checking build (TAVI_SHORTCUT_CHECKS; tests may
// turn sy2b.ichkcut on and off) redoes every skipped piece of work and
// stops on a difference, so a write that was not marked fails the tests.

// Whether the shortcuts are checked: from the start of every run in the
// checking build (sy2b.ichkcut).
inline bool checkingShortcuts() { return sy2b.ichkcut != 0; }

// The stop of the checking build when a shortcut and the full work differ:
// "  Shortcut; Problem <what>" in the log, then the stop of the river
// routines.
[[noreturn]] void shortcutFault(std::string_view what);

// avail has changed at node is and at the n - 1 nodes below it (n 1: at
// is alone; a negative n: anywhere).
inline void availChanged(std::int32_t is, std::int32_t n) {
    sy2b.iavchg = 1;
    ++sy2b.navchg;
    if (sy2.leaston == 0) return;
    if (n < 0 || is < 1 || is > sy2.nchain) {
        for (std::int32_t r = 1; r <= sy2.nchrun; ++r) sy2.irunold(r) = 1;
        sy2.iblkchg = ~std::uint64_t(0);
        return;
    }
    // The runs the n nodes cross, each as a whole, and the blocks of the
    // nodes from the first place to the end of each.
    const Sy2::ChainNode& at = sy2.chnode(is);
    std::int32_t p = at.place;
    for (std::int32_t left = n, r = at.run; left > 0 && r != 0;) {
        sy2.irunold(r) = 1;
        sy2.iblkchg |= sy2.chblk(p);
        const Sy2::ChainRun& c = sy2.chrun(r);
        left -= c.end - p;
        p = c.nxt;
        r = c.nrun;
    }
}

// A handler's own write of avail at one node, marked: set to v, or
// changed by d.
inline void setAvail(std::int32_t is, float v) {
    sy2b.avail(is) = v;
    availChanged(is, 1);
}
inline void addAvail(std::int32_t is, float d) {
    sy2b.avail(is) += d;
    availChanged(is, 1);
}

// Whether node b lies on the downstream chain of node a (a itself
// included), in one test of the tree's numbers (sy2.ntree must be 1).
inline bool onChainOf(std::int32_t a, std::int32_t b) {
    return sy2.itrin(b) <= sy2.itrin(a) && sy2.itrout(a) <= sy2.itrout(b);
}

// The least avail below a node from the run tables: the walk turns them on
// for its steps (every run then taken as changed) and off after them.
void leastTables(bool on);

// imcd = the node of least avail among the first n nodes of the chain of
// is, the upper one of a tie, as dnmfso finds it, from the run tables
// (which must be on).  Returns false, leaving imcd alone, when the n nodes
// do not end with a run of the table (a count that ends inside one, or a
// chain that leaves the table or meets an outlet first).
bool leastBelow(std::int32_t is, std::int32_t n, std::int32_t& imcd);

// The whole chain of `is`, down to and including its outlet (ndnnod(is)
// nodes).
template <class F>
std::int32_t walkToOutlet(std::int32_t is, F&& f) {
    return walkDown(is, sy2.ndnnod(is), std::forward<F>(f));
}

// The stop of a routine whose walk from node `is` met the outlet after
// `visited` of the `n` nodes its count asked for: the network tables
// disagree.  Writes a message block naming the node and stops in `routine`.
[[noreturn]] void brokenChain(std::string_view routine, std::int32_t is, std::int32_t n, std::int32_t visited);

// As walkDown, for walks whose count must hold: a chain that ends before n
// nodes stops the run through brokenChain.  (An f that ends the walk early
// by returning false is not a broken chain.)
template <class F>
std::int32_t walkDownChecked(std::string_view routine, std::int32_t is, std::int32_t n, F&& f) {
    bool ended = false;
    const std::int32_t visited = walkDown(is, n, [&](std::int32_t node) {
        if constexpr (std::is_same_v<std::invoke_result_t<F&, std::int32_t>, bool>) {
            if (!f(node)) {
                ended = true;
                return false;
            }
        } else {
            f(node);
        }
        return true;
    });
    if (!ended && visited < n) brokenChain(routine, is, n, visited);
    return visited;
}

// walkDownSpans for walks whose count must hold, as walkDownChecked.
template <class F>
std::int32_t walkSpansChecked(std::string_view routine, std::int32_t is, std::int32_t n, F&& f) {
    const std::int32_t visited = walkDownSpans(is, n, std::forward<F>(f));
    if (visited < n) brokenChain(routine, is, n, visited);
    return visited;
}

// walkDownSpans down the whole chain of `is`, which must reach the outlet
// at its last node (as walkToOutletChecked).
template <class F>
std::int32_t walkSpansToOutletChecked(std::string_view routine, std::int32_t is, F&& f) {
    return walkSpansChecked(routine, is, sy2.ndnnod(is), std::forward<F>(f));
}

// The whole chain of `is` as walkDownChecked walks it: ndnnod(is) nodes
// down to the outlet, which the chain must reach at its last node.
template <class F>
std::int32_t walkToOutletChecked(std::string_view routine, std::int32_t is, F&& f) {
    return walkDownChecked(routine, is, sy2.ndnnod(is), std::forward<F>(f));
}

}  // namespace tav
