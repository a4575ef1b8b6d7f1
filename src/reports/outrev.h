// The reservoir evaporation summary (*.xev): each year, the net evaporation
// of every switched-on reservoir by month and its sum.
#pragma once

namespace tav {

// Writes *.xev on unit 36 (open) from the reservoir total records of
// *.b44 (open, header read); a record past the end of the file stops the
// run.
void outrev();

}  // namespace tav
