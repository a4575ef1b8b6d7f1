/*
 * Loads a data set in a fixed sequence: presets, control file, calendar and unit factors, derived
 * switches, echo to the log, checks of the control values, then the river network and the station
 * readers. Results are left in the shared global records instead of being returned, and later
 * steps read what earlier ones put there. Control values or a network that the model cannot run
 * with end the program through stopDatinp. The closing stage relies on complete node counts and
 * return tables: it prints the node summary, lists returns that do not land downstream and, for
 * one value of ichk, clears the daily IDs.
 */
#include "input/datinp.h"

#include <cmath>
#include <string>

#include "common/common.h"
#include "frame/calendar.h"
#include "frame/downstream.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/messages.h"
#include "input/getctl.h"
#include "input/getdiv.h"
#include "input/getdiv2.h"
#include "input/getpln.h"
#include "input/getres.h"
#include "input/getrin.h"
#include "input/getris.h"
#include "input/getwel.h"
#include "input/getwel2.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

constexpr const char* routine = "Datinp";
// The unit is occupied from openfile until datinp closes it after the checks, so nothing called in
// between may open another file on it.
constexpr std::int32_t ctlUnit = 1;

// A line of the echo that the program writes in free format: one blank
// before the text.
void logFree(io::OutList items) { logLine(" " + io::formatl(items)); }

[[noreturn]] void stopDatinp() { stopin(routine); }

// Counts and switches every read of a data set starts from, and the
// control values that a control file need not give.
void presets(float& gwmaxrc) {
    // A reader that is skipped later leaves its count at 0, and the loops over that kind of
    // structure then make no pass. Without the reset, a second read would start from the counts of
    // the first.
    ind.numsta = ind.numres = ind.numdiv = ind.numifr = 0;
    wel.numdivw = 0;
    plancom.nplan = 0;
    ind.numrtn = 0;
    ind.nstrnd = 0;
    // The whole table is cleared up to maxsta, because numsta was set to 0 just above and cannot
    // bound the loop yet.
    for (int is = 1; is <= maxsta; ++is) sy2.iordnd(is) = 0;
    callcom.ioutcl = 0;
    ind.iopout = 0;
    ind.idvcls = 2;
    ind.iretsw = 1;

    daycom.iday = 0;
    daycom.idaydem = 0;
    // A negative value passes the test in consistency that daily runs and wells must meet, so a
    // control file that leaves interv out can still use both.
    ind.interv = -1;
    // One cfs flowing for a day is about 1.9835 acre-feet (86400 seconds over 43560 square feet).
    // This and the factors below are starting values that readctl may replace, so outputUnits must
    // run after the control file is read.
    ind.factor = 1.9835f;
    ind.rfacto = ind.dfacto = 1.9835f;
    ind.ffacto = ind.cfacto = ind.efacto = ind.pfacto = 1.0f;
    ind.wfacto = 1.0f;
    ind.rfacto0 = ind.dfacto0 = 1.9835f;
    ind.ffacto0 = ind.cfacto0 = ind.efacto0 = ind.pfacto0 = 1.0f;
    ind.wfacto0 = 1.9835f;
    // Left at 0, this becomes demand type 1 in derived.
    ind.icondem = 0;
    dv2.ireopx = 0;
    ifr.ireach = 0;
    ind.icall = 0;
    wel.iwell = 0;
    gwmaxrc = 0;
    sjripc.isjrip = 0;
    tsfilec.itsfile = 0;
    effmaxc.ieffmax = 0;
    sprinkc.isprink = 0;
    soilc.soild = 0;
    ind.isigfig = 0;
    newcu.icuapp = 0;
}

