// Block plancom: plans, and the reservoir return table.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "io/text.h"

namespace tav {

// The return switch iprf of a plan that has no return table: the value
// when the Return column is left out, and the one a reservoir-sourced
// recharge plan must give.  1 or -1: the plan's returns follow its table
// in the plan return file.
inline constexpr std::int32_t noPlanReturns = 999;

struct Plancom {
    std::int32_t nplan = 0;  // plans
    Arr1<std::int32_t> ipsta{maxplan};     // river node
    Arr1<float> pon{maxplan};              // on/off switch
    Arr1<std::int32_t> iplntyp{maxplan};   // plan type 1..11
    Arr2<float> peff{12, maxplan};         // monthly efficiency, percent; -1 none
    Arr1<std::int32_t> iprf{maxplan};      // return switch: noPlanReturns, or 1 / -1 returns by table
    Arr1<std::int32_t> ipfail{maxplan};    // failure switch; the switch the plan results report (1 on)
    Arr1<float> psto1{maxplan};            // storage, af
    Arr1<float> psto2{maxplan};
    Arr1<float> pfail{maxplan};            // failure amount of the step
    Arr1<std::int32_t> iplres{maxplan};    // reservoir source of a recharge plan, 0 none
    Arr1<io::Text<12>> cplnsrc{maxplan};   // source ID, "NA" when not read
    Arr1<std::int32_t> iplnacc{maxplan};   // source account, as read
    Arr1<std::int32_t> iplnod{maxsta};     // reuse or accounting plan at each node, 0 none
    Arr2<float> pcredm{maxdlm, maxplan};   // monthly credit ring, cfs
    Arr2<float> pcredd{maxdld, maxplan};   // daily credit ring, cfs
    Arr2<float> pobl{maxdlm, maxplan};     // monthly ring of future obligations, cfs
    Arr2<float> pobld{maxdld, maxplan};    // daily ring of future obligations, cfs
    // The step, cfs.
    Arr1<float> psuply{maxplan};           // supply
    Arr1<float> psuplyT{maxplan};          // supply, running total
    Arr1<float> pdem{maxplan};             // demand (obligation)
    Arr1<float> pdemT{maxplan};            // demand, running total
    Arr1<float> prech{maxplan};            // put into a recharge plan
    Arr1<float> pevap{maxplan};            // reservoir evaporation charged to the plan
    Arr1<float> pwellp{maxplan};           // well pumping charged to the plan
    Arr1<float> pwelpr{maxplan};           // in-priority well pumping of the plan
    Arr1<float> pdrive{maxplan};           // what drove the plan's obligation in the step
    Arr1<float> pplnuse{maxplan};          // plan water used by the rules
    Arr1<float> pimport{maxplan};          // import of the month
    Arr1<float> pimpdiv{maxplan};          // import used
    Arr1<float> pdivp{maxplan};            // delivered under the plan's rules
    Arr1<float> plnwsrc{maxplan};          // supplied by the plan's well-augmentation source
    // The month, for the plan results.
    Arr1<float> pstoi{maxplan};            // storage at the start of the month, af
    Arr1<float> plnperf{maxplan};          // performance value of the last month written
    // By rule: what a rule released from a reservoir to a plan in the step
    // and a re-diversion may still store again (cfs).
    Arr1<float> relplan{maxopr};
    // Imports by month, cfs: the negative demands of the structure of the
    // plan's ID.
    Arr2<float> pimpmon{13, maxplan};
    std::int32_t iimpwarn = 0;             // 1 once an import without its plan was reported

    // Plan return entries: those of np are nrtnp(np) .. nrtnp(np+1)-1.
    std::int32_t numrtnp = 0;
    Arr1<std::int32_t> nrtnp{maxplan + 1};
    Arr1<std::int32_t> irnstap{maxrtnst};
    Arr1<float> pcttotp{maxrtnst};
    Arr1<std::int32_t> idlytbp{maxrtnst};
    Arr1<float> pctrtnp{maxplan};

    // Plan-well ties.
    std::int32_t iplnwf = 0;               // 1 once a plan-well file is open
    Arr1<std::int32_t> iplnw{maxdvrw};     // augmentation plan of each well right, 0 none

    // Reservoir return entries: those of nr are nrtnr(nr) .. nrtnr(nr+1)-1.
    std::int32_t nrtnrs = 0;
    Arr1<std::int32_t> nrtnr{maxres + 1};
    Arr1<float> pcttotr{maxrtnrs};            // percent
    Arr1<std::int32_t> idlytbr{maxrtnrs};     // delay table
    Arr1<std::int32_t> irnstr{maxrtnrs};      // river node
    Arr1<float> pctrtnr{maxres};              // percent of a seepage return that never comes back
    Arr1<float> rtnstrr{maxres};              // seepage of the step that never comes back, cfs
    Arr1<std::int32_t> iplnres{maxres};       // recharge plan of each reservoir, 0 none

    // The rules tied to each plan, as the rule reader lists them (0 = an
    // empty place).
    Arr2<std::int32_t> iplnopr{maxplan, maxplnu};
    // The same ties as the plan's use table, slots 1 .. nplnuse(np), five
    // entries each (0 = none): iplnu1 1 when the slot stands for the plan's
    // evaporation; iplnu2 a rule that brings water into the plan (-1 the
    // plan's well-augmentation source); iplnu3 a rule that re-diverts the
    // plan's water; iplnu4 a rule that takes water from the plan; iplnu5 a
    // rule that puts its reusable water into the plan.
    Arr1<std::int32_t> nplnuse{maxplan};
    Arr2<std::int32_t> iplnu1{maxplan, maxplnus};
    Arr2<std::int32_t> iplnu2{maxplan, maxplnus};
    Arr2<std::int32_t> iplnu3{maxplan, maxplnus};
    Arr2<std::int32_t> iplnu4{maxplan, maxplnus};
    Arr2<std::int32_t> iplnu5{maxplan, maxplnus};
};

TAVI_BLOCK(Plancom, plancom)

}  // namespace tav
