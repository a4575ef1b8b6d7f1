#include "cumodel/methods/othcat.h"

#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/methods/othrd.h"
#include "cumodel/methods/othtab.h"

namespace cu {

// Four use rates a (gallons per person per day) and their consumptive
// fractions b: a1 and a2 split between the part f of the population and
// the rest, a3 and a4 for all.
void munuse(int j, io::Arr2<float>& tab) {
    const std::string of = othof(j);
    othtop("municipal", of);
    float a[4] = {}, b[4] = {};
    othnum("the municipal use rates" + of, {io::seq(a, 4)});
    othlin("a municipal label" + of);
    othnum("the municipal consumptive fractions" + of, {io::seq(b, 4)});
    othlin("a municipal label" + of);
    othyrs("the population and monthly percentages" + of, [&](int m) {
        std::int32_t year = 0;
        float pop = 0, f = 0, q[12] = {};
        const io::ReadResult r = io::readl(nin, {year, pop, f, io::seq(q, 12)});
        if (!r.ok()) return r;
        const float rate = b[3] * a[3] + b[2] * a[2] + (1 - f) * b[1] * a[1] + f * b[0] * a[0];
        for (int k = 1; k <= 12; ++k)
            tab(m, k) = q[k - 1] / 100 * 12 * pop * rate * float(consts.mdays(k)) * galaf;
        return r;
    });
    othsec(j, cmun, tab);
}

}  // namespace cu