// Unit labels and factors of the output, by the output-unit option.
void outputUnits() {
    // The four texts of a row go to cunitm, cunitd, cunitb and cunitv, in that order.
    struct Labels {
        const char *m, *d, *b, *v;
    };
    // Row u - 1 belongs to output unit u. The order has to agree with the switch below and with
    // unitsLine in echo; a new unit needs an entry in all three and a wider range test in
    // outputUnits, echo and consistency.
    static constexpr Labels labels[] = {{"  CFS", "  CFS", "  CFS", "  CFS"},
                                        {" ACFT", " ACFT", " ACFT", " ACFT"},
                                        {"  KAF", "  CFS", "  KAF", "  CFS"},
                                        {" ACFT", "  CFS", " ACFT", "  CFS"},
                                        {"  CMS", "  CMS", "  CMS", "  CMS"}};
    names.cunitf = "  CFS";
    const int u = ind.iresop;
    // Outside 1 to 5 there is no row to index, so the labels and factors stay as they were. The
    // run does not go on with them: consistency stops it with a message that names the value.
    if (u < 1 || u > 5) return;
    const Labels& l = labels[u - 1];
    names.cunitm = l.m;
    names.cunitd = l.d;
    names.cunitb = l.b;
    names.cunitv = l.v;
    // One twelfth for cfs, which turns a sum of twelve monthly rates into their mean: twelve
    // months of 60 add up to 720, and 720 times 0.0833333 is 60. The other four units use 1.
    ind.ftot = u == 1 ? 0.0833333f : 1.0f;
    for (int m = 1; m <= 12; ++m) {
        // Acre-feet in month m for a steady flow of 1 cfs. With the preset factor and 31 days this
        // is 1.9835 * 31 = 61.4885. The days come from mthday, so the calendar has to be set up
        // before this runs.
        const float month = ind.factor * float(sy1.mthday(m));
        ind.faf(m) = month;
        // fmo converts a monthly figure and fdy a daily one. For 100 cfs over a month of 31 days,
        // unit 2 gives 6148.85 af and unit 3 gives 6.14885 kaf, while the daily figure of unit 3
        // stays at 100 cfs.
        switch (u) {
            case 1: ind.fmo(m) = 1.0f; ind.fdy(m) = 1.0f; break;
            case 2: ind.fmo(m) = month; ind.fdy(m) = ind.factor; break;
            case 3: ind.fmo(m) = month * 0.001f; ind.fdy(m) = 1.0f; break;
            case 4: ind.fmo(m) = month; ind.fdy(m) = 1.0f; break;
            case 5: ind.fmo(m) = ind.factor; ind.fdy(m) = ind.factor; break;
        }
    }
}

// Switches that follow from the control values.
void derived() {
    // Raises anything below 1 to 1, so demandTypeBlock and the tests on idemtyp do not meet zero
    // or negative types. There is no upper limit here; echo stops the run at 6 and above.
    wel.idemtyp = ind.icondem > 1 ? ind.icondem : 1;
    ind.ichk99 = ind.ichk;
    // An iday of 2 means a daily run whose demands use the monthly total. It is split into two
    // switches so that later code can test iday == 1 for both kinds of daily run.
    if (daycom.iday == 2) {
        daycom.iday = 1;
        daycom.idaydem = 1;
    }
    // A negative ichk carries a river node, as the echo reports it, and iopout takes over the same
    // negative number. For other values iopout keeps what it had.
    if (ind.ichk < 0) ind.iopout = ind.ichk;
    // The two tests that follow must come after the conversion, since they override it: a depth of
    // 0.5 gives isoil 1 and a depth of -1 gives -1, whatever intValue returned. Only a depth
    // within about 0.001 of zero keeps the converted value.
    soilc.isoil = intValue(Reader{routine}, soilc.soild, "Soil_Moisture_Depth (soild)");
    if (soilc.soild <= -0.001f) soilc.isoil = -1;
    if (soilc.soild > 0.001f) soilc.isoil = 1;
}

