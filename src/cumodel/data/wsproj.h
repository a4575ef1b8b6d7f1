// Block wsproj: the project figures of the farm water budget, all its
// structures taken together, from which the summary *.swb is written.
//
// Every quantity q of the budget that the summary prints (and those the
// derived efficiencies need) keeps four figures: the yearly totals Y of
// each study year, the totals P of each month of each year, the monthly
// averages M and the average year A.  A structure adds its values where
// they count: a year, a month or an average whose requirement after the
// winter carry-over and whose diversion are not missing.
#pragma once

#include <cstdint>

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"
#include "io/text.h"

namespace cu {

// The quantities, by the structure table each comes from.  wco and the
// end-of-month soil holdings are states: their year is December's.  The
// last three are the efficiencies formed from the others after the
// structure loop.
enum Pq {
    qetpot = 1, qeffppt, qiwrcu, qwco, qiwrwp, qdivsup,
    qdivsen, qdivjun, qdivoth, qconvloss, qfarmdel, qrecharge, qdrnsup,
    qdivcus, qdivcuj, qdivcuo, qdivcu, qsmcus, qsmcuj, qsmcuo, qsmcu, qdivcusm,
    qdivncs, qdivncj, qdivnco, qdivnc,
    qeomsms, qeomsmj, qeomsmo, qeomsmt,
    qcusoil, qcus, qcuj, qcuo, qwslcu,
    qrets, qretj, qreto, qrett, qrpvs, qrpvj, qrpvo, qrpvt, qrettot,
    qdeps, qdepj, qdepo, qdept,
    qgwdiv, qgwcu, qgwnc, qtotnc, qgwspr, qgwfld,
    qeffapp, qeffsys, qeffgw,
    npq = qeffgw
};
constexpr int nsumq = qgwfld;  // the quantities the structures add to

struct Wsproj {
    io::Arr2<float> pyr{npq, maxyr};      // Y(q, y)
    io::Arr3<float> pmo{npq, maxyr, 12};  // P(q, y, m)
    io::Arr2<float> pavm{npq, 12};        // M(q, m)
    io::Arr1<float> pava{npq};            // A(q)
    io::Arr1<float> tarea{maxyr};         // all structures' area of each year
    io::Arr1<float> carea{maxyr};         // the area of the structures whose year counts
    io::Arr1<float> pctc{maxyr};          // percent of the area calculated
    io::Arr1<float> effsum{maxyr};        // the structures' surface-water application efficiencies, summed
    io::Arr1<float> effmax{maxyr};        // their mean, percent
    float effmaxa = 0;                    // and its mean over the study years
    float capsum = 0;                     // soil-moisture capacity of the structures
    float smsen = 0, smjun = 0, smoth = 0, smtot = 0;  // their starting soil moisture
    // "Calculated", or "Prorated  " for good once a structure-year of the
    // run is marked missing.
    io::Text<10> method{"Calculated"};
};
TAVI_BLOCK(Wsproj, wsproj)

}  // namespace cu
