// The instream demands, the compact series, the downstream call and the
// recovery program in the monthly data input.
//
// A negative value of an instream demand file is a compact obligation: the
// month's demand is 0 and the obligation is the value; it is carried into
// the later months of the year, whose demands are then 0 too (the
// obligation rule).
#pragma once

#include <cstdint>

namespace tav {

// The first call: the annual-average instream demands (unit 55, open and
// left after its header), one record a station of demand type 2, in any
// order, comments between them.  They stand for every year.
void ifrann();

// The first call: the recovery program's decision file, base name and
// extension xsj, on its own unit (xsjUnit) with the common header, for the
// rule to write its decisions to (sjripc.ixsj then 1).
void xsjtop();

// Each year, in this order of the yearly call: the monthly instream
// demands (unit 25); the compact spill (unit 61), every record of the
// year; the compact forecast (unit 64); the sediment value (unit 15); the
// administration number of the downstream call in each month (unit 90).
void ifryr();
void spillyr();
void fcstyr();
void sedyr();
void callyr();

}  // namespace tav