// Types of 6 and above print nothing here; echo calls demandTypeNotSupported for them straight
// afterwards.
void demandTypeBlock() {
    switch (wel.idemtyp) {
        case 1:
            logFree({"   ** Demand type = 1 (Historical Approach)    **"});
            logFree({"      For D&W structures demands not added      "});
            logFree({"      (Diversion are in *.ddm, wells in *.wem)  "});
            break;
        case 2:
            logFree({"   ** Demand type = 2 (Historical Sum Approach)**"});
            logFree({"      fOR d&w STRUCTURES DEMANDS ARE ADDED       "});
            logFree({"      (dEMANDS EQUAL *.DDM + *.WEM)              "});
            break;
        case 3:
            logFree({"   ** Demand type = 3 (Structure Dem. Approach)**"});
            logFree({"      For D&W structures demands not added        "});
            logFree({"      (Expected demands in *.ddm to be total)    "});
            break;
        case 4:
            logFree({"   ** Demand type = 4 (Supply Demand Approach) **"});
            logFree({"      For D&W structures demands not added       "});
            logFree({"      (Expected demands in *.ddm to be total)    "});
            logFree({"      and SW demands are not limtied by other    "});
            logFree({"      water supplies (e.g. wells)                "});
            break;
        case 5:
            logFree({"   ** Demand type = 5 (Decreed Demand Approach) **"});
            logFree({"      For D&W structures demands not added       "});
            logFree({"      (Expected demands in *.ddm to be total) &  "});
            logFree({"      SW demands are not limtied by other        "});
            logFree({"      water supplies (e.g. wells) &              "});
            logFree({"      non diversion with a nonzero CIR are set   "});
            logFree({"      the sum of their surface water rights      "});
            break;
        default:
            break;
    }
}

// Does not return, so a run with such a type ends inside echo, before the control values are
// listed and before consistency is reached.
[[noreturn]] void demandTypeNotSupported() {
    logLine(io::formatf("('   ** Demand type =',i2,'   is not supported     **')", {wel.idemtyp}));
    stopDatinp();
}

