// What the farm water budget reads before each of its passes: the
// irrigation practice of every structure and year (*.ipy), the monthly
// pumping capacity (*.pvh) and the drain and tailwater supply (*.dra).
#pragma once

namespace cu {

// Clears the budget inputs and reads the three files.
void supinp();

// *.ipy: efficiencies, the four land categories reconciled with t_area,
// the weighted efficiencies, GMODE and the pumping capacity.  Every
// structure must have a line for every study year.
void rdipy();
// *.pvh, when named: the month's capacity in place of the *.ipy one.
void rdpvh();
// *.dra, when drains are asked for and named: the month's supply, summed
// over the records of a structure-year.
void rddra();

}  // namespace cu
