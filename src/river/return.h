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

#include "io/text.h"

namespace tav {

// One efficiency for the whole structure (percent).  The average
// efficiency effave applies when ieffmax < 1, ieffmax 2 or ieff2 0; else the
// maximum efficiency effmax, with the use limited by the unmet requirement
// diwrreq.  With isoil 1 the use the requirement left unmet goes into the
// soil (soils, af, up to awcr).  Detail listing to nlog when 90 <= ichk <=
// 100.
void return_(std::int32_t nlog, std::int32_t nd, std::int32_t nw, std::int32_t ieffmax, std::int32_t ieff2,
             float divact, float effave, float effmax, float fac, float& ret, float& diwrreq, float& cuacc2,
             float& cuacc, float& cuact, std::int32_t isoil, float& soils, float awcr, float& tosoil,
             std::int32_t ichk, const io::Text<12>& ID);

// Four land categories (surface water only or ground water, flood or
// sprinkler) with their area shares, application efficiencies and unmet
// requirements (fractions and cfs).  itype 1 a diversion (the farm gets
// effcon x divact), 2 a diversion with a well and 3 a well alone (the
// water is applied by sprinkler when ispr is 1, by flood when 0, and not
// used otherwise).  The average rule is that of return_.  Detail listing
// to nlog when ID is ccall (unless 90 <= ichk <= 100).  spare is not used.
void return2(std::int32_t nlog, std::int32_t iyr, std::int32_t mon, std::int32_t nd, std::int32_t nw,
             std::int32_t ieffmax, std::int32_t ieff2, float divact, std::int32_t itype, float effcon, float EffF,
             float EffS, float AreaSF, float AreaSS, float AreaGF, float AreaGS, float& dIwrSF, float& dIwrSS,
             float& dIwrGF, float& dIwrGS, float spare, std::int32_t ispr, float effave, float effmax, float fac,
             float& ret, float& diwrreq, float& cuacc2, float& cuacc, float& cuact, std::int32_t isoil,
             float& soils, float awcr, float& tosoil, std::int32_t ichk, const io::Text<12>& ID,
             const io::Text<12>& ccall);

}  // namespace tav