// The echo of the control values, in the log.
void echo(float gwmaxrc) {
    // The echo runs before consistency, so that the log already shows the values when one of the
    // checks there stops the run.
    if (dv2.ireopx > 0) logFree({"  ** Datinp; Warning reoperation off"});
    logBlock({"  Datinp; ", ""});

    if (daycom.iday == 0) {
        logFree({"  ** Monthly Model                            **"});
    } else {
        logFree({"  ** Daily Model                              **"});
        if (daycom.idaydem == 1) logFree({"     Daily SW demands use the monthly total   **"});
    }

    static constexpr const char* unitsLine[] = {
        "  ** Output Unit: cfs                         **", "  ** Output Unit: af                          **",
        "  ** Output Unit: kaf                         **", "  ** Output Unit: cfs daily & af monthly      **",
        "  ** Output Unit: cms                         **"};
    // The range test is needed although consistency rejects other units, because that check comes
    // later and the index would leave the table here.
    if (ind.iresop >= 1 && ind.iresop <= 5) logFree({unitsLine[ind.iresop - 1]});

    if (wel.iwell <= 0) {
        logFree({wel.iwell == 0 ? "  ** Wells                                Off **"
                                : "  ** Wells                            Skipped **"});
        // With wells off or skipped the text on the demand type is left out, but an unsupported
        // type still stops the run.
        if (wel.idemtyp >= 6) demandTypeNotSupported();
    } else {
        logFree({"  ** Wells                                 On **"});
        if (wel.iwell == 1) logFree({"  ** Maximum Recharge (1)                 Off **"});
        if (wel.iwell == 2) logFree({"  ** Maximum Constant Recharge (2)         On **"});
        if (wel.iwell == 3) logFree({"  ** Variable Maximum Recharge (3)         On **"});
        demandTypeBlock();
        if (wel.idemtyp >= 6) demandTypeNotSupported();
    }

    if (ifr.ireach == 0 || ifr.ireach == 2) logFree({"  ** Instream flow with reaches           Off **"});
    if (ifr.ireach == 1 || ifr.ireach == 3) logFree({"  ** Instream flow with reaches            On **"});
    if (ind.ichk < 0) logFree({"  ** Check information at river node = ", ind.ichk, " **"});
    if (ind.icall > 0) {
        logFree({"  ** Detailed call information             On **"});
        logFree({"  ** Detalied call ID            ", charx.ccall, " **"});
    } else {
        logFree({"  ** Detailed call information            Off **"});
    }

    if (sjripc.isjrip == 0) logFree({"  ** SJRIP Sediment file (*.sjr)          Off **"});
    if (sjripc.isjrip == -1) logFree({"  ** SJRIP Sediment file (*.sjr)      Skipped **"});
    if (sjripc.isjrip == 1) logFree({"  ** SJRIP Sediment file (*.sjr)           On **"});

    if (tsfilec.itsfile == 0) logFree({"  ** Annual time series (*.tsp) file      Off **"});
    if (tsfilec.itsfile == -1) logFree({"  ** Annual time series file (*.tsp)  Skipped **"});
    if (tsfilec.itsfile > 0) logFree({"  ** Annual time series file (*.tsp)       On **"});

    if (effmaxc.ieffmax == 0) logFree({"  ** Variable efficiency                  Off **"});
    if (effmaxc.ieffmax == -1) logFree({"  ** Variable efficicney              Skipped **"});
    if (effmaxc.ieffmax == 1) logFree({"  ** Variable efficiency                   On **"});
    if (effmaxc.ieffmax == 2) logFree({"  ** Variable efficiency         Read but Off **"});

    // This step changes state as well as printing: a negative isprink becomes 0. The list of
    // values further down and the sprinkler checks in consistency therefore see 0, 1 or more.
    if (sprinkc.isprink < 1) {
        sprinkc.isprink = 0;
        logFree({"  ** Sprinklers                           Off **"});
    }
    if (sprinkc.isprink == 1) logFree({"  ** Sprinklers for Max Supply             On **"});
    if (sprinkc.isprink == 2) logFree({"  ** Sprinklers for Mutual Supply          On **"});

    if (soilc.isoil == 0) logFree({"  ** Soil Moisture                        Off **"});
    if (soilc.isoil == -1) logFree({"  ** Soil Moisture                    Skipped **"});
    if (soilc.isoil == 1) logFree({"  ** Soil Moisture                         On **"});

    logFree({"  ** Significant figures on output         ", ind.isigfig, "**"});
    logFree({"  ** Consumptive Use Approach              ", newcu.icuapp, "**"});
    logFree({"     0=old where Area Sprinkler <= Area GW", "    **"});
    logFree({"     1=new where Area Sprinkler may be SW ", "    **"});

    for (int k = 1; k <= 2; ++k) logLine(io::formatf("(a80)", {sy1c.ctitle(k)}));

    const auto i8 = [](const char* label, std::int32_t v) { logLine(io::formatf("(a,i8)", {label, v})); };
    // Only 3 selects three decimals; any other number of decimals prints with two.
    const auto f8 = [](const char* label, float v, int decimals) {
        logLine(io::formatf(decimals == 3 ? "(a,f8.3)" : "(a,f8.2)", {label, v}));
    };
    logLine("  Datinp; ");
    i8("    iystr      = ", ind.iystr);
    i8("    iyend      = ", ind.iyend);
    i8("    iresop     = ", ind.iresop);
    i8("    moneva     = ", ind.moneva);
    i8("    iopflo     = ", ind.iopflo);
    i8("    numpre     = ", ind.numpre);
    i8("    numeva     = ", ind.numeva);
    i8("    interv     = ", ind.interv);
    f8("    factor     = ", ind.factor, 3);
    f8("    rfacto (1) = ", ind.rfacto, 3);
    f8("    dfacto (1) = ", ind.dfacto, 3);
    f8("    ffacto (1) = ", ind.ffacto, 3);
    f8("    cfacto (1) = ", ind.cfacto, 3);
    f8("    efacto (1) = ", ind.efacto, 3);
    f8("    pfacto (1) = ", ind.pfacto, 3);
    logLine(" (1) Note an input value of 0 is effectively equal to 1.0");

    logLine("  Datinp; ");
    logLine(io::formatf("(a,a5)", {"    cyr1       = ", names.cyr1}));
    i8("    icondem    = ", ind.icondem);
    i8("    ichk       = ", ind.ichk);
    i8("    ireopx     = ", dv2.ireopx);
    i8("    ireach     = ", ifr.ireach);
    i8("    icall      = ", ind.icall);
    logLine(io::formatf("(a,a12)", {"    ccall      = ", charx.ccall}));
    i8("    iday       = ", daycom.iday);
    i8("    idaydem    = ", daycom.idaydem);
    i8("    iwell      = ", wel.iwell);
    f8("    gwmaxrc    = ", gwmaxrc, 2);
    i8("    isjrip     = ", sjripc.isjrip);
    i8("    itsfile    = ", tsfilec.itsfile);
    i8("    ieffmax    = ", effmaxc.ieffmax);
    i8("    isprink    = ", sprinkc.isprink);
    f8("    soild      = ", soilc.soild, 2);
    i8("    isoil      = ", soilc.isoil);
    i8("    isigfig    = ", ind.isigfig);
    i8("    icuapp     = ", newcu.icuapp);
}

