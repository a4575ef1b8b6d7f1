// The crop-coefficient file of the daily methods (*.kpm).
#pragma once

namespace cu {

// Reads every curve of the file into kpm, each to the crop of *.cch whose
// name it bears; the layout of the points follows the method of the run.
// A name that is not a crop stops the run; a record that cannot be read,
// or the end of the file inside a curve, stops it with numbered error 11.
void rdkpm();

// Whether crop c's name begins with ALFALFA or with GRASS_PASTURE, which
// choose the shape of its curve.
bool alfalfa(int c);
bool pasture(int c);

}  // namespace cu
