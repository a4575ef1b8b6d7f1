#include "cumodel/methods/grwseas.h"

#include <algorithm>
#include <cstdint>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/errmsg.h"
#include "cumodel/frame/julday.h"
#include "cumodel/methods/sprcut.h"

namespace cu {

namespace {

// A day by a crop's method: 0 the temperature cut at `thr`, 1 the frost
// date of set 1, 2 that of set 2 (its whole days); numbered error `code`
// for any other method.
std::int32_t dated(int method, std::int32_t (*cut)(int, float), int y, float thr, float set1, float set2, int code) {
    switch (method) {
        case 0: return cut(y, thr);
        case 1: return std::int32_t(set1);
        case 2: return std::int32_t(set2);
        default: errmsg(code);
    }
    return -999;
}

std::int32_t spring(int i, int y, int c, int code) {
    return dated(crops.cpsfm(c), sprcut, y, crops.cpspt(c), frost.fdspr1(i, y), frost.fdspr2(i, y), code);
}

std::int32_t fall(int i, int y, int c, int code) {
    return dated(crops.cpffm(c), fallcut, y, crops.cpfat(c), frost.fdfal1(i, y), frost.fdfal2(i, y), code);
}

}  // namespace

void seasyrs(int i) {
    season.jbeg.fill(0);
    season.jend.fill(0);
    for (int y = 1; y <= opts.nyrs; ++y) grwseas(i, y);
}

void grwseas(int i, int y) {
    for (int k = 1; k <= acre.nparce(i, y); ++k) {
        const int c = acre.icrop(i, k, y);
        const std::int32_t plant = julday(crops.cpplm(c), crops.cppld(c));
        const std::int32_t harvest = julday(crops.cphvm(c), crops.cphvd(c));
        const std::int32_t longest = crops.cpmxln(c);
        std::int32_t start = 0, end = 0;
        // The end held to the latest harvest and the longest season.
        auto ending = [&](std::int32_t last) {
            if (last < -998) {
                start = end = -999;
                return;
            }
            end = std::min(last, harvest);
            if (end - start + 1 > longest) end = start + longest - 1;
        };
        if (crops.cpname(c).sub(1, 10) == "WHEAT_FALL") {
            // Winter wheat greens up at its earliest planting date.
            start = plant;
            ending(fall(i, y, c, 32));
        } else if (crops.cpname(c).sub(1, 12) == "WHEAT_SPRING") {
            // Spring wheat is harvested at its latest date; a long season
            // is cut at its beginning.
            end = harvest;
            start = spring(i, y, c, 33);
            if (start < -998) {
                start = end = -999;
            } else {
                start = std::max(start, plant);
                if (end - start + 1 > longest) start = end - longest + 1;
            }
        } else {
            start = spring(i, y, c, 34);
            if (start < -998) {
                start = end = -999;
            } else {
                start = std::max(start, plant);
                ending(fall(i, y, c, 35));
            }
        }
        season.jbeg(k, y) = start;
        season.jend(k, y) = end;
    }
}

}  // namespace cu
