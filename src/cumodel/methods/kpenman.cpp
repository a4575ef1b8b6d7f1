/*
 * Computes one day's alfalfa reference evapotranspiration, in inches, by a Penman-Monteith
 * combination of net radiation, soil heat flux and vapor pressure deficit. refet fills the Etday
 * with metric values and the temperatures of earlier days; station heights and elevation come from
 * clim.
 */
#include <algorithm>
#include <cmath>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/julday.h"
#include "cumodel/methods/refet.h"

namespace cu {

float kpenman(int k, int m, int n, const Etday& w) {
    const float z = clim.wselv(k), zw = clim.wswht(k), zh = clim.wstht(k);
    const float fm = float(m), fn = float(n);
    const float jd = float(julday(m, n));
    const float slope = 4098 * w.es / ((w.t + 237.3f) * (w.t + 237.3f));
    const float lambda = 2.501f - 0.002361f * w.t;
    const float p = 101.3f - 0.01055f * z;
    const float gamma = 0.001013f * p / (0.622f * lambda);

    // The Kimberly albedo and net emissivity of alfalfa through the year.
    const float albedo = 0.29f + 0.06f * std::sin(30 * (fm + 2.25f + 0.0333f * fn) * 3.14159f / 180);
    // 30 * fm + fn stands in for the day of the year. At month 6, day 27 it is 207, so x is 0 and
    // a1 peaks at 0.36.
    const float x = 0.0154f * (30 * fm + fn - 207);
    const float a1 = 0.26f + 0.1f * std::exp(-(x * x));
    const float tx = w.tmax + 273.15f, tn = w.tmin + 273.15f;
    const float rbo = (a1 - 0.139f * std::sqrt(w.ea)) * 4.903e-9f * (tx * tx * tx * tx + tn * tn * tn * tn) / 2;
    // etsite stops method 3 for a station whose a - |b| is not above 0, which keeps this divisor
    // of r positive.
    const float rso = w.a + w.b * std::cos(6.28318f * jd / 365 - 2.93f);
    const float r = w.rs / rso;
    // The pair changes with clearness: r = 0.8 gives a factor of 0.8308 on rbo, r = 0.5 gives
    // 0.4485.
    const float c1 = r > 0.7f ? 1.126f : 1.017f, c2 = r > 0.7f ? -0.07f : -0.06f;
    const float rn = (1 - albedo) * w.rs - (c1 * r + c2) * rbo;
    // Heat goes into the soil when the day is warmer than the mean of the three before: 20 against
    // 17 degrees C gives about 1.13.
    const float g = 0.377f * (w.t - 0.3333f * (w.t1 + w.t2 + w.t3));

    // Kilometers a day become meters a second, 172.8 giving 2. The floor keeps ra finite on a calm
    // day.
    const float u = std::max(w.u / 86.4f, 0.01f);
    const float ra = std::log((zw - 0.335f) / 0.0615f) * std::log((zh - 0.335f) / 0.00615f) / (0.1681f * u);
    const float gstar = gamma * (1 + 44.84024f / ra);
    // Averages the saturation pressures at the two extremes, which is higher than the pressure at
    // the mean temperature because the curve bends upward.
    const float deficit = (w.esmax + w.esmin) / 2 - w.ea;
    const float et = (slope / (slope + gstar) * (rn - g) +
                      gamma / (slope + gstar) * (1710 - 6.85f * w.t) * deficit / ra) /
                     lambda;
    // Millimeters to inches.
    return et / 25.4f;
}

}  // namespace cu
