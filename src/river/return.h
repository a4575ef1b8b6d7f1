// Consumptive use of a diversion or of pumping, and the amount left to
// return to the river.
//
// Both rules split the amount divact (cfs) into what the crop consumes
// (cuact), what goes into the soil-moisture store (tosoil) and what returns
// (ret), lower the structure's unmet irrigation water requirement, add the
// use to the step's accumulators, and stop the run when divact is not
// cuact + tosoil + ret (an efficiency above 100 percent).  `return` is a
// word of the language, so the single-category rule is return_.
#pragma once

#include <cstdint>

namespace tav {

// Whose water a use rule splits, and so which efficiencies, requirement,
// land and soil it works on.  A diversion of user iuse by structure nd:
// the user's efficiencies and the structure's arrays.  The pumping of well
// nw, applied by sprinkler (ispr 1) or flood (ispr 0): the well's
// efficiencies (its maximum one by the application) and, when the well is
// tied to diversion nd, that diversion's requirement, land and soil, else
// (nd 0) its own; the use is added to the well's cuaccw, the soil intake
// kept in its soilxw.
struct WaterUser {
    std::int32_t nd = 0;
    std::int32_t iuse = 0;
    std::int32_t nw = 0;  // 0: diverted water
    std::int32_t ispr = -1;

    static WaterUser diversion(std::int32_t nd, std::int32_t iuse) { return {nd, iuse, 0, -1}; }
    static WaterUser well(std::int32_t nw, std::int32_t nd, std::int32_t ispr) { return {nd, 0, nw, ispr}; }
};

// One efficiency for the whole structure (percent).  The average
// efficiency applies when ieffmax < 1, ieffmax 2 or ieff2 0; else the
// maximum efficiency, with the use limited by the unmet requirement
// diwrreq.  With isoil 1 the use the requirement left unmet goes into the
// soil (soils, af, up to awcr, by the step's acre-feet per cfs).  Detail
// listing to the log when 90 <= ichk <= 100.
void return_(const WaterUser& user, float divact, std::int32_t ieff2, float& ret, float& cuact);

// Four land categories (surface water only or ground water, flood or
// sprinkler) with their area shares, application efficiencies and unmet
// requirements (fractions and cfs).  A diversion: the farm gets effcon x
// divact, over all four.  A well (alone or tied to a diversion): the
// ground-water land only, the water applied by sprinkler when ispr is 1, by
// flood when 0, and not used otherwise.  The average rule is that of
// return_.  Detail listing to the log when the structure is ccall (unless
// 90 <= ichk <= 100).
void return2(const WaterUser& user, float divact, std::int32_t ieff2, float& ret, float& cuact);

// The share of a little more water diverted by structure nd for user iuse
// that would not return now: what return_ (categories false) or return2
// (true) would have the crop consume or the soil keep of it, as things
// stand.  Under the maximum rule that is the efficiency of the land whose
// requirement is still unmet, or of all the land while the soil has room;
// more water makes it no larger, as requirements are met and the soil
// fills.
float extraUse(std::int32_t nd, std::int32_t iuse, std::int32_t ieff2, bool categories);

}  // namespace tav
