// The walk over the priority list within one step: every right and rule,
// most senior first, served by its handler; the year switches, the
// downstream call, the replacement of a short diversion, and the restarts
// from the top when water moved in a way that can change what a senior
// right gets.
#pragma once

#include <array>
#include <cstdint>

#include "common/limits.h"

namespace tav {

// What the walk keeps over the run; the driver owns it, clears what it says
// below and reads the rest for its performance figures.
struct WalkRun {
    // The largest pass count of any step so far, with the calendar year,
    // the month of the study year and the day where it was reached (a later
    // step that reaches the same count takes its place).
    std::int32_t maxit = 0;
    std::int32_t maxitYear = 0;
    std::int32_t maxitMon = 0;
    std::int32_t maxitDay = 0;
    std::int32_t reptot = 0;  // calls of the replacement routine over the run
    // The switch handed to the recovery-program rule (type 20); the driver
    // clears it at the start of every year.
    std::int32_t recovery = 0;
    // Rows of the detailed call report since the start of the month; the
    // driver clears it at the start of every month.
    std::int32_t callRows = 0;
    // The compact rules that operated in the step: the index of the last
    // type 17 and type 18 rule served (0 none) and the result it returned.
    std::int32_t rgidx = 0;
    std::int32_t coidx = 0;
    float rgres = 0;
    float cores = 0;
    std::int32_t iw = 0;  // the list position the walk of the step ended at
};

// Walks the priority list once for the current step (ind.iyr, ind.mon,
// daycom.idy); fac is acre-feet per cfs over the step.  Returns the step's
// pass count, 1 when the walk never started again (also left in ind.iter).
std::int32_t walkRights(float fac, WalkRun& run);

// What a rule handler exchanges with the walk, beyond its position iw and
// the rule's index l2.  The walk clears the results before each call.
struct RuleArgs {
    float fac = 0;             // acre-feet per cfs over the step
    std::int32_t ishort = 0;   // out: 1 when the rule left its destination short
    float divact = 0;          // out: the flow it moved (cfs), for the restart by amount
    float result = 0;          // out: the result the walk keeps (compact rules)
    float spare = 0;           // out: results the walk does not read
    float spare2 = 0;
    std::int32_t* ncallx = nullptr;    // the type's detail counter of the step
    std::int32_t* recovery = nullptr;  // the yearly switch of the recovery-program rule
};
using RuleHandler = void (*)(std::int32_t iw, std::int32_t l2, RuleArgs& a);

// The stop of a simulation, after the problem lines in the log.
[[noreturn]] void stopExecut();

// A rule type whose handler is not available: stops the run naming the
// type and the rule.
void ruleNotBuilt(std::int32_t iw, std::int32_t l2, RuleArgs& a);

// The handlers the walk calls.  One table, defaulted to the real handlers;
// tests put their own in its place and assign a default-made table back.
// A handler the program does not have yet stops the run saying which.
struct WalkHandlers {
    void (*ifrrig)(std::int32_t iw, std::int32_t l2, std::int32_t& ncallx);
    void (*ifrrig2)(std::int32_t iw, std::int32_t l2, std::int32_t& ncallx);
    void (*resrg1)(std::int32_t iw, std::int32_t l2, std::int32_t& ncallx);
    void (*divrig)(std::int32_t iw, std::int32_t l2, std::int32_t& ishort, float& divact, std::int32_t& ncallx);
    void (*powrig)(std::int32_t iw, std::int32_t l2);
    void (*welrig2)(std::int32_t iw, std::int32_t l2, std::int32_t sprinklerOnly, float& retx, float& divact,
                    std::int32_t& ncallx);
    // The well right with the plan-well obligations (a plan-well file read).
    void (*welrigp)(std::int32_t iw, std::int32_t l2, std::int32_t sprinklerOnly, float& retx, float& divact,
                    std::int32_t& ncallx);
    // A short diversion served from the replacement reservoirs.
    void (*replace)(std::int32_t iw, std::int32_t l2, std::int32_t& nrepcal, float& divact, std::int32_t& ncallx);
    // The downstream call placed before the right of administration number
    // rank (-1 for the call's own rule k).
    void (*ifrdown)(std::int32_t iw, std::int32_t k, std::int32_t l1, float fac, std::int32_t l1b, double rank);
    // The detailed call report of the right followed (kind 1 after a right).
    void (*calldat)(std::int32_t kind, std::int32_t l1, std::int32_t l2, std::int32_t& nrow, std::int32_t ishort,
                    float fac);
    // The rule handlers by rule type 1..maxoprt (0 unused).  Types 10, 12
    // and 23 are the walk's own and never looked up here.
    std::array<RuleHandler, maxoprt + 1> rule;
    // Type 1 along an instream reach (the reach option on).
    RuleHandler powres2;

    WalkHandlers();
};

inline WalkHandlers walkHandlers;

}  // namespace tav
