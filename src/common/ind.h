// Block ind: run identity, units of the log and check files, run control
// from the command line.  Counts and switches of the data set join it as
// their readers are written.
#pragma once

#include <cstdint>

#include "common/block.h"

namespace tav {

struct Ind {
    float ver = 11.622f;        // version, in the banner and every header
    std::int32_t nlog = 99;     // unit of the log file (*.log)
    std::int32_t io99 = 99;     // the log unit again, as handlers pass it to their checks
    std::int32_t nchk = 98;     // unit of the check file (*.chk)
    std::int32_t isgi = 0;      // clock switch passed to dattim: 0 reads the clock

    std::int32_t ioptio = 0;    // primary option, 0 = none
    std::int32_t ioptio2 = 0;   // secondary option (report selector, 20 = -NoLog)
    std::int32_t infile = 0;    // response file: 1 keyword form, 0 sequential list

    std::int32_t iystr = 0;     // first calendar year of the run
    std::int32_t iyend = 0;     // last calendar year of the run
};

TAVI_BLOCK(Ind, ind)

}  // namespace tav
