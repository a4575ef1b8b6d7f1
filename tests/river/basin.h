// Hand-made basins of a few nodes, set up in the data model directly: the
// network, its flows, the time step, delay tables, and structures
// (diversions with their owners, wells, reservoirs with their accounts,
// plans) with their return and depletion entries.  For the tests of the
// river routines and of the handlers that use them; tests/river/
// river_fixture.h holds a five-node basin ready made.
//
//   Basin b;                                   // after resetModel()
//   b.network({{"A", "B"}, {"B", "C"}, {"C", ""}});
//   b.inflow("A", 100).settle();               // river, avail, avinp
//   b.month(12, 1);                            // December, ring slot 1
//   const int t = b.delay({50, 50});
//   const int d = b.diversion("D1", "A", 60);  // 60 percent efficiency
//   b.returns(d, {{"B", 100, t}});
//
// Structures are numbered in the order they are made; their entries must
// be given in that order too (the tables hold each structure's entries
// together).  Every node that receives an entry joins the structure-node
// list once.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/array.h"

namespace tav {

class Basin {
public:
    // One return or depletion entry: the receiving node, its percent and
    // the delay table (an index from delay()).
    struct Entry {
        std::string_view node;
        float pct;
        std::int32_t table;
    };

    // The flow arrays of every node, to compare before and after.
    struct Flows {
        std::vector<float> river, avail, avinp, qtribu;
        bool operator==(const Flows&) const = default;
    };

    Basin();

    // ---- network and flows ----
    // The nodes in order, each with the ID of the node below it ("" for an
    // outlet): numsta, cstaid, cstand, idncod and ndnnod.
    Basin& network(std::initializer_list<std::pair<std::string_view, std::string_view>> nodes);
    // The node of an ID (the test fails on an unknown one).
    std::int32_t node(std::string_view id) const;
    // Inflow at a node itself (qtribu, cfs).
    Basin& inflow(std::string_view id, float cfs);
    // River flows from the inflows: every node carries the inflows of the
    // nodes above it and its own; avail = river; avinp = river - qtribu.
    Basin& settle();
    Flows flows() const;

    // ---- the time step ----
    // A monthly step: calendar-year months (Feb 28), factor 1.9835, month
    // mon of study year 2000 in ring slot imo.
    Basin& month(std::int32_t mon, std::int32_t imo = 1);
    // A daily step of month mon in daily ring slot idcyc.
    Basin& day(std::int32_t mon, std::int32_t idcyc = 1);

    // ---- delay tables ----
    // A table of the given percents (month or day 1 first), stored both as
    // a monthly and as a daily table at the same index; raises ndlymx.
    std::int32_t delay(const std::vector<float>& pct);
    // The same with n equal values.
    std::int32_t delay(std::int32_t n, float each);

    // ---- structures ----
    // A diversion structure at a node with its one user (same index),
    // switched on, with efficiency eff (percent) in every month and as its
    // maximum.
    std::int32_t diversion(std::string_view id, std::string_view at, float eff);
    // Its return entries; pctrtn is set from them (100 less what they bring
    // back by their tables' totals).
    Basin& returns(std::int32_t nd, const std::vector<Entry>& entries);

    // The owners of a diversion structure, each with its share (a
    // fraction).
    Basin& owners(std::int32_t nd, const std::vector<std::pair<std::string_view, float>>& shares);

    // A well structure at a node, tied to diversion nd (0 none), with
    // efficiency eff in every month and as both maximum efficiencies.
    std::int32_t well(std::string_view id, std::string_view at, std::int32_t nd, float eff);
    Basin& wellReturns(std::int32_t nw, const std::vector<Entry>& entries);
    Basin& wellDepletions(std::int32_t nw, const std::vector<Entry>& entries);

    // A reservoir at a node with accounts of the given capacities (af),
    // empty.
    std::int32_t reservoir(std::string_view id, std::string_view at, std::initializer_list<float> accounts);
    Basin& reservoirReturns(std::int32_t nr, const std::vector<Entry>& entries);
    // One point of a reservoir's area-capacity-seepage table.
    struct Point {
        float content, area, seepage;
    };
    // The reservoir's table (contv, areav, seepv and the copy contv2).
    Basin& curve(std::int32_t nr, const std::vector<Point>& points);
    // The accounts' contents (af, in account order): curown, and cursto
    // and cursto0 their sum.
    Basin& contents(std::int32_t nr, std::initializer_list<float> accounts);
    // A climate station with the same depth (ft) in every month.
    std::int32_t evaporationStation(std::string_view id, float ft);
    std::int32_t precipitationStation(std::string_view id, float ft);
    // A station and its weight (percent).
    struct Weight {
        std::string_view station;
        float pct;
    };
    // The reservoir's evaporation and precipitation entries; reservoirs
    // give theirs in their order.
    Basin& evaporation(std::int32_t nr, const std::vector<Weight>& entries);
    Basin& precipitation(std::int32_t nr, const std::vector<Weight>& entries);

    // A plan at a node, switched on, of the given type and return switch
    // (999: none of its own).  Types 3, 4 and 11 mark their node.
    std::int32_t plan(std::string_view id, std::string_view at, std::int32_t type, std::int32_t iprf = 999);
    Basin& planReturns(std::int32_t np, const std::vector<Entry>& entries);

    // ---- operating rules ----
    // An operating rule of a type, on in every year and month, as the rule
    // reader leaves it with no destination, sources, carriers, losses or
    // limits; returns its index.  Its fields are then set as the reader
    // stores them (signs by type), directly or with the calls below.
    std::int32_t rule(std::string_view id, std::int32_t type);
    // The destination (iopdes 1 and 2) and the first and second sources
    // (iopsou 1 and 2, 3 and 4), with their accounts or switches.
    Basin& ruleDestination(std::int32_t k, std::int32_t des, std::int32_t account = 0);
    Basin& ruleSource(std::int32_t k, std::int32_t sou, std::int32_t account = 0);
    Basin& ruleSource2(std::int32_t k, std::int32_t sou, std::int32_t account = 0);
    // The intervening structures (carriers) in their order, each with its
    // loss percent (intern, OprLossC).
    Basin& ruleCarriers(std::int32_t k, const std::vector<std::pair<std::int32_t, float>>& carriers);
    // The monthly switches (year-type order).
    Basin& ruleMonths(std::int32_t k, std::initializer_list<std::int32_t> imonsw);

private:
    // A return table: its count, the pointer array over its structures
    // (entries of s are first(s) .. first(s+1)-1) and the entry arrays.
    struct Table {
        std::int32_t& count;
        Arr1<std::int32_t>& first;
        Arr1<std::int32_t>& node;
        Arr1<float>& pct;
        Arr1<std::int32_t>& dly;
        std::int32_t structures;
    };
    // Appends the entries of structure s and registers their nodes in the
    // structure-node list; returns the percent they bring back by their
    // tables' totals.
    float append(Table t, std::int32_t s, const std::vector<Entry>& entries);
    std::vector<float> total_;  // total percent of each delay table
};

}  // namespace tav
