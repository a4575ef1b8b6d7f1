// Block soil: the soil-moisture reservoir of the structure being budgeted,
// held in three classes (senior, junior and other water) so that stored
// water keeps the priority of the right it came with, and what moved in
// and out of it, month by month.
#pragma once

#include "cumodel/data/budtab.h"
#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"
#include "io/text.h"

namespace cu {

struct Soil {
    // Holdings, acre-feet.  After the month's fill soiltot is their sum;
    // after the draw it is less the month's crop use from the soil.
    float soilsen = 0, soiljun = 0, soiloth = 0, soiltot = 0;
    float spcapz = 0;  // room of the month: the capacity less the winter carry-over
    // The holdings at the start of the structure (the report's heading, and
    // the contents of a first month without a budget).
    float sen0 = 0, jun0 = 0, oth0 = 0, tot0 = 0;

    // The month's fill: stored senior, junior and other water; junior
    // water pushed out by senior water, other water pushed out by senior
    // and by junior water.
    float SS = 0, JS = 0, OS = 0;
    float pj = 0, po = 0, pjo = 0;
    // The month's draw: crop use from the soil by class and in all, and the
    // part of it on the surface-water-only land.
    float smcus = 0, smcuj = 0, smcuo = 0, smcu = 0;
    float swhold = 0;
    float smsf = 0, smss = 0, smgf = 0, smgs = 0;  // the draw of each land category

    io::Arr2<float> smsave{3, maxbas};  // holdings at the end of the presimulation: senior, junior, other
    io::Arr1<io::Text<84>> ynote{maxyr + 1};  // note of each year: the holdings cut with the acreage
    io::Arr2<float> wcoann{maxbas, maxyr + 1};  // winter carry-over balances of the year, summed

    Budtab soil_cus, soil_cuj, soil_cuo, soil_cu;  // delivered water stored in the soil
    Budtab cusoils, cusoilj, cusoilo, cusoil;      // crop use met from the soil
    Budtab eomsms, eomsmj, eomsmo, eomsmt;         // end-of-month holdings (the year column their sum)
    Budtab pushj, pusho;                           // pushed out: junior water, other water
};
TAVI_BLOCK(Soil, soil)

}  // namespace cu
