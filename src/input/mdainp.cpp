#include "input/mdainp.h"

#include <cmath>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/chekts.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "input/closs.h"
#include "input/getdem.h"
#include "input/getisf.h"
#include "input/getiwr.h"
#include "input/getclim.h"
#include "input/getdly.h"
#include "input/getflow.h"
#include "input/gettar.h"
#include "input/mdaread.h"
#include "io/console.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

bool named(std::int32_t slot) { return !nofile(charx.filreg(slot)); }

// How the first call opens one series file.
struct How {
    std::int32_t kind = 0;             // 0 (or -1) a series at the first study year, 1 a table read once
    bool skip = false;                 // not opened, though its name is taken
    std::int32_t count = 0;            // stations of its kind in the data set; 0: not opened
    float* factor = nullptr;           // takes the factor of the file's units
    const float* control = nullptr;    // the control file's factor of its kind, for the warning
    std::string_view ext;              // as the warning names the file
    bool positiveOnly = false;         // warn only when the file's factor is above 0.001
    std::int32_t idayx = 0;            // how its start is searched (2: the daily call records)
    std::int32_t year = 0, month = 0;  // the start, when not the first study year
    bool rule = true;                  // its heading follows a line of underscores (else a blank line)
};

// The file's units say one factor and the control file another: the
// file's holds.
void factorWarning(std::string_view ext, float header, float control) {
    logLine(std::string(72, '-'));
    logLine("  Mdainp; WARNING FILE " + std::string(ext));
    logLine(io::formatf("('          HAS A UNIT CONVERSION FACTOR         = ',f10.4)", {header}));
    logLine(io::formatf("('          WHILE THE CONTROL FILE HAS A FACTOR  = ',f10.4)", {control}));
    logLine(io::formatf("('          THE TIME SERIES DATA CONTROLS FACTOR = ',f10.4)", {header}));
    logLine("          Note the above override was fully implemented");
    logLine("          in Tavilent Versions 10.726 and 11.10");
}

// Opens the series of registry slot `slot` on `unit` as `how` says, after
// its heading; true when it is open and holds data.  The name is taken
// even when the file is not opened: from the registry, where "-1" means
// the data set has none, or as the next record of the response file nf.
bool openSeries(std::int32_t nf, std::int32_t slot, std::int32_t unit, std::int32_t type, std::string_view heading,
                const How& how) {
    logLine(how.rule ? rule72() : std::string_view());
    logLine(heading);
    io::Text<256>& filena = charx.filena;
    std::int32_t skip = how.skip ? 1 : 0;
    if (ind.infile == 1) {
        filena = charx.filreg(slot);
        if (nofile(filena)) skip = 1;
    }
    float own = 0;
    float& factor = how.factor != nullptr ? *how.factor : own;
    std::int32_t iok = 1;
    chekpor(nf, unit, ind.nlog, how.kind, skip, how.count, how.year != 0 ? how.year : ind.iystr,
            how.month != 0 ? how.month : daycom.imstr, how.idayx, type, factor, names.cyr1, maxfn, ind.infile, iok,
            charx.fpath1, filena);
    if (iok != 0) return false;
    if (how.control != nullptr && std::fabs(factor - *how.control) > 0.001f && (!how.positiveOnly || factor > 0.001f))
        factorWarning(how.ext, factor, *how.control);
    return true;
}

// A series whose header's factor is compared with the control file's.
How compared(std::int32_t count, float& factor, const float& control, std::string_view ext) {
    How h;
    // The base-flow modes read the historic files in their place.
    h.skip = baseflowMode();
    h.count = count;
    h.factor = &factor;
    h.control = &control;
    h.ext = ext;
    return h;
}

// Precipitation or evaporation.
struct Climate {
    std::int32_t monthlySlot, annualSlot, unit, type;
    std::string_view heading, kind, ext;
    std::int32_t limit;
    const std::int32_t& form;  // 0 a series, 1 a table of averages, -1 no file named
    float& factor;
    const float& control;
    std::int32_t& stations;    // as the control file gives them, then as the file holds them
    void (*tooMany)(std::int32_t, std::string_view);
};

