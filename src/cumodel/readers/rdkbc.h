// The Blaney-Criddle crop coefficients (*.kbc): a curve for each crop, by
// date or by percent of the season, and the sub-method of the Blaney-
// Criddle family it belongs to, from the extension of the crop's name.
#pragma once

namespace cu {

// Reads every curve into kbc and crops.ckind.  A missing file stops the
// run with numbered error 5, a record that cannot be read with numbered
// error 12; an unknown crop or curve kind stops it; an extension that
// changes or does not confirm the sub-method of the file is a warning.
void rdkbc();

}  // namespace cu
