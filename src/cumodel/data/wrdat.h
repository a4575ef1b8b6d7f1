// Block wrdat: the water-rights split of the historic diversions: the
// rights of each structure, the senior and above-decree shares of every
// structure-month, the decreed totals, the return-flow patterns, and the
// daily-diversion store that the farm budget reads again.
#pragma once

#include <cstdint>

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"
#include "io/text.h"

namespace cu {

// Units of the split.  The store and "senper" stay open to the end of the
// run; the others only while the split reads them.
constexpr int nddst = 41;  // the daily-diversion store (a scratch file, gone at the end)
constexpr int nsenp = 42;  // "senper", the senior shares
constexpr int nddr = 43;   // the water rights (*.ddr)
constexpr int nwrin = 44;  // delay tables and assignments, daily diversions
constexpr int nadm = 45;   // monthly or daily administration numbers

constexpr int ndday = 31;  // days of a record of the store

struct Wrdat {
    // The rights of each structure, in the order of *.ddr.  Administration
    // numbers carry five decimals on numbers of up to 99999: 8 bytes keep
    // every digit, so that no two rights tie or swap.
    io::Arr1<std::int32_t> nrgt{maxbas};       // rights of structure i
    io::Arr2<double> radm{maxbas, maxrgt};     // administration number of its right j
    io::Arr2<float> rdec{maxbas, maxrgt};      // decreed rate, cfs

    // Shares of the month's diversion, 0 to 1; -999 where not computed.
    // senfrac below 0 otherwise is minus the senior decreed rate (cfs) of a
    // structure whose daily diversions cannot be split.
    io::Arr3<float> senfrac{maxbas, maxyr, 12};  // diverted under senior rights
    io::Arr3<float> othfrac{maxbas, maxyr, 12};  // diverted above all the decreed rates
    io::Arr1<float> sentot{maxbas};  // decreed rates, cfs: of the senior rights,
    io::Arr1<float> juntot{maxbas};  // of the junior rights,
    io::Arr1<float> dectot{maxbas};  // of all rights
    io::Arr2<float> rettab{maxbas, maxdlv};  // share of a month's return flow arriving k - 1 months later

    // The daily-diversion store: record r holds the r-th data record of
    // *.ddd, every structure of the file in every month in one order.
    io::Arr1<io::Text<12>> dddid{maxbas};  // structures of a month, in file order
    std::int32_t ndddst = 0;               // their number: records per month
    std::int32_t dddyr1 = 0;               // first year of *.ddd
    std::int32_t ndddrc = 0;               // records written
    io::Arr1<std::int32_t> idddp{maxbas};  // position of structure i in dddid, 0 when absent
};
TAVI_BLOCK(Wrdat, wrdat)

}  // namespace cu
