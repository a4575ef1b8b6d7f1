/*
 * Loads soil moisture capacities, yearly irrigation practice and irrigation water requirements for
 * diversions and wells. soilpar leaves the capacity of each structure it finds in awcd or awcdw,
 * and ipyyr multiplies it by the acres of the year, so soilpar has to run first. ipyyr and iwryr
 * read on from where their units stand and push back a record of a later year, so they must be
 * called with the years ascending. Gaps in the data are gathered in the lists of sy4, while
 * efficiencies out of range stop the run.
 */
#include "input/getiwr.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/getfile.h"
#include "frame/getfn.h"
#include "frame/idfind.h"
#include "frame/inpututil.h"
#include "frame/messages.h"
#include "frame/namext.h"
#include "frame/textutil.h"
#include "input/mdaread.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {

namespace {

// The annual instream demands are read on unit 55 too, which is why soilpar closes the unit before
// opening its own file on it.
constexpr std::int32_t soilUnit = 55;
constexpr std::int32_t tsUnit = 10;
constexpr std::int32_t iwrUnit = 14;

// A structure of the soil file: its ID and available water capacity
// (one decimal without a point); in the consumptive-use model's structure
// file the capacity follows the count of climate-station records.
constexpr std::string_view parRecord = "(a12,1x,f6.1)";
// The ID is in columns 1-12, the count of climate-station records in 84-87 and the capacity in
// 88-95.
constexpr std::string_view strRecord = "(a12,71x,i4,f8.0)";

// A structure and year of the annual time series: conveyance, flood and
// sprinkler efficiencies (fractions), acres served by ground water and by
// sprinklers, maximum pumping (af a month), ground-water mode, total acres.
constexpr std::string_view tsRecord = "(i4,1x,a12,3f6.0,2f8.0,f12.0,f3.0,f8.0)";

constexpr std::string_view tsLabel = "Annual Time Series File (*.ipy or *.tsp)";

// The year column is filled with -1, since a soil parameter belongs to no single year. The widths
// of the row format must stay in step with the heading lines below.
void soilRow(const io::Text<12>& id, std::string_view type, const io::Text<24>& name, float awc) {
    const std::string row = io::formatf("(1x,2i5,1x,a12,1x,a4,1x,a24,f8.2)",
                                        {sy4.lsoil.rows + 1, std::int32_t(-1), id, io::Text<4>(type), name, awc});
    listRow(sy4.lsoil, true, tsLabel, [] {
        chkLine(rule72());
        chkLine("  Mdainp; Warning the parameter file (*.par or *.str)");
        chkLine("          has no soil parameter data for the following.");
        chkLine("          Note: The value is set to zero");
        chkLine("                OK if not an agricultural structure");
        chkLine("");
        chkLine("     # Year Station ID   Type Station Name                 AWC");
        chkLine(" _____ ____ ____________ ____ ________________________ _______");
    }, row);
}

// The next structure of the soil file: none at its end, at a record that
// cannot be read or a blank ID; the last when (in the structure-file form)
// one of its climate-station records is not a count.
enum class Soil { none, last, more };
// The count read from a structure's record tells how many further records to pass over, so the
// next call starts on a structure again. In the parameter form the count stays 0 and nothing is
// skipped. With Soil::last the ID and capacity are already good and the caller still uses them.
Soil nextSoil(bool strForm, io::Text<12>& id, float& capacity) {
    std::int32_t iocode = 0;
    comment(soilUnit, ind.nlog, iocode);
    if (iocode != 1) return Soil::none;
    std::int32_t stations = 0;
    const io::ReadResult r = strForm ? io::readf(soilUnit, strRecord, {id, stations, capacity})
                                     : io::readf(soilUnit, parRecord, {id, capacity});
    if (!r.ok()) return Soil::none;
    id = io::adjustl(id);
    if (id.blank()) return Soil::none;
    for (std::int32_t k = 1; k <= stations; ++k) {
        std::int32_t station = 0;
        if (!io::readl(soilUnit, {station}).ok()) return Soil::last;
    }
    return Soil::more;
}

// The structures of the time series and of the requirement file that no
// station file has.
void unknownRow(bool firstYear, bool iwrFile, const io::Text<12>& id) {
    // Rows from both files go into lunk and are numbered together; of lunkiwr only the warned flag
    // is used here. listRow is given false for the first year because the log warning is made
    // below, once for each file.
    const std::string row = io::formatf("(i5,1x,a12,1x,i5)", {sy4.lunk.rows + 1, id, ind.iyr});
    listRow(sy4.lunk, false, "", [] {
        chkLine(rule72());
        chkLine("");
        chkLine("  Mdainp; Warning. ");
        chkLine("          The following Structures are in the annual time series");
        chkLine("          file (*.ipy or *.tsp) but are not in a diversion");
        chkLine("          (*.dds) or a well (*.wes) station file.");
        chkLine("          Non Fatal Error Analysis Proceeding");
        chkLine("");
        chkLine("    # ID            Year");
        chkLine(" ____ ____________ _____");
    }, row);
    // One list for both files, and the log warning of each.
    MdaList& warning = iwrFile ? sy4.lunkiwr : sy4.lunk;
    if (firstYear && !warning.warned) {
        warning.warned = true;
        listWarning(iwrFile ? "Irrigation Water Requirement (*.ddc)" : tsLabel);
    }
}

// The two deltas show how far each limit is passed: sprinklers 120, ground water 100 and total 90
// give 20 and 10.
void areaRow(bool firstYear, const io::Text<12>& id, float spr, float gw, float total) {
    const std::string row = io::formatf("(i5,i5,1x,a12,1x,6f10.2)",
                                        {sy4.larea.rows + 1, ind.iyr, id, spr, gw, spr - gw, gw, total, gw - total});
    listRow(sy4.larea, firstYear, tsLabel, [] {
        chkLine(rule72());
        chkLine("");
        chkLine("  Mdainp; Warning in *.ipy or *.tsp");
        chkLine("          Sprinker area > ground water area,  setting sprinkler = GW area or");
        chkLine("          GW area > Total Area  setting GW area = Total area");
        chkLine("");
        chkLine("    # Year ID             Spr Area   GW Area     Delta   GW Area  Tot Area     Delta");
        chkLine(" ____ ____ _____________ _________ _________ _________ _________ _________ _________");
    }, row);
}

[[noreturn]] void efficiencyStop(const io::Text<12>& id, float a, float b) {
    logRule({"", "  Mdainp; Problem Structure ID " + text(id) + " in *.ipy or *.tsp has conveyance, flood or",
             "           sprinker efficiency less than 0 or greater than 1.",
             io::formatf("('           To do; Revise efficiency data.',2f8.2)", {a, b})});
    stopMdainp();
}

[[noreturn]] void transmountainStop(const io::Text<12>& id) {
    logRule({"", "  Mdainp; Problem for Div or Well station = " + text(id),
             "          The type = 4 which indicates transmountain, but",
             "          the max efficiency data (*.ipy or *.tsp) ", "          is not 100%.",
             "          To do: Revise type or max. efficiency"});
    stopMdainp();
}

// Zero counts as out of range, as it is below 0.001; above 100 a rounding excess of up to 0.001 is
// let through.
bool outOfRange(float percent) { return percent < 0.001f || percent - 100.0f > 0.001f; }

// One record of the annual time series.
struct Practice {
    // Numeric fields start at 0, and ipyyr makes a new Practice for each record, so nothing
    // carries over from the one before.
    io::Text<12> id;
    float conv = 0, flood = 0, spr = 0;  // efficiencies, fractions
    float gw = 0, sprArea = 0;           // acres on ground water and sprinklers
    float pump = 0, mode = 0, total = 0;
};

// Applies a record to diversion nd. Efficiencies and acres go to the first use of the diversion
// only (iusbeg), while soil and land fractions are kept by diversion. The plain conveyance times
// flood efficiency is set first and may be replaced at the end by one weighted by land.
void diversionPart(const Practice& p, std::int32_t nd, bool firstYear) {
    const std::int32_t iu = dv1.iusbeg(nd);
    tsfilec.itsdiv(nd) = 1;
    // A well tied to this diversion counts as having data too, even before wellPart is reached.
    if (wel.idvwel(nd) > 0) tsfilec.itswel(wel.idvwel(nd)) = 1;
    effmaxc.effconp(iu) = 100 * p.conv;
    effmaxc.effflp(iu) = 100 * p.flood;
    // Fractions in, percent out: conveyance 0.9 and flood 0.6 give 54.
    effmaxc.effmax(iu) = 100 * p.conv * p.flood;
    // A zero in either factor makes the product zero, so one lower test on effmax covers both; the
    // upper limit has to be tested on each, since 1.2 times 0.5 would pass as 60.
    if (effmaxc.effmax(iu) < 0.001f || effmaxc.effconp(iu) - 100 > 0.001f || effmaxc.effflp(iu) - 100 > 0.001f)
        efficiencyStop(p.id, effmaxc.effconp(iu), effmaxc.effflp(iu));
    // Return type 4 loses nothing on the way, so conveyance times flood must come to 100 percent
    // within 0.001.
    if (dv2.irturn(iu) == 4 && std::fabs(effmaxc.effmax(iu) - 100) > 0.001f) transmountainStop(p.id);

    const std::int32_t its = tsfilec.itsfile;
    // Only these two file types replace the acres, and storage must then be worked out again from
    // the capacity kept by soilpar. Soil is set half full in the first year alone; doing it every
    // year would wipe out the moisture carried over.
    if (its == 6 || its == 10) {
        dv1.area(iu) = p.total;
        soilc.awcr(nd) = p.total * soilc.awcd(nd) * soilc.soild;
        if (firstYear) soilc.soils(nd) = 0.5f * soilc.awcr(nd);
    }
    if (newcu.icuapp != 1) return;
    tsfilec.effcon(nd) = p.conv;
    tsfilec.EffF(nd) = p.flood;
    tsfilec.EffS(nd) = p.spr;
    const float t = p.total;
    // Without land the fractions are 0 rather than a division by zero. The weighted efficiency
    // below is then 0 as well, and effmax keeps its conveyance times flood value.
    if (t <= 0) {
        tsfilec.AreaSF(nd) = tsfilec.AreaSS(nd) = tsfilec.AreaGF(nd) = tsfilec.AreaGS(nd) = 0;
    } else {
        // Land on both ground water and sprinklers first; the rest of each
        // on its own; what is left is flooded from the canal alone.
        const float both = std::min(p.gw, p.sprArea);
        // With 100 acres in total, 60 on ground water and 40 on sprinklers, both is 40: AreaGS is
        // 0.4, AreaSS 0, AreaGF 0.2 and AreaSF 0.4. The max below keeps AreaSF from going negative
        // when the parts add up to more than the total.
        tsfilec.AreaGS(nd) = both / t;
        tsfilec.AreaSS(nd) = (p.sprArea - both) / t;
        tsfilec.AreaGF(nd) = (p.gw - both) / t;
        tsfilec.AreaSF(nd) = std::max(t - both - (p.sprArea - both) - (p.gw - both), 0.0f) / t;
    }
    // Each method's efficiency is weighted by its share of the land. Conveyance 0.9, flood 0.6 on
    // 0.6 of the land and sprinklers 0.8 on 0.4 give 90 * (0.36 + 0.32) = 61.2.
    const float overall = 100 * p.conv *
                          (p.flood * (tsfilec.AreaSF(nd) + tsfilec.AreaGF(nd)) +
                           p.spr * (tsfilec.AreaSS(nd) + tsfilec.AreaGS(nd)));
    if (overall > 0.001f) effmaxc.effmax(iu) = overall;
}

// The well part of a record: nw the well structure, alone when the record
// named the well itself (not its diversion).
void wellPart(const Practice& p, std::int32_t nw, bool alone, bool firstYear) {
    // Set here as well as in diversionPart, because a record that names a well outside the
    // diversions never goes through that one.
    tsfilec.itswel(nw) = 1;
    tsfilec.areawa(nw) = p.gw;
    tsfilec.areasp(nw) = p.sprArea;
    // Outside the icuapp 1 mode sprinkled land may not exceed the land on ground water: 120
    // against 100 acres is listed and cut to 100.
    if (newcu.icuapp == 0 && p.sprArea - p.gw > 0.001f) {
        areaRow(firstYear, p.id, p.sprArea, p.gw, p.total);
        tsfilec.areasp(nw) = tsfilec.areawa(nw);
    }
    if (newcu.icuapp == 1) {
        tsfilec.effconw(nw) = p.conv;
        tsfilec.effflw(nw) = p.flood;
        tsfilec.effsprw(nw) = p.spr;
        const float t = p.total;
        tsfilec.AreaGSw(nw) = t <= 0 ? 0.0f : p.sprArea / t;
        tsfilec.AreaGFw(nw) = t <= 0 ? 0.0f : std::max(p.gw - p.sprArea, 0.0f) / t;
    }
    const std::int32_t its = tsfilec.itsfile;
    // Af a month over a month of 30 days.
    if (its == 2 || its == 10) tsfilec.divcapt(nw) = wel.divcapw(nw) = p.pump / 1.9835f / 30.0f;
    // The mode is read as a real number and rounded to the nearest integer. It counts only with
    // sprinklers switched on and file type 5 or 10; otherwise it is reset to 0, so no mode of an
    // earlier year lingers.
    tsfilec.igwmode(nw) = sprinkc.isprink >= 1 && (its == 5 || its == 10) ? std::int32_t(std::lround(p.mode)) : 0;
    // Conveyance has no part in a well's maximum efficiencies, unlike those of a diversion.
    effmaxc.effmaxw(nw) = 100 * p.flood;
    effmaxc.effmaxs(nw) = 100 * p.spr;
    // The two distances from 100 are added, so both the flood and the sprinkler efficiency must be
    // 100 percent for type 4.
    if (wel.irturnw(nw) == 4 &&
        std::fabs(effmaxc.effmaxs(nw) - 100) + std::fabs(effmaxc.effmaxw(nw) - 100) > 0.001f)
        transmountainStop(p.id);
    if (its == 6 || its == 10) {
        wel.areaw(nw) = p.total;
        // Checked only where the record names the well itself. Ground water on 100 acres of a
        // total of 90 is listed and areawa becomes 90.
        if (alone && p.total < p.gw) {
            areaRow(firstYear, p.id, p.sprArea, p.gw, p.total);
            tsfilec.areawa(nw) = wel.areaw(nw);
        }
        soilc.awcrw(nw) = p.total * soilc.awcdw(nw) * soilc.soild;
        if (firstYear) soilc.soilsw(nw) = 0.5f * soilc.awcrw(nw);
    }
    // Tested after the values are stored, since the stop ends the run anyway. Both efficiencies
    // have to be in range, whichever kind of land the well serves.
    if (outOfRange(effmaxc.effmaxw(nw)) || outOfRange(effmaxc.effmaxs(nw)))
        efficiencyStop(p.id, effmaxc.effmaxw(nw), effmaxc.effmaxs(nw));
}

}  // namespace

