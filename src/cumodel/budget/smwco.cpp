#include <algorithm>

#include "cumodel/budget/smacct.h"
#include "cumodel/data/cudata.h"
#include "cumodel/data/soil.h"

namespace cu {

namespace {

void wcosum(int i, int m, float wco) {
    soil.wcoann(i, m) += wco;
    soil.wcoann(i, opts.nyrs + 1) += wco;
}

}  // namespace

float smwco(int i, int m, int l, float& wco, float prev, float cap, float iwr) {
    // The balance does not pass from December into the next year, and the
    // first month of the study starts without one.
    if (m == 1 && l == 1) wco = 0;
    else if (l > 1) wco += prev;
    wco = std::min(wco, cap - soil.soiltot);
    float iwrwp = -999;
    if (!(iwr < -998)) {
        iwrwp = std::max(iwr - wco, 0.0f);
        wco = wco - iwr + iwrwp;
    }
    soil.spcapz = cap - wco;
    wcosum(i, m, wco);
    return iwrwp;
}

void smskip(int i, int m, int l, float& wco, float prev) {
    if (m == 1 && l == 1) {
        // keeps the month's addition
    } else if (l == 1) {
        wco = 0;
    } else {
        wco = prev;
    }
    wcosum(i, m, wco);
}

}  // namespace cu
