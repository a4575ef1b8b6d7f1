// The ties of the operating rules to the plans, checked once all rules are
// read.
#pragma once

namespace tav {

// Over all rules: a reuse plan of a diversion is spilled by a type 29 rule;
// each plan's list of the rules that use it (iplnopr, at most maxplnu) and
// its use table (nplnuse, iplnu1 .. iplnu5: a slot for the
// well-augmentation source of a plan of type 2 or 10 first, then one for
// each rule but a re-diversion, which joins the slot of the rule whose water
// it takes, and for a reservoir plan of type 3 or 5 its evaporation last); a
// reservoir account holds one reservoir plan and a reservoir plan one
// account; a T&C requirement is not given twice; and the source right of an
// exchange or a bypass (types 24, 25) is the source of no other rule.  Any
// fault stops the run.
void oprtie();

}  // namespace tav
