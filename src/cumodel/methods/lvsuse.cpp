#include "cumodel/methods/othcat.h"

#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/methods/othrd.h"
#include "cumodel/methods/othtab.h"
#include "io/format.h"
#include "io/text.h"

namespace cu {

// The water use of one kind of livestock, gallons per head per day (one
// implied decimal), and its description.
constexpr const char* lvsrate = "(f4.1,a80)";

void lvsuse(int j, io::Arr2<float>& tab) {
    const std::string of = othof(j);
    tab.fill(0);
    othtop("livestock", of);
    std::int32_t n = 0;
    othnum("the number of livestock types" + of, {n});
    othlin("a livestock label" + of);
    for (int t = 1; t <= n; ++t) {
        const std::string type = " of livestock type " + std::to_string(t) + of;
        float rate = 0;
        io::Text<80> what;
        othchk(io::readf(nin, lvsrate, {rate, what}), "the water use per head" + type);
        othlin("a label" + type);
        std::int32_t head[12];
        othyrs("the head counts" + type, [&](int m) {
            std::int32_t year = 0;
            const io::ReadResult r = io::readl(nin, {year, io::seq(head, 12)});
            if (r.ok())
                for (int k = 1; k <= 12; ++k) tab(m, k) += rate * float(head[k - 1]);
            return r;
        });
    }
    // Gallons a day, over the days of the month.
    for (int m = 1; m <= opts.nyrs; ++m)
        for (int k = 1; k <= 12; ++k) tab(m, k) = float(consts.mdays(k)) * galaf * tab(m, k);
    othsec(j, clvs, tab);
}

}  // namespace cu
