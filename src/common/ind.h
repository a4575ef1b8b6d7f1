// Block ind: run identity, units of the log and check files, run control
// from the command line.  Counts and switches of the data set join it as
// their readers are written.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Ind {
    float ver = 11.622f;        // version, in the banner and every header
    std::int32_t nlog = 99;     // unit of the log file (*.log)
    std::int32_t io99 = 99;     // the log unit again, as handlers pass it to their checks
    std::int32_t nchk = 98;     // unit of the check file (*.chk)
    std::int32_t isgi = 0;      // clock switch passed to dattim: 0 reads the clock

    std::int32_t ioptio = 0;    // primary option, 0 = none
    std::int32_t ioptio2 = 0;   // secondary option (report selector, 20 = -NoLog)
    std::int32_t infile = 0;    // response file: 1 keyword form, 0 sequential list

    // Control file (the readers apply the presets).
    std::int32_t iystr = 0;     // first year of the run (a year of the year type)
    std::int32_t iyend = 0;     // last year of the run
    std::int32_t iresop = 0;    // output unit: 1 cfs, 2 af, 3 kaf, 4 cfs daily & af monthly, 5 cms
    std::int32_t moneva = 0;    // form of the evaporation data
    std::int32_t monpre = -1;   // form of the precipitation data: 0 monthly, 1 annual, -1 no file named
    std::int32_t iopflo = 0;    // streamflow input type
    std::int32_t numpre = 0;    // precipitation stations (positional control file)
    std::int32_t numeva = 0;    // evaporation stations (positional control file)
    std::int32_t interv = 0;    // delay tables: > 0 fixed count per table, < 0 variable
    // Unit factors, in this order: the positional control file fills the
    // first seven; the last seven keep the control file's values.
    float factor = 0, rfacto = 0, dfacto = 0, ffacto = 0, cfacto = 0, efacto = 0, pfacto = 0, wfacto = 0;
    float rfacto0 = 0, dfacto0 = 0, ffacto0 = 0, cfacto0 = 0, efacto0 = 0, pfacto0 = 0, wfacto0 = 0;
    // The factors of the series that have none in the control file, as
    // their headers give them: annual demands, IWR, annual and monthly
    // instream demands, the compact forecast, the demand override.  The
    // well demands take wfacto.
    float dfactoa = 0, dfactoi = 0, ffactoa = 0, ffactom = 0, ffactof = 0;
    float dfactoo = 0;          // of the demand override file
    std::int32_t icondem = 0;   // demand type 1..5
    std::int32_t ichk = 0;      // detailed-output switch
    std::int32_t ichk99 = 0;    // ichk as read
    std::int32_t ichkyr = 0;    // ichk as it stood at the begin of the year's first month
    std::int32_t icall = 0;     // detailed call information, > 0 on
    std::int32_t isigfig = 0;   // significant figures of the reports
    std::int32_t iopout = 0;    // node chosen for check output (negative ichk)
    std::int32_t idvcls = 0;    // class digit of the diversion structure codes
    std::int32_t iretsw = 0;    // return-limit switch (always 1 once read)

    // Output units of the reports.
    float ftot = 0;                 // multiplier of annual values (1/12 for cfs)
    Arr1<float> fmo{12};            // monthly output factor of each month
    Arr1<float> fdy{12};            // daily output factor of each month
    Arr1<float> faf{12};            // acre-feet per cfs over each month

    // Counts of the data set.
    std::int32_t numsta = 0;    // river nodes
    std::int32_t numrun = 0;    // stream gages
    std::int32_t numres = 0;    // reservoirs
    std::int32_t numdiv = 0;    // diversion stations
    std::int32_t numifr = 0;    // instream-flow stations
    std::int32_t numrtn = 0;    // diversion return entries
    std::int32_t nstrnd = 0;    // length of the structure-node list
    std::int32_t ifrnxt = 0;    // one past the last instream reach entry
    std::int32_t numifm = 0;    // instream stations with monthly demand series
    std::int32_t numifa = 0;    // instream stations with average monthly demands
    std::int32_t numrgf = 0;    // instream stations with forecast series
    std::int32_t ifrfil = 0;    // instream demand files needed: 1 average, 2 monthly, 3 both
    std::int32_t numuse = 0;    // diversion users (one per structure)
    std::int32_t ndivin = 0;    // users with demand data (demand code not 5)
    std::int32_t idemsrc = 0;   // demand files needed: 2 monthly data, plus 1 any data
    std::int32_t numown = 0;    // reservoir accounts
    std::int32_t nrsact = 0;    // reservoirs switched on
    std::int32_t numevc = 0;    // evaporation entries of the reservoirs
    std::int32_t numprc = 0;    // precipitation entries of the reservoirs
    std::int32_t numfrr = 0;    // instream-flow rights
    std::int32_t numrsr = 0;    // reservoir rights
    std::int32_t numdvr = 0;    // diversion rights
    std::int32_t numopr = 0;    // operating rules
    std::int32_t numpow = 0;    // power rights (no file provides them)
    std::int32_t nwrtot = 0;    // structure rights of every type
    std::int32_t ntorig = 0;    // entries of the priority list: structure rights and rules
    std::int32_t numdly = 0;    // monthly delay tables
    std::int32_t ndlymx = 0;    // values of the longest monthly delay table read
    Arr1<std::int32_t> ndly{maxdly};  // values of each delay table

    // The time step.
    std::int32_t iyr = 0;       // study year
    std::int32_t mon = 0;       // month of the study year, 1..12 in year-type order
    std::int32_t imo = 0;       // slot of the current month in the monthly rings
    std::int32_t ibinop = 0;    // 1 while the output-request file is open for the report writers
    std::int32_t iter = 0;      // pass of the priority walk in the step, 1 the first
    // The binary result files: the simulated period their headers carry,
    // and the header records that come before each file's first step.
    std::int32_t iystr0 = 0;    // first year of the simulated period
    std::int32_t iyend0 = 0;    // last year of the simulated period
    std::int32_t numtop = 0;    // header records of every headed result file
    // Values per station, reservoir and well record as the headers read
    // last give them (ndivO, nresO, nwelO in the files this version writes).
    std::int32_t ndivOh = ndivO, nresOh = nresO, nwelOh = nwelO;
    std::int32_t numovr = 0;    // records a year of the demand override file
};

TAVI_BLOCK(Ind, ind)

}  // namespace tav
