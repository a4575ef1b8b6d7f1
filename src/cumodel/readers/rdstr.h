// The structures (*.str) with their climate stations.
#pragma once

namespace cu {

// Reads every structure with the weights of its stations and, for
// Blaney-Criddle, their orographic adjustments; a latitude or elevation
// of 0 becomes the temperature-weighted one of the stations.  Then checks
// that each structure's weights add up to 1.  A structure named twice
// stops the run.
void rdstr();

}  // namespace cu
