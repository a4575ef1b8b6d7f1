// The daily reference evapotranspiration of the climate stations: the
// station data in metric units and one of the three equations for every
// station-day of a year.
#pragma once

namespace cu {

// One complete station-day as the Penman-Monteith equations take it.
struct Etday {
    float tmax = 0, tmin = 0, t = 0;      // maximum, minimum and mean air temperature, degrees C
    float t1 = 0, t2 = 0, t3 = 0;         // the mean of the station's three complete days before
    float esmax = 0, esmin = 0, es = 0;   // saturation vapour pressure at tmax, tmin and t, kPa
    float ea = 0;                         // actual vapour pressure, kPa
    float rs = 0;                         // solar radiation, MJ per square metre and day
    float u = 0;                          // wind run, km a day
    float a = 0, b = 0;                   // the station's clear-sky radiation coefficients
};

// Saturation vapour pressure (kPa) at x degrees C.
float esat(float x);

// Year index y, February already set for it: dlyref.etref (inches a day),
// stprcp and stmtmp of every station by the method of ietmeth (3 alfalfa
// Penman-Monteith, 4 Modified Hargreaves, 5 ASCE standardized tall
// reference); the year before's precipitation moves to stpprv.  A missing
// temperature makes the station's whole year missing; any other missing
// value only its day.
void refet(int y);

// Reference evapotranspiration (inches a day) of station k on day n of
// month m: alfalfa 0.5 m tall by Penman-Monteith with the Kimberly
// radiation functions (method 3), and the ASCE standardized tall reference
// (method 5).
float kpenman(int k, int m, int n, const Etday& w);
float asceref(int k, int m, int n, const Etday& w);

// Before the first year: every station's measurement heights and latitude
// must suit the equation of the run (their logarithms and the sunset angle
// defined, the clear-sky radiation above 0); a station that does not stops
// the run naming it.
void etsite();

}  // namespace cu
