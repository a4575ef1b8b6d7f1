#pragma once

namespace tav {

// The instream reach summary *.xir (unit 48): for every instream flow
// station (or each one requested), the water its node kept in the river for
// instream flow, then the flow credited at each node of its reach, walking
// down the river; one row per year and the average of each month.  Reads
// *.b43 and *.b47.
void outifr();

}  // namespace tav