// Combinations of control values that the model does not support.
void consistency() {
    // Run options 2 and 8 count as simulation here. The result matters for the sprinkler option 2
    // alone.
    const bool simulation = ind.ioptio == 2 || ind.ioptio == 8;
    // Since stopDatinp does not return, only the first unsupported combination is reported and the
    // order of the tests decides which one. The strings built for a message live until the call
    // ends, so the views in the list stay valid. With block set, logBlock is called ahead of the
    // lines.
    const auto fail = [](std::initializer_list<std::string_view> lines, bool block) {
        if (block) logBlock();
        for (std::string_view l : lines) logLine(l);
        stopDatinp();
    };
    // A period that ends before it starts has no year to run or list, and
    // an output unit outside the table converts every value to 0.
    if (ind.iyend < ind.iystr)
        fail({"  Datinp; Problem the ending year (iyend) = " + std::to_string(ind.iyend),
              "          is before the starting year (iystr) = " + std::to_string(ind.iystr)},
             true);
    if (ind.iresop < 1 || ind.iresop > 5)
        fail({"  Datinp; Problem the output unit (iresop) = " + std::to_string(ind.iresop) + " is not supported",
              "          Set it to 1 (cfs), 2 (af), 3 (kaf), 4 (cfs daily & af monthly) or 5 (cms)"},
             true);
    // A file switch of -1 (skipped) fails this test just as 0 (off) does, because the variable
    // efficiencies have to come from that file.
    if (effmaxc.ieffmax == 1 && tsfilec.itsfile < 1)
        fail({"  Datinp; Problem max eff is on (ieffmax =1)", "          but no max eff data file (itsfile <= 0)"},
             true);
    if (sprinkc.isprink == 2 && simulation)
        fail({"  Datinp; Problem sprinkler option (isprink) = 2", "          is not supported during simulation",
              "          Set isprink=0 or 1"},
             true);
    // Negative values of isprink cannot get here, since echo has already set them to 0.
    if (sprinkc.isprink > 0 && (effmaxc.ieffmax < 1 || tsfilec.itsfile < 1))
        fail({"  Datinp; For sprinkler options", "          Max eff should be on (ieffmax =1) &",
              "          Time series file on (itsfile>0)"},
             false);
    if (sprinkc.isprink > 0 && wel.iwell < 1)
        fail({"  Datinp; For sprinkler options", "          Wells should be on  (iwell =1 )"}, false);
    // Efficiency must be exactly 1 for soil moisture, so the setting 2 (read but off) stops the
    // run too.
    if (soilc.isoil > 0 && (effmaxc.ieffmax != 1 || tsfilec.itsfile < 1))
        fail({"  Datinp; For soil moisture on (isoil   =1)", "          Max eff should be on (ieffmax =1) &",
              "          Time series file on  (itsfile >0)"},
             false);
    // Only types 4 and 5 can reach this test, as echo has stopped the run for anything higher.
    if (wel.idemtyp > 3 && effmaxc.ieffmax != 1)
        fail({"  Datinp; For demand type = 4 or 5", "          Max eff should be on (ieffmax =1)"}, false);
    // Testing iday for 1 covers both kinds of daily run, because derived has already turned 2 into
    // 1. An interv of 0 or below passes.
    if (ind.interv > 0 && (daycom.iday == 1 || wel.iwell > 0))
        fail({"  Datinp; Problem daily or well option is on.",
              "          These reqiure the variable interv from the *.ctl", "          file be a negative number",
              "          Note a negative indicates a variable number of",
              "          values are provided in the delay (*.dly) file", "          a -999 allows a character format",
              "          a -100 expects data as a decimal"},
             true);
}