// Opened in every run option; the file gives the number of stations,
// which must fit the tables.
void climateFile(std::int32_t nf, const Climate& c) {
    How how = compared(c.stations == 0 || ind.numres == 0 ? 1 : c.stations, c.factor, c.control, c.ext);
    how.skip = false;
    how.kind = c.form;
    how.positiveOnly = true;
    if (!openSeries(nf, c.form == 1 ? c.annualSlot : c.monthlySlot, c.unit, c.type, c.heading, how)) {
        c.stations = 0;
        return;
    }
    count(ind.nlog, c.unit, c.stations, ind.iystr, c.kind, charx.filena);
    if (c.stations > c.limit) c.tooMany(c.stations, charx.filena.str());
}

void firstCall(std::int32_t nf) {
    ind.iyr = 0;
    // Nothing of a negative demand or import is known yet.
    for (std::int32_t iu = 1; iu <= maxuse; ++iu) dv1.ineg(iu) = 0;
    for (std::int32_t nw = 1; nw <= maxdivw; ++nw) wel.inegw(nw) = 0;
    for (std::int32_t np = 1; np <= maxplan; ++np)
        for (std::int32_t m = 1; m <= 13; ++m) plancom.pimpmon(m, np) = 0;
    plancom.iimpwarn = 0;

    // Precipitation and evaporation: the registry says which form a file
    // has; their files give the numbers of stations.
    // (The old response file has no word for it: its file is a series.)
    ind.monpre = ind.infile != 1                    ? -1
                 : named(slotPrecipitationMonthly) ? 0
                 : named(slotPrecipitationAnnual)  ? 1
                                                   : -1;
    climateFile(nf, {slotPrecipitationMonthly, slotPrecipitationAnnual, 1, 2,
                     "  Mdainp; Precipitation File (*.pra or *.prm)", "Precipitation   ", "*.pre", maxpre,
                     ind.monpre, ind.pfacto, ind.pfacto0, ind.numpre, tooManyPrecipitation});
    if (ind.infile == 1)
        ind.moneva = named(slotEvaporationMonthly) ? 0 : named(slotEvaporationAnnual) ? 1 : -1;
    climateFile(nf, {slotEvaporationMonthly, slotEvaporationAnnual, 2, 1, "  Mdainp; Evaporation File (*.evm or *.eva) ",
                     "Evaporation     ", "*.eva", maxeva, ind.moneva, ind.efacto, ind.efacto0, ind.numeva,
                     tooManyEvaporation});
    if (ind.numeva == 0 && ind.numres > 0) mdaStopAfterBlank({"  Mdainp; Problem reservoir data but no evap data"});

    openSeries(nf, slotStreamBaseMonthly, 3, 3,
               baseflowMode() ? "  Mdainp; Historic Streamflow File (*.rih) "
                              : "  Mdainp; Base Streamflow File (*.rim or *.xbm) ",
               compared(ind.numrun, ind.rfacto, ind.rfacto0, "*.rih"));
    openSeries(nf, slotDiversionDemandMonthly, 4, 4, "  Mdainp; Direct Flow Demand - Monthly (*.ddm) ",
               compared(ind.numdiv, ind.dfacto, ind.dfacto0, "*.ddm"));

    ovrchk(nf);

    climann();

    How annual = compared(ind.ndivin, ind.dfactoa, ind.dfacto0, "*.dda");
    annual.kind = 1;
    io::close(55);
    openSeries(nf, slotDemandAverageMonthly, 55, 5, "  Mdainp; Direct Flow Demand File - Annual (*.dda) ", annual);
    demann();
    io::close(55);

    if (ind.ifrfil > 1 || ifr.ireach > 1)
        openSeries(nf, slotInstreamDemandMonthly, 25, 17, "  Mdainp; Instream Flow Demand - Monthly (*.ifm) ",
                   compared(ind.numifr, ind.ffactom, ind.ffacto0, "*.ifm"));
    if (ifr.ireach == 2) ifr.ireach = 0;
    if (ifr.ireach == 3) ifr.ireach = 1;

    How ifa = compared(ind.numifr, ind.ffactoa, ind.ffacto0, "*.ifa");
    ifa.kind = 1;
    openSeries(nf, slotInstreamDemandAverage, 55, 6, "  Mdainp; Instream flow Demand file - Annual (*.ifa) ", ifa);
    ifrann();
    io::close(55);

    if (wel.iwell > 0)
        openSeries(nf, slotWellDemandMonthly, 9, 10, "  Mdainp; Well Structure Demand - Monthly (*.wem) ",
                   compared(wel.numdivw, ind.wfacto, ind.dfacto0, "*.wem"));

    getdly(nf);
    dlyfind();
    if (daycom.iday == 0) closs(0);

    How tar = compared(ind.numres, ind.cfacto, ind.cfacto0, "*.tam");
    tar.kind = ind.nrsact == 0 || ind.numres == 0 ? 1 : 0;
    tar.positiveOnly = true;
    rs1.itarser = 0;
    if (openSeries(nf, slotReservoirTargetMonthly, 77, 7, "  Mdainp; Reservoir Target Content File (*.tam (*.tar)) ",
                   tar) &&
        tar.kind == 0)
        rs1.itarser = 1;
    tarchk();

    How once;
    once.count = 1;
    if (sjripc.isjrip != 0) {
        How sjr = once;
        sjr.rule = false;
        charx.filena = "*.sjr";
        openSeries(nf, slotSanJuanRecovery, 15, 20, "  Mdainp; Annual SJRIP Sediment File (*.sjr) ", sjr);
        if (sjripc.isjrip == 1) xsjtop();
    }
    if (tsfilec.itsfile != 0)
        openSeries(nf, slotIrrigationPractice, 10, 18, "  Mdainp; Annual Time Series File (*.ipy or *.tsp) ", once);
    if (effmaxc.ieffmax != 0) {
        How iwr = compared(1, ind.dfactoi, ind.dfacto0, "*.ddc");
        iwr.skip = false;
        openSeries(nf, slotCwrMonthly, 14, 19, "  Mdainp; IWR File (*.ddc) ", iwr);
        if (ind.ichk == 4) logLine(" " + io::formatl({"  Mdainp; isoil = ", soilc.isoil}));
    }
    soilpar(nf);

    if (daycom.iday == 0 && ind.infile == 1) {
        How call = once;
        call.idayx = 2;
        call.year = sy1.iyrmo(1);
        call.month = sy1.imomo(1);
        logLine(" " + io::formatl({"  Mdainp; iystr1 = ", call.year}));
        openSeries(nf, slotDownstreamCall, 90, downstreamCallType, "  Mdainp; Downstream Call File (*.cal) Monthly", call);
    }
    if (ind.infile == 1) {
        openSeries(nf, slotRioGrandeSpill, 61, 52, "  Mdainp; Rio Grande Spill file (*.rgs) Monthly", once);
        How rgf = once;
        rgf.factor = &ind.ffactof;
        openSeries(nf, slotRioGrandeForecast, 64, 53, "  Mdainp; Rio Grande Forecast file (*.rgf) Monthly", rgf);
    }
}

// One year of every yearly series, in the order the data of a year
// depend on each other: the requirement after the irrigation practice, the
// demand of the year after them all.
void yearCall(bool firstYear) {
    climyr();
    flowyr();
    demyr(firstYear);
    taryr(firstYear);
    ifryr();
    spillyr();
    fcstyr();
    welyr();
    ipyyr(firstYear);
    sedyr();
    callyr();
    iwryr(firstYear);
    dtotyr();
}

}  // namespace

void mdainp(std::int32_t nf, std::int32_t numstep) {
    io::screen(" Mdainp");
    // Before anything is read.
    const bool firstYear = ind.iyr == ind.iystr;
    // Each call starts the check-file lists of its own.
    for (MdaList* l : {&sy4.lneg, &sy4.lnegw, &sy4.lsoil, &sy4.lunk, &sy4.lunkiwr, &sy4.larea, &sy4.lnoiwr, &sy4.lnoiwrw})
        *l = MdaList{};
    if (numstep == 12)
        yearCall(firstYear);
    else
        firstCall(nf);
}

}  // namespace tav