// Finds the soil file, clears the soil arrays, then fills them for the structures it can match. nf
// is handed on to ownFile, which settles the name.
void soilpar(std::int32_t nf) {
    io::Text<256>& filena = charx.filena;
    bool strForm = true, named = false;
    // The name is asked for whenever isoil is not 0, but only isoil 1 goes on to read the file.
    if (soilc.isoil != 0) {
        // The keyword registry names a soil file, or the consumptive-use
        // model's structure file; the old response file the latter.
        const bool par = ind.infile == 1 && !nofile(charx.filreg(slotSoilMoisture));
        strForm = !par;
        named = ownFile(nf, par || ind.infile != 1 ? slotSoilMoisture : slotDrumlexStructure, "*.str",
                        par || ind.infile != 1 ? "  Mdainp; Soil Moisture Parameter File *.str or *.par "
                                               : "  Mdainp; Soil Moisture Parameter File *.str or *.par");
        if (ind.infile != 1) strForm = true;
    }
    // Cleared over the full array size and before the return below, so without a soil file the
    // capacities are 0, and the storage ipyyr derives from them is 0 too.
    for (std::int32_t nd = 1; nd <= maxdiv; ++nd) soilc.awcr(nd) = soilc.awcd(nd) = soilc.soils(nd) = 0;
    for (std::int32_t nw = 1; nw <= maxdivw; ++nw) soilc.awcrw(nw) = soilc.awcdw(nw) = soilc.soilsw(nw) = 0;
    if (soilc.isoil != 1) return;

    io::close(soilUnit);
    putpath(maxfn, filena, charx.fpath1);
    if (!named || !io::open(soilUnit, filena.trimmed(), io::Open::old))
        mdaStopAfterBlank({"  Mdainp; Problem opening file: " + filena.str()});
    logLine("     " + filena.str());
    skipn(soilUnit);

    // Every record of the file: a soil file may hold structures this data
    // set does not have, before and after its own.
    const IdIndex structures(cid.cdivid, ind.numdiv);
    const IdIndex wells(wel.cdividw, wel.numdivw);
    io::Text<12> id;
    float capacity = 0;
    // The test at the foot of the loop lets Soil::last be stored once before the loop ends; only
    // Soil::none leaves without storing.
    for (Soil next = Soil::more; next == Soil::more;) {
        next = nextSoil(strForm, id, capacity);
        if (next == Soil::none) break;
        // Diversions are tried first, so an ID that is both a diversion and a well fills the
        // diversion only.
        if (const std::int32_t nd = structures.first(id); nd > 0) {
            const float area = dv1.area(dv1.iusbeg(nd));
            // Storage is capacity times acres times soild: 0.12 on 1000 acres with soild 5 gives
            // 600. The acres are those in place now, so they must be known before this call.
            soilc.awcr(nd) = capacity * area * soilc.soild;
            // Kept apart from the acres so that ipyyr can work out the storage again when they
            // change.
            soilc.awcd(nd) = capacity;
            if (ind.ichk == 92)
                logLine(" " + io::formatl({"  Mdainp; Diversion, ix, cdivid, awcr ", nd, cid.cdivid(nd), area,
                                           soilc.awcr(nd)}));
        } else if (const std::int32_t nw = wells.first(id); nw > 0) {
            soilc.awcrw(nw) = capacity * wel.areaw(nw) * soilc.soild;
            soilc.awcdw(nw) = capacity;
            if (ind.ichk == 92)
                logLine(" " + io::formatl({"  Mdainp; Well     , ix, cdividw, awcr ", nw, wel.cdividw(nw),
                                           wel.areaw(nw), soilc.awcrw(nw)}));
        }
    }

    if (ind.ichk == 4) logLine("  Mdainp; Set Diversion soilM");
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        // A structure lands here either because the file had no record for it or because its acres
        // or capacity are 0; the list does not tell these apart.
        if (soilc.awcr(nd) <= 0.001f) soilRow(cid.cdivid(nd), "Div ", name1.divnm(nd), soilc.awcr(nd));
        soilc.soils(nd) = 0.5f * soilc.awcr(nd);
    }
    if (ind.ichk == 4) logLine("  Mdainp; Set Well soilM");
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        // A well tied to a diversion is passed over: it is not listed as lacking data and its
        // soilsw stays 0 from the clearing above.
        if (wel.idvdivw(nw) > 0) continue;
        if (soilc.awcrw(nw) <= 0.001f) {
            soilc.awcrw(nw) = 0;
            soilRow(wel.cdividw(nw), "Well", wel.divnmw(nw), soilc.awcrw(nw));
        }
        soilc.soilsw(nw) = 0.5f * soilc.awcrw(nw);
    }
    io::close(soilUnit);
}