// The trace appears for ichk 4 alone; other settings leave no mark of which reader was running.
void traced(const char* line) {
    if (ind.ichk == 4) logLine(line);
}

void riverNodeSummary() {
    const auto n5 = [](const char* label, std::int32_t v) { logLine(io::formatf("(a,i5)", {label, v})); };
    logBlock({"  Datinp; River Node Summary", ""});
    n5("  Number of Inflow nodes                    = ", ind.numrun);
    n5("  Number of Diversion nodes                 = ", ind.numdiv);
    n5("  Number of Reservoir nodes                 = ", ind.numres);
    n5("  Number of Minimum Instream nodes          = ", ind.numifr);
    n5("  Number of Well nodes Total                = ", wel.numdivw);
    // The supplemental and sole source counts are shown for information. The remainder below
    // subtracts the well total and not these two.
    n5("  Number of Supplemental Well nodes = ", wel.nsupw);
    n5("  Number of Sole Source Well nodes  = ", wel.nsolew);
    n5("  Number of Plans                           = ", plancom.nplan);
    // What is left after each kind is taken off. A node with two activities is subtracted twice:
    // 10 nodes with 4 inflows, 5 diversions and 2 instream flows, and nothing else, give 10 - 11 =
    // -1.
    n5("  Number of Other nodes (1)                 = ",
       ind.numsta - ind.numrun - ind.numdiv - ind.numifr - ind.numres - wel.numdivw - plancom.nplan);
    logLine("  ______________________________________________");
    n5("  Total of River nodes                      = ", ind.numsta);
    logLine("");
    logLine("  (1) May be negative if multiple activities occur at the  same node");
    logLine("");
    logLine("");
}

