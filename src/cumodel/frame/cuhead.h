// The records that begin the log and every text report of drumlex.
#pragma once

#include <string>

namespace cu {

// "Drumlex Version 12.14  07/06/07 11:11PM"
std::string banner();

// The banner, "Scenario name: " with the base name and "Model execution
// time: " with the start of the run (MM-DD-CCYY  hh:mm:ss), to a unit.
void cuhead(int unit);

}  // namespace cu
