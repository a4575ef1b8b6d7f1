// Blocks of the farm water budget.
//
// wsbud: the budget of the structure being worked on: its year-by-month
// tables (a row for each study year and one for their sum, later their
// average; a column for each month and column 13 for the year) and the
// amounts of the month being budgeted, which the four-land-category report
// prints.
//
// wsmis: what the budget keeps across structures: the missing years, the
// water districts' share of the requirement that surface water met, and
// the subirrigated crops of the method's scratch file.
#pragma once

#include <cstdint>

#include "cumodel/data/budtab.h"
#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"

namespace cu {

// The four land categories: surface water only by flood and by sprinkler,
// surface and ground water by flood and by sprinkler; and the three classes
// of water: senior, junior and other (above every decree).
enum Land { lsf = 1, lss = 2, lgf = 3, lgs = 4 };
enum Wcls { csen = 1, cjun = 2, coth = 3 };

constexpr int ndist = 99;  // water districts; an identifier without one is in the last

struct Wsbud {
    Budtab iwrwp;                             // requirement after the winter carry-over
    Budtab divtot;                            // river diversion
    Budtab divsen, divjun, divoth;            // farm delivery of each class (other: with tail water)
    Budtab convloss, farmdel;                 // conveyance loss, farm headgate delivery
    Budtab divcus, divcuj, divcuo, divcu;     // farm delivery the crops consumed
    Budtab divcusm;                           // consumed and stored in the soil
    Budtab divncs, divncj, divnco, divnc;     // not consumed (the classes with their conveyance loss)
    Budtab effapp, effsys;                    // application and system efficiency, percent
    Budtab cus, cuj, cuo;                     // crop use from diversion and soil, by class
    Budtab rets, retj, reto, rett;            // returns of this month's water
    Budtab rpvs, rpvj, rpvo, rpvt;            // returns of earlier months' water
    Budtab rettot;                            // all returns of the month
    Budtab deps, depj, depo, dept;            // river depletion
    Budtab recharge;                          // surface water of the sprinklers with wells, to recharge
    Budtab gwdiv, gwspr, gwfld;               // ground water pumped: in all, by sprinklers, by flood
    Budtab gwcu, gwnc, effgwc;                // ground water consumed, not consumed, their ratio
    Budtab totnc;                             // surface and ground water not consumed
    Budtab sfreq, ssreq, swreq, gfreq, gsreq, gwreq;  // requirement of each land category (and group)
    Budtab ncsen, ncjun, ncoth, nctot;        // the months' non-consumed water, for the lagged returns

    // The structure's own copies of the series of the run (the ET step's,
    // the supply's, the budget's use), with their yearly totals and
    // study-period averages.
    Budtab etpot, effppt, iwrcu, divsup, wslcu, wco;
    // The subirrigated crops: requirement and acreage of each crop slot.
    Budtab sbiwr[maxsub], sbarea[maxsub];

    io::Arr1<std::int32_t> notbud{maxyr};  // 1: the year was not budgeted
    io::Arr1<std::int32_t> nmon{12};       // budgeted months of each month of the year
    std::int32_t nbud = 0;                 // budgeted years
    std::int32_t idist = 0;                // water district of the structure

    // The month being budgeted.
    float sendiv = 0, jundiv = 0, othdiv = 0;  // class parts of the river diversion
    float fs = 0, fj = 0, fo = 0;              // class farm deliveries
    io::Arr2<float> dl{4, 3};    // farm delivery placed on each land category, by class (dsf, dss, dgf, dgs)
    io::Arr1<float> lcu{4};      // surface-water crop use of each category (sfcu, sscu, gfcu, gscu)
    io::Arr2<float> lccu{4, 3};  // its classes
    float cudivs = 0, cudivj = 0, cudivo = 0;  // crop use of the delivery by class
    float avs = 0, avj = 0, avo = 0;           // water left on the land that the soil may take
    float gwfcu = 0, gwscu = 0;                // ground water consumed: flood, sprinklers
    float gwfnc = 0, gwsnc = 0;                // and not consumed
    float nsen = 0, njun = 0, noth = 0, ntot = 0;  // non-consumed water by class, and in all
};
TAVI_BLOCK(Wsbud, wsbud)

struct Wsmis {
    io::Arr2<std::int32_t> missyr{maxbas, maxyr};  // 1: a month of the year lacks diversion or requirement
    io::Arr1<std::int32_t> missst{maxbas};         // 1: the structure has such a year
    std::int32_t itime = 0;                        // pass of the budget: 1 complete structures, 2 the others
    // Per district, year and month: the share of the surface-water-only
    // requirement met in pass 1, summed and then averaged, and the count.
    io::Arr3<float> swmet{ndist, maxyr, 12};
    io::Arr3<std::int32_t> swmetn{ndist, maxyr, 12};
    // The method's subirrigated-crop records of each structure and year:
    // requirement and acreage of crop slot k in month l at (k - 1) * 12 + l.
    io::Arr3<float> sbiwr{maxbas, maxyr, maxsub * 12};
    io::Arr3<float> sbarea{maxbas, maxyr, maxsub * 12};
    // The winter carry-over each month adds, as the ET step left it: every
    // call of the budget starts from it.
    io::Arr3<float> wcoadd{maxbas, maxyr, 12};
    bool wcokept = false;
};
TAVI_BLOCK(Wsmis, wsmis)

}  // namespace cu