// Every diversion return must land below the diverting node, or the
// structure is listed in the check file: a return above the diversion can
// change what a senior right gets, which makes the walk start again.
void returnLocations() {
    // Doubles as the running number of the listed structures and as the sign that the heading has
    // been written.
    std::int32_t listed = 0;
    for (int nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t n = dv1.idvsta(nd);
        if (n <= 0) continue;
        bool reported = false;
        // The entries of diversion nd run from nrtn(nd) up to the one before nrtn(nd + 1): with
        // nrtn(3) = 7 and nrtn(4) = 10, diversion 3 owns entries 7, 8 and 9. The table therefore
        // needs a valid element at numdiv + 1.
        for (int k = dv2.nrtn(nd); k <= dv2.nrtn(nd + 1) - 1; ++k) {
            const std::int32_t r = dv2.irnsta(k);
            if (r == 0) {
                logLine("  Datinp; nd, idcd, irni, irne, ircd");
                logLine(io::formatf("(8x,5i8)", {nd, n, dv2.nrtn(nd), dv2.nrtn(nd + 1) - 1, r}));
            }
            // A diversion that returns water needs a node below it, or no return could ever be
            // downstream. One without return entries does not enter this loop, so it may stand at
            // the end of the network.
            const std::int32_t below = sy2.idncod(n);
            if (below < 1) {
                logBlock({"  Datinp; Problem ndnnt=0 (number of downstream nodes = 0)",
                          "          at river node " + std::string(cid.cstaid(n).view()) + " To fix:",
                          "          1. Check that it supposed to have a downstream ",
                          "             node that goes nowhere",
                          "          2. If OK, revise *.rin to have its downstream ",
                          "              node go to a blank just like the last node",
                          "              in the network"});
                stopDatinp();
            }
            bool downstream = false;
            // The walk starts at the node below the diversion and not at the diversion itself, so
            // a return to the diverting node counts as not downstream. The visitor answers false
            // once the return node is found, which ends the walk early.
            walkToOutletChecked(routine, below, [&](std::int32_t j) {
                downstream = j == r;
                return !downstream;
            });
            // After the first hit the remaining entries are still walked, so a missing outlet or a
            // faulty path is still noticed, but the structure gets no second line.
            if (downstream || reported) continue;
            reported = true;
            // The heading is put off until there is something to list, so a data set whose returns
            // all go downstream adds nothing to the check file.
            if (listed == 0) {
                logBlock({io::formatf("('  Datinp; Warning See *.chk for details regarding: ',a32)",
                                      {io::Text<32>("Upstream Return Flows")})});
                io::writeLine(ind.nchk, "");
                io::writeLine(ind.nchk, rule72());
                io::writeLine(ind.nchk, "  Datinp; Warning the following structure(s) return water");
                for (const char* l : {"to at least one non-downstream node. Only the first",
                                      "non-downstream occurance is printed per structure.",
                                      "Note, a non-downstream return is OK but it can cause",
                                      "the system to reoperate and impact performance if",
                                      "the immediate (current month or days) return flow",
                                      "exceeds the prescribed tolerance (see Performance Info",
                                      "in the *.log file)"})
                    io::writeLine(ind.nchk, "          " + std::string(l));
                io::writeLine(ind.nchk, "");
                io::writeLine(ind.nchk, "    # Str ID       Str Name                 Located at   Returns to");
                io::writeLine(ind.nchk, " ____ ____________ ________________________ ____________ ____________");
            }
            ++listed;
            io::writef(ind.nchk, "(i5,1x,a12,1x,a24,1x,a12,1x,a12)",
                       {listed, cid.cdivid(nd), name1.divnm(nd), cid.cstaid(n), cid.cstaid(r)});
        }
    }
}

}  // namespace

