// The hand-over files for tavilent: the monthly consumptive water
// requirement of every structure (*.ddc) and, with ground water in the
// supply, the monthly ground-water pumping (*.gwp), as time series in
// tavilent's monthly layout.
#pragma once

namespace cu {

// *.ddc from the irrigation water requirement, on calendar years when the
// hand-over switch is 1 and on water years (October to September, named
// by the year they end in) otherwise.
void wrddc();

// *.gwp from the ground-water pumping, on the same years.
void wrgwp();

}  // namespace cu
