// Block daycom: daily data, the daily calendar and the daily delay tables.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Daycom {
    std::int32_t imstr = 0;  // calendar month that begins the study year
    std::int32_t iday = 0;   // 1 in a daily run, 0 in a monthly one
    std::int32_t idaydem = 0;  // 1: daily surface-water demands from the monthly total
    std::int32_t idcyc = 0;    // slot of the current day in the daily rings
    std::int32_t idy = 0;      // day of the month in a daily run
    Arr1<std::int32_t> idays{maxrun};  // daily code of each stream gage
    Arr1<std::int32_t> idayi{maxifr};  // daily code of each instream-flow station
    Arr1<std::int32_t> idayd{maxdiv};  // daily code of each diversion structure
    Arr1<std::int32_t> idayr{maxres};  // daily code of each reservoir
    Arr1<std::int32_t> idayw{maxdivw}; // daily code of each well structure
    // Daily delay tables: percent of a return arriving on day j, j = 1 the
    // day of the diversion.
    Arr2<float> dlyratd{maxdld, maxdly};
    // Values of the longest daily delay table: the length of the daily
    // rings (the monthly rings keep the longest monthly table, ndlymx).
    std::int32_t ndlymxd = 0;

    // The daily series of the month, by day (32: the average over the days
    // of the month), cfs unless said: the base flow of each gage (a gain
    // below the gages above it when the gain rule applies), the total demand
    // and the total consumptive demand of each diversion user with its tied
    // wells, the demand of each instream station, and the maximum target
    // (or, in the base-flow modes, the historic content) of each reservoir, af.
    Arr2<float> virind{32, maxrun};
    // The base-flow modes' historic gage flows of the month by day before
    // the gain rule, cfs (-999: no data that day).
    Arr2<float> virindx{32, maxrun};
    Arr2<float> divertd{32, maxuse};
    Arr2<float> diverirtd{32, maxuse};
    Arr2<float> ifrdemd{32, maxifr};
    Arr1<float> rivsum{maxsta};  // river flow by node summed over the days of the month so far
    Arr2<float> tarmxd{32, maxres};

    // Daily demands of the month by day, cfs (32: the month's average):
    // total, consumptive and irrigation water requirement, of the
    // diversion users and of the well structures.
    Arr2<float> diverd{32, maxuse};
    Arr2<float> diverird{32, maxuse};
    Arr2<float> diwrd{32, maxuse};
    Arr2<float> diverwd{32, maxdivw};
    Arr2<float> diverirwd{32, maxdivw};
    Arr2<float> diwrwd{32, maxdivw};

    // The daily records of the month, one table per kind of station: record
    // j of the month in column j, days 1 to 31 and, as element 32, its
    // average over the days of the month (their IDs in daycomc).  The
    // diversion table takes the daily irrigation water requirement too, the
    // diversions' records and then the wells'.  The consumptive patterns of
    // the diversion and well records stand in columns of their own.
    Arr2<float> qdxrun{32, maxrun};   // stream gages
    Arr2<float> qdxdiv{32, maxdiv};   // diversion demands, then the irrigation water requirement
    Arr2<float> qdxdivc{32, maxdiv};  // consumptive patterns of the diversion records
    Arr2<float> qdxifr{32, maxifr};   // instream demands
    Arr2<float> qdxwel{32, maxdivw};  // well demands
    Arr2<float> qdxwelc{32, maxdivw}; // consumptive patterns of the well records
    Arr2<float> qdxres{32, maxres};   // reservoir targets or contents
};

TAVI_BLOCK(Daycom, daycom)

}  // namespace tav