// The order of the calls is part of the logic: each reader fills tables and counts that the
// following steps use. With ionly 1 the function ends after the control values are checked, and
// the station counts keep their presets.
void datinp(std::int32_t iin, std::int32_t ionly, std::int32_t maxstax) {
    (void)maxstax;
    io::screen(" Subroutine Datinp");
    float gwmaxrc = 0;
    presets(gwmaxrc);

    bothLine(rule72());
    bothLine("  Datinp; Control File (*.ctl) ");
    getfile(routine, iin, slotControl, charx.filena);
    openfile(routine, ctlUnit, charx.filena);
    // Runs after presets, so that values the file leaves out keep their defaults. gwmaxrc is local
    // and is passed on to echo and getrin.
    readctl(ctlUnit, gwmaxrc);

    Arr1<io::Text<4>> cmon{12};
    // The calendar comes ahead of outputUnits, which multiplies by the days in mthday.
    year2(ind.nlog, sy1.mthday, cmon, charx.xmonam, names.cyr1, daycom.imstr);
    year(ind.iystr, sy1.iyrmo, sy1.imomo, names.cyr1);
    outputUnits();

    // Has to precede both echo and consistency, which test idemtyp, isoil and the split daily
    // switches rather than the raw input.
    derived();
    echo(gwmaxrc);
    consistency();
    io::close(ctlUnit);
    if (ionly == 1) return;

    // The river network is read first, because the stations read after it are placed on its nodes.
    getrin(iin, gwmaxrc);

    traced(" Datinp; Calling GetRes");
    getres(iin, ionly, maxstax);
    traced(" Datinp; Out of GetRes");

    // With infile 0 the reader is called without looking at the file name. With infile 1 it is
    // called only if the data set names a station file.
    if (ind.infile == 0 || !nofile(charx.filreg(slotDiversionStation))) {
        traced(" Datinp; Calling GetDiv");
        getdiv(iin, ionly, maxstax);
        traced(" Datinp; Out of GetDiv");
    }
    // Not an alternative to the block above: with infile 1 and both files named, getdiv and
    // getdiv2 both run, in this order.
    if (ind.infile == 1 && !nofile(charx.filreg(slotDiversionStructure))) {
        traced(" Datinp; Calling GetDiv2");
        getdiv2(iin, ionly, maxstax);
        traced(" Datinp; Out of GetDiv2");
    }

    // These four calls write trace lines only; no array is touched at this point.
    traced("Datinp initilize monthly return flow arrays");
    traced("Datinp initilize daily return flow arrays");
    traced("Datinp initilize MONTHLY plan arrays");
    if (daycom.iday == 1) traced("Datinp initilize DAILY plan arrays");

    getris(iin);
    getifs(iin);

    // For infile 0 wes is true and wst false, so getwel is called alone. For infile 1 either, both
    // or neither may be true, depending on the files named.
    const bool wes = ind.infile == 0 || !nofile(charx.filreg(slotWellStation));
    const bool wst = ind.infile == 1 && !nofile(charx.filreg(slotWellStructure));
    if (wes) {
        traced(" Datinp; Calling GetWel");
        getwel(iin, ionly, maxstax);
        traced(" Datinp; Out of GetWel");
    }
    if (wst) {
        traced(" Datinp; Calling GetWel2");
        getwel2(iin, ionly, maxstax);
        traced(" Datinp; Out of GetWel2");
    }
    // Any nonzero switch, including a negative one, is turned off when neither well file is named,
    // and the run goes on. The echo was written earlier, so the log may show a different iwell
    // above this warning.
    if (ind.infile == 1 && !wes && !wst && wel.iwell != 0) {
        logBlock({io::formatf("('  Datinp; Warning well control switch = ',i5,' (on)')", {wel.iwell}),
                  "          but no well station data was not provided.",
                  "          Setting well control switch = 0 and proceeding"});
        wel.iwell = 0;
    }

    // Plans are read for infile 1 only.
    if (ind.infile == 1 && !nofile(charx.filreg(slotPlanData))) {
        traced(" Datinp; Calling GetPln");
        getpln(maxstax);
        traced(" Datinp; Out of GetPln");
    }

    // These come after all the readers, because the summary needs the final counts and the return
    // check needs the links between nodes and the return entries.
    outlet();
    riverNodeSummary();
    returnLocations();

    // The override has to follow the readers: earlier, the counts that bound these loops would
    // still be 0 and the readers could fill the IDs in again.
    if (ind.ichk == 20) {
        logLine(" Datinp; Warning daily ID data overridden");
        for (int ir = 1; ir <= ind.numrun; ++ir) daycom.idays(ir) = 0;
        for (int i = 1; i <= ind.numifr; ++i) daycom.idayi(i) = 0;
        for (int nr = 1; nr <= ind.numres; ++nr) daycom.idayr(nr) = 0;
        for (int nd = 1; nd <= ind.numdiv; ++nd) daycom.idayd(nd) = 0;
        for (int nw = 1; nw <= wel.numdivw; ++nw) daycom.idayw(nw) = 0;
    }
}

}  // namespace tav
