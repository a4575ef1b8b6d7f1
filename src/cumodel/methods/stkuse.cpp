#include "cumodel/methods/othcat.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/methods/othrd.h"
#include "cumodel/methods/othtab.h"

namespace cu {

namespace {

// Monthly factors of the open-water evaporation, January to December.
constexpr float evcoef[12] = {0.70f, 0.80f, 0.80f, 1.04f, 0.94f, 1.05f, 1.02f, 0.96f, 1.11f, 0.94f, 0.80f, 0.70f};

// What the two categories call their members and their block.
struct Water {
    int cat;           // category
    int slot;          // in oth.nodayl
    const char* name;  // "stock-pond", "reservoir"
    const char* member;
    // Stock ponds: one label line before the groups, and groups of N ponds
    // of V acre-feet; reservoirs: a label line before each, and a x b acres.
    bool ponds;
};
constexpr Water stkwat{cstk, 1, "stock-pond", "stock-pond group", true};
constexpr Water reswat{cres, 2, "reservoir", "reservoir", false};

bool dark(const io::Arr1<float>& pctday) {
    for (int k = 1; k <= 12; ++k)
        if (pctday(k) != 0) return false;
    return true;
}

// The net evaporation of `area` acres, in acre-inches, added into tab:
// the evaporation of each month from the county's temperature and its
// share of the year's daylight, less the month's precipitation, and none
// when the precipitation is the larger.  A month without precipitation has
// no estimate.
void evap(float area, const io::Arr2<float>& t, const io::Arr2<float>& p, const io::Arr1<float>& pctday,
          io::Arr2<float>& tab) {
    for (int m = 1; m <= opts.nyrs; ++m)
        for (int k = 1; k <= 12; ++k) {
            if (othmiss(p(m, k))) {
                tab(m, k) = -999;
                continue;
            }
            float e = 0.7f * evcoef[k - 1] * t(m, k) * pctday(k) / 100 - p(m, k);
            if (e < 0) e = 0;
            othacc(tab(m, k), e * area);
        }
}

// Both categories: n members and a method, 0 the evaporation of their
// area from the county's climate, 1 given monthly values; any other
// method, or no members, leaves the category 0.
void wateruse(const Water& w, int j, io::Arr2<float>& tab, const io::Arr1<float>& pctday) {
    const std::string of = othof(j);
    tab.fill(0);
    othtop(w.name, of);
    std::int32_t n = 0, method = 0;
    othnum("the number of " + std::string(w.member) + "s and the method" + of, {n, method});
    if (n > 0 && method == 0) {
        if (w.ponds) othlin("a " + std::string(w.name) + " label" + of);
        io::Arr2<float> t{maxyr, 12}, p{maxyr, 12};
        bool wet = false;  // some member has an area
        for (int g = 1; g <= n; ++g) {
            const std::string member = " of " + std::string(w.member) + " " + std::to_string(g) + of;
            if (!w.ponds) othlin("the label" + member);
            float a = 0, b = 0;
            othnum(w.ponds ? "the capacity and number of ponds" + member : "the area" + member, {a, b});
            if (g == 1) wtclim(j, t, p);
            const float area = w.ponds ? b * 0.00032123f * std::pow(1233.5f * a, 0.9f) : a * b;
            if (area == 0) continue;
            evap(area, t, p, pctday, tab);
            wet = true;
        }
        for (int m = 1; m <= opts.nyrs; ++m)
            for (int k = 1; k <= 12; ++k)
                if (!othmiss(tab(m, k))) tab(m, k) /= 12;  // acre-inches to acre-feet
        if (wet && dark(pctday)) oth.nodayl(j, w.slot) = 1;
    } else if (n > 0 && method == 1) {
        for (int g = 1; g <= n; ++g) {
            const std::string member = " of " + std::string(w.member) + " " + std::to_string(g) + of;
            othlin("the label" + member);
            othadd("the use" + member, tab);
        }
    }
    othsec(j, w.cat, tab);
}

}  // namespace

void stkuse(int j, io::Arr2<float>& tab, const io::Arr1<float>& pctday) { wateruse(stkwat, j, tab, pctday); }

void resuse(int j, io::Arr2<float>& tab, const io::Arr1<float>& pctday) { wateruse(reswat, j, tab, pctday); }

}  // namespace cu
