#include "cumodel/methods/othcat.h"

#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/methods/othrd.h"
#include "cumodel/methods/othtab.h"

namespace cu {

namespace {

// A category whose block gives its monthly use in acre-feet, one yearly
// series after the title and a label.
void given(int j, int cat, const char* name, io::Arr2<float>& tab) {
    const std::string of = othof(j);
    othtop(name, of);
    tab.fill(0);
    othadd("the " + std::string(name) + " use" + of, tab);
    othsec(j, cat, tab);
}

}  // namespace

void minuse(int j, io::Arr2<float>& tab) { given(j, cmin, "mineral-resource", tab); }
void theruse(int j, io::Arr2<float>& tab) { given(j, cther, "thermal-electric", tab); }
void fwuse(int j, io::Arr2<float>& tab) { given(j, cfw, "fish-and-wildlife", tab); }
void recuse(int j, io::Arr2<float>& tab) { given(j, crec, "recreation", tab); }

// Each export a label and its yearly series; the category is their sum.
void expuse(int j, io::Arr2<float>& tab) {
    const std::string of = othof(j);
    tab.fill(0);
    othtop("export", of);
    std::int32_t n = 0;
    othnum("the number of exports" + of, {n});
    for (int e = 1; e <= n; ++e) {
        const std::string exp = " of export " + std::to_string(e) + of;
        othlin("the label" + exp);
        othadd("the use" + exp, tab);
    }
    othsec(j, cexp, tab);
}

}  // namespace cu
