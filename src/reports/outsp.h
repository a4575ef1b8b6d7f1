// The selected-parameter reports: one output parameter (one value of the
// binary result records, "Total_Demand", "Sim_EOM", ...) of the structures
// the output request names, a table each, in output units.
//
// The output request (open on unit 22) gives the data type ("Diversion",
// "InstreamFlow", "StreamGage" / "Streamflow" / "StreamFlow", "Reservoir",
// "Well"; any other is taken as "Diversion"), the parameter and the IDs
// (or "All": every structure of the type).  Each report writes two files:
// a matrix on unit 21 and a column on unit 24.
#pragma once

namespace tav {

// The monthly report from *.b43, *.b44 or *.b42: a row a year of the
// twelve months and their total, then the average row (*.xsp), and a line
// a month (*.xs2).  The data type "All" and a request that matches no
// structure stop the run in Outsp.
void outsp();

// The daily report from *.b49, *.b50 or *.b65: a row a month of its days
// and their total, then the average of each day slot over every month of
// the period (*.xds), and a line a day (*.xd2).
void outspd();

}  // namespace tav