// Applies the records of the study year to diversions and wells. The flags itsdiv and itswel are
// cleared first, so after the call they mark just the structures that had a record this year, and
// stay 0 when the unit is not open.
void ipyyr(bool firstYear) {
    if (tsfilec.itsfile <= 0) return;
    io::Text<256>& filena = charx.filena;
    filena = "*.ipy";
    for (std::int32_t nd = 1; nd <= maxdiv; ++nd) tsfilec.itsdiv(nd) = 0;
    for (std::int32_t nw = 1; nw <= maxdivw; ++nw) tsfilec.itswel(nw) = 0;
    if (ind.ichk == 4) logLine("  Mdainp; reading *.ipy ");
    if (!io::isOpen(tsUnit)) return;

    const IdIndex structures(cid.cdivid, ind.numdiv);
    const IdIndex wells(wel.cdividw, wel.numdivw);
    // Every record of the year, however many: a record repeated or one of
    // a structure outside the data set must not cut the year short.
    for (;;) {
        Practice p;
        std::int32_t year = 0;
        const io::ReadResult r = io::readf(
            tsUnit, tsRecord, {year, p.id, p.conv, p.flood, p.spr, p.gw, p.sprArea, p.pump, p.mode, p.total});
        // The end of the data is tested before the error, so a closing record that does not fit
        // the format ends the year quietly instead of stopping the run.
        if (r.end() || io::endsData(io::lastRecord(tsUnit))) return;
        if (r.error()) mdaBadRecord(tsUnit, filena);
        p.id = io::adjustl(p.id);
        // Relies on the records being sorted by year: the first later one closes this year.
        if (year > ind.iyr) {
            // The next year's: read again at the next call.
            io::backspace(tsUnit);
            return;
        }
        if (year < ind.iyr) {
            logBlock({"  Mdainp; Warning the annual time series (*.ipy or *.tsp) has a record of year" + i5(year) +
                          " for " + text(p.id),
                      "          after the records of that year; it cannot be placed in year" + i5(ind.iyr) +
                          " and is not used"});
            continue;
        }

        const std::int32_t nd = structures.first(p.id);
        // A diversion and a well may share the ID, so the record is not finished here and the well
        // index is searched as well.
        if (nd > 0) diversionPart(p, nd, firstYear);
        // Without wells in the run the record ends here, and an ID that matches no diversion is
        // passed over without being listed.
        if (wel.iwell <= 0) continue;
        const std::int32_t own = wells.first(p.id);
        if (own == 0) {
            if (nd == 0) {
                unknownRow(firstYear, false, p.id);
            } else if (wel.idvwel(nd) > 0) {
                // A D&W structure under its diversion's ID.
                wellPart(p, wel.idvwel(nd), false, firstYear);
            }
            continue;
        }
        // A tied well may be named only by its diversion's ID; a second record under another ID
        // would set the same well twice. When the two IDs are equal the well is handled below like
        // one that stands alone.
        const std::int32_t tied = wel.idvdivw(own);
        if (tied > 0 && cid.cdivid(tied) != p.id) {
            logRule({"", "  Mdainp; Problem Annual time series data (*.ipy or *.tsp)",
                     "          Well ID = " + text(p.id) + " is tied to Diversion ID = " + text(cid.cdivid(tied)),
                     "          To do; provide data in *.ipy or *.tsp once under diversion ID"});
            stopMdainp();
        }
        wellPart(p, own, true, firstYear);
    }
}

