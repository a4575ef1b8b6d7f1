// Block rs1: reservoirs, their accounts and curves.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

// Points of one reservoir's area-capacity table.
inline constexpr std::int32_t maxcap = 555;

struct Rs1 {
    Arr1<std::int32_t> irssta{maxres};       // river node
    Arr1<std::int32_t> iressw{maxres};       // on/off switch (2 dead storage from the last account, 3 paper fill)
    Arr1<float> rdate{maxres};               // one-fill month, in year-type order; negative every month
    Arr1<float> volmin{maxres};              // minimum storage, af
    Arr1<float> volmax{maxres};              // maximum storage, af
    Arr1<float> flomax{maxres};              // maximum river flow below, cfs
    Arr1<float> vol4{maxres};                // dead storage, af
    Arr1<float> cursto{maxres};              // current storage, af
    Arr1<float> volint{maxres};              // storage at the start of the month, af
    Arr1<float> cursto0{maxres};             // storage at the start of the step, af
    Arr1<float> tarmax{maxres};              // target (largest allowed) storage of the step, af
    // Fill limit of the step, af: what the reservoir's storage rights may
    // still store in their fill year, the sum of their ritrem (the
    // begin-of-month name of it is remres).
    Arr1<float> rfillim{maxres};
    Arr1<float> evap{maxres};                // net evaporation of the step, af (negative: a gain)
    // Net evaporation of the steps before, too small to charge then (0.1
    // af or less), af: the next step charges it with its own.
    Arr1<float> evacar{maxres};
    Arr1<float> sepres{maxres};              // seepage of the step, af (its loss: plancom.rtnstrr, cfs)
    Arr1<float> rsepp{maxres};               // seepage of the step of the second kind, af
    Arr1<float> relres{maxres};              // released in the step
    Arr1<float> relexc{maxres};              // released by exchange in the step
    Arr1<std::int32_t> nrcap{maxres};        // points of the area-capacity table
    // Accounts of nr are nowner(nr) .. nowner(nr+1)-1; likewise ievap, iprec.
    Arr1<std::int32_t> nowner{maxres + 1};
    Arr1<std::int32_t> ievap{maxres + 1};
    Arr1<std::int32_t> iprec{maxres + 1};

    Arr1<float> ownmax{maxown};              // account capacity, af
    Arr1<float> curown{maxown};              // account content, af
    Arr1<float> ownmon{maxown};              // booked to the account in the step, af
    Arr1<float> pcteva{maxown};              // evaporation share, percent
    Arr1<float> curown1{maxown};             // content before the evaporation charge of the step, af
    Arr2<float> ownacc{2, maxown};           // per-account accumulators of the release handlers

    Arr1<float> wevap{maxevc};               // weight of each evaporation station
    Arr1<float> wprec{maxprc};               // weight of each precipitation station
    Arr2<float> evaprt{12, maxeva};          // evaporation of each station by month
    Arr2<float> preprt{12, maxpre};          // precipitation of each station by month

    // Target contents by month, af, one column per target record k: the
    // minimum and maximum of the year, the same of the next year, and a
    // copy of the maximum for the recovery-program rule.
    std::int32_t numtar = 0;                 // target records per year
    Arr1<std::int32_t> itarsq{maxres};       // reservoir of target record k
    Arr2<float> tarmin{12, maxres};
    Arr2<float> tarmx{12, maxres};
    Arr2<float> tarmin2{12, maxres};
    Arr2<float> tarmx2{12, maxres};
    Arr2<float> tarmxs{12, maxres};
    std::int32_t itarser = 0;                // 1: the target file is open as a yearly series
    std::int32_t itarone = 0;                // 1: one (maximum) target record per reservoir and year
    Arr1<float> reseom{maxres};              // content at the end of the month before the year, af
    // Historic end-of-month content of each reservoir in each month of the
    // year, af (the base-flow modes read it; their daily run spreads it).
    Arr2<float> reseomm{12, maxres};

    Arr2<float> contv{maxcap, maxres};       // area-capacity table: content, af
    Arr2<float> areav{maxcap, maxres};       // surface area
    Arr2<float> seepv{maxcap, maxres};       // seepage
    Arr2<float> contv2{maxcap, maxres};      // contents again, for the seepage interpolation

    // Reservoir storage rights.
    Arr2<std::int32_t> irsres{2, maxrsr};    // (1, l) reservoir, (2, l) first account filled
    Arr1<std::int32_t> nrown{maxrsr};        // accounts filled
    Arr1<float> dcrres{maxrsr};              // decree, af
    Arr1<std::int32_t> irsrsw{maxrsr};       // year switch
    Arr1<std::int32_t> irsrsw0{maxrsr};      // the switch as read
    Arr1<std::int32_t> ityrsr{maxrsr};       // 1 standard, -1 out of priority
    Arr1<std::int32_t> n2fill{maxrsr};       // fill type, 1 first fill
    Arr1<float> ritrem{maxrsr};              // volume the right may still store in the year, af
    Arr1<float> RitPaper{maxrsr};            // ritrem as the one-fill reset left it (the paper fill), af
    Arr1<float> divrsr{maxrsr};              // stored under the right in the step
};

TAVI_BLOCK(Rs1, rs1)

}  // namespace tav
