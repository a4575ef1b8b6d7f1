/*
 * Computes one day's reference evapotranspiration at a station by the ASCE standardized
 * Penman-Monteith equation, working in metric units and returning inches. Pressure, humidity and
 * wind terms come first, then net radiation, and the last step combines them.
 */
#include <cmath>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/julday.h"
#include "cumodel/methods/refet.h"

namespace cu {

float asceref(int k, int m, int n, const Etday& w) {
    const float z = clim.wselv(k), zw = clim.wswht(k);
    const float p = 101.3f * std::pow((293 - 0.0065f * z) / 293, 5.26f);
    const float gamma = 0.000665f * p;
    const float slope = 2504 * std::exp(17.27f * w.t / (w.t + 237.3f)) / ((w.t + 237.3f) * (w.t + 237.3f));
    const float es = (0.6108f * std::exp(17.27f * w.tmax / (w.tmax + 237.3f)) +
                      0.6108f * std::exp(17.27f * w.tmin / (w.tmin + 237.3f))) /
                     2;
    // The wind at 2 m from the height it is measured at.
    const float u2 = (w.u / 86.4f) * 4.87f / std::log(67.8f * zw - 5.42f);

    // Extraterrestrial radiation of the day at the station's latitude.
    const float jd = float(julday(m, n));
    // The day of the year follows February's current length, while the divisor stays 365.
    const float dr = 1 + 0.033f * std::cos(6.28318f * jd / 365);
    const float decl = 0.409f * std::sin(6.28318f * jd / 365 - 1.39f);
    const float phi = clim.wslat(k) * 3.14159f / 180;
    // The sunset hour angle. acos needs an argument from -1 to 1, which holds for latitudes
    // between the polar circles.
    const float ws = std::acos(-std::tan(phi) * std::tan(decl));
    const float ra =
        37.586063f * dr * (ws * std::sin(phi) * std::sin(decl) + std::cos(phi) * std::cos(decl) * std::sin(ws));
    // Clear-sky radiation, the yardstick for cloudiness in the next step.
    const float rso = (0.75f + 2e-5f * z) * ra;

    const float tx = w.tmax + 273.16f, tn = w.tmin + 273.16f;
    // The last factor is 1 under a clear sky (rs equal to rso) and 0.325 when rs is half of rso,
    // so cloud reduces the longwave loss.
    const float rnl = 4.901e-9f * (tx * tx * tx * tx + tn * tn * tn * tn) / 2 * (0.34f - 0.14f * std::sqrt(w.ea)) *
                      (1.35f * w.rs / rso - 0.35f);
    const float rn = 0.77f * w.rs - rnl;
    const float et = (0.408f * slope * rn + gamma * 1600 / (w.t + 273) * u2 * (es - w.ea)) /
                     (slope + gamma * (1 + 0.38f * u2));
    // Millimetres to inches.
    return et / 25.4f;
}

}  // namespace cu