// Fills diwr and diwrw for the study year, from the file where it has a record and from the
// demands otherwise. The demands in diverir and diverirw must therefore be in place before the
// call.
void iwryr(bool firstYear) {
    if (effmaxc.ieffmax <= 0) return;
    io::Text<256>& filena = charx.filena;
    filena = "*.ddc";
    for (std::int32_t iu = 1; iu <= maxuse; ++iu) effmaxc.iddcdv(iu) = 0;
    for (std::int32_t nw = 1; nw <= maxdivw; ++nw) effmaxc.idum2(nw) = 0;
    if (ind.ichk == 4) logLine("  Mdainp; reading *.ddc ");

    const IdIndex structures(cid.cdivid, ind.numdiv);
    const IdIndex wells(wel.cdividw, wel.numdivw);
    Arr1<float> xrow(12);
    io::Text<12> id;
    std::int32_t year = 0, lastYear = 0;
    for (std::int32_t k = 1; k <= ind.numuse + wel.numdivw; ++k) {
        // Running out of records is no error here, as the loops below supply the structures that
        // got none.
        if (!readMonthly(iwrUnit, filena, year, id, xrow)) break;
        lastYear = year;
        if (year < ind.iyr) continue;
        if (year > ind.iyr) {
            io::backspace(iwrUnit);
            break;
        }
        // Volumes become flows before they are stored; a factor below 0.001 leaves the values as
        // read.
        if (ind.dfactoi >= 0.001f) toCfs(xrow, ind.dfactoi);
        if (const std::int32_t nd = structures.first(id); nd > 0) {
            const std::int32_t iu = dv1.iusbeg(nd);
            storeRow(effmaxc.diwr, iu, xrow, 1);
            // Marks the first use of the diversion only, so further uses of the same diversion
            // fall back to their own demands below.
            effmaxc.iddcdv(iu) = 1;
        } else if (const std::int32_t nw = wells.first(id); nw > 0) {
            storeRow(effmaxc.diwrw, nw, xrow, 1);
            // The requirement replaces the well's diverirw too, so both arrays hold the same
            // twelve values for a well with a record.
            storeRow(wel.diverirw, nw, xrow, 1);
            effmaxc.idum2(nw) = 1;
        } else {
            unknownRow(firstYear, true, id);
        }
    }

    // Without a requirement of its own a structure keeps the consumptive
    // part of its demand; one with land is listed.
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        // iusbeg(nd + 1) ends the range of uses, so the entry after the last diversion must be set
        // as well.
        for (std::int32_t iu = dv1.iusbeg(nd); iu < dv1.iusbeg(nd + 1); ++iu) {
            if (effmaxc.iddcdv(iu) != 0) continue;
            for (std::int32_t m = 1; m <= 12; ++m) effmaxc.diwr(m, iu) = dv4.diverir(m, iu);
            // The copy above is made for every use without a record; the land test decides only
            // whether it is listed.
            if (dv1.area(iu) <= 0.001f) continue;
            const std::string row = io::formatf("(1x,2i5,1x,a12,1x,a24,f8.0)",
                                                {sy4.lnoiwr.rows + 1, lastYear, cid.cdivid(nd), name1.divnm(nd),
                                                 dv1.area(iu)});
            listRow(sy4.lnoiwr, firstYear, "Consumptive Water Requirement (*.ddc)", [] {
                chkLine(rule72());
                chkLine("");
                chkLine("  Mdainp; Warning the IWR (CIR) file (*.ddc) has no data");
                chkLine("          for a structure with acres > 0 ");
                chkLine("");
                chkLine("     # Year Station ID   Station Name              Acres");
                chkLine(" _____ ____ ____________ ________________________ _______");
            }, row);
        }
    }
    for (std::int32_t nw = 1; nw <= wel.numdivw; ++nw) {
        // Tied wells are skipped and keep what diwrw held; wells with a record were filled above.
        if (effmaxc.idum2(nw) != 0 || wel.idvdivw(nw) > 0) continue;
        for (std::int32_t m = 1; m <= 12; ++m) effmaxc.diwrw(m, nw) = wel.diverirw(m, nw);
        if (wel.areaw(nw) <= 0.001f) continue;
        const std::string row = io::formatf("(2i5,1x,a12,a24,f8.0)", {sy4.lnoiwrw.rows + 1, std::int32_t(-1),
                                                                      wel.cdividw(nw), wel.divnmw(nw), wel.areaw(nw)});
        // The heading names the well whose row is being added. The lambda holds a reference to the
        // ID, so it may be run only during this listRow call.
        const io::Text<12>& wellId = wel.cdividw(nw);
        listRow(sy4.lnoiwrw, firstYear, "Consumptive Water Requirement (*.ddc)", [&wellId] {
            chkLine(rule72());
            chkLine("");
            chkLine("  Mdainp; Warning the IWR file (*.ddc) has no data for  Well ID = " + text(wellId) + " year" +
                    i5(ind.iyr) + ". Set to IWR via demand");
        }, row);
    }
}

}  // namespace tav
