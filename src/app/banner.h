// The banner of tavilent and its revision history.
#pragma once

#include <string>
#include <vector>

namespace tav {

// Writes the banner to a unit (6 for the screen).
void banner(int unit);

// The revision history, newest first, in parts; the first part holds the
// newest versions.
const std::vector<std::vector<std::string>>& revisionHistory();

}  // namespace tav
