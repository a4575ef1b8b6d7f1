// How the priority walk calls the handlers of the rights and of the
// operating rules: one argument block, one handler shape, and the table
// the walk looks each handler up in, by right type and by rule type.
//
// A handler is called with its list position iw and its index l2 within
// its type, and exchanges everything else through the argument block: the
// walk gives a fresh block to every call, with its inputs filled and its
// results 0, and reads back ishort (the diversion right and every rule),
// divact (the replacement, and the rule types whose moves can restart the
// walk: the kinds table of simulate/walk.cpp), result (types 17 and 18)
// and the counters ncallx and recovery, which it keeps for the step and
// the year.  A handler sets only what its calling shape gives it; one that
// meets data it cannot use stops the run with its own block.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/limits.h"
#include "input/rigsor.h"

namespace tav {

// The walk's detail counters of a step, by slot: slot t counts the detail
// rows of rule type t (types 2 and 3 share slot 2, and slot 10 marks the
// replacement's report header of the step), slot 100 + t those of the
// rights of type t; slot 0 is shared by the handlers that keep none.
using StepCounters = std::array<std::int32_t, 201>;

struct HandlerTable;

struct HandlerArgs {
    float fac = 0;              // in: acre-feet per cfs over the step
    std::int32_t ishort = 0;    // out: 1 when the right or rule was left short
    // out: the flow the handler moved (cfs).  The walk tests it for a
    // restart by amount only after the replacement and the rule types that
    // report it; after the others it is a result the walk does not read.
    float divact = 0;
    // out: further results.  The walk keeps result of the compact rules
    // (types 17 and 18); the others are the handlers' own (the wells' return
    // of the step, the amount a release delivered, ...).
    float result = 0;
    float result2 = 0;
    // in/out: the detail counter of the handler's type in the step, 0 at the
    // start of each step and kept through the restarts; a handler writes
    // its detail header when it finds 0.
    std::int32_t ncallx = 0;
    // out, right handlers: 1 when the call changed nothing for a reason
    // that only an operating rule could undo within the step (the right or
    // its structure off; no demand, decree, capacity or room left, each of
    // which only falls in a step).  Without rules the walk then passes over
    // the right for the rest of the step.
    std::int32_t spent = 0;
    std::int32_t sprinklerOnly = 0;  // in, well handlers: pump only the open sprinkler demand (the walk gives 0)
    std::int32_t recovery = 0;       // in/out: the recovery-program rule's switch (type 20), cleared each year
    std::int32_t nrepcal = 0;        // in, replacement: its calls so far in the step
    // in/out, replacement: the walk's counters of the step, which it hands
    // on to the releases it makes (slots 2 and 4) and where it keeps its
    // own (slot 10).  The walk gives them to the replacement only.
    StepCounters* counters = nullptr;
    // in, release handlers called by the replacement: the replacement's
    // loop index, a volume limit (af, 0 none), the short right's decree and
    // what it has diverted (cfs).  The walk gives 0 for all four.
    std::int32_t irep = 0;
    float tranlim = 0;
    float dcrdivx = 0;
    float divdx = 0;
    // in, downstream call: the type of the right it is placed before (1, 2,
    // 3, 5 or 6) and that right's administration number, -1 for the call's
    // own rule.
    std::int32_t caller = 0;
    double rank = 0;
    // in: the table the walk serves from, for a rule that serves rights
    // through their own handlers (the sprinkler rule); null outside a walk.
    const HandlerTable* table = nullptr;
};

// Every handler, right or rule.  l2 is the call's rule for the downstream
// call.
using Handler = void (*)(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

// The detailed call report after a right (kind 1; -1 at set-up, 0 at the
// start of a month).
using CallReport = void (*)(std::int32_t kind, std::int32_t l1, std::int32_t l2, std::int32_t& nrow,
                            std::int32_t ishort, float fac);

// What the walk calls.  The simulation builds the full table once for a
// run and hands it to the walk; a test builds its own.  An empty slot is
// never called for an entry of the list: every slot the list can reach is
// set, by a real handler or by one that stops the run saying what cannot be
// operated yet.
struct HandlerTable {
    // By right type rightInstream .. rightWell (input/rigsor.h): ifrrig,
    // resrg1, divrig, powrig, welrig2.  Slot rightOperating is empty: the
    // rules are looked up by their own type below.
    std::array<Handler, rightWell + 1> right{};
    Handler instreamReach = nullptr;   // an instream right along a reach (the reach option on): ifrrig2
    Handler wellPlan = nullptr;        // a well right when a plan-well file was read: welrigp
    Handler replace = nullptr;         // a short diversion right served from the replacement reservoirs: replace
    Handler downstreamCall = nullptr;  // ifrdown, placed before the first right junior to it
    CallReport callReport = nullptr;   // calldat
    // By rule type 1..maxoprt.  Types 10, 12 and 23 are the walk's own and
    // never looked up here.
    std::array<Handler, maxoprt + 1> rule{};
    Handler rule1Reach = nullptr;  // type 1 (reservoir to instream by river) along a reach: powres2
};

// Puts the right handlers in their slots, the well right of a plan-well
// file among them.  The downstream call and the replacement, which call
// rule handlers, take their slots with the rules (oprules/rules.h).
void rightHandlers(HandlerTable& t);

// The stop of the simulation, after the problem lines in the log: "  Execut;
// Stopped in Execut" to the screen and the log, "Stop 1" and exit code 1.
[[noreturn]] void stopExecut();

// The stop for something the walk reached that this version cannot operate:
// "  Execut; Problem <what>" and "          <line>" in the log, then the
// stop of the simulation.
[[noreturn]] void notOperated(std::string_view what, std::string_view line);

}  // namespace tav
