// The limits of drumlex's tables and the units of its files.
#pragma once

namespace cu {

constexpr int maxbas = 800;   // structures (numbered error 62 beyond)
constexpr int maxyr = 100;    // years of the study period (numbered error 63 beyond)
constexpr int maxcrop = 70;   // crops of the crop-characteristic file
constexpr int maxparc = 50;   // crop parcels of one structure in one year
constexpr int maxwsta = 300;  // climate stations
constexpr int maxdsta = 70;   // climate stations of the daily methods
constexpr int maxsub = 5;     // names of subirrigated crops
constexpr int maxrgt = 30;    // water rights of one structure
constexpr int maxdly = 20;    // return-flow delay tables
constexpr int maxdlv = 60;    // monthly values of one delay table
constexpr int maxdla = 20;    // delay assignments of one structure record
constexpr int nslot = 14;     // slots of a monthly result: 12 months and two yearly values
constexpr int maxcty = 200;   // counties of the other-uses file
constexpr int nkcday = 25;    // points of a crop-coefficient curve by date
constexpr int nkcpct = 21;    // points of a crop-coefficient curve by percent of season
constexpr int nkpm = 33;      // points of a daily crop-coefficient curve (alfalfa's three cuttings)
constexpr int ndoy = 366;     // days of a leap year

constexpr int lenfn = 200;    // file names and response-file lines
constexpr int lenext = 4;     // an extension with its point, ".rcu"

// Units.  The log and the response file stay open for the whole run, the
// control file from its first section to the end of its second; every
// other input file is read on nin inside one step, every report written on
// nout.
constexpr int nlog = 18;
constexpr int nrcu = 19;
constexpr int nccu = 20;
constexpr int nin = 21;
constexpr int nout = 22;
// A second look at the response file, for the names of its inputs, while
// nrcu holds it.
constexpr int nscan = 900;
// The input summary (*.sum), open from its first section to the end of the
// run; the detail file of the Blaney-Criddle method (*.obc); the scratch
// file of the subirrigated crops, open from the method to the end of the
// run; the binary budget file (*.BD1).
constexpr int nsum = 8;
constexpr int nobc = 3;
constexpr int ngtemp = 104;
constexpr int nbd1 = 111;
// The six daily climate files (maximum and minimum temperature,
// precipitation, solar radiation, vapour pressure, wind) on units 60-65;
// the crop coefficients of the daily methods; their detail file (*.opm,
// *.omh).
constexpr int ndyfile = 60;
constexpr int nkpmin = 13;
constexpr int nopm = 14;

}  // namespace cu
