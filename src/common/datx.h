// Block datx: the work data of the report writers.  The output request
// read last (getin) tells a writer which structures to print; nothing here
// carries from one report to the next, each writer reads the request
// afresh.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "io/text.h"

namespace tav {

struct Datx {
    std::int32_t ioutreq = 0;             // 1: a list of IDs was requested, 0: every structure
    Arr1<io::Text<12>> cidreq{maxsta};    // the requested IDs, in file order
    Arr1<std::int32_t> itypreq{maxsta};   // the kind each one is looked up as (getid)
};

TAVI_BLOCK(Datx, datx)

}  // namespace tav
