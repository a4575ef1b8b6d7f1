/*
 * Walks the parcels of year y and adds two stretches of precipitation to cures.wco: harvest to
 * December in year y - 1, and January to planting in year y. Both stretches use the parcel's area
 * in year y. The season dates carry no structure index, so season must hold structure i's dates
 * when wintco is called. febset runs before each stretch because the dates are converted in two
 * different calendar years.
 */
#include "cumodel/methods/wintco.h"

#include <cstdint>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/julday.h"
#include "cumodel/frame/leapyr.h"

namespace cu {

void wcoyrs(Wcomode mode, int i) {
    for (int y = 2; y <= opts.nyrs; ++y) wintco(mode, i, y);
}

void wintco(Wcomode mode, int i, int y) {
    if (y < 2) return;
    io::Arr1<char> before{12}, now{12};  // months of year y - 1 and y with missing precipitation
    const std::int32_t year = opts.nyr1 + y - 1;
    const float eff = opts.wceff;
    for (int k = 1; k <= acre.nparce(i, y); ++k) {
        // Acre-feet carried over per inch of precipitation: 120 acres at an efficiency of 0.5 give
        // 5.
        const float share = eff * acre.parea(i, k, y) / 12;

        // After the harvest of the year before.
        febset(year - 1);
        std::int32_t h = season.jend(k, y - 1);
        if (mode == Wcomode::monthly) {
            // Without a harvest date the October part becomes 0 / 31, so the carry-over begins
            // with November.
            if (h < 1) h = julday(10, 31);
            std::int32_t hm = 0, hd = 0;
            mondate(h, hm, hd);
            for (int m = hm; m <= 12; ++m) {
                const float p = stclim.ppt(y - 1, m);
                if (p < -998) before(m) = 1;
                // Only the days after the harvest count: a harvest on 10 October leaves 21 / 31 of
                // that month.
                const float part = m == hm ? float(consts.mdays(hm) - hd) / float(consts.mdays(hm)) : 1.0f;
                cures.wco(i, y - 1, m) += part * p * share;
            }
        } else {
            if (h < 1) h = julday(11, 1);
            const std::int32_t last = leapyr(year - 1) ? 366 : 365;
            for (std::int32_t d = h; d <= last; ++d) {
                std::int32_t m = 0, md = 0;
                mondate(d, m, md);
                const float p = stclim.pdly(d, y - 1);
                if (p < -998) before(m) = 1;
                cures.wco(i, y - 1, m) += p * share;
            }
        }

        // Before the planting of this year.
        febset(year);
        std::int32_t s = season.jbeg(k, y);
        if (mode == Wcomode::monthly) {
            if (s < 1) s = julday(3, 31);
            std::int32_t pm = 0, pd = 0;
            mondate(s, pm, pd);
            for (int m = 1; m <= pm; ++m) {
                const float p = stclim.ppt(y, m);
                if (p < -998) now(m) = 1;
                const float part = m == pm ? float(pd) / float(consts.mdays(pm)) : 1.0f;
                cures.wco(i, y, m) += part * p * share;
            }
        } else {
            if (s < 1) s = julday(4, 1);
            for (std::int32_t d = 1; d <= s; ++d) {
                std::int32_t m = 0, md = 0;
                mondate(d, m, md);
                const float p = stclim.pdly(d, y);
                if (p < -998) now(m) = 1;
                cures.wco(i, y, m) += p * share;
            }
        }
    }
    // Missing values went into the sums above, so the flagged months are overwritten only after
    // the last parcel.
    for (int m = 1; m <= 12; ++m) {
        if (before(m)) cures.wco(i, y - 1, m) = -999;
        if (now(m)) cures.wco(i, y, m) = -999;
    }
}

}  // namespace cu
