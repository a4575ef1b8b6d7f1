/*
 * Builds daily climate files as text, a header and then records ordered by year, month and
 * station.
 */
#include "cumodel/frame/dlyfix.h"

#include "cumodel/frame/wsfix.h"
#include "io/format.h"

namespace cutest {

std::string dlyclim(int yr1, int yr2, const std::vector<std::string>& ids, const Dayval& v) {
    std::string s = tsheader(yr1, yr2);
    for (int y = yr1; y <= yr2; ++y)
        for (int m = 1; m <= 12; ++m)
            for (std::size_t k = 0; k < ids.size(); ++k) {
                float d[31];
                // Asks for 31 values in each month, so `v` must also answer for days such as 30
                // February.
                for (int n = 1; n <= 31; ++n) d[n - 1] = v(int(k) + 1, y, m, n);
                s += io::formatf("(i4,2x,i2,1x,a12,31f8.2)", {y, m, io::Text<12>(ids[k]), io::seq(d, 31)}) + "\n";
            }
    return s;
}

Dayval every(float v) {
    return [v](int, int, int, int) { return v; };
}

}  // namespace cutest
