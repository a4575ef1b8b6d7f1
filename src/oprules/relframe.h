// What the handlers of the release rules share (reservoir and plan
// releases, spills, bookovers, the recovery-program release): the set-up of
// a call, the rule's monthly and daily switch, the mark of a value a call
// never reached, the amounts the one exit drops, the trace lines, the
// detail table's header and rows, and the reservoir accounts a rule names.
//
// A handler's call goes: releaseStart (trace on entry, detail switch, fac,
// reason 0); ruleSwitch and the switches of its structures, source first;
// its own limits, each of which may end the call with a reason (because);
// the water, through the river primitives; then one exit for every path,
// the ones that moved nothing too: amounts at or below `small` dropped,
// ishort, the amount handed back, opr2.divo(l2) raised by what the rule
// moved (an increment: a restart of the walk calls it again in the step),
// the checks of the river and the source reservoir, and the detail row.
//
// A handler stops the run only on data that make the rule impossible,
// after its problem lines in the log, in one of two forms: form 1 is
// stopSeeLog (frame/messages.h: "    Stopped in <Name>" and "    See the
// *.log file"), form 2 stopin ("  Stopped in <Name>, see the log file
// (*.log)").  Nothing is undone.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "oprules/ruleswitch.h"
#include "rights/handler.h"

namespace tav {

// The state of one call, set up by releaseStart.  A handler's own call
// state derives from it.
struct ReleaseCall {
    std::int32_t iw = 0;    // the rule's place in the walk
    std::int32_t l2 = 0;    // the rule
    float fac = 0;          // af per cfs over the step
    // -1/fac: the value a call never reached, which the detail row prints
    // as -1 once multiplied by fac.
    float mark = 0;
    bool detail = false;    // this call writes a detail row
    std::int32_t iwhy = 0;  // why the call moved nothing; 0 when it moved water
    std::string_view cwhy;  // its text

    // Ends the call's limits with a reason.
    void because(std::int32_t why, std::string_view text) {
        iwhy = why;
        cwhy = text;
    }
};

// The set-up of a call of rule l2 at walk position iw: with ichk 4 the
// entry trace (the text, then the rule's ID, in one free-format line; an
// empty text writes none);
// the detail row wanted when ichk is one of `switches` (100 + the rule
// type the handler serves) and the rule is the one the control file's
// call ID names; fac of the step; reason 0 with text `none`.
void releaseStart(ReleaseCall& c, std::int32_t iw, std::int32_t l2, std::initializer_list<std::int32_t> switches,
                  std::string_view trace, std::string_view none = "NA");


// With ichk 4, a step mark of a handler: its name, the step and one or two
// indices, in one free-format line.
void releaseMark(std::string_view name, std::int32_t step, std::int32_t i, std::int32_t j);

// An amount (cfs) of the exit: at or below small, in size, it is 0.
inline float dropSmall(float x) { return std::fabs(x) <= small ? 0.0f : x; }

// The detail of a call: the header first when the counter of the type is
// still 0 in the step, then the row; the counter counts the rows.
template <class Header, class Row>
void releaseDetail(std::int32_t& ncallx, Header&& header, Row&& row) {
    if (ncallx == 0) header();
    ++ncallx;
    row();
}

// The global index of account `account` (counted from 1) of reservoir nr,
// named by field `field` of rule l2.  An account of 0, or past the
// reservoir's accounts, names none: the log says so, naming the rule, the
// field and the value, and the run stops in form 1 with routine's name.
std::int32_t ruleAccount(std::string_view routine, std::int32_t l2, std::string_view field, std::int32_t nr,
                         std::int32_t account);

// The accounts a destination field of rule l2 names in reservoir nr, as
// ruleAccounts names them: first is the first one's index and count how
// many.  An account of 0, or past the reservoir's, stops as ruleAccount
// does.
void ruleAccountRange(std::string_view routine, std::int32_t l2, std::string_view field, std::int32_t nr,
                      std::int32_t value, std::int32_t& first, std::int32_t& count);

// The number of accounts of reservoir nr.
std::int32_t accountsOf(std::int32_t nr);

}  // namespace tav
