/*
 * Searches structures 1 to nbasin in order, so a repeated identifier yields its lowest number.
 */
#include "cumodel/frame/strfind.h"

#include "cumodel/data/strs.h"
#include "io/text.h"

namespace cu {

int strfind(std::string_view id) {
    for (int i = 1; i <= strs.nbasin; ++i)
        if (io::textEqual(strs.bas_id(i).sub(1, 12), id)) return i;
    return 0;
}

}  // namespace cu
