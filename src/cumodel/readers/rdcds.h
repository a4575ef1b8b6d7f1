// The crop distribution (*.cds): the irrigated area of every structure and
// year and its split over the crops.
#pragma once

namespace cu {

// Reads the parcels of every structure-year of the study: crop numbers
// and areas (acres when iacre is 1, else shares of a nominal 100 acres),
// fractions rescaled to add up to 1.  A structure the file lacks has no
// acreage, with a warning.  A file that ends inside the parcels of a
// structure-year, or more parcels than the tables hold, stops the run.
void rdcds();

}  // namespace cu
