// The frost dates (*.fd).
#pragma once

namespace cu {

// Reads the spring and fall frost dates of both sets at every station and
// study year and weights them into dates of each structure by its
// temperature weights.  A date missing at a station the structure weighs,
// or a station it weighs without a record that year, makes the
// structure's date of that year missing (-999).
void rdfd();

}  // namespace cu
